// The filtered copy of a table file and the attachments folder, on small fixtures.
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "tests/support/TableEssai.h"
#include "tests/support/TestSupport.h"
#include "web/ControlBD_MySql.h"

#include <gtest/gtest.h>

namespace {

// Checks two file helpers of ControlBD_MySql on small fixtures: the filtered copy of a table file,
// and the gathering of the attachments its records name. Each test writes a tab-separated table
// file in a temporary folder, calls the helper with Programme() paths and looks at what lands on
// disk. Lit turns a file that cannot be read into "<absent>", so an empty file is not mistaken for
// one that does not exist.
QString Lit(const QString& chemin) { return Codec::DepuisAnsi(Disque::LitOctets(chemin).value_or("<absent>")); }

TEST(FiltrerFichierBD, KeepsTheHeaderAndTheRecordsOfTheValue) {
    DossierTemporaire d;
    const QString source = d.Programme() + "\\source";
    const QString sortie = d.Programme() + "\\sortie";
    Disque::EcritTexte(source, "EnTeTe:ClE_InTeRnE\tNom\tVille\r\n0000001\ta\tNantes\r\n0000002\tb\tnantes\r\n"
                               "0000003\tc\tNantes \r\n0000004\td\r\n0000005\te\tNantes\r\n0000006\tf\t");
    // The comparison is exact: "Ville=Nantes" keeps records 1 and 5 but not "nantes" or "Nantes "
    // with its blank. "Ville=" keeps record 6, whose field is there and empty, but not record 4,
    // which stops before that column. An unknown column, or the key column, leaves the header
    // alone.
    const struct {
        const char* clause;
        const char* attendu;
    } cas[] = {
        {"Ville=Nantes", "EnTeTe:ClE_InTeRnE\tNom\tVille\r\n0000001\ta\tNantes\r\n0000005\te\tNantes"},
        {"Ville=", "EnTeTe:ClE_InTeRnE\tNom\tVille\r\n0000006\tf\t"},
        {"Pays=France", "EnTeTe:ClE_InTeRnE\tNom\tVille"},
        {"ClE_InTeRnE=0000001", "EnTeTe:ClE_InTeRnE\tNom\tVille"},
    };
    for (const auto& c : cas) {
        EXPECT_TRUE(ControlBD_MySql::FiltrerFichierBD(source, c.clause, sortie)) << c.clause;
        EXPECT_EQ(Lit(d.Local() + "/sortie"), QString(c.attendu)) << c.clause;
    }
    // Anything but one clause copies the file whole.
    for (const char* clause : {"", "Ville", "Ville=a=b"}) {
        EXPECT_TRUE(ControlBD_MySql::FiltrerFichierBD(source, clause, sortie));
        EXPECT_EQ(Lit(d.Local() + "/sortie"), Lit(d.Local() + "/source")) << clause;
    }
    Repondeur().Vide();
    EXPECT_FALSE(ControlBD_MySql::FiltrerFichierBD(d.Programme() + "\\absent", "Ville=Nantes", sortie));
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Erreur FiltrerFichierBD !!"});
    // The previous call left a full copy here, so an empty text shows that a failure clears the
    // output rather than leaving old records in it.
    EXPECT_EQ(Lit(d.Local() + "/sortie"), QString());
}

TEST(GeneDossierPiecesJointes, GathersThePicturesAndDocumentsOfTheRecords) {
    DossierTemporaire app;
    G_frmMain().G_AppPath = app.Programme();
    auto lignes = TableEssai("Lignes", {"Libelle", "Image"}, [](const QString& c) {
        return c == "Image" ? QString("PHOTO:100;100") : QString("CHAINE");
    });
    G_frmMain().G_ListeTables.Clear();
    // The attribute type "TABLO:Lignes" refers to this table by name, so it must be in the global
    // list before the call.
    G_frmMain().G_ListeTables.Add(lignes, "Lignes");
    auto t = TableEssai("Produits", {"Nom", "Photo", "Notice", "Lignes"}, [](const QString& c) {
        return c == "Photo" ? QString("PHOTO:400;300") : c == "Notice" ? QString("DOCUMENT:PDF")
               : c == "Lignes" ? QString("TABLO:Lignes") : QString("CHAINE");
    });
    t->dossier = "Donnees";
    for (const char* f : {"Photos/P0000501.jpg", "Photos/P0000501T.jpg", "Photos/P0000502.pdf", "Photos/P0000503.gif",
                          "Photos/P0000509.jpg", "Documents/D0000504.pdf"})
        app.Ecrit(QString("Donnees/") + f, f);
    app.Ecrit("SITE_PJ/BD_images/P0000900.jpg", "ancien");
    const QString s = QString::fromUtf8("\u00A4");
    const QString fichier = app.Programme() + "\\put";
    // Record 10 names picture 501, document 504 and, inside its Lignes cell, picture 503; in that
    // cell "|" separates records and the sign in s separates fields. Record 12 puts a path before
    // its number and brings nothing, although P0000509.jpg exists.
    Disque::EcritTexte(fichier, "EnTeTe:ClE_InTeRnE\tNom\tPhoto\tNotice\tLignes\r\n"
                                "0000010\ta\t0000501\t0000504\tEnTeTe:ClE_InTeRnE" + s + "Libelle" + s + "Image|0000001" + s + "x" + s +
                                    "0000503\r\n"
                                "0000011\tb\t0000502\t\tViDe\r\n"
                                "0000012\tc\t..\\0000509\t\t");
    EXPECT_TRUE(ControlBD_MySql::GeneDossierPiecesJointes(*t, fichier, "Photo;Notice;Lignes.Image"));
    QStringList images = Disque::Liste(app.Programme() + "\\SITE_PJ\\BD_images");
    QStringList pdf = Disque::Liste(app.Programme() + "\\SITE_PJ\\BD_pdf");
    // P0000501T.jpg follows its picture, and P0000900.jpg, there before the call, is kept.
    // P0000502.pdf comes from the Photo column but lands in BD_pdf, so the kind of file decides
    // the folder.
    EXPECT_EQ(images, QStringList({"P0000501.jpg", "P0000501T.jpg", "P0000503.gif", "P0000900.jpg"}));
    EXPECT_EQ(pdf, QStringList({"D0000504.pdf", "P0000502.pdf"}));

    Repondeur().Vide();
    // The final semicolon leaves an empty attribute name, which makes the whole call fail.
    EXPECT_FALSE(ControlBD_MySql::GeneDossierPiecesJointes(*t, fichier, "Photo;"));
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Erreur GeneDossierPiecesJointes !!"});
    G_frmMain().G_ListeTables.Clear();
}

} // namespace
