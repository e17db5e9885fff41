// The formula language on a host made of a few named values: texts, keywords, postfix
// arithmetic, formats, conditions, escapes, dates, loading and the colour evaluator.
#include "core/formules/Formules.h"
#include "core/modele/ClassFormule.h"
#include "tests/core/formules/HoteValeurs.h"
#include "tests/support/TestSupport.h"

#include <QHash>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <typeinfo>

namespace {

using namespace Formules;

// Names of the row and what the keywords did.
class Hote : public HoteValeurs {
public:
    int nb_dec = 2;
    // This optional and those below stay empty until a keyword calls the host, so a test can tell
    // a keyword that did nothing from one that set false or 0. A value then stays until it is
    // overwritten or reset.
    std::optional<int> couleur;
    std::optional<bool> verrou;
    std::optional<bool> visible;
    std::optional<QString> image;
    std::optional<QString> type;
    std::optional<QString> click;

    void MetCouleurFond(int c) override { couleur = c; }
    void MetVerrou(bool v) override { verrou = v; }
    void MetVisible(bool v) override { visible = v; }
    void MetImage(const QString& f) override { image = f; }
    void MetTypeAttr(const QString& t) override { type = t; }
    void MetClickAttr(const QString& a) override { click = a; }
    // Joins the table, the value and the instance instead of looking anything up, so the expected
    // text shows which arguments reached the host. DICO_TABLE with Ref at P1 and Lien at
    // Nom|0000042 gives Produits:P1:0000042, the instance being the part after the bar. The last
    // two arguments are ignored.
    QString ValeurDico(const QString& v, const QString& table, const QString& instance, const QString&,
                       const QString&) override {
        return table + ":" + v + ":" + instance;
    }
    int NbDecMonnaie() override { return nb_dec; }
};

// For the IF type, texte is used when condition holds and faux when it does not.
ClassFormule Formule(const QString& texte, const QString& type = "FORMULE", const QString& condition = {},
                     const QString& faux = {}) {
    ClassFormule f;
    f.TypeFormule = type;
    f.Formule = texte;
    f.condition = condition;
    f.FormuleFaux = faux;
    return f;
}

// The value a formula gives on the host; "<rien>" when it leaves the cell alone, "<erreur>"
// when it fails.
QString Valeur(const ClassFormule& f, Hote& h, bool chargement = false) {
    // Preparation is inside the try as well, so a text rejected by FormulePreparee and one that
    // fails in Evalue both read as <erreur>. Tests that care about the kind of exception call the
    // evaluators directly.
    try {
        const FormulePreparee p(f, "Res", "defaut");
        const Resultat r = Evalue(p, h, chargement);
        // valeur_presente separates an empty result from no result at all.
        return r.valeur_presente ? r.valeur : QStringLiteral("<rien>");
    } catch (const std::exception&) {
        return QStringLiteral("<erreur>");
    }
}

// A formula, the named values the host holds and the text Valeur must return, which may be one of
// its two markers.
struct Cas {
    const char* formule;
    std::vector<std::pair<const char*, const char*>> valeurs;
    const char* attendu;
};

class LangageFormules : public ::testing::TestWithParam<Cas> {};

// Each row gets a fresh host, so neither values nor effects pass to the next one. The literals go
// through fromUtf8 because some hold accents or the non-breaking space that groups thousands.
TEST_P(LangageFormules, DonneSaValeur) {
    const Cas& c = GetParam();
    Hote h;
    for (const auto& [nom, v] : c.valeurs) h.valeurs.insert(QString::fromUtf8(nom), QString::fromUtf8(v));
    EXPECT_EQ(Valeur(Formule(QString::fromUtf8(c.formule)), h), QString::fromUtf8(c.attendu)) << c.formule;
}

const QString Insecable = QString(QChar(0x00A0));

// INT rounds halves away from zero (-2,5 gives -3), division by zero gives 0, and an overflow is
// an error. HEX writes the low byte first, so 255 becomes FF0000, and it refuses -1 and 16777216.
// Adding months or years holds to the last day of the month: 31/01/24 plus one month is 29/02/24.
// DIFF_DATE counts the month or year boundaries crossed, so 31/12/23 to 01/01/24 is one yyyy,
// whereas age counts completed years: 43 the day before the birthday, 44 on it.
INSTANTIATE_TEST_SUITE_P(
    Cas, LangageFormules,
    ::testing::Values(
        // Arithmetic and formats.
        Cas{"PRIX_DBL Montant Remise -", {{"Montant", "100"}, {"Remise", "12,5"}}, "87,50"},
        Cas{"PRIX_DBL Montant Remise *", {{"Montant", "1000"}, {"Remise", "12,5"}}, "12\u00A0500,00"},
        Cas{"INT 2,5", {}, "3"},
        Cas{"INT -2,5", {}, "-3"},
        Cas{"INT Quantite", {{"Quantite", ""}}, "0"},
        Cas{"DBL_4DBL 10 0 /", {}, "0,0000"},
        Cas{"DBL_4DBL 0 2 POW", {}, "0,0000"},
        Cas{"DBL_4DBL 2 3 pow", {}, "8,0000"},
        Cas{"PRIX_DBL a b c + *", {{"a", "1"}, {"b", "2"}, {"c", "3"}}, "15,00"},
        Cas{"PRIX_DBL a b + c *", {{"a", "1"}, {"b", "2"}, {"c", "3"}}, "9,00"},
        Cas{"PRIX_DBL 5 -", {}, "-5,00"},
        Cas{"PRIX_DBL -", {}, "0,00"},
        Cas{"PRIX_DBL 0,1 0,2 +", {}, "0,30"},
        Cas{"DBL_6DBL 1 3 /", {}, "0,333333"},
        Cas{"DBL_5DBL 1 8 /", {}, "0,12500"},
        Cas{"PRIX_3DBL 1 8 /", {}, "0,125"},
        Cas{"PRIX_INT 12345,6", {}, "12\u00A0346"},
        Cas{"VIRE_ZERO 100", {}, "100"},
        Cas{"VIRE_ZERO 1 4 /", {}, "0,25"},
        Cas{"HEX 255", {}, "FF0000"},
        Cas{"HEX Mot", {{"Mot", "abc"}}, "000000"},
        Cas{"HEX -1", {}, "<erreur>"},
        Cas{"HEX 16777216", {}, "<erreur>"},
        Cas{"AUTRE 2 3 *", {}, "6,00"},
        Cas{"INT 1e308 10 *", {}, "<erreur>"},
        Cas{"SOMME_FILS Lignes.Montant", {{"Lignes.Montant", "12,5"}}, "12,50"},
        // Texts.
        Cas{"STR A B", {{"A", ""}, {"B", "xyz"}}, "xyz"},
        Cas{"STR A B", {{"A", "xyz"}, {"B", ""}}, "xyz "},
        Cas{"STRCAT A \\_ B", {{"A", "abc"}, {"B", "def"}}, "abc def"},
        Cas{"STR A\\.B x\\:y", {}, "A.B x:y"},
        Cas{"STR Un\\.\\.Une\\_\\:Un", {}, "Un..Une :Un"},
        Cas{"LEFT12 A", {{"A", "abcdef"}}, "a"},
        Cas{"ULEFT3 A", {{"A", "abcdef"}}, "ABC"},
        Cas{"LEFT A", {{"A", "abcdef"}}, "<erreur>"},
        Cas{"UCASE A B", {{"A", "ab"}, {"B", "cd"}}, "AB CD"},
        Cas{"LCASE A", {{"A", "ÉTÉ"}}, "été"},
        Cas{"EVAL Re f", {{"Re f", "trouvé"}}, "trouvé"},
        Cas{"REPLACE A x y", {{"A", "xaxb"}}, "yayb"},
        Cas{"REPLACE A x", {{"A", "xaxb"}}, "<erreur>"},
        Cas{"STR _NomAttr _AttrDefaut", {}, "Res defaut"},
        Cas{"EUROS_LETTRES M", {{"M", "2,5"}}, "Deux Euros et 50 Centimes"},
        Cas{"EUROS_LETTRES M", {{"M", "beaucoup"}}, ""},
        Cas{"EUROS_LETTRES", {}, "<erreur>"},
        // Lookups.
        Cas{"DICO_INTERVALLE_TABLE Qte Tranches Min Taux", {{"Qte", "4"}}, "6,00"},
        Cas{"DICO_INTERVALLE_TABLE Qte Tranches Min Taux", {{"Qte", "beaucoup"}}, "0"},
        Cas{"DICO_INTERVALLE_TABLE Qte Tranches Min", {{"Qte", "4"}}, "0"},
        Cas{"DICO_INTERVALLE_TABLE Absent Tranches Min Taux", {}, "<erreur>"},
        Cas{"DICO_TABLE Ref Produits Reference Prix Lien", {{"Ref", "P1"}, {"Lien", "Nom|0000042"}},
            "Produits:P1:0000042"},
        Cas{"DICO_TABLE Ref Produits Reference", {{"Ref", "P1"}}, ""},
        Cas{"DICO_LISTE_VALS K Ks Vs", {{"K", "b"}, {"Ks", "a;b;c"}, {"Vs", "1;2;3"}}, "2"},
        Cas{"DICO_LISTE_VALS K Ks Vs", {{"K", "b"}, {"Ks", "a;b;c"}, {"Vs", "1;2"}}, ""},
        // Dates.
        Cas{"CALCUL_DATE + D 1 m", {{"D", "31/01/24"}}, "29/02/24"},
        Cas{"CALCUL_DATE - D N", {{"D", "05/03/24"}, {"N", "10"}}, "24/02/24"},
        Cas{"CALCUL_DATE + D 2 y", {{"D", "29/02/24"}}, "28/02/26"},
        Cas{"CALCUL_DATE + D N", {{"D", "05/03/24"}, {"N", "beaucoup"}}, "05/03/24"},
        Cas{"CALCUL_DATE + D 3", {{"D", ""}}, ""},
        // Every form the files may hold, and the years of 2030 on.
        Cas{"CALCUL_DATE + D 30", {{"D", "1/3/2025"}}, "31/03/25"},
        Cas{"CALCUL_DATE + D 30", {{"D", "2025-03-01"}}, "31/03/25"},
        Cas{"CALCUL_DATE + D 30", {{"D", "04/03/026"}}, "03/04/26"},
        Cas{"CALCUL_DATE + D 1", {{"D", "28/02/32"}}, "29/02/32"},
        Cas{"DIFF_DATE D1 D2 d", {{"D1", "31/12/29"}, {"D2", "01/01/30"}}, "1"},
        Cas{"CALCUL_DATE + D", {{"D", "05/03/24"}}, "<erreur>"},
        Cas{"DIFF_DATE D1 D2 d", {{"D1", "01/01/24"}, {"D2", "01/03/24"}}, "60"},
        Cas{"DIFF_DATE D1 D2 m", {{"D1", "31/01/24"}, {"D2", "01/02/24"}}, "1"},
        Cas{"DIFF_DATE D1 D2 yyyy", {{"D1", "31/12/23"}, {"D2", "01/01/24"}}, "1"},
        Cas{"DIFF_DATE D1 D2 age", {{"D1", "15/06/80"}, {"D2", "14/06/24"}}, "43"},
        Cas{"DIFF_DATE D1 D2 age", {{"D1", "15/06/80"}, {"D2", "15/06/24"}}, "44"},
        Cas{"DIFF_DATE D1 D2 d", {{"D1", "pas une date"}, {"D2", "15/06/24"}}, ""},
        Cas{"DIFF_DATE D1 D2 siècle", {{"D1", "01/01/24"}, {"D2", "01/03/24"}}, "<erreur>"},
        Cas{"LAST_DAY_MOIS D N", {{"D", "10/01/24"}, {"N", "2"}}, "29/02/24"},
        Cas{"LAST_DAY_MOIS D N", {{"D", "10/01/24"}, {"N", "x"}}, ""},
        // Keywords that leave the cell alone.
        Cas{"BCKC &H00FF00", {}, "<rien>"},
        Cas{"BCKC rouge", {}, "<erreur>"},
        Cas{"BCKC", {}, "<erreur>"},
        Cas{"VERROU", {}, "<erreur>"},
        Cas{"OBLIGATOIRE", {}, "<rien>"},
        Cas{"CLICK_ATTR", {}, "<rien>"},
        Cas{"IMAGE", {}, "<rien>"},
        Cas{"ATTR_TYPE PHOTO%1", {}, "<rien>"}));

TEST(Formules, KeywordsActOnTheirCell) {
    // One host serves the whole test, so each effect is checked before another formula overwrites
    // it.
    Hote h;
    h.valeurs.insert("Vide", "");
    h.valeurs.insert("Choix", "DICO:Pays");
    EXPECT_EQ(Valeur(Formule("BCKC &H0000FF"), h), "<rien>");
    EXPECT_EQ(h.couleur, 0x0000FF);
    Valeur(Formule("BCKC 255"), h);
    EXPECT_EQ(h.couleur, 255);
    Valeur(Formule("VERROU OUI"), h);
    EXPECT_EQ(h.verrou, true);
    // The word is compared with its case: OUI locks, while oui sets the lock to false.
    Valeur(Formule("VERROU oui"), h);
    EXPECT_EQ(h.verrou, false);
    Valeur(Formule("VISIBLE NON"), h);
    EXPECT_EQ(h.visible, false);
    // The backslash before "a" stays in the name, unlike those of the escapes \_, \. and \: in the
    // table above.
    Valeur(Formule("IMAGE Icones\\a.gif"), h);
    EXPECT_EQ(h.image, "Icones\\a.gif");
    Valeur(Formule("IMAGE"), h);
    EXPECT_EQ(h.image, "");
    Valeur(Formule("CLICK_ATTR Autre"), h);
    EXPECT_EQ(h.click, "Autre");
    // The percent sign becomes a colon, PHOTO%1 giving PHOTO:1. A leading underscore takes the
    // type from the named value instead, so _Choix gives DICO:Pays, and a value that is blank
    // falls back to CHAINE.
    Valeur(Formule("ATTR_TYPE PHOTO%1"), h);
    EXPECT_EQ(h.type, "PHOTO:1");
    Valeur(Formule("ATTR_TYPE _Choix"), h);
    EXPECT_EQ(h.type, "DICO:Pays");
    Valeur(Formule("ATTR_TYPE _Vide"), h);
    EXPECT_EQ(h.type, "CHAINE");
    // Checked before the faulty formula, so the single message found afterwards is known to come
    // from the ATTR_TYPE that has no argument.
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    Valeur(Formule("ATTR_TYPE"), h);
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Erreur: Formule ATTR_TYPE INVALIDE !!"});
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
}

TEST(Formules, PrixDblFollowsTheCurrencyDecimals) {
    Hote h;
    h.valeurs = {{"Montant", "100"}, {"Remise", "12,5"}};
    // PRIX_DBL asks the host for its decimals, so 100 - 12,5 is written 87,500 here and 87,50 with
    // the default of 2.
    h.nb_dec = 3;
    EXPECT_EQ(Valeur(Formule("PRIX_DBL Montant Remise -"), h), "87,500");
}

TEST(Formules, ChildKeywordsPassTheirOperator) {
    Hote h;
    h.valeurs = {{"L.Nom", "a, b"}};
    EXPECT_EQ(Valeur(Formule("LISTE_STR_FILS L.Nom"), h), "a, b");
    // The host is asked once per field, under the operator TEXTE_STR_FILS, and the answers are
    // joined with a semicolon. L.Ref has no value, so its own name comes back.
    EXPECT_EQ(Valeur(Formule("TEXTE_STR_LISTE_FILS L.Nom L.Ref"), h), "a, b;L.Ref");
    EXPECT_EQ(Valeur(Formule("NB_FILS_TABLO L.Nom"), h), "0");
    EXPECT_EQ(h.operateurs,
              QStringList({"LISTE_STR_FILS", "TEXTE_STR_FILS", "TEXTE_STR_FILS", "NB_FILS_TABLO"}));
    EXPECT_EQ(Valeur(Formule("CAT_TABLO_FILS"), h), "<erreur>");
}

// messages is the number of message boxes the condition must raise: an unknown operator is
// reported to the user and does not make the formula fail.
struct CasIf {
    const char* condition;
    std::vector<std::pair<const char*, const char*>> valeurs;
    const char* attendu;
    int messages;
};

class ConditionsIf : public ::testing::TestWithParam<CasIf> {};

TEST_P(ConditionsIf, ChoisissentLeTexte) {
    const CasIf& c = GetParam();
    Hote h;
    for (const auto& [nom, v] : c.valeurs) h.valeurs.insert(QString::fromUtf8(nom), QString::fromUtf8(v));
    EXPECT_EQ(Valeur(Formule("STR vrai", "IF", QString::fromUtf8(c.condition), "STR faux"), h),
              QString::fromUtf8(c.attendu))
        << c.condition;
    EXPECT_EQ(Repondeur().appels.size(), c.messages) << c.condition;
    for (const auto& a : Repondeur().appels) EXPECT_EQ(a.demande.texte, "Operateur comparaison inconnu !!");
    // Emptied so that the messages counted here do not remain for the next test.
    Repondeur().Vide();
}

// A = B with 7 and 7,0 holds because two numbers compare by value, not as text. The right-hand
// side may be a field name, a literal, a list for IN, or NIL for a blank. Both sides of && must
// hold, so A at 0 makes the whole false even with B at 3. The operator ~ is outside the language:
// the condition counts as false and raises one message, while a condition that stops after its
// operator is an error.
INSTANTIATE_TEST_SUITE_P(
    Cas, ConditionsIf,
    ::testing::Values(CasIf{"Statut = NIL", {{"Statut", ""}}, "vrai", 0},
                      CasIf{"Statut = NIL", {{"Statut", "x"}}, "faux", 0},
                      CasIf{"", {}, "vrai", 0},
                      CasIf{"Statut =", {{"Statut", ""}}, "<erreur>", 0},
                      CasIf{"A = 1&&B > 2", {{"A", "1"}, {"B", "3"}}, "vrai", 0},
                      CasIf{"A = 1&&B > 2", {{"A", "0"}, {"B", "3"}}, "faux", 0},
                      // With spaces around "&&" the first value ends with a space and the
                      // second condition takes its field name as the operator.
                      CasIf{"A = 1 && B > 2", {{"A", "1"}, {"B", "3"}}, "faux", 1},
                      CasIf{"A = B", {{"A", "7"}, {"B", "7,0"}}, "vrai", 0},
                      CasIf{"A = deux\\_mots", {{"A", "deux mots"}}, "vrai", 0},
                      CasIf{"_NomAttr = Res", {}, "vrai", 0},
                      CasIf{"A IN x;y", {{"A", "y"}}, "vrai", 0},
                      CasIf{"A ~ 1", {{"A", "1"}}, "faux", 1}));

TEST(Formules, AnEmptyChosenTextLeavesTheCell) {
    Hote h;
    h.valeurs = {{"A", "1"}};
    // A is 1, so A = 2 is false and the false text is chosen. Having nothing to run, it must give
    // no value, rather than an empty one that would replace the cell's content.
    EXPECT_EQ(Valeur(Formule("STR vrai", "IF", "A = 2", ""), h), "<rien>");
}

TEST(Formules, LoadingComputesOnlyWhatRunsAlways) {
    Hote h;
    h.valeurs = {{"A", "2"}, {"D", "01/01/24"}};
    // The third argument set to true means loading: ordinary computations are skipped and give no
    // value.
    EXPECT_EQ(Valeur(Formule("PRIX_DBL A A *"), h, true), "<rien>");
    EXPECT_EQ(Valeur(Formule("STR A"), h, true), "<rien>");
    EXPECT_EQ(Valeur(Formule("A", "HERITAGE"), h, true), "<rien>");
    // Effects and the keywords marked to run still do.
    EXPECT_EQ(Valeur(Formule("BCKC 255"), h, true), "<rien>");
    // The <rien> above does not show that BCKC ran, as skipped formulas give it too; the colour
    // does.
    EXPECT_EQ(h.couleur, 255);
    EXPECT_EQ(Valeur(Formule("REPLACE A 2 3"), h, true), "3");
    EXPECT_EQ(Valeur(Formule("+|D|1|d", "CALCUL_DATE"), h, true), "02/01/24");

    // ExecuterToujours lifts the skip for one formula: the PRIX_DBL text that gave <rien> above
    // now gives 2 * 2 = 4,00.
    ClassFormule toujours = Formule("PRIX_DBL A A *");
    toujours.ExecuterToujours = true;
    EXPECT_EQ(Valeur(toujours, h, true), "4,00");
}

TEST(Formules, OtherTypes) {
    Hote h;
    h.valeurs = {{"A", "va"}, {"B", ""}, {"D1", "01/01/24"}, {"D2", "11/01/24"}};
    // HERITAGE joins its values with a space and keeps the place of a blank one, hence the two
    // spaces in the result.
    EXPECT_EQ(Valeur(Formule("A B A", "HERITAGE"), h), "va  va");
    // Used as a type of its own, a date function separates its arguments with bars instead of
    // spaces.
    EXPECT_EQ(Valeur(Formule("D1|D2|d", "DIFF_DATE"), h), "10");
    // The count starts at the date's own month, so 1 gives the end of January and 2 would give the
    // end of February.
    EXPECT_EQ(Valeur(Formule("D1|1", "LAST_DAY_MOIS"), h), "31/01/24");
    EXPECT_EQ(Valeur(Formule("-|D1|1|m", "CALCUL_DATE"), h), "01/12/23");
    EXPECT_EQ(Valeur(Formule("fichier|A", "GENE_FICHIER"), h), "<rien>");
    // Types are matched with their case, so formule is unknown; an unknown type leaves the cell
    // alone and is no error.
    EXPECT_EQ(Valeur(Formule("STR A", "formule"), h), "<rien>");
}

TEST(Formules, ColourEvaluatorTakesTheActionsAsWritten) {
    Hote h;
    h.valeurs = {{"Calcule", "10"}, {"Releve", "10"}};
    // Clears what the last call left, so an empty optional means that this formula did nothing.
    // Exceptions pass through, which the EXPECT_THROW at the end relies on.
    const auto couleur = [&](const ClassFormule& f) {
        h.couleur.reset();
        h.image.reset();
        const FormulePreparee p(f, "Res", "");
        EvalueCouleur(p, h);
    };
    couleur(Formule("BCKC &H00FF00", "IF", "Calcule = Releve", "BCKC &H0000FF"));
    EXPECT_EQ(h.couleur, 0x00FF00);
    h.valeurs["Releve"] = "4";
    couleur(Formule("BCKC &H00FF00", "IF", "Calcule = Releve", "BCKC &H0000FF"));
    EXPECT_EQ(h.couleur, 0x0000FF);
    couleur(Formule("BCKC &HFF", "FORMULE"));
    EXPECT_EQ(h.couleur, 255);
    // The condition is still false (10 against 4), so the text with the trailing space runs, and
    // that space must not become part of the file name.
    couleur(Formule("IMAGE", "IF", "Calcule = Releve", "IMAGE "));
    EXPECT_EQ(h.image, "");
    couleur(Formule("BCKC 255", "HERITAGE"));
    EXPECT_FALSE(h.couleur.has_value());
    couleur(Formule("STR x", "IF", "Calcule = Releve", "BCKC 255"));
    EXPECT_EQ(h.couleur, 255);
    // Equal again, so STR x is the chosen text. It is no colour action, and the evaluator must not
    // fall back on the BCKC of the other branch.
    h.valeurs["Releve"] = "10";
    couleur(Formule("STR x", "IF", "Calcule = Releve", "BCKC 255"));
    EXPECT_FALSE(h.couleur.has_value());
    EXPECT_THROW(couleur(Formule("BCKC vert")), ErreurFormule);
}

TEST(Formules, AKeywordSetOfAnotherHost) {
    JeuMotsCles jeu = JeuMotsCles::Grille();
    // SOMME_FILS now runs as NombreFils, so 12,5 comes back as it stands instead of as 12,50.
    jeu.mots.insert("SOMME_FILS", MotCle::NombreFils);
    // With this false, the first argument may be a plain number, as in the last check, where 4
    // takes the place of Qte.
    jeu.intervalle_sur_attribut = false;
    // The format of the result: a quantity of 4 gives 6 here, where the language table expects
    // 6,00.
    jeu.image_intervalle = "0";
    Hote h;
    h.valeurs = {{"L.M", "12,5"}, {"Qte", "5"}};
    const auto valeur = [&](const QString& texte) {
        const FormulePreparee p(Formule(texte), "Res", "", jeu);
        return Evalue(p, h, false).valeur;
    };
    EXPECT_EQ(valeur("SOMME_FILS L.M"), "12,5");
    EXPECT_EQ(valeur("DICO_INTERVALLE_TABLE Qte Tranches Min Taux"), "8");
    EXPECT_EQ(valeur("DICO_INTERVALLE_TABLE 4 Tranches Min Taux"), "6");
}

TEST(Formules, WholeNumbers) {
    bool ok = false;
    EXPECT_EQ(LitEntier("&HFF0000", &ok), 0xFF0000);
    EXPECT_TRUE(ok);
    EXPECT_EQ(LitEntier("&hff", &ok), 255);
    // Eight hexadecimal digits fill 32 bits, so the value wraps to the signed -1 and is not
    // refused as too large.
    EXPECT_EQ(LitEntier("&HFFFFFFFF", &ok), -1);
    EXPECT_EQ(LitEntier("65280", &ok), 65280);
    LitEntier("vert", &ok);
    EXPECT_FALSE(ok);
    LitEntier("&HZZ", &ok);
    EXPECT_FALSE(ok);
}

} // namespace

// Whatever fails inside a formula, a helper or a host's lookup, leaves as the language's
// own exception with the message of the failure.
class HoteQuiEchoue : public Hote {
public:
    // Throws a standard exception, not ErreurFormule, so that the tests can see it converted.
    // Other words go to Hote, which keeps the rest of a formula working.
    QString Texte(const QString& mot, const QString& operateur) override {
        if (mot == "Casse") throw std::out_of_range("table introuvable");
        return Hote::Texte(mot, operateur);
    }
};

struct CasEchec {
    const char* type;
    const char* formule;
    const char* condition;
    std::vector<std::pair<const char*, const char*>> valeurs;
};

class EchecsFormules : public ::testing::TestWithParam<CasEchec> {};

TEST_P(EchecsFormules, SortentEnErreurFormule) {
    const CasEchec& c = GetParam();
    HoteQuiEchoue h;
    for (const auto& [nom, v] : c.valeurs) h.valeurs.insert(QString::fromUtf8(nom), QString::fromUtf8(v));
    const ClassFormule f = Formule(c.formule, c.type, c.condition, "STR non");
    // Prepared outside the try: these rows must get through preparation and fail during
    // evaluation.
    const FormulePreparee p(f, "Res", "defaut");
    // ErreurFormule is caught first because it is also a std::exception, and the broader handler
    // would take it. What reaches the broader one has escaped the conversion and is reported with
    // its type.
    try {
        Evalue(p, h, false);
        ADD_FAILURE() << c.formule << ": no failure";
    } catch (const ErreurFormule& e) {
        EXPECT_STRNE(e.what(), "") << c.formule;
    } catch (const std::exception& e) {
        ADD_FAILURE() << c.formule << ": " << typeid(e).name() << " " << e.what();
    }
    // The colour evaluator need not fail on these rows, as it passes over types and actions that
    // set no colour. If it does fail, it has to be with ErreurFormule.
    try {
        EvalueCouleur(p, h);
    } catch (const ErreurFormule&) {
    } catch (const std::exception& e) {
        ADD_FAILURE() << c.formule << " (colour): " << typeid(e).name();
    }
}

// The failures start in different places: a date that cannot be read, a day that does not exist
// (31/02/2024), a year too large for a 32-bit int met while comparing, a number HEX cannot write,
// and the host's own exception, raised from a text and from a condition.
INSTANTIATE_TEST_SUITE_P(
    Cas, EchecsFormules,
    ::testing::Values(CasEchec{"CALCUL_DATE", "+|D|1|d", "", {{"D", "x"}}},
                      CasEchec{"FORMULE", "CALCUL_DATE + D 3 d", "", {{"D", "31/02/2024"}}},
                      CasEchec{"IF", "STR oui", "D < E", {{"D", "01/01/24"}, {"E", "1/1/9999999999"}}},
                      CasEchec{"FORMULE", "HEX A", "", {{"A", "-1"}}},
                      CasEchec{"FORMULE", "STR Casse", "", {}},
                      CasEchec{"IF", "STR oui", "Casse = 1", {}}));

TEST(Formules, AHostFailureKeepsItsMessage) {
    HoteQuiEchoue h;
    try {
        // Called without going through Evalue, so the conversion to ErreurFormule has to happen on
        // this path too, with the text of the host's out_of_range unchanged.
        CalculDiffDate("Casse|D|d", h);
        ADD_FAILURE();
    } catch (const ErreurFormule& e) {
        EXPECT_STREQ(e.what(), "table introuvable");
    }
}
