// Records written into an exchange folder with their child files and attachments, and read
// back from it as new records.
#include "DuplicationFixture.h"

#include "core/Codec.h"

using namespace duplication_test;

namespace {

// Sends the fixture's record out to the exchange folder X with ExporteInstance or ExporteInstances
// and brings it back with ImporteInstance. An export writes a table file, the child files and, on
// request, the attachments in subfolders; an import reads child files and attachments from there
// and gives them new numbers under Donnees. The row itself is passed to the import as text, so X
// matters for the files around it. Every test runs with one file per child, and an import that
// expects files needs an export before it.
class Echange : public Fiches {
protected:
    void SetUp() override {
        Fiches::SetUp();
        Mode("UN_FICHIER_PAR_FILS");
    }
    // Builds the expected bytes of an exported table file: current header, line break, rows, in
    // the ANSI encoding. This overload hides the inherited Table that creates tables, which is why
    // the class brings that one back with a using declaration.
    QByteArray Table(const ClassTable& t, const QString& lignes) const {
        return Codec::VersAnsi(bd.GetEnteteUneBD(t) + "\r\n" + lignes);
    }
    void Exporte(bool documents) { bd.ExporteInstance(*fiches, Source(), X, "", documents, "Donnees"); }
    // Initialised while the fixture is constructed, before SetUp runs, so it can rely on nothing
    // that SetUp prepares.
    const QString X = Chemin("TESTEUR\\EXPORT");
    using Fiches::Table;
};

TEST_F(Echange, ARowWithoutTabExportsNothing) {
    bd.ExporteInstance(*fiches, "Stylo", X, "", true, "Donnees");
    // The row is turned away before the exchange folder is even created.
    EXPECT_FALSE(Existe("TESTEUR/EXPORT"));
}

TEST_F(Echange, ExportWithoutDocumentsHoldsTheTableAndTheChildFiles) {
    EXPECT_EQ(ControlBD::DossierEchange(), X);
    Exporte(false);
    // The four subfolders checked below exist too, but Fichiers lists files and leaves them out.
    EXPECT_EQ(Fichiers("TESTEUR/EXPORT"), QStringList({"Contacts0000021", "Fiches", "Lignes0000020"}));
    EXPECT_EQ(Octets("TESTEUR/EXPORT/Fiches"), Table(*fiches, Source()));
    // A child table is carried over byte for byte, unlike the child record, which is written anew.
    EXPECT_EQ(Octets("TESTEUR/EXPORT/Lignes0000020"), Octets("Donnees/Lignes0000020"));
    // The child record goes under its table's current header, its number in its first cell.
    EXPECT_EQ(Octets("TESTEUR/EXPORT/Contacts0000021"), Table(*contacts, "0000021\tDupont\t0000031"));
    // Created even when no documents are asked for, and left empty in that case.
    for (const char* d : {"Documents", "Photos", "Courbes", "Archives"}) {
        EXPECT_TRUE(QFileInfo(Local(QString("TESTEUR/EXPORT/") + d)).isDir()) << d;
        EXPECT_TRUE(QDir(Local(QString("TESTEUR/EXPORT/") + d)).isEmpty()) << d;
    }
}

TEST_F(Echange, ExportWithDocumentsTakesTheFilesOfChildrenToo) {
    // When set, this name replaces the table's own as the name of the exported file.
    fiches->NomFichierTableDansCAB = "FichesEchange";
    Exporte(true);
    EXPECT_TRUE(Existe("TESTEUR/EXPORT/FichesEchange"));
    EXPECT_FALSE(Existe("TESTEUR/EXPORT/Fiches"));
    // The rows of the child table and the child record bring their pictures beside the record's.
    EXPECT_EQ(Fichiers("TESTEUR/EXPORT/Photos"), QStringList({"P0000010.jpg", "P0000010T.jpg", "P0000030.jpg",
                                                              "P0000031.jpg", "P0000031T.jpg", "PL0000013.jpg"}));
    EXPECT_EQ(Octets("TESTEUR/EXPORT/Photos/P0000030.jpg"), Octets("Donnees/Photos/P0000030.jpg"));
    EXPECT_EQ(Octets("TESTEUR/EXPORT/Documents/D0000012.xls"), Octets("Donnees/Documents/D0000012.xls"));
    EXPECT_TRUE(Existe("TESTEUR/EXPORT/Documents/D0000011.htm"));
    EXPECT_TRUE(Existe("TESTEUR/EXPORT/Documents/D0000011_fichiers/image1.jpg"));
}

TEST_F(Echange, SeveralRowsShareTheTableFile) {
    QStringList cellules = Source().split('\t');
    cellules[1] = "Crayon";
    // The middle row has no tab and is skipped without stopping the export. The header is written
    // once, the two rows are separated by a line break, and none follows the last.
    bd.ExporteInstances(*fiches, {Source(), "sans tabulation", cellules.join('\t')}, X, false);
    EXPECT_EQ(Octets("TESTEUR/EXPORT/Fiches"), Table(*fiches, Source() + "\r\n" + cellules.join('\t')));
}

TEST_F(Echange, ImportMakesNewRecordsWithFilesOfTheirOwn) {
    Exporte(true);
    // With false as last argument the CLE field keeps its value, "K-001"; the second import below
    // passes true and gets a new one.
    const QStringList neuf = bd.ImporteInstance(*fiches, Source(), X, false).split('\t');
    ASSERT_EQ(neuf.size(), 13);
    EXPECT_EQ(neuf[2], "K-001");
    EXPECT_EQ(neuf[3], "0000501");
    EXPECT_EQ(neuf[7], "0000507:jpg:800:600");
    EXPECT_EQ(neuf[8], "0000504");
    EXPECT_EQ(neuf[10], "|0000505");
    // The expected label is taken from the source cell itself, so it is kept exactly as stored and
    // just the number changes.
    EXPECT_EQ(neuf[11], Divers::FaitPaire(Divers::CodeDePaire(Source().split('\t')[11]), "0000506"));
    // Nothing is excluded on import, so the note keeps its text instead of taking the default.
    EXPECT_EQ(neuf[12], "note source");
    EXPECT_EQ(Octets("Donnees/Photos/P0000501.jpg"), Octets("Donnees/Photos/P0000010.jpg"));
    EXPECT_EQ(Octets("Donnees/Photos/PL0000507.jpg"), Octets("Donnees/Photos/PL0000013.jpg"));
    EXPECT_EQ(Octets("Donnees/Documents/D0000503.xls"), Octets("Donnees/Documents/D0000012.xls"));
    EXPECT_TRUE(Existe("Donnees/Documents/D0000502.htm"));
    EXPECT_TRUE(Existe("Donnees/Documents/D0000502_fichiers"));
    // References inside the page must follow the renamed companion folder, or its images would
    // still be looked up under the old number.
    EXPECT_FALSE(Octets("Donnees/Documents/D0000502.htm").contains("D0000011_fichiers"));
    EXPECT_EQ(Octets("Donnees/Lignes0000505"), OctetsFixture("apres_fils/Donnees/Lignes0000505"));
    EXPECT_EQ(Octets("Donnees/Photos/P0000508.jpg"), Octets("Donnees/Photos/P0000030.jpg"));
    EXPECT_EQ(Octets("Donnees/Contacts0000506"), OctetsFixture("apres_fils/Donnees/Contacts0000506"));
    EXPECT_EQ(Octets("Donnees/Photos/P0000511T.jpg"), Octets("Donnees/Photos/P0000031T.jpg"));
    EXPECT_EQ(contacts->dossier, "Catalogue");

    // Again, with fresh keys: other numbers, other files.
    const QStringList encore = bd.ImporteInstance(*fiches, Source(), X, true).split('\t');
    EXPECT_NE(encore[2], "K-001");
    EXPECT_FALSE(encore[2].isEmpty());
    // The counter has moved on, so importing the same row twice does not overwrite the first
    // import's files.
    EXPECT_NE(encore[3], neuf[3]);
    EXPECT_TRUE(Existe("Donnees/Photos/P" + encore[3] + ".jpg"));
    // A title row loses its marker.
    EXPECT_TRUE(bd.ImporteInstance(*fiches, "TiTrE:\tOptions", X, false).startsWith("\tOptions\t"));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Echange, AnArchiveCannotReachOutsideItsFolders) {
    Pose("secret.jpg", "secret");
    // No export has run in this test, so this file is what puts a Photos folder into the exchange
    // folder.
    Pose("TESTEUR/EXPORT/Photos/x", "");
    const QStringList photos_avant = Fichiers("Donnees/Photos");
    QStringList cellules = Source().split('\t');
    // Three fields carry ".." steps: the picture, the plan and the child table link.
    cellules[3] = "\\..\\..\\..\\secret";
    cellules[7] = "..\\..\\..\\secret:jpg:1:1";
    cellules[10] = "|..\\..\\Donnees\\Lignes0000020";
    const QStringList neuf = bd.ImporteInstance(*fiches, cellules.join('\t'), X, false).split('\t');
    // Refused values end as in a duplication: a fresh picture number without a file, an empty
    // plan, and a renumbered link to a child table that is not created.
    EXPECT_EQ(neuf[3], "0000501");
    EXPECT_EQ(neuf[7], "");
    EXPECT_EQ(neuf[10], "|0000505");
    EXPECT_EQ(Fichiers("Donnees/Photos"), photos_avant);
    EXPECT_FALSE(Existe("Donnees/Lignes0000505"));
    // Three refused values, one message for the whole import.
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_TRUE(Repondeur().Dernier().demande.texte.contains("\\..\\..\\..\\secret"));

    // The export refuses them the same way.
    Repondeur().Vide();
    bd.ExporteInstance(*fiches, cellules.join('\t'), X, "", true, "Donnees");
    EXPECT_EQ(Fichiers("TESTEUR/EXPORT/Photos").filter("secret"), QStringList());
    // On failure the texts of all messages are printed, to show which one was added.
    EXPECT_EQ(Repondeur().appels.size(), 1) << Repondeur().Textes().join("|").toStdString();
}

} // namespace
