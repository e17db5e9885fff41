/*
 * Runs the program's main window: it builds the menus and the grid, shows one table at a time and
 * saves it before its file is read or replaced elsewhere. The constructor registers the window and
 * its controls in the state shared through G_frmMain(); Initialisation then loads the parameters
 * and the schema, from which the menus and the first display are made. AfficheTable is the centre:
 * it saves the edits, releases the old table's lock, takes the new one and fills the grid, while
 * m_affichageEnCours holds other commands back. Closing passes through Form_QueryUnload and
 * Form_Unload, or through FinSansQuestion when nobody can answer.
 */
#include "grid/HoteTableur.h"
#include "grid/liaison/ControlBDLiaison.h"
#include "app/frmMain.h"

#include "app/LogiquePrincipale.h"
#include "app/Recuperation.h"
#include "app/Branchements.h"
#include "app/frmAbout.h"
#include "backup/RestaurationLocale.h"
#include "business/ClassStock.h"
#include "core/modele/ClassDescStock.h"
#include "plans/ClassCartographie.h"
#include "app/frmAccesReserve.h"
#include "app/frmUtilisateurs.h"
#include "controls/ControlMenuBar.h"
#include "controls/ControlMenuXP.h"
#include "controls/Molette2009.h"
#include "controls/frmChoixPeriode.h"
#include "controls/navigateur/ControlWebBrowser.h"
#include "platform/navigateur/Navigateur.h"
#include "core/modele/ClassTable.h"
#include "core/ClassUneAdresse.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversParametres.h"
#include "core/fenetres/DiversProgrammes.h"
#include "core/EtatApplication.h"
#include "app/FenetresPrincipales.h"
#include "core/services/Look.h"
#include "app/MajMateriaux.h"
#include "core/services/MultiUser.h"
#include "core/services/mot_de_passe.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassFonction.h"
#include "core/modele/ClassZoneClic.h"
#include "engine/ControlBD.h"
#include "engine/dialogues/frmParamDocuments.h"
#include "engine/dialogues/frmPreferences.h"
#include "grid/ControlTableur.h"
#include "grid/FenetresTableur.h"
#include "grid/LectureTableur.h"
#include "grid/frmRecherche.h"
#include "platform/Couleurs.h"
#include "platform/fenetres/Fond.h"
#include "platform/Messages.h"
#include "platform/FinProgramme.h"
#include "platform/Processus.h"
#include "platform/Reglages.h"
#include "platform/Twips.h"

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

using LogiquePrincipale::EtatEcriture;
using Twips::DePixels;
using Twips::VersPixels;

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Takes a rectangle in twips, the unit of the layout code, and converts it to pixels. A null
// widget is passed over, which lets Form_Resize place ControlWebBrowser1 before NavigateurTable
// has created it.
void Place(QWidget* w, const QRect& twips) {
    if (w) w->setGeometry(Twips::RectVersPixels(twips.x(), twips.y(), twips.width(), twips.height()));
}

// The database control's binding: the table file's records into the grid, and back.
void AfficheTableLiee(ControlBD& bd, ControlTableur& grille, ClassTable& table, bool actualiser_mysql,
                      bool reinit_stock) {
    // The folder goes in through a local copy, so nothing done to that argument reaches
    // table.dossier.
    QString dossier = table.dossier;
    ControlBDLiaison(bd).AfficheTable(table.NomTable, QString(), &grille, QString(), QString(), QString(), -1, true, dossier,
                    actualiser_mysql, false, reinit_stock);
}

// Gives no result: EnregistreCourante judges success afterwards from the grid's modified mark, and
// whatever comes back in nb_objets is dropped.
void EnregistreTableLiee(ControlBD& bd, ControlTableur& grille, ClassTable& table) {
    QString nb_objets;
    ControlBDLiaison(bd).EnregistreTable(table.NomTable, QString(), &grille, nb_objets, nullptr, QString(), QString());
}

} // namespace


// G_Application is created only when none exists yet, so an application object filled earlier
// keeps its content. The shared state is set before the child controls are made, and Form_Load
// runs last because it uses the widgets and the menu actions.
frmMain::frmMain(QWidget* parent) : QMainWindow(parent), BD(std::make_unique<ControlBD>()) {
    auto& etat = G_frmMain();
    if (!etat.G_Application) etat.G_Application = std::make_shared<ClassApplication>();
    etat.Fenetre = this;
    // A plain pointer to an object that BD owns; the destructor takes it back before BD itself is
    // destroyed.
    etat.ControlBD = BD.get();
    setObjectName(QStringLiteral("frmMain"));
    resize(Twips::TailleVersPixels(11880, 8250));
    // Designed maximised: the placement saved at the end applies to a window restored to
    // its normal state.
    setWindowState(Qt::WindowMaximized);
    // The layout's own floor: below it the side menu and the grid have no room.
    setMinimumSize(Plancher());

    // The controls made below are children of this widget: Qt deletes them with the window, and
    // their coordinates start under the menu bar, not at the top of the window.
    auto* surface = new QWidget(this);
    setCentralWidget(surface);
    fond_page = new QLabel(surface);
    fond_page->setObjectName("fond_page");
    // Without tracking, Qt sends move events only while a button is held, and eventFilter could
    // not change the cursor as the pointer passes over a click zone.
    fond_page->setMouseTracking(true);
    fond_page->installEventFilter(this);
    fond_page->hide();
    MenuXP = new ControlMenuXP(surface);
    MenuXP->setObjectName("MenuXP");
    MenuXP->hide();
    Separation = new QPushButton(surface);
    Separation->setObjectName("Separation");
    Separation->setCursor(Qt::SizeHorCursor);
    Separation->installEventFilter(this);
    Separation->hide();
    SeparXP = new QLabel(surface);
    SeparXP->setObjectName("SeparXP");
    SeparXP->setCursor(Qt::SizeHorCursor);
    SeparXP->installEventFilter(this);
    SeparXP->hide();
    ControlTableur1 = new ControlTableur(surface);
    ControlTableur1->setObjectName("ControlTableur");
    etat.ControlTableur = ControlTableur1;
    // The index of each strip is fixed: 0 top, 1 bottom, 2 left, 3 right. Form_Resize places the
    // strips by index, so this order cannot change without changing it there.
    const char* noms[4] = {"CacheHtmHaut", "CacheHtmBas", "CacheHtmGauche", "CacheHtmDroit"};
    for (int i = 0; i < 4; ++i) {
        Caches[i] = new QFrame(surface);
        Caches[i]->setObjectName(noms[i]);
        Caches[i]->hide();
    }
    MenuBarXP = new ControlMenuBar(surface);
    MenuBarXP->setObjectName("MenuBarXP");
    // Room for an icon and its caption under it.
    MenuBarXP->resize(MenuBarXP->width(), Twips::VersPixels(1005));

    auto* barre = new QStatusBar(this);
    barre->setObjectName("sbStatusBar");
    setStatusBar(barre);
    PanneauMessage = new QLabel(barre);
    PanneauMessage->setObjectName("Message");
    PanneauEnCours = new QLabel(barre);
    PanneauEnCours->setObjectName("EnCours");
    PanneauDefile = new QLabel(barre);
    PanneauDefile->setObjectName("Defile");
    barre->addWidget(PanneauMessage, 1);
    barre->addWidget(PanneauEnCours, 2);
    barre->addWidget(PanneauDefile, 2);

    // Must come before Form_Load, which finds the two display actions by name and uses them at
    // once.
    CreeMenus();

    connect(MenuBarXP, &ControlMenuBar::BoutonClick, this, &frmMain::BoutonClick);
    connect(MenuBarXP, &ControlMenuBar::SsBoutonClick, this, &frmMain::SsBoutonClick);
    connect(MenuXP, &ControlMenuXP::MouseMove, this, [this] { MenuBarXP->PasDeSelection(); });
    connect(ControlTableur1, &ControlTableur::Sauvegarder, this, &frmMain::ControlTableur_Sauvegarder);
    connect(ControlTableur1, &ControlTableur::MouseMove, this, [this] { MenuBarXP->PasDeSelection(); });
    // The count follows every command that changes the table's rows; with no table shown
    // (the grid hidden, loaded by a generation) there is nothing to count.
    connect(ControlTableur1, &ControlTableur::NbLignesChange, this, [this] {
        if (G_frmMain().G_TableCourante && ControlTableur1->isVisibleTo(this)) MajNbLigneTable();
    });
    connect(ControlTableur1, &ControlTableur::CroixFermerClic, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // An empty name asks AfficheTable to leave the current table. Its edits are saved first,
        // and if that save is refused the table stays on screen.
        AfficheTable(QString(), false, false, false);
        QApplication::restoreOverrideCursor();
    });

    // Set only now, once the controls exist and are connected, so that code reaching the window
    // through Principale finds it complete.
    etat.Principale = this;
    Branchements::Installe();

    Form_Load();
}

// Each shared pointer is cleared only if it still designates this window's own object, so
// registrations made since by another window are left alone.
frmMain::~frmMain() {
    auto& etat = G_frmMain();
    if (etat.Fenetre == this) etat.Fenetre = nullptr;
    if (etat.ControlBD == BD.get()) etat.ControlBD = nullptr;
    if (etat.ControlTableur == ControlTableur1) etat.ControlTableur = nullptr;
    if (etat.Principale == this) etat.Principale = nullptr;
    Branchements::Retire();
}

// Read from MultiUser at each call. The key must be set before the window is constructed, because
// Form_Load already reads settings with it.
QString frmMain::CleReglages() const { return MultiUser::G_CleApplication; }

// Searches all descendants by object name and gives null for an unknown one. The callers use the
// result directly, so the names given in CreeMenus are a contract with Form_Load, Initialisation,
// ConstruitMenus, ConstruitMenuTables and Form_Resize.
QAction* frmMain::Action(const QString& nom) const { return findChild<QAction*>(nom); }
QMenu* frmMain::Menu(const QString& nom) const { return findChild<QMenu*>(nom); }

// Creates the whole set of entries once, many of them hidden or with a placeholder text;
// ConstruitMenus and ConstruitMenuTables later find them by name to fill, show or hide them. The
// numbers used here (2 categories of 5 tables, 12 key words, 8 next numbers, 8 help entries) must
// therefore match the loops there.
void frmMain::CreeMenus() {
    QMenuBar* barre = menuBar();
    // An empty action leaves the entry unconnected. The QAction is returned so that the caller can
    // go on to hide it or make it checkable.
    const auto Entree = [this](QMenu* m, const QString& nom, const QString& texte, std::function<void()> action) {
        QAction* a = m->addAction(texte);
        a->setObjectName(nom);
        if (action) connect(a, &QAction::triggered, this, action);
        return a;
    };
    const auto Separateur = [](QMenu* m, const QString& nom) {
        QAction* a = m->addSeparator();
        a->setObjectName(nom);
        return a;
    };
    // Wraps a command so that a click does nothing while a table is being displayed; the flag is
    // read at the click, not when the menu is built. The two display toggles are connected without
    // it, because on a refusal they must also put back the tick that Qt has already flipped.
    const auto Refuse = [this](std::function<void()> f) {
        return [this, f] {
            if (!m_affichageEnCours) f();
        };
    };
    QMenu* fichier = barre->addMenu(QStringLiteral("&Fichier"));
    fichier->setObjectName("mnuFile");
    Entree(fichier, "mnuUtilisateurs", "Utilisateurs", Refuse([this] { mnuUtilisateurs_Click(); }));
    Separateur(fichier, "sep_Params");
    Entree(fichier, "mnuDocuments", QStringLiteral("Paramètres documents"),
           Refuse([this] { OuvreDialogue("mnuDocuments"); }));
    Entree(fichier, "mnuParamMetre", QStringLiteral("Paramètres Métré"), Refuse([this] { OuvreDialogue("mnuParamMetre"); }));
    Entree(fichier, "mnuPreferences", QStringLiteral("Préférences"), Refuse([this] { OuvreDialogue("mnuPreferences"); }));
    Entree(fichier, "mnuInternet", QStringLiteral("Paramètres Internet"), Refuse([this] { OuvreDialogue("mnuInternet"); }));
    Entree(fichier, "mnuMySql", QStringLiteral("Paramètres MySql"), Refuse([this] { OuvreDialogue("mnuMySql"); }));
    Separateur(fichier, "sep_SauveRest");
    Entree(fichier, "mnuArchiver", "Sauvegarder", Refuse([this] { SauvegardeOuRestauration(true); }));
    Entree(fichier, "mnuRestaurer", "Restaurer", Refuse([this] { SauvegardeOuRestauration(false); }));
    Separateur(fichier, "sep_Quitter");
    Entree(fichier, "mnuFileExit", "&Quitter", Refuse([this] { close(); }));

    for (int c = 1; c <= 2; ++c) {
        // The placeholder title doubles as the mark of a free menu: ConstruitMenuTables takes a
        // menu titled "Categ1" or "Categ2" as unused. The texts of the entries below, such as
        // "Categ1Table2", play the same part for the entries, so they must change in both places
        // together.
        QMenu* categ = barre->addMenu(QStringLiteral("Categ%1").arg(c));
        categ->setObjectName(QStringLiteral("mnuCateg%1").arg(c));
        categ->menuAction()->setVisible(false);
        for (int t = 1; t <= 5; ++t) {
            // A table of a menu-bar category opens in a child-table window of its own.
            const QString nom = QStringLiteral("mnuCateg%1Table%2").arg(c).arg(t);
            // The table name is read from the action's data at the click, since
            // ConstruitMenuTables puts it there only after the schema is loaded, long after this
            // connection is made.
            QAction* a = Entree(categ, nom, QStringLiteral("Categ%1Table%2").arg(c).arg(t),
                                Refuse([this, nom] { AfficheTableFenetre(Action(nom)->data().toString()); }));
            a->setVisible(false);
        }
    }

    QMenu* affichage = barre->addMenu(QStringLiteral("&Affichage"));
    affichage->setObjectName("mnuAffichage");
    QAction* outils_barre = Entree(affichage, "mnuAffBarreMenu", QStringLiteral("Barre d'outils"),
                                   [this] { mnuAffBarreMenu_Click(); });
    outils_barre->setCheckable(true);
    outils_barre->setChecked(true);
    QAction* dossiers = Entree(affichage, "mnuAffDossiers", "Menus modules", [this] { mnuAffDossiers_Click(); });
    dossiers->setCheckable(true);
    dossiers->setChecked(true);

    QMenu* outils = barre->addMenu(QStringLiteral("Outils"));
    outils->setObjectName("mnuOutils");
    Entree(outils, "Monnexa", "Monnexa", [this] { LanceCalculette("Monnexa"); })->setVisible(false);
    Entree(outils, "Pretoval", "Pretoval", [this] { LanceCalculette("Pretoval"); })->setVisible(false);
    Entree(outils, "Tarivo", "Tarivo", [this] { LanceCalculette("Tarivo"); })->setVisible(false);
    Separateur(outils, "MOTS_CLE_PRESENT")->setVisible(false);
    QMenu* mots = outils->addMenu(QStringLiteral("Mots clés"));
    mots->setObjectName("MOTS_CLE");
    for (int i = 1; i <= 12; ++i) {
        const QString nom = QStringLiteral("TABLE_MOTS_CLE%1").arg(i);
        Entree(mots, nom, nom, Refuse([this, nom] { ExecuteFonctionMenu(Action(nom)->data().toString()); }));
    }
    QMenu* numeros = outils->addMenu(QStringLiteral("Prochains numéros"));
    numeros->setObjectName("PROCHAINS_NO");
    for (int i = 1; i <= 8; ++i) {
        const QString nom = QStringLiteral("TABLE_PROCHAIN_NO%1").arg(i);
        Entree(numeros, nom, nom, Refuse([this, nom] { ExecuteFonctionMenu(Action(nom)->data().toString()); }));
    }
    Separateur(outils, "AIDE_PRESENT");
    for (int i = 1; i <= 8; ++i) {
        const QString nom = QStringLiteral("MENU_AIDE%1").arg(i);
        Entree(outils, nom, nom, [this, nom] { ExecuteFonctionMenu(Action(nom)->data().toString()); });
    }

    QMenu* aide = barre->addMenu(QStringLiteral("&?"));
    aide->setObjectName("mnuAide");
    Entree(aide, "mnuAPropos", "A propos", [this] { mnuAPropos_Click(); });
}

void frmMain::Form_Load() {
    const QColor fond = Couleurs::VersQColor(Look::CouleurFondFenetrePrincipale());
    Plateforme::FondUni(centralWidget(), fond);
    for (QFrame* c : Caches) Plateforme::FondUni(c, fond);
    Plateforme::FondUni(SeparXP, fond);
    // Designed maximised: the stored placement applies only to a window in its normal state.
    if (windowState() == Qt::WindowNoState) {
        // A stored value that is not a whole number gives the default, as toInt reports through
        // ok. The values are in twips, as Form_Unload writes them, hence the conversion to pixels
        // below.
        const auto Lit = [this](const char* cle, int defaut) {
            bool ok = false;
            const int v = Plateforme::Reglages::Lit(CleReglages(), "Settings", cle, QString::number(defaut)).toInt(&ok);
            return ok ? v : defaut;
        };
        setGeometry(VersPixels(Lit("MainLeft", 1000)), VersPixels(Lit("MainTop", 1000)),
                    VersPixels(Lit("MainWidth", 10000)), VersPixels(Lit("MainHeight", 9000)));
    }
    // The display choices are kept per user by adding the user's name to the key, and "1" as
    // default shows both menus to a new user. Only the ticks are set here: setChecked does not
    // emit triggered, so the click handlers stay quiet, and Initialisation applies the ticks to
    // the widgets.
    const QString u = MultiUser::G_Utilisateur;
    Action("mnuAffDossiers")
        ->setChecked(Plateforme::Reglages::Lit(CleReglages(), "Settings", "mnuAffDossiers" + u, "1") == "1");
    Action("mnuAffBarreMenu")
        ->setChecked(Plateforme::Reglages::Lit(CleReglages(), "Settings", "mnuAffBarreMenu" + u, "1") == "1");
}

// The order of the steps matters: parameters first, then the schema, then whatever reads appli or
// G_ListeTables, and the first display at the end. progres may be empty; the loading then runs
// without reporting its steps.
void frmMain::Initialisation(const std::function<void(const QString&)>& progres) {
    auto& etat = G_frmMain();
    ClassApplication& appli = *etat.G_Application;
    // Pending events are processed at each step, since the loading blocks the event loop and the
    // new text would otherwise not be painted.
    const auto Etape = [&](const QString& texte) {
        if (progres) progres(texte);
        QCoreApplication::processEvents();
    };
    etat.G_OngletsEnCours = false;
    // Linux has no drive letters: the drive list is empty, so a network path stays one.
    etat.G_AppPath = LogiquePrincipale::DossierSurLecteur(etat.G_AppPath, {});
    if (etat.G_AppPath.startsWith(QLatin1String("\\\\"))) {
        Plateforme::MsgBox(QStringLiteral("Lancement impossible: votre application doit être associée à un lecteur "
                                          "réseau !!") +
                               CRLF + QStringLiteral("Consultez votre administrateur réseau."),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        Plateforme::FinProgramme(0);
    }
    // Saves killed by a crash of an earlier run leave their temporary files behind, and a
    // restore killed midway its journal: finished or undone before anything is read.
    Disque::SupprimeTemporairesAbandonnes(etat.G_AppPath);
    RestaurationLocale::ReprendRestaurationInterrompue();
    ControlTableur1->hide();
    Etape(QStringLiteral("Chargement des paramètres en cours ..."));
    BD->ChargeParamAppli(appli);
    BD->ChargeParametres(appli);
    BD->ChargePreferences(appli);
    Etape(QStringLiteral("Chargement schéma BD en cours ..."));
    const QString prelude = BD->ChargeIntroBD2();
    BD->ChargeSchemaBD(appli, etat.G_ListeTables, etat.G_PathBD2, prelude);
    // The stock description is initialised from the table list, so it has to wait for
    // ChargeSchemaBD, and G_Stock() receives it only once it is ready.
    if (appli.GestionStock && appli.DescStock) {
        appli.DescStock->Initialisation(etat.G_ListeTables);
        G_Stock().DescStock = appli.DescStock;
    }
    G_Cartographie().NomTable_TypesDessins = appli.NomTable_TypesDessins;
    G_Cartographie().NomTable_TypesDessinsMEP = appli.NomTable_TypesDessinsMEP;
    mot_de_passe::MajListeProfilsOKparDefaut(appli.ProfilsOKparDefaut);
    // Removes the click zones whose table is known but not readable; a zone without a table, or
    // with a name not in the list, stays. The walk goes backwards because RemoveAt moves the
    // following entries down by one: going forwards would skip the zone after each one removed.
    for (qsizetype i = appli.ListeZonesClics.Count() - 1; i >= 0; --i) {
        const QString& t = appli.ListeZonesClics.at(i)->table_clic;
        if (t.isEmpty()) continue;
        const auto* table = etat.G_ListeTables.Find(t);
        if (table && !(*table)->ModeLecture) appli.ListeZonesClics.RemoveAt(i);
    }
    etat.G_DateDebPeriode_Compta.clear();
    etat.G_DateFinPeriode_Compta.clear();
    const QDate jour = QDate::currentDate();
    LogiquePrincipale::PeriodeMoisDefaut(jour, static_cast<short>(appli.AmplitudeDefautGraphique),
                                         etat.G_MoisDebCourant, etat.G_AnneeDebCourante);
    etat.G_AmplitudeCourante = static_cast<short>(appli.AmplitudeDefautGraphique);
    etat.G_EchelleCourante = QStringLiteral("Mois");
    etat.G_Mode_MOIS_ou_SEMAINE = QStringLiteral("MOIS");
    LogiquePrincipale::PeriodeSemaineDefaut(jour, etat.G_NoSemaine, etat.G_AnSemaine);
    etat.G_NbSemaines = 4;
    Etape(QStringLiteral("Historisation en cours ..."));
    BD->GestionHistorique();

    QAction* barre = Action("mnuAffBarreMenu");
    // When the application has no tool bar the tick is cleared too, because Form_Resize reads it
    // to decide whether to leave room for the bar and Form_Unload stores it.
    if (appli.MenuBar_Main) {
        MenuBarXP->setVisible(barre->isChecked());
    } else {
        MenuBarXP->hide();
        barre->setChecked(false);
    }
    QAction* dossiers = Action("mnuAffDossiers");
    // The module menu is hidden either because the application has none or because the user
    // unticked it. In the second case the tick is already off, so only the first has to clear it.
    if (appli.MenuDossier_Main && dossiers->isChecked()) {
        MenuXP->show();
        SeparXP->show();
    } else {
        MenuXP->hide();
        Separation->hide();
        SeparXP->hide();
        if (!appli.MenuDossier_Main) dossiers->setChecked(false);
    }
    setWindowTitle(appli.Titre);
    Etape(QStringLiteral("Affichage du poste en cours ..."));
    // The menus come before the start table is shown: ConstruitMenuTables begins by emptying
    // MenuXP, which would wipe out the mark put on that table below.
    ConstruitMenus();
    ConstruitMenuTables();
    ChargePeriodes();
    if (!appli.TableDemarrage.isEmpty()) {
        const auto* table = etat.G_ListeTables.Find(appli.TableDemarrage);
        if (table && (*table)->ModeLecture) {
            AfficheTable(appli.TableDemarrage, false, false, false);
            MenuXP->marquer_une_table(appli.TableDemarrage);
        }
    }
    // Reached without a start table, but also when its display ended with no current table, as for
    // a page shown in the browser or a lock that was refused.
    if (!etat.G_TableCourante) {
        SansTable();
        MenuBarXP->Rafficher();
    }
    AfficheFondPage();
    // Wide enough from the start for the edition's longest label; the splitter still moves it.
    PlaceMenuModules(std::max(appli.LargeurFenetreDossiers, m_menuLeft + MenuXP->LargeurLibelles()));
    if (etat.G_PathBD2 == QLatin1String("selvane.bd2"))
        setWindowIcon(QIcon(Disque::Local(etat.G_AppPath + QStringLiteral("\\IcoSelvane.ico"))));
    else if (etat.G_PathBD2 == QLatin1String("glebanor.bd2"))
        setWindowIcon(QIcon(Disque::Local(etat.G_AppPath + QStringLiteral("\\IcoGlebanor.ico"))));
    // Comes last so that an icon named in the parameters replaces the one chosen from the
    // parameter file's name.
    if (!appli.PathIcone.isEmpty()) setWindowIcon(QIcon(Disque::Local(appli.PathIcone)));
    Divers::EcritDateInstall();
    MajMateriaux();
    m_donneesModifiees = false;
    Form_Resize();
}

// The leading :: is needed: without it the method would call itself without end.
void frmMain::ChargePeriodes() { ::ChargePeriodes(); }

// FormatFichierMajMat chooses the update: "QZ" needs a folder and a file found for the update, an
// empty format counts as "WK", and another value does nothing. In both cases the update runs only
// if its service has been installed in Divers::MajMateriaux().
void frmMain::MajMateriaux() {
    const ClassApplication& appli = *G_frmMain().G_Application;
    const Divers::ServicesMajMateriaux& maj = Divers::MajMateriaux();
    if (appli.FormatFichierMajMat == QLatin1String("QZ")) {
        if (appli.PathDossierMajMat.isEmpty()) return;
        const QString fichier = BD->GetNomFichierMaj_Brisquemont();
        // The supplier files are cleared only once an update has applied the day's file.
        if (fichier.isEmpty() || !maj.MajMateriauxQZ) return;
        if (maj.MajMateriauxQZ(fichier)) BD->MenageFichiersMaj_Brisquemont();
    } else if (appli.FormatFichierMajMat.isEmpty() || appli.FormatFichierMajMat == QLatin1String("WK")) {
        if (!appli.PathFichierMajMat.isEmpty() && maj.MajMateriauxWK) maj.MajMateriauxWK();
    }
}

// Takes the first file that exists under the FondPage name, in the order .htm, .jpg, .gif; with
// none of them the area stays bare. All the backdrops are hidden and m_imageTwips emptied first,
// so a second call keeps nothing of the former one. Nothing is placed here: the caller must follow
// with Form_Resize, as Initialisation does through PlaceMenuModules.
void frmMain::AfficheFondPage() {
    auto& etat = G_frmMain();
    if (fond_page_htm) fond_page_htm->hide();
    for (QFrame* c : Caches) c->hide();
    fond_page->hide();
    m_imageTwips = QSize();
    const QString base = etat.G_AppPath + '\\' + etat.G_Application->FondPage;
    if (Divers::FichierExiste(base + ".htm")) {
        if (!fond_page_htm) {
            fond_page_htm = new ControlWebBrowser(centralWidget());
            fond_page_htm->setObjectName("fond_page_htm");
            // The page's click zones are in the page's pixels, as a picture's are in its own.
            connect(fond_page_htm->WebBrowser, &Navigateur::SourisRelachee, this, [this](const QPoint& p) {
                if (fond_page_htm->isVisible()) fond_page_MouseUp(DePixels(p.x()), DePixels(p.y()));
            });
            fond_page_htm->lower();
            fond_page->lower();
        }
        fond_page_htm->Navigate2(base + ".htm");
        fond_page_htm->show();
        // The strips lie over the edges of the page, so they are raised above it. The grid and the
        // tool bar are raised after them, otherwise the strips would cover them in turn.
        for (QFrame* c : Caches) {
            c->show();
            c->raise();
        }
        ControlTableur1->raise();
        MenuBarXP->raise();
        return;
    }
    for (const char* ext : {".jpg", ".gif"}) {
        if (!Divers::FichierExiste(base + ext)) continue;
        QPixmap image(Disque::Local(base + ext));
        fond_page->setPixmap(image);
        fond_page->resize(image.size());
        // Kept in twips because LogiquePrincipale::Dispose computes the layout in that unit.
        m_imageTwips = QSize(DePixels(image.width()), DePixels(image.height()));
        fond_page->show();
        return;
    }
}

// For the optional windows an entry shows only if the parameters ask for it and the matching
// function is present in G_FenetresPrincipales(). The documents and preferences dialogs are called
// directly by OuvreDialogue, so for them the parameters alone decide.
void frmMain::ConstruitMenus() {
    const ClassApplication& a = *G_frmMain().G_Application;
    const bool super = mot_de_passe::IsSuperUtilisateur(MultiUser::G_Utilisateur);
    // A family of numbered entries: the list that feeds it, the prefix of the object names, the
    // number of entries, and the separator or submenu shown along with them. nb must not exceed
    // what CreeMenus made, because Action gives null for a name beyond it.
    struct Famille {
        const ListePartagee<std::shared_ptr<ClassMenu>>* liste;
        const char* prefixe;
        int nb;
        QAction* compagnon;
    };
    const Famille familles[] = {
        {&a.ListMenus, "MENU_AIDE", 8, Action("AIDE_PRESENT")},
        {&a.ListTablesMotsCles, "TABLE_MOTS_CLE", 12, Menu("MOTS_CLE")->menuAction()},
        {&a.ListTablesProchainNo, "TABLE_PROCHAIN_NO", 8, Menu("PROCHAINS_NO")->menuAction()},
    };
    for (const Famille& f : familles) {
        const QList<LogiquePrincipale::Emplacement> places = LogiquePrincipale::Emplacements(*f.liste, f.nb, super);
        bool une = false;
        for (int i = 0; i < f.nb; ++i) {
            // Names count from 1 and places from 0: for the help family, i = 0 gives MENU_AIDE1
            // and i = 7 gives MENU_AIDE8.
            QAction* e = Action(QString::fromLatin1(f.prefixe) + QString::number(i + 1));
            // An entry whose function has no window here does not show.
            const bool visible = places.at(i).visible && FonctionMenuDisponible(places.at(i).tag);
            e->setVisible(visible);
            une = une || visible;
            if (visible) {
                e->setText(places.at(i).libelle);
                e->setData(places.at(i).tag);
            }
        }
        // The companion needs the first place marked visible by the list and at least one entry
        // really shown. If the first entry's function has no window but the second's has one, the
        // submenu still shows; if none has a window, it disappears.
        f.compagnon->setVisible(places.at(0).visible && une);
    }
    Action("mnuUtilisateurs")->setVisible(super);
    const FenetresPrincipales& fen = G_FenetresPrincipales();
    const bool documents = a.DocumentsWORD || a.DocumentsEXCEL || a.DocumentsPLAN || a.DocumentsHTML ||
                           a.DocumentsIMAGE || a.DocumentsMAGICK || a.DocumentsPDF;
    const bool metre = a.ParamMetre && fen.ParamMetre;
    const bool internet = a.InternetParams && fen.ParamInternet;
    const bool mysql = a.BaseMySql && fen.ParamMySql;
    Action("mnuDocuments")->setVisible(documents);
    Action("mnuParamMetre")->setVisible(metre);
    Action("mnuPreferences")->setVisible(a.Preferences);
    Action("mnuInternet")->setVisible(internet);
    Action("mnuMySql")->setVisible(mysql);
    Action("sep_Params")->setVisible(documents || metre || internet || mysql || a.Preferences);
    // The online flag decides which pair of windows counts. SauvegardeOuRestauration makes the
    // same choice when the entry is clicked, and the two must stay in step, or an entry could show
    // and then open nothing.
    const bool archiver = a.Archivage && (a.Archivage_EnLigne ? bool(fen.Sauvegarde) : bool(fen.Archiver));
    const bool restaurer = a.Archivage && (a.Archivage_EnLigne ? bool(fen.Restauration) : bool(fen.Restaurer));
    Action("mnuArchiver")->setVisible(archiver);
    Action("mnuRestaurer")->setVisible(restaurer);
    Action("sep_SauveRest")->setVisible(archiver);
    Action("Tarivo")->setVisible(a.CalculettePrix);
    // A menu left with nothing to offer is not shown.
    QMenu* outils = Menu("mnuOutils");
    bool outils_visible = false;
    // actions() also returns the entries that open the submenus, so the key words or the next
    // numbers alone are enough to keep the menu. Separators are left out of the test because they
    // offer nothing by themselves.
    for (QAction* e : outils->actions())
        if (!e->isSeparator() && e->isVisible()) outils_visible = true;
    outils->menuAction()->setVisible(outils_visible);

    const QString theme = Look::LookEnCours();
    const QString dossier = G_frmMain().G_AppPath + '\\';
    for (const LogiquePrincipale::BoutonBarre& b : LogiquePrincipale::BoutonsBarre(a, theme)) {
        // A sub-button is judged by its parent's key. BoutonDisponible answers true for a key it
        // does not know, so testing the sub-button's own key could add it under a button that was
        // left out.
        if (!BoutonDisponible(b.parent.isEmpty() ? b.cle : b.parent)) continue;
        if (b.parent.isEmpty())
            MenuBarXP->add_bouton(b.cle, b.tag, b.libelle, b.aide, b.icone.isEmpty() ? QString() : dossier + b.icone);
        else
            MenuBarXP->add_ss_bouton(b.cle, b.tag, b.libelle, b.aide, b.parent);
    }
    MenuBarXP->PutFond(theme, true);
    MenuBarXP->Rafficher();
}

// Goes through the table list in order and keeps the tables that have both IsPere and ModeLecture.
// Each goes to the module menu, or to one of the two menu-bar categories when its TypeIHMcategorie
// is "MENU".
void frmMain::ConstruitMenuTables() {
    MenuXP->Clear();
    for (int c = 1; c <= 2; ++c) {
        Menu(QStringLiteral("mnuCateg%1").arg(c))->menuAction()->setVisible(false);
        for (int t = 1; t <= 5; ++t) Action(QStringLiteral("mnuCateg%1Table%2").arg(c).arg(t))->setVisible(false);
    }
    const auto& tables = G_frmMain().G_ListeTables;
    for (qsizetype i = 0; i < tables.Count(); ++i) {
        const ClassTable& t = *tables.at(i);
        if (!t.IsPere || !t.ModeLecture) continue;
        if (t.TypeIHMcategorie != QLatin1String("MENU")) {
            // Called for each table and not once per category, so the same category is handed over
            // again with every further table that belongs to it.
            MenuXP->add_categorie(t.categorie, t.lib_categorie, t.DossierCategOuvert);
            // A MySQL base named in the table wins over the "HTML:" prefix of its file name; for
            // an ordinary table the kind stays empty.
            QString genre;
            if (t.TableDansBaseMySql && !t.Base_INTRANET_ou_INTERNET.isEmpty())
                genre = t.Base_INTRANET_ou_INTERNET;
            else if (t.NomFichier.startsWith(QLatin1String("HTML:")))
                genre = QStringLiteral("HTML");
            MenuXP->add_table(t.NomTable, t.Libelle, t.categorie, t.Icone, genre);
            continue;
        }
        QMenu* menu = nullptr;
        int c = 0;
        // Takes the first menu that is still free or already carries this category. With tables of
        // categories A, B and A in turn, A takes menu 1, B finds it titled A and takes menu 2, and
        // the second A returns to menu 1. A third category finds no menu, and the program ends
        // with a message.
        for (int k = 1; k <= 2 && !menu; ++k) {
            QMenu* m = Menu(QStringLiteral("mnuCateg%1").arg(k));
            if (m->title() == QStringLiteral("Categ%1").arg(k) || m->title() == t.categorie) {
                menu = m;
                c = k;
            }
        }
        if (!menu) {
            Plateforme::MsgBox(QStringLiteral("Nombre de menus trop grand (MAX 2)!!"), Plateforme::Boutons::OK,
                               QStringLiteral("Attention"));
            Plateforme::FinProgramme(0);
            // Keeps the null menu from being used below should FinProgramme come back.
            return;
        }
        // Fills the first entry that still has its placeholder text, and only then titles and
        // shows the menu. When the five entries are taken, a further table of the category is left
        // out without a message.
        for (int k = 1; k <= 5; ++k) {
            QAction* e = Action(QStringLiteral("mnuCateg%1Table%2").arg(c).arg(k));
            if (e->text() != QStringLiteral("Categ%1Table%2").arg(c).arg(k)) continue;
            e->setText(t.Libelle);
            e->setData(t.NomTable);
            e->setVisible(true);
            menu->setTitle(t.categorie);
            menu->menuAction()->setVisible(true);
            break;
        }
    }
    MenuXP->Rafficher();
}

// left is the new left edge of the splitter, in twips, and the menu takes the distance from its
// own left edge: with m_menuLeft at 0 and left at 3000 it is 3000 wide. The "2016" theme sets
// m_menuLeft to 0, which has to be done before the width is computed.
void frmMain::PlaceMenuModules(int left) {
    if (Look::LookEnCours() == QLatin1String("2016")) m_menuLeft = 0;
    m_separationLeft = left;
    m_menuWidth = m_separationLeft - m_menuLeft;
    Form_Resize();
}

void frmMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

// The same size serves as Qt's minimum in the constructor and as the test in Form_Resize, so that
// the two cannot disagree.
QSize frmMain::Plancher() { return Twips::TailleVersPixels(8000, 6000); }

// Collects the present state in twips, lets LogiquePrincipale::Dispose compute the rectangles,
// then places the widgets. It runs at each resize and must also be called by code that shows,
// hides or moves one of these parts, since nothing else brings the layout up to date. A minimised
// window is left as it was.
void frmMain::Form_Resize() {
    if (isMinimized() || !centralWidget()) return;
    // A window system without a window manager takes any size another program asks for:
    // the window puts its floor back itself, and lays out at the new resize that brings.
    if (const QSize p = Plancher(); width() < p.width() || height() < p.height()) {
        resize(size().expandedTo(p));
        return;
    }
    LogiquePrincipale::EntreeDisposition e;
    e.largeur = DePixels(centralWidget()->width());
    e.hauteur = DePixels(height());
    // isVisibleTo(this) tells whether the bar would show along with the window. isVisible would be
    // false as long as the window itself is hidden, and the layout made during the start would
    // leave no room for the bar.
    e.barre_visible = Action("mnuAffBarreMenu")->isChecked() && MenuBarXP->isVisibleTo(this);
    e.hauteur_barre = DePixels(MenuBarXP->height());
    e.menu_visible = Action("mnuAffDossiers")->isChecked() && MenuXP->isVisibleTo(this);
    e.menu_left = m_menuLeft;
    e.menu_width = m_menuWidth;
    e.separation_left = m_separationLeft;
    e.separation_width = 135;
    if (fond_page->isVisibleTo(this)) {
        e.image_largeur = m_imageTwips.width();
        e.image_hauteur = m_imageTwips.height();
    }
    const LogiquePrincipale::Disposition d = LogiquePrincipale::Dispose(e);
    MenuBarXP->setGeometry(0, 0, centralWidget()->width(), MenuBarXP->height());
    Place(MenuXP, d.menu);
    Place(Separation, d.separation);
    Place(SeparXP, d.separation);
    // The window's outer height counts the menu bar and status bar: keep the grid inside.
    QRect g = d.grille;
    const int bas = DePixels(centralWidget()->height());
    if (g.bottom() > bas) g.setBottom(bas);
    Place(ControlTableur1, g);
    Place(ControlWebBrowser1, g);
    if (fond_page->isVisibleTo(this)) {
        Place(fond_page, d.image);
    } else if (fond_page_htm && fond_page_htm->isVisibleTo(this)) {
        Place(fond_page_htm, g);
        Place(Caches[0], d.cache_haut);
        Place(Caches[2], d.cache_gauche);
        // The edge is computed from left and width because QRect::right() is one less than their
        // sum. With left 3000 and width 9000 the strip starts at 11550 and ends flush with the
        // page at 12000.
        Place(Caches[3], QRect(g.left() + g.width() - 450, g.top(), 450, g.height()));
        Place(Caches[1], QRect(g.left(), g.top() + g.height() - 450, g.width(), 450));
    }
}

void frmMain::mnuAffDossiers_Click() {
    QAction* a = Action("mnuAffDossiers");
    // Qt flips the tick before it emits triggered, so a refusal has to flip it back. setChecked
    // does not emit triggered, so this method is not entered again.
    if (m_affichageEnCours) {
        a->setChecked(!a->isChecked());
        return;
    }
    // The action has already flipped its tick: act on the new state.
    MenuXP->setVisible(a->isChecked());
    SeparXP->setVisible(a->isChecked());
    if (!a->isChecked()) Separation->hide();
    Form_Resize();
}

void frmMain::mnuAffBarreMenu_Click() {
    QAction* a = Action("mnuAffBarreMenu");
    if (m_affichageEnCours) {
        a->setChecked(!a->isChecked());
        return;
    }
    // Here the bar's real state decides and the tick is then copied from it, whereas
    // mnuAffDossiers_Click takes the tick as the order.
    MenuBarXP->setVisible(!MenuBarXP->isVisibleTo(this));
    a->setChecked(MenuBarXP->isVisibleTo(this));
    Form_Resize();
}

void frmMain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The window system answers the maximised state by the time the window is first exposed.
    if (!m_placeVerifiee && windowHandle()) windowHandle()->installEventFilter(this);
}

// Fits the window to the screen by hand when its state says maximised but its size does not. With
// 1920 by 1040 pixels available, a frame of 1915 by 1035 is within the margin of 8 and nothing
// moves; a frame of 800 by 600 is enlarged.
void frmMain::PlaceSiMaximisationRefusee() {
    if (!isMaximized() || !screen()) return;
    const QRect dispo = screen()->availableGeometry();
    const QSize cadre = frameGeometry().size();
    // Without a window manager the state is kept but the window keeps its designed size.
    constexpr int Marge = 8;
    if (cadre.width() >= dispo.width() - Marge && cadre.height() >= dispo.height() - Marge) return;
    // setGeometry sets the inside of the window, without its frame. The thickness of the frame on
    // each side is therefore taken off the available area, so that title bar and borders stay on
    // the screen.
    const QMargins bords(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    setGeometry(dispo.marginsRemoved(bords));
}

// Watches the native window until it is first exposed, the backdrop picture, and the two splitter
// widgets. The events are acted on but not swallowed, so the widgets still receive them. As objet
// is not null, the first comparison also protects the calls on windowHandle() while the window has
// none.
bool frmMain::eventFilter(QObject* objet, QEvent* e) {
    if (objet == windowHandle() && e->type() == QEvent::Expose && !m_placeVerifiee && windowHandle()->isExposed()) {
        // The flag is raised and the filter removed so that the check is made once and showEvent
        // does not install the filter again. The check itself waits for the next turn of the event
        // loop, so the geometry is not changed in the middle of the expose event.
        m_placeVerifiee = true;
        windowHandle()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { PlaceSiMaximisationRefusee(); });
        return false;
    }
    if (objet == fond_page) {
        if (e->type() == QEvent::MouseMove) {
            auto* m = static_cast<QMouseEvent*>(e);
            MenuBarXP->PasDeSelection();
            const int z = LogiquePrincipale::ZoneTouchee(G_frmMain().G_Application->ListeZonesClics,
                                                         DePixels(m->position().toPoint().x()),
                                                         DePixels(m->position().toPoint().y()));
            fond_page->setCursor(z >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        } else if (e->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            fond_page_MouseUp(DePixels(m->position().toPoint().x()), DePixels(m->position().toPoint().y()));
        }
    } else if (objet == Separation || objet == SeparXP) {
        auto* w = static_cast<QWidget*>(objet);
        if (e->type() == QEvent::MouseButtonPress) {
            m_glisse = true;
            m_glisseX = DePixels(static_cast<QMouseEvent*>(e)->position().toPoint().x());
            m_glisseLeft = DePixels(w->x());
        } else if (e->type() == QEvent::MouseMove && m_glisse) {
            const int x = DePixels(static_cast<QMouseEvent*>(e)->position().toPoint().x());
            // Adds the pointer's movement since the press to the splitter's left edge. Pressed at
            // 60 on a splitter at 3000, then moved to 260, it gives 3200. The splitter then moves
            // under the pointer, which reads 60 again, so m_glisseLeft has to follow each move
            // while m_glisseX stays as it was at the press.
            const int candidat = x + m_glisseLeft - m_glisseX;
            // Keeps the left edge above 500 and the right edge below 7000: a splitter 135 wide
            // stops at 6864. Beyond these limits it stays at the last accepted position.
            if (candidat > 500 && candidat + DePixels(w->width()) < 7000) {
                m_glisseLeft = candidat;
                PlaceMenuModules(candidat);
            }
        } else if (e->type() == QEvent::MouseButtonRelease) {
            m_glisse = false;
        }
    }
    return QMainWindow::eventFilter(objet, e);
}

// x and y are twips measured from the corner of the picture or the page, and ZoneTouchee gives a
// negative index when no zone is hit. m_clicZoneEnCours drops a click that arrives while an
// earlier one is still being carried out.
void frmMain::fond_page_MouseUp(int x, int y) {
    auto& etat = G_frmMain();
    if (etat.G_OngletsEnCours || m_clicZoneEnCours) return;
    m_clicZoneEnCours = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto& zones = etat.G_Application->ListeZonesClics;
    const int i = LogiquePrincipale::ZoneTouchee(zones, x, y);
    if (i >= 0) {
        const ClassZoneClic& z = *zones.at(i);
        // The video path comes first: a zone that has one does not look at its table.
        if (!z.path_video_clic.isEmpty()) {
            const auto& page = G_FenetresPrincipales().PageHtml;
            if (z.path_video_clic.startsWith(QLatin1String("http:")) || !page)
                Documentation(z.path_video_clic);
            else
                page(etat.G_AppPath + '\\' + z.path_video_clic, std::max(0, int(z.larg_fen_video)),
                     std::max(0, int(z.haut_fen_video)));
        } else if (const auto* table = etat.G_ListeTables.Find(z.table_clic)) {
            // The mark is put after the display, because AfficheTable clears it on its way. When
            // AfficheTable returns false it has stopped before that point, and the former table
            // rightly keeps its mark.
            MenuXP->ouvre_categ((*table)->categorie);
            if (AfficheTable(z.table_clic, false, (*table)->GetMySqlQdAffTable, true))
                MenuXP->marquer_une_table(z.table_clic);
            MenuXP->Rafficher();
        }
    }
    QApplication::restoreOverrideCursor();
    m_clicZoneEnCours = false;
}

ControlWebBrowser* frmMain::NavigateurTable() {
    if (!ControlWebBrowser1) {
        // Created at its first use: the browser engine starts only for a run that shows a page.
        ControlWebBrowser1 = new ControlWebBrowser(centralWidget());
        ControlWebBrowser1->setObjectName("ControlWebBrowser1");
        ControlWebBrowser1->Initialisation();
        connect(ControlWebBrowser1, &ControlWebBrowser::CroixFermerClic, this, [this] {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            AfficheTable(QString(), false, false, false);
            QApplication::restoreOverrideCursor();
        });
        // Form_Resize passed over the control while its pointer was null, so the layout is done
        // again to give the new one its place.
        Form_Resize();
    }
    return ControlWebBrowser1;
}

// True means that nothing prevents leaving the table: there is none, it is not held for writing,
// or its file now holds the rows. False means that the edits are still only in the grid, and the
// caller must not drop them.
bool frmMain::EnregistreCourante() {
    auto& etat = G_frmMain();
    if (!etat.G_TableCourante) return true;
    const std::shared_ptr<ClassTable> liee = ControlTableur1->G_Table;
    // Only a table this program holds for writing is written: a read-only connection to a
    // table another user holds never writes over that user's file.
    if (!liee || !EtatEcriture(*liee)) return true;
    EnregistreTableLiee(*BD, *ControlTableur1, *etat.G_TableCourante);
    // The database control clears the mark once the file holds the rows; a locked grid (its
    // file could not be read whole) holds no edit of the user's to keep.
    return !ControlTableur1->G_DonneesModifies || ControlTableur1->GetEtatVerrouille();
}

// Replaces the current table by nom_table, or by nothing when the name is empty or unknown. The
// result false means that the display stayed as it was: one was already running, the save failed,
// the table was already shown, or the name led to the treasury. True means that the old table was
// left, even if the new one could not be locked and nothing shows.
bool frmMain::AfficheTable(const QString& nom_table, bool load_meme_si_table_courante, bool actualiser_mysql,
                           bool reinit_stock) {
    if (m_affichageEnCours) return false;
    m_affichageEnCours = true;
    bool resultat = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (ControlTableur1->G_fRecherche) ControlTableur1->G_fRecherche->hide();
    auto& etat = G_frmMain();
    // Shared end of the exits that come after the old table was released. The earlier exits lower
    // the flag themselves; an exit that forgot it would make the later commands refuse for the
    // rest of the run.
    const auto Fin = [&] {
        MenuBarXP->Rafficher();
        m_affichageEnCours = false;
        QApplication::restoreOverrideCursor();
        return resultat;
    };
    std::shared_ptr<ClassTable> table;
    if (!nom_table.isEmpty()) {
        if (const auto* t = etat.G_ListeTables.Find(nom_table)) table = *t;
        // The prefix has 11 characters, so mid(11) keeps what follows it: "TRESORERIE:Banque"
        // opens the tab "Banque". The wait cursor is taken off first, but the flag stays up until
        // AfficheTresorerie returns.
        if (table && table->NomFichier.startsWith(QLatin1String("TRESORERIE:"))) {
            QApplication::restoreOverrideCursor();
            AfficheTresorerie(table->NomFichier.mid(11));
            m_affichageEnCours = false;
            return false;
        }
    }
    if (etat.G_TableCourante) {
        // A save refused (a character the file cannot hold, a full disk, the user giving
        // up) keeps the table shown with its edits, still marked.
        if (ControlTableur1->G_DonneesModifies && !EnregistreCourante()) {
            m_affichageEnCours = false;
            QApplication::restoreOverrideCursor();
            return false;
        }
        // Tested after the save, so choosing the current table again writes its edits even though
        // the table is not loaded again.
        if (nom_table == etat.G_TableCourante->NomTable && !load_meme_si_table_courante) {
            m_affichageEnCours = false;
            QApplication::restoreOverrideCursor();
            return false;
        }
    }
    BD->GetValeurDico(QString(), QString(), QString(), QString(), QString());
    MenuXP->marquer_une_table(QString());
    if (etat.G_TableCourante) {
        // The file name and the write state are read from the table before its pointer is reset.
        // The edits must be in the file by now, since another user may take the table as soon as
        // the lock is gone.
        MultiUser::DeverrouilleTable(etat.G_TableCourante->NomFichier, EtatEcriture(*etat.G_TableCourante));
        etat.G_TableCourante.reset();
    }
    bool cacher = nom_table.isEmpty() || !table;
    // Such a table opens in a window of its own and does not fill the grid. As G_TableCourante is
    // empty by now, OuvreDansSaFenetre takes and releases the lock itself.
    if (!cacher && table->IsUneSeuleInstance) {
        CreeDossiersTable(*table);
        AfficheUneSeuleInstance(nom_table);
        return Fin();
    }
    // A page has no rows and takes no lock. G_TableCourante stays empty, so the save and refresh
    // commands find nothing to do while the page is shown.
    if (!cacher && table->NomFichier.startsWith(QLatin1String("HTML:"))) {
        ControlWebBrowser* nav = NavigateurTable();
        nav->Navigate2(LogiquePrincipale::AdressePageHtml(table->NomFichier, *etat.G_Application,
                                                         Divers::NomOrdinateur()));
        nav->PutCroixFermer(true);
        ControlTableur1->hide();
        nav->show();
        nav->raise();
        SansTable();
        return Fin();
    }
    if (!cacher) {
        CreeDossiersTable(*table);
        // Write access is asked for only when both Modification and ModeEcriture are set. A file
        // error leaves accorde false, so after its message the method goes on to the end that
        // shows no table.
        bool accorde = false;
        try {
            accorde = MultiUser::VerrouilleTable(*table, table->NomFichier, table->Modification && table->ModeEcriture,
                                                 false);
        } catch (const Divers::ErreurFichier& e) {
            Plateforme::MsgBox(QString::fromUtf8(e.what()), Plateforme::Boutons::OK, QStringLiteral("Attention"));
        }
        if (accorde) {
            etat.G_TableCourante = table;
            // The grid is hidden during the loading, so the NbLignesChange handler does not count
            // at each change; the count is made once, after the grid is shown again.
            ControlTableur1->hide();
            if (ControlWebBrowser1) ControlWebBrowser1->hide();
            AfficheTableLiee(*BD, *ControlTableur1, *table, actualiser_mysql, reinit_stock);
            if (ControlTableur1->G_CalculPresent) ControlTableur1->CalculerLesColonnes();
            ControlTableur1->show();
            ControlTableur1->raise();
            MajNbLigneTable();
            const auto liee = ControlTableur1->G_Table;
            // Decided from the table the grid really holds, which may be null or held for reading
            // only. EnregistreCourante makes the same test before it writes.
            MenuBarXP->PutActif(QStringLiteral("Enregistrer"), liee && EtatEcriture(*liee));
            Molette2009::InstalleMolette();
            ControlTableur1->PutCroixFermer(true);
            return Fin();
        }
    }
    ControlTableur1->hide();
    if (ControlWebBrowser1) ControlWebBrowser1->hide();
    SansTable();
    return Fin();
}

void frmMain::SansTable() {
    // No table shows: nothing to count, nothing to save.
    PanneauMessage->clear();
    MenuBarXP->PutActif(QStringLiteral("Enregistrer"), false);
}

// Runs at each display of a table: folders already there are left alone, and the table's own
// folder is first in the list because the four others lie inside it.
void frmMain::CreeDossiersTable(const ClassTable& table) {
    const QString app = G_frmMain().G_AppPath;
    const QString f = app + '\\' + table.dossier;
    for (const QString& d : {f, f + "\\Courbes", f + "\\Documents", f + "\\Photos", f + "\\Archives"})
        if (!Disque::EstDossier(d)) Disque::CreeDossier(d);
    if (table.DocumentsParDefaut.isEmpty()) return;
    // The list is separated by semicolons, and empty pieces are skipped, so a semicolon at the end
    // does no harm. An entry beginning with two backslashes or with a colon as second character is
    // taken as absolute; another one is looked for under the application folder: Modeles\a.doc
    // becomes app\Modeles\a.doc.
    for (QString entree : table.DocumentsParDefaut.split(';')) {
        if (entree.isEmpty()) continue;
        if (!entree.startsWith(QLatin1String("\\\\")) && entree.mid(1, 1) != QLatin1String(":"))
            entree = app + '\\' + entree;
        // Only the file name is kept, so the copy lands directly in Documents. A file already
        // there is not replaced, which preserves what the user has changed in it.
        const QString cible = f + "\\Documents\\" + Divers::NomDuFichier(entree);
        if (!Disque::Existe(cible)) Divers::CopieFichierSilencieux(entree, cible);
    }
}

// Commands that open a window over the tables' files call this first and give up when it returns
// false. True also covers the case where there was nothing to write.
bool frmMain::mnuFileSave_Click() {
    // Only what the user changed is written: the figures a table computes as it opens (its
    // stock quantities) are no change, and a file written again for nothing loses its date.
    if (!G_frmMain().G_TableCourante || !ControlTableur1->G_DonneesModifies) return true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ecrit = EnregistreCourante();
    m_donneesModifiees = !ecrit;
    QApplication::restoreOverrideCursor();
    return ecrit;
}

// The shared pointer is copied because AfficheTable resets G_TableCourante on its way: the copy
// keeps the table, and the name passed by reference, alive until the end. The first true is
// needed, since without it the table already shown would not be loaded again.
void frmMain::Actualiser() {
    const auto courante = G_frmMain().G_TableCourante;
    if (!courante) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AfficheTable(courante->NomTable, true, true, true);
    QApplication::restoreOverrideCursor();
}

// Runs ouvre on the table while its lock is held, either by the main grid or by this method. True
// means the request was dealt with, which includes giving up because the grid's rows could not be
// saved; false means an unknown table or a lock not obtained.
bool frmMain::OuvreDansSaFenetre(const QString& nom_table, const std::function<void(ClassTable&)>& ouvre) {
    auto& etat = G_frmMain();
    const auto* trouvee = etat.G_ListeTables.Find(nom_table);
    if (!trouvee || !*trouvee) return false;
    ClassTable& table = **trouvee;
    if (etat.G_TableCourante && etat.G_TableCourante->NomTable == nom_table) {
        // The main grid holds this table and its lock: its rows go to the file first, and
        // come back from it once the window has written its own; rows that could not be
        // written stay in the grid, and the window does not open over the old file.
        if (!mnuFileSave_Click()) return true;
        ouvre(table);
        // Loads the table again although it is the current one; otherwise the grid would keep the
        // rows it had before the window wrote the file.
        AfficheTable(nom_table, true, false, false);
        return true;
    }
    // The window writes the table's file: it holds the table's lock while it is open.
    bool accorde = false;
    try {
        accorde = MultiUser::VerrouilleTable(table, table.NomFichier, table.Modification && table.ModeEcriture, false);
    } catch (const Divers::ErreurFichier& e) {
        Plateforme::MsgBox(QString::fromUtf8(e.what()), Plateforme::Boutons::OK, QStringLiteral("Attention"));
    }
    if (!accorde) return false;
    // ouvre must return only once its window is closed, because the lock is released immediately
    // afterwards.
    ouvre(table);
    MultiUser::DeverrouilleTable(table.NomFichier, EtatEcriture(table));
    return true;
}

void frmMain::AfficheTableFenetre(const QString& nom_table) {
    BD->GetValeurDico(QString(), QString(), QString(), QString(), QString());
    const auto* trouvee = G_frmMain().G_ListeTables.Find(nom_table);
    if (!trouvee || !*trouvee) return;
    if ((*trouvee)->IsUneSeuleInstance) {
        AfficheUneSeuleInstance(nom_table);
        return;
    }
    HoteTableur& hote = HoteTableur::Courant();
    // Checked before the table is locked or the grid saved, so nothing is disturbed for a window
    // that cannot open.
    if (!hote.Disponible(HoteTableur::Service::TableFils)) return;
    OuvreDansSaFenetre(nom_table, [&hote](ClassTable& table) {
        ArgsTableFils a;
        a.mode_fonctionnement = QStringLiteral("NORMAL");
        a.lib_table = table.Libelle;
        a.nom_table = table.NomTable;
        // Read inside the callback, which runs after the lock was asked for, so the window
        // receives the write state as it stands then.
        a.ModeEcriture = EtatEcriture(table);
        ClassUneAdresse sortie;
        hote.TableFils(a, sortie);
    });
}

void frmMain::AfficheUneSeuleInstance(const QString& nom_table) {
    HoteTableur& hote = HoteTableur::Courant();
    if (!hote.Disponible(HoteTableur::Service::InfosFils)) return;
    // Called by the display with the main grid's table already released.
    const auto Ouvre = [&hote](ClassTable& table) {
        ArgsInfosFils a;
        a.lib_table = table.Libelle;
        a.nom_table = table.NomTable;
        a.identifiant = QStringLiteral("|0000001");
        // The table's own name and folder fill the parent fields.
        a.nom_table_pere = table.NomTable;
        a.ModeEcriture = EtatEcriture(table);
        a.dossier_pere = table.dossier;
        ClassUneAdresse sortie;
        hote.InfosFils(a, sortie);
    };
    OuvreDansSaFenetre(nom_table, Ouvre);
}

void frmMain::MajNbLigneTable() {
    PanneauMessage->setText(QString::number(ControlTableur1->GetNbLignes()) + QStringLiteral(" éléments"));
}

namespace {
// An empty text clears the panel and its mark together, so a message is ended by sending an empty
// string.
void TexteJaune(QLabel* panneau, const QString& mess) {
    panneau->setText(mess);
    // The yellow mark of a panel that holds a text.
    panneau->setStyleSheet(mess.isEmpty() ? QString() : QStringLiteral("QLabel { border-left: 8px solid #FFD800; }"));
}
} // namespace

void frmMain::MessageEnCours(const QString& mess) { TexteJaune(PanneauEnCours, mess); }
void frmMain::MessageDefile(const QString& mess) { TexteJaune(PanneauDefile, mess); }

void frmMain::mnuAPropos_Click() {
    if (m_affichageEnCours) return;
    frmAbout a(this);
    a.G_appli = G_frmMain().G_Application;
    a.exec();
}

// Edits are saved first, and a failed save cancels the dialog. In each branch the wait cursor is
// taken off before the dialog runs, or it would stay for as long as the dialog is open.
void frmMain::OuvreDialogue(const QString& nom) {
    if (!mnuFileSave_Click()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ClassApplication& appli = *G_frmMain().G_Application;
    const FenetresPrincipales& fen = G_FenetresPrincipales();
    if (nom == QLatin1String("mnuPreferences")) {
        frmPreferences d(*BD, this);
        d.Initialisation(appli);
        QApplication::restoreOverrideCursor();
        d.exec();
    } else if (nom == QLatin1String("mnuDocuments")) {
        frmParamDocuments d(*BD, this);
        d.Initialisation(appli);
        QApplication::restoreOverrideCursor();
        d.exec();
    } else {
        // A name that is none of the others falls through to ParamMySql, so a new menu entry needs
        // its own case here.
        const auto& dialogue = nom == QLatin1String("mnuParamMetre") ? fen.ParamMetre
                               : nom == QLatin1String("mnuInternet") ? fen.ParamInternet
                                                                     : fen.ParamMySql;
        QApplication::restoreOverrideCursor();
        if (dialogue) dialogue(appli);
    }
}

// After this command no table is shown, even if the window that opened changed nothing. That
// leaves the grid without rows from before a restore, which a later save could write over the
// restored files.
void frmMain::SauvegardeOuRestauration(bool sauvegarde) {
    // Edits that could not be written are neither archived as they were nor replaced.
    if (!mnuFileSave_Click()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // No table stays open while its files may be copied or replaced.
    AfficheTable(QString(), false, false, false);
    const FenetresPrincipales& fen = G_FenetresPrincipales();
    const bool en_ligne = G_frmMain().G_Application->Archivage_EnLigne;
    const auto& fenetre = sauvegarde ? (en_ligne ? fen.Sauvegarde : fen.Archiver)
                                     : (en_ligne ? fen.Restauration : fen.Restaurer);
    QApplication::restoreOverrideCursor();
    if (fenetre) fenetre();
}

void frmMain::AfficheTresorerie(const QString& onglet_defaut) {
    // What follows reads the tables' files: never over edits that could not be written.
    if (!mnuFileSave_Click()) return;
    // The treasury area computes under its own progress window.
    if (const auto& fenetre = G_FenetresPrincipales().Tresorerie) fenetre(onglet_defaut);
}

void frmMain::AfficheCompta() {
    if (!mnuFileSave_Click()) return;
    if (const auto& fenetre = G_FenetresPrincipales().Compta) fenetre();
}

// indice must be a whole number; with another text no window opens, although the current table has
// been saved by then.
void frmMain::AfficheStatistiques(const QString& indice) {
    if (!mnuFileSave_Click()) return;
    bool ok = false;
    const int n = indice.toInt(&ok);
    if (const auto& fenetre = G_FenetresPrincipales().Statistiques; fenetre && ok) fenetre(n);
}

// Must know the same functions as ExecuteFonctionMenu: one added only there would not show in the
// menu, because ConstruitMenus asks here first.
bool frmMain::FonctionMenuDisponible(const QString& tag) {
    QString fonction, argument;
    if (!LogiquePrincipale::DecoupeTag(tag, fonction, argument)) return false;
    const FenetresPrincipales& fen = G_FenetresPrincipales();
    if (fonction == QLatin1String("MOTS_CLES")) return bool(fen.MotsCles);
    if (fonction == QLatin1String("EXPORT")) return bool(fen.Export);
    if (fonction == QLatin1String("IMPORT_INTERNET")) return bool(fen.ImportInternet);
    // Compares only the first 16 characters, the length of NO_PROCHAINE_CLE, so NO_PROCHAINE_CLE2
    // is accepted too. ExecuteFonctionMenu passes the full name on, and the ending is not lost.
    if (fonction.left(16) == QLatin1String("NO_PROCHAINE_CLE")) return bool(fen.ProchaineCle);
    return false;
}

// A key that is not listed answers true, which keeps the buttons that only open a document.
bool frmMain::BoutonDisponible(const QString& cle) {
    const FenetresPrincipales& fen = G_FenetresPrincipales();
    if (cle == QLatin1String("TransfertInternet")) return bool(fen.TransfertInternet);
    if (cle == QLatin1String("VoirInternet")) return bool(fen.VoirInternet);
    if (cle == QLatin1String("Tresorerie")) return bool(fen.Tresorerie);
    if (cle == QLatin1String("Compta")) return bool(fen.Compta);
    if (cle == QLatin1String("Statistiques")) return bool(fen.Statistiques);
    return true;
}

void frmMain::ExecuteFonctionMenu(const QString& tag) {
    QString fonction, argument;
    if (!LogiquePrincipale::DecoupeTag(tag, fonction, argument)) return;
    const FenetresPrincipales& fen = G_FenetresPrincipales();
    if (fonction == QLatin1String("MOTS_CLES")) {
        if (fen.MotsCles) fen.MotsCles(argument);
    } else if (fonction == QLatin1String("EXPORT")) {
        if (!fen.Export) return;
        // The exported table becomes the one shown, so that the main grid never holds
        // rows of a table other than the current one (a later save would write them into
        // the wrong file); the table shown before is saved and released first.
        const auto courante = G_frmMain().G_TableCourante;
        if (!courante || courante->NomTable != argument) AfficheTable(argument, false, true, false);
        // AfficheTable may have refused, for instance after a failed save, or ended without a
        // table. The current table is therefore tested again before the export.
        if (G_frmMain().G_TableCourante && G_frmMain().G_TableCourante->NomTable == argument) fen.Export();
    } else if (fonction == QLatin1String("IMPORT_INTERNET")) {
        if (fen.ImportInternet) fen.ImportInternet();
    } else if (fonction.left(16) == QLatin1String("NO_PROCHAINE_CLE")) {
        if (fen.ProchaineCle) fen.ProchaineCle(fonction, argument);
    }
}

// A key that is not listed has its tag treated as the path of a document. AfficheStatistiques
// expects a number as tag, and an empty one is stopped here.
void frmMain::BoutonClick(const QString& cle, const QString& tag) {
    if (m_affichageEnCours) return;
    // Called from a signal: an exception must not travel back through Qt's event handling, which
    // does not support it.
    try {
        const FenetresPrincipales& fen = G_FenetresPrincipales();
        if (cle == QLatin1String("Enregistrer")) {
            mnuFileSave_Click();
        } else if (cle == QLatin1String("GenerationInternet")) {
            if (fen.GenerationInternet) fen.GenerationInternet();
        } else if (cle == QLatin1String("TransfertInternet")) {
            if (fen.TransfertInternet) fen.TransfertInternet();
        } else if (cle == QLatin1String("VoirInternet")) {
            if (fen.VoirInternet) fen.VoirInternet();
        } else if (cle == QLatin1String("Tresorerie")) {
            AfficheTresorerie(QString());
        } else if (cle == QLatin1String("Compta")) {
            AfficheCompta();
        } else if (cle == QLatin1String("Statistiques")) {
            if (!tag.isEmpty()) AfficheStatistiques(tag);
        } else {
            Documentation(tag);
        }
    } catch (...) {
        // A tool-bar action's failure leaves the bar usable.
    }
}

// "Statistiques" has 12 letters, so a key such as "Statistiques3" is brought back to the name
// BoutonClick knows; the choice itself travels in the tag.
void frmMain::SsBoutonClick(const QString& cle, const QString& tag, const QString&) {
    BoutonClick(cle.left(12) == QLatin1String("Statistiques") ? QStringLiteral("Statistiques") : cle, tag);
}

void frmMain::Documentation(const QString& path_doc) {
    if (path_doc.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const LogiquePrincipale::RefDocumentation ref = LogiquePrincipale::LitDocumentation(path_doc);
    const QString app = G_frmMain().G_AppPath;
    switch (LogiquePrincipale::Genre(ref.chemin)) {
    case LogiquePrincipale::GenreDocumentation::Programme:
        Plateforme::Processus::Lance(Disque::Local(ref.chemin), {ref.chemin});
        break;
    case LogiquePrincipale::GenreDocumentation::Adresse:
        Plateforme::Processus::OuvreDocument(ref.chemin);
        break;
    case LogiquePrincipale::GenreDocumentation::PageHtml:
        if (const auto& page = G_FenetresPrincipales().PageHtml) {
            // Restored here because the return skips the call at the end: each override of the
            // cursor needs exactly one restore. Without a page window the case falls through, and
            // the page is opened like any other file.
            QApplication::restoreOverrideCursor();
            page(app + '\\' + ref.chemin, ref.largeur, ref.hauteur);
            return;
        }
        [[fallthrough]];
    case LogiquePrincipale::GenreDocumentation::Associe: {
        // A relative path is taken from the application folder. A file that does not exist is
        // passed over without a message.
        const QString chemin = Divers::EstCheminAbsolu(ref.chemin) ? ref.chemin : app + '\\' + ref.chemin;
        if (Disque::Existe(chemin)) Plateforme::Processus::OuvreDocument(Disque::Local(chemin));
        break;
    }
    }
    QApplication::restoreOverrideCursor();
}

void frmMain::LanceCalculette(const QString& nom) {
    auto& etat = G_frmMain();
    QStringList arguments;
    if (nom == QLatin1String("Tarivo"))
        arguments << LogiquePrincipale::ArgumentTarivo(etat.G_AppPath, *etat.G_Application, etat.G_ListeTables);
    Divers::LanceCalculette(nom, arguments);
}

// Once Form_Unload has raised m_dechargee, a further close request is accepted at once, without
// new questions and without releasing the user and the table twice.
void frmMain::closeEvent(QCloseEvent* e) {
    if (m_dechargee) {
        e->accept();
        return;
    }
    if (!Form_QueryUnload()) {
        e->ignore();
        return;
    }
    Form_Unload();
    e->accept();
}

// False cancels the close. The steps that can still cancel it, the failed save and the backup
// reminder, come before the user is disconnected.
bool frmMain::Form_QueryUnload() {
    auto& etat = G_frmMain();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_donneesModifiees = ControlTableur1->G_DonneesModifies;
    if (m_donneesModifiees && !mnuFileSave_Click()) {
        // The edits stay on screen unless the user chooses to lose them.
        const auto& courante = etat.G_TableCourante;
        const QString nom = courante ? courante->NomAffiche() : QString();
        // Non is passed as the default answer, so that losing the edits takes a deliberate Oui.
        if (Plateforme::MsgBox(QStringLiteral("Les modifications de la table « ") + nom +
                                   QStringLiteral(" » n'ont pas pu être enregistrées.") + CRLF + CRLF +
                                   QStringLiteral("Quitter quand même ? (elles seront perdues)"),
                               Plateforme::Boutons::OuiNon, QStringLiteral("Attention"), Plateforme::Reponse::Non,
                               Plateforme::Icone::Question) != Plateforme::Reponse::Oui) {
            QApplication::restoreOverrideCursor();
            return false;
        }
    }
    if (etat.G_TableCourante && ControlTableur1->G_Table) {
        const auto& fonctions = etat.G_TableCourante->ListeFonctions;
        // The functions the table runs at its closing.
        for (qsizetype i = 0; i < fonctions.Count(); ++i)
            if (fonctions.at(i)->ExecuterQdEnd) ControlTableur1->Callback(fonctions.at(i)->DescBouton);
    }
    const ClassApplication& a = *etat.G_Application;
    if (LogiquePrincipale::RappelSauvegarde(a, QDate::currentDate())) {
        const auto r = Plateforme::MsgBox(QStringLiteral("Vous n'avez pas fait de sauvegarde depuis le ") +
                                              a.DateDerniereSauvegarde + QStringLiteral(" !") + CRLF + CRLF +
                                              QStringLiteral("Voulez-vous sauvegarder maintenant ?"),
                                          Plateforme::Boutons::OuiNon, QStringLiteral("Attention"));
        if (r == Plateforme::Reponse::Oui) {
            // The close is cancelled: the program goes on after the backup window.
            QApplication::restoreOverrideCursor();
            if (const auto& fenetre = G_FenetresPrincipales().Sauvegarde) fenetre();
            return false;
        }
    }
    // Left to the end, because a close cancelled above must leave the user connected.
    MultiUser::DeconnecteUtilisateur(MultiUser::G_CleApplication, MultiUser::G_Utilisateur);
    QApplication::restoreOverrideCursor();
    return true;
}

// Ends the program without waiting for a user. It may call itself again several times through the
// timer, and the first test stops a call that comes after the window was unloaded.
void frmMain::FinSansQuestion() {
    if (m_dechargee) return;
    // Nobody is there to answer: a save that fails says so on the standard error and
    // keeps the old file; a question takes the answer of a closed box.
    Plateforme::InstalleServiceMessages(&Plateforme::ServiceErreurStandard());
    // A table being shown is shown to its end first, as for a command; a question or a window
    // open (a save asking whether to replace a file) is closed, and what opened it ends with
    // the answer of its closing, before the end goes on.
    bool ouverte = false;
    // Either pointer may be null. At most one popup and one modal window are closed per pass, so
    // dialogs opened over one another close in turn, the inner one first.
    for (QWidget* w : {QApplication::activePopupWidget(), QApplication::activeModalWidget()})
        if (w) {
            w->close();
            ouverte = true;
        }
    if (m_affichageEnCours || ouverte) {
        // Comes back 50 ms later instead of waiting on the spot: the display or the dialog can
        // only finish once control has returned to the code that was running it.
        QTimer::singleShot(50, this, [this] { FinSansQuestion(); });
        return;
    }
    // The table functions run at "Quitter" are left out: they may open windows.
    if (G_frmMain().G_TableCourante && ControlTableur1->G_DonneesModifies && !EnregistreCourante())
        GardeModifications();
    MultiUser::DeconnecteUtilisateur(MultiUser::G_CleApplication, MultiUser::G_Utilisateur);
    Form_Unload();
}

// Must follow a save that EnregistreCourante reported as failed. That result is possible only with
// a current table and a table held by the grid, which is why both pointers are used here without a
// test.
void frmMain::GardeModifications() {
    const auto& etat = G_frmMain();
    const std::shared_ptr<ClassTable> table = ControlTableur1->G_Table;
    const QString nom = etat.G_TableCourante->NomAffiche();
    const QString copie = Recuperation::CheminCopie(etat.G_AppPath + '\\' + table->NomFichier, MultiUser::G_Utilisateur,
                                                   QDateTime::currentDateTime());
    // The rows are read from the grid itself, the only place that still holds the edits.
    LectureTableur lignes(*ControlTableur1);
    if (!BD->SaveContenuUneBD(lignes, copie, *table)) {
        Plateforme::MsgBox(QStringLiteral("Les modifications de la table « ") + nom +
                               QStringLiteral(" » n'ont pas pu être enregistrées, ni gardées à part : elles sont perdues."),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return;
    }
    // Noted only once the copy exists. If the note fails the copy is still kept, and the message
    // merely leaves out that the next start will report it.
    const bool notee = Recuperation::Note(etat.G_AppPath, MultiUser::G_Utilisateur, copie);
    Plateforme::MsgBox(QStringLiteral("Les modifications de la table « ") + nom +
                           QStringLiteral(" » n'ont pas pu y être enregistrées : elles sont gardées à part dans le "
                                          "fichier ci-dessous") +
                           (notee ? QStringLiteral(", que le prochain démarrage signalera.") : QStringLiteral(".")) +
                           CRLF + copie,
                       Plateforme::Boutons::OK, QStringLiteral("Attention"));
}

// Reads back what GardeModifications noted for the same folder and user, and stays silent when
// there is nothing.
void frmMain::SignaleModificationsGardees() {
    const QStringList copies = Recuperation::Notees(G_frmMain().G_AppPath, MultiUser::G_Utilisateur);
    if (!copies.isEmpty())
        Plateforme::MsgBox(Recuperation::Message(copies), Plateforme::Boutons::OK, QStringLiteral("Attention"),
                           Plateforme::Icone::Exclamation, this);
}

// Saves nothing: the caller has already written the edits, put them aside or accepted their loss.
// It releases the table, closes the other windows, stores the placement and stops the event loop.
void frmMain::Form_Unload() {
    auto& etat = G_frmMain();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Molette2009::RetireMolette();
    if (etat.G_TableCourante) {
        MultiUser::DeverrouilleTable(etat.G_TableCourante->NomFichier, EtatEcriture(*etat.G_TableCourante));
        etat.G_TableCourante.reset();
    }
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    for (auto it = fenetres.rbegin(); it != fenetres.rend(); ++it)
        if (*it != this && (*it)->isVisible()) (*it)->close();
    // A minimised window stores neither its placement nor the two display choices, so the values
    // stored before stay in force. The sizes are written in twips, the unit Form_Load reads back.
    if (!isMinimized()) {
        const QString app = CleReglages();
        const QRect g = geometry();
        Plateforme::Reglages::Ecrit(app, "Settings", "MainLeft", QString::number(DePixels(g.x())));
        Plateforme::Reglages::Ecrit(app, "Settings", "MainTop", QString::number(DePixels(g.y())));
        Plateforme::Reglages::Ecrit(app, "Settings", "MainWidth", QString::number(DePixels(g.width())));
        Plateforme::Reglages::Ecrit(app, "Settings", "MainHeight", QString::number(DePixels(g.height())));
        const QString u = MultiUser::G_Utilisateur;
        Plateforme::Reglages::Ecrit(app, "Settings", "mnuAffDossiers" + u,
                                    Action("mnuAffDossiers")->isChecked() ? "1" : "0");
        Plateforme::Reglages::Ecrit(app, "Settings", "mnuAffBarreMenu" + u,
                                    Action("mnuAffBarreMenu")->isChecked() ? "1" : "0");
    }
    // From here on closeEvent accepts at once and FinSansQuestion does nothing.
    m_dechargee = true;
    QApplication::restoreOverrideCursor();
    // Asks the event loop to stop. The call is needed for FinSansQuestion, which gets here without
    // a close event on the main window.
    QCoreApplication::exit(0);
}

void frmMain::mnuUtilisateurs_Click() {
    // The entry shows for super users only; the editor itself is refused to anyone else.
    if (!mot_de_passe::IsSuperUtilisateur(MultiUser::G_Utilisateur)) return;
    if (!mnuFileSave_Click()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmUtilisateurs editeur(this);
    QApplication::restoreOverrideCursor();
    editeur.exec();
}
