// The grid's template keywords on a page: multi-line values keep each line as text.
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/services/MultiUser.h"
#include "grid/ControlTableur.h"
#include "platform/texteriche/TamponTexte.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/TestSupport.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Members are destroyed in reverse order, so the grid goes before the table it was given, and the
// temporary folder goes last. TearDown runs earlier still, while all three exist.
class GabaritsTableur : public ::testing::Test {
protected:
    void SetUp() override {
        G_frmMain().G_AppPath = dossier.Programme();
        G_frmMain().G_Application = std::make_shared<ClassApplication>();
        MultiUser::G_Utilisateur = "DEFAUT";
        Disque::CreeDossier(dossier.Programme() + "\\DEFAUT");
        table = TableAvecCle("Clients");
        // The two columns differ in type because their line separators differ: in the cases below
        // the TEXTE value breaks at a semicolon, the TEXT2 value at a backslash followed by n.
        // IsMotCle lets a page name them as _Adresse and _Notes.
        for (const char* nom : {"Adresse", "Notes"})
            AjouteColonne(*table, nom, nom == QLatin1String("Adresse") ? "TEXTE" : "TEXT2", 30)->DescInternet->IsMotCle = true;
    }
    void TearDown() override { G_frmMain().G_Application.reset(); }
    // Renders one template against one record. The grid is initialised again on each call, so a
    // test can loop over cases with a single row each time.
    QString Page(const QString& adresse, const QString& notes, const QString& modele) {
        grille.Initialisation(BdEssai(), table, "", false, false, "SELECT", nullptr, "", -1);
        // The tab-separated fields follow the column order: key, Adresse, Notes. A tab inside a
        // value would shift the fields after it.
        grille.AddLignes("0000001\t" + adresse + '\t' + notes, false, false, true, true);
        // The row just added is made current so that the replacement has a record to read.
        grille.SetLigneCourante(1);
        TamponTexte tampon;
        tampon.ChargeTexte(modele);
        grille.RemplacerLesAttributs(*table, tampon, true, false, nullptr);
        return tampon.Source();
    }
    DossierTemporaire dossier;
    std::shared_ptr<ClassTable> table;
    ControlTableur grille;
};

TEST_F(GabaritsTableur, EachLineOfAMultiLineValueIsEscapedOnItsOwn) {
    struct Cas {
        const char* adresse;
        const char* notes;
        const char* attendu;
    };
    // The bar in the template separates the two values, so an empty Notes leaves a trailing bar.
    // Markup that wraps the whole value is kept, as with the B pair, while a b tag in the middle
    // is escaped. The br is added after escaping, otherwise it would show as text.
    const Cas cas[] = {
        {"Dupont & Fils;Paris", "", "Dupont &amp; Fils<br>Paris|"},
        {"A <b> \"x\" 'y';2", "", "A &lt;b&gt; &quot;x&quot; &#39;y&#39;<br>2|"},
        {"<B>Gras & co;suite</B>", "", "<B>Gras &amp; co<br>suite</B>|"},
        {"un", "l'un\\nl'autre & c", "un|l&#39;un<br>l&#39;autre &amp; c"},
        {"sans rien", "", "sans rien|"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Page(QString::fromUtf8(c.adresse), QString::fromUtf8(c.notes), "_Adresse|_Notes"),
                  QString::fromUtf8(c.attendu))
            << c.adresse;
}

TEST_F(GabaritsTableur, TheCompanyAddressKeepsItsLinesAsText) {
    G_frmMain().G_Application->SteAdresse = "12 rue A & B;75001 Paris";
    EXPECT_EQ(Page("x", "", "_SteAdresse"), "12 rue A &amp; B<br>75001 Paris");
}

// Each logo the page names, in whatever letter case: a picture of the program's parameters,
// or a blank where there is none.
TEST_F(GabaritsTableur, EachLogoNamedShowsItsPictureOrABlank) {
    // Only logos 1 and 3 get a file, with different extensions, so 2 and 4 take the blank path.
    dossier.Ecrit("Params/LogoPref1.jpg", "j");
    dossier.Ecrit("Params/LogoPref3.gif", "g");
    // Builds the expected tag. The path is percent-encoded as a URL, and the dimensions are asked
    // of the application, so the test fixes no size of its own.
    const auto image = [&](int n, const char* fichier) {
        const QString local = dossier.Local() + "/Params/" + fichier;
        return "<img src='" + QString::fromLatin1(QUrl::fromLocalFile(local).toEncoded()) + "' border='0' " +
               G_frmMain().G_Application->GetDimensionsLogoHtm(n) + ">";
    };
    // A keyword ends at its digit: _SteLogo4x gives the blank followed by x. Without the digit, or
    // with a letter missing, the text stays as it is.
    const std::pair<QString, QString> cas[] = {
        {"_SteLogo1", image(1, "LogoPref1.jpg")},
        {"a _stelogo1 b", "a " + image(1, "LogoPref1.jpg") + " b"},
        {"_SteLogo2", "&nbsp;"},
        {"_STELOGO3|_SteLogo4x", image(3, "LogoPref3.gif") + "|&nbsp;x"},
        {"_SteLogo et _SteLog5", "_SteLogo et _SteLog5"},
    };
    for (const auto& [modele, attendu] : cas) EXPECT_EQ(Page("x", "", modele), attendu) << modele.toStdString();
}

} // namespace
