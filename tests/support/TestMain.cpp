// The main of every test program: an offscreen application (a core one for the libraries
// without widgets), the scripted message service,
// an end of program that throws, and settings kept in a temporary folder.
#include "tests/support/TestSupport.h"
#include "platform/Hotes.h"

#ifdef QV_TEST_CORE
#include <QCoreApplication>
using ApplicationEssai = QCoreApplication;
#else
#include "platform/fenetres/Polices.h"
#include "tests/support/Ecran.h"
#include <QApplication>
using ApplicationEssai = QApplication;
#endif
#include <QDir>
#include <QFile>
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
    QTemporaryDir reglages(QDir::tempPath() + "/qv-reglages-XXXXXX");
    // The offscreen screen of a common office monitor, so that a window too big for one shows.
    QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
    if (plateforme.isEmpty() || plateforme == "offscreen") {
        QFile ecran(reglages.path() + "/ecran.json");
        if (ecran.open(QIODevice::WriteOnly))
            ecran.write(R"({"screens": [{"name": "essai", "x": 0, "y": 0, "width": 1600, "height": 900,)"
                        R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        plateforme = "offscreen:configfile=" + ecran.fileName().toLocal8Bit();
    }
    qputenv("QT_QPA_PLATFORM", plateforme);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, reglages.path());
    ApplicationEssai app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    RepondeurScripte repondeur;
    g_repondeur = &repondeur;
    Plateforme::InstalleServiceMessages(&repondeur);
    Plateforme::InstalleFinProgramme([](int code) { throw Plateforme::FinProgrammeDemandee(code); });
    ::testing::UnitTest::GetInstance()->listeners().Append(new Remise);
#ifndef QV_TEST_CORE
    // The windows are seen in the faces the program itself takes.
    Plateforme::PreparePolices();
    Ecran::InstalleVerificateur();
#endif
    return RUN_ALL_TESTS();
}
