// The backup program loads Qt's French translations at its start: Qt's own boxes then say
// "Annuler" from the first one.
#include "tests/support/Demarrage.h"
#include "tools/remparo/frmMain.h"

#include <gtest/gtest.h>

TEST(DemarrageRemparo, StartsWithQtsBoxesInFrench) {
    Demarrage::ChaqueProgrammeDemarreEnFrancais("DemarrageRemparo.StartsWithQtsBoxesInFrench",
                                                {{"Remparo", Remparo::PrepareApplication}});
}
