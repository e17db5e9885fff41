/*
 * Adds up dated quantities by year, month and pair of zoom values, and writes them as an HTML
 * table with one row per year. ChargeUneTable reads tab-separated text, unfolds cells that hold a
 * nested table, and passes each dated value to AjouteValeur. PageStatistiques then reads the sums
 * back through Somme, one bucket of months at a time. Main and compared figures share the same
 * cells in two separate fields, so the tables of both kinds must be loaded before the page is
 * written.
 */
#include "charts/calcul/CumulsStatistiques.h"
#include "charts/calcul/PeriodesGraphique.h"

#include "core/Dates.h"
#include "core/Nombres.h"
#include "core/modele/ClassStatistique.h"

#include <cmath>

void CumulsStatistiques::AjouteValeur(bool compare, int annee, int mois, double quantite, const QString& zoom,
                                      const QString& zoom2) {
    // Must come before annees_[annee], which creates the year: a rejected value would otherwise
    // add a year that DerniereAnnee reports.
    if (annee < PremiereAnneeStat || mois < 1 || mois > 12) return;
    Collection<CelluleStat>& cellules = annees_[annee][mois - 1];
    const QString cle = zoom + '|' + zoom2;
    CelluleStat* c = cellules.Find(cle);
    if (!c) {
        cellules.Add({zoom, zoom2}, cle);
        // Looked up again so that the addition below reaches the stored cell, not the temporary
        // given to Add.
        c = cellules.Find(cle);
    }
    (compare ? c->Valeur_dbl2 : c->Valeur_dbl) += quantite;
}

double CumulsStatistiques::Somme(int annee, int mois_fin, int k, bool compare, const QString& filtre,
                                 const QString& filtre2) const {
    const auto it = annees_.constFind(annee);
    if (it == annees_.cend()) return 0;
    double s = 0;
    // Covers the k months ending at mois_fin: 6 with k = 3 sums April to June. Months before
    // January are skipped, not taken from the previous year.
    for (int m = mois_fin - k + 1; m <= mois_fin; ++m) {
        if (m < 1 || m > 12) continue;
        for (const CelluleStat& c : (*it)[m - 1]) {
            if (filtre != FiltreTous && c.zoom != filtre) continue;
            if (filtre2 != FiltreTous && c.zoom2 != filtre2) continue;
            s += compare ? c.Valeur_dbl2 : c.Valeur_dbl;
        }
    }
    return s;
}

int CumulsStatistiques::DerniereAnnee() const { return annees_.isEmpty() ? 0 : annees_.lastKey(); }

QStringList CumulsStatistiques::ValeursFiltre(bool second) const {
    Collection<QString> vus;
    // Goes through main and compared cells alike, by year and then by month, so a value seen only
    // in a compared table is listed too.
    for (const auto& mois : annees_)
        for (const auto& cellules : mois)
            for (const CelluleStat& c : cellules) vus.Add(second ? c.zoom2 : c.zoom, second ? c.zoom2 : c.zoom);
    QStringList l;
    for (const QString& v : vus) l << v;
    return l;
}

QString NomAttrPrincipal(const QString& reference) { return reference.section(QLatin1Char('.'), 0, 0); }

// A reference without a dot takes the whole cell as one value. With a dot, the cell is a small
// table: '|' between lines, the character 0x00A4 between columns, column names on the first line.
// For the column Qte, a cell whose lines hold Art and Qte, then A and 3, then B and 4, gives 3 and
// 4.
QStringList GetValeursAttr(const QString& reference, const QString& cellule) {
    if (reference.isEmpty()) return {};
    if (!reference.contains(QLatin1Char('.'))) return {cellule};
    const QString colonne = reference.section(QLatin1Char('.'), 1, 1);
    const QStringList lignes = cellule.split(QLatin1Char('|'));
    QString entete = lignes.at(0);
    entete.remove(QStringLiteral("EnTeTe:"));
    const qsizetype pos = entete.split(QChar(0x00A4)).indexOf(colonne);
    if (pos < 0) return {};
    QStringList valeurs;
    // A line too short for the column still adds an empty string, so the k-th entry of every
    // column comes from the same line.
    for (qsizetype i = 1; i < lignes.size(); ++i) valeurs << lignes.at(i).split(QChar(0x00A4)).value(pos);
    return valeurs;
}

// Returns false, with nothing added, when a column it needs is absent from the header. Text
// without a second line is an empty table and succeeds.
bool ChargeUneTable(CumulsStatistiques& cumuls, const ClassStatistique& stat, const ClassStatUneTable& table,
                    const QString& contenu, bool compare) {
    const QStringList lignes = contenu.split(QStringLiteral("\r\n"));
    if (lignes.size() < 2) return true;
    const QStringList entete = lignes.at(0).split(QLatin1Char('\t'));
    const auto colonne = [&](const QString& reference) {
        // Two kinds of absence: -2 when the statistic names no such attribute, -1 when it names
        // one the header lacks.
        return reference.isEmpty() ? -2 : int(entete.lastIndexOf(NomAttrPrincipal(reference)));
    };
    const int c_date = colonne(table.NomAttrDate), c_qte = colonne(table.NomAttrQte);
    const int c_zoom = colonne(stat.NomAttrZoom), c_zoom2 = colonne(stat.NomAttrZoom2);
    // The date is required, so both codes refuse it; the quantity and the zooms may go unnamed and
    // fail only on -1.
    if (c_date < 0 || c_qte == -1 || c_zoom == -1 || c_zoom2 == -1) return false;
    // A single value serves every date of the row, while several are matched by rank. With three
    // dates and one quantity of 5, each date counts 5; with two quantities, the third date gets an
    // empty string.
    const auto pour_k = [](const QStringList& v, qsizetype k) {
        return v.size() == 1 ? v.at(0) : v.value(k);
    };
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        // The empty line after the last line end is no row.
        if (lignes.at(i).isEmpty()) continue;
        const QStringList cellules = lignes.at(i).split(QLatin1Char('\t'));
        const auto valeurs = [&](const QString& reference, int c) {
            return c < 0 ? QStringList() : GetValeursAttr(reference, cellules.value(c));
        };
        const QStringList dates = valeurs(table.NomAttrDate, c_date);
        const QStringList qtes = valeurs(table.NomAttrQte, c_qte);
        const QStringList zooms = valeurs(stat.NomAttrZoom, c_zoom);
        const QStringList zooms2 = valeurs(stat.NomAttrZoom2, c_zoom2);
        // Each date in its period, as in the charts.
        const bool placees = PlaceDates(dates, [&](qsizetype k, const QDate& d) {
            // Without a quantity attribute each date counts for 1, which makes the statistic a
            // count. An unreadable or missing quantity counts for 0, yet still creates the cell,
            // so its zoom values appear among the filters.
            double q = 1;
            if (c_qte >= 0) {
                bool ok = false;
                q = Nombres::Lit(pour_k(qtes, k), &ok);
                if (!ok) q = 0;
            }
            QString z = c_zoom >= 0 ? pour_k(zooms, k) : QString();
            QString z2 = c_zoom2 >= 0 ? pour_k(zooms2, k) : QString();
            // Gives missing values a label of their own, so they can be selected as a filter like
            // the others.
            if (z.isEmpty()) z = FiltreVide;
            if (z2.isEmpty()) z2 = FiltreVide;
            cumuls.AjouteValeur(compare, d.year(), d.month(), q, z, z2);
        });
        // Counts the table row once, however many dates it holds.
        if (!placees) ++cumuls.NbSansPeriode;
    }
    return true;
}

QStringList AnneesStatistiques(int annee_courante, const CumulsStatistiques& cumuls) {
    QStringList l;
    // Data later than the current year extends the list, so those years can still be chosen.
    for (int a = PremiereAnneeStat; a <= std::max(annee_courante, cumuls.DerniereAnnee()); ++a) l << QString::number(a);
    return l;
}

// Each result divides 12 exactly, which PageStatistiques needs to cut the year into 12 / k
// buckets.
int MoisParBucket(const QString& echelle) {
    if (echelle == QLatin1String("Trimestre")) return 3;
    if (echelle == QLatin1String("Semestre")) return 6;
    if (echelle == QString::fromUtf8("Année")) return 12;
    return 1;
}

// b counts from 1; at the monthly scale it is the month itself.
QString EtiquetteBucket(const QString& echelle, int b) {
    switch (MoisParBucket(echelle)) {
    case 3: return QStringLiteral("T%1").arg(b);
    case 6: return QStringLiteral("S%1").arg(b);
    case 12: return QStringLiteral(" ");
    default: return Dates::NomCourtMois(short(b));
    }
}

// With 3 years the step is 255 / 3 - 1 = 84. The test avoids a division by zero.
int PasCouleurStat(int nb_annees) { return nb_annees < 1 ? 0 : int(std::nearbyint(255.0 / nb_annees - 1)); }

// Returns plain text; PageStatistiques builds the same title itself because it must escape each
// part.
QString TitreStatistiques(const ClassStatistique& stat, const ChoixStatistiques& c) {
    QString t = stat.Titre;
    if (c.filtre != FiltreTous) t += QStringLiteral(" - ") + c.lib_zoom + QStringLiteral(" : ") + c.filtre;
    if (c.filtre2 != FiltreTous) t += QStringLiteral(" - ") + c.lib_zoom2 + QStringLiteral(" : ") + c.filtre2;
    return t;
}

namespace {

// Only the first column draws a left border; each other cell relies on the right border of its
// neighbour, so lines are not doubled.
const QString StyleA = QStringLiteral(
    " style='border-bottom: 1px solid #C0C0C0; border-right: 1px solid #C0C0C0; border-left: 1px solid #C0C0C0'");
const QString StyleB = QStringLiteral(" style='border-bottom: 1px solid #C0C0C0; border-right: 1px solid #C0C0C0'");
const QString Bleu = QStringLiteral("<span style='color:#8888FF;'>");
const QString Vert = QStringLiteral("<span style='color:#00BB00;'>");
const QString Rouge = QStringLiteral("<span style='color:#DD0000;'>");

QString FormateMontant(double v, const QString& format) {
    // A zero shows as a blank, but the cell keeps some content.
    return v == 0 ? QStringLiteral("&nbsp;") : Nombres::Format(v, format);
}

} // namespace

QString PageStatistiques(const CumulsStatistiques& cumuls, const ClassStatistique& stat, const ChoixStatistiques& c,
                         const QString& date) {
    const int n = c.fin - c.debut + 1;
    const int k = MoisParBucket(c.echelle), B = 12 / k;
    // Shares the width among B + 3 columns: the caption, the buckets, the total and the
    // progression. Months give 100 / 15, rounded to 7, and years 100 / 4 = 25.
    const QString w = QString::number(std::max(5, int(std::nearbyint(100.0 / (B + 3)))));
    const bool avec_compare = stat.ListeTablesCompare.Count() > 0;
    QStringList l;
    l << QStringLiteral("<table border=0 width='100%' align=center cellspacing='0' cellpadding='0'>");
    l << QStringLiteral("<tr><td align=center>");
    // Titles, captions and filter values come from the data: escaped.
    l << "<b>" + stat.Titre.toHtmlEscaped();
    if (c.filtre != FiltreTous) l << " - " + c.lib_zoom.toHtmlEscaped() + " : " + c.filtre.toHtmlEscaped();
    if (c.filtre2 != FiltreTous) l << " - " + c.lib_zoom2.toHtmlEscaped() + " : " + c.filtre2.toHtmlEscaped();
    l << "</b><br>le " + date;
    l << QStringLiteral("</td></tr></table>");
    l << QStringLiteral("<table border=0 width='100%' align=center cellspacing='0' cellpadding='0'>");
    l << QStringLiteral("<tr>");
    const QString tete = "<td width='" + w + "%' align=center  bgcolor=#CCCCCC ";
    l << "<td width='" + w + "%' align=center  bgcolor=#CCCCCC" + StyleA + "><font face='Times New Roman' size='2'>&nbsp;</font></td>";
    for (int b = 1; b <= B; ++b) {
        l << tete + StyleB + "><font face='Times New Roman' size='2'><b>";
        l << EtiquetteBucket(c.echelle, b);
        l << QStringLiteral("</b></font></td>");
    }
    l << tete + StyleB + "><font face='Times New Roman' size='2'><b>Totaux</b></font></td>";
    l << tete + StyleB + "><font face='Times New Roman' size='1'><b>Progression</b></font></td>";
    // The row written before, whatever its kind: with compared tables a year's colours
    // follow the previous year's compared figures, its progression its own year before.
    std::array<double, 13> precedent{};
    double total_precedent = 0;
    const QString lib_compare = stat.LibCompare.toHtmlEscaped();
    // Writes one row and returns its total. P is the total to measure progression against; 0
    // leaves that cell blank.
    const auto ligne = [&](int i, bool compare, double P) {
        const int annee = c.debut + i - 1;
        // Closes the row before, the header the first time; the last row is closed after the loop.
        l << QStringLiteral("</tr><tr>");
        l << "<td align=center " + StyleA + "><font face='Times New Roman' size='2'>" +
                 (compare ? Bleu + lib_compare + "</span>" : "<b>" + QString::number(annee) + "</b>") + "</font></td>";
        double T = 0;
        for (int b = 1; b <= B; ++b) {
            // The last month of the bucket, as Somme expects: bucket 2 of the quarters gives 6, so
            // April to June.
            const int m = b * k;
            const double S = cumuls.Somme(annee, m, k, compare, c.filtre, c.filtre2);
            T += S;
            l << "<td align=right " + StyleB + "><font face='Times New Roman' size='1'>";
            const QString v = FormateMontant(S, QStringLiteral("0.00"));
            if (compare)
                l << Bleu + v + "</span>";
            else if (i == 1 || S == precedent[m] || precedent[m] == 0)
                l << v;
            else
                l << (S > precedent[m] ? Vert : Rouge) + v + "</span>";
            l << QStringLiteral("</font></td>");
            // Must follow the colour test, which still needs the figure of the row before.
            precedent[m] = S;
        }
        const QString t = Nombres::Format(T, QStringLiteral("0.00"));
        l << "<td align=right bgcolor=#EEEEEE " + StyleB + "><font face='Times New Roman' size='2'><b>" +
                 (compare ? Bleu + t + "</span>" : t) + "</b></font></td>";
        if (!compare && i != 1 && P != 0) {
            // A total of 120 after 100 gives 20, and 80 gives -20. The test on P above keeps this
            // from dividing by zero.
            const double p = T / P * 100 - 100;
            l << "<td align=right bgcolor=#EEEEEE " + StyleB + "><font face='Times New Roman' size='1'><b>";
            l << (p > 0 ? Vert : p < 0 ? Rouge : QStringLiteral("<span style='color:#000000;'>"));
            l << Nombres::Format(p, QStringLiteral("0.0"));
            l << QStringLiteral("</span>");
            l << QStringLiteral("</b> %</font></td>");
        } else {
            l << "<td align=right bgcolor=#EEEEEE " + StyleB + "><font face='Times New Roman' size='1'><b>&nbsp;</b></font></td>";
        }
        return T;
    };
    for (int i = 1; i <= n; ++i) {
        // Only the total of the main row is kept. The compared row's result is dropped, so
        // progression goes from one year's own figures to the next.
        total_precedent = ligne(i, false, total_precedent);
        if (avec_compare) ligne(i, true, 0);
    }
    l << QStringLiteral("</tr></table>");
    return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
