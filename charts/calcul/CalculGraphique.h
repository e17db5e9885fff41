#pragma once
// One computation of a period and category chart: the buckets turned into the window's
// grid of values (unit periods by categories), the ranking of the categories, the labels
// and the figures the chart shows, and the rows behind a point.
#include "charts/calcul/PeriodesGraphique.h"

#include <QList>
#include <QString>
#include <QStringList>

// The main window's chart period.
struct PeriodeGraphique {
    bool par_mois = true;
    short mois = 1, annee = 24, amplitude = 12;  // first month, two-digit year, months
    QString echelle = QStringLiteral("Mois");     // "Mois", "Trimestre", "Semestre", "Année"
    short semaine = 1, an_semaine = 24, nb_semaines = 1;
};

// A window holds at most this many unit periods; a chart at most this many categories.
inline constexpr int MaxPeriodes = 120;
inline constexpr int MaxCategories = 5000;
inline const QString MessageCapacite =
    QString::fromUtf8("Ce graphique ne peut pas être affiché !! (dépassement de capacité)");

struct CalculGraphique {
    int N = 0;    // unit periods
    int Pas = 1;  // unit periods per displayed row
    QList<short> periodes, annees;  // of each unit period
    QStringList categories;
    QList<QList<double>> MontantsPeriodeCateg;    // [u][c]
    QList<QList<QString>> LignesPeriodeCateg;     // [u][c]
    QList<double> TotalCateg;                     // [c]
    QList<double> TotalPeriode;                   // [u]
    double total = 0;
    int nb_valeurs = 0;
    int nb_categ_non_nulles = 0;
    // Positions by decreasing total, equal totals in list order.
    QList<int> OrdreCateg;
    // The categories drawn, one series each: OrdreCateg without the zero totals.
    QList<int> Series;

    int NbLignes() const { return Pas > 0 ? N / Pas : 0; }
    // The sum of a category over a displayed row's unit periods; c < 0 for the period totals.
    double ValeurLigne(int ligne, int c) const;
    QString EtiquetteLigne(int ligne, const PeriodeGraphique& p) const;
    QString PeriodeAffichee(const PeriodeGraphique& p) const;
    // "Ventes: 1250,5"
    QString EtiquetteSerie(int c) const;
    // The rows of liste_valeurs behind a point (series of Series, displayed row), each
    // followed by CRLF, once per value it gave; empty for a point outside the chart.
    QString LignesDuPoint(int serie, int ligne, const QStringList& liste_valeurs) const;
};

CalculGraphique Calcule(const ListeMoisGraphique& mois, const QStringList& categories, const PeriodeGraphique& p);

// "Moy.mensuelle:" and the other captions of the average per displayed row.
QString LibelleMoyenneEchelle(const PeriodeGraphique& p);
// A figure: "#,##0" when its decimals are all zero, else two or three decimals.
QString FormateFigure(double v, bool trois_decimales);
// The value of a selected point: rounded when its decimals are zero.
QString FormatePoint(double v, bool trois_decimales);
