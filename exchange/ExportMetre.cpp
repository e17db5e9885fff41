/*
 * Opens the take-off export dialog from the grid and takes the decisions that need no widget.
 * Installe files ExporteMetreGene in the shared table-function registry; a call with exactly one
 * selected row then runs the dialog modally on that row. Settings travel as tab-separated lines
 * ended by CR LF: TexteParametres writes them and LitParametres reads them back over a starting
 * set. Names and extensions depend on the export code, compared with its case.
 */
#include "exchange/ExportMetre.h"

#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "exchange/frmExportMetre.h"
#include "grid/ControlTableur.h"
#include "grid/FonctionsTableur.h"

namespace ExportMetre {

namespace {

const QString FinLigne = QStringLiteral("\r\n");

// A name the table lacks comes back as the text itself. indice counts from 1, so indice 3 reads
// valeurs.at(2); an index outside the row gives an empty text.
QString ValeurChamp(const ClassTable& table, const QStringList& valeurs, const QString& nom) {
    const auto* a = table.ListeAttribut.Find(nom);
    if (!a) return nom;
    const int i = (*a)->indice - 1;
    return i >= 0 && i < valeurs.size() ? valeurs.at(i) : QString();
}

} // namespace

Parametres LitParametres(const QString& texte, Parametres p) {
    for (const QString& ligne : texte.split(FinLigne)) {
        const QStringList v = ligne.split('\t');
        if (v.size() < 2) continue;
        const QString& cle = v.at(0);
        if (cle == QLatin1String("PATH_EXPORT")) {
            p.dossier = v.at(1);
        } else if (cle == QLatin1String("OPEN_ENTREPRISE")) {
            p.societe = v.at(1);
            p.agence = v.value(2);
            p.type = v.value(3);
        } else if (cle == QLatin1String("COLONNES")) {
            // Cell 0 is the key, so flag i stands in cell i + 1. A value that is no number reads
            // as 0.
            for (int i = 0; i < 16 && i + 1 < v.size(); ++i) p.colonnes[i] = v.at(i + 1).toInt() != 0 ? 1 : 0;
        }
    }
    return p;
}

QString TexteParametres(const Parametres& p) {
    QStringList colonnes{QStringLiteral("COLONNES")};
    for (int c : p.colonnes) colonnes << QString::number(c ? 1 : 0);
    return QStringLiteral("PATH_EXPORT\t") + p.dossier + FinLigne + QStringLiteral("OPEN_ENTREPRISE\t") + p.societe +
           '\t' + p.agence + '\t' + p.type + FinLigne + colonnes.join('\t') + FinLigne;
}

// f[14] moves to place 4 and f[15] to place 11; the others keep their order, so f[4] lands at 5
// and f[11] at 13.
std::array<int, 16> ColonnesCSV1(const std::array<int, 16>& f) {
    // The file keeps "Compte client" and "Couleur" last, after the columns of old files.
    return {f[0], f[1], f[2], f[3], f[14], f[4], f[5], f[6], f[7], f[8], f[9], f[15], f[10], f[11], f[12], f[13]};
}

QString Extension(const QString& code) {
    static const QStringList csv{"WINNMAT", "WINNMATC", "CSV1",    "CSV1C",    "DISTEL",          "DISTELC",
                                 "GESI",    "GESIC",    "EVOLUBAT", "EVOLUBATC", "RUBIS",         "RUBISC",
                                 "RUBISV2", "RUBISV2C", "SEFOR",   "SEFORC",   "ALFAGEC",         "ALFAGECC",
                                 "UNIONMATERIAUX", "UNIONMATERIAUXC", "OPENENTREPRISE", "OPENENTREPRISEC", "OPENPRO"};
    if (csv.contains(code)) return QStringLiteral("csv");
    if (code == QLatin1String("CCL") || code == QLatin1String("CCLC")) return QStringLiteral("xml");
    return QStringLiteral("txt");
}

QString NomPropose(const ClassTable& table, const QStringList& valeurs, const QString& code) {
    if (code == QLatin1String("ALFAGEC") || code == QLatin1String("ALFAGECC")) return QStringLiteral("metre_rivorudo.csv");
    static const QStringList metre{"RUBIS", "RUBISC", "RUBISV2", "RUBISV2C", "SEFOR", "SEFORC"};
    if (metre.contains(code)) return QStringLiteral("METRE.csv");
    QString client = ValeurChamp(table, valeurs, QStringLiteral("NomPrenom"));
    // Windows forbids these characters in a file name, and a slash would split the path: a client
    // "A/B" becomes "A-B".
    for (QChar c : QStringLiteral("/\\:*?\"<>|")) client.replace(c, '-');
    return client + '-' + ValeurChamp(table, valeurs, QStringLiteral("NoDocument")) + '.' + Extension(code);
}

// Two dots count wherever they stand, so "a..b" is caught too.
bool NomAvecDossier(const QString& nom) {
    return nom.contains('/') || nom.contains('\\') || nom.contains(QLatin1String(".."));
}

void ExporteMetreGene(ControlTableur& tableur, const ArgsRappel& args) {
    if (args.selection.size() != 1) return;
    frmExportMetre dialogue(&tableur);
    dialogue.Initialisation(tableur.G_Table, tableur.GetLigneCourante(false), args.desc);
    dialogue.exec();
}

void Installe() { G_FonctionsTableur().rappels[QStringLiteral("ExporteMetreGene")] = &ExporteMetreGene; }

void Retire() { G_FonctionsTableur().rappels.remove(QStringLiteral("ExporteMetreGene")); }

} // namespace ExportMetre
