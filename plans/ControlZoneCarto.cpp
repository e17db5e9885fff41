/*
 * Shows a scanned plan with its drawings, and lets the user pan, zoom, measure, set the scale and
 * enter new drawings. DescEcran holds the visible rectangle in plan units; pan, zoom and resizing
 * change it and end in Refresh_Ecran, which repaints picture, drawings and clickable regions.
 * EcranPlan passes mouse and keys on in twips, and the mode set by ChangeMode decides what a click
 * means. Initialisation must load a record's value first, and GetValAttr gives it back. A newly
 * chosen picture waits in a file of its own until ValidePlan or AbandonnePlan settles it.
 */
#include "plans/ControlZoneCarto.h"

#include "controls/ControlMenuBar.h"
#include "controls/VQ_popup.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/ClassUneAdresse.h"
#include "core/services/DiversFichiers.h"
#include "core/services/Look.h"
#include "engine/ControlBD.h"
#include "engine/dialogues/ChoixBD.h"
#include "platform/Messages.h"
#include "platform/fenetres/Fond.h"
#include "platform/Twips.h"
#include "plans/ModuleDessin.h"
#include "plans/DessinsZoneCarto.h"
#include "plans/frmChargePlanPDF.h"
#include "plans/frmContexteAff.h"
#include "plans/frmEditDessin.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

namespace {

constexpr int TPP = Twips::ParPixel;

QString F2(double v) { return Nombres::Format(v, QStringLiteral("0.00")); }

const QString MessageChoixPlan = QStringLiteral("Veuillez choisir le plan à afficher !!");
const QString MessageEchelle = QStringLiteral("Veuillez d'abord définir l'échelle !!");

void Place(QWidget* w, int left, int top, int largeur, int hauteur) {
    w->setGeometry(Twips::RectVersPixels(left, top, largeur, hauteur));
}

// A width of 0 fits the label to its text, and the height passed is then not used.
QLabel* Etiquette(QWidget* parent, const QString& texte, int left, int top, int largeur = 0, int hauteur = 255) {
    auto* l = new QLabel(texte, parent);
    if (largeur > 0) Place(l, left, top, largeur, hauteur);
    else {
        l->adjustSize();
        l->move(Twips::VersPixels(left), Twips::VersPixels(top));
    }
    return l;
}

// A value label starts after its caption, however wide the face draws the caption, and ends
// inside its frame.
void Suit(QLabel* valeur, const QLabel* legende) {
    // The later of two starts wins: the designed place, or the caption's right edge plus a gap of
    // 60 twips.
    const int x = std::max(valeur->x(), legende->x() + legende->width() + Twips::VersPixels(60));
    const int fin = std::min(valeur->x() + valeur->width(), valeur->parentWidget()->width() - 2);
    // The width never falls below what "000,00 m2" needs, even where the frame's edge would leave
    // less.
    valeur->setGeometry(x, valeur->y(), std::max(fin - x, valeur->fontMetrics().horizontalAdvance(QStringLiteral("000,00 m2"))),
                        valeur->height());
}

// The frames' designed colours: white on their grey title band, a step done in green.
const QColor GrisTitre(129, 129, 129);
const QColor VertOK(0, 0xC0, 0);

QLabel* MarqueOK(QWidget* parent, int top) {
    QLabel* l = Etiquette(parent, QStringLiteral("OK"), 240, top, 330, 255);
    l->setStyleSheet(QStringLiteral("color: #00c000; font-weight: bold;"));
    return l;
}

// A label of the title band: white on its grey.
void BandeTitre(QLabel* l) {
    l->setStyleSheet(QStringLiteral("background: rgb(129,129,129); color: white; font-weight: bold;"));
    Plateforme::EncreVoulue(l, Qt::white, GrisTitre);
}

// A base name or suffix that would lead out of the pictures folder.
bool NomSur(const QString& nom) {
    // True when the name holds no slash of either kind and no double dot, so that the path built
    // from it stays directly in DossierPhotos. A harmless name such as "a..b" is refused too.
    return !nom.contains('\\') && !nom.contains('/') && !nom.contains(QLatin1String(".."));
}

} // namespace

// Mouse tracking makes moves arrive with no button held, which the rubber band, the coordinates
// and the hover need. The opaque attribute tells Qt not to clear the background, so paintEvent has
// to cover the surface with the picture itself.
EcranPlan::EcranPlan(ControlZoneCarto& zone, QWidget* parent) : QWidget(parent), m_zone(zone) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

// The marks are painted over the picture and are not part of it, so Refresh_Ecran can drop them by
// emptying their list.
void EcranPlan::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_zone.Surface.Image);
    m_zone.Surface.PeintMarques(p);
}

void EcranPlan::mousePressEvent(QMouseEvent* e) {
    m_zone.Ecran_MouseDown(BoutonSouris(e->button()), TouchesSouris(e->modifiers()), e->position().x() * TPP,
                           e->position().y() * TPP);
}

// A move reports the buttons held down, whereas a press or a release reports the one that changed.
// Positions are turned from pixels into twips here, the unit the zone's handlers work in.
void EcranPlan::mouseMoveEvent(QMouseEvent* e) {
    m_zone.Ecran_MouseMove(BoutonSouris(e->buttons()), TouchesSouris(e->modifiers()), e->position().x() * TPP,
                           e->position().y() * TPP);
}

void EcranPlan::mouseReleaseEvent(QMouseEvent* e) {
    m_zone.Ecran_MouseUp(BoutonSouris(e->button()), TouchesSouris(e->modifiers()), e->position().x() * TPP,
                         e->position().y() * TPP);
}

void EcranPlan::mouseDoubleClickEvent(QMouseEvent*) { m_zone.Ecran_DblClick(); }

// Escape is passed as code 27 and a key with text as the code of its first character. A key
// without text, such as an arrow, is left to Qt's own handling.
void EcranPlan::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) m_zone.Ecran_KeyPress(27);
    else if (!e->text().isEmpty()) m_zone.Ecran_KeyPress(e->text().at(0).unicode());
    else QWidget::keyPressEvent(e);
}

// The children are built before the size is set, because a resize event leads to Disposition,
// which moves them without testing that they exist.
ControlZoneCarto::ControlZoneCarto(QWidget* parent) : QWidget(parent) {
    Construit();
    resize(Twips::TailleVersPixels(1815 * 4, 1695 * 3));
}

// A picture that was chosen but never validated is deleted from the disk with the zone.
ControlZoneCarto::~ControlZoneCarto() {
    AbandonnePlan();
    SupprimeRegions();
}

// Builds a hidden frame with a title band and a close mark, both handed back through the reference
// parameters. They send their mouse events to eventFilter, which recognises them by pointer to
// drag or hide the frame, so each must be stored in the member that eventFilter compares with.
QFrame* ControlZoneCarto::Cadre(const QString& titre, int left, int top, int largeur, int hauteur, QLabel*& titre_label,
                                QLabel*& croix) {
    auto* f = new QFrame(this);
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    f->setAutoFillBackground(true);
    Place(f, left, top, largeur, hauteur);
    // The title band stops where its close mark begins.
    titre_label = Etiquette(f, titre, 0, 0, largeur - 375, 255);
    BandeTitre(titre_label);
    titre_label->setCursor(Qt::SizeAllCursor);
    titre_label->installEventFilter(this);
    croix = Etiquette(f, QStringLiteral("X"), largeur - 375, 0, 375, 255);
    BandeTitre(croix);
    croix->setAlignment(Qt::AlignCenter);
    croix->installEventFilter(this);
    f->hide();
    return f;
}

void ControlZoneCarto::Construit() {
    MenuImage = new ControlMenuBar(this);
    Place(MenuImage, 0, 0, 5895, 600);
    MenuImage->hide();
    connect(MenuImage, &ControlMenuBar::BoutonClick, this, &ControlZoneCarto::MenuImage_BoutonClick);
    connect(MenuImage, &ControlMenuBar::SsBoutonClick, this, &ControlZoneCarto::MenuImage_SsBoutonClick);
    Ecran = new EcranPlan(*this, this);
    Place(Ecran, 0, 600, 5895, 3255);
    ChoixZoom = new QComboBox(this);
    ChoixZoom->setEditable(true);
    ChoixZoom->addItems({"200", "150", "100", "75", "50", "25"});
    ChoixZoom->setEditText(QStringLiteral("100"));
    Place(ChoixZoom, 8760, 30, 735, 315);
    connect(ChoixZoom, &QComboBox::textActivated, this, [this] { ChoixZoom_Click(); });
    auto fleche = [this](Qt::ArrowType type, const QString& texte, int largeur, int hauteur, void (ControlZoneCarto::*clic)()) {
        auto* b = new QToolButton(this);
        if (type != Qt::NoArrow) b->setArrowType(type);
        else b->setText(texte);
        b->resize(Twips::TailleVersPixels(largeur, hauteur));
        // The arrows take no focus, so the keyboard stays with the display surface after a click
        // on one.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, clic);
        return b;
    };
    Nord = fleche(Qt::UpArrow, {}, 750, 210, &ControlZoneCarto::Nord_Click);
    Sud = fleche(Qt::DownArrow, {}, 750, 210, &ControlZoneCarto::Sud_Click);
    Ouest = fleche(Qt::LeftArrow, {}, 210, 750, &ControlZoneCarto::Ouest_Click);
    Est = fleche(Qt::RightArrow, {}, 210, 750, &ControlZoneCarto::Est_Click);
    NordOuest = fleche(Qt::NoArrow, QStringLiteral("↖"), 345, 345, &ControlZoneCarto::NordOuest_Click);
    NordEst = fleche(Qt::NoArrow, QStringLiteral("↗"), 345, 345, &ControlZoneCarto::NordEst_Click);
    SudOuest = fleche(Qt::NoArrow, QStringLiteral("↙"), 345, 345, &ControlZoneCarto::SudOuest_Click);
    SudEst = fleche(Qt::NoArrow, QStringLiteral("↘"), 345, 345, &ControlZoneCarto::SudEst_Click);

    FrameMessages = new QFrame(this);
    Place(FrameMessages, 0, 3855, 5895, 495);
    LabSuiviCoord = Etiquette(FrameMessages, QString(), 0, 120, 2775, 255);
    LabMessOp = Etiquette(FrameMessages, QString(), 2900, 120, 2000, 255);
    LabMessOp->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    LabMessOp->hide();

    VQ_popup1 = new VQ_popup(this);
    VQ_popup2 = new VQ_popup(this);
    // A chapter row is a drawing type too.
    VQ_popup2->TitresChoisissables = true;
    VQ_popup1->hide();
    VQ_popup2->hide();
    connect(VQ_popup1, &VQ_popup::ClicSurPopup, this, &ControlZoneCarto::VQ_popup1_ClicSurPopup);
    connect(VQ_popup2, &VQ_popup::ClicSurPopup, this, &ControlZoneCarto::VQ_popup2_ClicSurPopup);

    // Laid out from its texts as the program draws them: each row's controls after its
    // caption, the scale points below their caption, the frame as wide as its widest row.
    const auto fin = [](QWidget* w) { return (w->x() + w->width()) * TPP; };
    // These labels are made without a parent because the width of the frame that will hold them is
    // worked out from their own. If the widest row ends at 4900 twips the frame is 5140 wide, and
    // it is never narrower than 4200.
    QLabel* l1 = Etiquette(nullptr, QStringLiteral("1 - Choisir le Plan à utiliser :"), 660, 360);
    QLabel* l_scan = Etiquette(nullptr, QStringLiteral("Fichier Plan que vous avez préalablement scanné"), 1320, 690);
    QLabel* l_vide = Etiquette(nullptr, QStringLiteral("Plan vide"), 1320, 1020);
    QLabel* l2 = Etiquette(nullptr, QStringLiteral("2 - Choisir 2 points sur le plan pour initialiser l'échelle:"), 660, 1380);
    QLabel* l3 = Etiquette(nullptr, QStringLiteral("3 - Entrer la distance entre les 2 points:"), 660, 2040);
    const int x_distance = fin(l3) + 120;
    int largeur_init = std::max({fin(l1), fin(l_scan), fin(l2), x_distance + 735 + 90 + 600}) + 240;
    largeur_init = std::max(largeur_init, 4200);
    FrameInitPlan = Cadre(QStringLiteral("Initialisation du plan et de l'échelle"), 3000, 1440, largeur_init, 2880,
                          TitreFrameInitPlan, QuitFrameInitPlan);
    // Giving a widget a new parent hides it, so each label has to be shown again; it then appears
    // together with its frame.
    for (QLabel* l : {l1, l_scan, l_vide, l2, l3}) {
        l->setParent(FrameInitPlan);
        l->show();
    }
    // Each choice's button shows what it opens and says so.
    ChoisirFichierPlan = new QPushButton(FrameInitPlan);
    ChoisirFichierPlan->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    ChoisirFichierPlan->setToolTip(QStringLiteral("Choisir le fichier du plan scanné"));
    Place(ChoisirFichierPlan, 900, 660, 300, 300);
    ChoisirPlanVide = new QPushButton(FrameInitPlan);
    ChoisirPlanVide->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    ChoisirPlanVide->setToolTip(QStringLiteral("Partir d'un plan vide"));
    Place(ChoisirPlanVide, 900, 990, 300, 300);
    Lab_ChoisirPlan = MarqueOK(FrameInitPlan, 360);
    Etiquette(FrameInitPlan, QStringLiteral("1:"), 900, 1710);
    InitPoint1Echelle = new QPushButton(QStringLiteral("?"), FrameInitPlan);
    Place(InitPoint1Echelle, 1140, 1710, 255, 255);
    Etiquette(FrameInitPlan, QStringLiteral("2:"), 1620, 1710);
    InitPoint2Echelle = new QPushButton(QStringLiteral("?"), FrameInitPlan);
    Place(InitPoint2Echelle, 1860, 1710, 255, 255);
    Lab_2Points = MarqueOK(FrameInitPlan, 1380);
    DistanceInitPlan = new QLineEdit(QStringLiteral("0"), FrameInitPlan);
    Place(DistanceInitPlan, x_distance, 2010, 735, 285);
    Etiquette(FrameInitPlan, QStringLiteral("mètres"), x_distance + 735 + 90, 2040);
    Lab_DistPts = MarqueOK(FrameInitPlan, 2040);
    SauvegarderEchelle = new QPushButton(QStringLiteral("Valider"), FrameInitPlan);
    Place(SauvegarderEchelle, largeur_init - 240 - 855, 2400, 855, 375);
    connect(ChoisirFichierPlan, &QPushButton::clicked, this, &ControlZoneCarto::ChoisirFichierPlan_Click);
    connect(ChoisirPlanVide, &QPushButton::clicked, this, &ControlZoneCarto::ChoisirPlanVide_Click);
    connect(InitPoint1Echelle, &QPushButton::clicked, this, &ControlZoneCarto::InitPoint1Echelle_Click);
    connect(InitPoint2Echelle, &QPushButton::clicked, this, &ControlZoneCarto::InitPoint2Echelle_Click);
    connect(SauvegarderEchelle, &QPushButton::clicked, this, &ControlZoneCarto::SauvegarderEchelle_Click);
    // A typed "." is the decimal comma of French settings.
    connect(DistanceInitPlan, &QLineEdit::textEdited, this, [this](const QString& texte) {
        if (!texte.contains('.')) return;
        // One character replaces one, so the old cursor position still fits; it has to be put back
        // because setText moves the cursor to the end. The signal comes from typing only, so this
        // setText does not call the handler again.
        const int curseur = DistanceInitPlan->cursorPosition();
        DistanceInitPlan->setText(QString(texte).replace('.', ','));
        DistanceInitPlan->setCursorPosition(curseur);
    });

    FrameLongueurMesure = Cadre(QStringLiteral("Mesure d'une longueur"), 360, 3600, 2655, 2415, TitreFrameMesure,
                                QuitFrameMesure);
    QLabel* legende = Etiquette(FrameLongueurMesure, QStringLiteral("Longueur mesurée :"), 120, 480);
    LabLongueurMesure = Etiquette(FrameLongueurMesure, QString(), 1560, 480, 975, 255);
    Suit(LabLongueurMesure, legende);
    Etiquette(FrameLongueurMesure, QStringLiteral("="), 720, 840);
    ListLongueurMesure = new QListWidget(FrameLongueurMesure);
    Place(ListLongueurMesure, 1080, 840, 1335, 1035);
    AutreMesureLongueur = new QPushButton(QStringLiteral("Autre mesure"), FrameLongueurMesure);
    Place(AutreMesureLongueur, 360, 2040, 1935, 255);
    connect(AutreMesureLongueur, &QPushButton::clicked, this, &ControlZoneCarto::DebuteMesureLongueur);

    FrameMesureSurface = Cadre(QStringLiteral("Mesure d'une surface"), 360, 2160, 2655, 1455, TitreMesureSurface,
                               QuitMesureSurface);
    legende = Etiquette(FrameMesureSurface, QStringLiteral("Surface mesurée :"), 120, 480);
    LabSurfaceMesure = Etiquette(FrameMesureSurface, QString(), 1440, 480, 1095, 255);
    Suit(LabSurfaceMesure, legende);
    AutreMesureSurface = new QPushButton(QStringLiteral("Autre mesure"), FrameMesureSurface);
    Place(AutreMesureSurface, 360, 1080, 1935, 255);
    connect(AutreMesureSurface, &QPushButton::clicked, this, &ControlZoneCarto::DebuteMesureSurface);
}

double ControlZoneCarto::LargeurEcran() const { return Ecran->width() * double(TPP); }
double ControlZoneCarto::HauteurEcran() const { return Ecran->height() * double(TPP); }

// Base name 12 and suffix jpg give "\PL12.jpg" under DossierPhotos. Both names must be set in
// Carte before this is called.
QString ControlZoneCarto::CheminPlanEnregistre() const {
    return DossierPhotos + QStringLiteral("\\PL") + Carte.BaseName_Image + '.' + Carte.Suffixe_Image;
}

// A picture that waits for the record's save goes before the recorded one, so the zone shows what
// the user has just chosen.
QString ControlZoneCarto::CheminPlan() const {
    return m_plan_en_attente.isEmpty() ? CheminPlanEnregistre() : m_plan_en_attente;
}

// Puts the waiting picture in the place of the recorded one, and answers true at once when none
// waits. When the renaming fails the waiting path is kept, so the picture stays on show and a
// later call can try again.
bool ControlZoneCarto::ValidePlan() {
    if (m_plan_en_attente.isEmpty()) return true;
    const QString cible = CheminPlanEnregistre();
    if (!Disque::Renomme(m_plan_en_attente, cible)) {
        Plateforme::MsgBox(QString::fromUtf8("Erreur: le nouveau plan n'a pas pu remplacer le fichier ") + cible +
                               QString::fromUtf8(" : l'ancien plan est conservé."),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return false;
    }
    m_plan_en_attente.clear();
    return true;
}

// Deletes the waiting picture and forgets its path, after which CheminPlan points to the recorded
// file again. Calling it with nothing waiting does nothing.
void ControlZoneCarto::AbandonnePlan() {
    if (m_plan_en_attente.isEmpty()) return;
    if (Disque::Existe(m_plan_en_attente)) Disque::Supprime(m_plan_en_attente);
    m_plan_en_attente.clear();
}

// Gives back the code that ChangeMode was last set to, or an empty text when clicks drag the plan
// and open the menu of drawings.
QString ControlZoneCarto::Mode() const {
    if (ModeP1) return QStringLiteral("P1");
    if (ModeP2) return QStringLiteral("P2");
    if (ModeML) return QStringLiteral("ML");
    if (ModeMS) return QStringLiteral("MS");
    if (G_SaisieDessinEnCours) return QStringLiteral("OG");
    return QString();
}

void ControlZoneCarto::MontreCadre(QFrame* cadre) {
    // The steps' green on the ground the frame shows.
    if (cadre == FrameInitPlan)
        for (QLabel* l : {Lab_ChoisirPlan, Lab_2Points, Lab_DistPts})
            Plateforme::EncreVoulue(l, VertOK, cadre->palette().color(cadre->backgroundRole()));
    // Placed at each showing, because Disposition moves visible frames only and the zone may have
    // been resized while this one was hidden.
    PlaceCadre(cadre);
    cadre->show();
    cadre->raise();
}

void ControlZoneCarto::PlaceCadre(QFrame* cadre) {
    // Inside the display surface, clear of its pan buttons where there is room for that.
    const QRect e = Ecran->geometry();
    const int marge = NordOuest->width();
    // std::clamp requires its low bound not to exceed the high one. Where the frame is larger than
    // the room, the low bound wins and the title band stays in reach.
    const auto borne = [](int v, int bas, int haut) { return haut < bas ? bas : std::clamp(v, bas, haut); };
    // QRect::right() is the last column inside, hence the + 1. With a surface from 0 to 499, a
    // margin of 23 and a frame 300 wide, x may run from 23 to 177, and a frame designed at 240
    // goes to 177.
    const int x = borne(cadre->x(), e.left() + marge, e.right() + 1 - marge - cadre->width());
    const int y = borne(cadre->y(), e.top() + marge, e.bottom() + 1 - marge - cadre->height());
    // A second bound, against the whole zone, for a surface too small to hold the frame and its
    // margins.
    cadre->move(borne(x, 0, width() - cadre->width()), borne(y, 0, height() - cadre->height()));
}

// Loads a record's value, whose fields are separated by colons: base name, suffix, width and
// height in metres, two scale points as x and y, and the distance between them as typed. One field
// means no plan yet, two mean a picture without a scale, and the points and distance are read only
// from nine fields up. The answer is false only for a damaged value; an absent or unreadable
// picture is told to the user and still answers true.
bool ControlZoneCarto::Initialisation(const QString& dossier_photos, const QString& Valeur, ClassTable* table_pere,
                                      ClassAttribut* attr_zone_carto, const QString& tab_vals_pere, bool reinit_DL) {
    InitialisationEnCours = true;
    // A new set-up shows the record as saved: a picture chosen and not saved goes.
    if (reinit_DL) AbandonnePlan();
    DossierPhotos = dossier_photos;
    Carte.BaseName_Image.clear();
    Carte.Suffixe_Image.clear();
    Carte.LargeurMetres = Carte.HauteurMetres = 0;
    TablePere = table_pere;
    AttrZoneCarto = attr_zone_carto;
    G_TabValsPere = tab_vals_pere;
    // ChoisitPlan passes false here, so the drawings already entered survive a change of picture,
    // as does the copy that waits.
    if (reinit_DL) G_DL = Collection<Dessin>();
    ChangeMode(QString());
    const QStringList champs = Valeur.split(':');
    Carte.Image = QImage();
    Surface.Efface();
    Ecran->AutoRedraw = true;
    DeplacementPlanEnCours = DeplacementCadreEnCours = false;
    // With these sizes and the visible rectangle at zero, Refresh_Ecran returns at once and
    // Pixels_to_Metres leaves points alone, so nothing works on the former plan while the new one
    // is being read.
    Carte.LargeurPixels = Carte.HauteurPixels = 0;
    DescEcran = ClassEcran();
    FrameInitPlan->hide();
    FrameLongueurMesure->hide();
    FrameMesureSurface->hide();
    MenuImage->hide();
    IdDessinSurvole.clear();
    AfficheTousTypes = true;
    AfficheGrille = true;
    Point1Echelle = ClassPointCarte();
    Point2Echelle = ClassPointCarte();
    DistanceInitPlan->setText(QStringLiteral("0"));
    InitPoint1Echelle->setStyleSheet(QStringLiteral("background: white;"));
    InitPoint2Echelle->setStyleSheet(QStringLiteral("background: white;"));
    SupprimeRegions();
    Ecran->update();
    auto sans_plan = [this] {
        MessageEnCours(MessageChoixPlan);
        MajMarquesInitPlan();
        MontreCadre(FrameInitPlan);
    };
    if (champs.size() == 1) {
        sans_plan();
        return true;
    }
    // A damaged value (a number that does not read, or one that stops after its third
    // field) leaves the zone without a plan.
    auto nombre = [&](int i, bool& ok) {
        bool lu = false;
        const double v = Nombres::Lit(champs[i], &lu);
        // ok is only ever lowered, so one bad number among several is enough to refuse the value.
        if (!lu) ok = false;
        return v;
    };
    // Three fields would hold a width without its height, and reading the fourth would go past the
    // end of the list.
    bool ok = champs.size() != 3;
    double lm = 0, hm = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (ok && champs.size() > 2) {
        lm = nombre(2, ok);
        hm = nombre(3, ok);
        if (champs.size() >= 9) {
            x1 = nombre(4, ok);
            y1 = nombre(5, ok);
            x2 = nombre(6, ok);
            y2 = nombre(7, ok);
        }
    }
    if (!ok) {
        sans_plan();
        return false;
    }
    // Carte is filled only now that all the numbers have been read, so a damaged value leaves it
    // empty and not half set.
    Carte.BaseName_Image = champs[0];
    Carte.Suffixe_Image = champs[1];
    Carte.LargeurMetres = lm;
    Carte.HauteurMetres = hm;
    if (champs.size() >= 9) {
        Point1Echelle.X_carte_pixels = x1;
        Point1Echelle.Y_carte_pixels = y1;
        Point2Echelle.X_carte_pixels = x2;
        Point2Echelle.Y_carte_pixels = y2;
        DistanceInitPlan->setText(champs[8]);
    }
    if (Carte.BaseName_Image.isEmpty()) {
        sans_plan();
        return true;
    }
    const QString chemin = CheminPlan();
    // The names are tested before the disk is asked, and the test order keeps a name that leads
    // elsewhere from being looked up.
    if (!NomSur(Carte.BaseName_Image) || !NomSur(Carte.Suffixe_Image) || !Divers::FichierExiste(chemin)) {
        sans_plan();
        Plateforme::MsgBox("Erreur: Fichier absent (" + chemin + ")");
        return true;
    }
    const QImage image = ChargeImagePlan(Disque::Local(chemin));
    if (image.isNull()) {
        MajMarquesInitPlan();
        MontreCadre(FrameInitPlan);
        Plateforme::MsgBox(QStringLiteral("Erreur lors du chargement du plan !!"));
        return true;
    }
    Carte.Image = image.convertToFormat(QImage::Format_RGB32);
    // The size is in plan units and not in the picture's own pixels, in spite of the names of the
    // fields it fills. A picture 1000 pixels wide scanned at 200 dpi counts 1000 * 1440 / 200 =
    // 7200 units.
    const QSize taille = TaillePlan(image);
    Carte.LargeurPixels = taille.width();
    Carte.HauteurPixels = taille.height();
    DescEcran.Left_PixelCarte = 0;
    DescEcran.Top_PixelCarte = 0;
    // The plan opens with its full width in view, and the height follows from the surface's
    // proportions, so a tall plan runs on below the surface. The width has to be set before
    // RecalculeHauteur, which derives the height from it.
    DescEcran.Largeur_PixelCarte = Carte.LargeurPixels;
    RecalculeHauteur();
    Disposition();
    Refresh_Ecran(true);
    if (Carte.LargeurMetres == 0 || Carte.HauteurMetres == 0)
        MessageEnCours(QStringLiteral("Veuillez définir l'échelle du plan !!"));
    InitialisationEnCours = false;
    // A plan without a scale brings up the scale frame at once, since measuring and drawing both
    // refuse to start without one.
    if (Carte.LargeurMetres == 0 || Carte.Image.isNull()) {
        MajMarquesInitPlan();
        MontreCadre(FrameInitPlan);
    }
    return true;
}

// Writes the fields in the order Initialisation reads them, so the two must change together. A
// plan of 40 by 30 metres whose points lie 10 metres apart may give
// "12:jpg:40:30:1500:900:4500:900:10". The distance is kept as the user typed it.
QString ControlZoneCarto::GetValAttr() const {
    auto n = [](double v) { return Nombres::Format(v); };
    return QStringList{Carte.BaseName_Image,
                       Carte.Suffixe_Image,
                       n(Carte.LargeurMetres),
                       n(Carte.HauteurMetres),
                       n(Point1Echelle.X_carte_pixels),
                       n(Point1Echelle.Y_carte_pixels),
                       n(Point2Echelle.X_carte_pixels),
                       n(Point2Echelle.Y_carte_pixels),
                       DistanceInitPlan->text()}
        .join(':');
}

void ControlZoneCarto::PutVerrouille(bool Etat) { ZoneVerrouillee = Etat; }

// The question is put only when drawings exist, as their positions are tied to the old picture. An
// answer other than Oui leaves the plan as it is.
void ControlZoneCarto::DemandeChangementPlan(bool plan_vide) {
    if (G_DL.Count() > 0 &&
        Plateforme::MsgBox(QStringLiteral("Attention: si vous changez le plan, les graphiques déjà saisis risquent de\r\n"
                                          "ne plus être bien placé.\r\n\r\nVoulez-vous continuer ?"),
                           Plateforme::Boutons::OuiNon, QString(), Plateforme::Reponse::Non) != Plateforme::Reponse::Oui)
        return;
    ChoisitPlan(plan_vide);
}

void ControlZoneCarto::ChoisirFichierPlan_Click() { DemandeChangementPlan(false); }
void ControlZoneCarto::ChoisirPlanVide_Click() { DemandeChangementPlan(true); }

// Lets the user pick a picture, copies it beside the recorded one and reloads the zone from it.
// The recorded file is not touched here; ValidePlan replaces it later. A locked zone does nothing.
void ControlZoneCarto::ChoisitPlan(bool plan_vide) {
    if (ZoneVerrouillee) return;
    Lab_ChoisirPlan->hide();
    Lab_2Points->hide();
    Lab_DistPts->hide();
    QString source = plan_vide ? G_frmMain().G_AppPath + QStringLiteral("\\Icones\\PlanVide.gif")
                               : ChoixBD::ChoisirUnFichier(QStringLiteral("OUVRIR"), QString(),
                                                           QStringLiteral("*.jpg;*.jpeg;*.pdf"), QString());
    if (source.toUpper().endsWith(QLatin1String(".PDF"))) {
        ClassUneAdresse retour;
        frmChargePlanPDF f(this);
        // The PDF window gives the path of the picture it made in str_valeur. An empty text means
        // that none was made, and the choice is dropped.
        if (!f.Initialisation(source, retour)) return;
        f.exec();
        if (retour.str_valeur.isEmpty()) return;
        source = retour.str_valeur;
    }
    if (Divers::FichierExiste(source)) {
        // A number is asked for only when the record has no picture yet. Later pictures keep the
        // same base name, so the new file takes the old one's place when the suffix is the same.
        if (Carte.BaseName_Image.isEmpty()) {
            ControlBD* bd = G_frmMain().ControlBD;
            if (!bd) return;
            // Without a number for the picture the plan stays as it was.
            try {
                Carte.BaseName_Image = bd->GetNomFichierInstance();
            } catch (const std::exception&) {
                return;
            }
        }
        // The record's picture stays until the record is saved: the new one waits beside it.
        const QString suffixe_avant = Carte.Suffixe_Image;
        // The suffix must be set before the waiting path is built, as CheminPlanEnregistre uses
        // it. It is put back when the copy fails, so that Carte still describes the picture on
        // show.
        Carte.Suffixe_Image = Divers::Extension(source);
        // Named after this process, so that a run killed before the record's save leaves
        // nothing the next start does not sweep.
        const QString attente = Disque::EnAttente(CheminPlanEnregistre());
        if (!Divers::CopieFichier(source, attente)) {
            Carte.Suffixe_Image = suffixe_avant;
            if (Disque::Existe(attente)) Disque::Supprime(attente);
            return;
        }
        // An earlier waiting copy is deleted only when its path differs, for instance after a jpg
        // replaced by a gif. With the same path the new copy has already overwritten it, and
        // deleting it would lose the picture just chosen.
        if (m_plan_en_attente != attente) AbandonnePlan();
        m_plan_en_attente = attente;
        // The zone is reloaded through its own value, with false to keep the drawings and the copy
        // that waits. m_plan_en_attente has to be set before this, as CheminPlan reads it to find
        // the new picture.
        Initialisation(DossierPhotos, GetValAttr(), TablePere, AttrZoneCarto, G_TabValsPere, false);
        // Sent once the new picture is loaded, so a receiver that asks for GetValAttr gets the new
        // names.
        emit ChangePlan();
        MajMarquesInitPlan();
        MontreCadre(FrameInitPlan);
    } else if (!source.isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("Erreur: Le fichier plan est absent !"));
    }
}

// Builds the bar again from nothing, because the drawing menus show which types the plan already
// uses and that changes with G_DL. Refresh_Ecran calls it when its argument is true.
void ControlZoneCarto::InitMenuImage() {
    MenuImage->Clear();
    Place(MenuImage, 0, 0, width() * TPP, 600);
    MenuImage->PutFond(Look::LookEnCours(), false);
    const QString icones = G_frmMain().G_AppPath + QStringLiteral("\\Icones\\");
    auto bouton = [&](const QString& cle, const QString& libelle, const QString& aide, const QString& icone) {
        MenuImage->add_bouton(cle, cle, libelle, aide, icones + icone);
    };
    bouton("InitPlan", "Plan et échelle", "Initialiser le plan et l'échelle", "choix_plan.gif");
    bouton("ZoomPlus", "Zoom plus", "Zoom plus", "zoom_plus.gif");
    bouton("ZoomMoins", "Zoom moins", "Zoom moins", "zoom_moins.gif");
    bouton("MesureLigne", "Mesure ligne", "Mesurer une ligne", "mesure_ligne.gif");
    bouton("MesureSurface", "Mesure surface", "Mesurer une surface", "mesure_surface.gif");
    bouton("SelectAff", "Graphiques affichés", "Sélection des objets à afficher", "select_aff.gif");
    ClassCartographie& cat = G_Cartographie();
    if (!cat.NomTable_TypesDessins.isEmpty() && cat.TypesDessins.Count() > 0) {
        bouton("TypesDessins", "Dessiner", "Dessiner des ouvrages graphiques", "objets_dessins.gif");
        bool mep = false;
        for (qsizetype i = 0; i < cat.TypesDessins.Count(); ++i) {
            ClassTypeDessin& t = *cat.TypesDessins.at(i);
            // The number in a menu key is the type's place in the catalogue counted from 1,
            // whichever library it belongs to. MenuImage_SsBoutonClick turns it back into an
            // index, so the catalogue must not be reordered while the menu stands.
            const QString n = QString::number(i + 1);
            // The flag lives in the catalogue, which is shared by the run, so it is worked out
            // afresh from this zone's drawings before it is used.
            t.DejaPresent = false;
            for (qsizetype j = 0; j < G_DL.Count(); ++j)
                if (G_DL.at(j)->TypeDessin == t.Nom) t.DejaPresent = true;
            QString libelle;
            // A chapter "Murs" is listed as "-Murs-", a type already on the plan as "X Mur", and
            // another type with three spaces in front so that the names line up. A plain name that
            // begins with a dash is left as it is.
            if (t.TitreChapitre) {
                libelle = t.Nom;
                if (!libelle.startsWith('-')) libelle.prepend('-');
                if (!libelle.endsWith('-')) libelle.append('-');
            } else if (t.DejaPresent) {
                libelle = "X " + t.Nom;
            } else {
                libelle = t.Nom.startsWith('-') ? t.Nom : "   " + t.Nom;
            }
            if (t.Bibliotheque.isEmpty()) {
                MenuImage->add_ss_bouton("TypesDessins_" + n, n, libelle, QString(), "TypesDessins");
            } else if (t.Bibliotheque == QLatin1String("MEP")) {
                // The MEP button is added at the first type of that library, before the entry that
                // hangs from it, and the flag keeps it from being added again.
                if (!mep) bouton("TypesDessMEP", "MEP", "Dessiner des ouvrages graphiques MEP", "objets_dessins.gif");
                mep = true;
                MenuImage->add_ss_bouton("TypesDessMEP_" + n, n, libelle, QString(), "TypesDessMEP");
            }
        }
    }
    MenuImage->show();
    MenuImage->PasDeSelection();
    AjusteBarre();
}

// The buttons end before the zoom list laid over the bar's right end: where their captions
// reach it they show their icons alone, and where even the icons do, the bar stops short of
// the list with the rest behind its arrow.
void ControlZoneCarto::AjusteBarre() {
    // isVisibleTo asks whether the list would show along with the zone. isVisible would answer
    // false while the zone itself is not on the screen yet, and the bar would then run under the
    // list.
    const int place = ChoixZoom->isVisibleTo(this) ? std::min(width(), ChoixZoom->x() - Twips::VersPixels(60)) : width();
    // Each pass starts again from the full width with captions, so a zone made wider gets back the
    // captions that a narrow one had lost.
    MenuImage->resize(width(), MenuImage->height());
    MenuImage->G_mode_reduit = false;
    MenuImage->Rafficher();
    if (MenuImage->sizeHint().width() <= place) return;
    MenuImage->G_mode_reduit = true;
    MenuImage->Rafficher();
    if (MenuImage->sizeHint().width() <= place) return;
    MenuImage->resize(std::max(place, 1), MenuImage->height());
}

// Opening the scale frame or zooming ends the current mode, and so drops a drawing being entered.
// Measuring and the choice of what to show need the scale, and the user is told so when it is
// missing.
void ControlZoneCarto::MenuImage_BoutonClick(const QString& Cle, const QString&) {
    if (Cle == QLatin1String("InitPlan")) {
        ChangeMode(QString());
        MajMarquesInitPlan();
        MontreCadre(FrameInitPlan);
    } else if (Cle == QLatin1String("ZoomPlus") || Cle == QLatin1String("ZoomMoins")) {
        if (Carte.Image.isNull()) {
            Plateforme::MsgBox(QStringLiteral("Veuillez d'abord choisir un plan !!"));
            return;
        }
        ChangeMode(QString());
        if (Cle == QLatin1String("ZoomPlus")) AgranditVue();
        else ReduitVue();
    } else if (Cle == QLatin1String("MesureLigne") || Cle == QLatin1String("MesureSurface") ||
               Cle == QLatin1String("SelectAff")) {
        if (Carte.LargeurMetres == 0) {
            Plateforme::MsgBox(MessageEchelle);
            return;
        }
        if (Cle == QLatin1String("MesureLigne")) DebuteMesureLongueur();
        else if (Cle == QLatin1String("MesureSurface")) DebuteMesureSurface();
        else ChoisitContexteAffichage();
    }
}

void ControlZoneCarto::MenuImage_SsBoutonClick(const QString& Cle, const QString&, const QString&) {
    // Cleared before the tests, so that a refused click leaves no type chosen from an earlier one.
    G_DescDessinEnCours = nullptr;
    if (!Cle.startsWith(QLatin1String("TypesDessins_")) && !Cle.startsWith(QLatin1String("TypesDessMEP_"))) return;
    // Entering a drawing writes the record: a locked zone refuses it.
    if (ZoneVerrouillee) return;
    if (Carte.LargeurMetres == 0) {
        Plateforme::MsgBox(MessageEchelle);
        return;
    }
    bool ok = false;
    // Both prefixes are 13 characters long, so the same cut serves for both: "TypesDessMEP_12"
    // gives 12, the type at index 11.
    const int n = Cle.mid(13).toInt(&ok);
    ClassCartographie& cat = G_Cartographie();
    if (!ok || n < 1 || n > cat.TypesDessins.Count()) return;
    // The type is set before ChangeMode, which reads its name and input mode for the message. The
    // points of an earlier drawing or measurement are dropped first.
    G_DescDessinEnCours = cat.TypesDessins.at(n - 1);
    G_ListePoints_tmp.clear();
    ChangeMode(QStringLiteral("OG"));
}

// Display, pan and zoom.

void ControlZoneCarto::RecalculeHauteur() {
    // Gives the visible rectangle the surface's proportions: a surface of 6000 by 3000 twips
    // showing 12000 units across shows 6000 down. It must follow each change of the visible width
    // or of the surface's size. A surface without width gives 0, which Refresh_Ecran refuses.
    const double w = LargeurEcran();
    DescEcran.Hauteur_PixelCarte = w > 0 ? Plan::Proche(HauteurEcran() * DescEcran.Largeur_PixelCarte / w) : 0;
}

// Callers that zoom take the centre before they change the visible size and give it back to
// CentreVue afterwards, so the same spot stays in the middle.
void ControlZoneCarto::Centre(long& cx, long& cy) const {
    cx = Plan::Proche(DescEcran.Largeur_PixelCarte / 2.0 + DescEcran.Left_PixelCarte);
    cy = Plan::Proche(DescEcran.Hauteur_PixelCarte / 2.0 + DescEcran.Top_PixelCarte);
}

void ControlZoneCarto::BorneLeft() {
    long& l = DescEcran.Left_PixelCarte;
    // The right edge is tested before the left. With a plan of 6000 units and a view of 9000 the
    // first test gives -3000 and the second brings it to 0, so a plan narrower than the view sits
    // against the left edge.
    if (l > Carte.LargeurPixels - DescEcran.Largeur_PixelCarte) l = Carte.LargeurPixels - DescEcran.Largeur_PixelCarte;
    if (l < 0) l = 0;
}

void ControlZoneCarto::BorneTop() {
    long& t = DescEcran.Top_PixelCarte;
    if (t > Carte.HauteurPixels - DescEcran.Hauteur_PixelCarte) t = Carte.HauteurPixels - DescEcran.Hauteur_PixelCarte;
    if (t < 0) t = 0;
}

void ControlZoneCarto::SupprimeRegions() { G_ListeRegions.clear(); }

// Repaints everything from DescEcran: the picture, the drawings that are not filtered out, and the
// scale with its grid. It also rebuilds the clickable regions and the zoom shown in the list.
// Without a picture or a visible rectangle it does nothing. Pass true when the drawings have
// changed, so that the menus follow.
void ControlZoneCarto::Refresh_Ecran(bool init_menu) {
    if (DescEcran.Largeur_PixelCarte <= 0 || DescEcran.Hauteur_PixelCarte <= 0 || Carte.Image.isNull()) return;
    // While this is set ChoixZoom_Click returns at once, so writing the zoom into the list below
    // cannot start another zoom.
    RafraichissementEnCours = true;
    if (init_menu) InitMenuImage();
    Surface.Dimensionne(Ecran->width(), Ecran->height());
    // A repaint takes the marks away: no rubber band is left to remove.
    Surface.Marques.clear();
    ModuleDessin::TraceLigneElastique(nullptr, nullptr, 0, 0, true);
    const double W = double(Plan::Proche(LargeurEcran()));
    // The height comes from the visible rectangle and not from the surface, so the picture keeps
    // the same factor in both directions after the rounding of the stored height.
    const double H = double(Plan::Proche(DescEcran.Hauteur_PixelCarte * W / DescEcran.Largeur_PixelCarte));
    {
        // This painter lives in a block of its own because Qt allows one active painter on an
        // image, and the drawings open another below.
        QPainter p(&Surface.Image);
        // Turns plan units into the picture's own pixels. For 1000 pixels that count 7200 units
        // the factor is 1000 / 7200, and a view starting at 3600 units starts at pixel 500.
        const double ex = Carte.Image.width() / double(Carte.LargeurPixels);
        const double ey = Carte.Image.height() / double(Carte.HauteurPixels);
        const QRectF source(DescEcran.Left_PixelCarte * ex, DescEcran.Top_PixelCarte * ey,
                            DescEcran.Largeur_PixelCarte * ex, DescEcran.Hauteur_PixelCarte * ey);
        p.drawImage(QRectF(0, 0, W / TPP, H / TPP), Carte.Image, source);
    }
    // The regions are tied to the display positions of the last repaint. Left in place, they would
    // answer clicks where the drawings no longer are.
    SupprimeRegions();
    {
        // One painter for all the drawings of the repaint.
        QPainter peintre(&Surface.Image);
        Surface.Peintre = &peintre;
        for (qsizetype i = 0; i < G_DL.Count(); ++i) {
            // A type that is filtered out gets no region either, so its drawings can be neither
            // hovered nor opened.
            const ClassUnDessin& d = *G_DL.at(i);
            if (AfficheTousTypes || TypesAffiches.Contains(d.TypeDessin)) AfficheUnDessin(d);
        }
        Surface.Peintre = nullptr;
    }
    // The length passed is the visible width in metres: 6000 units seen of a plan of 12000 units
    // and 40 metres make 20 metres.
    if (Carte.LargeurPixels > 0)
        ModuleDessin::TraceEchelle(Surface, DescEcran.Largeur_PixelCarte * Carte.LargeurMetres / Carte.LargeurPixels,
                                   AfficheGrille);
    // The zoom compares the surface with what it shows: 6000 twips showing 12000 units give 50.
    ChoixZoom->setEditText(QString::number(Plan::Proche(LargeurEcran() / DescEcran.Largeur_PixelCarte * 100)));
    RafraichissementEnCours = false;
    // During a drag AutoRedraw is false and the surface is painted at once, so the plan follows
    // the mouse. Otherwise the painting waits for Qt's event loop, which joins several requests
    // into one.
    if (Ecran->AutoRedraw) Ecran->update();
    else Ecran->repaint();
}

// Brings a drawing's points up to date with the view and the scale, then has it traced, which also
// fills G_ListeRegions. A drawing whose type is not in the catalogue is skipped, and the user
// hears of it only while InitialisationEnCours is set.
void ControlZoneCarto::AfficheUnDessin(const ClassUnDessin& un_dessin) {
    const TypeDessin type = G_Cartographie().Type(un_dessin.TypeDessin);
    if (!type) {
        if (InitialisationEnCours)
            Plateforme::MsgBox("Impossible d'afficher les dessins de type: " + un_dessin.TypeDessin +
                               "\r\n(Objet graphique absent)");
        return;
    }
    const double w = LargeurEcran(), h = HauteurEcran();
    // The drawing is const but its points are shared objects, so the positions worked out here
    // stay in them after the repaint.
    for (const PointPlan& p : un_dessin.ListePoints) {
        p->Pixels_to_Ecran(w, h, DescEcran);
        p->Pixels_to_Metres(Carte);
    }
    // An exception in one drawing is dropped here, so the remaining drawings are still painted.
    try {
        ModuleDessin::TraceDessin(Surface, Carte, DescEcran, un_dessin, *type, G_ListeRegions);
    } catch (const std::exception&) {
    }
}

// Moves the view so that the given plan point is in the middle, as far as the plan's edges allow,
// then repaints. The visible width and height must already have their final values.
void ControlZoneCarto::CentreVue(long x_centre, long y_centre) {
    DescEcran.Left_PixelCarte = Plan::Proche(x_centre - DescEcran.Largeur_PixelCarte / 2.0);
    DescEcran.Top_PixelCarte = Plan::Proche(y_centre - DescEcran.Hauteur_PixelCarte / 2.0);
    BorneLeft();
    BorneTop();
    Refresh_Ecran(false);
}

// Bounds the closest zoom in two ways: more than 50 units must stay visible, and the percentage
// must stay under 2000. On a surface of 6000 twips a width of 300 units gives exactly 2000 and is
// refused, while 301 gives 1993 and passes.
bool ControlZoneCarto::EstZoomPermis(long largeur) const {
    return largeur > 50 && Plan::Proche(LargeurEcran() / largeur * 100) < 2000;
}

void ControlZoneCarto::AgranditVue() {
    // One step in shows two thirds of the width, 9000 units becoming 6000, and ReduitVue
    // multiplies by 1.5 to undo it. The test comes before any change, so a refused step leaves the
    // view alone.
    const long n = Plan::Proche(DescEcran.Largeur_PixelCarte * 2.0 / 3.0);
    if (!EstZoomPermis(n)) return;
    long cx, cy;
    Centre(cx, cy);
    DescEcran.Largeur_PixelCarte = n;
    RecalculeHauteur();
    CentreVue(cx, cy);
}

void ControlZoneCarto::ReduitVue() {
    long cx, cy;
    Centre(cx, cy);
    DescEcran.Largeur_PixelCarte = Plan::Proche(DescEcran.Largeur_PixelCarte * 1.5);
    RecalculeHauteur();
    // The view never gets wider than the plan. The height has to be worked out again after this
    // cut, or the view would lose the surface's proportions.
    if (Carte.LargeurPixels < DescEcran.Largeur_PixelCarte) {
        DescEcran.Largeur_PixelCarte = Carte.LargeurPixels;
        RecalculeHauteur();
    }
    CentreVue(cx, cy);
    Disposition();
}

void ControlZoneCarto::ChoixZoom_Click() {
    if (RafraichissementEnCours) return;
    bool ok = false;
    const double pourcentage = Nombres::Lit(ChoixZoom->currentText(), &ok);
    // Zero would divide by zero just below, and a text that is not a number is ignored.
    if (!ok || pourcentage == 0) return;
    long cx, cy;
    Centre(cx, cy);
    // On a surface of 6000 twips, 150 asks for 4000 units across. A negative entry gives a
    // negative width, which EstZoomPermis refuses.
    const long n = Plan::Proche(LargeurEcran() / pourcentage * 100);
    if (EstZoomPermis(n)) {
        DescEcran.Largeur_PixelCarte = n;
        RecalculeHauteur();
    }
    if (Carte.LargeurPixels < DescEcran.Largeur_PixelCarte) {
        DescEcran.Largeur_PixelCarte = Carte.LargeurPixels;
        RecalculeHauteur();
    }
    // Reached even when the zoom was refused: the repaint writes the zoom really in use back into
    // the list, over what the user typed.
    CentreVue(cx, cy);
}

// Upwards the step comes from the surface's proportions, downwards from the stored height.
void ControlZoneCarto::PasVertical(bool nord) {
    // Moves by a fifth of what is visible, 600 units for a view 3000 high, and stops at the plan's
    // edge. It does not repaint; the caller does.
    long& top = DescEcran.Top_PixelCarte;
    top = nord ? Plan::Proche(top - HauteurEcran() * DescEcran.Largeur_PixelCarte / LargeurEcran() / 5)
               : Plan::Proche(DescEcran.Hauteur_PixelCarte / 5.0 + top);
    BorneTop();
}

void ControlZoneCarto::PasHorizontal(bool ouest) {
    long& left = DescEcran.Left_PixelCarte;
    left = ouest ? Plan::Proche(left - DescEcran.Largeur_PixelCarte / 5.0)
                 : Plan::Proche(DescEcran.Largeur_PixelCarte / 5.0 + left);
    BorneLeft();
}

void ControlZoneCarto::Nord_Click() { PasVertical(true); Refresh_Ecran(false); }
void ControlZoneCarto::Sud_Click() { PasVertical(false); Refresh_Ecran(false); }
void ControlZoneCarto::Ouest_Click() { PasHorizontal(true); Refresh_Ecran(false); }
void ControlZoneCarto::Est_Click() { PasHorizontal(false); Refresh_Ecran(false); }
// A diagonal moves vertically first, then repaints once.
void ControlZoneCarto::NordOuest_Click() { PasVertical(true); Ouest_Click(); }
void ControlZoneCarto::NordEst_Click() { PasVertical(true); Est_Click(); }
void ControlZoneCarto::SudOuest_Click() { PasVertical(false); Ouest_Click(); }
void ControlZoneCarto::SudEst_Click() { PasVertical(false); Est_Click(); }

void ControlZoneCarto::resizeEvent(QResizeEvent*) { Disposition(); }

// Lays the zone out again for its size: bar, surface, message line, arrows and open frames. The
// surface must have its new size before the visible height is worked out, and the frames are
// placed after it because PlaceCadre measures it.
void ControlZoneCarto::Disposition() {
    const int W = width() * TPP, H = height() * TPP;
    // A zone this small, as can happen before the real layout, is left alone until a usable size
    // comes.
    if (W < 1000 || H < 1000) return;
    // At its designed place, or against the right edge of a narrower zone.
    ChoixZoom->move(std::min(Twips::VersPixels(8760), width() - ChoixZoom->width() - Twips::VersPixels(60)),
                    ChoixZoom->y());
    AjusteBarre();
    const int haut_messages = 495;
    Ecran->setGeometry(Ecran->x(), Ecran->y(), width() - Ecran->x(),
                       qMax(1, height() - Ecran->y() - Twips::VersPixels(haut_messages)));
    Place(FrameMessages, 0, H - haut_messages, W, haut_messages);
    PlaceMessage();
    RecalculeHauteur();
    Surface.Dimensionne(Ecran->width(), Ecran->height());
    // The surface is cleared here because the repaint below does nothing when no plan is loaded,
    // and the old image would otherwise remain.
    Surface.Efface();
    // The view is centred again on its present middle. Its width in plan units does not change, so
    // a larger surface shows the same width at a higher zoom.
    if (DescEcran.Largeur_PixelCarte > 0)
        CentreVue(Plan::Proche(DescEcran.Largeur_PixelCarte / 2.0 + DescEcran.Left_PixelCarte),
                  Plan::Proche(DescEcran.Hauteur_PixelCarte / 2.0 + DescEcran.Top_PixelCarte));
    const QRect e = Ecran->geometry();
    // The arrows lie on the surface's edges and corners; 200 twips is about half the length of the
    // straight ones.
    const int L = e.x(), T = e.y(), EW = e.width(), EH = e.height(), d = Twips::VersPixels(200);
    Nord->move(L + EW / 2 - d, T);
    Sud->move(L + EW / 2 - d, T + EH - Sud->height());
    Ouest->move(L, T + EH / 2 - d);
    Est->move(L + EW - Est->width(), T + EH / 2 - d);
    NordOuest->move(L, T);
    NordEst->move(L + EW - NordEst->width(), T);
    SudOuest->move(L, T + EH - SudOuest->height());
    SudEst->move(L + EW - SudEst->width(), T + EH - SudEst->height());
    for (QWidget* b : {static_cast<QWidget*>(Nord), static_cast<QWidget*>(Sud), static_cast<QWidget*>(Ouest),
                       static_cast<QWidget*>(Est), static_cast<QWidget*>(NordOuest), static_cast<QWidget*>(NordEst),
                       static_cast<QWidget*>(SudOuest), static_cast<QWidget*>(SudEst)})
        b->raise();
    // Stacking follows the order of these calls: the arrows lie over the surface, then the zoom
    // list, and last the open frames, which therefore cover the arrows.
    ChoixZoom->raise();
    for (QFrame* f : {FrameInitPlan, FrameLongueurMesure, FrameMesureSurface})
        if (f->isVisible()) {
            PlaceCadre(f);
            f->raise();
        }
}

// Input modes and measuring.

void ControlZoneCarto::MessageEnCours(const QString& mess) {
    // The full text is kept, because the label may hold a shortened one and PlaceMessage has to
    // start from the whole message when the zone is resized.
    m_message = mess;
    PlaceMessage();
    LabMessOp->setVisible(!mess.isEmpty());
}

// The message centred right of the coordinates; in a zone too narrow for it, cut short
// beside them with the whole message in its tool tip.
void ControlZoneCarto::PlaceMessage() {
    const QString& mess = m_message;
    if (mess.isEmpty()) {
        LabMessOp->clear();
        LabMessOp->setToolTip(QString());
        return;
    }
    const QFontMetrics fm = LabMessOp->fontMetrics();
    const int W = width() * TPP, lc = LabSuiviCoord->width() * TPP;
    // What is left beside the coordinates, less 60 twips, and never below zero in a very narrow
    // zone.
    const int place = std::max(0, W - lc - 60);
    const int voulue = fm.horizontalAdvance(mess) * TPP + 600;
    const bool coupe = voulue > place;
    const int largeur = coupe ? place : voulue;
    const int largeur_px = Twips::VersPixels(largeur);
    LabMessOp->setText(coupe ? fm.elidedText(mess, Qt::ElideRight, largeur_px - 4) : mess);
    LabMessOp->setToolTip(coupe ? mess : QString());
    // With a zone of 9000 twips and coordinates 2775 wide, the middle of the rest is at 5887, so a
    // message 3000 wide starts at 4387.
    LabMessOp->setGeometry(Twips::VersPixels((W - lc) / 2 + lc - largeur / 2), LabMessOp->y(), largeur_px,
                           LabMessOp->height());
}

// The one place that switches the input mode. An empty or unknown code returns to plain browsing,
// with the arrow cursor. Points already clicked stay in G_ListePoints_tmp; the callers clear them
// when a new input starts.
void ControlZoneCarto::ChangeMode(const QString& code_mode) {
    const bool saisie_avant = G_SaisieDessinEnCours;
    // All the flags go down before one goes up, so no two modes are ever on together.
    ModeP1 = ModeP2 = ModeML = ModeMS = G_SaisieDessinEnCours = false;
    // The record window refuses to close while a drawing is being entered.
    struct Signale {
        ControlZoneCarto* z;
        bool avant;
        // Done in a destructor so that it runs on both ways out of the function, after the flag
        // has its final value. The signal goes out only if drawing input really started or
        // stopped.
        ~Signale() {
            if (z->G_SaisieDessinEnCours != avant) emit z->SaisieDessinChangee();
        }
    } signale{this, saisie_avant};
    MessageEnCours(QString());
    const QString suite = QStringLiteral("Cliquer des points (bouton gauche)... puis bouton droit pour terminer");
    if (code_mode == QLatin1String("P1")) {
        ModeP1 = true;
        MessageEnCours(QStringLiteral("Veuillez cliquer le point 1"));
    } else if (code_mode == QLatin1String("P2")) {
        ModeP2 = true;
        MessageEnCours(QStringLiteral("Veuillez cliquer le point 2"));
    } else if (code_mode == QLatin1String("ML")) {
        ModeML = true;
        MessageEnCours(suite);
    } else if (code_mode == QLatin1String("MS")) {
        ModeMS = true;
        MessageEnCours(suite);
    } else if (code_mode == QLatin1String("OG")) {
        G_SaisieDessinEnCours = true;
        // The mode can be asked for without a type, and the message is then left empty.
        const QString m = G_DescDessinEnCours ? G_DescDessinEnCours->ModeSaisie : QString();
        if (m == QLatin1String("Points") || m == QLatin1String("Lignes") || m == QLatin1String("Surfaces"))
            MessageEnCours("Saisie " + G_DescDessinEnCours->Nom + ": " + suite);
    } else {
        Ecran->setCursor(Qt::ArrowCursor);
        return;
    }
    Ecran->setCursor(Qt::CrossCursor);
}

// The reverse of Pixels_to_Ecran. On a surface 6000 twips wide showing 12000 units from 1000 on, x
// = 1500 falls on unit 4000. The metres come out as 0 while the plan has no scale.
ClassPointCarte ControlZoneCarto::PointSous(double x, double y) const {
    ClassPointCarte p;
    p.X_carte_pixels = x * DescEcran.Largeur_PixelCarte / LargeurEcran() + DescEcran.Left_PixelCarte;
    p.Y_carte_pixels = y * DescEcran.Hauteur_PixelCarte / HauteurEcran() + DescEcran.Top_PixelCarte;
    p.Pixels_to_Metres(Carte);
    return p;
}

// The regions are held in surface pixels, so a position in twips has to pass through here before
// it is compared with them.
QPoint ControlZoneCarto::PixelDe(double x, double y) const {
    return QPoint(int(Plan::Proche(x / Surface.tx)), int(Plan::Proche(y / Surface.ty)));
}

void ControlZoneCarto::AjoutePoint(double x, double y) {
    ModuleDessin::MarquePoint(Surface, x, y);
    auto point = std::make_shared<ClassPointCarte>(PointSous(x, y));
    // The clicked position is stored as it came, since PointSous fills the plan and metre
    // positions but not the display ones.
    point->X_ecran_pixels = x;
    point->Y_ecran_pixels = y;
    G_ListePoints_tmp.append(point);
    Ecran->update();
}

// A left click (1) adds a point, places a scale point or starts a drag, according to the mode. A
// right click (2) ends an input or, outside the modes, opens the menu of the drawings under the
// mouse.
void ControlZoneCarto::Ecran_MouseDown(short Button, short, double x, double y) {
    const bool saisie = G_SaisieDessinEnCours && G_DescDessinEnCours;
    const bool mesure = ModeML || ModeMS;
    if (Button == 1) {
        if (saisie || mesure) AjoutePoint(x, y);
        else if (ModeP1 || ModeP2) InitPointEchelle(ModeP1 ? 1 : 2, x, y);
        else {
            // The drag's starting mouse position and view are kept, and each move is worked out
            // from them, so rounding does not add up along the way.
            XDebutDeplacement = Plan::Proche(x);
            YDebutDeplacement = Plan::Proche(y);
            LeftDebutDeplacement = DescEcran.Left_PixelCarte;
            TopDebutDeplacement = DescEcran.Top_PixelCarte;
            Ecran->AutoRedraw = false;
            DeplacementPlanEnCours = true;
        }
        return;
    }
    if (Button != 2) return;
    if (saisie) {
        if (!G_ListePoints_tmp.isEmpty() && !G_ListePoints_tmp.last()->EstSeparateur())
            ModuleDessin::TraceLigneElastique(&Surface, G_ListePoints_tmp.last().get(), -1, -1, false);
        const QString m = G_DescDessinEnCours->ModeSaisie;
        // A drawing made of points ends at once. For the other kinds the user may go on with
        // another piece, which a separator point divides from the last one, and the input mode
        // then stays on.
        if (m != QLatin1String("Points") &&
            Plateforme::MsgBox("Ajouter d'autres " + m + " ?", Plateforme::Boutons::OuiNon,
                               QStringLiteral("Continuer ?")) == Plateforme::Reponse::Oui) {
            auto sep = std::make_shared<ClassPointCarte>();
            sep->X_carte_pixels = sep->Y_carte_pixels = Plan::Separateur;
            G_ListePoints_tmp.append(sep);
            Ecran->update();
            return;
        }
        // The mode ends before NewDessin is sent, so a receiver finds the input finished. The type
        // and the clicked points are still in G_DescDessinEnCours and G_ListePoints_tmp at that
        // moment.
        ChangeMode(QString());
        Ecran->update();
        emit NewDessin();
        return;
    }
    if (mesure) {
        // A right click before the first point is ignored and the measurement goes on.
        if (G_ListePoints_tmp.isEmpty()) return;
        ModuleDessin::TraceLigneElastique(&Surface, G_ListePoints_tmp.last().get(), -1, -1, false);
        if (ModeML) AfficheMesureLongueur(G_ListePoints_tmp);
        if (ModeMS) {
            // Two points enclose nothing; from three on, the outline is closed by a line between
            // the last point and the first.
            if (G_ListePoints_tmp.size() > 2) {
                ClassPointCarte& premier = *G_ListePoints_tmp.first();
                ClassPointCarte& dernier = *G_ListePoints_tmp.last();
                for (ClassPointCarte* p : {&premier, &dernier}) {
                    // The view may have been moved or zoomed by keyboard since these points were
                    // clicked, so their display positions are worked out again before the line is
                    // drawn.
                    p->Pixels_to_Ecran(LargeurEcran(), HauteurEcran(), DescEcran);
                    p->Pixels_to_Metres(Carte);
                }
                ModuleDessin::TraceLigneElastique(&Surface, &premier, dernier.X_ecran_pixels, dernier.Y_ecran_pixels,
                                                  true);
            }
            AfficheMesureSurface(G_ListePoints_tmp);
        }
        ChangeMode(QString());
        Ecran->update();
        return;
    }
    MenuDessins(x, y);
}

// Lists the drawings whose region holds the clicked pixel, so drawings that overlap are all within
// reach, with a separator between groups. Each entry's key is a prefix followed by the drawing's
// id, which VQ_popup1_ClicSurPopup takes apart. No menu opens where nothing was hit.
void ControlZoneCarto::MenuDessins(double x, double y) {
    VQ_popup1->Clear();
    const QPoint pixel = PixelDe(x, y);
    bool un = false;
    for (qsizetype i = 0; i < G_ListeRegions.size(); ++i) {
        const ClassRegionEcran& r = G_ListeRegions[i];
        if (!ModuleDessin::RegionContient(r, pixel)) continue;
        if (un) VQ_popup1->AddItem(QStringLiteral("-"), "SEP" + QString::number(i + 1));
        const QString libelle = G_DL.Contains(r.id_dessin) ? G_DL.Item(r.id_dessin)->Libelle : QString();
        VQ_popup1->AddItem("Ouvrir: " + libelle, "DESSIN:" + r.id_dessin);
        // A locked zone only shows its drawings.
        if (!ZoneVerrouillee) {
            VQ_popup1->AddItem(QString::fromUtf8("Nouveau à partir de: ") + libelle, "NOUVEAU:" + r.id_dessin);
            VQ_popup1->AddItem("Supprimer: " + libelle, "SUPPR:" + r.id_dessin);
        }
        un = true;
    }
    if (un) VQ_popup1->aff_popup();
}

void ControlZoneCarto::InitPointEchelle(int k, double x, double y) {
    ModuleDessin::MarquePoint(Surface, x, y);
    // The mode ends after one click, so a point to be placed again needs its button pressed again.
    // The scale itself changes only in SauvegarderEchelle_Click.
    ChangeMode(QString());
    const ClassPointCarte sous = PointSous(x, y);
    ClassPointCarte& p = k == 1 ? Point1Echelle : Point2Echelle;
    p.X_carte_pixels = sous.X_carte_pixels;
    p.Y_carte_pixels = sous.Y_carte_pixels;
    MajMarquesInitPlan();
    MontreCadre(FrameInitPlan);
    (k == 1 ? InitPoint1Echelle : InitPoint2Echelle)->setStyleSheet(QStringLiteral("background: #00c000;"));
    Ecran->update();
}

// Follows the mouse: writes its position in metres, stretches the rubber band during an input,
// drags the plan, or looks for the drawing underneath. A call that arrives while another is still
// being handled is dropped.
void ControlZoneCarto::Ecran_MouseMove(short, short, double x, double y) {
    if (m_mouvement_en_cours) return;
    m_mouvement_en_cours = true;
    MenuImage->PasDeSelection();
    IdDessinSurvole.clear();
    QString texte;
    ClassPointCarte P;
    if (!Carte.Image.isNull() && Carte.LargeurMetres > 0) {
        P = PointSous(x, y);
        texte = "X = " + F2(P.X_carte_metres) + "; Y = " + F2(P.Y_carte_metres);
    }
    const bool saisie = G_SaisieDessinEnCours && G_DescDessinEnCours;
    const bool mesure = ModeML || ModeMS;
    auto elastique = [&] {
        // Before the first click no line can be drawn.
        if (G_ListePoints_tmp.isEmpty()) {
            ModuleDessin::TraceLigneElastique(nullptr, nullptr, x, y, true);
            return;
        }
        ClassPointCarte& L = *G_ListePoints_tmp.last();
        // The last point's display position is worked out again, as the view may have changed
        // since the click.
        L.Pixels_to_Ecran(LargeurEcran(), HauteurEcran(), DescEcran);
        ModuleDessin::TraceLigneElastique(&Surface, &L, x, y, false);
        // Shows the length of the segment being drawn. A separator is no real place, so no
        // distance is counted from it.
        if (!L.EstSeparateur()) texte += " ... " + F2(ModuleDessin::DistancePoints(L, P)) + " m";
        Ecran->update();
    };
    if (saisie) {
        if (G_DescDessinEnCours->ModeSaisie != QLatin1String("Points")) elastique();
    } else if (mesure) {
        elastique();
    } else if (DeplacementPlanEnCours) {
        const double W = LargeurEcran(), H = HauteurEcran();
        // The view moves against the mouse: on a surface of 6000 twips showing 12000 units, a move
        // of 300 twips to the right shifts the view 600 units to the left.
        CentreVue(Plan::Proche(DescEcran.Largeur_PixelCarte / 2.0 + LeftDebutDeplacement -
                               (x - XDebutDeplacement) * DescEcran.Largeur_PixelCarte / W),
                  Plan::Proche(DescEcran.Hauteur_PixelCarte / 2.0 + TopDebutDeplacement -
                               (y - YDebutDeplacement) * DescEcran.Hauteur_PixelCarte / H));
    }
    if (!saisie && !mesure && !ModeP1 && !ModeP2 && !G_SaisieDessinEnCours) {
        const QPoint pixel = PixelDe(x, y);
        // The first region in the list that holds the pixel is taken, and its id is what a double
        // click will open. The right-click menu goes through all of them instead.
        for (const ClassRegionEcran& r : G_ListeRegions)
            if (ModuleDessin::RegionContient(r, pixel)) {
                IdDessinSurvole = r.id_dessin;
                AfficheInfoDessin(IdDessinSurvole);
                break;
            }
        Ecran->setCursor(IdDessinSurvole.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }
    LabSuiviCoord->setText(texte);
    m_mouvement_en_cours = false;
}

// Ends a drag: drawing goes back to Qt's usual pace and the view is repainted once more. The focus
// goes to the surface after any release, so that its keyboard shortcuts work.
void ControlZoneCarto::Ecran_MouseUp(short, short, double, double) {
    if (DeplacementPlanEnCours) {
        DeplacementPlanEnCours = false;
        Ecran->AutoRedraw = true;
        Refresh_Ecran(false);
    }
    Ecran->setFocus();
}

void ControlZoneCarto::Ecran_DblClick() {
    // EditDessin opens a modal window, during which events still arrive; the flag keeps a second
    // editor from opening on top.
    if (m_double_clic_en_cours) return;
    m_double_clic_en_cours = true;
    if (!IdDessinSurvole.isEmpty()) {
        EditDessin(IdDessinSurvole);
    }
    m_double_clic_en_cours = false;
}

void ControlZoneCarto::Ecran_KeyPress(int KeyAscii) {
    switch (KeyAscii) {
    case 27:
        // Escape during a measurement shows the result for the points clicked so far. During the
        // entry of a drawing it only ends the mode, and NewDessin is not sent.
        if (ModeML) AfficheMesureLongueur(G_ListePoints_tmp);
        else if (ModeMS) AfficheMesureSurface(G_ListePoints_tmp);
        ChangeMode(QString());
        break;
    case '+': AgranditVue(); break;
    case '-': ReduitVue(); break;
    // The digits follow the numeric keypad, 8 up, 2 down, 4 left and 6 right, and they work during
    // an input as well.
    case '2': Sud_Click(); break;
    case '4': Ouest_Click(); break;
    case '6': Est_Click(); break;
    case '8': Nord_Click(); break;
    default: break;
    }
}

// Writes the drawing's label and measure in the message line, with the number of points for a type
// entered as points. An unknown drawing or type clears the line.
void ControlZoneCarto::AfficheInfoDessin(const QString& id_dessin) {
    QString texte;
    const Dessin D = G_DL.Contains(id_dessin) ? G_DL.Item(id_dessin) : nullptr;
    const TypeDessin T = D ? G_Cartographie().Type(D->TypeDessin) : nullptr;
    if (D && T) {
        if (T->ModeSaisie == QLatin1String("Points"))
            texte = D->Libelle + ": " + QString::number(D->ListePoints.size()) +
                    QString::fromUtf8(" points saisis, Métré calculé: ") + F2(D->MesureDessin) + ' ' + T->unite;
        else
            texte = D->Libelle + ": " + F2(D->MesureDessin) + ' ' + T->unite;
    }
    MessageEnCours(texte);
}

void ControlZoneCarto::AfficheMesureLongueur(const ListePointsCarte& l) {
    LabLongueurMesure->setText(F2(ModuleDessin::LongueurPolyligne(l)) + " m");
    ListLongueurMesure->clear();
    // One line per segment, from the metre positions of its ends: (0, 0), (3, 4) and (3, 10) give
    // 5 and 6. Fewer than two points leave the list empty.
    for (qsizetype i = 1; i < l.size(); ++i) {
        const double dx = l[i]->X_carte_metres - l[i - 1]->X_carte_metres;
        const double dy = l[i]->Y_carte_metres - l[i - 1]->Y_carte_metres;
        ListLongueurMesure->addItem(F2(std::sqrt(dx * dx + dy * dy)));
    }
    MontreCadre(FrameLongueurMesure);
}

void ControlZoneCarto::AfficheMesureSurface(const ListePointsCarte& l) {
    LabSurfaceMesure->setText(F2(ModuleDessin::SurfacePolygone(l)) + QString::fromUtf8(" m²"));
    MontreCadre(FrameMesureSurface);
}

// Shows a green mark for each step of the scale frame that is done: a picture loaded and still on
// disk, both points placed with coordinates above zero, and a width in metres. It has to be called
// after each change to one of these.
void ControlZoneCarto::MajMarquesInitPlan() {
    Lab_ChoisirPlan->setVisible(!Carte.BaseName_Image.isEmpty() && NomSur(Carte.BaseName_Image) &&
                                NomSur(Carte.Suffixe_Image) && Divers::FichierExiste(CheminPlan()) &&
                                !Carte.Image.isNull());
    Lab_2Points->setVisible(Point1Echelle.X_carte_pixels > 0 && Point1Echelle.Y_carte_pixels > 0 &&
                            Point2Echelle.X_carte_pixels > 0 && Point2Echelle.Y_carte_pixels > 0);
    Lab_DistPts->setVisible(Carte.LargeurMetres != 0);
}

ListePointsCarte ControlZoneCarto::CopieListePoints(const ListePointsCarte& liste_points) {
    ListePointsCarte copie;
    // Each point is copied, not just its pointer, so changing the new drawing's points leaves the
    // source drawing where it is.
    for (const PointPlan& p : liste_points) copie.append(std::make_shared<ClassPointCarte>(*p));
    return copie;
}

// The scale frame.

void ControlZoneCarto::InitPoint1Echelle_Click() { DemandePointEchelle(QStringLiteral("P1")); }
void ControlZoneCarto::InitPoint2Echelle_Click() { DemandePointEchelle(QStringLiteral("P2")); }

void ControlZoneCarto::DemandePointEchelle(const QString& mode) {
    if (Carte.BaseName_Image.isEmpty() || !Divers::FichierExiste(CheminPlan())) {
        Plateforme::MsgBox(QStringLiteral("Vous devez préalablement choisir un plan"));
        return;
    }
    // The frame goes away to leave the plan free for the click; InitPointEchelle brings it back.
    FrameInitPlan->hide();
    ChangeMode(mode);
}

void ControlZoneCarto::SauvegarderEchelle_Click() {
    // The scale is stored in the record: a locked zone keeps it.
    if (ZoneVerrouillee) return;
    // A point counts as placed once either coordinate differs from 0, the value Initialisation
    // gives to both.
    auto pose = [](const ClassPointCarte& p) { return p.X_carte_pixels != 0 || p.Y_carte_pixels != 0; };
    if (!pose(Point1Echelle)) {
        Plateforme::MsgBox(QStringLiteral("Veuillez saisir le point 1 !!"));
        return;
    }
    if (!pose(Point2Echelle)) {
        Plateforme::MsgBox(QStringLiteral("Veuillez saisir le point 2 !!"));
        return;
    }
    bool ok = false;
    const double d = Nombres::Lit(DistanceInitPlan->text(), &ok);
    if (!ok || d <= 0) {
        Plateforme::MsgBox(QStringLiteral("Distance invalide !!"));
        return;
    }
    const double dx = Point1Echelle.X_carte_pixels - Point2Echelle.X_carte_pixels;
    const double dy = Point1Echelle.Y_carte_pixels - Point2Echelle.Y_carte_pixels;
    const double p = std::sqrt(dx * dx + dy * dy);
    // Two clicks on the same spot give a distance of 0, which cannot be divided by.
    if (p == 0) {
        Plateforme::MsgBox(QStringLiteral("Veuillez choisir 2 points différents !!"));
        return;
    }
    // Metres per unit, d / p, apply to both directions. Points 3000 units apart that stand for 10
    // metres make a plan of 12000 by 9000 units 40 metres wide and 30 high.
    Carte.LargeurMetres = Carte.LargeurPixels * d / p;
    Carte.HauteurMetres = d * Carte.HauteurPixels / p;
    FrameInitPlan->hide();
    // The repaint works out the metres of the displayed drawings' points with the new scale, and
    // is done before the signal goes out.
    Refresh_Ecran(false);
    emit ChangeEchelle();
}

void ControlZoneCarto::DebuteMesureLongueur() {
    // A plan less than a metre wide, and so one without a scale, cannot be measured.
    if (Carte.Image.isNull() || Carte.LargeurMetres < 1) return;
    FrameLongueurMesure->hide();
    ChangeMode(QStringLiteral("ML"));
    G_ListePoints_tmp.clear();
    // The repaint takes away the marks and the line of the previous measurement, as this also
    // serves the button for another measurement.
    Refresh_Ecran(false);
    Ecran->setFocus();
}

void ControlZoneCarto::DebuteMesureSurface() {
    if (Carte.Image.isNull() || Carte.LargeurMetres < 1) return;
    FrameMesureSurface->hide();
    // Same order as for a length: the mode first, then an empty list of points and a clean surface
    // for the first click.
    ChangeMode(QStringLiteral("MS"));
    G_ListePoints_tmp.clear();
    Refresh_Ecran(false);
    Ecran->setFocus();
}

// Serves the title bands and close marks of the three frames. A frame is hidden when the left
// button is released on its mark, and dragged by its title. Events of other objects, and those not
// used here, go on to the base class.
bool ControlZoneCarto::eventFilter(QObject* objet, QEvent* e) {
    QFrame* cadre = nullptr;
    if (objet == TitreFrameInitPlan) cadre = FrameInitPlan;
    else if (objet == TitreFrameMesure) cadre = FrameLongueurMesure;
    else if (objet == TitreMesureSurface) cadre = FrameMesureSurface;
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* souris = static_cast<QMouseEvent*>(e);
        if (souris->button() == Qt::LeftButton) {
            if (objet == QuitFrameInitPlan) FrameInitPlan->hide();
            else if (objet == QuitFrameMesure) FrameLongueurMesure->hide();
            else if (objet == QuitMesureSurface) FrameMesureSurface->hide();
        }
    }
    if (!cadre) return QWidget::eventFilter(objet, e);
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        DeplacementCadreEnCours = true;
        LeftCadreDebut = cadre->x() * TPP;
        TopCadreDebut = cadre->y() * TPP;
        // The cursor is taken in screen coordinates, because the title moves along with its frame
        // and positions relative to it would shift during the drag.
        XCurseurDebut = QCursor::pos().x() * TPP;
        YCurseurDebut = QCursor::pos().y() * TPP;
        return true;
    }
    // Moving the frame can bring in further mouse moves; the flag lets only one be handled at a
    // time.
    if (e->type() == QEvent::MouseMove && !m_cadre_en_cours) {
        m_cadre_en_cours = true;
        if (DeplacementCadreEnCours) {
            long l = QCursor::pos().x() * TPP - XCurseurDebut + LeftCadreDebut;
            long t = QCursor::pos().y() * TPP - YCurseurDebut + TopCadreDebut;
            const long lw = width() * TPP - cadre->width() * TPP, th = height() * TPP - cadre->height() * TPP;
            // The frame is held within the zone, so its title cannot be dragged out of reach.
            if (l < 0) l = 0;
            if (l > lw) l = lw;
            if (t < 0) t = 0;
            if (t > th) t = th;
            cadre->move(Twips::VersPixels(int(l)), Twips::VersPixels(int(t)));
        }
        m_cadre_en_cours = false;
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        DeplacementCadreEnCours = false;
        return true;
    }
    return QWidget::eventFilter(objet, e);
}

Dessin ControlZoneCarto::GetDessin(const QString& id_dessin) const {
    return G_DL.Contains(id_dessin) ? G_DL.Item(id_dessin) : Dessin();
}

void ControlZoneCarto::RetireDessin(const QString& id_dessin) {
    for (qsizetype i = 0; i < G_DL.Count(); ++i)
        if (G_DL.at(i)->Id == id_dessin) {
            G_DL.RemoveAt(i);
            return;
        }
}

// Opens the modal editor on a drawing, read-only when the zone is locked. An unknown drawing, or
// one whose type is no longer in the catalogue, opens nothing. The local pointer keeps the drawing
// alive until the signal has been sent.
void ControlZoneCarto::OuvreEditeur(const QString& id_dessin) {
    const Dessin d = GetDessin(id_dessin);
    ClassCartographie& cat = G_Cartographie();
    if (!d || !cat.TypesDessins.Contains(d->TypeDessin)) return;
    ClassUneAdresse params;
    // Starts as false and is read after the window closes: MajDessin goes out only if it has
    // become true and the zone is not locked.
    params.Valeur_bool = false;
    frmEditDessin f(this);
    f.Initialisation(d.get(), cat.TypesDessins.Item(d->TypeDessin).get(), TablePere, AttrZoneCarto, G_TabValsPere,
                     &params, &G_DL);
    f.PutLectureSeule(ZoneVerrouillee);
    f.exec();
    if (params.Valeur_bool && !ZoneVerrouillee) emit MajDessin(d.get(), params.str_valeur);
}

void ControlZoneCarto::EditDessin(const QString& id_dessin) {
    OuvreEditeur(id_dessin);
    // The menus are rebuilt too, since their marks depend on the drawings present.
    Refresh_Ecran(true);
}

// Finds the lines that belong to a drawing in another field of the parent record. The fifth part
// of TypeAttr names that field, and its place in the tab-separated values is its indice less 1.
// The result is empty when the setting is incomplete or the field unknown.
QString ControlZoneCarto::GetSsDevisUnDessin(const ClassUnDessin* un_dessin) const {
    if (!un_dessin || !AttrZoneCarto || !TablePere) return QString();
    const QStringList type = AttrZoneCarto->TypeAttr.split(':');
    if (type.size() < 6 || type[4].isEmpty() || type[5].isEmpty()) return QString();
    const auto* a = TablePere->ListeAttribut.Find(type[4]);
    if (!a || !*a) return QString();
    return DessinsZoneCarto::LignesDuDessin(G_TabValsPere.split('\t').value((*a)->indice - 1), un_dessin->Id);
}

// Acts on an entry of the drawings menu, the number passed to mid being the length of the key's
// prefix. Opening comes before the test of the lock because a locked zone still shows its
// drawings, while creating and deleting are refused.
void ControlZoneCarto::VQ_popup1_ClicSurPopup(short, const QString& MotCle) {
    if (MotCle.startsWith(QLatin1String("DESSIN:"))) {
        OuvreEditeur(MotCle.mid(7));
        Refresh_Ecran(false);
    } else if (ZoneVerrouillee) {
        return;
    } else if (MotCle.startsWith(QLatin1String("NOUVEAU:"))) {
        const Dessin source = GetDessin(MotCle.mid(8));
        ClassCartographie& cat = G_Cartographie();
        if (!source || cat.NomTable_TypesDessins.isEmpty() || cat.TypesDessins.Count() == 0) return;
        VQ_popup2->Clear();
        for (qsizetype i = 0; i < cat.TypesDessins.Count(); ++i) {
            const ClassTypeDessin& t = *cat.TypesDessins.at(i);
            VQ_popup2->AddItem(t.TitreChapitre ? "-" + t.Nom + "-" : t.Nom, "NOUVEAU_SUITE:" + QString::number(i + 1));
        }
        // The source's points are copied before the second menu asks for the type, and
        // VQ_popup2_ClicSurPopup counts on finding them there.
        G_ListePoints_tmp = CopieListePoints(source->ListePoints);
        VQ_popup2->aff_popup(true);
    } else if (MotCle.startsWith(QLatin1String("SUPPR:"))) {
        const Dessin d = GetDessin(MotCle.mid(6));
        if (!d) return;
        if (Plateforme::MsgBox("Suppression de l'objet: " + d->Libelle + " ?", Plateforme::Boutons::OuiNon,
                               QStringLiteral("Confirmation"), Plateforme::Reponse::Non) != Plateforme::Reponse::Oui)
            return;
        // The local pointer d still holds the drawing after it has left the list, so the receiver
        // of the signal can read it.
        RetireDessin(d->Id);
        emit SupprDessin(d.get());
    }
}

// Completes a copy with the chosen type. The points are already in G_ListePoints_tmp, so NewDessin
// is sent straight away without going through an input mode.
void ControlZoneCarto::VQ_popup2_ClicSurPopup(short, const QString& MotCle) {
    if (ZoneVerrouillee || !MotCle.startsWith(QLatin1String("NOUVEAU_SUITE:"))) return;
    bool ok = false;
    const int n = MotCle.mid(14).toInt(&ok);
    ClassCartographie& cat = G_Cartographie();
    if (!ok || n < 1 || n > cat.TypesDessins.Count()) return;
    G_DescDessinEnCours = cat.TypesDessins.at(n - 1);
    emit NewDessin();
}

void ControlZoneCarto::ChoisitContexteAffichage() {
    if (Carte.Image.isNull() || Carte.LargeurMetres < 1) return;
    // A running input is given up and its marks are cleared before the window opens.
    ChangeMode(QString());
    G_ListePoints_tmp.clear();
    Refresh_Ecran(false);
    ClassUneAdresse params;
    // params carries both settings in and out, the grid as "OUI" or "NON", while the list of types
    // is passed by address for the window to work on directly. The final repaint applies them.
    params.Valeur_bool = AfficheTousTypes;
    params.str_valeur = AfficheGrille ? QStringLiteral("OUI") : QStringLiteral("NON");
    frmContexteAff f(this);
    f.Initialisation(&TypesAffiches, &params);
    f.exec();
    AfficheTousTypes = params.Valeur_bool;
    AfficheGrille = params.str_valeur == QLatin1String("OUI");
    Refresh_Ecran(true);
}
