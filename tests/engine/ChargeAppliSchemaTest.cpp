// Application keywords in whole parameter texts through the loader: rights from the users
// file, repeated passes and load errors with their messages.
#include "core/Codec.h"
#include "core/modele/ClassDescStock.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/chryptage.h"
#include "core/services/mot_de_passe.h"
#include "core/modele/ClassApplication.h"
#include "engine/ControlBD.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Texts written with "|" in place of TAB and "~" in place of CR LF.
QString T(const QString& s) {
    // Both marks are replaced wherever they occur, so a test text cannot contain a literal bar or
    // tilde.
    QString t = s;
    t.replace('|', '\t');
    t.replace('~', QStringLiteral("\r\n"));
    return t;
}

// Runs parameter texts through the real loader instead of one line at a time. SetUp makes a
// temporary folder the program folder, names the user and writes an encrypted users file there;
// Charge then writes BD2.bd2 beside it and loads it into appli and tables. Those two objects last
// for the whole test, so a second Charge receives them as the first one left them.
class ChargeAppliSchema : public ::testing::Test {
protected:
    void SetUp() override {
        G_frmMain().G_AppPath = dossier.Programme();
        MultiUser::G_Utilisateur = "MARTIN";
        // The users file is cached statically, so rights read by an earlier test have to be
        // dropped before this user's file is used.
        mot_de_passe::VideCache();
        // MARTIN holds VENTES for writing and compta for reading only.
        const QString clair = "PROFILS_OK_PAR_DEFAUT\t\r\n\r\nUSER\tMARTIN\t\t0\tVENTES\tcompta\r\n";
        dossier.Ecrit("password.dat", Codec::VersAnsi(chryptage::ChrypteTexteA(clair)));
    }
    void TearDown() override {
        // Emptied again so that MARTIN's rights do not outlive the temporary folder they came
        // from.
        mot_de_passe::VideCache();
    }

    void Charge(const QString& texte) {
        // The file is written in the ANSI code page, so accented captions go through the same
        // decoding as a real parameter file.
        dossier.Ecrit("BD2.bd2", Codec::VersAnsi(T(texte)));
        // The last argument is the introduction text, here a lone line break; the demo test passes
        // the one read from its file.
        bd.ChargeSchemaBD(appli, tables, "BD2.bd2", T("~"));
    }

    DossierTemporaire dossier;
    ClassApplication appli;
    Collection<std::shared_ptr<ClassTable>> tables;
    ControlBD bd;
};

} // namespace

TEST_F(ChargeAppliSchema, HeadMenusAndModulesOfAnEdition) {
    Charge("TITRE_APPLI|Devis et factures~NOM_PRODUIT|Vellacorde Gestion~LOOK|2012~NOM_CLIENT|Menuiserie Arnaud~"
           "FOURNISSEUR|Tarvel|3 rue Haute||44000 Nantes|02 40 00 00 00~"
           "ZONE_CLIC_PIXELS|10;20:30;40:CLIENTS~"
           "UN_MENU|Export clients|EXPORT|CLIENTS~UN_MENU|Import|IMPORT_INTERNET|x|OUI~"
           "DOCUMENTS_PDF|VENTES~DOCUMENTS_WORD|COMPTA~BASE_MYSQL|!COMPTA~"
           "TRESORERIE|Trésorerie|FACTURES:Date:Client:TTC:Regl|||~"
           "GESTION_CARTO|TypesDessins~"
           "GESTION_STOCK||PRODUITS::Ref:RefF:Inv1:QI1:Q1:C1:D1:Inv2:QI2:Q2:C2:D2|||||||NON");
    // No message was shown, so the loader took the whole text without a load error.
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    EXPECT_EQ(appli.Titre, "Devis et factures");
    EXPECT_EQ(appli.NomProduit, "Vellacorde Gestion");
    EXPECT_EQ(appli.Founisseur.TelSAV, "02 40 00 00 00");
    ASSERT_EQ(appli.ListeZonesClics.Count(), 1);
    // 30 pixels * 15 = 450 twips.
    EXPECT_EQ(appli.ListeZonesClics.at(0)->x_bas_droit, 450);
    EXPECT_EQ(appli.ListMenus.Keys(), QStringList({"Export clients.EXPORT.CLIENTS", "Import.IMPORT_INTERNET.x"}));
    // Switch fields are the users file's write rights; a read right is not enough.
    EXPECT_TRUE(appli.DocumentsPDF);
    EXPECT_FALSE(appli.DocumentsWORD);
    // "!COMPTA" is true for MARTIN, because his right on compta is for reading only and the switch
    // asks about writing.
    EXPECT_TRUE(appli.BaseMySql);
    EXPECT_EQ(appli.DescTresRecette.Count(), 1);
    EXPECT_EQ(appli.NomTable_TypesDessins, "TypesDessins");
    EXPECT_TRUE(appli.GestionStock);
    EXPECT_EQ(appli.DescStock->TableStock, "PRODUITS");
    EXPECT_FALSE(appli.DescStock->Gestion_2_stocks);
}

// ECLATEUR makes the loader go through the text once with X as A and once as B, replacing *X each
// time: T*X is TA on the first pass and TB on the second. Single values such as the titles end up
// with the last pass, while lists gather what both passes add.
TEST_F(ChargeAppliSchema, RepeatedPasses) {
    Charge("ECLATEUR|X|A;B~ZONE_CLIC|0;0:10;10:T*X~UN_MENU|Export|EXPORT|CLIENTS~UN_MENU|Clés|MOTS_CLES|T*X~"
           "COMPTA|Compta *X|F*X||||||~GENERATION_INTERNET|T|LISTE|m|f.htm~TITRE_APPLI|Titre *X");
    // Export comes back with the same key on the second pass, yet no message appears: a repeated
    // key is an error on the first pass only.
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    // Zones and accounting names are added once per pass; an entry whose key comes back adds nothing.
    ASSERT_EQ(appli.ListeZonesClics.Count(), 2);
    EXPECT_EQ(appli.ListeZonesClics.at(1)->table_clic, "TB");
    // Clés appears twice because its argument, and so its key, changes with the pass.
    EXPECT_EQ(appli.ListMenus.Keys(), QStringList({"Export.EXPORT.CLIENTS", "Clés.MOTS_CLES.TA", "Clés.MOTS_CLES.TB"}));
    EXPECT_EQ(appli.ListeTablesRecettes.Count(), 2);
    EXPECT_EQ(appli.TitreCompta, "Compta B");
    EXPECT_EQ(appli.ListGenerationInternet.Count(), 1);
    EXPECT_EQ(appli.Titre, "Titre B");
}

// A load error shows one message and then asks for the end of the program, which the test platform
// turns into an exception. The message quotes the offending line when a field is missing or a menu
// key is repeated; a number that cannot be read gives the general text without the line.
TEST_F(ChargeAppliSchema, LoadErrorsEndTheProgramWithTheLine) {
    struct Cas {
        const char* texte;
        const char* message;
    };
    const Cas cas[] = {
        {"UN_MENU|A|EXPORT|T~UN_MENU|a|export|t~", "Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:UN_MENU\ta\texport\tt"},
        {"FOURNISSEUR|Tarvel|rue~TITRE_APPLI|x", "Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:FOURNISSEUR\tTarvel\true"},
        {"NB_LOGO|trois", "Erreur lors du chargement du fichier BD2.bd2 (ChargeSchemaBD)"},
        {"LIEN_INTERNET|l.htm~", "Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:LIEN_INTERNET\tl.htm"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        // The recorded messages are emptied for each case, otherwise the count of one would fail
        // from the second case on.
        Repondeur().Vide();
        EXPECT_THROW(Charge(c.texte), Plateforme::FinProgrammeDemandee);
        // Must stop here when nothing was shown, since the next lines read the last message.
        ASSERT_EQ(Repondeur().appels.size(), 1);
        EXPECT_EQ(Repondeur().Dernier().demande.texte, c.message);
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    }
}

// Loads the parameter and users files of the demo folder as they are, which ties the test to their
// content: changing the titles, zones or menus there means changing the values expected here.
TEST_F(ChargeAppliSchema, DemoEditionHead) {
    for (const char* nom : {"BD2.bd2", "password.dat"}) {
        QFile f(QStringLiteral(QV_SOURCE_DIR "/demo/") + nom);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
        // The bytes are copied unchanged, already encoded, and this password.dat replaces the one
        // SetUp wrote.
        dossier.Ecrit(nom, f.readAll());
    }
    MultiUser::G_Utilisateur = "DEFAUT";
    // The user and the users file have both changed since SetUp, so the cache is emptied before
    // the load asks for any right.
    mot_de_passe::VideCache();
    bd.ChargeSchemaBD(appli, tables, "BD2.bd2", bd.ChargeIntroBD2());
    // On failure, the texts of the messages shown are printed, which tells what the loader
    // objected to.
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join('\n').toStdString();
    EXPECT_EQ(appli.Titre, "Devis et factures - Démonstration");
    EXPECT_EQ(appli.NomProduit, "Sorvadelline");
    EXPECT_EQ(appli.Founisseur.Adresse2, "Bâtiment B");
    // Every click zone names a table of the edition or one of its pages, and every menu
    // entry a table.
    ASSERT_EQ(appli.ListeZonesClics.Count(), 5);
    for (const auto& zone : appli.ListeZonesClics) {
        // An empty path means the zone opens a table, which the same load must have put in tables.
        // Otherwise the path names a page without its extension and with backslashes, so these
        // become slashes and .htm is added before the file is looked up in the demo folder.
        if (zone->path_video_clic.isEmpty())
            EXPECT_TRUE(tables.Contains(zone->table_clic)) << zone->table_clic.toStdString();
        else
            EXPECT_TRUE(QFile::exists(QStringLiteral(QV_SOURCE_DIR "/demo/") +
                                      QString(zone->path_video_clic).replace('\\', '/') + ".htm"))
                << zone->path_video_clic.toStdString();
    }
    EXPECT_EQ(appli.ListMenus.Count(), 3);
    EXPECT_EQ(appli.ListTablesMotsCles.Count(), 2);
    for (const ListePartagee<std::shared_ptr<ClassMenu>>* l : {&appli.ListMenus, &appli.ListTablesMotsCles})
        for (const auto& menu : *l) EXPECT_TRUE(tables.Contains(menu->Argument)) << menu->Argument.toStdString();
}
