#pragma once
// The statistics window's figures: the quantities of a descriptor's tables (and of its
// compared tables) per month of each year, split by the values of up to two filter
// attributes, the bucket sums both displays rest on, and the report page.
#include "core/Collection.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>

class ClassStatistique;
class ClassStatUneTable;

inline const QString FiltreTous = QStringLiteral("Tous");
inline const QString FiltreVide = QStringLiteral("Vide");
inline constexpr int PremiereAnneeStat = 2000;

struct CelluleStat {
    QString zoom, zoom2;
    double Valeur_dbl = 0;   // the descriptor's tables
    double Valeur_dbl2 = 0;  // the compared tables
};

class CumulsStatistiques {
public:
    // Years before 2000 or months outside 1 to 12 add nothing.
    void AjouteValeur(bool compare, int annee, int mois, double quantite, const QString& zoom, const QString& zoom2);
    // The sum of the k months ending with mois_fin, over the cells passing both filters.
    double Somme(int annee, int mois_fin, int k, bool compare, const QString& filtre, const QString& filtre2) const;
    // The latest year holding a value; 0 without any.
    int DerniereAnnee() const;
    // The distinct first (or second) filter values, years and months in order.
    QStringList ValeursFiltre(bool second) const;

    // The rows read whose date fell in no month (empty, not a date, or with its century).
    int NbSansPeriode = 0;

private:
    QMap<int, std::array<Collection<CelluleStat>, 12>> annees_;
};

// The first attribute name of a reference ("name.column" names a sub-table column).
QString NomAttrPrincipal(const QString& reference);
// The values of a reference in a cell: the cell, or the column of its sub-table text.
QStringList GetValeursAttr(const QString& reference, const QString& cellule);
// The table file's lines (header first) into the figures. False when the table adds
// nothing because a needed attribute has no column.
bool ChargeUneTable(CumulsStatistiques& cumuls, const ClassStatistique& stat, const ClassStatUneTable& table,
                    const QString& contenu, bool compare);

// The years offered: 2000 to the later of this year and the data's last.
QStringList AnneesStatistiques(int annee_courante, const CumulsStatistiques& cumuls);
// Months per bucket: "Trimestre" 3, "Semestre" 6, "Année" 12, anything else 1.
int MoisParBucket(const QString& echelle);
QString EtiquetteBucket(const QString& echelle, int b);
// The green step of the years' bar colours.
int PasCouleurStat(int nb_annees);

struct ChoixStatistiques {
    int debut = 0, fin = 0;
    QString echelle = QStringLiteral("Mois");
    QString filtre = FiltreTous, filtre2 = FiltreTous;
    QString lib_zoom, lib_zoom2;
};

// The chart title (or the page's) with the filters chosen.
QString TitreStatistiques(const ClassStatistique& stat, const ChoixStatistiques& c);
// The page "statistiques.htm", lines joined by CRLF.
QString PageStatistiques(const CumulsStatistiques& cumuls, const ClassStatistique& stat, const ChoixStatistiques& c,
                         const QString& date);
