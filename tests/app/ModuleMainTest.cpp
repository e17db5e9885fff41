#include "app/ModuleMain.h"
#include "core/EtatApplication.h"
#include "platform/Reglages.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

using Plateforme::FinProgrammeDemandee;

namespace {

const QString MessageDate = QString::fromUtf8(
    "Incompatibilité des paramètres régionaux (panneau de configuration): \r\n"
    "La date doit être sous la forme JJ/MM/AA ou JJ/MM/AAAA");

struct FormatDate {
    explicit FormatDate(const QString& f) {
        Plateforme::Reglages::Ecrit(QString(), "Regional", "FormatDateCourte", f);
    }
    ~FormatDate() { Plateforme::Reglages::Supprime(QString(), "Regional", "FormatDateCourte"); }
};

// True when the start goes on; false when it showed the date message and ended.
bool DateAcceptee(const QString& format, const QDate& jour) {
    FormatDate f(format);
    Repondeur().Vide();
    try {
        ModuleMain::VerifieDateRegionale(jour);
        return Repondeur().appels.isEmpty();
    } catch (const FinProgrammeDemandee&) {
        EXPECT_EQ(Repondeur().appels.size(), 1);
        EXPECT_EQ(Repondeur().Dernier().demande.texte, MessageDate);
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
        EXPECT_EQ(Repondeur().Dernier().demande.boutons, Plateforme::Boutons::OK);
        return false;
    }
}

} // namespace

TEST(ModuleMain, EditionTableChoosesTheParameterFile) {
    struct Cas { const char* exe; const char* args; const char* attendu; };
    const Cas cas[] = {
        {"/opt/qv/orsezrd_demo", "", "BD2_ZRD.bd2"},     {"/opt/qv/ORSEZRD", "", "BD2_ZRD.bd2"},
        {"/opt/qv/OrseYlt.exe", "", "BD2_YLT.bd2"},      {"/opt/qv/ORSEXJ2.exe", "", "BD2.bd2"},
        {"/opt/qv/orsexj", "", "BD2_XJ.bd2"},            {"/opt/qv/Selvane", "", "selvane.bd2"},
        {"/opt/qv/glebanor", "", "glebanor.bd2"},        {"/opt/qv/OVRANDE.exe", "", "ovrande.bd2"},
        {"/opt/qv/cordalis", "", "cordalis.bd2"},        {"/opt/qv/quorvantalis", "", "BD2.bd2"},
        {"/opt/qv/ORSEZRD_ACHATS", "", "BD2_ZRD.bd2"},   {"/opt/qv/SELVANE.exe", "autre.bd2", "autre.bd2"},
        {"/opt/qv/x", "mon fichier.bd2", "mon fichier.bd2"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ModuleMain::NomFichierParametres(c.args, c.exe), c.attendu) << c.exe;
}

TEST(ModuleMain, ApplicationFolderIsTheExecutablesAsInvoked) {
    EXPECT_EQ(ModuleMain::DossierApplication("/opt/qv/orsezrd"), "\\opt\\qv");
    EXPECT_EQ(ModuleMain::DossierApplication("/quorvantalis"), "\\");
    EXPECT_EQ(ModuleMain::DossierApplication("demo/bin/../quorvantalis"),
              QString(QDir::currentPath() + "/demo").replace('/', '\\'));
}

TEST(ModuleMain, RegionalDateFormat) {
    const QDate jour13(2026, 12, 21), jour5(2026, 12, 5);
    EXPECT_TRUE(DateAcceptee("dd/MM/yyyy", jour13));
    EXPECT_TRUE(DateAcceptee("dd/MM/yy", jour13));
    EXPECT_TRUE(DateAcceptee("dd.MM.yyyy", jour13));
    EXPECT_TRUE(DateAcceptee("d-M-yy", jour13));
    EXPECT_TRUE(DateAcceptee("yyyy-MM-dd", jour13));  // read year first
    EXPECT_FALSE(DateAcceptee("MM/dd/yyyy", jour13)); // month part above 12
    EXPECT_TRUE(DateAcceptee("MM/dd/yyyy", jour5));
    // A text the normaliser cannot read gives its fallback date, which passes.
    EXPECT_TRUE(DateAcceptee("d MMM yyyy", jour13));
}

TEST(ModuleMain, RootFolderIsRefused) {
    EXPECT_THROW(ModuleMain::VerifieDossierInstallation("\\"), FinProgrammeDemandee);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte,
              QString::fromUtf8("Erreur configuration: Le logiciel doit être installé dans un dossier "
                                "(et non directement sous un lecteur)"));
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    Repondeur().Vide();
    EXPECT_NO_THROW(ModuleMain::VerifieDossierInstallation("\\opt\\Appli"));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST(ModuleMain, MainSetsThePathsThenChecks) {
    FormatDate f("dd/MM/yyyy");
    EXPECT_EQ(ModuleMain::Main({"/opt/qv/orseylt", ""}), 0);
    EXPECT_DOUBLE_EQ(ModuleMain::PI, 3.14159265358979);
    EXPECT_EQ(G_frmMain().G_PathBD2, "BD2_YLT.bd2");
    EXPECT_EQ(G_frmMain().G_AppPath, "\\opt\\qv");
    EXPECT_THROW(ModuleMain::Main({"/quorvantalis"}), FinProgrammeDemandee);
}
