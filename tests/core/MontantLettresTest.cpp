/*
 * Checks amounts written out in French words. Whole amounts go from text through MontantEnLettres,
 * first for wording and limits, then for rounding to two decimals; the last test calls the helpers
 * for hundreds and single digits directly. Comparisons are exact, so the doubled and leading
 * spaces in the expected texts are part of the result.
 */
#include "core/ModuleLettreChiffre.h"

#include <gtest/gtest.h>

namespace {
// Units are passed in the singular; the function adds the plural itself, as in "Deux Euros et 50
// Centimes".
QString EnLettres(const char* montant) {
    return ModuleLettreChiffre::MontantEnLettres(QString::fromUtf8(montant), "Euro", "Centime");
}
} // namespace

// Zero and one take the singular. "Vingts" and "Cents" keep their s only at the end of the number:
// 80 gives "Quatre Vingts" but 80 000 gives "Quatre Vingt  Mille". Plain and no-break spaces may
// group thousands. Text that is no number, and amounts from 1 000 000 000 up in either sign, give
// empty text.
TEST(MontantEnLettres, WritesFrenchWords) {
    struct Cas { const char* montant; const char* attendu; };
    const Cas cas[] = {
        {"0,00", "Zéro Euro et 0 Centime"},
        {"1,01", "Un Euro et 1 Centime"},
        {"2,50", "Deux Euros et 50 Centimes"},
        {"-12,05", "Moins Douze  Euros et 5 Centimes"},
        {"21,00", "Vingt et Un Euros et 0 Centime"},
        {"71,00", "Soixante et Onze Euros et 0 Centime"},
        {"72,00", "Soixante Douze Euros et 0 Centime"},
        {"77,00", "Soixante Dix Sept Euros et 0 Centime"},
        {"91,00", "Quatre Vingt Onze Euros et 0 Centime"},
        {"99,00", "Quatre Vingt Dix Neuf Euros et 0 Centime"},
        {"80,00", "Quatre Vingts  Euros et 0 Centime"},
        {"81,00", "Quatre Vingt Un Euros et 0 Centime"},
        {"17,00", "Dix Sept Euros et 0 Centime"},
        {"10,00", "Dix  Euros et 0 Centime"},
        {"100,00", "Cent  Euros et 0 Centime"},
        {"200,00", "Deux Cents  Euros et 0 Centime"},
        {"201,00", "Deux Cent Un Euros et 0 Centime"},
        {"1 000,00", "  Mille  Euros et 0 Centime"},
        {"1\u00A0000,00", "  Mille  Euros et 0 Centime"},
        {"1000", "  Mille  Euros et 0 Centime"},
        {"80 000,00", "Quatre Vingt  Mille  Euros et 0 Centime"},
        {"200 000,00", "Deux Cent  Mille  Euros et 0 Centime"},
        {"1 000 000,00", "Un Million de  Euros et 0 Centime"},
        {"2 000 001,00", "Deux Millions Un Euros et 0 Centime"},
        {"999 999 999,99", "Neuf Cent Quatre Vingt Dix Neuf Millions Neuf Cent Quatre Vingt Dix Neuf Mille "
                           "Neuf Cent Quatre Vingt Dix Neuf Euros et 99 Centimes"},
        {"-0,50", "Moins Zéro Euro et 50 Centimes"},
        {"1000000000", ""},
        {"-1000000000", ""},
        {"douze", ""},
        {"", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(EnLettres(c.montant), QString::fromUtf8(c.attendu)) << c.montant;
}

// Rounding comes before the words and the limit: 1,999 carries into "Deux Euros", 2,505 goes up to
// 51 cents, -0,001 becomes zero and loses its "Moins", and 999999999,999 reaches 1 000 000 000 and
// gives empty text. A missing whole part counts as zero.
TEST(MontantEnLettres, AmountsAreBroughtToTwoDecimals) {
    struct Cas { const char* montant; const char* attendu; };
    const Cas cas[] = {
        {"2,5", "Deux Euros et 50 Centimes"},
        {",5", "Zéro Euro et 50 Centimes"},
        {"2,505", "Deux Euros et 51 Centimes"},
        {"1,999", "Deux Euros et 0 Centime"},
        {"12", "Douze  Euros et 0 Centime"},
        {"12.5", "Douze  Euros et 50 Centimes"},
        {"-0,001", "Zéro Euro et 0 Centime"},
        {"999999999,999", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(EnLettres(c.montant), QString::fromUtf8(c.attendu)) << c.montant;
}

TEST(MontantEnLettres, CentaineAndChiffre) {
    // The flag asks for the plural s on a round "Vingt" or "Cent"; each result ends with a space,
    // ready for the next word.
    EXPECT_EQ(ModuleLettreChiffre::CentaineEnLettres(80, false), "Quatre Vingt ");
    EXPECT_EQ(ModuleLettreChiffre::CentaineEnLettres(80, true), "Quatre Vingts ");
    EXPECT_EQ(ModuleLettreChiffre::CentaineEnLettres(300, true), "Trois Cents ");
    EXPECT_EQ(ModuleLettreChiffre::CentaineEnLettres(300, false), "Trois Cent ");
    // The flag changes nothing when digits follow the hundred, and one hundred is "Cent" without
    // "Un".
    EXPECT_EQ(ModuleLettreChiffre::CentaineEnLettres(115, true), "Cent Quinze ");
    // Out of range, above 999, gives empty text.
    EXPECT_EQ(ModuleLettreChiffre::CentaineEnLettres(1000, true), "");
    EXPECT_EQ(ModuleLettreChiffre::ChiffreEnLettres(0), QString::fromUtf8("Zéro"));
    EXPECT_EQ(ModuleLettreChiffre::ChiffreEnLettres(9), "Neuf");
    // Only 0 to 9 have a word here; 10 and -1 fall just outside.
    EXPECT_EQ(ModuleLettreChiffre::ChiffreEnLettres(10), "");
    EXPECT_EQ(ModuleLettreChiffre::ChiffreEnLettres(-1), "");
}
