/*
 * Shows the splash and about windows for a table of settings and compares texts, visible labels,
 * colours and sizes with what each case expects. IdentiteLogin puts a settings object into Look
 * for one pass of the loop, and the test changes that object before it builds the window. The
 * about window takes its texts from a second object, G_appli, while its look comes from the
 * login's.
 */
#include "controls/SiteFabricant.h"
#include "app/VersionProgramme.h"
#include "app/frmAbout.h"
#include "app/frmSplash.h"
#include "core/services/Look.h"
#include "core/modele/ClassApplication.h"
#include "platform/Twips.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The login's settings object for one test.
class IdentiteLogin {
public:
    // Look is given the same shared object as the test holds, so fields changed through appli
    // afterwards still reach the windows.
    IdentiteLogin() : appli(std::make_shared<ClassApplication>()) {
        appli->NomProduit = "Vellacorde";
        appli->ZelphaneDansLogin = appli->ZelphaneDansSplash = true;
        Look::DefinitApplicationLogin(appli);
    }
    // Withdraws the settings so the next case or test does not inherit them. A window declared
    // after this object is destroyed before it.
    ~IdentiteLogin() { Look::DefinitApplicationLogin(nullptr); }
    std::shared_ptr<ClassApplication> appli;
};

// isHidden tells the widget's own state, whereas isVisible would also depend on the window around
// it.
bool Montre(const QWidget* w) { return !w->isHidden(); }

} // namespace

TEST(Splash, ShowsTheLoginsIdentity) {
    struct Cas { const char* client; bool dansSplash; bool realisation; bool credit; const char* image; };
    // The client's name is compared with its case: OSTRELLE has its own image, ostrelle falls back
    // to ImageZelphane1. OSTRELLE also shows LabZelphane1 without LabCredit.
    const Cas cas[] = {
        {"", true, true, true, "ImageZelphane1"},        {"", false, false, false, "ImageZelphane1"},
        {"OSTRELLE", true, true, false, "ImageOSTRELLE"}, {"MIRVAUD", true, true, true, "ImageMIRVAUD"},
        {"TREVANNE", false, false, false, "ImageTREVANNE"}, {"ostrelle", true, true, true, "ImageZelphane1"},
    };
    for (const Cas& c : cas) {
        IdentiteLogin id;
        id.appli->NomClient = c.client;
        id.appli->NomProduit = "Commerce Plus";
        id.appli->ZelphaneDansSplash = c.dansSplash;
        frmSplash s;
        s.show();
        EXPECT_EQ(s.NomProduit->text(), "Commerce Plus");
        EXPECT_EQ(s.version->text(), VersionProgramme::Texte());
        EXPECT_EQ(Montre(s.LabZelphane1), c.realisation) << c.client;
        EXPECT_EQ(Montre(s.LabCredit), c.credit) << c.client;
        for (QLabel* image : {s.ImageZelphane1, s.ImageMIRVAUD, s.ImageTREVANNE, s.ImageOSTRELLE})
            EXPECT_EQ(Montre(image), image->objectName() == c.image) << c.client << " " << image->objectName().toStdString();
        // The size is in twips; at 96 dpi, 15 twips to the pixel, this is 562 by 218 pixels.
        EXPECT_EQ(s.size(), Twips::TailleVersPixels(8430, 3270));
        EXPECT_EQ(s.Shape1->geometry(), s.rect());
        EXPECT_EQ(s.Label1->text(), "Chargement en cours ... Veuillez patienter !");
        EXPECT_EQ(s.LabZelphane1->text(), QString::fromUtf8("Une Réalisation"));
        EXPECT_TRUE(s.windowFlags() & Qt::FramelessWindowHint);
        QString message = "Chargement schéma BD en cours ...";
        s.MessageEnCours(message);
        EXPECT_EQ(s.Message->text(), message);
    }
}

TEST(Splash, VersionTextHasThreeNumbers) {
    EXPECT_TRUE(QRegularExpression("^Version \\d+\\.\\d+\\.\\d+$").match(VersionProgramme::Texte()).hasMatch())
        << VersionProgramme::Texte().toStdString();
    // The pattern above would accept the numbers in the wrong order; this fixes which comes first.
    EXPECT_EQ(VersionProgramme::Texte(), QString("Version %1.%2.%3")
                                             .arg(VersionProgramme::Majeure())
                                             .arg(VersionProgramme::Mineure())
                                             .arg(VersionProgramme::Revision()));
}

TEST(APropos, ShowsTheSupplier) {
    struct Cas { const char* look; const char* tel; bool lien; QColor texte; QColor orange; };
    const QColor blanc(Qt::white), noir(Qt::black), orange(0xFF, 0x80, 0x00);
    // Looks 2013 and 2016 are black throughout; an empty look and 2010 give white text with orange
    // for the phone and the site.
    const Cas cas[] = {
        {"", "01 02 03", true, blanc, orange}, {"2013", "01 02 03", false, noir, noir},
        {"2016", "", true, noir, noir},        {"2010", "", false, blanc, orange},
    };
    for (const Cas& c : cas) {
        IdentiteLogin id;
        id.appli->Look = c.look;
        auto appli = std::make_shared<ClassApplication>();
        appli->NomProduit = "Commerce Plus";
        appli->ZelphaneDansLogin = c.lien;
        appli->Founisseur = {QString::fromUtf8("Sté Durand"), "1 rue A", "Second", "75001 Paris", c.tel};
        frmAbout a;
        // Set after construction and before show, so the labels are filled from it no sooner than
        // this.
        a.G_appli = appli;
        a.show();
        EXPECT_EQ(a.NomProduit->text(), "Commerce Plus");
        EXPECT_EQ(a.version->text(), VersionProgramme::Texte());
        EXPECT_EQ(a.Fournisseur->text(), QString::fromUtf8("Sté Durand"));
        EXPECT_EQ(a.Adresse1->text(), "1 rue A");
        EXPECT_EQ(a.CPVille->text(), "75001 Paris");
        EXPECT_EQ(a.TelFournisseur->text(), c.tel);
        EXPECT_EQ(Montre(a.LabTelFournisseur), QString(c.tel) != "") << c.look;
        EXPECT_EQ(Montre(a.SiteInternet), c.lien) << c.look;
        EXPECT_EQ(a.LabTelFournisseur->text(), QString::fromUtf8("Tél.:"));
        // The second address line is stored in the settings but appears in no label.
        for (QLabel* l : a.findChildren<QLabel*>()) EXPECT_NE(l->text(), "Second");
        EXPECT_EQ(a.palette().color(QPalette::Window), Couleurs::VersQColor(Look::CouleurFondFenetre()));
        for (QLabel* l : {a.NomProduit, a.version, a.Fournisseur, a.Adresse1, a.CPVille})
            EXPECT_EQ(l->palette().color(QPalette::WindowText), c.texte) << c.look << " " << l->objectName().toStdString();
        // The cast gives the braced list one element type, as SiteInternet is not declared as a
        // plain QLabel.
        for (QLabel* l : {a.LabTelFournisseur, a.TelFournisseur, static_cast<QLabel*>(a.SiteInternet)})
            EXPECT_EQ(l->palette().color(QPalette::WindowText), c.orange) << c.look << " " << l->objectName().toStdString();
        // The margin is 240 twips on both sides: at 96 dpi, 548 - 2 * 16 = 516 pixels.
        EXPECT_EQ(a.NomProduit->width(), a.width() - 2 * Twips::VersPixels(240));
        EXPECT_EQ(a.version->width(), a.NomProduit->width());
        EXPECT_EQ(a.size(), Twips::TailleVersPixels(8220, 4785));
        EXPECT_EQ(a.SiteInternet->text(), SiteFabricant::Adresse());
    }
}
