#pragma once
// What every window reaches through the main window: the application-wide state of the run.
// The main window fills and owns it; lower libraries read and write it here, never through
// the main window's own members.
#include "core/Collection.h"

#include <QString>
#include <memory>

class ClassApplication;
class ClassTable;
class ControlBD;
class ControlTableur;
class QWidget;

// What the libraries below the main window ask of it: the main window implements it.
class HoteApplication {
public:
    virtual ~HoteApplication() = default;
    // Shows a table as the current display (saving and unlocking the one shown before).
    virtual bool AfficheTable(const QString& nom_table, bool load_meme_si_table_courante, bool actualiser_mysql,
                              bool reinit_stock) = 0;
    // Saves the current table's pending edits; false when the save was refused (the grid
    // keeps them, marked), so that what depends on the files does not run.
    virtual bool mnuFileSave_Click() = 0;
    // The row count and the status-bar panels "EnCours" and "Defile".
    virtual void MajNbLigneTable() = 0;
    virtual void MessageEnCours(const QString& mess) = 0;
    virtual void MessageDefile(const QString& mess) = 0;
};

struct EtatApplication {
    // Parameter-file name relative to the application folder.
    QString G_PathBD2;
    // The application folder, program form, without a trailing "\".
    QString G_AppPath;

    std::shared_ptr<ClassApplication> G_Application;
    Collection<std::shared_ptr<ClassTable>> G_ListeTables;
    std::shared_ptr<ClassTable> G_TableCourante;

    // True while a record window opened from the main grid is showing.
    bool G_OngletsEnCours = false;
    // Handed back by modal dialogs: true when the user confirmed.
    bool G_OK_tmp = false;
    // The date handed to and back from the calendar windows ("DD/MM/YY", empty for today).
    QString G_Date_tmp;

    // Month period of charts, sales analysis and treasury.
    short G_MoisDebCourant = 1;
    short G_AnneeDebCourante = 0;
    short G_AmplitudeCourante = 12;
    QString G_EchelleCourante = QStringLiteral("Mois");
    // Week period.
    short G_NoSemaine = 1;
    short G_AnSemaine = 0;
    short G_NbSemaines = 4;
    QString G_Mode_MOIS_ou_SEMAINE = QStringLiteral("MOIS");

    // The main window itself, once it exists (owner of dialogs, its icon and size).
    QWidget* Fenetre = nullptr;


    // The grid's general filter was changed (filter dialog, quick filter).
    bool G_FiltreGeneralModifie = false;
    // Account number handed back by the account chooser.
    QString G_CompteCompta_tmp;
    // The accounting-export period ("DD/MM/YY").
    QString G_DateDebPeriode_Compta;
    QString G_DateFinPeriode_Compta;
    // Basket of the offline site viewer, entries joined by a line feed.
    QString G_Panier;
    // The grids' internal clipboard: the source table's name, then CR LF and each row.
    QString G_presse_papier;

    // The run's single database control and the main grid; set by the main window.
    ::ControlBD* ControlBD = nullptr;
    ::ControlTableur* ControlTableur = nullptr;
    // The main window, once it exists: what lower libraries ask of it. Before it exists (and
    // in tests that build no main window) the calls below do nothing.
    HoteApplication* Principale = nullptr;
    bool AfficheTable(const QString& nom_table, bool load_meme_si_table_courante, bool actualiser_mysql,
                      bool reinit_stock) const {
        return Principale && Principale->AfficheTable(nom_table, load_meme_si_table_courante, actualiser_mysql,
                                                      reinit_stock);
    }
    bool mnuFileSave_Click() const { return !Principale || Principale->mnuFileSave_Click(); }
    void MajNbLigneTable() const {
        if (Principale) Principale->MajNbLigneTable();
    }
    void MessageEnCours(const QString& mess) const {
        if (Principale) Principale->MessageEnCours(mess);
    }
    void MessageDefile(const QString& mess) const {
        if (Principale) Principale->MessageDefile(mess);
    }
};

// The one state of the run (ModuleMain.G_frmMain in the main window's terms).
EtatApplication& G_frmMain();
