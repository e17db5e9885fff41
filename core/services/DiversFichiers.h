#pragma once
// File and folder copies with their French messages, template markers of HTML pages held
// as text, replacements, number and comparison helpers, code and label pairs, and colour
// values (red in the low byte, then green, then blue).
#include "core/Collection.h"

#include <QString>
#include <QStringList>

class ClassTable;
class ClassUneGeneInternet;
class ControlTableur;

namespace Divers {

// What the template filling asks of the grid and of the web-site generation. The
// program's wiring installs its implementation; until then, and for what is not built, the
// results are empty (no rows, no HTML, no script).
class HoteGabarits {
public:
    virtual ~HoteGabarits() = default;
    // The grid's rows (cells joined by TAB, rows by CR LF); held-back rows appended
    // unless seulement_donnees.
    virtual QString GetTabValeurs(ControlTableur*, bool) { return QString(); }
    // The rows of a table rendered as HTML (links when mode is not 0; only the rows meeting
    // the order's conditions); adds the thumbnails shown to liste_vignettes.
    virtual QString TableVersHtml(const QString&, const QString&, short, Collection<QString>&, ClassUneGeneInternet*) {
        return QString();
    }
    // The lines of a technical notice that apply to a record: table, rows, part ("NT" or
    // "OPT"), model, characteristics, their prices and their quantities.
    virtual QString FiltreLignesNotice(const QString&, const QString&, const QString&, const QString&, const QString&,
                                       const QString&, const QString&) {
        return QString();
    }
    // The notice lines of a record's extras: notice table, extras table, sub-table, included.
    virtual QString GetLignesNT_supl(const QString&, const QString&, const QString&, bool) { return QString(); }
    // The basket's script; avec_suppression gives each line a delete link.
    virtual QString ScriptPanier(bool) { return QString(); }
    virtual QString ScriptMontantFranc() { return QString(); }

    static HoteGabarits& Courant();
    // nullptr puts back the host that has nothing. The caller keeps ownership.
    static void Installe(HoteGabarits* hote);
};

// A failed copy's error as users of the platform know it: its number ("70") and its cause in
// French, from the system's error code (errno) the copy failed with.
struct ErreurDeCopie {
    int numero = 0;
    QString texte;
};
ErreurDeCopie ErreurCopie(const QString& source, int erreur);
// Copies a file (an existing target is replaced). A failure shows "Erreur copie
// fichier: " with source, target and error, titled "Attention"; the result tells it too,
// and cause, when given, gets the error's text.
bool CopieFichier(const QString& source, const QString& cible, QString* cause = nullptr);
// As CopieFichier; the old target is replaced only by a successful copy.
bool RemplaceFichier(const QString& source, const QString& cible);
// Copies a file; every error is ignored.
bool CopieFichierSilencieux(const QString& source, const QString& cible);
// Copies each listed file that exists in dossier_source to dossier_cible (not created).
void CopieListeFichiers(const Collection<QString>& liste, const QString& dossier_source,
                        const QString& dossier_cible);
// Copies a folder with its whole content onto cible; files already there are replaced.
// A failure shows "Impossible de copier le dossier " and the source, titled "Attention".
bool CopieDossier(const QString& source, const QString& cible);

// Fills "_TABLE_COURANTE", "_DATE_COURANTE" and "_SAUT_DE_PAGE" in a template.
void RemplaceTableDansTexte(ControlTableur* tableur, ClassTable& table, QString& texte_riche, short mode,
                            Collection<QString>& liste_vignettes, ClassUneGeneInternet* generation);
// Fills the basket markers of a template when the application declares a web basket.
void RemplaceChampsPanier(QString& texte_riche);
// Replaces every occurrence, letters compared without regard to case, in one pass; true
// when something was replaced.
bool RemplaceDansRichText(QString& texte_riche, const QString& cherche, const QString& remplace);
// Replaces every occurrence, case counting; true when the text changed.
bool Remplace(QString& texte, const QString& cherche, const QString& remplace);

// The lines of a text, whatever ends them: CR LF, LF or CR alone, mixed in one text. The
// empty piece after a final line end is no line.
QStringList LignesTexte(const QString& texte);

// "." -> ",", line feeds removed; "0" when that is not a number.
QString NormaliseNombre(const QString& texte);
QString SupprimeSautsLigne(const QString& texte);
// 1-based position of cherche in texte, -1 when absent.
int Position(const QString& texte, const QString& cherche, bool respecter_casse);
// Compares two field values under an operator of the parameter-file language ("=", "<",
// "<=", ">", ">=", "<>", "IN"). "NIL" and date texts are rewritten in the caller's
// variables (dates as day numbers), and so are non-numbers under "<" and ">" ("0").
// Throws std::overflow_error for a date whose parts do not fit.
bool CompareValeurs(QString& valeur1, QString& valeur2, const QString& operateur);

// Code and label pairs: code, "|", label.
QString CodeDePaire(const QString& paire);
QString LibelleDePaire(const QString& paire);
QString FaitPaire(const QString& code, const QString& libelle);
// The code, 22 times a space and 84 points, "|" and the label: lists show only the code.
QString PaireAvecPointilles(const QString& paire);
void SeparePaireAvecPointilles(const QString& paire_pointillee, QString& code, QString& libelle);
// The same, read in place: the views point into paire_pointillee.
void SeparePaireAvecPointilles(QStringView paire_pointillee, QStringView& code, QStringView& libelle);

// "RRGGBB"; throws std::invalid_argument outside 0 to FFFFFF.
QString CouleurHtml(int couleur);
short CouleurRouge(int couleur);
short CouleurVert(int couleur);
short CouleurBleu(int couleur);

} // namespace Divers
