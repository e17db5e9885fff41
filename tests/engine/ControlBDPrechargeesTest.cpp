// Tables held in memory and written back whole.
#include "ControlBDFixture.h"

using namespace stockage_test;
using Plateforme::Boutons;
using Plateforme::Reponse;

namespace {

// Each test starts from a file on disk and a registered table that is not yet preloaded. The tests
// preload it, change the copy by key and write it back, comparing the copy with the bytes of the
// file at each stage.
class Prechargees : public Stockage {
protected:
    // The base part comes first: it sets the application folder and settings that the table and
    // its file rely on.
    void SetUp() override {
        Stockage::SetUp();
        t = Table("Contacts", {{"Nom"}, {"Ville"}});
        // Written as Windows-1252 with accents and a euro sign, so the expected texts also prove
        // the decoding. The two title rows share one marker in the key column.
        Pose("Donnees\\Contacts", Ansi("EnTeTe:ClE_InTeRnE\tNom\tVille\r\n"
                                       "0000001\tÉlodie\tSète\r\n"
                                       "TiTrE:\tPremier titre\t\r\n"
                                       "0000002\tNoël\tÈze\r\n"
                                       "TiTrE:\tSecond titre\t\r\n"
                                       "0000003\tZoé\t€uroville\r\n"));
    }
    std::shared_ptr<ClassTable> t;
};

} // namespace

TEST_F(Prechargees, LoadedOnceAndFoundByKey) {
    EXPECT_FALSE(bd.IsUneTablePrechargee(*t));
    bd.AjouterTablePrechargee(*t);
    ASSERT_TRUE(bd.IsUneTablePrechargee(*t));
    EXPECT_EQ(bd.GetInstanceTablePrechargee(*t, "0000002"), QString::fromUtf8("0000002\tNoël\tÈze"));
    // An unknown key gives an empty text, not an error.
    EXPECT_EQ(bd.GetInstanceTablePrechargee(*t, "0000009"), "");
    // Of the two title rows only the first stays; the empty line after the last one is no record.
    EXPECT_EQ(bd.GetContenuTablePrechargee(*t),
              QString::fromUtf8("0000001\tÉlodie\tSète\r\nTiTrE:\tPremier titre\t\r\n0000002\tNoël\tÈze\r\n"
                                "0000003\tZoé\t€uroville"));

    // A second preload keeps the copy, whatever the file holds now.
    Pose("Donnees\\Contacts", "EnTeTe:ClE_InTeRnE\tNom\tVille\r\n0000001\tautre\tautre");
    bd.AjouterTablePrechargee(*t);
    EXPECT_EQ(bd.GetInstanceTablePrechargee(*t, "0000001"), QString::fromUtf8("0000001\tÉlodie\tSète"));
    // Unforced reads of the table answer from the copy, forced ones from the disk.
    EXPECT_TRUE(bd.GetContenuUneBD(Chemin("Donnees\\Contacts"), *t, false).startsWith(QString::fromUtf8("0000001\tÉlodie")));
    // The forced read returns the rows without the header line, and it leaves out the copy even
    // though the table is still preloaded.
    EXPECT_EQ(bd.GetContenuUneBD(Chemin("Donnees\\Contacts"), *t, true), "0000001\tautre\tautre");
}

TEST_F(Prechargees, SavedRecordsMoveToTheEndAndTheKeyAloneDeletes) {
    bd.AjouterTablePrechargee(*t);
    // Saving removes the record with that key and appends the new text. Record 0000001 therefore
    // moves behind 0000003, 0000004 is simply added, and 0000002, whose text is its key alone, is
    // removed and not appended.
    bd.SaveInstanceTablePrechargee(*t, "0000001", QString::fromUtf8("0000001\tÉlodie\tParis"));
    bd.SaveInstanceTablePrechargee(*t, "0000004", "0000004\tNouveau\t");
    bd.SaveInstanceTablePrechargee(*t, "0000002", "0000002");
    EXPECT_EQ(bd.GetContenuTablePrechargee(*t),
              QString::fromUtf8("TiTrE:\tPremier titre\t\r\n0000003\tZoé\t€uroville\r\n0000001\tÉlodie\tParis\r\n"
                                "0000004\tNouveau\t"));
    // The file changes at the write-back only.
    EXPECT_TRUE(Octets("Donnees\\Contacts").contains("0000002"));

    // The write-back puts the header line in front and ends every row with CRLF, the last one
    // included, although the copy has no line end after its last row.
    ASSERT_TRUE(bd.EnregistrerUneTablePrechargee(*t));
    const QByteArray attendu = Ansi("EnTeTe:ClE_InTeRnE\tNom\tVille\r\nTiTrE:\tPremier titre\t\r\n"
                                    "0000003\tZoé\t€uroville\r\n0000001\tÉlodie\tParis\r\n0000004\tNouveau\t\r\n");
    EXPECT_EQ(Octets("Donnees\\Contacts"), attendu);
    // A second write-back does not grow the file.
    bd.SupprimerTablePrechargee(*t);
    bd.AjouterTablePrechargee(*t);
    ASSERT_TRUE(bd.EnregistrerUneTablePrechargee(*t));
    EXPECT_EQ(Octets("Donnees\\Contacts"), attendu);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

// Without a copy, saving changes nothing, reads give empty texts, the write-back returns false
// without touching the file, and dropping the table is accepted.
TEST_F(Prechargees, TableNotPreloadedIsLeftAlone) {
    bd.SaveInstanceTablePrechargee(*t, "0000001", "0000001\tx\tx");
    EXPECT_EQ(bd.GetInstanceTablePrechargee(*t, "0000001"), "");
    EXPECT_EQ(bd.GetContenuTablePrechargee(*t), "");
    const QByteArray avant = Octets("Donnees\\Contacts");
    EXPECT_FALSE(bd.EnregistrerUneTablePrechargee(*t));
    EXPECT_EQ(Octets("Donnees\\Contacts"), avant);
    bd.SupprimerTablePrechargee(*t);
}

// Neither A nor B has a file. They still count as preloaded, so an empty content does not mean
// that a table has no copy.
TEST_F(Prechargees, MissingFileGivesAnEmptyCopyAndDroppingAllLeavesNone) {
    auto a = Table("A", {{"x"}});
    auto b = Table("B", {{"x"}});
    for (auto* table : {t.get(), a.get(), b.get()}) bd.AjouterTablePrechargee(*table);
    EXPECT_EQ(bd.GetContenuTablePrechargee(*a), "");
    EXPECT_TRUE(bd.IsUneTablePrechargee(*b));
    bd.ViderTablesPrechargees();
    for (auto* table : {t.get(), a.get(), b.get()}) EXPECT_FALSE(bd.IsUneTablePrechargee(*table));
}

TEST_F(Prechargees, WriteBackIntoAMissingFolderOffersToCreateIt) {
    auto r = Table("Releves", {{"x"}});
    // Points the table at two folder levels that do not exist; the preload accepts this and the
    // question comes only at the write-back.
    r->NomFichier = "Archives2024\\Mois\\Releves";
    bd.AjouterTablePrechargee(*r);
    bd.SaveInstanceTablePrechargee(*r, "0000001", "0000001\tun");
    // The call that creates the folders still reports failure and writes no file, so the caller
    // has to ask for the write-back again.
    EXPECT_FALSE(bd.EnregistrerUneTablePrechargee(*r));
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Table Releves non trouvee !! CREATION ?");
    EXPECT_EQ(Repondeur().Dernier().demande.titre, " ");
    EXPECT_EQ(Repondeur().Dernier().demande.boutons, Boutons::OuiNon);
    // Both levels get the same four subfolders, so ten directories are checked.
    for (const char* d : {"Archives2024", "Archives2024/Mois"})
        for (const char* s : {"", "/Documents", "/Photos", "/Courbes", "/Archives"})
            EXPECT_TRUE(QFileInfo(Local(QString(d) + s)).isDir()) << d << s;
    EXPECT_FALSE(Existe("Archives2024\\Mois\\Releves"));
    // The copy stays and is written at the next write-back.
    EXPECT_TRUE(bd.EnregistrerUneTablePrechargee(*r));
    EXPECT_EQ(Octets("Archives2024\\Mois\\Releves"), "EnTeTe:ClE_InTeRnE\tx\r\n0000001\tun\r\n");
}

TEST_F(Prechargees, FailedWriteBackKeepsTheOldFile) {
    bd.AjouterTablePrechargee(*t);
    // Adds 190 records of 19 bytes each with their line end, about 3600 bytes, well over the limit
    // of 1000 set below. The keys start at 0000010 and so replace none of the fixture's records.
    for (int i = 10; i < 200; ++i)
        bd.SaveInstanceTablePrechargee(*t, QString::asprintf("%07d", i), QString::asprintf("%07d\tnom\tville", i));
    const QByteArray avant = Octets("Donnees\\Contacts");
    // Declines the retry, so that the write-back gives up instead of trying again under the same
    // limit.
    Repondeur().Repondra(Reponse::Non);
    {
        // The limit lasts only as long as this block, so the checks after it run without it.
        LimiteTailleFichiers limite(1000);
        EXPECT_FALSE(bd.EnregistrerUneTablePrechargee(*t));
    }
    ASSERT_EQ(Repondeur().appels.size(), 2);
    EXPECT_EQ(Repondeur().appels[0].demande.titre, "Re-essayer ?");
    EXPECT_EQ(Octets("Donnees\\Contacts"), avant);
    // No partly written file may stay beside the old one.
    EXPECT_EQ(Fichiers("Donnees"), QStringList{"Contacts"});
}
