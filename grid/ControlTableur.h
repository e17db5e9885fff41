#pragma once
// The grid control: the rows of one table in a spreadsheet-like grid, with a tool bar above
// it, an optional strip for the summary list and the search box, and a footer of column
// totals below it. A host creates it, binds a table with Initialisation, then loads the
// rows (AddLignes) as record text; saving reads them back (GetTabValeurs). The control never
// opens a table file itself.
//
// Bodies by concern: ControlTableur.cpp (state, binding, layout), ControlTableur_Styles.cpp
// (style tags), ControlTableur_Chargement.cpp (row loading), ControlTableur_Rendu.cpp (row
// rendering), ControlTableur_Lecture.cpp (reading rows back), ControlTableur_Selection.cpp
// (selection, navigation, deletion), ControlTableur_Choix.cpp (chooser mode). The decisions
// that need no widget are in BalisesStyle.h, RenduCellule.h and LignesTableur.h.
//
// The parts with a state of their own are member objects, which this class fronts: the
// current row, selection and row moves (SelectionTableur.h), the formula host
// (HoteFormulesTableur.h), the in-cell editors (EditeursTableur.h) and the header sort
// (TrieurTableur.h). The first two are shared with the record form.
//
// What it asks of the program above it (windows a cell opens, stock, MySQL) goes through
// HoteTableur (grid/HoteTableur.h); records are deleted through the database control given
// at Initialisation.
#include "core/Disque.h"
#include "grid/BalisesStyle.h"
#include "grid/ClicTableur.h"
#include "grid/EditeursTableur.h"
#include "grid/FenetresTableur.h"
#include "grid/HoteTableur.h"
#include "grid/LignesTableur.h"
#include "grid/RenduCellule.h"
#include "grid/SelectionTableur.h"
#include "grid/TrieurTableur.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ClassAttribut;
class ClassFonction;
class ClassFormule;
class ControlBD;
class ControlDate;
class ControlPoint;
class HoteFormulesTableur;
class QPlainTextEdit;
class ClassTable;
class ClassUneAdresse;
class ControlMenuBar;
class ControlPiedTableur;
class GrilleFlex;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class VQ_popup;
class TamponTexte;
class frmRecherche;
template <typename T> class Collection;

class ControlTableur : public QWidget {
    Q_OBJECT
public:
    // Most fields of a table the grid binds.
    static constexpr int NbMaxAttributs = 655;
    // The chooser's background of rows already chosen.
    static constexpr int CouleurDejaChoisi = 0xFFF4BE;
    // Design colour of the selection button, which is also the highlight of selected rows.
    static constexpr int CouleurSelectionDefaut = 0x80C0FF;

    explicit ControlTableur(QWidget* parent = nullptr);
    ~ControlTableur() override;

    // ---- Public variables (the host reads and writes them) ----
    ControlTableur* G_MonIdControle = nullptr;
    bool G_DonneesModifies = false;
    // The read of the table's file the rows came from, or the write that last put them there:
    // a save asks first when another program changed the file since, even if a later read of
    // it (a lookup) took the change in.
    Disque::Lecture G_LectureLignes;
    QString G_RepPhotos;
    bool G_PhotoPresente = false;
    int G_PhotoHauteurMax = 0;
    int G_PhotoIndice = 0;
    bool G_TextePresent = false;
    bool G_BarreOutilsPresente = false;
    QString G_ModeFonctionnement;
    bool G_BoutonsStyle = false;
    bool G_DblClick_EnCours = false;
    std::shared_ptr<ClassTable> G_Table;
    bool G_CalculPresent = false;
    // Ids of the rows changed since the last MySQL update, keyed by themselves.
    QStringList G_ListeIdLigneMaj;
    bool G_InitColonnesDansFiltreDefaut = false;
    GrilleFlex* FlexGrid = nullptr;

    // ---- Binding, layout and small operations ----
    // bd: the run's database control, which every later call of the grid uses; it must
    // outlive the grid's binding.
    void Initialisation(ControlBD& bd, std::shared_ptr<ClassTable> table, const QString& no_instance, bool barre_outils,
                        bool boutons_style, const QString& mode_fonctionnement, std::shared_ptr<ClassTable> table_pere,
                        const QString& tab_valeurs_pere, int indice_tableur);
    void UserControl_Resize();
    void UserControl_Terminate();
    void SetRedraw(bool etat_redraw);
    void PutCroixFermer(bool is_visible);
    void MajValeursPere(const QString& tab_valeurs_pere);
    void Clear();
    // Throws ErreurCollection for a name that is no field of the bound table.
    bool GetVerrouAttr(const QString& nom_attr) const;
    bool GetEtatVerrouille() const { return verrouille; }
    // The record the grid's rows belong to ("" for a top-level table).
    const QString& NoInstance() const { return no_instance; }

    // ---- Row loading ----
    long AddLignes(const QString& tab_lignes_valeurs, bool maj_all_formules, bool avec_wait, bool a_la_fin,
                   bool avec_filtre);
    // The same for a text the caller gives up: it is cut into pieces from its end, and each
    // piece goes once its rows are in the grid, so that the text and the grid's copy of it
    // do not fill the memory together.
    long AddLignes(QString&& tab_lignes_valeurs, bool maj_all_formules, bool avec_wait, bool a_la_fin,
                   bool avec_filtre);
    bool AddLigne(QString& tab_valeurs, long& position_ligne, bool init_en_cours, bool avec_filtre);
    // Whether the grid takes one row more: AddLigne holds a row aside beyond its cells' limit.
    bool PlacePourUneLigne() const;
private:
    long AddLignesMorceaux(std::vector<QString>& morceaux, qsizetype nb_lignes, bool maj_all_formules, bool avec_wait,
                           bool a_la_fin, bool avec_filtre);
public:

    // ---- New records in a block (the text import) ----
    // Whether AjouteNouvellesLignes can add new records of the bound table now; else they go
    // one at a time (a MySQL table, filters, defaults read from the grid, special rows...).
    bool NouvellesLignesEnBloc() const;
    // The raw texts written over a new row's defaults, by grid column; none keeps the default.
    using CellulesNeuves = std::vector<std::optional<QStringView>>;
    // Adds up to nb rows at the end, each as a new record added alone is (the table's defaults,
    // fresh numbers and keys, their rendering and the row's height), numbers drawn in one step;
    // then, on each row made current in turn, writes the cells `cellules` gives for it, runs its
    // formula pass and `apres(k)`. Stops at the cell limit; returns the rows added. A throw
    // leaves the rows before it and the row it came from.
    long AjouteNouvellesLignes(qsizetype nb, const std::function<void(qsizetype, CellulesNeuves&)>& cellules,
                               const std::function<void(qsizetype)>& apres);

    // ---- Row rendering ----
    void RemplaceLigneCourante(const QString& tab_nouvelles_valeurs);

    // ---- Reading rows back ----
    QString GetTabValeurs(bool seulement_donnees_filtrees);
    // The user's copy of the last rows read back (GetTabValeurs, a save of the grid).
    static QString CheminDerniereLecture();
    // No style tags, no special row and only columns whose cells hold their stored value.
    bool CellulesCommeStockees() const;
    QString GetValUneCellule(long ind_ligne, long ind_colonne);
    QString GetLigneNo(long no_ligne, bool ControlerClickSurLigne);
    QString GetLigneCourante(bool ControlerClickSurLigne);
    QString GetUnAttrLigneCourante(long no_attr);

    // ---- Selection, navigation and deletion ----
    void SelectLigneAttrValeur(const QString& nom_attr, const QString& Valeur, bool is_debut);
    void SelectLignePrecedente();
    void SelectLigneSuivante();
    long GetNbLignes() const;
    void InitLigneCourante(int no_ligne);
    void DelLigne(bool avec_confirmation, bool pour_couper);
    void DelLignesSelect(bool avec_confirmation, bool pour_couper);

    // ---- File dialog and connection frame ----
    // The open ("OUVRIR") or save dialog on files of one extension; the full path chosen,
    // "" when cancelled; the application folder is current again afterwards.
    QString ChoisirUnFichier(const QString& mode, const QString& suffixe_f);
    // The frame "Connexion base MySQL" over the grid: three step texts placed, a step set to
    // "EnCours", "OK" or "KO" (the frame then shows), the frame hidden.
    void Connecting_Init(const QString& mess0, const QString& mess1, const QString& mess2);
    void Connecting_mess(short no_mess, const QString& EnCours_ou_OK_KO);
    void Connecting_fin();
    QFrame* FrameConnecting() const;

    // ---- Chooser mode ----
    QString GetTabCadi();
    void PutDejaChoisi(const QString& str_attr_cle, const Collection<std::shared_ptr<ClassUneAdresse>>& les_vals_cle);
    void PutTabCadi(const QString& str_les_attr_dico, const QString& str_les_val_attr_dico);
    void ToutSelectDeselect(bool tout_select);

    // ---- Selection state shared with the click dispatcher and the commands ----
    // "SHIFT" adds the range from the last selected row, "CTRL" adds the current row, any
    // other mode selects the current row alone.
    void SelectLigneClick(const QString& mode);
    void DeselectTout();
    void ClearSelect();
    // The selected rows in the order they were selected, each once.
    const QList<long>& ListeSelection() const { return m_selection.Liste(); }
    bool EstSelectionnee(long ligne) const { return m_selection.Contient(ligne); }
    // The current row's cell of the field named "Id"; "" when the table has none.
    QString GetIdLigneCourante();

    // ---- What the later parts of the grid and the tests read ----
    long NbLignes() const { return nb_lignes; }
    int NbAttributs() const { return nb_attr; }
    // Field of grid column i (1..NbAttributs).
    ClassAttribut* Attribut(int i) const;
    int ColCadi() const { return col_cadi; }
    bool TableurPret() const { return tableur_pret; }
    bool LigneChoisie() const { return m_selection.LigneChoisie(); }
    bool TitresPresents() const { return titres_presents; }
    bool SeparateursPresents() const { return separateurs_presents; }
    bool SsTotauxPresents() const { return ss_totaux_presents; }
    bool FormulesPresentes() const { return formules_presentes; }
    bool MajPresente() const { return maj_presente; }
    bool DateOpenPresente() const { return date_open_presente; }
    int IndDateOpen() const { return ind_date_open; }
    const QStringList& LignesCachees() const { return lignes_cachees; }
    const QString& ValeurPere(int i) const { return liste_val_pere.at(size_t(i)); }
    const std::shared_ptr<ClassTable>& TablePere() const { return table_pere; }
    int CouleurSelection() const { return m_couleur_selection; }
    int CouleurFondDonnees() const { return m_couleur_fond; }
    // The picture of a key of the picture lists (2: "CADI", "CADI_S"; 3: "main", "lettre"...).
    QPixmap ImageListe(int liste, const QString& cle) const;

    ControlMenuBar* MenuXP = nullptr;
    ControlPiedTableur* PiedTableur = nullptr;
    QFrame* FrameSommaire = nullptr;
    QLabel* LabSommaire = nullptr;
    QComboBox* Sommaire = nullptr;
    QLabel* LabChercher = nullptr;
    QLineEdit* Rechercher = nullptr;
    QPushButton* ValiderRecherche = nullptr;
    QCheckBox* CheckRespecterCasse = nullptr;
    QPushButton* ZoneSelect = nullptr;

signals:
    void ResultFormuleChange();
    // Each time the current row's formulas are asked for (en_chargement as given), before they run.
    void PasseFormulesLigne(bool en_chargement);
    void DbleClick();
    void Sauvegarder();
    void MouseMove(int Button, int Shift, float X, float Y);
    void Deverrouillage();
    void CroixFermerClic();
    // Each PutVerrouille, with the state it set (also when unchanged).
    void VerrouPose(bool etat_verrou);
    // The tool bar was rebuilt for the bound table (InitFonctions).
    void BarreRefaite();
    // The grid's rows were added or removed, whatever did it: once the events of the change
    // have run, so that a load or an import of many rows says so once.
    void NbLignesChange();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // Steps of the creation handler, run again by every binding.
    void Demarre();
    void RechargePeriode(short mois, short annee, short amplitude);
    void AppliqueLargeursColonnes();
    // The header row's look: column 0's width (twips) and the titles' ink for the look.
    int LargeurColonne0() const;
    quint32 EncreEntete() const;
    void PlaceCaseCasse();
    void AfficheCellule(const QString& tab_valeurs, bool is_titre, bool is_sommaire, bool is_ss_total = false);
    // The label cell of a sub-total row: it carries its alignment tag ("<P ALIGN=RIGHT>
    // Sous-total</P>") in a table whose cells have no styles too.
    bool EstLibelleSsTotal(int ligne, const ClassAttribut& attr) const;
    void AligneColonnes();
    // Writes a rendering into the current cell; without its text when the cell holds it.
    void AppliqueRendu(const RenduCellule& rendu, bool avec_texte = true);
    QPixmap ImageDuRendu(const ImageCellule& image) const;
    // The current cell's style as the tags see it.
    StyleCellule StyleCelluleCourante() const;
    QString GetTexteAvecStyle(const QString& texte, bool est_texte, bool est_text2, long ligne, long colonne);
    void AppliqueStyleBalises(QString& texte);
    // Adds the styles of tags to the current cell.
    void AppliqueStyles(const StylesBalises& styles);
    QString GetTexteSansStyle(const QString& texte) const;
    static QString RemplaceRetoursLigne(const QString& texte, bool est_texte, bool est_text2);
    ContexteRendu ContexteDeRendu() const;
    ContexteLecture ContexteDeLecture() const;
    void SurligneLigne();
    void DesurligneLigne();
    // The selection placed on the widget's current row.
    SelectionTableur& SelectionPlacee();
    // Makes the row current and selected alone, as chosen; the current column stays.
    void AllerA(long ligne);
    class VueSelectionGrille;
    bool ColonnePeinte(int c) const;
    void OublieTri();
    void GriseBoutonsStyle();
    void AfficheZonesSaisie(bool visible);
    void SupprimeEnfantsLigne();
    // Removes the current row (the grid cleared when it was the last data row).
    void RetireLigneCourante(bool remettre_pret);
    void CocheCadi(long ligne, bool coche);
    bool EstTableStock() const;
    // Rows of this table that AddLignes may pour into the grid without rendering them: their
    // rendering changes nothing.
    bool ChargementEnBloc(bool a_la_fin) const;
    // A formula changes a field's type (ATTR_TYPE), which the rendering of the next rows reads.
    bool FormulesChangentUnType() const;
    bool LigneEnBloc(QStringView ligne) const;

    // The database control given at Initialisation; throws before any binding.
    ControlBD& BD() const;

    // ---- Private state shared by all the parts of the grid ----
    ControlBD* m_bd = nullptr;
    // A change of the rows waits to be told (NbLignesChange).
    bool m_compte_prevu = false;
    int indice_tableur = 0;
    QString no_instance;
    std::shared_ptr<ClassTable> table_pere;
    QString tab_valeurs_pere;
    std::array<QString, NbMaxAttributs + 1> liste_val_pere;
    std::array<ClassAttribut*, NbMaxAttributs + 1> tab_attr{};
    int nb_attr = 0;
    std::array<bool, NbMaxAttributs + 1> tab_verrou_attr{};
    int col_cadi = -1;
    long nb_lignes = 0;
    bool tableur_pret = false;
    bool demarrage_en_cours = false;
    bool verrouille = false;
    // The current row as the selection knows it, the selected rows, whether a row was chosen.
    SelectionTableur m_selection;
    QStringList lignes_cachees;
    // GetTabValeurs without the user's copy.
    QString LitValeurs(bool seulement_donnees_filtrees);
    // RechargePeriode once no filter hides a row: the rows set aside (the end of lignes, the
    // rows read back) go after the rows shown, which stay. False, and nothing done, where
    // only a whole reload gives the same grid.
    bool RemetLignesCachees(const QString& lignes);
    void OublieLignesCachees();
    // What the footer's totals were last worked out from: the grid's texts, the footer's
    // zones and the decimals, each at its version.
    struct PiedCalcule {
        quint64 textes = 0;
        quint64 pied = 0;
        int nb_dec = 0;
        bool operator==(const PiedCalcule&) const = default;
    };
    std::optional<PiedCalcule> m_pied_calcule;
    bool titres_presents = false;
    bool separateurs_presents = false;
    bool ss_totaux_presents = false;
    bool formules_presentes = false;
    bool maj_presente = false;
    bool date_open_presente = false;
    int ind_date_open = 0;
    ClassAttribut* attr_suffixe_table = nullptr;
    QString nom_table_base;
    int couleur_texte = 0;
    bool creation_en_cours = false;
    bool ligne_supprimee = false;
    bool ligne_ajoutee = false;
    bool ajustement_en_cours = false;
    bool import_cab_en_cours = false;
    class CadreConnexion* m_cadre_connexion = nullptr;
    // The sort state and the header sort.
    TrieurTableur m_tri;

    // The grid itself; FlexGrid names it for the host between binding and hiding.
    GrilleFlex* MSFlexGrid1 = nullptr;
    int m_couleur_selection = CouleurSelectionDefaut;
    int m_couleur_fond = 0xFFFFFF;
    QHash<QString, QPixmap> m_images2;
    QHash<QString, QPixmap> m_images3;

    // ==== Cell clicks, in-cell editors and grid events ====
    // Bodies: ControlTableur_Clic.cpp (click dispatch, editor activation, end of a click),
    // ControlTableur_Editeurs.cpp (the editors, their preparation and write-back, the windows
    // a click opens), ControlTableur_Evenements.cpp (keyboard, mouse, double-click, side
    // buttons). The editors' widgets and the state of an edit: EditeursTableur.h. Decisions
    // without widgets: ClicTableur.h; windows of other areas: FenetresTableur.h.
public:
    // Connects the inner grid's events and the editors' handlers; done at the first event
    // the control receives, and harmless to call again.
    void BrancheEvenements();
    // The inner grid's handlers.
    void FlexGrid_MouseDown(int Button, int Shift, int X, int Y);
    void FlexGrid_MouseUp(int Button, int Shift, int X, int Y);
    void FlexGrid_Click();
    void FlexGrid_DblClick();
    void FlexGrid_KeyDown(int& KeyCode, int Shift);
    void FlexGrid_MouseMove(int Button, int Shift, int X, int Y);
    void bout_tel_Click();
    void bout_email_Click();
    void bout_dico_Click();
    // Makes the column current and clicks the current row in it (left button, no key).
    void ClickCellule(int colonne);
    // Shows or hides the in-cell editors; false also hides the side buttons.
    void AfficheEditeurs(bool visible);
    // The new-row command opens the record window as a creation.
    void PutCreationEnCours(bool en_cours) { creation_en_cours = en_cours; }

    long ColSaisie() const { return m_editeurs.colonne; }
    long LigneSaisie() const { return m_editeurs.ligne; }
    bool SaisieEnCours() const { return m_editeurs.en_cours; }

private:
    // The editors and the edit under way; the names below reach its widgets.
    EditeursTableur m_editeurs;

public:
    QPlainTextEdit*& ZoneTexte = m_editeurs.ZoneTexte;
    QLineEdit*& ZoneChaine = m_editeurs.ZoneChaine;
    QLineEdit*& ZoneNumerique = m_editeurs.ZoneNumerique;
    QComboBox*& ZoneDico = m_editeurs.ZoneDico;
    QComboBox*& ZoneAide = m_editeurs.ZoneAide;
    QPushButton*& ZoneCouleur = m_editeurs.ZoneCouleur;
    ControlDate*& ZoneSaisieDate = m_editeurs.ZoneSaisieDate;
    ControlPoint*& ZonePoint = m_editeurs.ZonePoint;
    // Made by the stock area; null without it.
    EditeurStockCellule*& ZoneSaisieStock = m_editeurs.ZoneSaisieStock;
    EditeurStockCellule*& ZoneSaisieRefStock = m_editeurs.ZoneSaisieRefStock;
    QPushButton*& bout_tel = m_editeurs.bout_tel;
    QPushButton*& bout_email = m_editeurs.bout_email;
    QPushButton*& bout_dico = m_editeurs.bout_dico;

protected:
    bool event(QEvent* e) override;

private:
    void CreeEditeurs();
    QList<QWidget*> Editeurs() const;
    // Click dispatch stages.
    bool ChaineDesTypes(ClassAttribut& attr);
    void ActivationEditeur(ClassAttribut& attr);
    void EtapePhoto(ClassAttribut& attr);
    void FinClic();
    void PlaceBoutonsCote(ClassAttribut& attr);
    void RemplitListe(ClassAttribut& attr, const QString& cellule, int gauche, int largeur);
    QWidget* EditeurDe(ClicTableur::Editeur e) const;
    void PlaceZoneSaisie();
    int GaucheCellule() const;
    int HautCellule() const;
    // Windows opened by a click.
    void OuvrePageHtml(ClassAttribut& attr);
    void OuvreTabloLectureSeule(ClassAttribut& attr);
    void OuvrePhotoLectureSeule(ClassAttribut& attr);
    void BrancheTable(ClassAttribut& attr, bool tablo);
    void BrancheInfos(ClassAttribut& attr);
    void BrancheDocument(ClassAttribut& attr);
    void BrancheDescGraphique(ClassAttribut& attr);
    void EtapeRefStock(ClassAttribut& attr);
    QString ValeursColonnesLigne() const;
    QString NouveauNoInstance();
    // Editors: focus in and out, and the value written back into the current cell.
    void EntreeEditeur(QWidget* zone);
    // vers: the widget that takes the focus (nullptr when the program loses it).
    void SortieEditeur(QWidget* zone, QWidget* vers);
    bool NombreRefuse() const { return m_editeurs.NombreRefuse(); }
    bool SaisieRefusee() const { return m_editeurs.SaisieRefusee(); }
    // choix_liste: an item chosen in a list, which always recomputes the row's formulas.
    void EcritSaisie(QWidget* zone, const QString& valeur, bool choix_liste = false);
    void NumeriqueChange();
    void CouleurClic();

    bool m_branche = false;

    // ==== Sorting, row heights, next cell, column values and the side-button callbacks ====
    // Bodies: ControlTableur_Tri.cpp (header sort, run by TrieurTableur.h over the
    // comparisons of TriTableur.h),
    // ControlTableur_HauteurLigne.cpp (row heights, editor font and placement, next cell).
public:
    // Sorts the data rows by a column; the same column again reverses. Nothing for a column
    // outside the grid or a table that forbids sorting.
    void TrieColonne(int colonne, bool ascendant);
    int ColonneTriEnCours() const { return m_tri.ColonneInverse(); }
    int ColonneTriPrecedente() const { return m_tri.Departage(); }
    bool TriAscendant() const { return m_tri.Ascendant(); }

    // Fits the current row's height (or row `ligne`'s) to its shown columns (or to one
    // column), then re-places the open editor; true runs the row's formulas first.
    void AjusteHauteurLigne(bool formules_avant, int colonne_police, int ligne = -1);
    void AjusteHauteurLigneCol(bool formules_avant, int colonne);
    bool IsColonneTexte(int colonne) const;
    // The grid's current row, neither painted nor selected.
    void SetLigneCourante(long no_ligne);
    // Opens the next editable cell of the current row after `colonne`, which receives it.
    void SaisieCelluleSuivante(int& colonne);
    // Writes one value into the column of a field on every row, formulas run row by row.
    void PutValColonne(const QString& nom_attr, const QString& val_attr);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void CopiePoliceCellule();
    void CopiePoliceMesure();
    // Height of a cell's text in the measuring font, lines that wrap included.
    int HauteurTexteCellule(int colonne, const QString& texte) const;
    int PlancherPhoto(int ligne) const;
    // Rows added in a block get their heights when the grid first needs them; true when
    // a row's height may follow its texts (it is then marked for that).
    bool HauteurDifferee(int ligne);
    void PlaceZoneTexte();
    void FlexGrid_Scroll();
    void BrancheTouchesEditeurs();
    // The editor's text cleaned for its column (and put back in the editor when it changed).
    QString NettoieTexteEditeur(QWidget* zone, const QString& texte);
    // What one load looks up once, while AddLignes runs: whether a picture exists (by its
    // instance), the thumbnails read (by path).
    struct CachesChargement {
        QHash<QString, bool> photos;
        QHash<QString, QPixmap> vignettes;
    };
    CachesChargement* m_caches_chargement = nullptr;
    bool m_police_copiee_ligne = false;
    bool m_police_copiee_col = false;
    QFont m_police_mesure;

    // ==== Filters ====
    // Bodies: ControlTableur_Filtres.cpp; the filter model and windows are in engine/filtres/.
public:
    // Once per table of the run: reads each filter's description and offered values, then
    // applies the user's default filter (else the table's), then the table's initial filter.
    void InitFiltres();
    // Fills the sub-entries of the tool bar's "Filtrer" button: all off, the predefined
    // filters, the public and the user's saved filters. Nothing without that button.
    void InitFiltresPredefinis();
    // The filter dialog; the rows are reloaded when the user confirmed it.
    void AfficheFiltre();
    // Every filter off, then the quick-filter text ("field=v1;v2&..."), then a reload.
    void FiltreRapide(const QString& texte);
    void DesactiveFiltres();
    bool IsFiltreActif() const;
    // A saved filter definition (entries split on TAB); colonnes_appliquees tells whether it
    // also carried the shown columns.
    bool AppliqueFiltrePredefini(const QString& def_filtre, bool& colonnes_appliquees);

    // ==== Sub-totals and footer totals ====
    // Bodies: ControlTableur_Totaux.cpp; the texts and the aggregates in TotauxTableur.h.
public:
    // Writes into every sub-total row the sums of the table's sub-total columns over the rows
    // above it, back to the previous sub-total row; nothing unless the table keeps
    // sub-totals. While a LotSsTotaux lives it only notes that a recomputation is due.
    void CalculeSsTotaux();
    // The footer zones from the rows the grid holds (rows a filter set aside are not there).
    void CalculerLesColonnes();
    // One aggregate of grid column `numero` over the grid's rows, sub-total rows left out:
    // the record form's child-row keywords on an embedded grid (operators: see
    // TotauxTableur::AgregatFils). Changes nothing in the grid.
    QString GetCalculColonne(int numero, const QString& operateur);

    // Sub-totals asked for while one lives are computed once, when the outermost one ends
    // (Termine or destruction): a load whose row passes each ask for them recomputes once.
    class LotSsTotaux {
    public:
        explicit LotSsTotaux(ControlTableur& tableur);
        ~LotSsTotaux();
        void Termine();
        LotSsTotaux(const LotSsTotaux&) = delete;
        LotSsTotaux& operator=(const LotSsTotaux&) = delete;

    private:
        ControlTableur& m_tableur;
        bool m_actif = true;
    };

private:
    int m_lots_ss_totaux = 0;
    bool m_ss_totaux_dus = false;

    // ==== MySQL row identifiers and stock columns ====
    // Bodies: ControlTableur_MySql.cpp (row Ids), ControlTableur_Stock.cpp (stock columns and
    // the stock-reference editor's article choice).
public:
    // Adds the current row's Id, or a given one, to G_ListeIdLigneMaj when it is numeric
    // (each Id once, in the order of its first addition).
    void AddIdLigneCouranteMaj();
    void AddIdLigneMaj(const QString& id);
    void clear_ligne_maj();
    // Writes the current row's "Id" cell, nothing else; no effect without an "Id" field.
    void PutIdLigneCourante(const QString& id);
    // The parent row's "Id" when the parent table is kept in MySQL; "" otherwise.
    QString GetIdPereMySql() const;
    // A new MySQL record for every row from the first to the current one (new Ids written
    // and listed), or the records of those rows deleted from the current one back to the
    // first.
    void CreerTousLesObjetsSql();
    void DetruireTousLesObjetsSql();

    // The current row's stock quantities from the stock object (stock table only).
    void AfficheColonnesStock();
    // An article chosen in the stock-reference editor: the article's stock-table line, the
    // rules "stock field>grid field" joined by ";", and whether a new row follows.
    void ChoixArticleStock(const QString& ligne_article, const QString& regles, bool creer_nouvelle_ligne);

    using QuantiteStock = HoteTableur::QuantiteStock;

    // ==== Formulas ====
    // Bodies: ControlTableur_Formules.cpp, a façade over the formula host
    // (HoteFormulesTableur.h); the language itself is core/formules/Formules.h.
    // Errors of a formula are shown ("ERREUR FORMULE:" and the formula), never thrown.
public:
    // The current row's formulas (first, ordinary, last), then the sub-totals. en_chargement:
    // rows are being loaded, so only the formulas that run always write.
    void CalculeFormulesLigne(bool en_chargement);
    // The current row's formulas flagged to run on a click.
    void CalculeFormulesClick();
    void CalculeUneFormule(const ClassFormule& formule, int no_colonne, bool en_chargement);
    // The colour and picture formulas alone, for tables whose formulas are off at load.
    void CalculeFormulesBckc();
    void CalculeUneFormuleBckc(const ClassFormule& formule, int no_colonne);
    // The formulas of a row held as values (a sub-table line), stored into the values.
    void CalculeFormulesObjet(ClassTable& table, QStringList& tab_valeurs);
    void CalculeUneFormuleObjet(ClassTable& table, const ClassFormule& formule, int position,
                                QStringList& tab_valeurs);
    // A name's value on the current row: a field's cell, "OBJET." and a field of the parent
    // row, a child-table field, "." and a column (over the child rows), the current date
    // names, or the name itself. TypeSortie "DOUBLE" gives the number as general text (0
    // for a text that is none). Throws for a dotted name whose field or table is missing.
    QString GetValAttrGeneral(const QString& nom_attr_gene, const QString& TypeSortie = QStringLiteral("STRING"),
                              const QString& operateur = QString());
    double GetNombreAttrGeneral(const QString& nom_attr_gene, const QString& operateur = QString());
    // A document template filled with the current row: the date, the company's items and
    // logos, the keyword fields and their forms, the currency, the whole table and page
    // breaks; on a page "_JS_" and a field name gives the value inside a script string of an
    // attribute. Values are text in the document (escaped for a page; an RTF buffer gets text,
    // RTF pictures and formatting, never page markup). The pictures the rendered tables
    // show are added to liste_photos_liees_a_copier (may be null).
    void RemplacerLesAttributs(ClassTable& table, TamponTexte& fichier_tmp, bool IsHTML, bool avec_callbacks,
                               Collection<QString>* liste_photos_liees_a_copier);
    // Only the company's items, logos and currency of the template (a page of a whole table).
    static void RemplacerMotsClesSociete(const QString& nom_table, TamponTexte& fichier_tmp, bool IsHTML);
    // Writes a value under a general name: a field of the current row (a TABLO value's row and
    // cell separators turned into "|" and "¤" when given), "OBJET." and a field of the parent
    // row (the grid's copy only), or a TABLE or INFOS link field, "." and a column of the
    // linked record (created under a new instance when the cell links none). Nothing is
    // rendered or recomputed. Throws for "OBJET." without a parent and for a dotted name
    // whose first part is no field.
    void PutValAttrGeneral(const QString& nom_attr_gene, const QString& new_val, const QString& sep_ligne_tablo,
                           const QString& sep_chp_tablo);
    // The date operations, their operands read on the current row (arguments joined by "|").
    QString CalculDate(const QString& texte);
    QString CalculDiffDate(const QString& texte);
    QString LastDayMois(const QString& texte);

    // The grid's formula host; its pass counters are read by the tests.
    HoteFormulesTableur& HoteFormules();
    const HoteFormulesTableur& HoteFormules() const;

private:
    // The host reads and sets the cells, locks and descriptors of the bound table.
    friend class HoteFormulesTableur;
    std::unique_ptr<HoteFormulesTableur> m_hote_formules;

    // ==== Tool bar, lock state and table functions ====
    // Bodies: ControlTableur_Barre.cpp (bar contents, delete button, lock),
    // ControlTableur_Fonctions.cpp (descriptor dispatch and the grid's own handlers),
    // ControlTableur_Commandes.cpp (button and sub-button clicks). Decisions without widgets:
    // BarreTableur.h; handlers of other areas: FonctionsTableur.h.
public:
    // Rebuilds the bar for the bound table (fixed buttons, then the declared functions).
    void InitFonctions();
    void RefreshBoutonsMenu();
    // Greys or activates "DelArticle" from the current row's deletion field.
    void MajBoutonSupprimer();
    // Locks (true) or unlocks the grid, greying or activating its editing buttons.
    void PutVerrouille(bool etat_verrou);
    // Runs a table-function descriptor by its keyword; one that matches no keyword does
    // nothing, one whose handler is missing says so.
    void Callback(const QString& desc_callback);
    // Table function "CLE:" + a right: a locked grid is unlocked once a user holding that
    // right identified (then Deverrouillage); refused: "Autorisation refusée !!".
    void CallbackCLE(const QString& DescCallback);
    void CalculFormulesListeAffichee(bool avec_attente = false);
    void MenuXP_BoutonClick(const QString& Cle, const QString& tag_bouton);
    void MenuXP_SsBoutonClick(const QString& Cle, const QString& tag_bouton, const QString& tag_parent);
    void MenuXP_CroixFermerClic();
    // Rows may be created (or deleted) here: unlocked, full write state, the table's right.
    bool CreationPermise() const;
    bool SuppressionPermise() const;

private:
    void RemplitBarre();
    void AddSsBoutonsValeursAttr(const QString& cle_bouton, const QString& nom_table, const QString& attr_lib,
                                 const QString& attr_val);
    void AddSsBoutonsListeAttrCadi(const QString& cle_bouton, const QString& nom_table, const QString& attr_lib,
                                   const QString& attr_val, const QString& cinquieme);
    void AddSsBoutonsTables(const QString& cle_bouton, const QString& liste_tables);
    void AddSsBoutonsVideos(const QString& cle_bouton, const QString& liste_videos);
    void AjouteFonction(const ClassFonction& f, bool ecriture, std::array<int, 11>& compteurs);
    void CallbackIMPORT_CAB(const QString& attributs);
    void CallbackEXPORT_CAB(const QList<long>& liste_no_ligne, const QString& attr_nom_export);
    void AfficheGraphiques();
    void OuvreUrl(const QString& adresse, const QString& largeur, const QString& hauteur);
    void CommandeStyle(const QString& cle);
    void CommandeNouvelleLigne();
    void CommandeLigneSpeciale(const QString& cle);
    void CommandeSupprimer();
    void CommandeChoix(const QString& tag_bouton, const QString& tag_parent);
    void Preambule();
    // The parent row's Id when the parent table lives in MySQL, else "".
    QString IdPereMySql() const;
    bool TableEcrivable() const;

    bool m_bouton_en_cours = false;
    bool m_ss_bouton_en_cours = false;

    // ==== Column commands ====
    // Bodies: ControlTableur_CommandesColonne.cpp; their dialogs frmTVA, frmReinitCol,
    // frmReinitInvStock, frmAugmentation and frmInitColonne. Each needs an unlocked grid in
    // the full write state; the sub-totals are recomputed once, after the last row.
public:
    // "TVA:" + column: the rate chosen, into every row.
    void CallbackTVA(const QString& DescCallback);
    // "REINIT_COL:" + column: the text typed (possibly empty), into every row.
    void CallbackReinitCol(const QString& DescCallback);
    // "REINIT_STOCK": the stock's inventory date and quantity columns.
    void CallbackReinitStock(const QString& DescCallback);
    // "AUGMENTATION:" + column [":INT"]: numeric cells raised by a percentage.
    void CallbackAugmentation(const QString& DescCallback);
    // "INITIALISATION:" + column: one number, sub-total rows left alone.
    void CallbackInitialisation(const QString& DescCallback);

private:
    bool CommandeColonnePermise() const;
    // Writes into `colonne` of each data row the text valeur gives (none: the row is left),
    // each written row's formulas run; the modified flag goes up with the first cell.
    void EcritColonne(int colonne, const std::function<std::optional<QString>(int ligne)>& valeur);

    // ==== Context menu, search and shown columns ====
    // Bodies: ControlTableur_Colonnes.cpp (shown columns and widths, the column chooser),
    // ControlTableur_Recherche.cpp (find next, find dialog, summary list and search box,
    // right-button press and its menu), ControlTableur_Popup.cpp (the menu's commands).
    // Decision of the press without widgets: MenuContexteTableur.h.
public:
    // The table's fixed columns, else the user's stored columns ("colonnes_" + user + "_" +
    // table); nothing changes when there are none. Run by the binding before the rows load.
    void InitColonnesAvecRegistre();
    // A column list ("Nom:width" entries joined by separateur) gives the listed fields their
    // width and every other field 0; malformed entries and unknown names are skipped.
    // Nothing changes for an empty list.
    void InitColonnesAvecValeurs(const QString& valeurs, const QString& separateur);
    // Columns 1 to the last as "Nom:width" joined by "|", hidden ones with their width.
    QString GetColonnesAfficheesEnCours() const;
    // Index c: the current width of grid column c (twips), column 0 included.
    QList<int> GetLargeursColonnes() const;
    // Keeps the widths the user dragged: each column wider than 10 twips into its field.
    void SauveLargeursColonnes();
    // Table function "COLONNES_AFFICHEES": a right press at the grid's top left corner.
    void CallbackCOLONNES_AFFICHEES(const QString& DescCallback);
    // Table function "RECHERCHE": the grid's find dialog, modeless for a top-level table,
    // modal for a child table.
    void CallbackCHERCHER(const QString& DescCallback);
    // Selects the next row, wrapping to the top, with a searchable cell holding mot
    // (mot_entier has no effect); "Mot introuvable !!" when there is none.
    void RechercherSuivant(const QString& mot, bool mot_entier, bool avec_casse);
    // Handlers of the summary list and of the search box above the grid.
    void Sommaire_Change();
    void Sommaire_Click();
    void Rechercher_Change();
    void ValiderRecherche_Click();
    // The context menu's choice (key "COUPER:", "COPIER:", "COLLER:" or "EXPORTER:").
    // Cut needs an unlocked grid, the full write state and a deletion that asks for no right
    // or row value; paste an unlocked grid and the full write state.
    void popup_ClicSurPopup(short indice, const QString& MotCle);
    // Grid row r read back as stored (the special rows' marker in front).
    QString GetLigneStockee(long no_ligne);

    VQ_popup* popup = nullptr;
    QPointer<frmRecherche> G_fRecherche;

private:
    void BrancheMenuEtRecherche();
    bool CoupePermise() const;
    bool CollePermis() const;
    void CopieLignes(const QList<long>& lignes);
    // A row for other programs: the cells of the columns wider than 100 twips, no style tags.
    QString LigneTexteBrut(long no_ligne) const;
    void CommandeColler();
    // The column chooser, shown modal over the grid.
    void AfficheChoixColonnes();

    // ==== Dictionary and help buttons ====
    // Bodies: ControlTableur_Dico.cpp; descriptor decisions in ClicTableur.h.
public:
    // Picks one row of a dictionary table ("DICO_TABLEUR:...") and copies its mapped fields,
    // pictures and documents into the current row.
    void CallbackBoutonDico(ClassTable& table, const QString& DescCallback);
    // Ticks rows of another table ("AIDE_CADI:...") and writes one field of them, joined,
    // into the current cell.
    void CallbackBoutonAideCadi(ClassTable& table, const QString& DescCallback);
    // A filter text "name=item;item&..." whose items are replaced by the current row's
    // values; entries without exactly one "=" are dropped.
    QString RemplaceAttrParValeurs(const QString& texte_filtre);

private:
    // A name's value on the current row as text (a field name gives its cell).
    QString ValeurAttrGenerale(const QString& nom_attr_gene);
    // Opens the child-table window in a pick mode; the chosen rows, "" for none.
    QString ChoixDansTable(const QString& mode, const ClassTable& autre_table, const QString& valeur_recherche);
};
