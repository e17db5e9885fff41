#include "platform/FinProgramme.h"
#include "platform/Messages.h"
#include "platform/Reglages.h"
#include "platform/Twips.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Plateforme;

TEST(Messages, ScriptedAnswererRecordsAndAnswers) {
    Repondeur().Repondra(Reponse::Non);
    EXPECT_EQ(MsgBox("Question ?", Boutons::OuiNon, "Confirmation"), Reponse::Non);
    EXPECT_EQ(MsgBox("Suite", Boutons::OuiNonAnnuler), Reponse::Oui);
    ASSERT_EQ(Repondeur().appels.size(), 2);
    EXPECT_EQ(Repondeur().appels[0].demande.titre, "Confirmation");
    EXPECT_EQ(Repondeur().appels[0].demande.boutons, Boutons::OuiNon);
    Repondeur().Saisira(std::nullopt);
    EXPECT_FALSE(InputBox("Nom ?").has_value());
    EXPECT_EQ(InputBox("Nom ?", "T", "x").value(), "x");
}

TEST(FinProgramme, ThrowsInTests) {
    try {
        FinProgramme(3);
        FAIL();
    } catch (const FinProgrammeDemandee& e) {
        EXPECT_EQ(e.code, 3);
    }
}

TEST(Reglages, StoreAndRegistryRoundTrip) {
    Reglages::Ecrit("AppTest", "Settings", "MainLeft", "1200");
    EXPECT_EQ(Reglages::Lit("AppTest", "Settings", "MainLeft", "0"), "1200");
    EXPECT_EQ(Reglages::Lit("AppTest", "Settings", "Absent", "def"), "def");
    Reglages::Ecrit("AppTest", "Sec/tion", "a\\b", "v");
    EXPECT_EQ(Reglages::Lit("AppTest", "Sec/tion", "a\\b"), "v");
    Reglages::Supprime("AppTest", "Settings", "MainLeft");
    EXPECT_FALSE(Reglages::Existe("AppTest", "Settings", "MainLeft"));
    QString v;
    EXPECT_FALSE(Registre::Lit(RacineRegistre::UtilisateurCourant, "Software\\X", "Y", v));
    EXPECT_TRUE(Registre::Ecrit(RacineRegistre::UtilisateurCourant, "Software\\X", "Y", "z"));
    EXPECT_TRUE(Registre::Lit(RacineRegistre::UtilisateurCourant, "Software\\X", "Y", v));
    EXPECT_EQ(v, "z");
}

TEST(Twips, FifteenAPixel) {
    EXPECT_EQ(Twips::VersPixels(1500), 100);
    EXPECT_EQ(Twips::VersPixels(7), 0);
    EXPECT_EQ(Twips::VersPixels(8), 1);
    EXPECT_EQ(Twips::VersPixels(-15), -1);
    EXPECT_EQ(Twips::DePixels(2), 30);
}
