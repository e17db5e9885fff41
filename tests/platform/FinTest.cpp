// The ends of a run: the steps an immediate end still takes, a signal read in the event
// loop, and the faces a run draws with.
#include "platform/FinProgramme.h"
#include "platform/FinSurSignal.h"
#include "platform/Messages.h"
#include "platform/fenetres/Polices.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TestEnfant.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QProcess>
#include <QElapsedTimer>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Plateforme;

namespace {

// Runs the event loop until fait holds, for at most a few seconds.
bool Attend(const std::function<bool()>& fait) {
    QElapsedTimer duree;
    duree.start();
    while (!fait() && duree.elapsed() < DelaiAttente) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Asked once more after the loop, so that a condition met during the last turn counts even
    // when the time has run out.
    return fait();
}

} // namespace

TEST(FinProgramme, StepsRunLatestFirstOnceAndOnlyWhileInPlace) {
    QStringList faits;
    {
        // Destroyed at the end of this block, before the program's end is asked for, so its text
        // must not appear in faits.
        const EtapeFinProgramme retiree([&] { faits << "retirée"; });
    }
    // Put in place first, hence run last: faits must read "seconde", then "première".
    const EtapeFinProgramme premiere([&] { faits << "première"; });
    const EtapeFinProgramme seconde([&] {
        faits << "seconde";
        // A step that ends the program again neither loops nor stops the others.
        FinProgramme(5);
    });
    // Under the tests the end throws instead of leaving the process, which lets the case look at
    // what the steps did.
    EXPECT_THROW(FinProgramme(2), FinProgrammeDemandee);
    EXPECT_EQ(faits, (QStringList{"seconde", "première"}));
    // Both steps are still in scope but have already run: the second end throws again and the list
    // keeps its two entries.
    EXPECT_THROW(FinProgramme(2), FinProgrammeDemandee);
    EXPECT_EQ(faits.size(), 2);
}

TEST(FinSurSignal, EachSignalRunsTheEndInTheEventLoop) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        // A background job starts with SIGINT ignored: the case needs the default.
        struct sigaction avant {};
        // With no new action given, sigaction only reads the present one. It is kept in avant and
        // put back at the end of the turn, so the test process leaves as it came.
        sigaction(signal, nullptr, &avant);
        ::signal(signal, SIG_DFL);
        // No signal has the number 0, so 0 means that nothing has been received yet.
        int recu = 0;
        {
            // The inner block bounds the life of fin: its destruction must give the signal its
            // default action back, which is read just after.
            FinSurSignal fin([&recu](int s) { recu = s; });
            ASSERT_EQ(::raise(signal), 0);
            // Nothing runs inside the handler.
            EXPECT_EQ(recu, 0);
            // The callback comes only once events are processed, so the wait has to turn the event
            // loop rather than sleep.
            EXPECT_TRUE(Attend([&recu] { return recu != 0; })) << signal;
            EXPECT_EQ(recu, signal);
        }
        struct sigaction apres {};
        sigaction(signal, nullptr, &apres);
        EXPECT_EQ(apres.sa_handler, SIG_DFL) << signal;
        sigaction(signal, &avant, nullptr);
    }
}

TEST(FinSurSignal, SignalIgnoredAtTheStartStaysIgnored) {
    struct sigaction avant {};
    sigaction(SIGHUP, nullptr, &avant);
    ::signal(SIGHUP, SIG_IGN);
    {
        // Had fin replaced the ignored action, the signal raised below would reach this callback
        // on the next turn of the event loop.
        bool recu = false;
        FinSurSignal fin([&recu](int) { recu = true; });
        struct sigaction pendant {};
        sigaction(SIGHUP, nullptr, &pendant);
        EXPECT_EQ(pendant.sa_handler, SIG_IGN);
        ASSERT_EQ(::raise(SIGHUP), 0);
        QCoreApplication::processEvents();
        EXPECT_FALSE(recu);
    }
    sigaction(SIGHUP, &avant, nullptr);
}

// Run by SecondSignalEndsAtOnce in a process of its own.
TEST_ENFANT(FinSurSignal, SecondSignalEnfant, "QV_SIGNAL_TEMOIN") {
    const QString temoin = qEnvironmentVariable("QV_SIGNAL_TEMOIN");
    bool fini = false;
    // The callback is entered from the event loop for the first signal. The second one must end
    // the process inside raise, so that neither the file nor fini is ever written.
    FinSurSignal fin([&](int) {
        // The end is under way when the second signal comes.
        ::raise(SIGTERM);
        QFile f(temoin);
        if (f.open(QIODevice::WriteOnly)) f.write("fin menée à son terme");
        fini = true;
    });
    ::raise(SIGTERM);
    Attend([&fini] { return fini; });
}

TEST(FinSurSignal, SecondSignalEndsAtOnce) {
    DossierTemporaire dossier;
    const QString temoin = dossier.Local() + "/temoin";
    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child case reads the path of its file from this variable.
    env.insert("QV_SIGNAL_TEMOIN", temoin);
    enfant.setProcessEnvironment(env);
    // Starts this same test program again, limited to the one child case, because the exit being
    // tested would take the whole test run with it.
    enfant.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=FinSurSignal.SecondSignalEnfant"});
    ASSERT_TRUE(enfant.waitForFinished(60000));
    // A normal exit means that the process left with a code of its own; one killed by the signal's
    // default action would read as a crash.
    EXPECT_EQ(enfant.exitStatus(), QProcess::NormalExit);
    // SIGTERM is 15, so the code expected is 143.
    EXPECT_EQ(enfant.exitCode(), 128 + SIGTERM) << enfant.readAll().toStdString();
    // The file would be written after the second raise; its absence shows that the first end was
    // cut short there.
    EXPECT_FALSE(QFile::exists(temoin));
}

TEST(Messages, StandardErrorServiceAnswersAsAClosedBox) {
    struct Cas { Boutons boutons; Reponse attendue; };
    // Each set of buttons with the answer that stands for closing the box: Annuler where there is
    // one, otherwise Non, Ignorer or the lone OK.
    const Cas cas[] = {
        {Boutons::OK, Reponse::OK},
        {Boutons::OKAnnuler, Reponse::Annuler},
        {Boutons::OuiNon, Reponse::Non},
        {Boutons::OuiNonAnnuler, Reponse::Annuler},
        {Boutons::ReessayerAnnuler, Reponse::Annuler},
        {Boutons::AbandonReessayerIgnorer, Reponse::Ignorer},
    };
    // The service is shared by the whole process. Repondeur is put back at the end, or later cases
    // would write to standard error instead of being answered.
    InstalleServiceMessages(&ServiceErreurStandard());
    for (const Cas& c : cas) {
        ::testing::internal::CaptureStderr();
        const Reponse r = MsgBox("Écriture impossible", c.boutons, "Attention");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Attention: Écriture impossible\n");
        EXPECT_EQ(r, c.attendue);
    }
    // The proposed value "x" is not taken as an answer: the input counts as cancelled.
    EXPECT_FALSE(InputBox("Nom ?", "T", "x").has_value());
    InstalleServiceMessages(&Repondeur());
}

TEST(Messages, UntitledMessagesTakeTheProgramsTitle) {
    EXPECT_EQ(TitreProgramme(), QGuiApplication::applicationDisplayName());
    DefinitTitreProgramme("Produit");
    EXPECT_EQ(TitreProgramme(), "Produit");
    // An empty title brings the application's display name back, which also leaves the shared
    // title as the other cases expect it.
    DefinitTitreProgramme(QString());
    EXPECT_EQ(TitreProgramme(), QGuiApplication::applicationDisplayName());
}

TEST(Polices, WindowsFacesDrawWithFreeFacesOfTheirMetrics) {
    const QFont avant = QApplication::font();
    PreparePolices();
    // Called twice on purpose: a second call that added its substitutes again would make the
    // joined names below read "liberation sans|liberation sans".
    PreparePolices();
    struct Cas { const char* concue; const char* libre; };
    const Cas cas[] = {
        {"Arial", "Liberation Sans"},        {"MS Sans Serif", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
        {"Century Gothic", "URW Gothic"},    {"Tahoma", "DejaVu Sans"},
        {"Verdana", "DejaVu Sans"},
    };
    // Qt keeps the faces' names in lower case.
    for (const Cas& c : cas)
        EXPECT_EQ(QFont::substitutes(c.concue).join('|').toStdString(), QString(c.libre).toLower().toStdString())
            << c.concue;
    EXPECT_EQ(QApplication::font().family().toStdString(), "Liberation Sans");
    EXPECT_EQ(QApplication::font().pointSize(), 8);
    // The set-up installs the free faces: the one asked for is the one drawn.
    EXPECT_EQ(QFontInfo(QFont("MS Sans Serif", 8)).family().toStdString(), "Liberation Sans");
    // Substitutions and the application's font are shared by the whole process, so both are undone
    // for the cases that follow.
    for (const Cas& c : cas) QFont::removeSubstitutions(c.concue);
    QApplication::setFont(avant);
}
