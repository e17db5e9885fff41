#pragma once
// The application window: menus, tool bar, side menu of tables, the grid or the table
// browser, the home page and the status bar. It fills G_frmMain() (the state every other
// window reads) and keeps the decisions in LogiquePrincipale and in plain routines here.
#include "core/EtatApplication.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class ClassTable;
class ControlBD;
class ControlMenuBar;
class ControlMenuXP;
class ControlTableur;
class ControlWebBrowser;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

class frmMain : public QMainWindow, public HoteApplication {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Start-up; progres receives the splash lines.
    void Initialisation(const std::function<void(const QString&)>& progres = {});

    bool AfficheTable(const QString& nom_table, bool load_meme_si_table_courante, bool actualiser_mysql,
                      bool reinit_stock) override;
    void Actualiser();
    // A table in a child-table window of its own, or a one-record table's record in its
    // dialog; the main grid's table stays current.
    void AfficheTableFenetre(const QString& nom_table);
    void AfficheUneSeuleInstance(const QString& nom_table);
    bool mnuFileSave_Click() override;
    void ControlTableur_Sauvegarder() { mnuFileSave_Click(); }
    void MajNbLigneTable() override;
    void MessageEnCours(const QString& mess) override;
    void MessageDefile(const QString& mess) override;
    void mnuAPropos_Click();
    void Documentation(const QString& path_doc);
    void ExecuteFonctionMenu(const QString& tag);
    void BoutonClick(const QString& cle, const QString& tag);
    void SsBoutonClick(const QString& cle, const QString& tag, const QString& tag_parent);
    void LanceCalculette(const QString& nom);
    void AfficheTresorerie(const QString& onglet_defaut);
    void AfficheCompta();
    void AfficheStatistiques(const QString& indice);
    // The click of the home-page picture at a point in twips of the picture.
    void fond_page_MouseUp(int x, int y);
    void PlaceMenuModules(int left);
    void Form_Resize();
    // The end "Quitter" makes, asking nothing (a signal of the desktop): the table shown is
    // saved as a table switch saves it, the user is disconnected, the locks go and the
    // loop ends. From then on messages go to the standard error. Edits that cannot be saved
    // (a file changed elsewhere, a full disk) go to a copy beside the table, which the
    // user's next start names (SignaleModificationsGardees).
    void FinSansQuestion();
    void SignaleModificationsGardees();
    // The users and rights editor, modal; a super user's entry only.
    void mnuUtilisateurs_Click();

    // Widgets, for the application's other windows and for tests.
    std::unique_ptr<ControlBD> BD;
    ControlTableur* ControlTableur1 = nullptr;
    ControlMenuBar* MenuBarXP = nullptr;
    ControlMenuXP* MenuXP = nullptr;
    ControlWebBrowser* ControlWebBrowser1 = nullptr;
    ControlWebBrowser* fond_page_htm = nullptr;
    QLabel* fond_page = nullptr;
    QPushButton* Separation = nullptr;
    QLabel* SeparXP = nullptr;
    std::array<QFrame*, 4> Caches{};  // haut, bas, gauche, droit
    QLabel* PanneauMessage = nullptr;
    QLabel* PanneauEnCours = nullptr;
    QLabel* PanneauDefile = nullptr;

    QAction* Action(const QString& nom) const;
    QMenu* Menu(const QString& nom) const;
    bool AffichageEnCours() const { return m_affichageEnCours; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    // The grid's rows to a copy beside their table, for an end that could not save them.
    void GardeModifications();
    // The smallest size the layout has room in (8000 x 6000 twips).
    static QSize Plancher();
    void Form_Load();
    // A window system that keeps the window at its designed size when asked to maximise it
    // (no window manager): the window takes the screen's free room itself.
    void PlaceSiMaximisationRefusee();
    void CreeMenus();
    void ConstruitMenus();
    void ConstruitMenuTables();
    void ChargePeriodes();
    void MajMateriaux();
    // Runs ouvre on the table with its lock held for the time of the window.
    bool OuvreDansSaFenetre(const QString& nom_table, const std::function<void(ClassTable&)>& ouvre);
    void AfficheFondPage();
    void CreeDossiersTable(const ClassTable& table);
    // False when the save was refused: the grid keeps its rows and its mark.
    bool EnregistreCourante();
    // The state of the window when no table shows: an empty status, no "Enregistrer".
    void SansTable();
    ControlWebBrowser* NavigateurTable();
    bool Form_QueryUnload();
    void Form_Unload();
    void mnuAffDossiers_Click();
    void mnuAffBarreMenu_Click();
    void OuvreDialogue(const QString& nom);
    // Backup (true) or restore: the table shown is saved and closed first.
    void SauvegardeOuRestauration(bool sauvegarde);
    // The menu function or tool-bar button has its window in this program.
    static bool FonctionMenuDisponible(const QString& tag);
    static bool BoutonDisponible(const QString& cle);
    QString CleReglages() const;

    bool m_affichageEnCours = false;
    bool m_clicZoneEnCours = false;
    bool m_donneesModifiees = false;
    bool m_dechargee = false;
    bool m_placeVerifiee = false;
    // Splitter drag, twips.
    bool m_glisse = false;
    int m_glisseX = 0;
    int m_glisseLeft = 0;
    int m_menuLeft = 0;
    int m_menuWidth = 0;
    int m_separationLeft = 0;
    QSize m_imageTwips;
};
