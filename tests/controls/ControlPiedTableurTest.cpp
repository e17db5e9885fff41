/*
 * Checks a footer row of text zones: where they are placed, how a key finds its zone, and what
 * Clear and a full row do. Zones count from 0, keep the order of add_zone, and are placed again
 * when maj_zone changes a text.
 */
#include "controls/ControlPiedTableur.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

struct Pied : ::testing::Test {
    ControlPiedTableur pied;
    // A zone is as wide as its text plus 200 units, so expectations follow the footer's own
    // measure.
    int Largeur(const QString& texte) const { return pied.LargeurTexte(texte) + 200; }
};

} // namespace

TEST_F(Pied, ZonesSideBySideFromTheLeft) {
    pied.add_zone("AcTuAlIsEr", "Actualisation: 12/03/24");
    pied.add_zone("Montant", "S(Montant)=0");
    const int w1 = Largeur("Actualisation: 12/03/24"), w2 = Largeur("S(Montant)=0");
    EXPECT_EQ(pied.Zone(0).Left, 1);
    EXPECT_EQ(pied.Zone(0).Top, 20);
    EXPECT_EQ(pied.Zone(0).Height, 255);
    EXPECT_EQ(pied.Zone(0).Width, w1);
    // With w1 = 1000 the second zone starts at 1 + 1000 + 30 = 1031.
    EXPECT_EQ(pied.Zone(1).Left, 1 + w1 + 30);
    EXPECT_EQ(pied.Zone(1).Right(), 1 + w1 + 30 + w2);

    // A longer text widens its zone and pushes the next ones.
    pied.maj_zone("AcTuAlIsEr", "Actualisation: 12/03/2024 à 10:00");
    const int w1b = Largeur("Actualisation: 12/03/2024 à 10:00");
    EXPECT_GT(w1b, w1);
    EXPECT_EQ(pied.Zone(1).Left, 1 + w1b + 30);
    pied.maj_zone("inconnue", "x");
    EXPECT_EQ(pied.Zone(1).Caption, "S(Montant)=0");
}

TEST_F(Pied, SameKeyTwiceUpdatesTheFirstOnly) {
    pied.add_zone("Qte", "S(Qté)=0");
    pied.add_zone("Qte", "Nb(Qté)=0");
    pied.maj_zone("Qte", "S(Qté)=12");
    EXPECT_EQ(pied.Zone(0).Caption, "S(Qté)=12");
    EXPECT_EQ(pied.Zone(1).Caption, "Nb(Qté)=0");
}

TEST_F(Pied, ClearHidesZonesWhoseOldKeysStayHidden) {
    pied.add_zone("Ancien", "S(A)=0");
    pied.add_zone("Autre", "S(B)=0");
    pied.add_zone("Vieux", "S(C)=0");
    pied.Clear();
    EXPECT_EQ(pied.nb_zones(), 0);
    pied.add_zone("N1", "S(N1)=0");
    pied.add_zone("N2", "S(N2)=0");
    const int gauche2 = pied.Zone(1).Left;
    // N1 and N2 took over zones 0 and 1, but zone 2 still holds the key "Vieux": its caption
    // changes, it stays hidden and the shown zones do not move.
    pied.maj_zone("Vieux", "S(C)=99999999999");
    EXPECT_FALSE(pied.Zone(2).Visible);
    EXPECT_EQ(pied.Zone(2).Caption, "S(C)=99999999999");
    EXPECT_EQ(pied.Zone(1).Left, gauche2);
    EXPECT_TRUE(pied.Zone(0).Visible);
}

TEST_F(Pied, TwentiethZoneAcceptedTwentyFirstRefused) {
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(pied.add_zone(QStringLiteral("Z%1").arg(i), "t"));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    // Keys Z0 to Z19 fill all twenty places, so this one is refused with one message.
    EXPECT_FALSE(pied.add_zone("Z20", "t"));
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Erreur: Dépassement de capacité: Trop de lignes CALCUL_COLONNE !!");
    EXPECT_EQ(pied.nb_zones(), 20);
    EXPECT_EQ(pied.Zone(19).Tag, "Z19");
}
