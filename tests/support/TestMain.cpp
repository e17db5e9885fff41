// The main of every test program: an offscreen application (a core one for the libraries
// without widgets), the scripted message service,
// an end of program that throws, and settings kept in a temporary folder.
#include "tests/support/TestSupport.h"
#include "platform/Hotes.h"

#ifdef QV_TEST_CORE
#include <QCoreApplication>
using ApplicationEssai = QCoreApplication;
#else
#include <QApplication>
using ApplicationEssai = QApplication;
#endif
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
RepondeurScripte* g_repondeur = nullptr;

class Remise : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        g_repondeur->Vide();
        Plateforme::RemetHotes();
    }
};
} // namespace

RepondeurScripte& Repondeur() { return *g_repondeur; }

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                   : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir reglages(QDir::tempPath() + "/qv-reglages-XXXXXX");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, reglages.path());
    ApplicationEssai app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    RepondeurScripte repondeur;
    g_repondeur = &repondeur;
    Plateforme::InstalleServiceMessages(&repondeur);
    Plateforme::InstalleFinProgramme([](int code) { throw Plateforme::FinProgrammeDemandee(code); });
    ::testing::UnitTest::GetInstance()->listeners().Append(new Remise);
    return RUN_ALL_TESTS();
}
