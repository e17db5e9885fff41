#pragma once
// Tests that a parent test runs in a process of its own (this same program, started on that
// one test with an environment variable set). They are registered only in such a process:
// a plain run neither lists nor runs them.
#include <gtest/gtest.h>

#include <cstdlib>

namespace EssaiEnfant {

template <class Parent, class Essai>
bool Enregistre(const char* suite, const char* nom, const char* variable, const char* fichier, int ligne) {
    const char* valeur = std::getenv(variable);
    if (!valeur || !*valeur) return false;
    ::testing::RegisterTest(suite, nom, nullptr, nullptr, fichier, ligne, []() -> Parent* { return new Essai; });
    return true;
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
