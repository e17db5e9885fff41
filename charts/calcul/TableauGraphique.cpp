#include "charts/calcul/TableauGraphique.h"

#include "charts/calcul/PagesHtml.h"
#include "core/Disque.h"
#include "core/Nombres.h"

using PagesHtml::BordDroit;
using PagesHtml::BordGauche;
using PagesHtml::Cellule;
using PagesHtml::Police;

QString TableauHtml(const CalculGraphique& c, const PeriodeGraphique& p, const QString& image) {
    const QString f = c.nb_categ_non_nulles == 0 ? QStringLiteral("0") : image;
    // No column gets a share of the width: each takes its widest text and the page scrolls.
    const QString entete = QStringLiteral("<td align=center  bgcolor=#CCCCCC ");
    QStringList l;
    l << PagesHtml::Style;
    l << QStringLiteral("<table border=0 align=center cellspacing='0' cellpadding='0'>");
    l << QStringLiteral("<tr>");
    l << "<td align=center  bgcolor=#CCCCCC" + BordGauche + ">" + Police + "&nbsp;</font></td>";
    const int lignes = c.NbLignes();
    for (int r = 0; r < lignes; ++r)
        l << entete + BordDroit + ">" + Police + "<b>" + c.EtiquetteLigne(r, p).toHtmlEscaped() + "</b></font></td>";
    l << entete + BordDroit + ">" + Police + "<b>Totaux</b></font></td>";
    l << entete + BordDroit + ">" + Police + "<b>%</b></font></td>";
    for (const int k : c.OrdreCateg) {
        const double total = c.TotalCateg.at(k);
        if (total == 0) continue;
        l << QStringLiteral("</tr><tr>");
        // Category texts come from the rows: escaped so that no cell turns into markup.
        const QString nom = c.categories.at(k).isEmpty() ? QStringLiteral("&nbsp;") : c.categories.at(k).toHtmlEscaped();
        l << "<td align=center " + BordGauche + ">" + Police + "<b>" + nom + "</b></font></td>";
        for (int r = 0; r < lignes; ++r)
            l << "<td align=right " + BordDroit + ">" + Police + Cellule(c.ValeurLigne(r, k), f) + "</font></td>";
        l << "<td align=right bgcolor=#EEEEEE " + BordDroit + ">" + Police + "<b>" + Cellule(total, f) + "</b></font></td>";
        if (c.total > 0)
            l << "<td align=right bgcolor=#EEEEEE " + BordDroit + ">" + Police +
                     Cellule(total / c.total * 100, QStringLiteral("0.0")) + "</font></td>";
        else
            l << "<td align=right bgcolor=#EEEEEE " + BordDroit + ">" + Police + "&nbsp;</font></td>";
    }
    l << QStringLiteral("</tr><tr>");
    l << "<td align=center " + BordGauche + ">" + Police + "<b>Totaux</b></font></td>";
    for (int r = 0; r < lignes; ++r)
        l << "<td align=right bgcolor=#EEEEEE " + BordDroit + ">" + Police + "<b>" + Cellule(c.ValeurLigne(r, -1), f) +
                 "</b></font></td>";
    l << "<td align=right " + BordDroit + ">" + Police + "<b>" + Nombres::Format(c.total, f) + "</b></font></td>";
    l << "<td align=right " + BordDroit + ">" + Police + "<b>&nbsp;</b></font></td>";
    l << QStringLiteral("</tr></table>");
    return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

bool EcritTableau(const QString& chemin, const QString& page) {
    Disque::Supprime(chemin);
    return Disque::EcritTexte(chemin, page, Codec::Forme::Page);
}
