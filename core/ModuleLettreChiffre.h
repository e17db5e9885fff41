#pragma once
// Amounts of money in French words, as printed on cheques and invoices.
#include <QString>

namespace ModuleLettreChiffre {

// The amount in words with the currency and cents names ("Euro", "Centime"): for example
// "Deux Euros et 50 Centimes". The amount is brought to two decimals first. Empty for a
// text that is not a number and for amounts of a thousand million or more either way.
QString MontantEnLettres(const QString& montant, const QString& devise, const QString& centimes);
// The words of a group of three digits (0 to 999); dernier is true for the last group of
// the amount, where "Cents" and "Quatre Vingts" take their "s".
QString CentaineEnLettres(int n, bool dernier);
// The word of one digit; "" for any other value.
QString ChiffreEnLettres(short c);

} // namespace ModuleLettreChiffre
