// The fast reader and formatter against their general forms: same value (to the bit), same
// acceptance, same text.
#include "core/Nombres.h"

#include <QString>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

// Comparing bytes separates -0.0 from 0.0, which == calls equal, and lets a NaN match an identical
// NaN, which == never does.
bool MemesBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The general reader is the reference: no expected value is written down, only agreement between
// the two.
void CompareLecture(const QString& texte) {
    bool ok_rapide = false, ok_general = false;
    const double rapide = Nombres::Lit(texte, &ok_rapide);
    const double general = Nombres::General::Lit(texte, &ok_general);
    EXPECT_EQ(ok_rapide, ok_general) << texte.toStdString();
    // Compared even when both refuse the text, so the value returned on refusal must match too.
    EXPECT_TRUE(MemesBits(rapide, general)) << texte.toStdString() << ": " << rapide << " / " << general;
}

void CompareFormat(double v, const QString& image) {
    EXPECT_EQ(Nombres::Format(v, image), Nombres::General::Format(v, image))
        << v << " " << image.toStdString();
}

} // namespace

TEST(NombresRapides, ReadsAsTheGeneralReader) {
    // Covers signs, both decimal marks, grouping spaces, exponents, long digit runs, non-Latin
    // digits, and values beyond the range of a double at either end. Refused texts matter as much
    // as accepted ones.
    const char* const cas[] = {
        "0", "-0", "+0", "0,0", "-0,00", "12,5", "12.5", " -3 ", "1 234,50", "1\u00A0234", "1\u202F234,5",
        "+4", "1,5E3", ",5", "5,", "-,5", "", " ", "12a", "1,2,3", "-", "+", "1 ", "12 €", "1e", "1e+", "1e-3",
        "1E400", "1e-400", "-1e308", "123456789012345", "1234567890123456", "12345678901234567890",
        "0,1234567890123456789012", "0,12345678901234567890123", "000000000000000000012,5",
        "99999999999999,9", "0,000000000000000000001", "1  234", "1 234 567,891", "\t7,25\r\n", "1 ,5",
        "٣", "1٣", "1 ٣", "١٢", "--1", "+-1", "1.5.", "1e5,3", ".e5", "e5", "1,e2", "1 234e2", "12\u00A0",
        "\u00A0-12,5\u202F", "0x10", "inf", "nan", "1,7976931348623157e308", "4,9e-324",
    };
    for (const char* c : cas) CompareLecture(QString::fromUtf8(c));

    // A fixed seed repeats the same draws at each run, so a failure can be reproduced.
    std::mt19937_64 alea(42);
    for (int i = 0; i < 20000; ++i) {
        const double v = std::uniform_real_distribution<double>(-1e7, 1e7)(alea);
        const int decimales = int(alea() % 8);
        QString t = QString::number(v, 'f', decimales);
        // About half the texts use the decimal comma, the others keep the point.
        if (alea() % 2) t.replace('.', ',');
        CompareLecture(t);
        // Thousands grouped by U+00A0, as the files hold them.
        const qsizetype signe = t.startsWith('-') ? 1 : 0;
        // Ends on the decimal mark or the end of the text, so only the whole part is grouped.
        qsizetype fin = signe;
        while (fin < t.size() && t[fin].isDigit()) ++fin;
        // Going from right to left keeps the remaining positions valid after each insertion, and k
        // > signe avoids a separator before the first digit. For "-1234567,5", fin is 8 and the
        // insertions at 5 and 2 give "-1 234 567,5", with no-break spaces.
        for (qsizetype k = fin - 3; k > signe; k -= 3) t.insert(k, QChar(0x00A0));
        CompareLecture(t);
        // Seventeen significant digits identify a double exactly, so this form tries the longest
        // texts.
        CompareLecture(QString::number(v, 'g', 17));
        // A shift of 0 to 63 bits spreads the integers over many lengths; with the top bit still
        // set, the value is negative.
        CompareLecture(QString::number(qint64(alea() >> (alea() % 64))));
    }
}

TEST(NombresRapides, FormatsAsTheGeneralFormatter) {
    const char* const images[] = {"0", "00", "0.00", "#,##0.00", "#,##0.000", "0.0000", "0.00000", "0.000000",
                                  "#,##0", "000", "#,##00.0", "0.", "#,##", "0.00 €", "0%", "#.##"};
    // Many of these sit at a rounding tie in decimal but not in binary, such as 1.005 and 2.675,
    // where a shortcut could round the other way. Signed zeros, infinities, NaN and very large or
    // tiny values must also give the same text.
    const double valeurs[] = {0,       -0.0,      0.005,    0.015,     0.025,   -0.005,    1.005,  2.675,
                              0.5,     -0.5,      1.5,      2.5,       9.995,   99.995,    999999.995,
                              1e15,    1e16,      1e19,     1e20,      1e21,    -1e22,     1e-5,   1e-10,
                              1234.5,  -1234.56,  1e300,    5e-324,    0.1 + 0.2, 1000000000000005.0,
                              1234567890123.125, 123456789012345.5, 0.045, 0.0045, 4.35,  -4.35,
                              1e30,    9.5e30,    1e31,     -1e32,     1e35,    -9.99e38,  1e40,
                              std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                              std::nan(""),
                              // About the ends of the fifteen-digit range read without text.
                              99999999999999.99, 999999999999999.4, 999999999999999.5, 1e14, 1e-8,
                              9.999999999999999e-9, 0.07 * 3, 14814.720000000001, 12345.674999999999,
                              9007199254740993.0, 0.000123456789012345};
    for (const char* image : images)
        for (const double v : valeurs) CompareFormat(v, QString::fromLatin1(image));

    std::mt19937_64 alea(7);
    for (int i = 0; i < 20000; ++i) {
        double v = std::uniform_real_distribution<double>(-1e6, 1e6)(alea);
        // A cent amount times a whole number from 0 to 499, like a price times a quantity, which
        // carries small binary errors.
        if (i % 3 == 0) v = std::round(v * 100) / 100 * double(alea() % 500);
        // Lands on or near a half thousandth, the tie for three decimals. The steps build on each
        // other: when i is 15, this one works on the product made just above.
        if (i % 5 == 0) v = std::round(v * 1000) / 1000 + 0.0005;
        // Replaces the value: 53 random bits, which a double holds exactly, divided by a power of
        // two from 0 to 59.
        if (i % 7 == 0) v = std::ldexp(double(alea() >> 11), -int(alea() % 60));
        for (const char* image : {"0", "0.00", "#,##0.00", "#,##0.000", "0.0000", "#,##0", "000", "#,##00.0",
                                  "0.000000000", "#,##0.00000000"})
            CompareFormat(v, QString::fromLatin1(image));
    }
}

TEST(NombresRapides, KeepsFifteenDigitsAsTheGeneralText) {
    std::mt19937_64 alea(11);
    const auto compare = [](double v) {
        // The reference goes through text with fifteen significant digits and back: 0.1 + 0.2,
        // held as 0.30000000000000004, must become 0.3.
        const double attendu = QString::number(v, 'g', 15).toDouble();
        EXPECT_TRUE(MemesBits(Nombres::GardeQuinzeChiffres(v), attendu)) << QString::number(v, 'g', 17).toStdString();
    };
    // Fixed values first, so that the limits are tried whatever the random draws give.
    for (const double v : {0.0, -0.0, 1.0, 0.1 + 0.2, 1e15 + 5, 1e16 + 2, 1234567890123.125, 123456789012345.5,
                           1e-300, 5e-324, 1e300, -2.5, 14814.720000000001,
                           // About the ends of the fifteen-digit range read without text.
                           99999999999999.99, -99999999999999.99, 999999999999999.4, 999999999999999.5, 1e14,
                           1e15 - 1, 1e-8, 9.999999999999999e-9, 1.0000000000000002e-8, 0.07 * 3,
                           12345.674999999999, 1234567.8900000001, 0.000123456789012345})
        compare(v);
    for (int i = 0; i < 50000; ++i) {
        const double a = std::round(std::uniform_real_distribution<double>(0, 1e6)(alea) * 100) / 100;
        // From 0 to 499; the division below adds 1 so that it never divides by zero.
        const double b = double(alea() % 500);
        compare(a * b);
        compare(a / (b + 1));
        compare(a - b * 0.01);
        // Random 53-bit values scaled by 2 to the power -100 to 99 reach sizes that the amounts
        // above do not.
        compare(std::ldexp(double(alea() >> 11), int(alea() % 200) - 100));
    }
}
