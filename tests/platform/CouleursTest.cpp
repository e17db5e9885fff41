#include "platform/Couleurs.h"

#include <gtest/gtest.h>

// Red is the low byte: 0x030201 is red 1, green 2, blue 3.
TEST(Couleurs, RedIsTheLowByteBothWays) {
    EXPECT_EQ(Couleurs::VersQColor(0x030201), QColor(1, 2, 3));
    EXPECT_EQ(Couleurs::DeQColor(QColor(1, 2, 3)), 0x030201);
}
