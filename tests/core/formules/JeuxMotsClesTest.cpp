// One table of formulas evaluated with the grid's keywords and with the record form's: the
// two columns differ only where the hosts' languages do.
#include "core/formules/Formules.h"
#include "core/modele/ClassFormule.h"
#include "tests/core/formules/HoteValeurs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Formules;

using Hote = HoteValeurs;

// One row of the table: a formula, the values its words stand for, and the text expected from each
// keyword set. A word with no entry in valeurs is handed back unchanged by Texte, but makes
// ValeurAttribut throw, so leaving a name out is itself an input.
struct Cas {
    const char* type;
    const char* formule;
    std::vector<std::pair<const char*, const char*>> valeurs;
    const char* grille;
    const char* fiche;
};

// "<rien>": the formula leaves the value alone; "<erreur>": it fails.
QString Valeur(const Cas& c, const JeuMotsCles& jeu) {
    // Each call gets its own host, so values and recorded operators of one evaluation cannot reach
    // the next, and both columns start from the same state.
    Hote h;
    for (const auto& [nom, v] : c.valeurs) h.valeurs.insert(QString::fromUtf8(nom), QString::fromUtf8(v));
    ClassFormule f;
    f.TypeFormule = QString::fromLatin1(c.type);
    f.Formule = QString::fromUtf8(c.formule);
    try {
        // Preparation sits inside the try with evaluation, so a formula refused at either stage
        // gives the same marker. An exception of another type is not caught and fails the test.
        const FormulePreparee p(f, "Res", "", jeu);
        const Resultat r = Evalue(p, h, false);
        // The flag, not the text, tells no result from an empty one: VERROU OUI gives the marker,
        // while GENE_TABLO T on the grid gives a present but empty value.
        return r.valeur_presente ? r.valeur : QStringLiteral("<rien>");
    } catch (const ErreurFormule&) {
        return QStringLiteral("<erreur>");
    }
}

// The fixture holds no state; it only carries the row, which GetParam returns.
class DeuxJeux : public ::testing::TestWithParam<Cas> {};

TEST_P(DeuxJeux, DonnentLeurValeur) {
    const Cas& c = GetParam();
    // EXPECT rather than ASSERT lets the second column be checked even when the first is wrong.
    // The formula is appended to the message because all rows share these two lines.
    EXPECT_EQ(Valeur(c, JeuMotsCles::Grille()), QString::fromUtf8(c.grille)) << c.formule;
    EXPECT_EQ(Valeur(c, JeuMotsCles::Fiche()), QString::fromUtf8(c.fiche)) << c.formule;
}

// Type given to nearly all rows; those that name HERITAGE or CALCUL_DATE instead test a formula
// whose type alone chooses the treatment.
constexpr const char* F = "FORMULE";

// Operators follow their operands: a b c + * with 2, 3, 4 is 2 * (3 + 4) = 28. Division by zero
// gives 0, and LEFT12 uses only its first digit. The interval rows get 4 * 1.5 = 6 from the host.
// Adding a month to 31/01/08 stops at 29/02/08, the end of the shorter month. The unit's case
// matters: m adds months, while M adds days, so two M after 15/01/08 is 17/01/08. An age counts
// completed years, hence 37 on the eve of the birthday and 38 on the day.
INSTANTIATE_TEST_SUITE_P(
    Cas, DeuxJeux,
    ::testing::Values(
        // Arithmetic, texts and escapes: one language.
        Cas{F, "PRIX_DBL a b -", {{"a", "10"}, {"b", "2,5"}}, "7,50", "7,50"},
        Cas{F, "a b c + *", {{"a", "2"}, {"b", "3"}, {"c", "4"}}, "28,00", "28,00"},
        Cas{F, "PRIX_DBL a 0 /", {{"a", "5"}}, "0,00", "0,00"},
        Cas{F, "PRIX_DBL a -", {{"a", "5"}}, "-5,00", "-5,00"},
        Cas{F, "0 3 POW", {}, "0,00", "0,00"},
        Cas{F, "2 0 POW", {}, "1,00", "1,00"},
        Cas{F, "+ a", {{"a", "5"}}, "5,00", "5,00"},
        Cas{F, "a", {{"a", "abc"}}, "0,00", "0,00"},
        Cas{F, "FOO a", {{"a", "5"}}, "5,00", "5,00"},
        Cas{F, "STR Nom Prenom", {{"Nom", ""}, {"Prenom", "Jean"}}, "Jean", "Jean"},
        Cas{F, "STR Nom Prenom", {{"Nom", "Dupont"}, {"Prenom", ""}}, "Dupont ", "Dupont "},
        Cas{F, "STRCAT a b", {{"a", "12"}, {"b", "AB"}}, "12AB", "12AB"},
        Cas{F, "LEFT3 Ville", {{"Ville", "Bordeaux"}}, "Bor", "Bor"},
        Cas{F, "LEFT12 Ville", {{"Ville", "Bordeaux"}}, "B", "B"},
        Cas{F, "LEFT Ville", {{"Ville", "Bordeaux"}}, "<erreur>", "<erreur>"},
        Cas{F, "STR Total\\_HT\\:", {}, "Total HT:", "Total HT:"},
        Cas{F, "REPLACE a - \\_", {{"a", "12-34"}}, "12 34", "12 34"},
        Cas{F, "REPLACE a \\_ -", {{"a", "12 34"}}, "12 34", "12 34"},
        Cas{F, "VIRE_ZERO a", {{"a", "2,50"}}, "2,5", "2,5"},
        Cas{"HERITAGE", "a b", {{"a", "x"}, {"b", ""}}, "x ", "x "},
        Cas{F, "VERROU OUI", {}, "<rien>", "<rien>"},
        Cas{F, "BCKC 255", {}, "<rien>", "<rien>"},
        Cas{F, "EUROS_LETTRES M", {{"M", "2,5"}}, "Deux Euros et 50 Centimes", "Deux Euros et 50 Centimes"},
        // The child aggregates are the record form's keywords; the grid reads them as numbers.
        Cas{F, "SOMME_FILS L.M", {{"L.M", "12,5"}}, "12,50", "12,5"},
        Cas{F, "MIN_FILS L.M", {{"L.M", "3"}}, "3,00", "3"},
        Cas{F, "MAX_FILS L.M", {{"L.M", "7,25"}}, "7,25", "7,25"},
        Cas{F, "NB_FILS_TABLO L.M", {{"L.M", "4"}}, "4", "4"},
        // The grid's table keywords are plain words on the record form.
        Cas{F, "EVAL Re f", {{"Re f", "trouvé"}}, "trouvé", "0,00"},
        Cas{F, "DICO_LISTE_VALS K Ks Vs", {{"K", "b"}, {"Ks", "a;b"}, {"Vs", "1;2"}}, "2", "0,00"},
        Cas{F, "GENE_TABLO T", {}, "", "0,00"},
        Cas{F, "CLICK_ATTR Autre", {}, "<rien>", "0,00"},
        Cas{F, "CAT_TABLO_FILS L.M", {{"L.M", "2"}}, "2", "2,00"},
        // Lookups by interval: the operand's number and a whole number on the record form.
        Cas{F, "DICO_INTERVALLE_TABLE Qte Tranches Min Taux", {{"Qte", "4"}}, "6,00", "6"},
        Cas{F, "DICO_INTERVALLE_TABLE 4 Tranches Min Taux", {}, "<erreur>", "6"},
        Cas{F, "DICO_INTERVALLE_TABLE Qte Tranches Min", {{"Qte", "4"}}, "0", "0"},
        // Dates.
        Cas{F, "CALCUL_DATE + d 1 m", {{"d", "31/01/08"}}, "29/02/08", "29/02/08"},
        Cas{F, "CALCUL_DATE + d 1 y", {{"d", "29/02/08"}}, "28/02/09", "28/02/09"},
        Cas{F, "CALCUL_DATE - d 10", {{"d", "05/03/08"}}, "24/02/08", "24/02/08"},
        Cas{F, "CALCUL_DATE + d 2 J", {{"d", "30/12/07"}}, "01/01/08", "01/01/08"},
        Cas{F, "CALCUL_DATE + d 2 M", {{"d", "15/01/08"}}, "17/01/08", "17/01/08"},
        Cas{F, "CALCUL_DATE + d n m", {{"d", "15/01/08"}, {"n", "abc"}}, "15/01/08", "15/01/08"},
        Cas{F, "CALCUL_DATE + d 3 m", {{"d", ""}}, "", ""},
        // A date the record form cannot read is empty there; the grid fails.
        Cas{F, "CALCUL_DATE + d 3 m", {{"d", "31/02/08"}}, "<erreur>", ""},
        Cas{F, "CALCUL_DATE + d 3 m", {{"d", "15.01.08"}}, "15/04/08", "15/04/08"},
        Cas{F, "CALCUL_DATE d 3 m", {{"d", "15/01/08"}}, "<erreur>", ""},
        Cas{"CALCUL_DATE", "+|d|3|m", {{"d", "15.01.08"}}, "15/04/08", "15/04/08"},
        Cas{F, "DIFF_DATE a b d", {{"a", "28/02/08"}, {"b", "01/03/08"}}, "2", "2"},
        Cas{F, "DIFF_DATE a b yyyy", {{"a", "31/12/07"}, {"b", "01/01/08"}}, "1", "1"},
        Cas{F, "DIFF_DATE a b m", {{"a", "31/01/08"}, {"b", "01/02/08"}}, "1", "1"},
        Cas{F, "DIFF_DATE a b age", {{"a", "15/06/70"}, {"b", "14/06/08"}}, "37", "37"},
        Cas{F, "DIFF_DATE a b age", {{"a", "15/06/70"}, {"b", "15/06/08"}}, "38", "38"},
        Cas{F, "DIFF_DATE a b d", {{"a", "10/01/08"}, {"b", "05/01/08"}}, "-5", "-5"},
        Cas{F, "DIFF_DATE a b d", {{"a", ""}, {"b", "05/01/08"}}, "", ""},
        Cas{F, "LAST_DAY_MOIS d 1", {{"d", "10/02/08"}}, "29/02/08", "29/02/08"},
        Cas{F, "LAST_DAY_MOIS d 2", {{"d", "10/02/08"}}, "31/03/08", "31/03/08"},
        Cas{F, "LAST_DAY_MOIS d 0", {{"d", "10/02/08"}}, "31/01/08", "31/01/08"},
        Cas{F, "LAST_DAY_MOIS d x", {{"d", "10/02/08"}, {"x", "abc"}}, "", ""}));

TEST(DeuxJeux, TheRecordFormPassesTheAggregateAsOperator) {
    // One host serves all three rounds, so its operator list builds up across them.
    Hote h;
    h.valeurs = {{"L.M", "2"}};
    ClassFormule f;
    f.TypeFormule = "FORMULE";
    for (const char* mot : {"SOMME_FILS", "MIN_FILS", "MAX_FILS"}) {
        f.Formule = QString::fromLatin1(mot) + " L.M";
        // The result is dropped, as only what the host was told matters here. The table above
        // cannot show it, since its host is gone once Valeur returns.
        Evalue(FormulePreparee(f, "Res", "", JeuMotsCles::Fiche()), h, false);
    }
    // List equality checks order and count too: an aggregate that read its word twice with the
    // operator would appear twice. Texte skips empty operators, so a plain read would leave no
    // trace here.
    EXPECT_EQ(h.operateurs, QStringList({"SOMME_FILS", "MIN_FILS", "MAX_FILS"}));
}

} // namespace
