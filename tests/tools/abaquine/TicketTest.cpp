/*
 * Compares the HTML that ConstruitTicket makes from a Bande with a text built here row by row,
 * then prints one to a PDF. A row with content gives one table row, while a run of empty rows
 * shrinks to a single filler row. The comparison is exact, so a change to a font, a colour or a
 * line break in the ticket must be repeated in the two helpers.
 */
#include "tools/abaquine/Bande.h"
#include "tools/abaquine/Ticket.h"

#include "core/Disque.h"
#include "tests/support/TestSupport.h"

#include <QPrinter>
#include "tests/tools/abaquine/Affichage.h"

#include <gtest/gtest.h>

using namespace Abaquine;

namespace {

// Stands for one whole run of empty rows, whatever its length.
const QString Bourrage =
    QStringLiteral("<tr><td></td><td><font face='Courier' size=2 color='#000000'>......</font></td></tr>\r\n");

// A result row differs by its colour and bold text; without an operator the first cell is left
// bare, with no font tag.
QString Ligne(const QString& op, const QString& nombre, bool resultat = false) {
    const QString police = resultat ? QStringLiteral("<font face='Courier' size=2 color='#800000'><b>")
                                    : QStringLiteral("<font face='Courier' size=2 color='#000000'>");
    const QString fin = resultat ? QStringLiteral("</b></font></td>") : QStringLiteral("</font></td>");
    const QString celluleOp = op.isEmpty() ? QStringLiteral("<td></td>") : "<td>" + police + op + fin;
    return "<tr>" + celluleOp + "<td align=right>" + police + nombre + fin + "</tr>\r\n";
}

} // namespace

TEST(Ticket, DemonstrationTape) {
    Bande b;
    b.ChargeDemo();
    b.Occupe = false;
    b.Recalcule(true);
    const QString nb(QChar(0x00A0));
    // 13 896,78 + 756,00 + 1 256,25 = 15 909,03, grouped with no-break spaces.
    const QString attendu = "<table border=0>\r\n" + Ligne("", "13" + nb + "896,78") + Ligne("+", "756,00") +
                            Ligne("+", "1" + nb + "256,25") + Ligne("=", "15" + nb + "909,03", true) + Bourrage +
                            "</table>";
    EXPECT_EQ(ConstruitTicket(b), attendu);
}

TEST(Ticket, RunsOfEmptyRowsAndCurrentFormats) {
    Bande vide;
    EXPECT_EQ(ConstruitTicket(vide), "<table border=0>\r\n" + Bourrage + "</table>");

    Bande b;
    b.ChangeNombre(3, "1516,6");  // the screen still shows the number as typed
    b.ChangeOp(5, "-");
    b.ChangeNombre(5, "abc<");    // no number: printed as it stands
    // The formats change after the numbers were entered, yet 1516,6 comes out as 1516,600 without
    // grouping: the ticket formats when it is built.
    b.params.G_2Chiffres = "0";
    b.params.G_3Chiffres = "1";
    b.params.G_Milliers = "0";
    // The rows before 3, row 4 and the rows after 5 are three separate runs, hence three fillers.
    const QString attendu = "<table border=0>\r\n" + Bourrage + Ligne("", "1516,600") + Bourrage +
                            Ligne("-", "abc&lt;") + Bourrage + "</table>";
    EXPECT_EQ(ConstruitTicket(b), attendu);
}

TEST(Ticket, PrintsToAPdfFile) {
    DossierTemporaire d;
    Bande b;
    b.ChargeDemo();
    b.Occupe = false;
    b.Recalcule(true);
    QPrinter imprimante;
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(d.Local() + "/ticket.pdf");
    ASSERT_TRUE(ImprimeTicket(imprimante, ConstruitTicket(b)));
    const auto pdf = Disque::LitOctets(d.Programme() + "\\ticket.pdf");
    ASSERT_TRUE(pdf);
    EXPECT_TRUE(pdf->startsWith("%PDF"));
    EXPECT_GT(pdf->size(), 500);
}
