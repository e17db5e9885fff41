/*
 * Builds the HTML table that accompanies a chart and writes it to disk. TableauHtml takes figures
 * already computed in CalculGraphique and only lays them out, collecting the markup in a list of
 * lines joined at the end. Column headings, category lines and the totals line walk the same row
 * indexes from 0 to NbLignes() - 1, which keeps the columns aligned. EcritTableau stores a
 * finished page and knows nothing of its content.
 */
#include "charts/calcul/TableauGraphique.h"

#include "core/Disque.h"
#include "core/Nombres.h"

#include <cmath>

namespace {

const QString Gauche = QStringLiteral(
    " style='border-bottom: 1px solid #C0C0C0; border-right: 1px solid #C0C0C0; border-left: 1px solid #C0C0C0'");
const QString Droite = QStringLiteral(" style='border-bottom: 1px solid #C0C0C0; border-right: 1px solid #C0C0C0'");
const QString Police = QStringLiteral("<font face='Times New Roman' size='2'>");

// A zero becomes a non-breaking space, so the cell looks blank but still has content and keeps its
// borders.
QString Cellule(double v, const QString& format) {
    return v == 0 ? QStringLiteral("&nbsp;") : Nombres::Format(v, format);
}

} // namespace

QString TableauHtml(const CalculGraphique& c, const PeriodeGraphique& p, bool trois_decimales) {
    const QString f = c.nb_categ_non_nulles == 0 ? QStringLiteral("0")
                      : trois_decimales          ? QStringLiteral("0.000")
                                                 : QStringLiteral("0.00");
    // Halves go to the even neighbour (the default rounding mode).
    const QString w = QString::number(std::max(5, int(std::nearbyint(100.0 / (c.N + 3)))));
    const QString entete = "<td width='" + w + "%' align=center  bgcolor=#CCCCCC ";
    QStringList l;
    l << QStringLiteral("<table border=0 width='100%' align=center cellspacing='0' cellpadding='0'>");
    l << QStringLiteral("<tr>");
    l << "<td width='" + w + "%' align=center  bgcolor=#CCCCCC" + Gauche + ">" + Police + "&nbsp;</font></td>";
    const int lignes = c.NbLignes();
    for (int r = 0; r < lignes; ++r)
        l << entete + Droite + ">" + Police + "<b>" + c.EtiquetteLigne(r, p).toHtmlEscaped() + "</b></font></td>";
    l << entete + Droite + ">" + Police + "<b>Totaux</b></font></td>";
    l << entete + Droite + ">" + Police + "<b>%</b></font></td>";
    for (const int k : c.OrdreCateg) {
        const double total = c.TotalCateg.at(k);
        // This skip must stay ahead of the "</tr><tr>" below, which closes the previous line and
        // opens the next; after it, a skipped category would leave an empty line.
        if (total == 0) continue;
        l << QStringLiteral("</tr><tr>");
        // Category texts come from the rows: escaped so that no cell turns into markup.
        const QString nom = c.categories.at(k).isEmpty() ? QStringLiteral("&nbsp;") : c.categories.at(k).toHtmlEscaped();
        l << "<td align=center " + Gauche + ">" + Police + "<b>" + nom + "</b></font></td>";
        for (int r = 0; r < lignes; ++r)
            l << "<td align=right " + Droite + ">" + Police + Cellule(c.ValeurLigne(r, k), f) + "</font></td>";
        l << "<td align=right bgcolor=#EEEEEE " + Droite + ">" + Police + "<b>" + Cellule(total, f) + "</b></font></td>";
        // A share needs a positive grand total: 30 out of 120 gives 25. When amounts cancel out or
        // sum below zero the cell stays blank, which also avoids dividing by zero.
        if (c.total > 0)
            l << "<td align=right bgcolor=#EEEEEE " + Droite + ">" + Police +
                     Cellule(total / c.total * 100, QStringLiteral("0.0")) + "</font></td>";
        else
            l << "<td align=right bgcolor=#EEEEEE " + Droite + ">" + Police + "&nbsp;</font></td>";
    }
    l << QStringLiteral("</tr><tr>");
    l << "<td align=center " + Gauche + ">" + Police + "<b>Totaux</b></font></td>";
    // The index -1 stands in place of a category and asks for the row's figure on the totals line.
    for (int r = 0; r < lignes; ++r)
        l << "<td align=right bgcolor=#EEEEEE " + Droite + ">" + Police + "<b>" + Cellule(c.ValeurLigne(r, -1), f) +
                 "</b></font></td>";
    // Formatted directly rather than through Cellule, so a zero grand total prints as a figure and
    // not as a blank.
    l << "<td align=right " + Droite + ">" + Police + "<b>" + Nombres::Format(c.total, f) + "</b></font></td>";
    l << "<td align=right " + Droite + ">" + Police + "<b>&nbsp;</b></font></td>";
    l << QStringLiteral("</tr></table>");
    return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The result is that of the write alone.
bool EcritTableau(const QString& chemin, const QString& page) {
    Disque::Supprime(chemin);
    return Disque::EcritTexte(chemin, page, Codec::Forme::Page);
}
