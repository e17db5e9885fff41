#pragma once
// The grid's table functions that bring text into rows or write rows out: the import by
// column names, the merge by key, the supplier price file, the basket paste, the catalogue
// basket, the text export, the bar-code labels and the printing of attached PDF files.
// Installe sets them into G_FonctionsTableur().rappels by their handler names.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class ClassTable;
class ClassUneAdresse;
class ControlTableur;

// The windows the functions open that belong to other areas; an entry left empty tells the
// user the function is missing (MessageIndisponible).
struct FenetresEchange {
    // The generic import dialog on the grid's table: the text to import left in the holder.
    std::function<void(ControlTableur&, ClassUneAdresse&)> ImportGene;
    // The table replaced from an archive; the archives of a table (delete allowed or not).
    std::function<void()> ImportTable;
    std::function<void(ClassTable&, bool avec_supprimer)> VisuArchive;
    // Archiving and exporting the current table.
    std::function<void()> ArchiverTable;
    std::function<void()> ExportTable;
    // The catalogue window on ";"-separated sites; the baskets handed back are left in
    // G_frmMain().G_Panier.
    std::function<void(const QString& sites)> CDROM;
};

FenetresEchange& G_FenetresEchange();

namespace ImportsTableur {

void Installe();
void Retire();

// ---- The functions, as the tool bar runs them ----
void CallbackIMPORT(ControlTableur& t, const QString& DescCallback, const QString& contenu_import);
void CallbackIMPORT_GENE(ControlTableur& t);
void CallbackFUSION(ControlTableur& t, const QString& DescCallback, bool avec_creation);
void CallbackIMPORT_MB(ControlTableur& t);
void CallbackPANIER_PEYROLADE(ControlTableur& t);
void CallbackCDROM(ControlTableur& t, const QString& desc_callback);
void CallbackEXPORT(ControlTableur& t, const QString& DescCallback);
void CallbackIMP_CODE_BARRE(ControlTableur& t, const QList<long>& liste_no_ligne, const QString& str_liste_attr);
void CallbackIMPRIMER_PJ(ControlTableur& t, const QList<long>& liste_no_ligne, const QString& desc_imprimer);

// ---- Their decisions, without a grid ----
// Import titles: each title's attribute name when an attribute has that name or the title
// starts with an attribute's name and "." ("" when unmatched); the unmatched ones joined
// by ", " (an empty title counts as an empty entry).
struct TitresImport {
    QStringList utilises;
    int nb_trouves = 0;
    QString inconnus;
    bool des_inconnus = false;
};
TitresImport AnalyseTitres(const ClassTable& table, const QStringList& titres);

// A supplier price line: reference, purchase price and price without VAT, the decimal
// separator made ","; nothing for a line shorter than 37 characters. A CR at the end of
// the line is no part of the prices.
struct LignePrix {
    QString reference;
    QString pa;
    QString pu;
};
std::optional<LignePrix> LitLignePrix(const QString& ligne);

// The row text a catalogue basket line gives: defaults, then the mapped fields. Throws for
// a name the table lacks or a line too short for a field the mapping reads.
QString LigneCatalogue(const ClassTable& table, const QStringList& desc, const QStringList& champs,
                       const QString& id_mysql, const QString& id_pere);
// The descriptor shape: attribute names at positions 2 to 7 (2 to 13 for "CDROMCTS").
bool DescripteurCatalogueValide(const QStringList& desc);

// One label of the bar-code page.
struct Etiquette {
    QString code;
    QString designation;
    QString prix;
};
// The page: five labels a row, the code drawn as Code 39 bars; every text escaped.
QString PageEtiquettes(const QList<Etiquette>& etiquettes, const QString& monnaie);
// The number of labels of a count cell: 0 for a text that is no number, halves to even.
// A count above MaxEtiquettesLigne gives MaxEtiquettesLigne + 1, which the labels refuse.
inline constexpr int MaxEtiquettesLigne = 1000;
int NombreEtiquettes(const QString& valeur);

} // namespace ImportsTableur
