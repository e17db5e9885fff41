/*
 * Builds the grid behind a period and category chart, then answers questions about it. Calcule
 * walks the unit periods of the window, fills amounts and row numbers for each category, and ranks
 * the categories by total. The methods of the result group Pas unit periods into one displayed
 * row, and those taking a PeriodeGraphique expect the one given to Calcule. The free functions at
 * the end choose captions and number formats.
 */
#include "charts/calcul/CalculGraphique.h"

#include "core/Dates.h"
#include "core/Nombres.h"

#include <algorithm>

namespace {

QString Deux(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Weeks are never grouped, whatever the scale says, and an unknown scale counts as months.
int PasDe(const PeriodeGraphique& p) {
    if (!p.par_mois) return 1;
    if (p.echelle == QLatin1String("Trimestre")) return 3;
    if (p.echelle == QLatin1String("Semestre")) return 6;
    if (p.echelle == QString::fromUtf8("Année")) return 12;
    return 1;
}

} // namespace

CalculGraphique Calcule(const ListeMoisGraphique& mois, const QStringList& categories, const PeriodeGraphique& p) {
    CalculGraphique r;
    r.categories = categories;
    r.Pas = PasDe(p);
    r.N = p.par_mois ? p.amplitude : (p.nb_semaines == 0 ? 1 : p.nb_semaines);
    // Bounds the loop and the short casts below; a negative count gives an empty chart.
    r.N = std::clamp(r.N, 0, MaxPeriodes);
    const int C = int(categories.size());
    r.TotalCateg = QList<double>(C, 0.0);
    for (int u = 0; u < r.N; ++u) {
        // Each pass restarts from the first period of the window and moves it u steps in place, so
        // the year follows when the period passes its end.
        short periode = p.par_mois ? p.mois : p.semaine;
        short annee = p.par_mois ? p.annee : p.an_semaine;
        if (p.par_mois)
            Dates::AjouteMois(periode, annee, short(u));
        else
            Dates::AjouteSemaines(periode, annee, short(u));
        r.periodes << periode;
        r.annees << annee;
        int nb = 0;
        QString lignes;
        double montant = 0;
        GetValeurPeriode(mois, periode, annee, QStringLiteral("TOUTES"), nb, lignes, montant);
        r.TotalPeriode << montant;
        r.total += montant;
        // Taken from the whole-period call alone; the category calls below reuse nb, and what they
        // leave there is not added.
        r.nb_valeurs += nb;
        QList<double> montants(C, 0.0);
        QList<QString> rangs(C);
        for (int c = 0; c < C; ++c) {
            GetValeurPeriode(mois, periode, annee, categories.at(c), nb, rangs[c], montants[c]);
            r.TotalCateg[c] += montants[c];
        }
        r.MontantsPeriodeCateg << montants;
        r.LignesPeriodeCateg << rangs;
    }
    // Picks the largest remaining total on each pass; the strict comparison leaves ties in list
    // order. Totals 5, 0, 9, 5 give the order 2, 0, 3, 1 and the series 2, 0, 3. A negative total
    // ranks after the zeros but is still drawn.
    QList<bool> pris(C, false);
    for (int k = 0; k < C; ++k) {
        int meilleur = -1;
        for (int c = 0; c < C; ++c)
            if (!pris[c] && (meilleur < 0 || r.TotalCateg[c] > r.TotalCateg[meilleur])) meilleur = c;
        pris[meilleur] = true;
        r.OrdreCateg << meilleur;
        if (r.TotalCateg[meilleur] != 0) r.Series << meilleur;
    }
    r.nb_categ_non_nulles = int(r.Series.size());
    return r;
}

double CalculGraphique::ValeurLigne(int ligne, int c) const {
    double v = 0;
    // The test on N stops a last group that is not full. With N = 14 and Pas = 3, NbLignes gives
    // 4, so periods 12 and 13 belong to no displayed row.
    for (int u = ligne * Pas; u < (ligne + 1) * Pas && u < N; ++u)
        v += c < 0 ? TotalPeriode.at(u) : MontantsPeriodeCateg.at(u).value(c);
    return v;
}

QString CalculGraphique::EtiquetteLigne(int ligne, const PeriodeGraphique& p) const {
    // The label comes from the first unit period of the row: a quarter row running from April
    // reads T2, and one from February to April reads T1.
    const int u = ligne * Pas;
    if (u < 0 || u >= N) return QString();
    const short periode = periodes.at(u), annee = annees.at(u);
    if (!p.par_mois) return QString::number(periode);
    switch (Pas) {
    case 3: return QStringLiteral("T%1-").arg((periode - 1) / 3 + 1) + Deux(annee);
    case 6: return QStringLiteral("B%1-").arg((periode - 1) / 6 + 1) + Deux(annee);
    case 12: return Deux(annee);
    default: return Dates::NomCourtMois(periode) + Deux(annee);
    }
}

QString CalculGraphique::PeriodeAffichee(const PeriodeGraphique& p) const {
    if (!p.par_mois)
        return QStringLiteral("Semaine %1 année ").arg(p.semaine) + Deux(p.an_semaine) +
               QStringLiteral(" sur %1 semaine(s)").arg(N);
    // The end is read from the computed periods, so it reflects the limit put on N; without a
    // period it repeats the start.
    const short fin_m = N > 0 ? periodes.last() : p.mois, fin_a = N > 0 ? annees.last() : p.annee;
    return QStringLiteral("de ") + Deux(p.mois) + '/' + Deux(p.annee) + QStringLiteral(" à ") + Deux(fin_m) + '/' +
           Deux(fin_a);
}

QString CalculGraphique::EtiquetteSerie(int c) const {
    return categories.value(c) + QStringLiteral(": ") + Nombres::Format(TotalCateg.value(c));
}

QString CalculGraphique::LignesDuPoint(int serie, int ligne, const QStringList& liste_valeurs) const {
    // The series are the ranked non-zero categories: a zero total has no series of its own.
    if (serie < 0 || serie >= Series.size() || ligne < 0 || ligne >= NbLignes()) return QString();
    const int c = Series.at(serie);
    QString rangs;
    // The ':' added after each period keeps the last number of one from running into the first of
    // the next. The empty pieces this leaves fail toInt and are skipped below.
    for (int u = ligne * Pas; u < (ligne + 1) * Pas && u < N; ++u) rangs += LignesPeriodeCateg.at(u).at(c) + ':';
    QString texte;
    for (const QString& rang : rangs.split(':')) {
        bool ok = false;
        const int i = rang.toInt(&ok);
        // Row numbers count from 1, hence the i - 1.
        if (ok && i >= 1 && i <= liste_valeurs.size()) texte += liste_valeurs.at(i - 1) + QStringLiteral("\r\n");
    }
    return texte;
}

QString LibelleMoyenneEchelle(const PeriodeGraphique& p) {
    if (!p.par_mois) return QStringLiteral("Moy.hebdo.:");
    switch (PasDe(p)) {
    case 3: return QStringLiteral("Moy.trimestrielle:");
    case 6: return QStringLiteral("Moy.semestrielle:");
    case 12: return QStringLiteral("Moy.annuelle:");
    default: return QStringLiteral("Moy.mensuelle:");
    }
}

QString FormateFigure(double v, bool trois_decimales) {
    const QString zeros = trois_decimales ? QStringLiteral("000") : QStringLiteral("00");
    const QString brut = Nombres::Format(v, trois_decimales ? QStringLiteral("0.000") : QStringLiteral("0.00"));
    // The test is on the formatted text, so the decimals at the displayed precision decide, not
    // the exact value of v.
    if (brut.endsWith(zeros)) return Nombres::Format(v, QStringLiteral("#,##0"));
    return Nombres::Format(v, trois_decimales ? QStringLiteral("#,##0.000") : QStringLiteral("#,##0.00"));
}

QString FormatePoint(double v, bool trois_decimales) {
    const QString zeros = trois_decimales ? QStringLiteral("000") : QStringLiteral("00");
    const QString brut = Nombres::Format(v, trois_decimales ? QStringLiteral("0.000") : QStringLiteral("0.00"));
    // Unlike FormateFigure, uses no thousands separator in either case.
    if (brut.endsWith(zeros)) return Nombres::Format(Nombres::Arrondi(v, 0), QStringLiteral("0"));
    return brut;
}
