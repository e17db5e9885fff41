/*
 * Counts each salesman's events over a span of months, then lays the counts and their percentages
 * out as an HTML table. CalculeRatios finds the column positions, goes through the rows once with
 * DateDansPeriode deciding which events count, and sorts at the end. PageRatios takes the
 * resulting list as it stands: its order is the order of the columns, and the totals and
 * percentages are worked out only while the page is built. The CommercialRatios list is all that
 * passes between the two.
 */
#include "charts/calcul/RatiosAnaCom.h"

#include "core/Dates.h"
#include "core/Nombres.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"

#include <QHash>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace {

// 25 becomes 2025, 50 becomes 1950 and 2026 stays as it is. The dates and the start of the period
// both pass through here, so the two ways of writing a year can be compared.
int Annee4(int a) { return a >= 1000 ? a : (a >= 50 ? 1900 + a : 2000 + a); }

QString Deux(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Halves go to the even neighbour (the default rounding mode).
long long Arrondi(double v) { return static_cast<long long>(std::nearbyint(v)); }

const QString Ouvre = QStringLiteral("<td align='center'><font size='1'>");
const QString Blanc = QStringLiteral("<td align='center'>&nbsp;</td>");

QString Nombre(long long v, bool total) {
    return total ? Ouvre + "<b>" + QString::number(v) + "</b></font></td>" : Ouvre + QString::number(v) + "</font></td>";
}

QString Pourcent(double num, double den, bool total, bool blanc) {
    if (blanc) return Blanc;
    const QString v = QString::number(Arrondi(num * 100 / den));
    return total ? Ouvre + "<b>" + v + " %</b></font></td>" : Ouvre + v + " %</font></td>";
}

} // namespace

bool DateDansPeriode(const QString& date, const PeriodeMois& p) {
    const QStringList parties = date.split(QLatin1Char('/'));
    if (parties.size() != 3) return false;
    for (const QString& x : parties)
        if (!Nombres::EstNumerique(x)) return false;
    const int mois = int(Nombres::Lit(parties.at(1))), annee = Annee4(int(Nombres::Lit(parties.at(2))));
    // The distance in months from the first month of the period. For a period of 12 months from
    // 10/25, March 2026 gives 12 + (3 - 10) = 5 and is in, September 2025 gives -1 and October
    // 2026 gives 12, both out.
    const int n = (annee - Annee4(p.annee)) * 12 + (mois - p.mois);
    return n >= 0 && n < p.amplitude;
}

QString LegendePeriode(const PeriodeMois& p) {
    short mois = p.mois, annee = p.annee;
    // The first month is part of the amplitude, hence the minus one: 6 months from 10/25 end at
    // 03/26. AjouteMois changes its arguments in place, so it works on copies.
    Dates::AjouteMois(mois, annee, short(p.amplitude - 1));
    return QStringLiteral("de ") + Deux(p.mois) + '/' + Deux(p.annee) + QStringLiteral(" à ") + Deux(mois) + '/' +
           Deux(annee);
}

QList<CommercialRatios> CalculeRatios(const ClassTable& table, const QStringList& lignes, const PeriodeMois& p,
                                      bool& ok) {
    // Stays false until the list is sorted, so that each early return below reports a fault.
    ok = false;
    static const char* const noms[] = {"DateCreation", "Utilisateur",  "DateR1",        "DateR2",     "DateRPlus",
                                       "DateVisiteTerrain", "DatePreSigne", "DateVerifie", "DateSigne", "DateConfirme",
                                       "DateAnnRen",   "DatePreAnnule", "DateAnnule", "TME",       "Origine",
                                       "NomPrenom",    "NoDossier"};
    QHash<QString, int> pos;
    for (const char* n : noms) {
        const auto* a = table.ListeAttribut.Find(QString::fromLatin1(n));
        // One missing attribute stops the work before a row is read, so the list returned is
        // empty.
        if (!a) return {};
        pos.insert(QString::fromLatin1(n), (*a)->indice);
    }
    QList<CommercialRatios> liste;
    for (const QString& ligne : lignes) {
        if (!ligne.contains(QLatin1Char('\t'))) continue;
        const QStringList c = ligne.split(QLatin1Char('\t'));
        // Positions count from 1 and must all be checked before v is called, because it reads the
        // cells without a test of its own. A row that is too short ends the whole calculation, not
        // just its own part.
        for (const int i : pos)
            if (i < 1 || i > c.size()) return liste;
        const auto v = [&](const char* n) { return c.at(pos.value(QString::fromLatin1(n)) - 1); };
        qsizetype k = 0;
        while (k < liste.size() && liste.at(k).nom != v("Utilisateur")) ++k;
        if (k == liste.size()) {
            if (liste.size() >= MaxCommerciaux) return liste;
            liste.append({v("Utilisateur")});
        }
        // Taken after the append, which may move the elements of the list.
        CommercialRatios& r = liste[k];
        // This condition holds for A and B only; the sales below are counted whatever NoDossier
        // says.
        const bool dossier = v("NoDossier") == QLatin1String("1");
        if (dossier && DateDansPeriode(v("DateCreation"), p)) ++r.A;
        if (dossier && DateDansPeriode(v("DateR1"), p)) ++r.B;
        // A sale needs a signing date in the period and its matching check filled in: DateVerifie
        // for DatePreSigne, DateConfirme for DateSigne. The check's own date is not compared with
        // the period.
        const bool vente = (!v("DateVerifie").isEmpty() && DateDansPeriode(v("DatePreSigne"), p)) ||
                           (!v("DateConfirme").isEmpty() && DateDansPeriode(v("DateSigne"), p));
        if (!vente) continue;
        // A net sale has none of the three dates. One that has DateAnnRen or DatePreAnnule but no
        // DateAnnule counts neither here nor in AA.
        if (v("DateAnnRen").isEmpty() && v("DatePreAnnule").isEmpty() && v("DateAnnule").isEmpty()) {
            ++r.C;
            bool num = false;
            const double tme = Nombres::Lit(v("TME"), &num);
            if (num) {
                // Added in 64 bits and checked before it is stored, as CA is an int; a sum out of
                // range ends the calculation with ok still false. An unreadable TME adds nothing
                // here, though the sale is already in C.
                const long long ca = r.CA + Arrondi(tme);
                if (ca > INT_MAX || ca < INT_MIN) return liste;
                r.CA = int(ca);
            }
            if (v("Origine") == QLatin1String("Parrainage")) ++r.E;
            // An origin cannot match both this test and the one before, so E + F never exceeds C
            // and the "Taux Autre" row cannot become negative.
            if (v("Origine").left(5).toUpper() == QLatin1String("FOIRE")) ++r.F;
        }
        // What counts is that the sale was signed in the period; the cancellation itself may fall
        // outside it.
        if (!v("DateAnnule").isEmpty()) ++r.AA;
    }
    std::stable_sort(liste.begin(), liste.end(),
                     [](const CommercialRatios& a, const CommercialRatios& b) { return a.C > b.C; });
    ok = true;
    return liste;
}

QString PageRatios(const QString& titre, const QString& periode, const QString& date,
                   const QList<CommercialRatios>& commerciaux, bool mode_OVRANDE) {
    QList<CommercialRatios> vus;
    CommercialRatios t;
    // The turnovers are summed apart, in a double, because together they may exceed an int. t.CA
    // stays 0 and must not be used for the totals.
    double total_ca = 0;
    for (const auto& c : commerciaux) {
        // A salesman skipped here is missing from the totals too, even if he has proposals or
        // cancellations, so that TOTAUX agrees with the columns shown.
        if (c.C <= 0 && c.A <= 0) continue;
        vus << c;
        t.A += c.A;
        t.B += c.B;
        t.C += c.C;
        t.AA += c.AA;
        t.E += c.E;
        t.F += c.F;
        total_ca += c.CA;
    }
    QStringList l;
    // Titles and names come from the data: escaped so that none turns into markup.
    l << "<p align='center'><font size='3'><b>" + titre.toHtmlEscaped() + "</b></font></p>";
    l << QStringLiteral("<table border='0' width='100%'>") << QStringLiteral("<tr>");
    l << QString::fromUtf8("<td width='50%'><i><u>Période:</u></i> ") + periode + "</td>";
    l << "<td width='50%' align='right'><i><u>Date:</u></i> " + date + "</td>";
    l << QStringLiteral("</tr>") << QStringLiteral("</table>") << QStringLiteral("<table border='1' width='100%'>");
    l << QStringLiteral("<tr>") << QStringLiteral("<td width='20%' align='center'><font size='1'>Commerciaux</font></td>");
    for (const auto& c : vus)
        l << "<td width='5%' align='center'><font size='1'><b>" + c.nom.toHtmlEscaped() + "</b></font></td>";
    l << QStringLiteral("<td width='5%' align='center'><font size='1'><b>TOTAUX</b></font></td>") << QStringLiteral("</tr>");

    using Cellule = std::function<QString(const CommercialRatios&, bool total)>;
    // Writes one row of the table: the label, a cell for each salesman kept, then the cell of t
    // with total set, which the cell writers use for bold type.
    const auto ligne = [&](const char* libelle, const Cellule& cellule) {
        l << QStringLiteral("<tr>") << Ouvre + QString::fromUtf8(libelle) + "</font></td>";
        for (const auto& c : vus) l << cellule(c, false);
        l << cellule(t, true) << QStringLiteral("</tr>");
    };
    const auto espace = [&] {
        l << QStringLiteral("<tr>") << QStringLiteral("<td align='center' colspan='50'><font size='1'>&nbsp;</font></td>")
          << QStringLiteral("</tr>");
    };
    // The member pointer lets one cell writer serve both the salesmen and the totals, which have
    // the same type.
    const auto compte = [](int CommercialRatios::*m) {
        return [m](const CommercialRatios& c, bool total) { return Nombre(c.*m, total); };
    };
    // B = 3 and A = 4 give "75 %". A denominator below 1 gives a blank cell, which keeps Pourcent
    // from dividing by zero.
    const auto ratio = [](int CommercialRatios::*num, int CommercialRatios::*den) {
        return [num, den](const CommercialRatios& c, bool total) {
            return Pourcent(c.*num, c.*den, total, c.*den < 1);
        };
    };
    ligne("Nb créations clients(A):", compte(&CommercialRatios::A));
    ligne("Nb propositions (B):", compte(&CommercialRatios::B));
    ligne("Ratio propositions par rapport aux contacts (B/A):", ratio(&CommercialRatios::B, &CommercialRatios::A));
    espace();
    if (mode_OVRANDE) {
        ligne("Nb ventes nettes cumulées (C):", compte(&CommercialRatios::C));
        ligne("CA TTC moyen par vente:", [&](const CommercialRatios& c, bool total) {
            if (c.C < 1) return Blanc;
            // The total column divides the whole turnover by all the net sales; it is not the mean
            // of the salesmen's averages.
            const double ca = total ? total_ca : c.CA;
            return Nombre(Arrondi(ca / c.C), total);
        });
        ligne("CA TTC:", [&](const CommercialRatios& c, bool total) {
            // The total is a double that may be beyond an int, so it is formatted directly instead
            // of going through Nombre.
            return total ? Ouvre + "<b>" + Nombres::Format(total_ca, QStringLiteral("0")) + "</b></font></td>"
                         : Nombre(c.CA, false);
        });
        espace();
        ligne("Ratio ventes par rapport aux propositions (C/B):", ratio(&CommercialRatios::C, &CommercialRatios::B));
        ligne("Ratio ventes par rapport aux contacts (C/A):", ratio(&CommercialRatios::C, &CommercialRatios::A));
    }
    espace();
    ligne("Parrainages obtenus (E):", compte(&CommercialRatios::E));
    ligne("Foires (F):", compte(&CommercialRatios::F));
    if (mode_OVRANDE) {
        ligne("Taux Parrainage (E/C):", ratio(&CommercialRatios::E, &CommercialRatios::C));
        ligne("Taux Foires (F/C):", ratio(&CommercialRatios::F, &CommercialRatios::C));
        ligne("Taux Autre :", [](const CommercialRatios& c, bool total) {
            // The share of the sales that are neither referrals nor fairs: C = 10, E = 3 and F = 2
            // give 50 %.
            return Pourcent(c.C - c.E - c.F, c.C, total, c.C < 1);
        });
        espace();
        ligne("Nb annulés parmi les signés (AA):", compte(&CommercialRatios::AA));
        // Blank only when there is nothing to divide by, for the total as for a salesman.
        ligne("Taux d'annulation AA/(C + AA):", [](const CommercialRatios& c, bool total) {
            // C leaves cancelled sales out, so they are added back to get the number signed: C = 8
            // and AA = 2 give 20 %.
            return Pourcent(c.AA, c.C + c.AA, total, c.C + c.AA < 1);
        });
    }
    l << QStringLiteral("</table>");
    return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
