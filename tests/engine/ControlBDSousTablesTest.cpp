// Sub-tables held in one field: encoding, decoding, conversion and the initial filter.
#include "ControlBDFixture.h"

using namespace stockage_test;

namespace {

// A sub-table is stored as one text: a header with the field names, then the rows, with "|"
// between rows and "¤" between columns. Decoding gives the usual form back, tabs and CRLF, without
// the header. The tests share one child table, whose field list and initial filter steer the
// result.
class SousTables : public Stockage {
protected:
    void SetUp() override {
        Stockage::SetUp();
        lignes = Table("Lignes", {{"Article"}, {"Prix", "NUMERIQUE"}});
    }
    std::shared_ptr<ClassTable> lignes;
};

} // namespace

TEST_F(SousTables, RowsRoundTrip) {
    const QString rows = QString::fromUtf8("0000011\tCrème brûlée\t4,50 €\r\n0000012\tPâté\t3,20");
    // The call rewrites the text it is given into its encoded rows, without the header, so a copy
    // is passed and the original stays available for the comparison at the end.
    QString encode = rows;
    const QString champ = bd.SaveContenuUnChampTablo(*lignes, encode);
    EXPECT_EQ(champ, QString::fromUtf8("EnTeTe:ClE_InTeRnE¤Article¤Prix|0000011¤Crème brûlée¤4,50 €|0000012¤Pâté¤3,20"));
    EXPECT_EQ(encode, QString::fromUtf8("0000011¤Crème brûlée¤4,50 €|0000012¤Pâté¤3,20"));
    EXPECT_EQ(bd.GetContenuUnChampTablo(champ, *lignes), rows);
}

// A separator typed inside a value would split the row, so "|" is stored as "¦" and "¤" as "ó".
// Reading does not turn them back: under a header written with the current separators they are
// ordinary characters.
TEST_F(SousTables, SeparatorsInsideValuesComeBackReplaced) {
    QString rows = QString::fromUtf8("0000011\tA|B\tC¤D");
    const QString champ = bd.SaveContenuUnChampTablo(*lignes, rows);
    EXPECT_EQ(champ, QString::fromUtf8("EnTeTe:ClE_InTeRnE¤Article¤Prix|0000011¤A¦B¤CóD"));
    EXPECT_EQ(bd.GetContenuUnChampTablo(champ, *lignes), QString::fromUtf8("0000011\tA¦B\tCóD"));
}

TEST_F(SousTables, EmptyTablesAndTexts) {
    QString aucune;
    // A table without rows is still stored as its header and one pipe, which tells it apart from
    // an empty field; both decode to an empty text.
    const QString champ = bd.SaveContenuUnChampTablo(*lignes, aucune);
    EXPECT_EQ(champ, QString::fromUtf8("EnTeTe:ClE_InTeRnE¤Article¤Prix|"));
    EXPECT_EQ(bd.GetContenuUnChampTablo(champ, *lignes), "");
    EXPECT_EQ(bd.GetContenuUnChampTablo("", *lignes), "");
    EXPECT_EQ(bd.ConvertiTABLO(*lignes, ""), "");
    // Not a sub-table: decoded but neither converted nor filtered.
    lignes->FiltreInitial = "Article=x";
    EXPECT_EQ(bd.GetContenuUnChampTablo(QString::fromUtf8("a¤b|c¤d"), *lignes), "a\tb\r\nc\td");
}

TEST_F(SousTables, OlderFormWithoutPipeOrCurrency) {
    // Here the header itself uses "ó" and "¦", and the rows are split on them as well.
    EXPECT_EQ(bd.GetContenuUnChampTablo(QString::fromUtf8("EnTeTe:ClE_InTeRnEóArticleóPrix¦0000011óPainó1,10"), *lignes),
              "0000011\tPain\t1,10");
}

TEST_F(SousTables, OlderFieldListIsConvertedByName) {
    // Replaces the fixture's table by one with a further field whose default is 20. Values are
    // matched by column name: in the first row 4,50 goes to Prix and Crème to Article, x and 10
    // are dropped, and TVA takes its default.
    lignes = Table("Lignes2", {{"Article"}, {"Prix", "NUMERIQUE"}, {"TVA", "NUMERIQUE", "20"}});
    // "ViDe" names a column left without values; "Remise" left the field list.
    const QString champ = QString::fromUtf8("EnTeTe:ClE_InTeRnE¤Prix¤ViDe¤Remise¤Article|0000011¤4,50¤x¤10¤Crème|"
                                            "0000012¤3,20¤y¤0¤Pâté");
    EXPECT_EQ(bd.GetContenuUnChampTablo(champ, *lignes),
              QString::fromUtf8("0000011\tCrème\t4,50\t20\r\n0000012\tPâté\t3,20\t20"));

    QStringList statut;
    PrincipaleEssai principale;
    // Collects the status texts from here on, so the list covers the conversion below and not the
    // read above. The message is shown once and then cleared with an empty text.
    principale.EnCours = [&](const QString& t) { statut << t; };
    EXPECT_EQ(bd.ConvertiTABLO(*lignes, champ),
              QString::fromUtf8("EnTeTe:ClE_InTeRnE¤Article¤Prix¤TVA|0000011¤Crème¤4,50¤20|0000012¤Pâté¤3,20¤20"));
    EXPECT_EQ(statut, (QStringList{QString::fromUtf8("Conversion schéma BD en cours ..."), ""}));
    // Already under the current fields, or no sub-table: returned as received.
    const QString actuel = QString::fromUtf8("EnTeTe:ClE_InTeRnE¤Article¤Prix¤TVA|0000011¤Crème¤4,50¤20");
    EXPECT_EQ(bd.ConvertiTABLO(*lignes, actuel), actuel);
    EXPECT_EQ(bd.ConvertiTABLO(*lignes, "texte libre"), "texte libre");
}

TEST_F(SousTables, InitialFilterKeepsExactMatches) {
    // The last row consists of its key only, to try the filters on a row that has no Article and
    // no Prix.
    const QString champ = QString::fromUtf8(
        "EnTeTe:ClE_InTeRnE¤Article¤Prix|0000011¤Pain¤1|0000012¤pain¤2|0000013¤Pain¤3|0000014");
    struct Cas {
        const char* filtre;
        QString attendu;
    };
    // The comparison respects letter case, so "Pain" keeps rows 0000011 and 0000013 but not the
    // "pain" of 0000012.
    const Cas cas[] = {
        {"Article=Pain", "0000011\tPain\t1\r\n0000013\tPain\t3"},
        {"Article=Beurre", ""},
        // A row without a value in that column does not match, not even an empty value.
        {"Article=", ""},
        {"Prix=2", "0000012\tpain\t2"},
        // A filter naming no field of the child table leaves every row.
        {"Inconnu=Pain", "0000011\tPain\t1\r\n0000012\tpain\t2\r\n0000013\tPain\t3\r\n0000014"},
        {"SansEgal", "0000011\tPain\t1\r\n0000012\tpain\t2\r\n0000013\tPain\t3\r\n0000014"},
    };
    for (const Cas& c : cas) {
        // The filter is read at each decoding, so the same stored text gives another result as
        // soon as the table's filter changes.
        lignes->FiltreInitial = QString::fromLatin1(c.filtre);
        EXPECT_EQ(bd.GetContenuUnChampTablo(champ, *lignes), c.attendu) << c.filtre;
    }
}

TEST_F(SousTables, FieldTextInATableFileRoundTripsAsBytes) {
    auto commandes = Table("Commandes", {{"Client"}, {"Lignes", "TABLO:Lignes"}});
    QString rows = QString::fromUtf8("0000011\tCafé | thé\t2,00 €");
    const QString champ = bd.SaveContenuUnChampTablo(*lignes, rows);
    ASSERT_TRUE(bd.SaveContenuUneBD(QString::fromUtf8("0000001\tÉlodie\t") + champ, Chemin("Donnees\\Commandes"),
                                    *commandes));
    // Checks the single bytes of Windows-1252: A4 for the column separator, A6 for the replaced
    // pipe, 80 for the euro. The literals are cut after some escapes because a hexadecimal escape
    // would swallow a following digit or a letter from A to F. The last row has no line end here.
    EXPECT_EQ(Octets("Donnees\\Commandes"),
              QByteArray("EnTeTe:ClE_InTeRnE\tClient\tLignes\r\n0000001\t\xC9lodie\t"
                         "EnTeTe:ClE_InTeRnE\xA4" "Article\xA4Prix|0000011\xA4" "Caf\xE9 \xA6 th\xE9\xA4" "2,00 \x80"));
    const QString lu = bd.GetContenuUneBD(Chemin("Donnees\\Commandes"), *commandes, true);
    // The encoded field holds no tab, so splitting the row on tabs leaves it whole as the third
    // value, after the key and the client.
    EXPECT_EQ(bd.GetContenuUnChampTablo(lu.split('\t').at(2), *lignes), QString::fromUtf8("0000011\tCafé ¦ thé\t2,00 €"));
}
