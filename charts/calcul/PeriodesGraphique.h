#pragma once
// The period buckets of a chart: the rows' values summed (or counted) per month or week,
// in total and per category, with the row numbers behind each figure.
#include "core/Collection.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

struct ClassUneCategGraphique {
    double Montant = 0;
    int nb_instances = 0;
    QString str_liste_lignes;
};

class ClassUnMoisGraphique {
public:
    // An empty category counts in the bucket's totals only.
    void AddMontantDansCateg(double Montant, const QString& categ, int no_ligne);

    double TotalMontants = 0;
    int NbInstances = 0;
    Collection<ClassUneCategGraphique> MontantsParCateg;
    QString ListeNoLignes;
};

using ListeMoisGraphique = Collection<ClassUnMoisGraphique>;

// Where a chart reads its cells. Positions are the fields' indice (the cell is indice - 1
// of the row split on TAB); a field inside a TABLO gives the values of one sub-table column.
struct ReglagesPeriodes {
    struct Champ {
        int indice = 0;
        bool dans_tablo = false;
        QString colonne;
    };
    Champ date;
    // Absent: every dated value counts 1.
    bool avec_montant = false;
    Champ montant;
    // Absent: no category, the buckets hold totals only.
    bool avec_categ = false;
    Champ categ;
    // Zoom: only the rows whose zoom cell is exactly the chosen value; " Tous" keeps all.
    QString AttrZoom;
    int indice_zoom = 0;
    QString Zoom = QStringLiteral(" Tous");
    // Months (MM/YY keys) or weeks (WW/YY).
    bool par_mois = true;
};

inline const QString ZoomTous = QStringLiteral(" Tous");
// The key of the values whose category cell is empty.
inline const QString CategVide = QStringLiteral("ViDe");

// The column sous_attr of a sub-table text, sub-total rows left out, joined by "|".
QString GetValeursTablo(const QString& texte, const QString& sous_attr);

// sans_periode, when given, counts the rows (of those the zoom keeps) that have a date
// placed in no bucket: empty, not a date, or written with its century ("15/03/2024").
ListeMoisGraphique RemplitPeriodes(const QStringList& lignes, const ReglagesPeriodes& r, int* sans_periode = nullptr);

// Puts each date of a row in its period: place(k, date) for the k-th date when it is a D/M/Y
// calendar date with a two-digit year ("5/3/24" too). False when one of them falls in no
// period (no date, or one written with its century, whose key no period shows).
bool PlaceDates(const QStringList& dates, const std::function<void(qsizetype k, const QDate& date)>& place);
// What a chart or statistics window says of those rows, so that a total differing from the
// table's is understood; "" for none. Its tool tip says why.
QString TexteSansPeriode(int nb_lignes);
inline const QString AideSansPeriode =
    QString::fromUtf8("Ces lignes ne comptent dans aucune période : leur date est vide, n'est pas une date, "
                      "ou porte l'année sur quatre chiffres (JJ/MM/AA attendu).");

// The bucket of period periode of the two-digit year annee, for categ or for "TOUTES".
void GetValeurPeriode(const ListeMoisGraphique& mois, short periode, short annee, const QString& categ, int& nb,
                      QString& lignes, double& montant);

// The distinct category values of the rows, first-seen text and order, case-blind.
QStringList GetListeCategories(const QStringList& lignes, const ReglagesPeriodes& r);
// Appends to liste the found values it does not hold (exact comparison).
void AjouteCategoriesManquantes(QStringList& liste, const QStringList& trouvees);
