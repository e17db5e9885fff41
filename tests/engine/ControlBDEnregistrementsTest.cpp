// Records read, saved and deleted by key in the three storage modes.
#include "ControlBDFixture.h"

using namespace stockage_test;
using Plateforme::Boutons;

namespace {

class Enregistrements : public Stockage {
protected:
    void SetUp() override {
        Stockage::SetUp();
        t = Table("Fiches", {{"Nom"}, {"Ville"}});
        Pose(table, Ansi("EnTeTe:ClE_InTeRnE\tNom\tVille\r\n0000001\tÉlodie\tSète\r\n0000002\tNoël\tÈze\r\n"));
    }
    // The file of one record: the table's file name followed by the key.
    QString Fichier(const char* cle) const { return table + QString::fromLatin1(cle); }
    QString Lit(const char* cle) { return bd.GetUneInstanceDansBD(Chemin(Fichier(cle)), *t, QString::fromLatin1(cle)); }
    void Enregistre(const char* cle, QString valeur) {
        bd.SaveUneInstanceDansBD(Chemin(Fichier(cle)), valeur, *t, QString::fromLatin1(cle));
    }
    std::shared_ptr<ClassTable> t;
    const QString table = QStringLiteral("Donnees\\Fiches");
};

} // namespace

TEST_F(Enregistrements, KeysOtherThanSevenDigitsAreRefusedOutsideMySql) {
    for (const char* cle : {"123456", "12345678", "12345a7", ""}) {
        Repondeur().Vide();
        EXPECT_EQ(Lit(cle), "") << cle;
        EXPECT_TRUE(Repondeur().appels.isEmpty());
        Enregistre(cle, "x\ty\tz");
        ASSERT_EQ(Repondeur().appels.size(), 1) << cle;
        EXPECT_EQ(Repondeur().Dernier().demande.texte, QStringLiteral("CLE INVALIDE: ") + cle);
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
        EXPECT_FALSE(bd.IsUneTablePrechargee(*t));
    }
    // A table kept in MySQL has its own Ids, read and written in record files.
    t->TableDansBaseMySql = true;
    Repondeur().Vide();
    Enregistre("42", "42\tMySql\tLyon");
    EXPECT_EQ(Octets(Fichier("42")), "EnTeTe:ClE_InTeRnE\tNom\tVille\r\n42\tMySql\tLyon");
    EXPECT_EQ(Lit("42"), "42\tMySql\tLyon");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Enregistrements, OneFilePerRecord) {
    Mode("UN_FICHIER_PAR_FILS");
    EXPECT_EQ(Lit("0000007"), "0000007");
    // Stored as given; read back with the key in front.
    Enregistre("0000007", QString::fromUtf8("\tZoé\t€uroville"));
    EXPECT_EQ(Octets(Fichier("0000007")), Ansi("EnTeTe:ClE_InTeRnE\tNom\tVille\r\n\tZoé\t€uroville"));
    EXPECT_EQ(Lit("0000007"), QString::fromUtf8("0000007\tZoé\t€uroville"));
    Enregistre("0000008", QString::fromUtf8("0000008\tÇa\tÔ"));
    EXPECT_EQ(Lit("0000008"), QString::fromUtf8("0000008\tÇa\tÔ"));
    EXPECT_FALSE(bd.IsUneTablePrechargee(*t));

    bd.DeleteInstance(*t, "0000007");
    EXPECT_FALSE(Existe(Fichier("0000007")));
    // No record file but the table file: a record file of the header alone.
    bd.DeleteInstance(*t, "0000009");
    EXPECT_EQ(Octets(Fichier("0000009")), "EnTeTe:ClE_InTeRnE\tNom\tVille\r\n");
}

TEST_F(Enregistrements, NormalModeWorksInThePreloadedTable) {
    EXPECT_EQ(Lit("0000002"), QString::fromUtf8("0000002\tNoël\tÈze"));
    EXPECT_TRUE(bd.IsUneTablePrechargee(*t));
    EXPECT_EQ(Lit("0000005"), "");

    QString valeur = QString::fromUtf8("\tÀgnès\tÖrs");
    bd.SaveUneInstanceDansBD(Chemin(Fichier("0000005")), valeur, *t, "0000005");
    EXPECT_EQ(valeur, QString::fromUtf8("0000005\tÀgnès\tÖrs"));
    EXPECT_EQ(Lit("0000005"), valeur);
    bd.DeleteInstance(*t, "0000001");
    EXPECT_EQ(Lit("0000001"), "");
    EXPECT_FALSE(Existe(Fichier("0000005")));
    // The table file changes when the table is written back.
    EXPECT_TRUE(Octets(table).contains("0000001"));
    ASSERT_TRUE(bd.EnregistrerUneTablePrechargee(*t));
    EXPECT_EQ(Octets(table),
              Ansi("EnTeTe:ClE_InTeRnE\tNom\tVille\r\n0000002\tNoël\tÈze\r\n0000005\tÀgnès\tÖrs\r\n"));

    bd.DeleteInstance(*t, "");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Enregistrements, MigrationMovesARecordIntoTheTableWithoutLosingIt) {
    Mode("PASSAGE_NORMAL");
    Pose(Fichier("0000003"), Ansi("EnTeTe:ClE_InTeRnE\tNom\tVille\r\n0000003\tAncienne\tfiche"));
    EXPECT_EQ(Lit("0000003"), "0000003\tAncienne\tfiche");
    EXPECT_EQ(Lit("0000001"), QString::fromUtf8("0000001\tÉlodie\tSète"));

    Enregistre("0000003", "0000003\tMigrée\tfiche");
    EXPECT_EQ(Lit("0000003"), QString::fromUtf8("0000003\tMigrée\tfiche"));
    // The record file goes once the table holding the record is written.
    EXPECT_TRUE(Existe(Fichier("0000003")));
    ASSERT_TRUE(bd.EnregistrerUneTablePrechargee(*t));
    EXPECT_FALSE(Existe(Fichier("0000003")));
    EXPECT_TRUE(Octets(table).endsWith(Ansi("0000003\tMigrée\tfiche\r\n")));
    EXPECT_EQ(Lit("0000003"), QString::fromUtf8("0000003\tMigrée\tfiche"));
}

TEST_F(Enregistrements, MigrationNotWrittenBackKeepsTheRecordFile) {
    Mode("PASSAGE_NORMAL");
    const QByteArray fiche = "EnTeTe:ClE_InTeRnE\tNom\tVille\r\n0000004\tFiche\tseule";
    Pose(Fichier("0000004"), fiche);
    Enregistre("0000004", "0000004\tModifiée\tfiche");
    // The parent table is not saved: the copy is dropped, the record keeps its file.
    bd.ViderTablesPrechargees();
    EXPECT_EQ(Octets(Fichier("0000004")), fiche);
    EXPECT_EQ(Lit("0000004"), "0000004\tFiche\tseule");

    // Deleting a record moved but not yet written removes it from both places.
    Enregistre("0000004", "0000004\tModifiée\tfiche");
    bd.DeleteInstance(*t, "0000004");
    EXPECT_FALSE(Existe(Fichier("0000004")));
    EXPECT_EQ(Lit("0000004"), "");
    ASSERT_TRUE(bd.EnregistrerUneTablePrechargee(*t));
    EXPECT_FALSE(Octets(table).contains("0000004"));
}

TEST_F(Enregistrements, DeletionWithAKeyThatIsNotANumberTouchesNoFile) {
    Mode("UN_FICHIER_PAR_FILS");
    // With that key the record file would be "Donnees\Fiches..\..\garde": "Donnees\garde".
    QDir().mkpath(Local("Donnees/Fiches.."));
    Pose("Donnees\\garde", "garde");
    bd.DeleteInstance(*t, "..\\..\\garde");
    EXPECT_TRUE(Existe("Donnees\\garde"));
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "CLE INVALIDE: ..\\..\\garde");

    t->TableDansBaseMySql = true;
    Repondeur().Vide();
    bd.DeleteInstance(*t, "..\\..\\garde");
    EXPECT_TRUE(Existe("Donnees\\garde"));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}
