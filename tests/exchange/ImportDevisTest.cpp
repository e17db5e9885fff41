// The quote files of the outside quoting program read into quote values and a row.
#include "exchange/ImportDevis.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "tests/support/TableEssai.h"

#include <gtest/gtest.h>

namespace {

// Cells inside a row are joined and cut with this sign (U+00A4), while rows and quote fields use
// "|".
const QString S(QChar(0x00A4));

// A quote line: these positions set, the others empty, up to position 72.
QString Ligne(std::initializer_list<std::pair<int, QString>> champs, int taille = 73) {
    // Each position in champs must be below taille, because f[p] does not grow the list. A value
    // must hold no "|", or the fields after it would shift once the line is split again.
    QStringList f(taille);
    for (const auto& [p, v] : champs) f[p] = v;
    return f.join('|');
}
// Position 56 holds the VAT code, 65 the quantity, 67 the selling price and 68 the purchase price,
// as the expected cells show.
QStringList Article(const QString& code, const QString& qte, const QString& pu, const QString& pf) {
    return Ligne({{1, "ART"}, {56, code}, {62, "REF"}, {63, "Meuble"}, {64, "60x60"}, {65, qte}, {67, pu}, {68, pf},
                  {72, "Fourn"}})
        .split('|');
}

TEST(ImportDevis, ArticleLinesGiveTheirAmounts) {
    // In the worked line, 2 x 7.25 gives 14,50 and 2 x 10.5 gives 21,00, so the margin is 6,50 and
    // the tax at 19,6 % is 4,116, shown as 4,12. The tax is repeated in cell 17 for the 19,6 rate
    // and in cell 18 for 5,5. A purchase price that is not a number leaves both its total and the
    // margin empty.
    const struct {
        const char* nom;
        QStringList ligne;
        QString cellules;
    } cas[] = {
        {"the worked line", Article("1", "2.0000", "10.5", "7.25"),
         "REF¤<B>Meuble</B>¤60x60¤¤Fourn¤¤7,25¤10,50¤2¤¤14,50¤21,00¤6,50¤19,6¤19,6¤4,12¤4,12¤"},
        {"code 2 is 5,5", Article("2", "1", "100", "60"), "REF¤<B>Meuble</B>¤60x60¤¤Fourn¤¤60¤100,00¤1¤¤60,00¤100,00¤40,00¤5,5¤5,5¤5,50¤¤5,50"},
        {"code 3 is 19,6", Article("3", "1", "10", "x"), "REF¤<B>Meuble</B>¤60x60¤¤Fourn¤¤x¤10,00¤1¤¤¤10,00¤¤19,6¤19,6¤1,96¤1,96¤"},
        {"nothing sold", Article("1", "0", "0", "4"), "REF¤<B>Meuble</B>¤60x60¤¤Fourn¤¤4¤¤¤¤0,00¤¤¤19,6¤19,6¤¤¤"},
        {"a lower-case type is a text line", Ligne({{1, "art"}, {56, "1"}, {63, "Pose"}, {65, "2"}}).split('|'),
         "¤Pose¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤"},
        {"a line too short leaves its cells empty", Ligne({{1, "ART"}, {63, "Court"}}, 64).split('|'),
         "¤<B>Court</B>¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤"},
    };
    for (const auto& c : cas) EXPECT_EQ(ImportDevis::LigneArticle(c.ligne, ',').join(S), c.cellules) << c.nom;
}

TEST(ImportDevis, AFileGivesItsHeaderValuesAndGroupedArticles) {
    // Field 2 is what groups the articles: going from A to B puts a separator row before "Suite".
    // Field 6 differs on the next line (C2), yet the client number expected is that of this first
    // line.
    const QString l1 = Ligne({{1, "ART"}, {2, "A"}, {6, "C1"}, {8, "Roux"}, {9, "Anne"}, {30, "77"}, {58, "150.5"},
                              {63, "Porte ¤ chêne"}, {65, "1"}, {67, "2"}});
    const QString l2 = Ligne({{1, "TXT"}, {2, "A"}, {6, "C2"}, {63, "Texte"}});
    const QString l3 = Ligne({{1, "TXT"}, {2, "B"}, {63, "Suite"}});
    // The blank lines and the line without "|" give no row, which leaves six: header, separator,
    // two articles, separator, one article.
    const auto v = ImportDevis::ChargeDevis(QStringList{l1, l2, "", "sans barre", l3, ""}.join("\r\n"), ',');
    EXPECT_EQ(v.value("noclient"), "PDC1");
    EXPECT_EQ(v.value("nomprenom"), "Roux Anne");
    EXPECT_EQ(v.value("nodocument"), "PD77");
    EXPECT_EQ(v.value("acompte"), "150,50");
    EXPECT_FALSE(v.contains("ville"));
    const QStringList lignes = v.value("articles").split('|');
    ASSERT_EQ(lignes.size(), 6);
    EXPECT_EQ(lignes.at(0), ImportDevis::EnteteArticles());
    EXPECT_EQ(lignes.at(1), "SePaRaTeUr:" + QString(13, QChar(0x00A4)));
    // The sign inside the designation becomes a space, hence three in a row; kept, it would cut
    // the cell in two.
    EXPECT_EQ(lignes.at(2).split(S).at(1), "<B>Porte   chêne</B>");
    EXPECT_EQ(lignes.at(3).split(S).at(1), "Texte");
    EXPECT_EQ(lignes.at(4), lignes.at(1));
    EXPECT_EQ(lignes.at(5).split(S).at(1), "Suite");
    EXPECT_EQ(lignes.at(0).split(S).size(), 18);
    // An empty file: the header alone.
    EXPECT_EQ(ImportDevis::ChargeDevis("", ',').value("articles"), ImportDevis::EnteteArticles());
}

TEST(ImportDevis, TheRowTakesTheValuesOfItsAttributes) {
    const auto table = TableEssai("Devis", {"nomprenom", "Ville", "Articles"});
    // The keys are lower case and still reach "Ville" and "Articles". An empty value does not
    // erase what the row holds, so "Nantes" stays while "defaut" is replaced.
    const QString ligne = ImportDevis::LigneDevis(*table, "0000900\tdefaut\tNantes\t",
                                                  {{"nomprenom", "Roux Anne"}, {"ville", ""}, {"articles", "EnTeTe:x"}});
    EXPECT_EQ(ligne, "0000900\tRoux Anne\tNantes\tEnTeTe:x");
}

TEST(ImportDevis, SettingsAndEndMessage) {
    // The last PATH_PRODEVIS line wins, what follows its second field is ignored, and a line
    // without a TAB does no harm.
    EXPECT_EQ(ImportDevis::LitDossier("PATH_PRODEVIS\tC:\\a\r\nX\ty\r\nPATH_PRODEVIS\tC:\\b\tz\r\ncourte"), "C:\\b");
    EXPECT_EQ(ImportDevis::TexteParametres("D:\\x"), "PATH_PRODEVIS\tD:\\x\r\n");
    EXPECT_EQ(ImportDevis::MessageFin(1, 0), "Génération terminée !! (1 fichier a été traité)");
    EXPECT_EQ(ImportDevis::MessageFin(3, 2), "Génération terminée !! (3 fichiers ont été traités)\r\n"
                                             "2 fichiers n'ont pas pu être lus et restent dans le dossier.");
}

} // namespace
