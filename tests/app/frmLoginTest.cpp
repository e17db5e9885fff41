/*
 * Checks how the login window turns the head of the parameter file into a product identity, then
 * into branding, colours and a web link. ChargeIdProduit is tested alone on a ClassApplication,
 * while Initialisation is tested through the widgets it leaves shown or hidden. The fixture sets
 * the program folder and the file name first, since the file's path is built from both. The last
 * test swaps the process launcher for one that only records.
 */
#include "controls/SiteFabricant.h"
#include "app/frmLogin.h"
#include "core/modele/ClassApplication.h"
#include "platform/Processus.h"
#include "tests/app/EssaiAppli.h"

#include <QLabel>
#include <gtest/gtest.h>

using Plateforme::FinProgrammeDemandee;

namespace {

class Connexion : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        G_frmMain().G_AppPath = appli.Programme();
        login.G_PathBD2 = "BD2.bd2";
    }
    frmLogin login;
};

} // namespace

TEST_F(Connexion, ProductIdentityFromTheHeadOfTheParameterFile) {
    struct Cas {
        const char* nom;
        std::optional<QString> fichier;
        QString titre, produit, client, look;
        bool dansLogin, dansSplash;
        QString fournisseur;
    };
    // Keys and the OUI value are matched with their case: "titre_appli" is ignored and "oui"
    // leaves the splash flag false. A line without a tab is skipped, so a bare CATEGORIE lets
    // reading go on, while CATEGORIE followed by a value ends it and the LOOK 2009 below it is
    // never taken. A sixth supplier value is dropped: F, a, b, c, d are kept and e is not.
    const Cas cas[] = {
        {"absent", std::nullopt, "Application", "Vellacorde", "", "2012", true, true, "Ancien|a1|a2|cp|tel"},
        {"tete complete",
         QString::fromUtf8("TITRE_APPLI\tGestion\r\nNOM_PRODUIT\tCommerce\r\nLOOK\t2013\r\nNOM_CLIENT\tmirvaud\r\n"
                           "FOURNISSEUR\tSté\t1 rue A\tBât. B\t75001 Paris\t01 02\r\n"
                           "ZELPHANE_DANS_LOGIN\tOUI\r\nZELPHANE_DANS_SPLASH\toui\r\n"),
         "Gestion", "Commerce", "mirvaud", "2013", true, false, QString::fromUtf8("Sté|1 rue A|Bât. B|75001 Paris|01 02")},
        {"après CATEGORIE et lignes sans tabulation",
         "TITRE_APPLI\r\ntitre_appli\tminuscules\r\nZELPHANE_DANS_LOGIN\tNON\r\nCATEGORIE\tVentes\r\n"
         "NOM_PRODUIT\tApres\r\nLOOK\t2009\r\n",
         "Application", "Vellacorde", "", "2012", false, true, "Ancien|a1|a2|cp|tel"},
        {"CATEGORIE seul ne termine pas", "CATEGORIE\r\nNOM_PRODUIT\tLu\r\nFOURNISSEUR\tF\ta\tb\tc\td\te\r\n",
         "Application", "Lu", "", "2012", true, true, "F|a|b|c|d"},
    };
    for (const Cas& c : cas) {
        // Removed before each case so that a case without a file does not read the one left by the
        // case before.
        Disque::Supprime(appli.Programme() + "\\BD2.bd2");
        if (c.fichier) Parametres(*c.fichier);
        ClassApplication a;
        // Old values are put in first to show what a load leaves alone: without a LOOK or
        // FOURNISSEUR line the look and supplier survive, whereas the client name is replaced in
        // every case.
        a.Look = "2012";
        a.NomClient = "ANCIEN";
        a.Founisseur = {"Ancien", "a1", "a2", "cp", "tel"};
        login.ChargeIdProduit(a);
        EXPECT_EQ(a.Titre, c.titre) << c.nom;
        EXPECT_EQ(a.NomProduit, c.produit) << c.nom;
        EXPECT_EQ(a.NomClient, c.client) << c.nom;
        EXPECT_EQ(a.Look, c.look) << c.nom;
        EXPECT_EQ(a.ZelphaneDansLogin, c.dansLogin) << c.nom;
        EXPECT_EQ(a.ZelphaneDansSplash, c.dansSplash) << c.nom;
        const auto& f = a.Founisseur;
        EXPECT_EQ(QStringList({f.Nom, f.Adresse1, f.Adresse2, f.CPetVille, f.TelSAV}).join('|'), c.fournisseur) << c.nom;
    }
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Connexion, ScrambledParameterFileIsReadToo) {
    // The prefix stays readable and only the text after it is shifted. The accent is written as
    // the single ANSI byte E9, so the expected name also proves that the bytes are decoded as ANSI
    // once shifted back.
    appli.Ecrit("BD2.bd2", "CHRYPT:" + chryptage::DecaleOctets("NOM_PRODUIT\tCach\xe9\r\n", chryptage::DecalageB));
    ClassApplication a;
    login.ChargeIdProduit(a);
    EXPECT_EQ(a.NomProduit, QString::fromUtf8("Caché"));
}

TEST_F(Connexion, ShortSupplierLineEndsTheProgram) {
    // Four supplier values where five are needed: the load shows one error with the file's full
    // path, then throws to end the program.
    Parametres("NOM_PRODUIT\tX\r\nFOURNISSEUR\tF\ta\tb\tc\r\n");
    ClassApplication a;
    EXPECT_THROW(login.ChargeIdProduit(a), FinProgrammeDemandee);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "ERREUR ACCES BD2:" + appli.Programme() + "\\BD2.bd2");
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "ERREUR");
}

TEST_F(Connexion, WindowAndBrandingByClient) {
    struct Cas { const char* client; const char* groupe; };
    // The client code is matched with its case, so the same name in lower case gets the default
    // branding, as an unknown client does.
    const Cas cas[] = {{"MIRVAUD", "MIRVAUD"}, {"TREVANNE", "TREVANNE"}, {"OSTRELLE", "OSTRELLE"},
                       {"mirvaud", "ZELPHANE"}, {"", "ZELPHANE"}, {"AUTRE", "ZELPHANE"}};
    for (const Cas& c : cas) {
        Parametres(QString("NOM_PRODUIT\tCommerce Plus\r\nNOM_CLIENT\t") + c.client + "\r\n");
        // A new window for each case, so that no widget keeps the visibility set for the previous
        // client.
        frmLogin f;
        f.G_PathBD2 = "BD2.bd2";
        bool autoConnexion = false;
        f.Initialisation(autoConnexion);
        const QString g = c.groupe;
        // The window is never shown here, so isVisible would be false for every child; isHidden
        // tells which ones were really hidden.
        const auto montre = [](QWidget* w) { return !w->isHidden(); };
        EXPECT_EQ(montre(f.ImageMIRVAUD) && montre(f.LabelMIRVAUD), g == "MIRVAUD") << c.client;
        // Together with the line above, this requires the picture and its label to show as a pair
        // or not at all; one alone fails.
        EXPECT_EQ(montre(f.ImageMIRVAUD) || montre(f.LabelMIRVAUD), g == "MIRVAUD") << c.client;
        EXPECT_EQ(montre(f.ImageTREVANNE) || montre(f.LabelTREVANNE), g == "TREVANNE") << c.client;
        EXPECT_EQ(montre(f.ImageOSTRELLE) || montre(f.LabelOSTRELLE), g == "OSTRELLE") << c.client;
        for (QWidget* w : {static_cast<QWidget*>(f.ImageZELPHANE), static_cast<QWidget*>(f.ImageZelphane2),
                           static_cast<QWidget*>(f.LabelZelphane), static_cast<QWidget*>(f.SiteInternet)})
            EXPECT_EQ(montre(w), g == "ZELPHANE") << c.client << " " << w->objectName().toStdString();
        // The file says "Commerce Plus": the window puts the name in capitals.
        EXPECT_EQ(f.NomProduit->text(), "COMMERCE PLUS");
        EXPECT_FALSE(f.OK);
        EXPECT_FALSE(f.isVisible());
    }
    // The fixture's own window has not been through Initialisation in this test, so these texts
    // are the ones set when it is built.
    EXPECT_EQ(login.windowTitle(), "Connexion");
    EXPECT_EQ(login.txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(login.LabelMIRVAUD->text(), "Commercialisation de Maisons Individuelles");
    EXPECT_EQ(login.LabelTREVANNE->text(), QString::fromUtf8("Création de Sites Internet"));
    EXPECT_EQ(login.LabelZelphane->text(), "CREATION DE LOGICIELS");
    EXPECT_EQ(login.SiteInternet->text(), SiteFabricant::Adresse());
    EXPECT_FALSE(login.LigneRouge->isHidden());
}

TEST_F(Connexion, BackgroundFollowsTheLook) {
    struct Cas { const char* look; QColor attendue; };
    // 2013, 2014 and 2016 share one grey, while 2011 has a colour of its own.
    const Cas cas[] = {{"2014", QColor(0x81, 0x81, 0x81)}, {"2013", QColor(0x81, 0x81, 0x81)},
                       {"2016", QColor(0x81, 0x81, 0x81)}, {"2011", QColor(0x3A, 0x4E, 0x66)},
                       {"", QColor(0x63, 0x75, 0xD6)}};
    for (const Cas& c : cas) {
        Parametres(QString("LOOK\t") + c.look + "\r\n");
        frmLogin f;
        f.G_PathBD2 = "BD2.bd2";
        bool autoConnexion = false;
        f.Initialisation(autoConnexion);
        EXPECT_EQ(f.palette().color(QPalette::Window), c.attendue) << c.look;
        // The look is also kept outside the window: Initialisation has to pass the file's value on
        // to this shared setting.
        EXPECT_EQ(Look::LookEnCours(), c.look);
        EXPECT_EQ(f.cmdOK->Caption(), "Connexion");
        EXPECT_EQ(f.cmdCancel->Caption(), "Annuler");
    }
}

TEST_F(Connexion, WebLinkWithoutBrowserDoesNothing) {
    QStringList lances;
    Plateforme::Processus::Lanceur lanceur;
    // Both ways of starting something write to the same list, so an empty list at the end means
    // that neither was used.
    lanceur.lance = [&](const QString& p, const QStringList&, const QString&) {
        lances << p;
        return true;
    };
    lanceur.ouvre = [&](const QString& p) {
        lances << p;
        return true;
    };
    // Answers every query for a program's output with nothing, so no browser can be found that
    // way.
    lanceur.sortie = [](const QString&, const QStringList&) { return std::optional<QByteArray>(); };
    Plateforme::Processus::InstalleLanceur(&lanceur);
    // The program's own edition shows its web link.
    bool autoConnexion = false;
    login.Initialisation(autoConnexion);
    // The click below needs the link on screen, so the test stops here if the branding has hidden
    // it.
    ASSERT_FALSE(login.SiteInternet->isHidden());
    login.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&login, DelaiAttente));
    Ecran::Clique(login.SiteInternet);
    // The launcher is a local object known to the platform by its address, so it is withdrawn
    // before it goes out of scope.
    Plateforme::Processus::InstalleLanceur(nullptr);
    // The click got as far as writing its temporary page, then gave up without starting a program
    // or showing a message.
    EXPECT_TRUE(Existe("tmp.htm"));
    EXPECT_TRUE(lances.isEmpty());
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}
