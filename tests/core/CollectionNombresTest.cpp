/*
 * Checks a keyed, ordered container, then the reading, rounding and formatting of numbers written
 * the French way. The container test is one sequence on a single object, so each expectation
 * depends on the adds and removals before it. The number tests are independent calls, mostly
 * driven by tables, where a new case is a new row.
 */
#include "core/Collection.h"
#include "core/Nombres.h"

#include <gtest/gtest.h>

TEST(Collection, KeysAreCaseInsensitiveOrderedAndUnique) {
    Collection<int> c;
    EXPECT_TRUE(c.Add(1, "Clients"));
    EXPECT_TRUE(c.Add(2, "Produits"));
    EXPECT_TRUE(c.Add(3));  // no key
    // The refused add must leave nothing behind: the count below is 4, for the values 1, 2, 3 and
    // 0.
    EXPECT_FALSE(c.Add(9, "CLIENTS"));
    // The last argument is the insertion position. Index 0 puts this item first and moves
    // "Clients" to index 1 and "Produits" to index 2.
    EXPECT_TRUE(c.Add(0, "Devis", 0));
    EXPECT_EQ(c.Count(), 4);
    EXPECT_EQ(c.Item("produits"), 2);
    EXPECT_EQ(c.at(0), 0);
    EXPECT_EQ(c.KeyAt(1), "Clients");
    EXPECT_THROW(c.Item("absent"), ErreurCollection);
    EXPECT_EQ(c.Find("absent"), nullptr);
    // Removal closes the gap, so "Produits" goes from index 2 back to 1, and the sum below is 1 +
    // 2 + 3.
    EXPECT_TRUE(c.Remove("DEVIS"));
    EXPECT_EQ(c.IndexOf("Produits"), 1);
    int somme = 0;
    for (int v : c) somme += v;
    EXPECT_EQ(somme, 6);
}

TEST(Nombres, ReadsFrenchForms) {
    struct Cas { const char* texte; bool ok; double valeur; };
    // Comma and point both mark decimals, and plain, no-break and narrow no-break spaces may group
    // digits. Text left over after the number, or a second comma, refuses the whole text and gives
    // 0.
    const Cas cas[] = {
        {"12,5", true, 12.5},       {"12.5", true, 12.5},       {" -3 ", true, -3},
        {"1 234,50", true, 1234.5}, {"1\u00A0234", true, 1234}, {"1\u202F234,5", true, 1234.5},
        {"+4", true, 4},            {"1,5E3", true, 1500},      {",5", true, 0.5},
        {"", false, 0},             {"12a", false, 0},          {"1,2,3", false, 0},
        {"-", false, 0},            {"1 ", true, 1},            {"12 €", false, 0},
    };
    for (const Cas& c : cas) {
        // Starting from the opposite value proves that Lit writes the flag on success as well as
        // on failure.
        bool ok = !c.ok;
        const double v = Nombres::Lit(QString::fromUtf8(c.texte), &ok);
        EXPECT_EQ(ok, c.ok) << c.texte;
        EXPECT_DOUBLE_EQ(v, c.valeur) << c.texte;
    }
}

TEST(Nombres, ValReadsLeadingNumber) {
    EXPECT_DOUBLE_EQ(Nombres::Val("12.5abc"), 12.5);
    // Spaces are skipped even between digits, while a comma ends the number, as the next line
    // shows.
    EXPECT_DOUBLE_EQ(Nombres::Val(" 1 2 3"), 123);
    EXPECT_DOUBLE_EQ(Nombres::Val("12,5"), 12);
    EXPECT_DOUBLE_EQ(Nombres::Val("abc"), 0);
    EXPECT_DOUBLE_EQ(Nombres::Val("-2e2x"), -200);
}

TEST(Nombres, FormatsPictures) {
    const QString nb = QString(QChar(0x00A0));
    struct Cas { double v; const char* image; QString attendu; };
    // Halves round away from zero on the decimal value as written: the double 2.675 lies slightly
    // below that number, yet gives 2,68. A negative that rounds to zero loses its sign. Semicolons
    // separate the pictures for positive, negative and zero values, so -5 with "0;(0)" gives
    // "(5)".
    const Cas cas[] = {
        {2.675, "0.00", "2,68"},        {-2.675, "0.00", "-2,68"},  {0.125, "0.00", "0,13"},
        {1234567.891, "#,##0.00", "1" + nb + "234" + nb + "567,89"},
        {0, "#,##0.00", "0,00"},        {0.5, "#.##", ",5"},        {7, "000", "007"},
        {0.256, "0%", "26%"},           {-0.001, "0.00", "0,00"},   {999.996, "0.00", "1000,00"},
        {12, "0.00 €", QString::fromUtf8("12,00 €")},              {1234.5, "", "1234,5"},
        {-5, "0;(0)", "(5)"},           {0, "0;(0);\"zéro\"", QString::fromUtf8("zéro")},
        {1.5, "Fixed", "1,50"},         {1e20, "", "100000000000000000000"},
        {0.1 + 0.2, "", "0,3"},         {1234.5, "#,##0", "1" + nb + "235"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Nombres::Format(c.v, QString::fromUtf8(c.image)), c.attendu) << c.image;
    EXPECT_DOUBLE_EQ(Nombres::Arrondi(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(Nombres::Arrondi(-1.5, 0), -2);
}
