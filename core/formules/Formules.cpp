/*
 * Evaluates a small formula language in two stages. FormulePreparee cuts a formula once into
 * words, a keyword, conditions and, for arithmetic, ready terms; Evalue then runs that prepared
 * form against a ContexteFormule, the host that turns words into texts or numbers and receives
 * effects such as a colour or a lock. For an IF the conditions pick one of two texts, EvalueTexte
 * computes it by its keyword, and the escapes are undone last. The functions ending in Brut do the
 * work and may throw various exceptions; the entry points at the end wrap them in Protege.
 */
#include "core/formules/Formules.h"

#include "core/Dates.h"
#include "core/services/DiversFichiers.h"
#include "core/ModuleLettreChiffre.h"
#include "core/Nombres.h"
#include "core/modele/ClassFormule.h"
#include "platform/Messages.h"

#include <QDate>
#include <QVarLengthArray>
#include <algorithm>
#include <iterator>
#include <cmath>
#include <optional>

namespace Formules {

// ---- Default host ----

double ContexteFormule::Nombre(const QString& mot, const QString& operateur) {
    // A host that supplies texts gets its numbers from them: the same word and operator are asked
    // as text, and a text that is no number counts as 0.
    bool ok = false;
    const double n = Nombres::Lit(Texte(mot, operateur), &ok);
    return ok ? n : 0;
}
// False means that no text can be read in place, and callers then ask for Texte. The setters below
// do nothing, so a host without such effects need not define them.
bool ContexteFormule::Vue(const QString&, QStringView&) { return false; }
void ContexteFormule::MetCouleurFond(int) {}
void ContexteFormule::MetVerrou(bool) {}
void ContexteFormule::MetObligatoire(const QStringList&) {}
void ContexteFormule::MetClickAttr(const QString&) {}
void ContexteFormule::MetImage(const QString&) {}
void ContexteFormule::MetVisible(bool) {}
void ContexteFormule::MetTypeAttr(const QString&) {}
double ContexteFormule::ValeurIntervalle(double, const QString&, const QString&, const QString&) { return 0; }
QString ContexteFormule::ValeurDico(const QString&, const QString&, const QString&, const QString&, const QString&) {
    return QString();
}
QString ContexteFormule::GeneTablo(const QString&) { return QString(); }
QString ContexteFormule::SyntheseTablo(const QString&, const QStringList&) { return QString(); }
int ContexteFormule::NbDecMonnaie() { return 2; }
QString ContexteFormule::LibMonnaie() { return QStringLiteral("Euro"); }
QString ContexteFormule::CentMonnaie() { return QStringLiteral("Centime"); }
void ContexteFormule::Message(const QString& texte) {
    Plateforme::MsgBox(texte, Plateforme::Boutons::OK, QStringLiteral("Attention"));
}

// Built at the first call and kept until the program ends, so its address can be stored. Several
// words share ListeFils because EvalueTexte passes the word itself to the host as the operator.
// The lookup respects case.
const JeuMotsCles& JeuMotsCles::Grille() {
    static const JeuMotsCles jeu = [] {
        JeuMotsCles j;
        const std::pair<const char*, MotCle> mots[] = {
            {"STR", MotCle::Str},
            {"STRCAT", MotCle::StrCat},
            {"EVAL", MotCle::Eval},
            {"UCASE", MotCle::UCase},
            {"LCASE", MotCle::LCase},
            {"REPLACE", MotCle::Replace},
            {"LISTE_STR_FILS", MotCle::ListeFils},
            {"LISTE_STRCAT_FILS", MotCle::ListeFils},
            {"TEXTE_STR_FILS", MotCle::ListeFils},
            {"MIN_FILS_DATE", MotCle::ListeFils},
            {"MAX_FILS_DATE", MotCle::ListeFils},
            {"CAT_TABLO_FILS", MotCle::ListeFils},
            {"LISTE_HTML_PHOTOS", MotCle::ListeFils},
            {"TEXTE_STR_LISTE_FILS", MotCle::TexteStrListeFils},
            {"SYNTHESE_TABLO", MotCle::SyntheseTablo},
            {"NB_FILS_TABLO", MotCle::NbFilsTablo},
            {"GENE_TABLO", MotCle::GeneTablo},
            {"CALCUL_DATE", MotCle::CalculDate},
            {"DIFF_DATE", MotCle::DiffDate},
            {"LAST_DAY_MOIS", MotCle::LastDayMois},
            {"BCKC", MotCle::Bckc},
            {"VERROU", MotCle::Verrou},
            {"OBLIGATOIRE", MotCle::Obligatoire},
            {"CLICK_ATTR", MotCle::ClickAttr},
            {"IMAGE", MotCle::Image},
            {"VISIBLE", MotCle::Visible},
            {"EUROS_LETTRES", MotCle::EurosLettres},
        };
        for (const auto& [mot, cle] : mots) j.mots.insert(QString::fromLatin1(mot), cle);
        return j;
    }();
    return jeu;
}

// Starts from a copy of the grid's set. A word removed here raises no error: PrepareTexte finds no
// keyword and treats the text as postfix arithmetic, so "EVAL x" becomes the numbers of its two
// words, the last of which is the result.
const JeuMotsCles& JeuMotsCles::Fiche() {
    static const JeuMotsCles jeu = [] {
        JeuMotsCles j = Grille();
        for (const char* mot : {"EVAL", "CAT_TABLO_FILS", "SYNTHESE_TABLO", "GENE_TABLO", "CLICK_ATTR"})
            j.mots.remove(QString::fromLatin1(mot));
        for (const char* mot : {"SOMME_FILS", "MIN_FILS", "MAX_FILS"})
            j.mots.insert(QString::fromLatin1(mot), MotCle::NombreFils);
        // From here on the differences are in behaviour: DICO_LISTE_VALS is no longer recognised,
        // DICO_INTERVALLE_TABLE takes its number from Nombre instead of the attribute's text, and
        // CALCUL_DATE gives an empty text for an unreadable date instead of failing.
        j.prefixe_dico_liste_vals = false;
        j.intervalle_sur_attribut = false;
        j.image_intervalle = QStringLiteral("0");
        j.date_illisible_vide = true;
        return j;
    }();
    return jeu;
}

// ---- Numbers ----

QString FormeGenerale(double valeur) { return Nombres::Format(valeur); }

// Reads a whole number, decimal or in the &H form with an optional closing &: "&HFF&" gives 255.
// Hexadecimal digits are a 32-bit pattern, so "&HFFFFFFFF" gives -1. A decimal text is rounded,
// halves away from zero. On failure the result is 0 and ok is false, which is how a caller tells
// it from a real 0.
int LitEntier(const QString& texte, bool* ok) {
    if (ok) *ok = false;
    const QString t = texte.trimmed();
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        QString hex = t.mid(2);
        if (hex.endsWith('&')) hex.chop(1);
        bool lu = false;
        const uint n = hex.toUInt(&lu, 16);
        if (!lu || hex.size() > 8) return 0;
        if (ok) *ok = true;
        return static_cast<int>(n);
    }
    bool lu = false;
    const double d = Nombres::Lit(t, &lu);
    if (!lu || !(d >= -2147483648.5 && d < 2147483647.5)) return 0;
    if (ok) *ok = true;
    return static_cast<int>(std::llround(d));
}

namespace {

// Gives the conditional expressions below a second operand of the same type as a list's word, so
// that both branches yield a reference without a temporary.
const QString Vide;

QString Desechappe(QString v);

// An operator's result is kept as its text in the general form, 15 significant digits.
double Garde(double v) {
    // Stops on infinity and on NaN, so a value put back on the arithmetic stack is finite: 1e300
    // times 1e300 fails here.
    if (!std::isfinite(v)) throw ErreurFormule("dépassement de capacité");
    return Nombres::GardeQuinzeChiffres(v);
}

// The first word of an arithmetic text may name the output format; a word not listed here, a plain
// number for instance, means two decimals.
TextePrepare::Image ImageDe(const QString& mot) {
    using I = TextePrepare::Image;
    static const QHash<QString, I> images = {
        {QStringLiteral("INT"), I::Int},          {QStringLiteral("PRIX_DBL"), I::PrixDbl},
        {QStringLiteral("PRIX_3DBL"), I::Prix3Dbl}, {QStringLiteral("DBL_4DBL"), I::Dbl4},
        {QStringLiteral("DBL_5DBL"), I::Dbl5},    {QStringLiteral("DBL_6DBL"), I::Dbl6},
        {QStringLiteral("PRIX_INT"), I::PrixInt}, {QStringLiteral("HEX"), I::Hex},
        {QStringLiteral("VIRE_ZERO"), I::VireZero},
    };
    return images.value(mot, I::Dbl2);
}

// Runs before the text is cut at spaces, so a default value containing a space becomes two words.
// The name goes in first, so an _AttrDefaut inside it is replaced as well.
void Placeholders(QString& texte, const QString& nom_attr, const QString& valeur_defaut) {
    texte.replace(QStringLiteral("_NomAttr"), nom_attr, Qt::CaseSensitive);
    texte.replace(QStringLiteral("_AttrDefaut"), valeur_defaut, Qt::CaseSensitive);
}

// Does the work that depends on the text alone, so that an evaluation need not parse it again. An
// empty text stays marked vide and ends up as no value. Nothing is looked up in the host here, and
// a malformed text does not fail before it is evaluated.
TextePrepare PrepareTexte(const QString& source, const QString& nom_attr, const QString& valeur_defaut,
                          const JeuMotsCles& jeu) {
    TextePrepare t;
    if (source.isEmpty()) return t;
    t.vide = false;
    t.texte = source;
    Placeholders(t.texte, nom_attr, valeur_defaut);
    // The escapes become marker words before the cut at spaces, so an escaped space does not
    // separate words: "STR a\_b" has two words, the second "aUnEsPaCeb". If the host returns that
    // word as it is, Desechappe turns it into "a b".
    t.texte.replace(QStringLiteral("\\."), QStringLiteral("UnPoInT"), Qt::CaseSensitive);
    t.texte.replace(QStringLiteral("\\:"), QStringLiteral("Un2PoInT"), Qt::CaseSensitive);
    t.texte.replace(QStringLiteral("\\_"), QStringLiteral("UnEsPaCe"), Qt::CaseSensitive);
    t.mots = t.texte.split(' ');
    const QString& mot0 = t.mots.at(0);

    // These four tests look at the start of the whole text and come before the table, where the
    // first word must match exactly. With them, characters glued to the keyword do not prevent it
    // from being recognised.
    if (jeu.prefixe_dico_intervalle && t.texte.startsWith(QLatin1String("DICO_INTERVALLE_TABLE")))
        t.cle = MotCle::DicoIntervalleTable;
    else if (jeu.prefixe_dico_table && t.texte.startsWith(QLatin1String("DICO_TABLE")))
        t.cle = MotCle::DicoTable;
    else if (jeu.prefixe_dico_liste_vals && t.texte.startsWith(QLatin1String("DICO_LISTE_VALS")))
        t.cle = MotCle::DicoListeVals;
    else if (jeu.prefixe_attr_type && t.texte.startsWith(QLatin1String("ATTR_TYPE")))
        t.cle = MotCle::AttrType;
    else if (const auto it = jeu.mots.constFind(mot0); it != jeu.mots.constEnd())
        t.cle = *it;
    else if (jeu.left && (mot0.startsWith(QLatin1String("LEFT")) || mot0.startsWith(QLatin1String("ULEFT")))) {
        // One digit after the word is read: LEFT3 keeps 3 characters and LEFT12 keeps 1. Without a
        // digit chiffre keeps its initial value, and EvalueTexte refuses a negative one.
        t.cle = mot0.startsWith('U') ? MotCle::ULeft : MotCle::Left;
        const qsizetype p = t.cle == MotCle::ULeft ? 5 : 4;
        if (p < mot0.size() && mot0.at(p) >= '0' && mot0.at(p) <= '9') t.chiffre = mot0.at(p).unicode() - '0';
    }
    // Prepared for EvalueChoisiBrut, which takes this text when "STR mot" gives its word back
    // unchanged.
    if (t.mots.size() > 1) t.mot1_desechappe = Desechappe(t.mots.at(1));
    // The words of DIFF_DATE as its reader cuts them, once.
    if (t.cle == MotCle::DiffDate && t.mots.size() >= 4) t.parties = t.mots.mid(1, 3).join('|').split('|');
    // An unreadable colour leaves couleur without a value; the error comes at evaluation, and then
    // just for a host that has a cell.
    if (t.cle == MotCle::Bckc && t.mots.size() >= 2) {
        bool ok = false;
        const int couleur = LitEntier(t.mots.at(1), &ok);
        if (ok) t.couleur = couleur;
    }
    // A text with a keyword is computed from its words; the format and the terms below serve
    // arithmetic.
    if (t.cle != MotCle::Aucun) return t;

    t.image = ImageDe(mot0);
    t.termes.reserve(size_t(t.mots.size()));
    // The first word becomes a term too, even when it names the format, so terms and words
    // correspond one to one. A word that is neither a number nor an operator keeps its default
    // kind and is asked of the host at each evaluation.
    for (const QString& mot : t.mots) {
        TextePrepare::Terme terme;
        terme.mot = mot;
        bool ok = false;
        const double n = Nombres::Lit(mot, &ok);
        if (ok) {
            terme.genre = TextePrepare::Terme::Genre::Nombre;
            terme.nombre = n;
        } else if (mot == QLatin1String("+") || mot == QLatin1String("-") || mot == QLatin1String("*") ||
                   mot == QLatin1String("/")) {
            terme.genre = TextePrepare::Terme::Genre::Operateur;
            terme.op = char(mot.at(0).unicode());
        } else if (mot.compare(QLatin1String("POW"), Qt::CaseInsensitive) == 0) {
            terme.genre = TextePrepare::Terme::Genre::Operateur;
            terme.op = 'P';
        }
        t.termes.push_back(std::move(terme));
    }
    return t;
}

// The raw words, with placeholders and escapes untouched, as EvalueCouleurBrut reads them. The
// test for empty matters: split would return a list holding one empty word.
QStringList Action(const QString& texte) { return texte.isEmpty() ? QStringList() : texte.split(' '); }

[[noreturn]] void Manque(const TextePrepare& t) {
    throw ErreurFormule(("mots manquants: " + t.texte).toStdString());
}

// nb_mots includes the keyword itself, so a keyword with one argument asks for 2.
void Exige(const TextePrepare& t, qsizetype nb_mots) {
    if (t.mots.size() < nb_mots) Manque(t);
}

// The space is added once something precedes it, so empty values at the start leave no trace,
// while a later one leaves its space: "", "a", "", "b" gives "a", two spaces, "b".
QString JointStr(const QStringList& valeurs) {
    if (valeurs.size() == 1) return valeurs.at(0);
    QString r;
    for (const QString& v : valeurs) {
        if (!r.isEmpty()) r += ' ';
        r += v;
    }
    return r;
}

QStringList ValeursMots(const TextePrepare& t, ContexteFormule& ctx) {
    QStringList valeurs;
    for (qsizetype i = 1; i < t.mots.size(); ++i) valeurs << ctx.Texte(t.mots.at(i));
    return valeurs;
}

// Postfix arithmetic on a stack from which nothing is removed: an operator reads the last two
// values and pushes its result above them. "INT 2 3 + 4 *" pushes the host's number for INT, then
// 2, 3, 5, 4 and 20, and the last one is the result. An operator thus works on the two latest
// values pushed: in "10 2 3 + *" the product is 3 times 5. An operator met with fewer than two
// values is asked of the host like a word.
QString Arithmetique(const TextePrepare& t, ContexteFormule& ctx) {
    using G = TextePrepare::Terme::Genre;
    QVarLengthArray<double, 16> pile;
    pile.reserve(qsizetype(t.termes.size()));
    for (const TextePrepare::Terme& terme : t.termes) {
        if (terme.genre == G::Nombre) {
            pile.push_back(terme.nombre);
        } else if (terme.genre == G::Operateur && pile.size() > 1) {
            const double a = pile[pile.size() - 2];
            const double b = pile.back();
            double r = 0;
            switch (terme.op) {
            case '+': r = a + b; break;
            case '-': r = a - b; break;
            case '*': r = a * b; break;
            // Dividing by zero gives 0 rather than an error. Likewise a power of 0 is 0, even with
            // exponent 0, where std::pow would give 1.
            case '/': r = b == 0 ? 0 : a / b; break;
            default: r = a == 0 ? 0 : std::pow(a, b); break;
            }
            pile.push_back(Garde(r));
        } else {
            pile.push_back(ctx.Nombre(terme.mot));
        }
    }
    const double v = pile.empty() ? 0 : pile.back();
    using I = TextePrepare::Image;
    switch (t.image) {
    case I::Int: return Nombres::Format(v, QStringLiteral("0"));
    case I::PrixDbl:
        return Nombres::Format(v, ctx.NbDecMonnaie() == 3 ? QStringLiteral("#,##0.000") : QStringLiteral("#,##0.00"));
    case I::Prix3Dbl: return Nombres::Format(v, QStringLiteral("#,##0.000"));
    case I::Dbl4: return Nombres::Format(v, QStringLiteral("0.0000"));
    case I::Dbl5: return Nombres::Format(v, QStringLiteral("0.00000"));
    case I::Dbl6: return Nombres::Format(v, QStringLiteral("0.000000"));
    case I::PrixInt: return Nombres::Format(v, QStringLiteral("#,##0"));
    case I::Hex: {
        // Checked before the conversion, since a double outside the int range cannot be cast to
        // int with a defined result.
        if (!(v > -2147483648.5 && v < 2147483647.5)) throw ErreurFormule("couleur hors limites");
        return Divers::CouleurHtml(static_cast<int>(std::llround(v)));
    }
    case I::VireZero: {
        QString s = FormeGenerale(v);
        // Zeros are removed behind a decimal comma alone, so 100 keeps both of its own; the comma
        // goes too when nothing is left after it.
        if (s.contains(',')) {
            while (s.endsWith('0')) s.chop(1);
            if (s.endsWith(',')) s.chop(1);
        }
        return s;
    }
    case I::Dbl2: break;
    }
    return Nombres::Format(v, QStringLiteral("0.00"));
}

QString CalculDiffDateParties(const QStringList& p, ContexteFormule& ctx);

// The value of a prepared text; nothing when the keyword leaves the cell as it is or is not
// computed while loading (saute).
std::optional<QString> EvalueTexte(const TextePrepare& t, ContexteFormule& ctx, bool saute,
                                   const JeuMotsCles& jeu) {
    if (saute && RienAuChargement(t)) return std::nullopt;
    const QStringList& m = t.mots;
    switch (t.cle) {
    case MotCle::DicoIntervalleTable: {
        // A wrong number of words gives "0" here, and the other DICO keywords give an empty text;
        // most keywords further down throw through Exige instead.
        if (m.size() != 5) return QStringLiteral("0");
        double n = 0;
        if (jeu.intervalle_sur_attribut) {
            bool ok = false;
            n = Nombres::Lit(ctx.ValeurAttribut(m.at(1)), &ok);
            if (!ok) return QStringLiteral("0");
        } else {
            n = ctx.Nombre(m.at(1));
        }
        return Nombres::Format(ctx.ValeurIntervalle(n, m.at(2), m.at(3), m.at(4)), jeu.image_intervalle);
    }
    case MotCle::DicoTable: {
        if (m.size() < 5) return QString();
        // The sixth word is optional and names the instance; without it the host receives an empty
        // one.
        const QString instance = m.size() > 5 ? Divers::LibelleDePaire(ctx.Texte(m.at(5))) : QString();
        return ctx.ValeurDico(ctx.Texte(m.at(1)), m.at(2), instance, m.at(3), m.at(4));
    }
    case MotCle::DicoListeVals: {
        if (m.size() < 4) return QString();
        const QString cle = ctx.ValeurAttribut(m.at(1));
        // The two lists match by position: keys "A;B;C" with values "1;2;3" give "2" for B. Lists
        // of different lengths give an empty text, as does a key that is not found; of two equal
        // keys the first wins.
        const QStringList cles = ctx.ValeurAttribut(m.at(2)).split(';');
        const QStringList valeurs = ctx.ValeurAttribut(m.at(3)).split(';');
        if (cles.size() != valeurs.size()) return QString();
        const qsizetype i = cles.indexOf(cle);
        return i < 0 ? QString() : valeurs.at(i);
    }
    case MotCle::AttrType: {
        if (m.size() < 2) {
            ctx.Message(QStringLiteral("Erreur: Formule ATTR_TYPE INVALIDE !!"));
            return std::nullopt;
        }
        // The type is whatever follows "ATTR_TYPE ", ten characters with the space, with % read as
        // a colon: "ATTR_TYPE X%Y" gives "X:Y". When it starts with _, the rest is a word whose
        // text in the host is the type, CHAINE standing in for an empty one.
        QString type = t.texte;
        type.replace('%', ':');
        type = type.mid(10);
        if (type.startsWith('_')) {
            type = ctx.Texte(type.mid(1));
            if (type.isEmpty()) type = QStringLiteral("CHAINE");
        }
        ctx.MetTypeAttr(type);
        return std::nullopt;
    }
    case MotCle::Str:
    case MotCle::StrCat:
    case MotCle::Left:
    case MotCle::ULeft:
    case MotCle::Eval:
    case MotCle::UCase:
    case MotCle::LCase: {
        if ((t.cle == MotCle::Left || t.cle == MotCle::ULeft) && t.chiffre < 0) Manque(t);
        QString s;
        if (m.size() == 2) {
            // One word: its text, without a list; the word itself, shared, when it stands
            // for itself.
            const QString& mot = m.at(1);
            // The same address and length mean that the host showed the word itself. Assigning mot
            // then shares its data, and EvalueChoisiBrut recognises it by that address.
            if (QStringView vue; ctx.Vue(mot, vue))
                s = vue.data() == mot.constData() && vue.size() == mot.size() ? mot : vue.toString();
            else
                s = ctx.Texte(mot);
        } else {
            const QStringList valeurs = ValeursMots(t, ctx);
            s = t.cle == MotCle::StrCat ? valeurs.join(QString()) : JointStr(valeurs);
        }
        switch (t.cle) {
        case MotCle::Left: return s.left(t.chiffre);
        case MotCle::ULeft: return s.left(t.chiffre).toUpper();
        // Two lookups: the text obtained from the words is itself asked of the host as a word.
        case MotCle::Eval: return ctx.Texte(s);
        case MotCle::UCase: return s.toUpper();
        case MotCle::LCase: return s.toLower();
        default: return s;
        }
    }
    case MotCle::Replace: {
        Exige(t, 4);
        QString v = ctx.Texte(m.at(1));
        // Two spaces in a row in the formula make an empty word, and replacing an empty text would
        // match at each position of v.
        if (!m.at(2).isEmpty()) v.replace(m.at(2), m.at(3), Qt::CaseSensitive);
        return v;
    }
    // The keyword goes along as the operator, and the host does the computing.
    case MotCle::ListeFils: Exige(t, 2); return ctx.Texte(m.at(1), m.at(0));
    case MotCle::TexteStrListeFils: {
        Exige(t, 2);
        QStringList valeurs;
        for (qsizetype i = 1; i < m.size(); ++i) valeurs << ctx.Texte(m.at(i), QStringLiteral("TEXTE_STR_FILS"));
        return valeurs.join(';');
    }
    case MotCle::NombreFils: Exige(t, 2); return FormeGenerale(ctx.Nombre(m.at(1), m.at(0)));
    case MotCle::SyntheseTablo: {
        Exige(t, 7);
        const QString s = ctx.Texte(m.at(1), QStringLiteral("SYNTHESE_TABLO"));
        // The host receives the text of word 1 and also the six raw arguments, word 1 being the
        // first of them.
        return ctx.SyntheseTablo(s, m.mid(1, 6));
    }
    case MotCle::NbFilsTablo: Exige(t, 2); return FormeGenerale(ctx.Nombre(m.at(1), QStringLiteral("NB_FILS_TABLO")));
    case MotCle::GeneTablo: Exige(t, 2); return ctx.GeneTablo(m.at(1));
    case MotCle::CalculDate: {
        Exige(t, 4);
        // Skips "CALCUL_DATE ", twelve characters, and puts the rest in the form a formula of type
        // CALCUL_DATE holds: "CALCUL_DATE + D 3 m" becomes "+|D|3|m".
        QString arguments = t.texte.mid(12);
        arguments.replace(' ', '|');
        return CalculDate(arguments, ctx, jeu);
    }
    // PrepareTexte fills parties from four words on, the same limit as here.
    case MotCle::DiffDate: Exige(t, 4); return CalculDiffDateParties(t.parties, ctx);
    case MotCle::LastDayMois: Exige(t, 3); return LastDayMois(m.mid(1, 2).join('|'), ctx);
    case MotCle::Bckc: {
        // Tested first, so that without a cell even a malformed text passes without an error.
        // VERROU and VISIBLE keep the same order.
        if (!ctx.ACellule()) return std::nullopt;
        Exige(t, 2);
        if (!t.couleur) throw ErreurFormule(("couleur illisible: " + m.at(1)).toStdString());
        ctx.MetCouleurFond(*t.couleur);
        return std::nullopt;
    }
    case MotCle::Verrou:
        if (!ctx.ACellule()) return std::nullopt;
        Exige(t, 2);
        ctx.MetVerrou(m.at(1) == QLatin1String("OUI"));
        return std::nullopt;
    case MotCle::Obligatoire:
        if (ctx.ACellule()) ctx.MetObligatoire(m.mid(1));
        return std::nullopt;
    case MotCle::ClickAttr:
        if (ctx.ACellule()) ctx.MetClickAttr(m.size() > 1 ? m.at(1) : Vide);
        return std::nullopt;
    // Unlike the other cell effects, the image is handed over whether or not the host has a cell.
    case MotCle::Image: ctx.MetImage(m.size() > 1 ? m.at(1) : Vide); return std::nullopt;
    case MotCle::Visible:
        if (!ctx.ACellule()) return std::nullopt;
        Exige(t, 2);
        ctx.MetVisible(m.at(1) == QLatin1String("OUI"));
        return std::nullopt;
    case MotCle::EurosLettres: {
        Exige(t, 2);
        const QString v = ctx.Texte(m.at(1));
        // A text that is no number gives an empty result instead of an error.
        if (!Nombres::EstNumerique(v)) return QString();
        return ModuleLettreChiffre::MontantEnLettres(v, ctx.LibMonnaie(), ctx.CentMonnaie());
    }
    case MotCle::Aucun: break;
    }
    return Arithmetique(t, ctx);
}

// Where "Un" next starts in v from depuis, -1 when nowhere: a plain scan, the texts are short.
qsizetype IndexUn(QStringView v, qsizetype depuis) {
    // The loop stops one short of the end because it reads two characters at a time; a text of one
    // character or none is not entered.
    const QChar* const d = v.data();
    for (qsizetype i = depuis, n = v.size() - 1; i < n; ++i)
        if (d[i].unicode() == u'U' && d[i + 1].unicode() == u'n') return i;
    return -1;
}

QString Desechappe(QString v) {
    // Every escape word starts so, and none holds it again: one pass from left to right
    // replaces them as the three replacements one after the other would.
    qsizetype i = IndexUn(v, 0);
    if (i < 0) return v;
    struct Echappement {
        QLatin1StringView mot;
        char caractere;
    };
    // In "aUnPoInTb" the first mark starts at 1: "a" and "." are written, depuis moves to 8, just
    // past the seven letters, and the rest adds "b".
    static constexpr Echappement echappements[] = {
        {QLatin1StringView("UnPoInT"), '.'}, {QLatin1StringView("Un2PoInT"), ':'}, {QLatin1StringView("UnEsPaCe"), ' '}};
    QString r;
    qsizetype depuis = 0;
    const QStringView vue(v);
    while (i >= 0) {
        // An "Un" that begins none of the marks is ordinary text; the search resumes one character
        // further and depuis stays, so the text is copied with the next piece.
        qsizetype suite = i + 1;
        for (const Echappement& e : echappements) {
            if (!vue.sliced(i).startsWith(e.mot)) continue;
            if (r.isEmpty()) r.reserve(v.size());
            r += vue.sliced(depuis, i - depuis);
            r += QLatin1Char(e.caractere);
            depuis = suite = i + e.mot.size();
            break;
        }
        i = IndexUn(v, suite);
    }
    // A replacement moves depuis beyond 0, so 0 means that nothing was replaced and v can be
    // returned without a copy of its characters.
    if (depuis == 0) return v;
    r += vue.sliced(depuis);
    return r;
}

// Digits only, one to four of them: a part both date readers take as written.
bool PartieSimple(QStringView p, int& n) {
    // Four digits at most also keep n far from overflowing.
    if (p.isEmpty() || p.size() > 4) return false;
    n = 0;
    for (const QChar c : p) {
        if (c.unicode() < '0' || c.unicode() > '9') return false;
        n = n * 10 + (c.unicode() - '0');
    }
    return true;
}

// A D/M/Y text as a date; nothing for any other text.
std::optional<QDate> DateDe(QStringView texte) {
    // "DD/MM/YY", the form the files hold, read at once; then as below.
    if (const char16_t* t = texte.utf16(); texte.size() == 8 && t[2] == u'/' && t[5] == u'/') {
        const auto chiffre = [](char16_t c) { return c >= u'0' && c <= u'9'; };
        if (chiffre(t[0]) && chiffre(t[1]) && chiffre(t[3]) && chiffre(t[4]) && chiffre(t[6]) && chiffre(t[7])) {
            const int an = (t[6] - u'0') * 10 + (t[7] - u'0');
            // Years 00 to 49 fall in 2000 to 2049, years 50 to 99 in 1950 to 1999.
            const QDate d(an < 50 ? 2000 + an : 1900 + an, (t[3] - u'0') * 10 + (t[4] - u'0'),
                          (t[0] - u'0') * 10 + (t[1] - u'0'));
            // A well-formed text naming no real day, such as 31/02/25, ends here and is not tried
            // with the general reader.
            if (!d.isValid()) return std::nullopt;
            return d;
        }
    }
    // "DD/MM/YY" and the like, digits only: read here, as the general path below reads it.
    if (const qsizetype a = IndexCaractere(texte, u'/'); a > 0) {
        const qsizetype b = IndexCaractere(texte, u'/', a + 1);
        const QStringView v(texte);
        int j = 0, m = 0, an = 0;
        if (b > a && PartieSimple(v.mid(0, a), j) && PartieSimple(v.mid(a + 1, b - a - 1), m) &&
            PartieSimple(v.mid(b + 1), an)) {
            // A year of one or two digits is settled here: "1/3/25" is 1 March 2025. A longer year
            // goes on to Dates::LitDate.
            if (v.size() - b - 1 <= 2) {
                an += an < 50 ? 2000 : 1900;
                const QDate d(an, m, j);
                if (!d.isValid()) return std::nullopt;
                return d;
            }
        }
    }
    // Every other form the files may hold ("1/3/2025", "2025-03-01", "01.03.25").
    return Dates::LitDate(texte.toString());
}

QString TexteDate(const QDate& d) {
    // Adding a span to a date can leave the range QDate holds; the invalid date that results must
    // not be written as text.
    if (!d.isValid()) throw ErreurFormule("date hors limites");
    return Dates::TexteDate(d);
}

// A whole number as QString::number writes it.
QString TexteEntier(qint64 n) {
    char16_t tampon[24];
    int i = 24;
    // The subtraction is done unsigned because the lowest qint64 has no positive counterpart. The
    // digits are then written from the end of the buffer: -120 puts down 0, 2, 1 and then the
    // sign. 24 places are enough for 19 digits and a sign.
    quint64 u = n < 0 ? 0 - quint64(n) : quint64(n);
    do {
        tampon[--i] = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u);
    if (n < 0) tampon[--i] = u'-';
    return QString(reinterpret_cast<const QChar*>(tampon + i), 24 - i);
}

// Rounds with halves away from zero, so 2.5 gives 3. The test is written as a negation so that NaN
// is refused too.
int Entier(double n) {
    if (!(n > -2147483648.5 && n < 2147483647.5)) throw ErreurFormule("nombre hors limites");
    return static_cast<int>(std::llround(n));
}

// Runs one step of the language so that whatever it or a host's lookup throws leaves as
// an ErreurFormule carrying the same message: hosts then catch one type.
template <typename F>
auto Protege(F&& etape) -> decltype(etape()) {
    try {
        return etape();
    } catch (const ErreurFormule&) {
        // Entry points call one another, so an error already converted further in passes through
        // here unchanged.
        throw;
    } catch (const std::exception& e) {
        throw ErreurFormule(e.what());
    }
}

} // namespace

// Tells EvalueTexte what it may skip while loading. A keyword absent from the list still runs
// then, CALCUL_DATE, REPLACE and BCKC among them, and so will a new keyword until it is added
// here.
bool RienAuChargement(const TextePrepare& t) {
    // The keywords that only give a value, and the postfix arithmetic.
    using M = MotCle;
    static constexpr M valeurs_seules[] = {M::Aucun,     M::Str,       M::StrCat,    M::Left,
                                           M::ULeft,     M::Eval,      M::UCase,     M::LCase,
                                           M::DicoIntervalleTable, M::DicoTable, M::DicoListeVals,
                                           M::SyntheseTablo, M::EurosLettres};
    return t.vide || std::find(std::begin(valeurs_seules), std::end(valeurs_seules), t.cle) != std::end(valeurs_seules);
}

// ---- Preparation ----

FormulePreparee::FormulePreparee(const ClassFormule& f, const QString& nom_attr, const QString& valeur_defaut,
                                 const JeuMotsCles& jeu_) {
    // The set is kept by address, not copied, so it must outlive the prepared formula; Grille and
    // Fiche return sets that do.
    jeu = &jeu_;
    toujours = f.ExecuterToujours;
    // The date types read this text as it stands, with no placeholder replaced and no escape
    // converted.
    formule = f.Formule;
    const QString& t = f.TypeFormule;
    if (t == QLatin1String("FORMULE")) type = Type::Formule;
    else if (t == QLatin1String("IF")) type = Type::If;
    else if (t == QLatin1String("HERITAGE")) type = Type::Heritage;
    else if (t == QLatin1String("CALCUL_DATE")) type = Type::CalculDate;
    else if (t == QLatin1String("DIFF_DATE")) type = Type::DiffDate;
    else if (t == QLatin1String("LAST_DAY_MOIS")) type = Type::LastDayMois;
    else type = Type::Autre;

    // A plain formula uses the "true" text alone, which lets it share the evaluation of an IF
    // whose conditions hold.
    if (type == Type::Formule || type == Type::If) {
        vrai = PrepareTexte(f.Formule, nom_attr, valeur_defaut, jeu_);
        action_vrai = Action(f.Formule);
    }
    if (type == Type::If) {
        faux = PrepareTexte(f.FormuleFaux, nom_attr, valeur_defaut, jeu_);
        action_faux = Action(f.FormuleFaux);
        QString texte = f.condition;
        Placeholders(texte, nom_attr, valeur_defaut);
        if (!texte.isEmpty()) {
            // The pieces are not trimmed, so && is written without spaces around it, as in "a =
            // 1&&b = 2"; a space after it would make the left word empty.
            for (const QString& morceau : texte.split(QStringLiteral("&&"))) {
                const QStringList mots = morceau.split(' ');
                Condition c;
                if (mots.size() < 3) {
                    // Only noted here; ConditionsVraiesBrut throws when it reaches this condition.
                    c.incomplete = true;
                } else {
                    c.gauche = mots.at(0);
                    c.operateur = mots.at(1);
                    // Everything after the operator belongs to the right side, so it may contain
                    // spaces, plain or escaped.
                    c.droite = mots.mid(2).join(' ');
                    c.droite.replace(QStringLiteral("\\_"), QStringLiteral(" "));
                    using C = Condition::Comparaison;
                    static const QHash<QString, C> comparaisons = {
                        {QStringLiteral("="), C::Egal},          {QStringLiteral("<"), C::Inferieur},
                        {QStringLiteral("<="), C::InferieurEgal}, {QStringLiteral(">"), C::Superieur},
                        {QStringLiteral(">="), C::SuperieurEgal}, {QStringLiteral("<>"), C::Different}};
                    // An unknown operator becomes Autre, which CompareEnPlace declines; its text
                    // then goes to Divers::CompareValeurs.
                    c.comparaison = comparaisons.value(c.operateur, C::Autre);
                }
                conditions << c;
            }
        }
    }
    if (type == Type::Heritage) mots_heritage = f.Formule.split(' ');
}

// ---- Evaluation ----

namespace {

// The comparison of two values in place, as Divers::CompareValeurs decides it, where neither
// is "NIL" nor a date (those it turns into other texts first); false: not decided here.
bool CompareEnPlace(QStringView v1, QStringView v2, Condition::Comparaison op, bool& resultat) {
    using C = Condition::Comparaison;
    // False leaves resultat unset, and the caller must then compare by the general way.
    if (op == C::Autre) return false;
    for (const QStringView v : {v1, v2})
        if (v == u"NIL" || IndexCaractere(v, u'/') >= 0) return false;
    if (op == C::Different) {
        // Compared as texts even when both are numbers, so "1" and "01" are different.
        resultat = v1 != v2;
        return true;
    }
    // A text that is no number reads as 0.
    bool ok1 = false, ok2 = false;
    const double d1 = Nombres::Lit(v1, &ok1);
    const double d2 = Nombres::Lit(v2, &ok2);
    const bool numeriques = ok1 && ok2;
    // With two numbers the operators compare values. Otherwise < and > take the text as 0, so
    // "abc" < "5" holds, whereas <= and >= come down to equality of the texts, so "abc" <= "5"
    // does not.
    switch (op) {
    case C::Egal: resultat = numeriques ? d1 == d2 : v1 == v2; break;
    case C::Inferieur: resultat = d1 < d2; break;
    case C::InferieurEgal: resultat = numeriques ? d1 <= d2 : v1 == v2; break;
    case C::Superieur: resultat = d1 > d2; break;
    case C::SuperieurEgal: resultat = numeriques ? d1 >= d2 : v1 == v2; break;
    default: return false;
    }
    return true;
}

} // namespace

static bool ConditionsVraiesBrut(const FormulePreparee& f, ContexteFormule& ctx) {
    // No condition at all counts as true. The loop goes on after a false condition, so an
    // incomplete one further along still throws.
    bool vraies = true;
    for (const Condition& c : f.conditions) {
        if (c.incomplete) throw ErreurFormule("condition incomplète");
        QStringView vue_gauche, vue_droite;
        // r is read just when both views were given and the comparison was decided; in the other
        // cases the values are fetched as texts below.
        if (bool r = false; ctx.Vue(c.gauche, vue_gauche) && ctx.Vue(c.droite, vue_droite) &&
                            CompareEnPlace(vue_gauche, vue_droite, c.comparaison, r)) {
            vraies = vraies && r;
            continue;
        }
        QString gauche = ctx.Texte(c.gauche);
        QString droite = ctx.Texte(c.droite);
        if (!Divers::CompareValeurs(gauche, droite, c.operateur)) vraies = false;
    }
    return vraies;
}

static Resultat EvalueChoisiBrut(const FormulePreparee& f, bool vraies, ContexteFormule& ctx, bool saute,
                                 const JeuMotsCles& jeu) {
    Resultat r;
    const TextePrepare& t = vraies ? f.vrai : f.faux;
    // An empty branch returns a result without a value, which differs from a present but empty
    // text.
    if (t.vide) return r;
    if (auto v = EvalueTexte(t, ctx, saute, jeu)) {
        r.valeur_presente = true;
        // Word 1 given back as it is ("STR mot"): its escapes were undone once.
        const bool mot1 = t.mots.size() > 1 && v->constData() == t.mots.at(1).constData() &&
                          v->size() == t.mots.at(1).size();
        r.valeur = mot1 ? t.mot1_desechappe : Desechappe(std::move(*v));
    }
    return r;
}

static Resultat EvalueBrut(const FormulePreparee& f, ContexteFormule& ctx, bool en_chargement) {
    // A formula marked ExecuterToujours is computed in full during loading as well.
    const bool saute = en_chargement && !f.toujours;
    const JeuMotsCles& jeu = f.jeu ? *f.jeu : JeuMotsCles::Grille();
    Resultat r;
    switch (f.type) {
    case FormulePreparee::Type::Formule:
    case FormulePreparee::Type::If:
        // The conditions are evaluated for an IF alone, and before saute plays a part, so they are
        // computed while loading too.
        return EvalueChoisiBrut(f, f.type == FormulePreparee::Type::Formule || ConditionsVraies(f, ctx), ctx, saute,
                                jeu);
    case FormulePreparee::Type::Heritage: {
        // Inheritance is left out while loading; the date types below do not look at saute and are
        // computed then.
        if (saute) return r;
        QStringList valeurs;
        for (const QString& mot : f.mots_heritage) valeurs << ctx.Texte(mot);
        r.valeur_presente = true;
        r.valeur = JointStr(valeurs);
        return r;
    }
    case FormulePreparee::Type::CalculDate: r.valeur = CalculDate(f.formule, ctx, jeu); break;
    case FormulePreparee::Type::DiffDate: r.valeur = CalculDiffDate(f.formule, ctx); break;
    case FormulePreparee::Type::LastDayMois: r.valeur = LastDayMois(f.formule, ctx); break;
    case FormulePreparee::Type::Autre: return r;
    }
    r.valeur_presente = true;
    return r;
}

// Applies just the colour or the image of a formula, with no value computed. It works on the raw
// words of the chosen branch, so the first word must be exactly BCKC or IMAGE, and it does not ask
// whether the host has a cell.
static void EvalueCouleurBrut(const FormulePreparee& f, ContexteFormule& ctx) {
    if (f.type != FormulePreparee::Type::Formule && f.type != FormulePreparee::Type::If) return;
    const QStringList& action =
        f.type == FormulePreparee::Type::Formule || ConditionsVraies(f, ctx) ? f.action_vrai : f.action_faux;
    if (action.isEmpty()) return;
    if (action.at(0) == QLatin1String("BCKC")) {
        bool ok = false;
        // With no second word ok stays false, so a missing colour fails like an unreadable one.
        const int couleur = action.size() > 1 ? LitEntier(action.at(1), &ok) : 0;
        if (!ok) throw ErreurFormule("couleur illisible");
        ctx.MetCouleurFond(couleur);
    } else if (action.at(0) == QLatin1String("IMAGE")) {
        ctx.MetImage(action.size() > 1 ? action.at(1) : Vide);
    }
}

// ---- Dates ----

static QString CalculDateBrut(const QString& texte, ContexteFormule& ctx, const JeuMotsCles& jeu) {
    // The parts are sign, date, number and an optional unit, as in "+|D|3|m".
    const QStringList p = texte.split('|');
    if (p.size() < 3) throw ErreurFormule("CALCUL_DATE incomplet");
    const QString date = ctx.Texte(p.at(1));
    bool ok = false;
    // The number is tried as written, then as a word of the host, and counts as 0 when neither can
    // be read.
    double n = Nombres::Lit(p.at(2), &ok);
    if (!ok) n = Nombres::Lit(ctx.Texte(p.at(2)), &ok);
    if (!ok) n = 0;
    // "//" is a date with its three parts blank and is treated as no date. This comes before
    // Entier, so a number out of range goes unnoticed when there is no date.
    if (date.isEmpty() || date == QLatin1String("//")) return QString();
    const std::optional<QDate> lue = DateDe(date);
    if (!lue) {
        if (jeu.date_illisible_vide) return QString();
        // CalculDate turns this into an ErreurFormule with the same message.
        throw Dates::ErreurConversion("date invalide: " + date.toStdString());
    }
    const QDate d = *lue;
    int k = Entier(n);
    // A sign other than "-" adds.
    if (p.at(0) == QLatin1String("-")) k = -k;
    const QString unite = p.size() > 3 ? p.at(3) : QString();
    if (unite == QLatin1String("y")) return TexteDate(d.addYears(k));
    // QDate falls back to the last day of a shorter month: 31/01/25 plus 1 month is 28/02/25. A
    // missing or unknown unit means days, on the line after.
    if (unite == QLatin1String("m")) return TexteDate(d.addMonths(k));
    return TexteDate(d.addDays(k));
}

namespace {

// A word's date, read in place where the host holds the text.
std::optional<QDate> DateDuMot(const QString& mot, ContexteFormule& ctx) {
    if (QStringView vue; ctx.Vue(mot, vue)) return DateDe(vue);
    return DateDe(ctx.Texte(mot));
}

QString CalculDiffDateParties(const QStringList& p, ContexteFormule& ctx) {
    if (p.size() < 3) throw ErreurFormule("DIFF_DATE incomplet");
    const auto d1 = DateDuMot(p.at(0), ctx);
    const auto d2 = DateDuMot(p.at(1), ctx);
    // Returned before the unit is looked at, so an unknown unit throws only when both dates can be
    // read. The difference is positive when the second date is the later one.
    if (!d1 || !d2) return QString();
    const QString& u = p.at(2);
    const qint64 jours = d1->daysTo(*d2);
    qint64 n = 0;
    if (u == QLatin1String("age")) {
        // Full years: from 15/06/2000 to 14/06/2025 the years differ by 25 and the birthday is not
        // reached, so the age is 24.
        n = d2->year() - d1->year();
        if (d2->month() < d1->month() || (d2->month() == d1->month() && d2->day() < d1->day())) --n;
    } else if (u == QLatin1String("d") || u == QLatin1String("y")) {
        n = jours;
    } else if (u == QLatin1String("w")) {
        // Full weeks, cut towards zero: 10 days give 1 and -10 give -1.
        n = jours / 7;
    } else if (u == QLatin1String("ww")) {
        // Sundays crossed: weeks begin on Sunday.
        const QDate s1 = d1->addDays(-(d1->dayOfWeek() % 7));
        // Both dates move back to the Sunday that begins their week; dayOfWeek is 7 on Sunday, and
        // 7 % 7 leaves that day in place. From Saturday 04/01/2025 to Sunday 05/01/2025 this gives
        // 1, where "w" gives 0.
        const QDate s2 = d2->addDays(-(d2->dayOfWeek() % 7));
        n = s1.daysTo(s2) / 7;
    } else if (u == QLatin1String("m")) {
        // Counts changes of month, whatever the days: 31/01 to 01/02 of the same year gives 1.
        n = qint64(d2->year() - d1->year()) * 12 + d2->month() - d1->month();
    } else if (u == QLatin1String("q")) {
        // (month - 1) / 3 numbers the quarters from 0, so March to April gives 1.
        n = qint64(d2->year() - d1->year()) * 4 + (d2->month() - 1) / 3 - (d1->month() - 1) / 3;
    } else if (u == QLatin1String("yyyy")) {
        // Changes of year: 31/12/2024 to 01/01/2025 gives 1, where "age" gives 0.
        n = d2->year() - d1->year();
    } else if (u == QLatin1String("h")) {
        // The dates carry no time, so hours, minutes and seconds are multiples of whole days.
        n = jours * 24;
    } else if (u == QLatin1String("n")) {
        n = jours * 1440;
    } else if (u == QLatin1String("s")) {
        n = jours * 86400;
    } else {
        throw ErreurFormule(("unité inconnue: " + u).toStdString());
    }
    return TexteEntier(n);
}

} // namespace

static QString CalculDiffDateBrut(const QString& texte, ContexteFormule& ctx) {
    return CalculDiffDateParties(texte.split('|'), ctx);
}

static QString LastDayMoisBrut(const QString& texte, ContexteFormule& ctx) {
    const QStringList p = texte.split('|');
    if (p.size() < 2) throw ErreurFormule("LAST_DAY_MOIS incomplet");
    const auto d = DateDe(ctx.Texte(p.at(0)));
    bool ok = false;
    const double n = Nombres::Lit(ctx.Texte(p.at(1)), &ok);
    // The number comes from the host here, with no first try as written, and an unreadable one
    // gives an empty text rather than 0.
    if (!d || !ok) return QString();
    // Number 1 is the date's own month and 0 the month before: 15/01/24 with 2 leads to February
    // 2024, hence 29/02/24.
    const QDate m = d->addMonths(Entier(n) - 1);
    return TexteDate(QDate(m.year(), m.month(), m.daysInMonth()));
}

// ---- The entry points: one exception type out ----

bool ConditionsVraies(const FormulePreparee& f, ContexteFormule& ctx) {
    return Protege([&] { return ConditionsVraiesBrut(f, ctx); });
}

Resultat Evalue(const FormulePreparee& f, ContexteFormule& ctx, bool en_chargement) {
    return Protege([&] { return EvalueBrut(f, ctx, en_chargement); });
}

Resultat EvalueTexteChoisi(const FormulePreparee& f, bool conditions_vraies, ContexteFormule& ctx,
                           bool en_chargement) {
    // For a caller that already knows the outcome of the conditions, so they are not evaluated
    // again. The type is not checked: one other than FORMULE or IF has no prepared text and gives
    // no value.
    const JeuMotsCles& jeu = f.jeu ? *f.jeu : JeuMotsCles::Grille();
    return Protege(
        [&] { return EvalueChoisiBrut(f, conditions_vraies, ctx, en_chargement && !f.toujours, jeu); });
}

void EvalueCouleur(const FormulePreparee& f, ContexteFormule& ctx) {
    Protege([&] { EvalueCouleurBrut(f, ctx); });
}

QString CalculDate(const QString& texte, ContexteFormule& ctx, const JeuMotsCles& jeu) {
    return Protege([&] { return CalculDateBrut(texte, ctx, jeu); });
}

QString CalculDiffDate(const QString& texte, ContexteFormule& ctx) {
    return Protege([&] { return CalculDiffDateBrut(texte, ctx); });
}

QString LastDayMois(const QString& texte, ContexteFormule& ctx) {
    return Protege([&] { return LastDayMoisBrut(texte, ctx); });
}

} // namespace Formules
