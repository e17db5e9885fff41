/*
 * Spells an amount by cutting it into millions, thousands and units, each put into words by
 * CentaineEnLettres, which takes its single digits from ChiffreEnLettres. MontantEnLettres first
 * turns the text into a whole number of cents, so that the cutting is done on integers. Cents stay
 * in figures.
 */
#include "core/ModuleLettreChiffre.h"

#include "core/Nombres.h"

#include <cmath>

namespace ModuleLettreChiffre {

namespace {

// Zero and one keep the singular: 0 gives "0 Centime", 2 gives "2 Centimes".
QString PhraseCentimes(long long n, const QString& centimes) {
    if (n == 0) return "0 " + centimes;
    if (n == 1) return "1 " + centimes;
    return QString::number(n) + ' ' + centimes + 's';
}

} // namespace

QString ChiffreEnLettres(short c) {
    static const char* const mots[] = {"Zéro", "Un", "Deux", "Trois", "Quatre",
                                       "Cinq", "Six", "Sept", "Huit", "Neuf"};
    if (c < 0 || c > 9) return QString();
    return QString::fromUtf8(mots[c]);
}

QString CentaineEnLettres(int n, bool dernier) {
    if (n < 0 || n > 999) return QString();
    const short h = static_cast<short>(n / 100), d = static_cast<short>(n / 10 % 10), u = static_cast<short>(n % 10);
    QString mots;
    if (h != 0) {
        // Only a round hundred closing the amount takes the "s": 200 gives "Deux Cents ", 203
        // gives "Deux Cent Trois".
        if (dernier && d == 0 && u == 0) return h == 1 ? QStringLiteral("Cent ") : ChiffreEnLettres(h) + " Cents ";
        mots = h == 1 ? QStringLiteral("Cent ") : ChiffreEnLettres(h) + " Cent ";
    }

    static const char* const onze_seize[] = {"Onze", "Douze", "Treize", "Quatorze", "Quinze", "Seize"};
    // Indexed by the tens digit itself, so the two empty entries hold the places of 0 and 1.
    static const char* const dizaines[] = {"", "", "Vingt", "Trente", "Quarante", "Cinquante", "Soixante"};
    const bool onze_a_seize = u >= 1 && u <= 6;
    // Cleared once a branch below has spelled the digit together with its ten, so that it is not
    // added twice: 75 is "Soixante Quinze" at once, while 78 is "Soixante Dix " and then "Huit".
    bool unites = true;
    switch (d) {
    case 0: break;
    case 1:
        if (onze_a_seize) {
            mots += QString(onze_seize[u - 1]) + ' ';
            unites = false;
        } else {
            mots += "Dix ";
        }
        break;
    case 2: case 3: case 4: case 5: case 6:
        if (u == 1) {
            mots += QString(dizaines[d]) + " et Un";
            unites = false;
        } else {
            mots += QString(dizaines[d]) + ' ';
        }
        break;
    case 7:
        if (u == 1) {
            mots += "Soixante et Onze";
            unites = false;
        } else if (onze_a_seize) {
            mots += QString("Soixante ") + onze_seize[u - 1];
            unites = false;
        } else {
            mots += "Soixante Dix ";
        }
        break;
    case 8:
        // 80 ending the amount gives "Quatre Vingts "; 83, or the 80 of 80 000, stays without "s".
        mots += (u == 0 && dernier) ? "Quatre Vingts " : "Quatre Vingt ";
        break;
    case 9:
        if (onze_a_seize) {
            mots += QString("Quatre Vingt ") + onze_seize[u - 1];
            unites = false;
        } else {
            mots += "Quatre Vingt Dix ";
        }
        break;
    }
    if (unites && u != 0) mots += ChiffreEnLettres(u);
    return mots;
}

QString MontantEnLettres(const QString& montant, const QString& devise, const QString& centimes) {
    bool ok = false;
    const double x = Nombres::Lit(montant, &ok);
    if (!ok || x >= 1e9 || x <= -1e9) return QString();

    // Cents are counted on the amount brought to two decimals, so that ",5" is 50 cents and
    // a third decimal rounds rather than reading as hundreds of cents.
    const double arrondi = Nombres::Arrondi(x, 2);
    // Checked again because rounding can reach the limit: 999999999.996 passes the first test and
    // becomes 1e9, whose group of 1000 millions CentaineEnLettres would return empty.
    if (arrondi >= 1e9 || arrondi <= -1e9) return QString();
    // The sign is taken after rounding, so -0.004 reads as zero without "Moins".
    const QString prefixe = arrondi < 0 ? QStringLiteral("Moins ") : QString();
    // Rounded, not truncated: 1.15 * 100 falls just under 115 as a double and would lose a cent.
    const long long total = std::llround(std::fabs(arrondi) * 100.0);
    const long long entier = total / 100;
    const QString phrase = PhraseCentimes(total % 100, centimes);

    if (entier == 0) return prefixe + QString::fromUtf8("Zéro ") + devise + " et " + phrase;
    if (entier == 1) return prefixe + "Un " + devise + " et " + phrase;

    const int millions = static_cast<int>(entier / 1000000);
    const int milliers = static_cast<int>(entier / 1000 % 1000);
    const int unites = static_cast<int>(entier % 1000);
    const QString mots_millions = millions == 0 ? QString() : CentaineEnLettres(millions, false);
    // One thousand is written " Mille " alone, without "Un".
    const QString mots_milliers = milliers == 0 ? QString()
                                  : milliers == 1 ? QStringLiteral(" ")
                                                  : CentaineEnLettres(milliers, false);
    const QString mots_unites = unites == 0 ? QString() : CentaineEnLettres(unites, true);

    QString mots;
    if (!mots_millions.isEmpty()) {
        mots += mots_millions;
        // CentaineEnLettres returns exactly "Un", with no trailing space, for a group of 1.
        mots += mots_millions == "Un" ? " Million " : " Millions ";
        // "de" comes only before the currency of round millions. One thousand is held as a space,
        // not as an empty text, so 1 001 000 takes no "de".
        if (mots_milliers.isEmpty() && mots_unites.isEmpty()) mots += "de ";
    }
    if (!mots_milliers.isEmpty()) mots += mots_milliers + " Mille ";
    mots += mots_unites + ' ' + devise + "s et " + phrase;
    return prefixe + mots;
}

} // namespace ModuleLettreChiffre
