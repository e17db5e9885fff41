#pragma once
// The two HTML tables of the treasury window, balance.htm (invoiced) and encaissements.htm
// (paid): one column per month of the period and the totals, Windows-1252, CRLF.
#include <QString>

class ChiffresTresorerie;
struct PeriodeTresorerie;

namespace PagesTresorerie {

// "de MM/YY à MM/YY".
QString TextePeriode(const PeriodeTresorerie& p);
// "Jan25": the short name of the period's k-th month (1-based) and its year.
QString LibelleMois(const PeriodeTresorerie& p, int k);
// 100 / (months + 2), halves to the even neighbour, at least 5.
int LargeurColonne(int amplitude);

enum class Page { Balance, Encaissements };
// The file's lines, each ended by CR LF.
QString Texte(const ChiffresTresorerie& c, Page page);
// The user's file: the application folder, the user's folder, the page's name.
QString Chemin(const QString& app_path, const QString& utilisateur, Page page);
// Written whole or not at all; a failure says so, naming the file. False then.
bool Ecrit(const QString& chemin, const QString& texte);

} // namespace PagesTresorerie
