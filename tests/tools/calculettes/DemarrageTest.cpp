// Each calculator loads Qt's French translations at its start: Qt's own boxes then say
// "Annuler" from the first one.
#include "tests/support/Demarrage.h"
#include "tools/monnexa/frmMain.h"
#include "tools/pretoval/frmMain.h"
#include "tools/tarivo/frmMain.h"

#include <gtest/gtest.h>

TEST(DemarrageCalculettes, EachStartsWithQtsBoxesInFrench) {
    Demarrage::ChaqueProgrammeDemarreEnFrancais("DemarrageCalculettes.EachStartsWithQtsBoxesInFrench",
                                                {{"Monnexa", Monnexa::PrepareApplication},
                                                 {"Pretoval", Pretoval::PrepareApplication},
                                                 {"Tarivo", Tarivo::PrepareApplication}});
}
