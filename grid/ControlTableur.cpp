/*
 * Runs the table grid widget: its toolbar, search bar, cell grid and footer, and the binding of a
 * ClassTable's fields to numbered columns. The constructor builds the child widgets once;
 * Initialisation then attaches a table, scans its column types into flags and ends with the
 * layout, and rows come afterwards through AddLignes. Fields are numbered from 1, in tab_attr as
 * in the grid, column 0 being the grid's own. RechargePeriode reads the rows back as text and
 * loads them again under another period, reusing the rows already shown when RemetLignesCachees
 * accepts.
 */
#include "grid/ControlTableur.h"
#include "core/Disque.h"
#include "core/Parallele.h"
#include "grid/LignesTableur.h"
#include "core/modele/ClassDescStock.h"
#include "core/modele/ClassApplication.h"

#include "controls/ControlMenuBar.h"
#include "controls/ControlPiedTableur.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "grid/HoteFormulesTableur.h"
#include "platform/fenetres/Fond.h"
#include "platform/Twips.h"
#include "platform/grille/GrilleFlex.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QIcon>
#include <QPainter>
#include <QTimer>
#include <QPushButton>
#include <QResizeEvent>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

// Takes twips, as do the layout numbers of the constructor and of UserControl_Resize. A widget's
// own x() or width() is in pixels and must go through Twips::DePixels before it is passed here.
void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Twips::RectVersPixels(left, top, width, height));
}

// The look's table text colour on the look's grid colour: both the theme's, kept as they are.
void EncreWidget(QWidget* w, int couleur, int fond) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Couleurs::VersQColor(couleur));
    w->setPalette(p);
    Plateforme::EncreVoulue(w, Couleurs::VersQColor(couleur), Couleurs::VersQColor(fond));
}

// The check marks and cell icons, drawn once.
QPixmap Case(bool cochee) {
    QPixmap image(13, 13);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QColor(0x40, 0x40, 0x40));
    // An outline one pixel thick covers one pixel more than the size given, so 12 by 12 reaches
    // the last row and column of the 13-pixel image.
    p.drawRect(0, 0, 12, 12);
    if (cochee) {
        p.setPen(QPen(QColor(0, 0x80, 0), 2));
        p.drawLine(3, 6, 5, 9);
        p.drawLine(5, 9, 10, 3);
    }
    return image;
}

QPixmap Icone(const QColor& couleur, const QString& lettre) {
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(couleur);
    p.setPen(couleur.darker());
    p.drawRoundedRect(1, 1, 14, 14, 3, 3);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, lettre);
    return image;
}

// A magnifying glass: the button that runs the search.
QPixmap Loupe() {
    QPixmap image(14, 14);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2));
    p.drawEllipse(QRectF(1.5, 1.5, 8, 8));
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 9), QPointF(12.5, 12.5));
    return image;
}

} // namespace


// Children get this widget, or a frame inside it, as parent, so Qt deletes them with the grid. The
// formula host is made in the initialiser list, before any of them exists, so its constructor may
// not use them. Demarre comes last because it already empties MSFlexGrid1.
ControlTableur::ControlTableur(QWidget* parent)
    : QWidget(parent), m_hote_formules(std::make_unique<HoteFormulesTableur>(*this)) {
    MSFlexGrid1 = new GrilleFlex(this);
    MenuXP = new ControlMenuBar(this);
    MenuXP->hide();
    PiedTableur = new ControlPiedTableur(this);
    PiedTableur->hide();
    // UserControl_Resize moves and widens the footer but reads its height back from the widget, so
    // the 300 twips set here are the height it starts from.
    Place(PiedTableur, 0, 0, 6000, 300);

    FrameSommaire = new QFrame(this);
    FrameSommaire->hide();
    LabSommaire = new QLabel(QStringLiteral("Sommaire"), FrameSommaire);
    Place(LabSommaire, 0, 60, 735, 285);
    Sommaire = new QComboBox(FrameSommaire);
    Place(Sommaire, 800, 20, 3255, 315);
    LabChercher = new QLabel(QStringLiteral("Chercher"), FrameSommaire);
    Place(LabChercher, 4080, 60, 735, 285);
    Rechercher = new QLineEdit(FrameSommaire);
    Place(Rechercher, 4880, 30, 1215, 300);
    ValiderRecherche = new QPushButton(FrameSommaire);
    ValiderRecherche->setIcon(QIcon(Loupe()));
    ValiderRecherche->setIconSize(QSize(14, 14));
    ValiderRecherche->setToolTip(QStringLiteral("Chercher le texte saisi"));
    Place(ValiderRecherche, 6120, 40, 300, 280);
    CheckRespecterCasse = new QCheckBox(QStringLiteral("Respecter maj./minuscules"), FrameSommaire);
    Place(CheckRespecterCasse, 6480, 40, 2800, 280);

    ZoneSelect = new QPushButton(this);
    ZoneSelect->hide();
    ZoneSelect->installEventFilter(this);

    m_images2.insert(ImagesCadi::NonChoisi, Case(false));
    m_images2.insert(ImagesCadi::Choisi, Case(true));
    m_images3.insert(QStringLiteral("main"), Icone(QColor(0x30, 0x70, 0xC0), QStringLiteral(">")));
    m_images3.insert(QStringLiteral("lettre"), Icone(QColor(0x20, 0x60, 0xA0), QStringLiteral("W")));
    m_images3.insert(QStringLiteral("html"), Icone(QColor(0xE0, 0x60, 0x20), QStringLiteral("H")));
    m_images3.insert(QStringLiteral("graphique"), Icone(QColor(0x30, 0x90, 0x30), QStringLiteral("G")));

    connect(MenuXP, &ControlMenuBar::CroixFermerClic, this, &ControlTableur::CroixFermerClic);
    // An empty table still shows its columns' titles, as its header row will.
    MSFlexGrid1->SetEnteteSansLignes([this] {
        GrilleFlex::EnteteSansLignes entete;
        if (!G_Table || nb_attr < 1) return entete;
        entete.fond = quint32(Look::CouleurFondEntete());
        entete.encre = EncreEntete();
        entete.colonnes.emplace_back(QString(), LargeurColonne0());
        for (int i = 1; i <= nb_attr; ++i) {
            const ClassAttribut& attr = *tab_attr[size_t(i)];
            // A hidden field keeps its entry with width 0. With the untitled column 0 added first,
            // entry i stays field i; leaving hidden fields out would shift the titles after them.
            entete.colonnes.emplace_back(attr.Libelle, attr.Visible ? attr.LargeurColonne : 0);
        }
        return entete;
    });
    // Only rows loaded without styled cells wait for their heights (HauteurDifferee).
    MSFlexGrid1->SetAjusteurHauteurs([this](int ligne) {
        if (G_Table && !G_Table->CellulesAvecStyle) AjusteHauteurLigne(false, 0, ligne);
    });
    BrancheMenuEtRecherche();
    // Every command that changes the rows (new row, deletion, import, filter, reload) goes
    // through the grid's model.
    const auto compte = [this] {
        // The model signals each change separately. The flag folds those of one turn of the event
        // loop into a single NbLignesChange: 500 rows inserted one by one in a loop announce one
        // new count.
        if (m_compte_prevu) return;
        m_compte_prevu = true;
        QTimer::singleShot(0, this, [this] {
            // Lowered before the signal, so that a row change made by a receiver schedules another
            // count instead of being lost.
            m_compte_prevu = false;
            emit NbLignesChange();
        });
    };
    QAbstractItemModel* modele = MSFlexGrid1->model();
    connect(modele, &QAbstractItemModel::rowsInserted, this, compte);
    connect(modele, &QAbstractItemModel::rowsRemoved, this, compte);
    connect(modele, &QAbstractItemModel::modelReset, this, compte);
    Demarre();
}

ControlTableur::~ControlTableur() {
    // The editors' focus watch would otherwise run while the children are destroyed, on a
    // grid that is already gone.
    disconnect(qApp, nullptr, this, nullptr);
    // The adjuster reads G_Table, but the child grid is deleted by the QWidget base destructor,
    // after this class's own members are gone. Removing it here keeps a late height request from
    // reaching them.
    MSFlexGrid1->SetAjusteurHauteurs(nullptr);
}

// List 2 holds the tick boxes; any other number means the cell icons. An unknown key gives a null
// pixmap.
QPixmap ControlTableur::ImageListe(int liste, const QString& cle) const {
    return (liste == 2 ? m_images2 : m_images3).value(cle);
}

// Column 0 and numbers beyond the bound fields give nullptr, so a caller that passes a grid column
// must test the result.
ClassAttribut* ControlTableur::Attribut(int i) const {
    return i >= 1 && i <= nb_attr ? tab_attr[size_t(i)] : nullptr;
}

// Brings the grid back to no rows and no columns, for the constructor and for each Initialisation.
// It leaves G_Table and the bound fields alone and lowers tableur_pret, which Initialisation
// raises once the new table is in place.
void ControlTableur::Demarre() {
    MSFlexGrid1->SetRedraw(true);
    demarrage_en_cours = true;
    ajustement_en_cours = false;
    G_DonneesModifies = false;
    G_DblClick_EnCours = false;
    AfficheZonesSaisie(false);
    m_editeurs.en_cours = false;
    MSFlexGrid1->Clear();
    MSFlexGrid1->SetRows(0);
    MSFlexGrid1->SetCols(0);
    nb_lignes = 0;
    col_cadi = -1;
    formules_presentes = G_PhotoPresente = G_TextePresent = false;
    titres_presents = separateurs_presents = ss_totaux_presents = false;
    maj_presente = date_open_presente = false;
    G_PhotoHauteurMax = 0;
    demarrage_en_cours = false;
    tableur_pret = import_cab_en_cours = ligne_supprimee = ligne_ajoutee = verrouille = false;
    ClearSelect();
}

void ControlTableur::AfficheZonesSaisie(bool visible) {
    if (!visible) {
        // The edit ends: no key typed from now on reaches a cell. The focus goes to the grid
        // before its editor hides, or the window would give it to whatever control follows.
        m_editeurs.en_cours = false;
        // A hidden grid cannot take the focus at once, so the hand-over is made only while it is
        // visible.
        if (m_editeurs.TientLeFocus(ZoneSelect) && MSFlexGrid1->isVisible()) {
            // setFocus delivers the focus events before it returns. The flag is therefore up just
            // while their handlers run, which lets them tell this closing from the user leaving
            // the editor.
            m_editeurs.fermeture = true;
            MSFlexGrid1->setFocus(Qt::OtherFocusReason);
            m_editeurs.fermeture = false;
        }
    }
    AfficheEditeurs(visible);
}

// The database control belongs to the caller: Initialisation keeps only its address, so it must
// outlive its use by the grid. Before the first Initialisation there is none, and the call throws.
ControlBD& ControlTableur::BD() const {
    if (!m_bd) throw std::logic_error("grille sans contrôle de base");
    return *m_bd;
}

// Attaches a table and leaves the grid without rows, ready for AddLignes. A null table is accepted
// and gives no columns. tableur_pret is false from the call to Demarre until the end, so an
// exception on the way leaves the grid marked as not ready.
void ControlTableur::Initialisation(ControlBD& bd, std::shared_ptr<ClassTable> table, const QString& no_instance_,
                                   bool barre_outils, bool boutons_style, const QString& mode_fonctionnement,
                                   std::shared_ptr<ClassTable> table_pere_, const QString& tab_valeurs_pere_,
                                   int indice_tableur_) {
    m_bd = &bd;
    // Runs while G_Table and tab_attr still describe the previous table, so an edit that is closed
    // here ends on the columns it began on.
    Demarre();
    FlexGrid = MSFlexGrid1;
    m_tri.Reinitialise();
    G_BoutonsStyle = boutons_style;
    G_BarreOutilsPresente = barre_outils;
    creation_en_cours = false;
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    const QString look = Look::LookEnCours();
    m_couleur_selection = look == QLatin1String("2016") ? 0x196EFB : CouleurSelectionDefaut;
    Plateforme::FondUni(ZoneSelect, Couleurs::VersQColor(m_couleur_selection));
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondTableur()));
    Plateforme::FondUni(FrameSommaire, Couleurs::VersQColor(Look::CouleurFondTableur()));
    Plateforme::FondUni(CheckRespecterCasse, Couleurs::VersQColor(Look::CouleurFondTableur()));
    MSFlexGrid1->SetBackColorBkg(quint32(Look::CouleurFondGrilleVide()));
    // The casts give the braced list a single element type; a mix of QLabel and QCheckBox pointers
    // would not compile.
    for (QWidget* w : {static_cast<QWidget*>(LabSommaire), static_cast<QWidget*>(LabChercher),
                       static_cast<QWidget*>(CheckRespecterCasse)})
        EncreWidget(w, Look::CouleurTexteTable(), Look::CouleurFondTableur());

    Sommaire->clear();
    clear_ligne_maj();
    PiedTableur->hide();
    PiedTableur->Clear();
    G_CalculPresent = false;

    indice_tableur = indice_tableur_;
    G_MonIdControle = HoteTableur::Courant().InitMonIdControle(*this, indice_tableur);

    // The parameter is the caller's pointer copied, so RechargePeriode can pass G_Table itself:
    // the table stays alive through the assignment.
    G_Table = std::move(table);
    no_instance = no_instance_;
    nb_attr = 0;
    tab_attr.fill(nullptr);
    tab_verrou_attr.fill(false);
    if (G_Table) {
        G_Table->InitListesDesFormules();
        // Fields beyond the grid's capacity are not bound.
        for (const auto& attr : *G_Table->ListeAttribut) {
            if (nb_attr >= NbMaxAttributs) break;
            // Incrementing first puts the first field at index 1 and leaves index 0 null. The
            // array must hold NbMaxAttributs + 1 entries. These are plain pointers into G_Table's
            // list, valid only while that table is held and its fields are not removed.
            tab_attr[size_t(++nb_attr)] = attr.get();
        }
    }
    G_ModeFonctionnement = mode_fonctionnement;
    MSFlexGrid1->Clear();

    // These modes show the search bar even for a table without a summary field, and get no column
    // totals in the footer. UserControl_Resize makes the same test to reserve the bar's height, so
    // a mode added here must be added there too.
    const bool mode_liste = G_ModeFonctionnement == QLatin1String("ARCHIVE") ||
                            G_ModeFonctionnement == QLatin1String("SUPER_DICO") ||
                            G_ModeFonctionnement == QLatin1String("CADI");
    FrameSommaire->setVisible((G_Table && !G_Table->NomAttrSommaireTiTrE.isEmpty()) || mode_liste);

    if (G_Table && G_Table->Actualiser) {
        const QString texte =
            HoteTableur::Courant().AfficheActualisation(*this, *G_Table);
        PiedTableur->add_zone(QStringLiteral("AcTuAlIsEr"), texte);
        PiedTableur->show();
    }

    AfficheZonesSaisie(false);
    G_PhotoPresente = false;
    G_PhotoHauteurMax = 0;
    G_TextePresent = formules_presentes = false;
    titres_presents = separateurs_presents = ss_totaux_presents = false;
    m_editeurs.en_cours = maj_presente = date_open_presente = false;
    m_selection.PoseLigneChoisie(false);
    nb_lignes = 0;
    OublieLignesCachees();

    // Demarre left col_cadi at -1. In this mode the ticks stand in column 0, before the first
    // field.
    if (G_ModeFonctionnement.toUpper() == QLatin1String("CADI")) col_cadi = 0;

    for (int i = 1; i <= nb_attr; ++i) {
        const ClassAttribut& attr = *tab_attr[size_t(i)];
        const QString t = attr.TypeAttr.toUpper();
        if (t != QLatin1String("CADI")) {
            // With several visible photo columns the last one wins, for the index as well as for
            // the height. The colon is part of the test, so a bare "PHOTO" does not count.
            if (attr.Visible && t.startsWith(QLatin1String("PHOTO:"))) {
                G_PhotoPresente = true;
                G_PhotoIndice = i;
                // The thumbnail's height is the fourth number, before the ":OUI" of the
                // burnt-in text.
                const QStringList items = t.mid(6).section(':', 0, 0).split(';');
                // "PHOTO:a;b;c;90:OUI" loses its first 6 characters and what follows the next
                // colon, leaving four items and a height of 13 * 90 = 1170. "PHOTO:a;b" has too
                // few items and gets 1100. A fourth item that is no number reads as 0.
                G_PhotoHauteurMax = items.size() < 4 ? 1100 : 13 * int(std::lround(items.at(3).toDouble()));
            } else if (attr.Visible && (t == QLatin1String("TEXTE") || t == QLatin1String("TEXT2"))) {
                G_TextePresent = true;
            } else if (t == QLatin1String("FORMULE") || t == QLatin1String("HERITAGE")) {
                formules_presentes = true;
            } else if (t == QLatin1String("DATE_MAJ") || t == QLatin1String("USER_MAJ") ||
                       t == QLatin1String("PC_MAJ")) {
                maj_presente = true;
            } else if (t == QLatin1String("DATE_OPEN")) {
                date_open_presente = true;
                ind_date_open = i;
            }
        }
        // Outside the type tests because a column of any type, "CADI" included, can carry
        // formulas.
        if (!attr.ListeFormules.isEmpty()) formules_presentes = true;
        if (!mode_liste) {
            QString texte;
            // The grid has no rows yet, so a total starts at zero: a SOMME_INT column labelled
            // "Prix" shows "S(Prix)=0". The zone is registered under the field's name, not its
            // label, and that name is the key for updating it.
            if (attr.CalculColonne == QLatin1String("SOMME_INT") || attr.CalculColonne == QLatin1String("SOMME_DBL"))
                texte = "S(" + attr.Libelle + ")=0";
            else if (attr.CalculColonne == QLatin1String("NOMBRE_DIFFERENT"))
                texte = "Nb(" + attr.Libelle + ")=0";
            if (!texte.isEmpty()) {
                PiedTableur->add_zone(attr.Nom, texte);
                G_CalculPresent = true;
                PiedTableur->show();
            }
        }
    }

    if (table_pere_) {
        table_pere = std::move(table_pere_);
        MajValeursPere(tab_valeurs_pere_);
    }

    MSFlexGrid1->SetRows(0);
    ClearSelect();

    m_couleur_fond = G_Table && G_Table->ModeVisualisation ? 0xE0E0E0 : 0xFFFFFF;
    MSFlexGrid1->SetBackColor(quint32(m_couleur_fond));

    attr_suffixe_table = nullptr;
    nom_table_base.clear();
    // When the suffix field is not in the list, attr_suffixe_table stays null while nom_table_base
    // is still filled, so the pointer needs its own test.
    if (G_Table && G_Table->VisuMultiTable && !G_Table->AttrSuffixeNomTable.isEmpty()) {
        if (auto* a = G_Table->ListeAttribut.Find(G_Table->AttrSuffixeNomTable)) attr_suffixe_table = a->get();
        nom_table_base = G_Table->NomTable;
    }
    if (G_Table && G_Table->AttrSaisieRefStock_present) HoteTableur::Courant().ChargeStock(*this);

    couleur_texte = int(MSFlexGrid1->ForeColor());
    G_DonneesModifies = false;
    tableur_pret = true;
    // The layout depends on the table, the toolbar choice and G_CalculPresent, all settled by now.
    // Called earlier, it would reserve room for the wrong bars.
    UserControl_Resize();
}

void ControlTableur::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    UserControl_Resize();
}

// Stacks the toolbar, the search bar, the grid and the footer, in twips. With H = 9000, a toolbar
// of 600, a search bar of 400 and a footer of 300, the grid starts at 1000 and gets 9000 - 1000 -
// 300 - 10 = 7690.
void ControlTableur::UserControl_Resize() {
    const int W = Twips::DePixels(width());
    const int H = Twips::DePixels(height());
    MSFlexGrid1->resize(Twips::VersPixels(std::max(W - 10, 0)), MSFlexGrid1->height());
    // Below the minimum height the widget enlarges itself and stops here; the resize event that
    // follows comes back with enough height and does the layout.
    if (H < 1500) {
        resize(width(), Twips::VersPixels(1500));
        return;
    }
    int haut_grille = 0;
    if (G_Table) {
        int B = 0;
        if (G_BarreOutilsPresente) {
            B = G_Table->PetitsIconesMenus ? 400 : 600;
            Place(MenuXP, 0, 0, W, B);
            MenuXP->show();
        } else {
            MenuXP->hide();
        }
        const bool mode_liste = G_ModeFonctionnement == QLatin1String("SUPER_DICO") ||
                                G_ModeFonctionnement == QLatin1String("CADI") ||
                                G_ModeFonctionnement == QLatin1String("ARCHIVE");
        haut_grille = B;
        if (!G_Table->NomAttrSommaireTiTrE.isEmpty() || mode_liste) {
            const bool avec_sommaire = !G_Table->NomAttrSommaireTiTrE.isEmpty();
            Place(FrameSommaire, 0, B, W, 400);
            haut_grille = B + 400;
            LabSommaire->setVisible(avec_sommaire);
            Sommaire->setVisible(avec_sommaire);
            // Without the summary list the search tools slide left into its place: the label goes
            // from 4080 to 80, the text field from 4880 to 880. Positions are computed from the
            // constants, not from the current ones, so repeated resizes do not add up.
            const int decalage = avec_sommaire ? 0 : 4000;
            LabChercher->move(Twips::VersPixels(4080 - decalage), LabChercher->y());
            Rechercher->move(Twips::VersPixels(4880 - decalage), Rechercher->y());
            ValiderRecherche->move(Twips::VersPixels(6120 - decalage), ValiderRecherche->y());
            CheckRespecterCasse->move(Twips::VersPixels(6480 - decalage), CheckRespecterCasse->y());
            // Comes after the moves, because it measures the room from the case box's new x to the
            // frame's right edge.
            PlaceCaseCasse();
        }
    }
    const int H_pied = Twips::DePixels(PiedTableur->height());
    Place(PiedTableur, 0, H - H_pied, W, H_pied);
    // The footer is always placed at the bottom, but the grid gives up room for it only when it
    // has totals or the refresh notice to show. The two conditions are those under which
    // Initialisation shows it.
    const bool avec_pied = G_CalculPresent || (G_Table && G_Table->Actualiser);
    const int H_grille = H - haut_grille - (avec_pied ? H_pied : 0) - 10;
    Place(MSFlexGrid1, 0, haut_grille, std::max(W - 10, 0), std::max(H_grille, 0));
}

void ControlTableur::PlaceCaseCasse() {
    // A grid narrower than its search tools: the case box takes what room is left, its
    // caption cut with the whole of it as tool tip, and goes when not even its box fits.
    static const QString libelle = QStringLiteral("Respecter maj./minuscules");
    // The full caption goes back first: sizeHint would otherwise measure the text cut by an
    // earlier call, and the box would never widen again.
    CheckRespecterCasse->setText(libelle);
    const int place = FrameSommaire->width() - CheckRespecterCasse->x() - 2;
    const int besoin = CheckRespecterCasse->sizeHint().width();
    CheckRespecterCasse->setToolTip(QString());
    CheckRespecterCasse->resize(std::min(besoin, std::max(place, 0)), CheckRespecterCasse->height());
    if (place >= besoin) {
        CheckRespecterCasse->show();
        return;
    }
    // What the size hint holds besides the caption: the box and its spacing. If the hint is 190
    // pixels, the caption 170 and the room 100, then 20 go to the box and 80 remain for the text.
    const int boite = besoin - CheckRespecterCasse->fontMetrics().horizontalAdvance(libelle);
    const QString coupe = CheckRespecterCasse->fontMetrics().elidedText(libelle, Qt::ElideRight, place - boite);
    // With hardly any room the cut text is empty or a lone ellipsis, so at least two characters
    // are required to keep the box in view.
    CheckRespecterCasse->setVisible(coupe.size() > 1);
    CheckRespecterCasse->setText(coupe);
    CheckRespecterCasse->setToolTip(libelle);
}

void ControlTableur::UserControl_Terminate() { G_MonIdControle = nullptr; }

void ControlTableur::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    G_MonIdControle = nullptr;
    // FlexGrid is a second pointer to MSFlexGrid1, set by Initialisation. Clearing it drops that
    // pointer, not the widget, which the class goes on using under its own name.
    FlexGrid = nullptr;
}

void ControlTableur::SetRedraw(bool etat_redraw) { MSFlexGrid1->SetRedraw(etat_redraw); }

void ControlTableur::PutCroixFermer(bool is_visible) { MenuXP->PutCroixFermer(is_visible); }

void ControlTableur::MajValeursPere(const QString& tab_valeurs_pere_) {
    tab_valeurs_pere = tab_valeurs_pere_;
    const QStringList valeurs = tab_valeurs_pere.split('\t');
    // The values land from index 1, like the fields: "12", TAB, "Paris" fills entries 1 and 2. The
    // second bound drops values beyond the array's end.
    for (qsizetype k = 0; k < valeurs.size() && k + 1 < qsizetype(liste_val_pere.size()); ++k)
        liste_val_pere[size_t(k + 1)] = valeurs.at(k);
}

// Removes the rows but keeps the attached table, and leaves the grid ready for new ones. Demarre,
// by contrast, also drops the columns and lowers tableur_pret.
void ControlTableur::Clear() {
    MSFlexGrid1->Clear();
    nb_lignes = 0;
    MSFlexGrid1->SetRows(0);
    ClearSelect();
    G_DonneesModifies = false;
    tableur_pret = true;
}

// Throws when no table is attached. A field whose index lies outside the lock array, as one beyond
// the grid's capacity may, is reported as not locked.
bool ControlTableur::GetVerrouAttr(const QString& nom_attr) const {
    if (!G_Table) throw ErreurCollection("pas de table");
    const int i = G_Table->ListeAttribut.Item(nom_attr)->indice;
    return i >= 0 && i <= NbMaxAttributs && tab_verrou_attr[size_t(i)];
}

void ControlTableur::RechargePeriode(short mois, short annee, short amplitude) {
    // The rows are read again: the cell an editor or the chosen cell's mark stood on may be
    // gone or elsewhere. Hidden first, so that an editor leaving writes its text back.
    AfficheZonesSaisie(false);
    // Read after the editors close, so that a text they write back counts as a change, and before
    // Initialisation, which lowers the flag. Without putting it back at the end, unsaved edits
    // would pass for saved ones.
    const bool modifie = G_DonneesModifies;
    // Read back as GetTabValeurs reads it; its copy for the user is encoded behind the load.
    const QString lignes = LitValeurs(false);
    Disque::EcritBrouillonEnFond(CheminDerniereLecture(), lignes);
    // Besides sparing repaints during the reload, this keeps the second AfficheZonesSaisie, run by
    // Initialisation, from moving the focus to the grid.
    MSFlexGrid1->hide();
    G_frmMain().G_MoisDebCourant = mois;
    G_frmMain().G_AnneeDebCourante = annee;
    G_frmMain().G_AmplitudeCourante = amplitude;
    const bool remises = RemetLignesCachees(lignes);
    // The grid is attached again to its own table with its own settings, which empties it. The
    // rows survive only in the text read above, so that reading has to come first.
    if (!remises)
        Initialisation(BD(), G_Table, no_instance, G_BarreOutilsPresente, G_BoutonsStyle, G_ModeFonctionnement,
                       table_pere, tab_valeurs_pere, indice_tableur);
    InitFonctions();
    InitFiltres();
    InitFiltresPredefinis();
    RefreshBoutonsMenu();
    if (!remises) AddLignes(lignes, false, true, true, true);
    MSFlexGrid1->show();
    G_DonneesModifies = modifie;
    G_frmMain().MajNbLigneTable();
}

// exchange leaves the member empty at once and hands the old list to the background release, so
// the caller never waits for a long list nor sees half of it.
void ControlTableur::OublieLignesCachees() {
    // Many rows set aside are many small blocks: they are let go behind the load that follows.
    if (lignes_cachees.size() > 1024) Parallele::LibereEnFond(std::exchange(lignes_cachees, QStringList()));
    lignes_cachees.clear();
}

// Returns false to ask for the whole reload. Every refusal comes before the first change, so the
// caller then starts from an untouched grid. The text received must be the one just read from this
// grid, with the rows set aside at its end.
bool ControlTableur::RemetLignesCachees(const QString& lignes) {
    // Every row shows again: the rows shown stay as they are rendered, and the rows set aside
    // follow them, as the whole reload would give them. Only for a plain table whose rows
    // owe nothing to their neighbours nor to a reload (formulas, special rows, a sort, a
    // stock read anew, the rows a database server is told of) and that holds all of them.
    if (!G_Table || !G_Table->FiltreDejaInitialise || IsFiltreActif() || lignes_cachees.isEmpty() ||
        !ChargementEnBloc(true))
        return false;
    const ClassTable& t = *G_Table;
    if (formules_presentes || titres_presents || separateurs_presents || ss_totaux_presents || t.TriInitial ||
        t.AttrSaisieRefStock_present || t.VisuMultiTable || t.TableDansBaseMySql || G_ModeFonctionnement == QLatin1String("ARCHIVE") ||
        G_ModeFonctionnement == QLatin1String("SUPER_DICO"))
        return false;
    // The header row is not counted, so a grid that holds nothing else is refused.
    const qsizetype lignes_grille = MSFlexGrid1->Rows() - 1;
    // Counts the cells the grid would hold once the rows are back: 1000 rows plus 500 set aside,
    // with 20 columns, make 30000. The casts keep the product out of int, where it could overflow.
    if (lignes_grille < 1 ||
        (qsizetype(MSFlexGrid1->Rows()) + lignes_cachees.size()) * MSFlexGrid1->Cols() > LignesTableur::CapaciteCellules())
        return false;
    // The rows set aside are the end of the text read back, after the grid's rows.
    qsizetype debut = lignes.size();
    // Each row set aside takes its length plus the two characters of the line break before it. In
    // a text of 100 characters, rows of 10 and 8 give 100 - 12 - 10 = 78; a negative result means
    // the text cannot contain them.
    for (const QString& cachee : lignes_cachees) debut -= cachee.size() + 2;
    if (debut < 0) return false;
    // Skips the line break at debut: from 78, the rows start at 80 and run 20 characters.
    // fromRawData copies nothing, so lignes must stay alive and unchanged until AddLignes has
    // finished with this view.
    const QString cachees = QString::fromRawData(lignes.constData() + debut + 2, lignes.size() - debut - 2);
    // As a reload leaves them: no sort to undo, nothing chosen, the last refresh read again,
    // the first rows in view.
    m_tri.Reinitialise();
    ClearSelect();
    m_selection.PoseLigneChoisie(false);
    // Emptied before AddLignes, or the same rows would be both shown and set aside.
    OublieLignesCachees();
    // The zone was added by Initialisation and is updated here, since this path does not rebuild
    // the footer.
    if (t.Actualiser)
        PiedTableur->maj_zone(QStringLiteral("AcTuAlIsEr"), HoteTableur::Courant().AfficheActualisation(*this, t));
    AddLignes(cachees, false, true, true, true);
    MSFlexGrid1->SetTopRow(1);
    return true;
}

// Compares table names as written. It answers false when there is no application, no stock
// description or no attached table, so it can be asked at any time.
bool ControlTableur::EstTableStock() const {
    const auto& appli = G_frmMain().G_Application;
    const auto* desc = appli ? appli->DescStock.get() : nullptr;
    return G_Table && desc && desc->TableStock == G_Table->NomTable;
}

void ControlTableur::OublieTri() { m_tri.Oublie(); }

// The strings are the toolbar's keys for its style buttons and must change along with them.
void ControlTableur::GriseBoutonsStyle() {
    for (const char* cle : {"Gras", "Italique", "Souligne", "Taille", "Align", "Couleur"})
        MenuXP->PutActif(QString::fromLatin1(cle), false);
}
