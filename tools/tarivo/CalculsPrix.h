#pragma once
// The price calculator's logic: its command line, the band table file and the price
// computation, on the texts the window's boxes hold.
#include <QString>
#include <QStringList>

namespace Tarivo {

inline const QString NomProgramme = QStringLiteral("Tarivo");
// Without an argument: the bands of the main program's usual coefficient table.
inline const QString DescripteurParDefaut = QStringLiteral("CoeffTarif:Prix:A:B");
inline const QString MotifMontant = QStringLiteral("#,##0.00");

// The coefficient file used when no argument is given; it comes from the program's own
// settings (application "Tarivo", section "Parametres", key "FichierCoeffs"); none is set at
// installation.
QString FichierCoeffsParDefaut();

struct Argument {
    QString fichier;      // the coefficient file
    QString descripteur;  // table:price column:A column:B column
};
// The one argument "file|descriptor", optionally in a pair of double quotes. An empty
// argument takes the default file and descriptor.
Argument AnalyseArgument(const QString& argument);

struct Colonnes {
    QString prix, a, b;
};
// Fields 1, 2 and 3 of the descriptor (field 0 names the table); missing fields are empty and
// then match no column.
Colonnes LitDescripteur(const QString& descripteur);

// The bands in file order, their cells kept as read.
struct TableCoeffs {
    QStringList ListePrix, ListeCoeffA, ListeCoeffB;
    qsizetype Nombre() const { return ListePrix.size(); }
};
// Reads the bands of a coefficient file. message receives what the user is told (one
// message at most; empty when the bands were read).
TableCoeffs ChargeTableCoeffs(const QString& fichier, const Colonnes& colonnes, QString* message);

inline const QString MessageAucunCoeff = QStringLiteral("Aucun coefficient A et B trouvé !!");
inline const QString MessageSansPrix = QStringLiteral("ERREUR: Attribut Prix INEXISTANT !!");
inline const QString MessageSansA = QStringLiteral("ERREUR: Attribut A INEXISTANT !!");
inline const QString MessageSansB = QStringLiteral("ERREUR: Attribut B INEXISTANT !!");

struct Entrees {
    QString PF, Remise, Qte;
    bool AX = true;  // the unit price takes A
    bool PB = false; // the unit price adds B
};
struct Sorties {
    QString PA, CoeffA, CoeffB, PU, MontantHT, MB, MBpourc;
};
// Every later step works on the value shown by the step before, as rounded there.
Sorties CalculePrix(const Entrees& e, const TableCoeffs& bandes);

} // namespace Tarivo
