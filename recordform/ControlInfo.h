#pragma once
// The record form: one record of one table shown as a form of widgets made from the
// table's field descriptors, laid out line by line in twips (MiseEnPageFiche). Each kind
// of widget has its array with a fixed capacity; a build takes the next free element of
// the array that suits a field and makes it the first time it is needed. Every widget's
// property "Tag" holds its field's number (from 1); the field's TypeWidgetSaisie and
// NoWidget name its widget.
// A form that cannot be built (an array ran out, a users file cannot be read, a number
// cannot be drawn) says why and is refused: emptied, locked, and its host saves nothing
// from it.
#include "engine/ControlBD.h"
#include "recordform/MiseEnPageFiche.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class ClassAttribut;
class ClassFormule;
class BoutonsFiche;
class ClassTable;
class ControlCheckList;
class ControlDate;
class ControlPoint;
class ControlOUINON;
class ControlSousTitre;
class ControlTableur;
class ControlInfo;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

// The display colours of one field's widget.
class ClassLookAttrInstance {
public:
    int background = 0;
    int foreground = 0;
};

// A curve's description read from the record (ControlBD.AfficheCourbe): size in twips,
// points x, y and amplitude, axis labels, colour, maxima, image name and folder.
struct CourbeFiche {
    int largeur = 0;
    int hauteur = 0;
    QList<std::array<double, 3>> points;
    QString libelle_x;
    QString libelle_y;
    int couleur = 0;
    double max_x = 0;
    double max_y = 0;
    QString nom_image;
    QString dossier_images;
};

// A picture field's display (ControlBD.AffichePhoto): the path of its files without their
// ending, the zone and thumbnail sizes in pixels, the overlay switch.
struct PhotoFiche {
    QString chemin;
    QString rep_photo;
    int largeur_zone = 0;
    int hauteur_zone = 0;
    int largeur_vignette = 100;
    int hauteur_vignette = 70;
    bool modifiable = false;
    bool texte_sur_photo = false;
};

// The controls of the areas above the form: pictures, curves, map zones and web zones.
// Until an area sets its entries, its fields get an empty frame of the designed size.
struct CrochetsFiche {
    std::function<QWidget*(QWidget* parent)> CreePhoto;
    std::function<void(QWidget& controle, const PhotoFiche&)> AffichePhoto;
    std::function<QWidget*(QWidget* parent)> CreeCourbe;
    std::function<void(QWidget& controle, const CourbeFiche&)> AfficheCourbe;
    // After the record's save: each curve shown writes its picture for merged documents.
    std::function<void(QWidget& controle)> EnregistreCourbe;
    // Map zone: made, then given the plan pictures folder, its value, the form's table and
    // field, the record text; locked with the form.
    std::function<QWidget*(QWidget* parent)> CreeZoneCarto;
    std::function<void(QWidget& zone, const QString& dossier_photos, const QString& valeur, ClassTable& table,
                       ClassAttribut& attr, const QString& tab_valeurs)>
        InitZoneCarto;
    std::function<void(QWidget& zone, bool verrou)> VerrouZoneCarto;
    // When the record is saved: a plan picture the user chose takes the record's one's place.
    std::function<void(QWidget& zone)> ValideZoneCarto;
    // Web zone: made, then set up again at each build and sent to the address when there
    // is one ("" keeps its page).
    std::function<QWidget*(QWidget* parent)> CreeZoneWeb;
    std::function<void(QWidget& zone, const QString& adresse)> NaviguerZoneWeb;
    std::function<void(QWidget& zone, bool verrou)> VerrouZoneWeb;

    // Windows that the form's buttons open, set by their areas; a button whose window is
    // not set says it is unavailable.
    // A document from a template for this record: the form's table, the button's
    // descriptor; the result is ignored.
    std::function<QString(ClassTable& table, const QString& desc)> GeneFichier;
    // The archives of a table, with or without the delete button; shown modal.
    std::function<void(ClassTable& table, bool avec_supprimer)> VisuArchive;
    // The accounting-account dialog for a name, at the mouse cursor, shown modal: it
    // leaves the chosen account in G_frmMain().G_CompteCompta_tmp.
    std::function<void(const QString& nom_prenom)> AlloueCpteCompta;
    // A web address inside the application (frmWeb), shown modal.
    std::function<void(const QString& titre, const QString& adresse)> PageWeb;
};

class ControlInfo : public QWidget, public SourceValAttrGeneral {
    Q_OBJECT
public:
    explicit ControlInfo(QWidget* parent = nullptr);
    ~ControlInfo() override;

    static CrochetsFiche& Crochets();

    // Binds the form to a table and its parent record; called before every build.
    void Initialisation(const std::shared_ptr<ClassTable>& la_table, const std::shared_ptr<ClassTable>& table_pere,
                        const QString& tab_valeurs_pere, const QString& dossier_pere);
    void ToutEffacer();
    void PutVerrouille(bool etat_verrou);
    // The build. A refused form shows why and is left empty and locked (Refusee()).
    void InitChamps(QString& tab_valeurs, bool ReloadTabeaux, QString& cle_instance, long largeur_max,
                    long hauteur_max);
    void UserControl_Terminate();

    // The record text: the values in schema order joined by TAB, embedded child grids
    // written back first. "" for a refused form.
    QString GetChamps();
    // Once the record is saved: the files chosen in its fields and kept aside until then
    // (a map zone's new plan) take their place.
    void ValideFichiersEnAttente();
    // A child table's file that a window opened from a field of the form wrote, with what it
    // held before (nothing: there was none), noted the first time: kept once the record is
    // saved (ValideFichiersEnAttente), put back when its changes are dropped.
    void NoteFichierFils(const QString& chemin, const std::optional<QByteArray>& avant);
    // Puts the noted files back as they were; false, with the cause said, when one cannot
    // be (it stays noted).
    bool RendFichiersFils();
    // The curve controls of the fields this build shows.
    QList<QWidget*> CourbesAffichees() const;
    bool G_DonneesModifies() const;
    void SetDonneesModifies(bool Etat);
    void CalculeFormules();
    void MajChpsCourbes();
    void RefreshChampsLocaux(bool refresh_photos);
    QVariant GetValAttrGeneral(const QString& nom_attr_gene, const QString& TypeSortie,
                               const QString& operateur) override;
    QString RemplaceAttrDansTexte(const QString& texte);
    // A web address of the parameter file filled from the record: the values "[field]"
    // percent-encoded in its query, then its placeholders (a database's server and base only).
    QString AdresseZoneWeb(const QString& modele);
    void MajWidthHeight_ZonesCartos(long largeur_max, long hauteur_max);
    // A map zone's new plan or scale: its field takes the zone's value, unless the form is
    // being built; formulas and curves follow.
    void ValeurZoneCartoChangee(QWidget& zone, const QString& valeur);
    void MajWidthHeight_ZonesWeb(long largeur_max, long hauteur_max);

    // The state a build leaves, for the host and the value side.
    bool Refusee() const { return m_refusee; }
    bool Verrouillee() const { return m_verrouille; }
    bool EnConstruction() const { return m_construction; }
    int NbAttributs() const { return m_nb_attributs; }
    QString Valeur(int no_attr) const;
    QString ValeurInitiale(int no_attr) const;
    const ClassLookAttrInstance& Look(int no_attr) const;
    int NoLibelle(int no_attr) const;
    int NoUnite(int no_attr) const;
    bool AvecFormules() const { return m_avec_formules; }
    bool AvecCourbes() const { return m_avec_courbes; }
    // The size the last build gave the form (twips), 0 before.
    int LargeurEnregistree() const { return m_largeur; }
    int HauteurEnregistree() const { return m_hauteur; }
    std::shared_ptr<ClassTable> TableFiche() const { return m_table; }
    const QString& DossierPere() const { return m_dossier_pere; }
    // Twips of the form.
    int WidthTwips() const;
    int HeightTwips() const;

    // The widget arrays, in the order the build hands their elements out.
    QList<QLabel*> lib_attribut;
    QList<QLabel*> attribut;
    QList<QTextEdit*> texte_attribut;
    QList<QComboBox*> dico_attribut;
    QList<::ControlTableur*> ControlTableur;
    QList<QPushButton*> infos_attribut;
    QList<QWidget*> ControlZoneCarto;
    QList<QWidget*> ControlZoneWeb;
    QList<QPushButton*> lettre_attribut;
    QList<QPushButton*> html_attribut;
    QList<QPushButton*> graph_attribut;
    QList<QWidget*> photo_attribut;
    QList<QWidget*> ControlCourbe;
    QList<::ControlCheckList*> ControlCheckList;
    QList<ControlOUINON*> OUINON_attribut;
    QList<QPushButton*> bout_couleur;
    QList<QLabel*> unite;
    QList<QPushButton*> bouton;
    QList<QLabel*> message;
    QList<ControlSousTitre*> Etiquette;
    QLineEdit* saisie_attribut;
    // The in-place editors of DATE and POINT values.
    ControlDate* saisie_date;
    ControlPoint* saisie_point;
    // Hides the three in-place editors.
    void CacheEditeurs();
    QLabel* TitreQuillaro;
    QFrame* TitreQuillaroShape;

    // --- Field editing: click, rights, prerequisites, editors and their events ---
    // True while a drawing is being entered in a map zone: the record window's closing
    // commands refuse then.
    bool G_SaisieDessinEnCours = false;
    // The rights check of a field (1 to NbAttributs) for a new value now: reserved access
    // and prerequisites of its creation or modification.
    bool IsSaisieAutorisee(int no_attr);
    // Click on the value label attribut(index): the checks, then the in-place editor.
    void attribut_Click(int index);
    // The next editable field after no_attr (advanced in place), wrapping; one pass at most.
    void PasseAuChampSuivant(int& no_attr);
    void DonneFocusAttribut(int no_attr);
    void PutVisibleAttribut(int no_attr, bool visible);
    // The lock of one field (VERROU): its label opens no editor, its check list, yes/no
    // switch, list and colour button take no change.
    void PutVerrouAttribut(int no_attr, bool verrou);
    bool VerrouAttribut(int no_attr) const;
    // Each curve shown writes its picture for merged documents.
    void GeneImageCourbe();
    // The in-place editor's red: its text is no number.
    static constexpr int CouleurErreurSaisie = 0x0000FF;
    // --- end of field editing ---
    // ---- Parameter-file buttons (BoutonsFiche and the operations it runs) ----
    BoutonsFiche& Boutons() { return *m_boutons; }
    // A value written by an operation of the form; modifie also raises the modified flag.
    void PutValeur(int no_attr, const QString& valeur, bool modifie);
    void MarqueModifiee() { m_modifie = true; }
    // The row of its grid the record is, named when an input is refused (0: none).
    void PutLigne(long ligne) { m_ligne = ligne; }
    // Tells the user of a character of a field's input that the table's file cannot hold,
    // and that it was taken out.
    void DitCaracteresRefuses(int no_attr, const QString& texte) const;

    static constexpr int CouleurObligatoire = 0xC0C0FF;
    static constexpr int CouleurFormule = 0x80FFFF;

    // ---- The record's values: mandatory fields, formulas, display ----
    // The empty mandatory fields shown, one "* " caption a line; "" when none.
    QString GetChampsObligatoiresVides() const;
    // One formula into the field at position indice (from 1); a failure is shown and absorbed.
    void CalculeUneFormule(const ClassFormule& formule, int indice);
    // The date operations of the formulas, their parts joined by "|".
    QString CalculDate(const QString& texte);
    QString CalculDiffDate(const QString& texte);
    QString LastDayMois(const QString& texte);
    // The referenced values into a small file of the user's folder; throws when it cannot.
    void GeneFichierValeurs(const QString& nom_fichier, const QString& liste_attr);
    // A value set by an editor or a button: stored, the form marked modified.
    void ChangeValeurAttribut(int no_attr, const QString& valeur) { ChangeValeur(no_attr, valeur); }
    // The field made mandatory by a formula (OBLIGATOIRE).
    bool ObligatoireParFormule(int no_attr) const { return m_obligatoire.value(no_attr - 1); }
    // The franc figure drawn right of a value label, by field: its place (twips) and text.
    struct FigureFranc {
        int x = 0;
        int y = 0;
        QString texte;
    };
    const QHash<int, FigureFranc>& FiguresFranc() const { return m_francs; }

signals:
    void Refresh();
    // Clicks the value side answers: a child-record button, a colour button, a field
    // button (its Tag).
    void InfosClic(int no_attr);
    void CouleurClic(int no_attr);
    void BoutonClic(const QString& tag);
    // A document, HTML page or chart description button ("DOC", "HTML", "DESC_GRAPH") of a field.
    void ChampBoutonClic(const QString& genre, int no_attr);
    // A field's value changed through its widget.
    void Modification();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    struct Etat;
    void Construit(QString& tab_valeurs, bool ReloadTabeaux, QString& cle_instance, long largeur_max,
                   long hauteur_max);
    void Refuse(const QString& message);
    void ConstruitAttribut(Etat& e, int k, const QString& v);
    void InitAttributStandard(Etat& e, ClassAttribut& a, int k, const QString& v);
    void InitTexte(Etat& e, ClassAttribut& a, int k, const QString& v);
    void InitDico(Etat& e, ClassAttribut& a, int k, const QString& v, const QString& type);
    void InitTableur(Etat& e, ClassAttribut& a, int k, const QString& v, bool liste);
    void InitInfos(Etat& e, ClassAttribut& a, int k, const QString& v);
    void InitZoneCarto(Etat& e, ClassAttribut& a, int k, const QString& v);
    void InitZoneWeb(Etat& e, ClassAttribut& a, int k, const QString& v);
    void InitBoutonIcone(Etat& e, ClassAttribut& a, int k, const QString& v, QList<QPushButton*>& liste, int capacite,
                         const QString& mot, const QString& genre, int taille);
    void InitPhoto(Etat& e, ClassAttribut& a, int k, const QString& v);
    void InitCourbe(Etat& e, ClassAttribut& a, int k, const QString& v);
    void InitCheckList(Etat& e, ClassAttribut& a, int k, const QString& v);
    void InitOuiNon(Etat& e, ClassAttribut& a, int k, const QString& v);
    void InitCouleur(Etat& e, ClassAttribut& a, int k, const QString& v);
    void FinAttribut(Etat& e, ClassAttribut& a, int k);
    void Stocke(int k, const QString& v);
    // Shows a value in its label: one longer than the box shows its beginning and "…", the
    // whole in its tip after the field's help.
    void MontreValeur(QLabel* l, const QString& v) const;
    QString TexteDesValeurs() const;
    // Each "[reference]" replaced by its value; in a web address, encoded as one query item or
    // one path segment.
    QString RemplaceCrochets(const QString& texte, bool encode_requete);
    // An element of the arrays of other areas' controls, taken and placed; then shown.
    QWidget* DebutExterne(Etat& e, ClassAttribut& a, int k, const QString& v, QList<QWidget*>& liste, int compteur,
                          int capacite, const QString& genre, const std::function<QWidget*(QWidget*)>& cree,
                          int largeur, int hauteur);
    void FinExterne(Etat& e, ClassAttribut& a, QWidget* w, int& compteur);
    void MajWidthHeight_UneZoneCarto(int index, long largeur_max, long hauteur_max);
    void MajWidthHeight_UneZoneWeb(int index, long largeur_max, long hauteur_max);
    int NoAttributDe(QObject* w) const;
    void ChangeValeur(int no_attr, const QString& valeur);
    // --- Field editing ---
    bool eventFilter(QObject* o, QEvent* e) override;
    void InitSaisie();
    int AttributSaisie() const;
    void saisie_attribut_Change();
    void dico_Change(QComboBox* w, const QString& texte);
    void dico_Click(QComboBox* w);
    void bout_couleur_Click(int no_attr);
    void FormulesEtCourbes();
    // The widget a field's value shows in; nullptr for a field without one.
    QWidget* WidgetAttribut(int no_attr) const;
    QList<bool> m_tab_verrou;
    bool m_saisie_rouge = false;
    long m_ligne = 0;
    // The value label an in-place editor stands over, hidden meanwhile.
    QPointer<QLabel> m_sous_editeur;
    // Hides the label under the editor shown, shows again the one an editor left.
    void MajLibelleSousEditeur();
    // --- end of field editing ---

    std::shared_ptr<ClassTable> m_table;
    std::shared_ptr<ClassTable> m_table_pere;
    QList<ClassAttribut*> m_attributs;
    int m_nb_attributs = 0;
    QStringList m_valeurs;
    QStringList m_valeurs_initiales;
    QMap<QString, std::optional<QByteArray>> m_fichiers_fils;
    QList<ClassLookAttrInstance> m_looks;
    QList<int> m_no_libelle;
    QList<int> m_no_unite;
    QStringList m_valeurs_pere;
    QString m_dossier_pere;
    bool m_construction = false;
    bool m_modifie = false;
    bool m_verrouille = false;
    bool m_avec_formules = false;
    bool m_avec_courbes = false;
    bool m_refusee = false;
    bool m_calcul_en_cours = false;
    // ---- The record's values ----
    QList<bool> m_obligatoire;
    QHash<int, FigureFranc> m_francs;
    // The current right of a field: creation while its loaded value is empty.
    bool EditableMaintenant(const ClassAttribut& a, int no_attr) const;
    int m_largeur = 0;
    int m_hauteur = 0;
    BoutonsFiche* m_boutons = nullptr;
};
