#pragma once
// The grid as a host of the formula language (core/formules/Formules.h). A host owns three
// things: the contexts through which a formula reads its row and acts on its cell, the
// formulas of its table prepared once, and its passes with their re-entry guards. The record
// form is the language's other host and follows the same shape: its own contexts over its
// record, the same ContexteApplication base and PrepareesParColonne cache.
#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/formules/Formules.h"

class ClassAttribut;
class ClassFormule;
class ClassTable;
class ControlBD;
class ControlTableur;

// What every host answers the same way: the company's currency and the lookups in other
// tables, through the run's database control.
class ContexteApplication : public Formules::ContexteFormule {
public:
    explicit ContexteApplication(ControlBD& bd) : bd(bd) {}
    int NbDecMonnaie() override;
    QString LibMonnaie() override;
    QString CentMonnaie() override;
    double ValeurIntervalle(double valeur, const QString& table, const QString& attr_index,
                            const QString& attr_valeur) override;
    QString ValeurDico(const QString& valeur, const QString& table, const QString& instance, const QString& attr_index,
                       const QString& attr_valeur) override;

protected:
    ControlBD& bd;
};

// The formulas of one table prepared once, by formula and column, and the column of each
// name they read. A formula whose texts or column changed is prepared again; another table
// starts afresh.
class PrepareesParColonne {
public:
    const Formules::FormulePreparee& Preparee(const std::shared_ptr<ClassTable>& table, const ClassFormule& formule,
                                               int no_colonne, ClassAttribut& attr);
    // What a name is for the table: the column of its field (any letter case), -1 for a name
    // that is none; autonome for such a name that stands for itself (no ".", not a reserved
    // "_" name), with its number (0 for a word that is none).
    struct InfoNom {
        int colonne = -1;
        bool autonome = false;
        double nombre = 0;
    };
    InfoNom Nom(const std::shared_ptr<ClassTable>& table, const QString& nom);
    int ColonneDuNom(const std::shared_ptr<ClassTable>& table, const QString& nom) { return Nom(table, nom).colonne; }

    // Whether the formula's run while loading (its value is not kept then) can change
    // nothing, no message included: true, with the columns whose values must hold no "/"
    // (a date compares as a day number, which may fail); false when it must run.
    struct Inertie {
        bool inerte = false;
        std::vector<int> colonnes;
    };
    const Inertie& InertieAuChargement(const std::shared_ptr<ClassTable>& table, const ClassFormule& formule,
                                       int no_colonne, ClassAttribut& attr);

private:
    struct Entree;
    void PourTable(const std::shared_ptr<ClassTable>& table);
    // The entry of a formula and column, made anew when its formula changed.
    Entree& EntreeDe(const ClassFormule& formule, int no_colonne, ClassAttribut& attr);
    std::shared_ptr<ClassTable> m_table;
    QHash<QPair<const ClassFormule*, int>, std::shared_ptr<Entree>> m_entrees;
    // By column, the entry used last there: a pass asks for the same formulas on every row.
    std::vector<Entree*> m_derniere;
    QHash<QString, InfoNom> m_noms;
    // The last names looked up, by the address of their characters: a prepared formula reads
    // the same words on every row. Each holds its name, so that the address stays its own.
    struct Memo {
        QString nom;
        InfoNom info;
    };
    std::array<Memo, 64> m_memo;
};

class HoteFormulesTableur {
public:
    explicit HoteFormulesTableur(ControlTableur& grille);
    ~HoteFormulesTableur();
    HoteFormulesTableur(const HoteFormulesTableur&) = delete;
    HoteFormulesTableur& operator=(const HoteFormulesTableur&) = delete;

    // The passes of the current row (see ControlTableur::CalculeFormulesLigne and the others).
    void CalculeFormulesLigne(bool en_chargement);
    void CalculeFormulesClick();
    void CalculeFormulesBckc();
    void CalculeUneFormule(const ClassFormule& formule, int no_colonne, bool en_chargement);
    void CalculeUneFormuleBckc(const ClassFormule& formule, int no_colonne);
    // A row held as values: nothing of the grid is read or changed.
    void CalculeFormulesObjet(ClassTable& table, QStringList& tab_valeurs);
    void CalculeUneFormuleObjet(ClassTable& table, const ClassFormule& formule, int position, QStringList& tab_valeurs);

    // A name's value on the current row as text; child sums come as number text.
    QString TexteGeneral(const QString& nom_attr_gene, const QString& TypeSortie, const QString& operateur);
    // TexteGeneral's text in place, for a field of the table or a word standing for itself;
    // false for any other name.
    bool VueGenerale(const QString& nom_attr_gene, QStringView& valeur);
    // A field of the table: its number on the current row read in place (0 for a text that
    // is none), true; a word standing for itself: its number, true; any other name: false.
    bool NombreEnPlace(const QString& nom, double& n);
    // The child-table file of a field's value as sub-table text.
    QString GeneTablo(const ClassAttribut& attr, const QString& valeur);
    QString CalculDate(const QString& texte);
    QString CalculDiffDate(const QString& texte);
    QString LastDayMois(const QString& texte);

    // How many times each pass was asked for, a pass already running included.
    long PassesLigne() const { return m_nb_passes_ligne; }
    long PassesClick() const { return m_nb_passes_click; }
    long PassesBckc() const { return m_nb_passes_bckc; }

private:
    class ContexteLigne;
    class ContexteObjet;
    const Formules::FormulePreparee& Preparee(const ClassFormule& formule, int no_colonne);
    // The formula's run while loading changes nothing on the current row: it is left out.
    bool Inerte(const ClassFormule& formule, int no_colonne);
    // What a value written shows in its cell beyond its text: the colour of a COULEUR
    // column, the box of a CADI one, the picture of an inherited PHOTO one.
    void EffetSurLaCellule(const Formules::FormulePreparee& p, const ClassAttribut& attr, const QString& valeur,
                           int no_colonne);
    // No formulas run in this mode, on this table or with no current row.
    bool SansPasse() const;

    ControlTableur& m_grille;
    PrepareesParColonne m_preparees;
    bool m_passe_ligne = false;
    bool m_passe_click = false;
    bool m_passe_bckc = false;
    long m_nb_passes_ligne = 0;
    long m_nb_passes_click = 0;
    long m_nb_passes_bckc = 0;
};
