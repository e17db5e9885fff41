// The offline viewer on a generated basket page served from 127.0.0.1: the basket a page
// hands over reaches G_Panier; messages from elsewhere are ignored; the site server keeps
// to its folder.
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "platform/navigateur/Navigateur.h"
#include "tests/support/TestSupport.h"
#include "web/GenerationPanier.h"
#include "web/ServeurSiteLocal.h"
#include "web/frmCDROM.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

// Writes a small site with a basket page into a temporary folder and makes its application the
// current one. The basket settings come before FichierPanier and ScriptPanier, whose text depends
// on them. TearDown also empties G_Panier, which would otherwise reach the next test.
class Visionneuse : public ::testing::Test {
protected:
    void SetUp() override {
        appli->panier.PanierPresent = true;
        appli->panier.NomPanier = "Panier";
        appli->panier.TailleTitre = "0";
        e.G_Application = appli;
        QDir(dossier.Local()).mkpath("site");
        dossier.Ecrit("site/panier.js", OutilsSCRIPT::FichierPanier().toUtf8());
        dossier.Ecrit("site/panier.htm", ("<html><head><title>Panier</title><script src=\"panier.js\"></script></head><body>" +
                                          OutilsHTML::ScriptPanier(true) + "</body></html>")
                                             .toUtf8());
        dossier.Ecrit("secret.txt", "secret");
        // The responder is shared between tests: calls recorded earlier would upset the counts
        // below.
        Repondeur().Vide();
    }
    void TearDown() override {
        e.G_Application = avant;
        e.G_Panier.clear();
    }
    EtatApplication& e = G_frmMain();
    std::shared_ptr<ClassApplication> avant = e.G_Application;
    std::shared_ptr<ClassApplication> appli = std::make_shared<ClassApplication>();
    DossierTemporaire dossier;
};

TEST_F(Visionneuse, ABasketHandedOverByTheSiteReachesTheProgram) {
    frmCDROM f;
    QSignalSpy fin(f.brwWebBrowser, &Navigateur::NavigationTerminee);
    f.Initialisation(dossier.Programme() + "\\site\\panier.htm;");
    // The navigation may already have ended inside Initialisation, and wait sees just later
    // signals, so the count is looked at first.
    ASSERT_TRUE(fin.count() > 0 || fin.wait(30000));
    EXPECT_EQ(f.brwWebBrowser->Adresse().host(), "127.0.0.1");
    // The path has no "site" in it: the folder served is the one that holds the page.
    EXPECT_EQ(f.brwWebBrowser->Adresse().path(), "/panier.htm");
    // The answer is set beforehand, because the question comes up while the basket is being
    // received.
    Repondeur().Repondra(Plateforme::Reponse::Oui);
    f.brwWebBrowser->Vue()->page()->runJavaScript(QString::fromUtf8(
        "put_panier('A1','Chaise \"bois\"','10,00','8,36','0','2');put_panier('B2','Lampe €','-12,50','1','0','1');"
        "integre_panier();"));
    // The wait serves to run the event loop in steps of up to 100 ms; it stops once the basket
    // arrives, or after about ten seconds.
    for (int i = 0; i < 100 && e.G_Panier.isEmpty(); ++i) fin.wait(100);
    EXPECT_EQ(e.G_Panier, QString::fromUtf8("\nA1\tChaise \"bois\"\t10,00\t2\t8,36\t0\nB2\tLampe €\t-12,50\t1\t1\t0"));
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().appels.at(0).demande.texte, "Vider le panier dans le document courant ??");
}

TEST_F(Visionneuse, MessagesOfOtherPagesAreIgnoredAndVQEXITCloses) {
    frmCDROM f;
    QSignalSpy fin(f.brwWebBrowser, &Navigateur::NavigationTerminee);
    f.Initialisation(dossier.Programme() + "\\site\\panier.htm");
    ASSERT_TRUE(fin.count() > 0 || fin.wait(30000));
    const QUrl liste = f.brwWebBrowser->Adresse();
    // Same host but another port, so it counts as another site. The two messages after it come
    // from the right page but carry no basket. None of the three may raise the question.
    f.TraiteStatut("PANIER=A1%09x%0910%092", QUrl("http://127.0.0.1:1/page.htm"));
    f.TraiteStatut("PANIER=", liste);
    f.TraiteStatut(" ", liste);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    EXPECT_TRUE(e.G_Panier.isEmpty());
    // A refused question is still asked once, but leaves G_Panier as it was.
    Repondeur().Repondra(Plateforme::Reponse::Non);
    f.TraiteStatut("PANIER=A1%09x%0910%092", liste);
    EXPECT_EQ(Repondeur().appels.size(), 1);
    EXPECT_TRUE(e.G_Panier.isEmpty());
    // Shown first, since a window that was never visible would pass the check without closing.
    f.show();
    f.TraiteStatut("VQEXIT", liste);
    EXPECT_FALSE(f.isVisible());
}

TEST(ServeurSiteLocal, RequestsStayInTheirFolder) {
    DossierTemporaire d;
    QDir(d.Local()).mkpath("site/sous");
    d.Ecrit("site/a.htm", "a");
    d.Ecrit("site/sous/b.js", "b");
    d.Ecrit("site/.cache", "c");
    d.Ecrit("dehors.txt", "x");
    const QString racine = d.Local() + "/site";
    struct Cas {
        const char* chemin;
        bool servi;
    };
    // The refused files dehors.txt and .cache do exist, so it is the rule that stops them, not
    // their absence. A query is cut off before the search, "%2e%2e" is treated like "..", and a
    // backslash is refused even where the path would end inside the folder.
    const Cas cas[] = {{"/a.htm", true},          {"/sous/b.js?x=1", true}, {"/../dehors.txt", false},
                       {"/%2e%2e/dehors.txt", false}, {"/.cache", false},   {"/sous", false},
                       {"/absent.htm", false},    {"/sous\\..\\a.htm", false}};
    for (const Cas& c : cas)
        EXPECT_EQ(!ServeurSiteLocal::FichierDemande(racine, c.chemin).isEmpty(), c.servi) << c.chemin;
}

} // namespace
