#pragma once
// The sales-analysis ratio report: per salesman, the follow-up events of the period's
// months (customers created, proposals, net sales, turnover, referrals, fairs,
// cancellations) and their ratios, written as the page "ratios.htm".
#include <QList>
#include <QString>
#include <QStringList>

class ClassTable;

struct CommercialRatios {
    QString nom;
    int A = 0, B = 0, C = 0, AA = 0, CA = 0, E = 0, F = 0;
};

struct PeriodeMois {
    short mois = 1, annee = 0, amplitude = 12;  // first month, two- or four-digit year, months
};

inline constexpr int MaxCommerciaux = 1000;
inline const QString MessageErreurRatios = QStringLiteral("Erreur ControlAnaCom: Fonction Calculer !!");

// Three numeric "/"-parts whose month lies in the period; the day plays no part.
bool DateDansPeriode(const QString& date, const PeriodeMois& p);
// "de 10/25 à 03/26"
QString LegendePeriode(const PeriodeMois& p);

// The salesmen of the rows, sorted by net sales (ties in order of appearance). On a fault
// (a missing attribute, a short row, more than 1000 salesmen) ok is false and the list
// holds what was counted before it, unsorted.
QList<CommercialRatios> CalculeRatios(const ClassTable& table, const QStringList& lignes, const PeriodeMois& p,
                                      bool& ok);

// The page's lines joined by CRLF; only salesmen with A or C above 0 get a column.
QString PageRatios(const QString& titre, const QString& periode, const QString& date,
                   const QList<CommercialRatios>& commerciaux, bool mode_OVRANDE);
