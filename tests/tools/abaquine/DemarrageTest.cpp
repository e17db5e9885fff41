// The tape calculator loads Qt's French translations at its start: Qt's own boxes then say
// "Annuler" from the first one.
#include "tests/support/Demarrage.h"
#include "tools/abaquine/frmMain.h"

#include <gtest/gtest.h>

TEST(DemarrageAbaquine, StartsWithQtsBoxesInFrench) {
    Demarrage::ChaqueProgrammeDemarreEnFrancais("DemarrageAbaquine.StartsWithQtsBoxesInFrench",
                                                {{"Abaquine", Abaquine::PrepareApplication}});
}
