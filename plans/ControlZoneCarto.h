#pragma once
// The plan zone of a record form's ZONE_CARTO field: a scanned plan with its scale, shown
// through a window that pans and zooms, on which the user measures lengths and surfaces and
// enters typed drawings. The zone never writes the record: it tells its host by signals.
// Positions on the display surface are twips; mouse events arrive converted.
#include "core/Collection.h"
#include "plans/ClassCartographie.h"
#include "plans/ClassesPlan.h"
#include "plans/SurfacePlan.h"

#include <QWidget>
#include <memory>

class ClassAttribut;
class ClassTable;
class ControlMenuBar;
class ControlZoneCarto;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class VQ_popup;

using Dessin = std::shared_ptr<ClassUnDessin>;

// The display surface: paints the zone's picture with its marks and hands the mouse and
// the keys to the zone.
class EcranPlan : public QWidget {
    Q_OBJECT
public:
    EcranPlan(ControlZoneCarto& zone, QWidget* parent);
    bool AutoRedraw = true;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    ControlZoneCarto& m_zone;
};

class ControlZoneCarto : public QWidget {
    Q_OBJECT
public:
    explicit ControlZoneCarto(QWidget* parent = nullptr);
    ~ControlZoneCarto() override;

    // Set-up from the field's plan value. False when the value is damaged (a number that
    // does not read): the zone then shows no plan.
    bool Initialisation(const QString& dossier_photos, const QString& Valeur, ClassTable* table_pere,
                        ClassAttribut* attr_zone_carto, const QString& tab_vals_pere, bool reinit_DL);
    QString GetValAttr() const;
    // A plan picture chosen for the record is copied beside the record's own (its name
    // begins with "~" and carries this process: Disque::EnAttente) and shown from there: it takes the record's picture's place when the
    // record is saved (ValidePlan), and goes when the record is left without saving
    // (AbandonnePlan, also at the next set-up and at the zone's end). ValidePlan is false
    // when the picture could not be put in place (the message says so).
    bool ValidePlan();
    void AbandonnePlan();
    // A locked zone shows, pans, zooms and measures, but takes no new plan, no scale and no
    // drawing.
    void PutVerrouille(bool Etat);
    bool Verrouillee() const { return ZoneVerrouillee; }
    void Refresh_Ecran(bool init_menu);
    void AfficheUnDessin(const ClassUnDessin& un_dessin);
    void MessageEnCours(const QString& mess);
    void PlaceMessage();
    void AjusteBarre();
    void ChangeMode(const QString& code_mode);

    // Pan and zoom.
    void Nord_Click();
    void Sud_Click();
    void Ouest_Click();
    void Est_Click();
    void NordOuest_Click();
    void NordEst_Click();
    void SudOuest_Click();
    void SudEst_Click();
    void ChoixZoom_Click();
    void CentreVue(long x_centre, long y_centre);
    void AgranditVue();
    void ReduitVue();
    bool EstZoomPermis(long largeur) const;
    void Disposition();

    // The display surface's events; x and y in twips, buttons 1 left, 2 right.
    void Ecran_MouseDown(short Button, short Shift, double x, double y);
    void Ecran_MouseMove(short Button, short Shift, double x, double y);
    void Ecran_MouseUp(short Button, short Shift, double x, double y);
    void Ecran_DblClick();
    void Ecran_KeyPress(int KeyAscii);

    // The tool bar and the scale frame.
    void MenuImage_BoutonClick(const QString& Cle, const QString& tag_bouton);
    void MenuImage_SsBoutonClick(const QString& Cle, const QString& tag_bouton, const QString& tag_parent);
    void ChoisirFichierPlan_Click();
    void ChoisirPlanVide_Click();
    void InitPoint1Echelle_Click();
    void InitPoint2Echelle_Click();
    void SauvegarderEchelle_Click();
    void DebuteMesureLongueur();
    void DebuteMesureSurface();

    static ListePointsCarte CopieListePoints(const ListePointsCarte& liste_points);

    // The drawing in its editor; MajDessin when it was validated with changes; redraws.
    void EditDessin(const QString& id_dessin);
    // The drawing's rows in the record's graphic sub-quote, joined by "|".
    QString GetSsDevisUnDessin(const ClassUnDessin* un_dessin) const;
    void VQ_popup1_ClicSurPopup(short indice, const QString& MotCle);
    void VQ_popup2_ClicSurPopup(short indice, const QString& MotCle);
    void ChoisitContexteAffichage();
    bool EstTypeAffiche(const QString& nom_type) const { return TypesAffiches.Contains(nom_type); }
    bool AfficheTous() const { return AfficheTousTypes; }
    bool AvecGrille() const { return AfficheGrille; }
    // The display surface's size in twips.
    double LargeurEcran() const;
    double HauteurEcran() const;
    // The plan point under a display position.
    ClassPointCarte PointSous(double x, double y) const;

    Collection<Dessin> G_DL;
    QList<ClassRegionEcran> G_ListeRegions;
    bool G_SaisieDessinEnCours = false;
    TypeDessin G_DescDessinEnCours;
    ListePointsCarte G_ListePoints_tmp;
    QString G_TabValsPere;

    // What the display and the tests read.
    const ClassCarte& Carte_() const { return Carte; }
    const ClassEcran& DescEcran_() const { return DescEcran; }
    const ClassPointCarte& Point1() const { return Point1Echelle; }
    const ClassPointCarte& Point2() const { return Point2Echelle; }
    QString Mode() const;
    QString IdSurvole() const { return IdDessinSurvole; }
    // The picture shown: the one waiting for the record's save, else the record's own.
    QString CheminPlan() const;
    QString CheminPlanEnregistre() const;
    SurfacePlan Surface;

    ControlMenuBar* MenuImage;
    EcranPlan* Ecran;
    QFrame* FrameInitPlan;
    QFrame* FrameLongueurMesure;
    QFrame* FrameMesureSurface;
    QFrame* FrameMessages;
    QLabel* LabMessOp;
    // The whole message, which a narrow zone shows cut short.
    QString m_message;
    QLabel* LabSuiviCoord;
    QToolButton* Nord;
    QToolButton* Sud;
    QToolButton* Est;
    QToolButton* Ouest;
    QToolButton* NordEst;
    QToolButton* NordOuest;
    QToolButton* SudEst;
    QToolButton* SudOuest;
    QComboBox* ChoixZoom;
    VQ_popup* VQ_popup1;
    VQ_popup* VQ_popup2;
    QLabel* TitreFrameInitPlan;
    QLabel* QuitFrameInitPlan;
    QPushButton* ChoisirFichierPlan;
    QPushButton* ChoisirPlanVide;
    QLabel* Lab_ChoisirPlan;
    QPushButton* InitPoint1Echelle;
    QPushButton* InitPoint2Echelle;
    QLabel* Lab_2Points;
    QLineEdit* DistanceInitPlan;
    QLabel* Lab_DistPts;
    QPushButton* SauvegarderEchelle;
    QLabel* TitreFrameMesure;
    QLabel* QuitFrameMesure;
    QLabel* LabLongueurMesure;
    QListWidget* ListLongueurMesure;
    QPushButton* AutreMesureLongueur;
    QLabel* TitreMesureSurface;
    QLabel* QuitMesureSurface;
    QLabel* LabSurfaceMesure;
    QPushButton* AutreMesureSurface;

signals:
    void ChangePlan();
    void ChangeEchelle();
    void NewDessin();
    void MajDessin(ClassUnDessin* le_dessin, const QString& val_ss_devis_graphique);
    void SupprDessin(ClassUnDessin* le_dessin);
    // A drawing entry started or ended.
    void SaisieDessinChangee();

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    QString m_plan_en_attente;
    void Construit();
    QFrame* Cadre(const QString& titre, int left, int top, int largeur, int hauteur, QLabel*& titre_label,
                  QLabel*& croix);
    void InitMenuImage();
    void ChoisitPlan(bool plan_vide);
    void DemandeChangementPlan(bool plan_vide);
    void SupprimeRegions();
    void Centre(long& cx, long& cy) const;
    void RecalculeHauteur();
    void BorneLeft();
    void BorneTop();
    void AfficheInfoDessin(const QString& id_dessin);
    void AfficheMesureLongueur(const ListePointsCarte& liste_points);
    void AfficheMesureSurface(const ListePointsCarte& liste_points);
    void MajMarquesInitPlan();
    void InitPointEchelle(int k, double x, double y);
    void DemandePointEchelle(const QString& mode);
    void PasVertical(bool nord);
    void PasHorizontal(bool ouest);
    void AjoutePoint(double x, double y);
    void MenuDessins(double x, double y);
    QPoint PixelDe(double x, double y) const;
    void MontreCadre(QFrame* cadre);
    void PlaceCadre(QFrame* cadre);
    Dessin GetDessin(const QString& id_dessin) const;
    void RetireDessin(const QString& id_dessin);
    // Steps of EditDessin without the redraw.
    void OuvreEditeur(const QString& id_dessin);

    bool AfficheTousTypes = true;
    Collection<TypeDessin> TypesAffiches;
    bool AfficheGrille = true;
    bool ZoneVerrouillee = false;
    QString DossierPhotos;
    ClassCarte Carte;
    ClassEcran DescEcran;
    bool RafraichissementEnCours = false;
    bool DeplacementPlanEnCours = false;
    long LeftDebutDeplacement = 0, TopDebutDeplacement = 0, XDebutDeplacement = 0, YDebutDeplacement = 0;
    bool DeplacementCadreEnCours = false;
    long LeftCadreDebut = 0, TopCadreDebut = 0, XCurseurDebut = 0, YCurseurDebut = 0;
    ClassPointCarte Point1Echelle;
    ClassPointCarte Point2Echelle;
    bool ModeP1 = false, ModeP2 = false, ModeML = false, ModeMS = false;
    QString IdDessinSurvole;
    ClassTable* TablePere = nullptr;
    ClassAttribut* AttrZoneCarto = nullptr;
    bool InitialisationEnCours = true;
    bool m_mouvement_en_cours = false;
    bool m_double_clic_en_cours = false;
    bool m_cadre_en_cours = false;
};
