#pragma once
// The column formula language shared by the grid and the record form: the choice of the text
// (IF conditions), the placeholders and escapes, the words, the keywords, the postfix
// arithmetic and its number formats, and the date operations. What differs from one host to
// the other (where a name's value comes from, child rows, colours, locks, pictures, lookups in
// other tables, the currency) goes through ContexteFormule; which keywords exist and the few
// rules that differ go through JeuMotsCles.
//
// A formula is prepared once (FormulePreparee: texts chosen and cut into words, keywords
// recognised, numbers read) and evaluated on as many rows as needed.
//
// Failures throw ErreurFormule and nothing else: what a host's lookup or a helper throws
// leaves as an ErreurFormule with the same message. Each host catches it and shows its own.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <stdexcept>
#include <optional>
#include <vector>

class ClassFormule;

namespace Formules {

struct ErreurFormule : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class MotCle {
    Aucun, // postfix arithmetic
    DicoIntervalleTable,
    DicoTable,
    DicoListeVals,
    AttrType,
    Str,
    StrCat,
    Left,
    ULeft,
    Eval,
    UCase,
    LCase,
    Replace,
    // "LISTE_STR_FILS", "TEXTE_STR_FILS"...: word 1 resolved with the keyword as operator.
    ListeFils,
    TexteStrListeFils,
    // "SOMME_FILS", "MIN_FILS", "MAX_FILS" where a host makes them keywords: a number.
    NombreFils,
    SyntheseTablo,
    NbFilsTablo,
    GeneTablo,
    CalculDate,
    DiffDate,
    LastDayMois,
    Bckc,
    Verrou,
    Obligatoire,
    ClickAttr,
    Image,
    Visible,
    EurosLettres,
};

// The keywords a host knows, by their word 0, and the rules where hosts differ.
struct JeuMotsCles {
    QHash<QString, MotCle> mots;
    // Texts beginning with "DICO_INTERVALLE_TABLE", "DICO_TABLE", "DICO_LISTE_VALS" or
    // "ATTR_TYPE" (in that order) are those keywords whatever follows.
    bool prefixe_dico_intervalle = true;
    bool prefixe_dico_table = true;
    bool prefixe_dico_liste_vals = true;
    bool prefixe_attr_type = true;
    // "LEFT" and "ULEFT" followed by their digit.
    bool left = true;
    // DICO_INTERVALLE_TABLE: its key is the named field's value (else the operand's number),
    // and the picture of its result.
    bool intervalle_sur_attribut = true;
    QString image_intervalle = QStringLiteral("0.00");
    // CALCUL_DATE on a date that is no three numbers between "/": "" instead of a failure.
    bool date_illisible_vide = false;

    // The grid's set.
    static const JeuMotsCles& Grille();
    // The record form's set: the child aggregates are keywords, the grid's table keywords
    // (EVAL, DICO_LISTE_VALS, the TABLO ones, CLICK_ATTR) are plain words, lookups by
    // interval take the operand's number and give a whole number.
    static const JeuMotsCles& Fiche();
};

// What an evaluation asks of its host.
class ContexteFormule {
public:
    virtual ~ContexteFormule() = default;

    // The text of a word: a field's value, a dotted reference, a reserved name or the word
    // itself; the operator chooses how child rows are joined.
    virtual QString Texte(const QString& mot, const QString& operateur = QString()) = 0;
    // The text of a word as Texte gives it, where the host holds it in place (a field of the
    // row, a word standing for itself): valid until the row changes. False: ask Texte.
    virtual bool Vue(const QString& mot, QStringView& valeur);
    // The number of a word: by default its text read as a number, 0 for a text that is none.
    virtual double Nombre(const QString& mot, const QString& operateur = QString());
    // The value of a field of the row, for keywords that name a field; throws when the
    // table has no field of that name.
    virtual QString ValeurAttribut(const QString& nom_attr) = 0;

    // False where the formula has no cell or field (a row held as values): "BCKC", "VERROU",
    // "OBLIGATOIRE", "CLICK_ATTR" and "VISIBLE" then end the formula at once, whatever
    // their words.
    virtual bool ACellule() { return true; }
    // Effects on the formula's cell or field. Nothing by default.
    virtual void MetCouleurFond(int couleur);
    virtual void MetVerrou(bool verrou);
    virtual void MetObligatoire(const QStringList& mots);
    virtual void MetClickAttr(const QString& nom_attr);
    // An empty file name clears the picture.
    virtual void MetImage(const QString& fichier);
    virtual void MetVisible(bool visible);
    virtual void MetTypeAttr(const QString& type);

    // Lookups in other tables and files. Empty (or 0) by default.
    virtual double ValeurIntervalle(double valeur, const QString& table, const QString& attr_index,
                                    const QString& attr_valeur);
    virtual QString ValeurDico(const QString& valeur, const QString& table, const QString& instance,
                               const QString& attr_index, const QString& attr_valeur);
    // The child-table file of a field as sub-table text.
    virtual QString GeneTablo(const QString& nom_attr);
    // The synthesis of TABLO sub-tables; mots are words 1 to 6 of the formula.
    virtual QString SyntheseTablo(const QString& texte, const QStringList& mots);

    // The company's currency.
    virtual int NbDecMonnaie();
    virtual QString LibMonnaie();
    virtual QString CentMonnaie();
    // A message of the language itself ("Erreur: Formule ATTR_TYPE INVALIDE !!").
    virtual void Message(const QString& texte);
};

// One text of a formula, prepared: placeholders and escapes replaced, cut at every space,
// its keyword recognised and, for arithmetic, each word classified once.
struct TextePrepare {
    struct Terme {
        enum class Genre { Nombre, Operateur, Reference };
        Genre genre = Genre::Reference;
        double nombre = 0;
        char op = 0; // '+', '-', '*', '/', 'P' (POW)
        QString mot;
    };
    enum class Image { Int, PrixDbl, Prix3Dbl, Dbl4, Dbl5, Dbl6, PrixInt, Hex, VireZero, Dbl2 };

    bool vide = true;
    QString texte;
    QStringList mots;
    MotCle cle = MotCle::Aucun;
    // LEFT and ULEFT: their digit, -1 when the character after the keyword is none.
    int chiffre = -1;
    std::vector<Terme> termes;
    Image image = Image::Dbl2;
    // DIFF_DATE: its operands and unit, cut as its reader cuts them.
    QStringList parties;
    // Word 1 with its escapes undone: the value of a text that gives that word back.
    QString mot1_desechappe;
    // BCKC: its colour, read once; nothing when word 1 reads as none.
    std::optional<int> couleur;
};

struct Condition {
    // The comparisons read without building texts; the others by the general comparison.
    enum class Comparaison { Egal, Inferieur, InferieurEgal, Superieur, SuperieurEgal, Different, Autre };
    QString gauche;
    QString operateur;
    Comparaison comparaison = Comparaison::Autre;
    QString droite;
    // Fewer than three words: a failure when the condition is evaluated.
    bool incomplete = false;
};

class FormulePreparee {
public:
    enum class Type { Formule, If, Heritage, CalculDate, DiffDate, LastDayMois, Autre };

    // nom_attr and valeur_defaut replace "_NomAttr" and "_AttrDefaut".
    FormulePreparee(const ClassFormule& formule, const QString& nom_attr, const QString& valeur_defaut,
                    const JeuMotsCles& jeu = JeuMotsCles::Grille());

    Type type = Type::Autre;
    const JeuMotsCles* jeu = nullptr;
    bool toujours = false;
    // Formule as written, for the messages and the date types.
    QString formule;
    QList<Condition> conditions;
    TextePrepare vrai;
    TextePrepare faux;
    // HERITAGE: its references.
    QStringList mots_heritage;
    // The colour evaluator's actions: the texts as written, cut at every space.
    QStringList action_vrai;
    QStringList action_faux;
};

// What an evaluation gives: a value for the cell, or nothing (the keyword leaves the cell
// as it is, the text chosen is empty, or the keyword is not computed while loading).
struct Resultat {
    bool valeur_presente = false;
    QString valeur;
};

// True when the text gives nothing while rows load (the formula not run always) before
// reading anything: an empty text, or a keyword that only gives a value.
bool RienAuChargement(const TextePrepare& t);

// The IF conditions hold (all are evaluated, none skipped); true without condition.
bool ConditionsVraies(const FormulePreparee& f, ContexteFormule& ctx);

// Evaluates one formula. en_chargement: rows are being loaded, so that the keywords that
// only give a value are not computed unless the formula runs always.
Resultat Evalue(const FormulePreparee& f, ContexteFormule& ctx, bool en_chargement);

// A FORMULE or IF formula whose conditions were already evaluated: the text they chose.
// Hosts that report a failure in the conditions apart from one in the text use it.
Resultat EvalueTexteChoisi(const FormulePreparee& f, bool conditions_vraies, ContexteFormule& ctx,
                           bool en_chargement);

// The colour evaluator: conditions, then "BCKC" and "IMAGE" alone, on the texts as written.
void EvalueCouleur(const FormulePreparee& f, ContexteFormule& ctx);

// The date operations, their operands resolved through the context.
// signe|date|nombre|unite: the date moved; "" when the date value is empty or "//".
QString CalculDate(const QString& texte, ContexteFormule& ctx, const JeuMotsCles& jeu = JeuMotsCles::Grille());
// date1|date2|unite: date2 minus date1 in the unit; "" when either is no date.
QString CalculDiffDate(const QString& texte, ContexteFormule& ctx);
// date|nombre: the last day of the month nombre - 1 months after the date.
QString LastDayMois(const QString& texte, ContexteFormule& ctx);

// Where c next is in v from depuis, -1 when nowhere. A plain scan: the words and cells the
// formulas read are short, where the library's search costs more than it saves.
inline qsizetype IndexCaractere(QStringView v, char16_t c, qsizetype depuis = 0) {
    const char16_t* const d = v.utf16();
    for (qsizetype i = depuis < 0 ? 0 : depuis, n = v.size(); i < n; ++i)
        if (d[i] == c) return i;
    return -1;
}

// A colour or another whole number: decimal, or "&H" hexadecimal (32 bits).
int LitEntier(const QString& texte, bool* ok = nullptr);
// A number in the general form: 15 significant digits, regional decimal separator.
QString FormeGenerale(double valeur);

} // namespace Formules
