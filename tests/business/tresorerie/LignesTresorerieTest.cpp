// The rows of the monthly bank statement and of the cash journal.
#include "business/tresorerie/LignesTresorerie.h"

#include "business/tresorerie/ChiffresTresorerie.h"

#include <gtest/gtest.h>

namespace {

// The period runs from November 1999 to February 2000, across the century. Each row holds an empty
// key, the last day of the month, the paid and reconciled balances, the statement amount, an empty
// difference and the details.
TEST(ReleveMensuel, OneRowPerMonthWithTheFirstStatementOfItsMonth) {
    ChiffresTresorerie c;
    c.Reinitialise({11, 99, 4}, 2);
    // Slot 31 closes the first month. The balances are set by hand and not summed, which is why
    // the later months show 0,00.
    c.CumulPaye[31] = 1234.5;
    c.CumulRappr[31] = 1000;
    c.DetailRappr[1] += "|x";
    // The statement of 30/11/98 has the right month but the wrong year. For November 1999 the
    // first match, 15/11/99, wins over the 30th and gives 2,00. December's "abc" leaves its cell
    // empty.
    c.ListeReleveDates = {"30/11/98", "15/11/99", "30/11/99", "31/12/99", "29/02/00"};
    c.ListeReleveMontants = {"1", "2", "3", "abc", "-7,5"};
    // Starts at a value no statement has, so the check below proves that the call sets it.
    double solde = -1;
    const QStringList lignes = LignesTresorerie::ReleveMensuel(c, solde).split("\r\n");
    // Four months and an empty last piece, because every row ends with a line break.
    ASSERT_EQ(lignes.size(), 5);
    EXPECT_EQ(lignes[4], "");
    const QString e = ChiffresTresorerie::EnTeteDetail;
    EXPECT_EQ(lignes[0], "\t30/11/99\t1\u00a0234,50\t1\u00a0000,00\t2,00\t\t" + e);
    EXPECT_EQ(lignes[1], "\t31/12/99\t0,00\t0,00\t\t\t" + e + "|x");
    EXPECT_EQ(lignes[2], "\t31/01/00\t0,00\t0,00\t\t\t" + e);
    EXPECT_EQ(lignes[3], "\t29/02/00\t0,00\t0,00\t-7,50\t\t" + e);
    EXPECT_EQ(solde, -7.5);

    // February has 28 days in 2023, against 29 in the row of 2000 above.
    c.Reinitialise({2, 23, 2}, 2);
    EXPECT_TRUE(LignesTresorerie::ReleveMensuel(c, solde).startsWith("\t28/02/23\t"));
    // No statement in the last month: 0, whatever the months before hold.
    EXPECT_EQ(solde, 0);
    c.Reinitialise({1, 24, 0}, 2);
    EXPECT_EQ(LignesTresorerie::ReleveMensuel(c, solde), "");
}

// MouvementsCaisse writes the movements of every date as rows; JournalPeriode then takes those
// rows already sorted and adds the running balance for the period, here March 2008.
TEST(JournalCaisse, MovementsAndTheirRunningBalance) {
    ChiffresTresorerie c;
    c.Reinitialise({3, 8, 1}, 3);
    c.ListeDepotDates = {"10/03/08", "11/03/08", "12/03/08"};
    // A negative deposit is a withdrawal and is written as RETRAIT with a positive amount.
    c.ListeDepotMontants = {"50", "-50", "x"};
    c.PaieRecettes.AjouteReglements("01/02/08:100:ESPECE", "Client A", "", {});
    // An entry whose amount is no number is dropped when the list is read.
    c.PaieDepenses.AjouteReglements("15/03/08:abc:ESPECE", "Perdu", "", {});
    // Put straight into the lists, past the reading that would drop such an amount, to show what
    // the rows make of it.
    c.PaieDepenses.EspDates << "15/03/2008" << "15/03" << "20/04/08";
    c.PaieDepenses.EspMontants << "abc" << "5" << "1000";
    c.PaieDepenses.EspLibelles << "Achat" << "Sans date" << "Apres";
    const QString mouvements = LignesTresorerie::MouvementsCaisse(c);
    EXPECT_EQ(mouvements.toStdString(), "10/03/08\t50,000\tDEPOT\t\t\r\n"
                          "11/03/08\t50,000\tRETRAIT\t\t\r\n"
                          "12/03/08\t0,00\tDEPOT\t\t\r\n"
                          "01/02/08\t100,000\tRECETTE\tClient A\t\r\n"
                          "15/03/2008\t0,00\tDEPENSE\tAchat\t\r\n"
                          "15/03\t5,000\tDEPENSE\tSans date\t\r\n"
                          "20/04/08\t1000,000\tDEPENSE\tApres\t\r\n");
    // In date order as the grid sorts them.
    const QString tries = "01/02/08\t100,000\tRECETTE\tClient A\t\r\n"
                          "15/03\t5,000\tDEPENSE\tSans date\t\r\n"
                          "10/03/08\t50,000\tDEPOT\t\t\r\n"
                          "11/03/08\t50,000\tRETRAIT\t\t\r\n"
                          "12/03/08\t0,00\tDEPOT\t\t\r\n"
                          "15/03/2008\t0,00\tDEPENSE\tAchat\t\r\n"
                          "20/04/08\t1000,000\tDEPENSE\tApres\t";
    // Rows before March, and the row whose date lacks a year, are not printed but make the opening
    // balance: 100 - 5 = 95. A deposit takes cash out, giving 45, and the withdrawal brings it
    // back to 95. The April expense is left out of both rows and balance.
    double solde = 0;
    EXPECT_EQ(LignesTresorerie::JournalPeriode(tries, c.periode, 3, solde),
              "10/03/08\t50,000\tDEPOT\t\t45,000\r\n"
              "11/03/08\t50,000\tRETRAIT\t\t95,000\r\n"
              "12/03/08\t0,00\tDEPOT\t\t95,000\r\n"
              "15/03/2008\t0,00\tDEPENSE\tAchat\t95,000\r\n");
    EXPECT_EQ(solde, 95);
    // With no row inside the period the balance comes back as 0, not as the 5 received earlier.
    EXPECT_EQ(LignesTresorerie::JournalPeriode("01/01/08\t5\tRECETTE\t\t", c.periode, 2, solde), "");
    EXPECT_EQ(solde, 0);
}

} // namespace
