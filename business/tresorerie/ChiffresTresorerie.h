#pragma once
// The treasury's figures for one period of whole months: the rows and payment lists read
// from the described tables, their amounts placed into day slots (31 per month) and months
// of the period or into the sums of what came before it, the month details, the payments
// not reconciled at the end of the period, and the running balances.
#include "core/Collection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

class ClassDescTresorerie;
class ClassTable;
class ControlBD;

using DescsTresorerie = Collection<std::shared_ptr<ClassDescTresorerie>>;

struct PeriodeTresorerie {
    short mois = 1;
    short annee = 0;
    short amplitude = 12;
    bool operator==(const PeriodeTresorerie&) const = default;
};

// Where a date text falls against a period.
struct PlaceDate {
    enum Genre { PasUneDate, Avant, Dans, Apres } genre = PasUneDate;
    int mois = 0;  // month index from the period's first month
    int jour = 0;
};
// A date is three numeric "/" parts whose day lies within its month; years below 50 are
// 20YY, below 1000 19YY.
PlaceDate PlaceDansPeriode(const QString& date, const PeriodeTresorerie& periode);

// "0.00", or "0.000" for a three-decimal currency; the same with "#,##" in front.
QString FormatMontant(int nb_dec);
QString FormatSolde(int nb_dec);

// The entries of a payment list ("date:amount:mode:reconciled:complement" joined by ";"),
// each split into its fields; an entry's index is its place in the list.
QList<QStringList> EntreesReglements(const QString& reglements);

// One side's rows: date, label, amount and document number, row by row.
struct ColonnesTresorerie {
    QStringList Dates, Libelles, Montants, Pieces;
    bool charge = false;
};

// One side's payment entries (a shared index), with their cash entries apart.
struct PaiementsTresorerie {
    QStringList PaieDates, PaieLibelles, PaiePieces, PaieMontants;
    QStringList RapprDates, RapprLibelles, RapprPieces;
    // Cash is marked per entry, so that a row label beginning "ESPECE " is no cash.
    QList<bool> Espece;
    QStringList EspDates, EspMontants, EspLibelles;
    bool charge = false;

    // Appends the valid entries of one row's payment list ("date:amount:mode:reconciled:
    // complement" joined by ";"). ancien_format is called for every entry of the layout
    // without reconciliation date.
    void AjouteReglements(const QString& reglements, const QString& libelle, const QString& piece,
                          const std::function<void(const QString& libelle)>& ancien_format);
};

class ChiffresTresorerie {
public:
    // ---- Read from the tables ----
    ColonnesTresorerie Recettes, Depenses;
    PaiementsTresorerie PaieRecettes, PaieDepenses;
    QStringList ListeDepotDates, ListeDepotMontants, ListeReleveDates, ListeReleveMontants;

    // The MySQL refresh of a table kept in MySQL, before it is read.
    using RafraichitMySql = std::function<void(ClassTable&)>;
    // Reads every described table (messages: rows of different lengths, the older payment
    // layout once, a table missing from the list once each).
    void ChargeTablesTresorerie(ControlBD& bd, const Collection<std::shared_ptr<ClassTable>>& tables,
                                const DescsTresorerie& recettes, const DescsTresorerie& depenses,
                                const DescsTresorerie& depots, const DescsTresorerie& releves,
                                const RafraichitMySql& rafraichit = {});

    // ---- Figures of the period ----
    PeriodeTresorerie periode;
    int nb_dec = 2;

    double AvantRecFact = 0, AvantDepFact = 0, AvantRecPaye = 0, AvantDepPaye = 0, AvantRecRappr = 0,
           AvantDepRappr = 0;
    // Slots 1 to 31 x amplitude (0 unused).
    QVector<double> JourFact, JourPaye, JourRappr;
    // Month indexes 0 to amplitude - 1.
    QVector<double> MoisRecFact, MoisDepFact, MoisRecPaye, MoisDepPaye;
    // 0 (before the period) to 31 x amplitude.
    QVector<double> CumulFact, CumulPaye, CumulRappr;
    double TotalRecFact = 0, TotalDepFact = 0, TotalRecPaye = 0, TotalDepPaye = 0;
    // Sub-table texts by month index.
    QVector<QString> DetailFact, DetailPaye, DetailRappr;
    QString TexteRecNonRappr, TexteDepNonRappr;
    double TotalRecNonRappr = 0, TotalDepNonRappr = 0;

    static inline const QString EnTeteDetail = QString::fromUtf8("EnTeTe:Date¤Piece¤Libelle¤Depense¤Recette");
    static inline const QString EnTeteNonRappr = QString::fromUtf8("EnTeTe:Date¤Piece¤Libelle¤Montant");

    // Everything sized to the period and emptied.
    void Reinitialise(const PeriodeTresorerie& p, int decimales);
    // sens "RECETTE" or another (an expense); nature "F", "P" or "R".
    void VentileMontant(const QString& sens, const QString& nature, const QString& date, const QString& piece,
                        const QString& libelle, double montant);
    void VentileTresorerie();
    // Running balances and period totals; the reconciled one only with statement tables.
    void CalculeCumuls(bool avec_releves);
    // Reinitialise, VentileTresorerie and CalculeCumuls.
    void Calcule(const PeriodeTresorerie& p, int decimales, bool avec_releves);

    QString Detail(const QVector<QString>& details, int mois) const { return details.value(mois, EnTeteDetail); }

private:
    void VentilePaiements(const PaiementsTresorerie& p, const QString& sens, QString& texte, double& total);
};
