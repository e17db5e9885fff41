#pragma once
// The take-off exports: a project's ten article sub-tables read into export lines (summed
// for the codes ending in "C"), and one writer per merchant or estimating format. A writer
// builds its whole text first; the file is then written at once (a temporary file renamed
// over the old one), so a failed export leaves the old file as it was.
#include "core/Codec.h"
#include "core/Collection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

class ClassTable;
class ControlBD;

// One line of an export.
struct ClassUnArticleExport {
    QString ref;
    QString chapitre;
    QString dessin;
    QString code_comm;
    QString Commentaire;
    QString design;
    QString Couleur;
    double qte = 0;
    QString unite;
    QString PA;
    QString PU;
};

// Keys compare without regard to case; iteration follows insertion.
using CollectionExport = Collection<ClassUnArticleExport>;

namespace ExportSpecifique {

// --- Numbers -------------------------------------------------------------------------------
// A quantity or price as typed ("," or "." as decimal sign); ok false for a non-number.
double LitNombre(const QString& texte, bool* ok = nullptr);
// a + b, put back on its millionth so that 0,33 + 0,56 + 0,11 is 1 exactly; a fraction
// below a millionth is kept.
double Somme(double a, double b);
// A positive quantity with a fraction, however small, goes to the next whole number; a sum
// that is whole in decimal (binary noise aside) stays whole.
double ArrondiSup(double q);
// Up to 15 significant digits, no thousands separator, "." as decimal sign.
QString TexteQuantite(double q);

// --- Texts ---------------------------------------------------------------------------------
// Style tags removed, ";" turned into ",".
QString Nettoie(const QString& texte);
// The fields joined by the separator, each field cleaned of it first (";" -> ",",
// "|" -> "/"), so that no value shifts the fields after it.
QString Ligne(const QStringList& champs, QChar separateur);
// A text of exactly that width: "G" keeps its beginning and pads on the right, any other
// side keeps its end and pads on the left.
QString CadreTexte(const QString& texte, int largeur, const QString& cote);

// --- Adding routines ----------------------------------------------------------------------
void AjouteArticleExport(CollectionExport& c, int somme, const QString& chapitre, const QString& ref,
                         const QString& design, const QString& couleur, const QString& qte, const QString& unite,
                         const QString& pa, const QString& pu);
void AjouteArticleExportParRef(CollectionExport& c, int somme, const QString& chapitre, const QString& ref,
                               const QString& design, const QString& couleur, const QString& qte,
                               const QString& unite, const QString& pa, const QString& pu);
void AjouteArticleExportSansChapitre(CollectionExport& c, int somme, const QString& ref, const QString& design,
                                     const QString& qte, const QString& unite, const QString& pa, const QString& pu);
void AjouteArticleExportAvecDessin(CollectionExport& c, int somme, const QString& dessin, const QString& ref,
                                   const QString& design, const QString& qte, const QString& unite, const QString& pa,
                                   const QString& pu);
void AjouteArticleExportAvecCommentaire(CollectionExport& c, int somme, const QString& ref, const QString& code_comm,
                                        const QString& commentaire, const QString& design, const QString& qte);
// SESAME: the texts come in their column forms; qte is counted in thousandths.
void AjouteArticleExportParRefSeule(CollectionExport& c, int somme, const QString& ref, const QString& design,
                                    double qte_milliemes, const QString& pu, const QString& unite);
void AjouteChapitreExport(CollectionExport& chapitres, const QString& chapitre);

// --- The project --------------------------------------------------------------------------
// A take-off project as the writers read it: values by field name, and the decoded rows of
// its ten article lists and ten drawings lists (from the second row on).
class ProjetMetre {
public:
    // The article and drawing tables come from the run's table list; erreur tells a
    // missing one.
    ProjetMetre(const ClassTable& table, const QString& valeurs, bool avec_dessins = false);

    QString erreur;
    QString Valeur(const QString& nom) const;
    // Rows 1 to the last of list n (0 to 9); the leading row is never read.
    QStringList Articles(int n) const;
    QStringList Dessins(int n) const;
    // Every article row of the ten lists, in order.
    QStringList TousArticles() const;
    QString Cellule(const QString& ligne, const QString& nom) const;
    QString CelluleDessin(const QString& ligne, const QString& nom) const;

    // The names of the ten lists.
    static QString NomArticles(int n);
    static QString NomDessins(int n);

    // The project's values and list cells that Windows-1252 cannot hold, with where they are.
    const Codec::OriginesNonAnsi& Origines() const { return m_origines; }

private:
    void NoteOrigines();
    Codec::OriginesNonAnsi m_origines;
    const ClassTable& m_table;
    QString m_valeurs;
    std::shared_ptr<ClassTable> m_articles;
    std::shared_ptr<ClassTable> m_dessins;
    std::array<QStringList, 10> m_lignes;
    std::array<QStringList, 10> m_lignes_dessins;
};

// --- The writers --------------------------------------------------------------------------
// A writer's whole output, or the reason it refuses.
struct Fichier {
    QString nom;  // TOUTFAIRE: the fixed name; otherwise empty (the target path)
    QString texte;
};
struct Sortie {
    QList<Fichier> fichiers;
    QString erreur;
    // An XML output takes references for what Windows-1252 lacks; the others refuse it.
    std::optional<Codec::Forme> forme;
};

Sortie TexteCSV1(const ProjetMetre& p, int somme, const std::array<int, 16>& colonnes);
Sortie TexteToutFaire(const ProjetMetre& p);
Sortie TexteBatappli(const ProjetMetre& p);
Sortie TexteAlfagec(const ProjetMetre& p, int somme);
Sortie TexteEvolubat(const ProjetMetre& p, int somme);
Sortie TexteUnionMateriaux(const ProjetMetre& p, int somme);
Sortie TexteRubis(const ProjetMetre& p, int somme);
Sortie TexteRubisV2(const ProjetMetre& p, int somme);
Sortie TexteSefor(const ProjetMetre& p, int somme);
Sortie TexteDistel(const ProjetMetre& p, int somme);
Sortie TexteGesi(const ProjetMetre& p, int somme);
Sortie TexteOpenEntreprise(const ProjetMetre& p, int somme, const QString& societe, const QString& agence,
                           const QString& type);
Sortie TexteOpenPro(const ProjetMetre& p);
Sortie TexteCCL(const ProjetMetre& p, int somme);
Sortie TexteWinnmat(const ProjetMetre& p, int somme);
Sortie TexteSesame(const ProjetMetre& p, int somme);
// The flagged fields of the project, a name and a TAB before each value.
Sortie TexteGene(const ClassTable& table, const QString& valeurs);

// Writes the output at the path (TOUTFAIRE: the folder ending with "\"), every file
// complete before any old one is replaced, then tells the user: "Export terminé", or the
// refusal, or "Erreur lors de l'écriture du fichier: " and the path. True when written.
// A character Windows-1252 lacks refuses a fixed format whole, the message naming the first
// noted value holding it (origines).
bool Ecrit(const QString& chemin, const Sortie& s, const Codec::OriginesNonAnsi* origines = nullptr);

// The writers as the dialog calls them: read, write, tell.
void GeneMetreCSV1(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme,
                   const std::array<int, 16>& colonnes);
void GeneMetreAlfagec(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme);
void GeneMetreEvolubat(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme);
void GeneMetreUnionMateriaux(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme);
// Refuses, with the file left as it is, a target that cannot be replaced.
void GeneMetreRubis(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme);
void GeneMetreRubisV2(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme);
void GeneMetreSefor(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme);
void GeneMetreDistel(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme);
void GeneMetreGesi(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme);
void GeneMetreOpenEntreprise(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme,
                             const QString& societe, const QString& agence, const QString& type);
void GeneMetreOpenPro(const QString& valeurs, const ClassTable& table, const QString& chemin);
void GeneMetreCCL(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme);
void GeneMetreWinnmat(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme);
void GeneMetreSesame(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme);
void GeneMetreToutFaire(const QString& valeurs, const ClassTable& table, const QString& dossier);
void GeneMetreBatappli(const QString& valeurs, const ClassTable& table, const QString& chemin);
void GeneMetreGene(const QString& valeurs, const ClassTable& table, const QString& chemin);

} // namespace ExportSpecifique
