#pragma once
// Tests that a parent test runs in a process of its own (this same program, started on that
// one test with an environment variable set). They are registered only in such a process:
// a plain run neither lists nor runs them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <cstdlib>
#include <unistd.h>
#include <functional>
#include <utility>
#include <vector>

namespace EssaiEnfant {

template <class Parent, class Essai>
bool Enregistre(const char* suite, const char* nom, const char* variable, const char* fichier, int ligne) {
    const char* valeur = std::getenv(variable);
    if (!valeur || !*valeur) return false;
    ::testing::RegisterTest(suite, nom, nullptr, nullptr, fichier, ligne, []() -> Parent* { return new Essai; });
    return true;
}

// Starts this test program on the child test `filtre`, with these variables added to the
// environment and its outputs merged; modificateur, when given, runs in the child before the
// program (a limit to set, a signal to reset). False when it does not start.
inline bool DemarreEnfant(QProcess& enfant, const QString& filtre,
                          const std::vector<std::pair<QString, QString>>& variables,
                          const std::function<void()>& modificateur = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [nom, valeur] : variables) env.insert(nom, valeur);
    enfant.setProcessEnvironment(env);
    enfant.setProcessChannelMode(QProcess::MergedChannels);
    if (modificateur) enfant.setChildProcessModifier(modificateur);
    enfant.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filtre});
    return enfant.waitForStarted();
}

// In a child that its parent kills at a moment of its choosing: lets events run until then, or
// until the parent is gone (the child then ends, its test cut short).
inline void AttendDEtreTue() {
    const pid_t parent = ::getppid();
    QEventLoop boucle;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, &boucle, [&boucle, parent] {
        if (::getppid() != parent) boucle.quit();
    });
    guet.start(100);
    boucle.exec();
}

} // namespace EssaiEnfant

#define QV_TEST_ENFANT_(suite, nom, parent, variable)                                                        \
    class suite##_##nom##_Enfant : public parent {                                                           \
    public:                                                                                                  \
        void TestBody() override;                                                                            \
    };                                                                                                       \
    [[maybe_unused]] static const bool suite##_##nom##_enregistre =                                          \
        ::EssaiEnfant::Enregistre<parent, suite##_##nom##_Enfant>(#suite, #nom, variable, __FILE__, __LINE__); \
    void suite##_##nom##_Enfant::TestBody()

// TEST and TEST_F of a child, present only when `variable` is set and not empty.
#define TEST_ENFANT(suite, nom, variable) QV_TEST_ENFANT_(suite, nom, ::testing::Test, variable)
#define TEST_F_ENFANT(fixture, nom, variable) QV_TEST_ENFANT_(fixture, nom, fixture, variable)
