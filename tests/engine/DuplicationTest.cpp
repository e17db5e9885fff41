// A row duplicated as a new record: which cells keep the source, which take fresh numbers
// and keys, which files follow, child tables and child records renumbered, and values that
// may not name a file.
#include "DuplicationFixture.h"

using namespace duplication_test;

namespace {

// Runs rows of the fixture's table through bd.DupliqueInstance and bd.DupliqueLignesPressePapier,
// then checks the returned tab-separated text and the files on disk. The usual path takes
// Source(), changes a few cells, copies the row and splits the result, where cell 0 is the
// internal key and cell n the nth field. Expected numbers follow from the counter standing at 500,
// so they depend on the order in which a copy draws them. Child files are followed once
// Mode("UN_FICHIER_PAR_FILS") is set; without it the child links come back empty but renumbered.
class Duplication : public Fiches {};

TEST_F(Duplication, CellsAndFilesFollowTheirType) {
    // The last argument is a semicolon-separated list of fields to leave out. Note is matched, so
    // its cell falls back to the column default "defaut" instead of "note source".
    const QStringList neuf = bd.DupliqueInstance(*fiches, Source(), "Note;nom").split('\t');
    // Twelve fields plus the internal key in cell 0.
    ASSERT_EQ(neuf.size(), 13);
    EXPECT_EQ(neuf[0], "");
    EXPECT_EQ(neuf[1], "Stylo");  // "nom" differs in case: not excluded
    EXPECT_FALSE(neuf[2].isEmpty());
    EXPECT_NE(neuf[2], "K-001");
    EXPECT_EQ(neuf[3], "0000501");
    EXPECT_EQ(neuf[4], "0000502");
    EXPECT_EQ(neuf[5], "<p>texte</p>");
    EXPECT_EQ(neuf[6], "0000503");
    // Numbers are not drawn strictly from left to right: the plan in cell 7 gets 0000507, after
    // the curve (0000504) and the two child links (0000505 and 0000506). A change in that order
    // shifts the numbers expected here and in the import tests.
    EXPECT_EQ(neuf[7], "0000507:jpg:800:600");  // scale points dropped, new base name
    EXPECT_EQ(neuf[8], "0000504");              // the curve is drawn under its own number
    EXPECT_EQ(neuf[9], Tablo());
    EXPECT_EQ(neuf[10], "|0000505");  // not stored one file per child: an empty child table
    EXPECT_EQ(neuf[11], "|0000506");
    EXPECT_EQ(neuf[12], "defaut");

    // The whole listing is compared, so a stray file fails as well as a missing one. The record
    // gains three files, while P0000030 and P0000031 belong to children and get no copy in this
    // mode.
    EXPECT_EQ(Fichiers("Donnees/Photos"), QStringList({"P0000010.jpg", "P0000010T.jpg", "P0000030.jpg", "P0000031.jpg",
                                                       "P0000031T.jpg", "P0000501.jpg", "P0000501T.jpg",
                                                       "PL0000013.jpg", "PL0000507.jpg"}));
    EXPECT_EQ(Octets("Donnees/Photos/P0000501.jpg"), Octets("Donnees/Photos/P0000010.jpg"));
    EXPECT_EQ(Octets("Donnees/Photos/P0000501T.jpg"), Octets("Donnees/Photos/P0000010T.jpg"));
    EXPECT_EQ(Octets("Donnees/Photos/PL0000507.jpg"), Octets("Donnees/Photos/PL0000013.jpg"));
    EXPECT_EQ(Octets("Donnees/Documents/D0000503.xls"), Octets("Donnees/Documents/D0000012.xls"));
    // The page names its own companion folder, whatever the case of the reference.
    QByteArray page = Octets("Donnees/Documents/D0000011.htm");
    // QByteArray::replace is case-sensitive, hence one call per spelling. In the copy the suffix
    // is written in lower case, while the leading D or d stays as it was.
    page.replace("D0000011_fichiers", "D0000502_fichiers").replace("d0000011_FICHIERS", "d0000502_fichiers");
    EXPECT_EQ(Octets("Donnees/Documents/D0000502.htm"), page);
    EXPECT_EQ(Fichiers("Donnees/Documents/D0000502_fichiers"), QStringList({"image1.jpg", "plan.pdf"}));
    EXPECT_FALSE(Existe("Donnees/Lignes0000505"));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Duplication, SpecialRowsAndPlanValuesWithoutImage) {
    // The title marker stays in cell 0 and the short row is padded to the full 13 cells.
    const QString titre = bd.DupliqueInstance(*fiches, "TiTrE:\tOptions", "");
    EXPECT_TRUE(titre.startsWith("TiTrE:\tOptions\t")) << titre.toStdString();
    EXPECT_EQ(titre.split('\t').size(), 13);
    // Separator and subtotal markers are dropped, unlike the title's: cell 0 comes back empty and
    // the text stays in cell 1.
    EXPECT_TRUE(bd.DupliqueInstance(*fiches, "SePaRaTeUr:\tx", "").startsWith("\tx\t"));
    EXPECT_TRUE(bd.DupliqueInstance(*fiches, "SsToTaUx:\tx", "").startsWith("\tx\t"));

    // In turn: no image size, no number, no extension, nothing at all. Each gives an empty cell
    // rather than a plan value without its image.
    for (const char* plan : {"0000013:jpg", ":jpg:800:600", "0000013::800:600", ""}) {
        QStringList cellules = Source().split('\t');
        cellules[7] = plan;
        EXPECT_EQ(bd.DupliqueInstance(*fiches, cellules.join('\t'), "").split('\t')[7], "") << plan;
    }
    // The one left is the source's own PL0000013.jpg.
    EXPECT_EQ(Fichiers("Donnees/Photos").filter("PL").size(), 1);
}

TEST_F(Duplication, ChildTablesAndChildRecordsGetNumbersOfTheirOwn) {
    Mode("UN_FICHIER_PAR_FILS");
    // Read before the copy, to show afterwards that duplicating did not write into the source's
    // child table.
    const QByteArray source_lignes = Octets("Donnees/Lignes0000020");
    const QStringList neuf = bd.DupliqueInstance(*fiches, Source(), "").split('\t');
    // The two links treat their label differently: the child table's "Detail" is dropped, while
    // the child record keeps "Dupont" in front of its new number.
    EXPECT_EQ(neuf[10], "|0000505");
    EXPECT_EQ(neuf[11], "Dupont|0000506");
    // Each child row was copied as a record: its picture is its own.
    EXPECT_EQ(Octets("Donnees/Lignes0000505"), OctetsFixture("apres_fils/Donnees/Lignes0000505"));
    EXPECT_EQ(Octets("Donnees/Photos/P0000508.jpg"), Octets("Donnees/Photos/P0000030.jpg"));
    // Numbers can be passed over without a picture file: the child row's picture takes 0000508 and
    // the child record's takes 0000511.
    EXPECT_FALSE(Existe("Donnees/Photos/P0000509.jpg"));
    EXPECT_EQ(Octets("Donnees/Contacts0000506"), OctetsFixture("apres_fils/Donnees/Contacts0000506"));
    EXPECT_EQ(Octets("Donnees/Photos/P0000511.jpg"), Octets("Donnees/Photos/P0000031.jpg"));
    EXPECT_EQ(Octets("Donnees/Photos/P0000511T.jpg"), Octets("Donnees/Photos/P0000031T.jpg"));
    // The source is untouched and the descriptors point at their own folders again.
    EXPECT_EQ(Octets("Donnees/Lignes0000020"), source_lignes);
    EXPECT_EQ(Octets("Donnees/Contacts0000021"), OctetsFixture("avant/Donnees/Contacts0000021"));
    // Copying children involves the shared ClassTable descriptors, so their folder must read
    // "Catalogue" again afterwards, or later accesses would look beside the record.
    EXPECT_EQ(lignes->dossier, "Catalogue");
    EXPECT_EQ(lignes->NomFichier, "Catalogue\\Lignes");
    EXPECT_EQ(contacts->dossier, "Catalogue");
}

TEST_F(Duplication, MissingChildFilesGiveEmptyChildren) {
    Mode("UN_FICHIER_PAR_FILS");
    QStringList cellules = Source().split('\t');
    // No file exists under 0000090 or 0000091. Fresh numbers are still drawn, but no child file is
    // created, and the contact loses its label "Durand" because there is no record behind it.
    cellules[10] = "|0000090";
    cellules[11] = "Durand|0000091";
    const QStringList neuf = bd.DupliqueInstance(*fiches, cellules.join('\t'), "").split('\t');
    EXPECT_EQ(neuf[10], "|0000505");
    EXPECT_EQ(neuf[11], "|0000506");
    EXPECT_FALSE(Existe("Donnees/Lignes0000505"));
    EXPECT_FALSE(Existe("Donnees/Contacts0000506"));
}

TEST_F(Duplication, ACycleOfChildRecordsEndsTheCopy) {
    Mode("UN_FICHIER_PAR_FILS");
    auto boucle = Table("Boucle", {{"Nom"}, {"Suite", "INFOS:Boucle"}});
    // Record 0000040 names itself as its own child, so following links without a stop would not
    // end.
    Pose("Donnees/Boucle0000040", "EnTeTe:ClE_InTeRnE\tNom\tSuite\r\n0000040\tun\t|0000040");
    const QString neuf = bd.DupliqueInstance(*boucle, "\tdebut\t|0000040", "");
    EXPECT_EQ(neuf, "\tdebut\t|0000501");
    // The outer row's link becomes 0000501, and the copied record's link back to 0000040 becomes
    // 0000502 instead of starting the same copy over. The copied record's key cell is emptied.
    EXPECT_EQ(Octets("Donnees/Boucle0000501"), "EnTeTe:ClE_InTeRnE\tNom\tSuite\r\n\tun\t|0000502");
}

TEST_F(Duplication, ValuesThatCannotNameAFileAreRefused) {
    Mode("UN_FICHIER_PAR_FILS");
    const QStringList photos_avant = Fichiers("Donnees/Photos");
    // Relative and absolute paths, a drive, a number of five digits instead of seven, and a valid
    // number followed by a slash.
    for (const char* mauvais : {"../P0000010", "..\\Photos\\P0000010", "C:\\x", "/tmp/x", "12345", "0000010/"}) {
        // Emptied on every pass, so that the count of one below speaks for the current value
        // alone.
        Repondeur().Vide();
        QStringList cellules = Source().split('\t');
        cellules[3] = mauvais;
        cellules[7] = QString("..\\..\\") + mauvais + ":jpg:1:1";
        cellules[10] = QString("|") + mauvais;
        cellules[11] = QString("Dupont|") + mauvais;
        const QStringList neuf = bd.DupliqueInstance(*fiches, cellules.join('\t'), "").split('\t');
        // A refused picture number is replaced by a fresh seven-digit one, whereas a refused plan
        // leaves its cell empty.
        EXPECT_EQ(neuf[3].size(), 7) << mauvais;
        EXPECT_EQ(neuf[7], "") << mauvais;
        EXPECT_TRUE(neuf[10].startsWith('|')) << mauvais;
        EXPECT_TRUE(neuf[11].startsWith('|')) << mauvais;
        // One message for the whole copy, naming each field and value.
        ASSERT_EQ(Repondeur().appels.size(), 1) << mauvais;
        const QString texte = Repondeur().Dernier().demande.texte;
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
        EXPECT_TRUE(texte.startsWith(QString::fromUtf8("Ces valeurs ne peuvent pas nommer un fichier"))) << texte.toStdString();
        for (const char* champ : {"Photo", "Plan", "Lignes", "Contact"})
            EXPECT_TRUE(texte.contains(QString::fromUtf8("champ « ") + champ + QString::fromUtf8(" »"))) << texte.toStdString();
        EXPECT_TRUE(texte.contains(mauvais)) << texte.toStdString();
    }
    EXPECT_EQ(Fichiers("Donnees/Photos"), photos_avant);
    // Lignes0000020 and, on the next line, Contacts0000021 are the fixture's own files; a second
    // match would be a child created from a refused value.
    EXPECT_EQ(Fichiers("Donnees").filter("Lignes").size(), 1);
    EXPECT_EQ(Fichiers("Donnees").filter("Contacts").size(), 1);
}

TEST_F(Duplication, PasteTakesOnlyRowsOfTheSameTable) {
    fiches->ListeAttrPasCopierColler = "Nom";
    // The first clipboard line names the table and must match in full: "Fiches2" begins with
    // "Fiches" and is still turned away.
    EXPECT_TRUE(bd.DupliqueLignesPressePapier(*fiches, "Fiches2\r\n" + Source()).isEmpty());
    EXPECT_TRUE(bd.DupliqueLignesPressePapier(*fiches, "").isEmpty());
    // The blank line between the two rows yields no record, hence two results.
    const QStringList lignes = bd.DupliqueLignesPressePapier(*fiches, "Fiches\r\n" + Source() + "\r\n\r\nTiTrE:\tT");
    ASSERT_EQ(lignes.size(), 2);
    // Nom is excluded through ListeAttrPasCopierColler and has no default, so it comes back empty.
    // The title row loses its text "T" the same way, as that text sits in the Nom cell.
    EXPECT_EQ(lignes[0].split('\t')[1], "");
    EXPECT_EQ(lignes[0].split('\t')[3], "0000501");
    EXPECT_TRUE(lignes[1].startsWith("TiTrE:\t\t"));
}

TEST_F(Duplication, APasteWithoutNumbersPastesNothing) {
    // A folder where the key counter should be: the counter says so, the paste stops.
    QDir().mkpath(Local("nofilecle_Fiches"));
    // The result is an empty list, not rows with missing keys.
    EXPECT_TRUE(bd.DupliqueLignesPressePapier(*fiches, "Fiches\r\n" + Source()).isEmpty());
    ASSERT_FALSE(Repondeur().appels.isEmpty());
    EXPECT_TRUE(Repondeur().appels[0].demande.texte.startsWith("Erreur lors de la lecture du fichier: "));
}

} // namespace
