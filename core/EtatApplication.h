#pragma once
// What every window reaches through the main window: the application-wide state of the run.
// The main window fills and owns it; lower libraries read and write it here, never through
// the main window's own members.
#include "core/Collection.h"

#include <QString>
#include <functional>
#include <memory>

class ClassApplication;
class ClassTable;
class ControlBD;
class ControlTableur;
class QWidget;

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

    // Shows a table as the main window's current display; set by the main window.
    std::function<bool(const QString& nom_table, bool load_meme_si_table_courante, bool actualiser_mysql,
                       bool reinit_stock)>
        AfficheTable;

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
    // The main window's current-table save, row count and status-bar panels; set by it.
    std::function<void()> mnuFileSave_Click;
    std::function<void()> MajNbLigneTable;
    std::function<void(const QString&)> MessageEnCours;
    std::function<void(const QString&)> MessageDefile;
};

// The one state of the run (ModuleMain.G_frmMain in the main window's terms).
EtatApplication& G_frmMain();
