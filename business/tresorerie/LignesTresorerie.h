#pragma once
// The rows of the treasury's two grids: the monthly bank statement (one row per month)
// and the cash journal (every cash movement, then those of the period with the balance).
#include <QString>

class ChiffresTresorerie;
struct PeriodeTresorerie;

namespace LignesTresorerie {

// The statement's rows in the fields of "InTeRnE_ReleveMens", each ended by CR LF;
// solde_dernier_mois receives the real balance of the period's last month (0 without).
QString ReleveMensuel(const ChiffresTresorerie& c, double& solde_dernier_mois);

// Every cash movement (deposits, cash receipts, cash expenses), in the fields of
// "InTeRnE_Caisse", each ended by CR LF.
QString MouvementsCaisse(const ChiffresTresorerie& c);
// The movements in date order (rows joined by CR LF) walked with the running balance:
// the rows of the period with their balance, each ended by CR LF; solde the balance after
// the last of them (0 without).
QString JournalPeriode(const QString& lignes_triees, const PeriodeTresorerie& p, int nb_dec, double& solde);

} // namespace LignesTresorerie
