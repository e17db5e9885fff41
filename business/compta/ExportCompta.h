#pragma once
// The accounting export without its window: the records the loaders build from the
// application's tables (entry lines, client and supplier accounts, general accounts), the
// account numbering, and the files written for EBP, CIEL, CEGID, SAGE and COALA. Every
// error of a run is collected; a run with any error writes no file.
#include "business/compta/ParamsCompta.h"
#include "core/Codec.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// One line of an accounting entry.
class ClassEcritureCompta {
public:
    QString VE_AC_ou_BA;
    QString DateEcriture;  // DDMMYY
    QString CompteGene;
    QString CompteTiers;
    QString Libelle;
    QString D_ou_C;
    double Montant = 0;
    QString Compte;
    QString Piece;
    QString Echeance;
    double Debit = 0;
    double Credit = 0;
    QString Devise;

    // The part of a "411"/"401" tiers account after its prefix; "" for any other.
    QString GetCompteAuxilaire() const;
};

// A client or supplier account, or a general account.
class ClassTiers {
public:
    QString NoCompte, NoCompteCompta, Intitule, TypeCpte, TypeCpteCegid, NoCptePrincipal;
    QString Prefixe, Adresse1, Adresse2, CP, Ville, Tel, Fax;
};

// What the window shows and the user ticked, read at each run.
struct ReglagesCompta {
    ParamsCompta params;
    QString debut, fin;  // the period, "DD/MM/YY"
    bool tous_tiers = true;  // "Exporter tous les comptes" of the tiers export
    bool tous_gene = true;   // the same for the general accounts
};

// The table names of the parameter file's accounting declaration.
struct TablesCompta {
    QStringList recettes, depenses, opcompta, clts, fourns, imput;
};

// What a run tells the user.
struct IssueCompta {
    bool ecrit = false;
    QString message;
    QString titre;
    QStringList fichiers;  // the files written
};

class ExportCompta {
public:
    ReglagesCompta r;
    // The data file (program path) of a table; "" for a table the application does not have.
    // By default the tables of the running program.
    std::function<QString(const QString& nom_table)> FichierTable;
    // The application folder, where "Formats Export Compta" lies.
    QString DossierAppli;

    QList<ClassEcritureCompta> ListeEcritures;
    QList<ClassTiers> ListeTiers;
    QList<ClassTiers> ListeComptesGene;
    QStringList Erreurs;
    // The rows an entries export left out because their date cannot be read, each named.
    QStringList Ecartees;

    ExportCompta();

    // ---- Account numbers ----
    QString CompteClient(const QString& code) const;
    QString CompteComptaClient(const QString& compte, const QString& alloue) const;
    QString CompteFournisseur(const QString& code) const;
    QString CompteComptaFournisseur(const QString& compte, const QString& alloue) const;
    QString GetNoCompteCompta(const QString& compte) const;
    QString CompleteCompte(const QString& compte) const;
    static QString DateCompacte(const QString& date);
    // The refusal of a length setting (naming it); "" when both lengths are sound.
    QString VerifieLongueurs() const;
    bool DansPeriode(const QString& date) const;
    // A row's date as "DD/MM/YY" when it lies in the period; nothing otherwise. One that
    // cannot be read is noted in Ecartees with the row and quoi.
    std::optional<QString> DateDansPeriode(const QString& date, const QString& quoi);
    // The period is two dates, the first not after the second.
    bool PeriodeValide() const;

    // ---- Loaders (each appends to its list; errors go to Erreurs) ----
    void ChargeUneTableFactures(const QString& nom_table);
    void ChargeUneTableDepenses(const QString& nom_table);
    void ChargeUneTableOpCompta(const QString& nom_table);
    void ChargeUneTableClients(const QString& nom_table, bool Forcer_Tous);
    void ChargeUneTableFournisseurs(const QString& nom_table, const QString& TIERS_ou_GENE, bool Forcer_Tous);
    void ChargeUneTableImputations(const QString& nom_table);

    // ---- Entry builders ----
    bool GenereEcrituresVente(const QString& articles, const QString& date, double ttc, double remise,
                              double tva_196_20, double tva_7_10, double tva_55, const QString& libelle,
                              const QString& compte_client, const QString& piece, const QString& echeance);
    bool GenereEcrituresBanque(const QString& sens, const QString& liste_paiements, const QString& date,
                               const QString& libelle, const QString& compte_tiers, const QString& piece);
    void GenereEcrituresAchat(const QString& date, const QString& libelle, double total, double tva,
                              const QString& compte_fournisseur, const QString& compte_imputation,
                              const QString& piece, const QString& echeance);

    // ---- File texts, lines ended by CR LF ----
    // The entries of one journal code, or all of them with "*".
    QString TexteEcritures(const QString& journal) const;
    QString TexteTiers() const;
    QString TexteCptesGene() const;
    // Debits against credits of the entries of a journal ("*": all), in the amounts as the
    // format writes them, per piece and over the file: one text per unbalanced one.
    QStringList VerifieEquilibre(const QString& journal) const;

    // ---- Runs, once the file is chosen (a path ending in ".txt") ----
    IssueCompta ExporteEcritures(const TablesCompta& t, const QString& chemin);
    IssueCompta ExporteTiers(const TablesCompta& t, const QString& chemin);
    IssueCompta ExporteCptesGene(const TablesCompta& t, const QString& chemin);

    // A chosen path without ".txt" gets it; the base path of one file per journal drops a
    // "_VE.txt", "_AC.txt" or "_BA.txt" suffix.
    static QString AvecTxt(const QString& chemin);
    static QString CheminBase(const QString& chemin, bool un_par_journal);
    // The three journal files of a base path: "_VE.txt", "_AC.txt", "_BA.txt".
    static QStringList CheminsJournaux(const QString& base);

private:
    struct Colonnes;
    // Reads a table file: false after an error (unknown table, missing column) or when
    // there is nothing to read; ligne is called for each record of two cells or more.
    bool LitTable(const QString& nom_table, const QStringList& requis, const QStringList& optionnels,
                  const std::function<QString(const QString&)>& message_absent,
                  const std::function<void(const Colonnes&, const QStringList&)>& ligne);
    void AjouteTiers(const ClassTiers& t);
    void Ajoute(ClassEcritureCompta e);
    QString Montant2(double v) const;
    bool EcritFichiers(const QList<std::pair<QString, QString>>& fichiers, IssueCompta& issue) const;
    IssueCompta Refus() const;
    // A run's new lists (the tiers ones, or the general accounts); false after a length refusal.
    bool Debut(bool tiers);
    void CopieDescription(const QString& nom, const QString& chemin, const QString& extension) const;

    QHash<QString, QString> index_compta_;  // NoCompte -> NoCompteCompta of the first record
    Codec::OriginesNonAnsi origines_;         // the cells read that Windows-1252 cannot write
    QString ligne_en_cours_;                  // the table and line being read, for Ecartees
    QHash<QString, int> comptes_exportes_;  // NoCompteCompta -> its record in ListeTiers
};
