// Row text as the grid takes it in: markers, load filters and the capacity message.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/LignesTableur.h"
#include "tests/grid/TablesEssai.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Fixture shared by the tests below. The fields are added after whatever TableAvecCle sets up, and
// the rows used here put the key first, so Nom is read at position 1, Ville at 2, Prix at 3 and
// Date at 4. Changing this order would shift the value that every filter case reads. The three
// marker kinds are switched on so that a test can turn one off by itself.
std::shared_ptr<ClassTable> Table() {
    auto t = TableAvecCle("T");
    for (const char* nom : {"Nom", "Ville", "Prix", "Date"}) AjouteChamp(*t, nom);
    t->GestionTitres = t->GestionSeparateurs = t->GestionSsTotaux = true;
    return t;
}

// Builds a value filter on one field. An empty list is allowed and gives a filter that rejects
// nothing.
std::shared_ptr<ClassUnFiltre> FiltreValeurs(const QString& attr, const QStringList& valeurs) {
    auto f = std::make_shared<ClassUnFiltre>();
    f->NomAttribut = attr;
    for (const QString& v : valeurs) f->ListeValeurs.Add(v);
    return f;
}

} // namespace

TEST(LignesTableur, MarkersAnywhereInTheRow) {
    auto t = Table();
    // LitMarques edits the string it is given: the marker is cut out of the second column while
    // the tabs and the key stay, so the columns keep their positions.
    QString texte = "0000001\tTiTrE:Chapitre\t";
    const auto m = LignesTableur::LitMarques(*t, texte);
    EXPECT_TRUE(m.titre);
    EXPECT_FALSE(m.separateur);
    EXPECT_EQ(texte, "0000001\tChapitre\t");
    EXPECT_EQ(LignesTableur::MotColonne0(m), "TiTrE");

    // Each occurrence goes, not just the first, which leaves an empty first column and "x" in the
    // second.
    QString ss = "SsToTaUx:\tSsToTaUx:x";
    EXPECT_TRUE(LignesTableur::LitMarques(*t, ss).ss_total);
    EXPECT_EQ(ss, "\tx");

    // With its handling off, a marker is ordinary text: no flag is raised and nothing is removed.
    t->GestionTitres = false;
    QString non_gere = "TiTrE:\tA";
    EXPECT_FALSE(LignesTableur::LitMarques(*t, non_gere).titre);
    EXPECT_EQ(non_gere, "TiTrE:\tA");

    // This marker counts only once NomAttrSommaireTiTrE names a field, and unlike the others it
    // stays in the text even when recognised.
    QString sommaire = "SoMmAiRe\tA";
    EXPECT_FALSE(LignesTableur::LitMarques(*t, sommaire).sommaire);
    t->NomAttrSommaireTiTrE = "Nom";
    EXPECT_TRUE(LignesTableur::LitMarques(*t, sommaire).sommaire);
    EXPECT_EQ(sommaire, "SoMmAiRe\tA");
}

TEST(LignesTableur, ValueFilter) {
    auto t = Table();
    // "NiL" in the list stands for an empty value, which is why the row with "" passes.
    t->ListeDesFiltres.Add(FiltreValeurs("Ville", {"NiL", "A"}));
    struct Cas {
        QStringList valeurs;
        bool passe;
    };
    // A cell may hold several values split by semicolons, and one match is enough: "B;A" passes
    // through A. Matching respects case, so "a" fails, and a row too short to reach Ville fails as
    // well.
    const Cas cas[] = {
        {{"k", "n", ""}, true},   {{"k", "n", "A"}, true}, {{"k", "n", "B;A"}, true},
        {{"k", "n", "a"}, false}, {{"k", "n", "B"}, false}, {{"k", "n"}, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(LignesTableur::PasseFiltres(*t, c.valeurs), c.passe) << c.valeurs.join('|').toStdString();
        // The row's text, cut where the filter reads, gives the same answer.
        EXPECT_EQ(LignesTableur::PasseFiltres(*t, QStringView(c.valeurs.join('\t'))), c.passe)
            << c.valeurs.join('|').toStdString();
    }
    // The value read is the filtered field's, wherever it stands in the row.
    EXPECT_TRUE(LignesTableur::PasseFiltres(*t, QStringView(u"B\tB;C\tA\tB")));
    EXPECT_FALSE(LignesTableur::PasseFiltres(*t, QStringView(u"A\tA\tB\tA")));
    t->ListeDesFiltres.Clear();
    // A filter without values lets through even a row that has no Ville column.
    t->ListeDesFiltres.Add(FiltreValeurs("Ville", {}));
    EXPECT_TRUE(LignesTableur::PasseFiltres(*t, {"k"}));
}

TEST(LignesTableur, NumericAndDateFilters) {
    auto t = Table();
    auto n = std::make_shared<ClassUnFiltre>();
    n->NomAttribut = "Prix";
    n->IsFiltreNumerique = true;
    n->FiltrerNumerique = true;
    // Both bounds are included and the comma is the decimal sign: "10,0" and "20" pass, "20,5" is
    // over, and text that is not a number is refused.
    n->ValMin = 10;
    n->ValMax = 20;
    t->ListeDesFiltres.Add(n);
    EXPECT_TRUE(LignesTableur::PasseFiltres(*t, {"k", "n", "v", "10,0"}));
    EXPECT_TRUE(LignesTableur::PasseFiltres(*t, {"k", "n", "v", "20"}));
    EXPECT_FALSE(LignesTableur::PasseFiltres(*t, {"k", "n", "v", "20,5"}));
    EXPECT_FALSE(LignesTableur::PasseFiltres(*t, {"k", "n", "v", "x"}));
    // The list holds the same object as n, so the change takes effect without adding the filter
    // again. Switched off, it no longer looks at the value, and "x" passes.
    n->FiltrerNumerique = false;
    EXPECT_TRUE(LignesTableur::PasseFiltres(*t, {"k", "n", "v", "x"}));

    // Emptied so that the date filter alone decides the results that follow.
    t->ListeDesFiltres.Clear();
    auto d = std::make_shared<ClassUnFiltre>();
    d->NomAttribut = "Date";
    d->IsFiltreDate = true;
    d->FiltrerLaDate = true;
    // The period starts in month 1 of year 25. Dates read day first: "06/01/25" falls in January
    // and passes, while "06/05/25" is in May and fails.
    d->MoisDeb = 1;
    d->AnneeDeb = 25;
    d->Amplitude = 1;
    t->ListeDesFiltres.Add(d);
    EXPECT_TRUE(LignesTableur::PasseFiltres(*t, {"k", "n", "v", "1", "06/01/25"}));
    EXPECT_FALSE(LignesTableur::PasseFiltres(*t, {"k", "n", "v", "1", "06/05/25"}));
    EXPECT_FALSE(LignesTableur::PasseFiltres(*t, {"k", "n", "v", "1"}));
    // While the filter is on, a row without a date is refused; once off, a row holding only its
    // key passes.
    d->FiltrerLaDate = false;
    EXPECT_TRUE(LignesTableur::PasseFiltres(*t, {"k"}));
}

TEST(LignesTableur, CapacityMessage) {
    // 349000 / 11 = 31727,27, shown as 31727.
    EXPECT_EQ(LignesTableur::MessageCapacite(11),
              QString::fromUtf8("Le nombre maximum de lignes pour cette table (31727) a été atteint !\r\n"
                                "Veuillez affiner votre filtre."));
    // Halves go to the even number: 349000 / 16 = 21812,5.
    EXPECT_TRUE(LignesTableur::MessageCapacite(16).contains("(21812)"));
}
