/*
 * Draws a scrolling side menu of categories that open onto tables, and shows a table when its row
 * is clicked. Callers fill m_categories by key, then Rafficher lays that data out over fixed
 * arrays of display parts, in twips relative to m_frame; painting, hit testing and tooltips all
 * read those parts, not the data. Scrolling moves no part: it changes m_frame.Top, which drawing
 * and hit testing both apply. Mouse events go through CibleEn, which turns a point into a zone and
 * an index, and from there to hover marking or a click. Changes to the categories need a Rafficher
 * before they show.
 */
#include "controls/ControlMenuXP.h"

#include "controls/ImagesControles.h"
#include "controls/VQ_popup.h"
#include "core/modele/ClassTable.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "platform/FinProgramme.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <algorithm>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

namespace {

// Distance in twips that the list moves for one step of the scroll bar. Rows are 315 high and
// headings 375, so one step is close to an entry but does not line up with it exactly.
constexpr int LigneScroller = 350;
constexpr int LargeurScroller = 260;
constexpr int HauteurLibelle = 255;

// Sets everything but Top, which Rafficher works out each time because it depends on which
// categories are open.
void Taille(PartieAffichage& p, int gauche, int largeur, int hauteur) {
    p.Left = gauche;
    p.Width = largeur;
    p.Height = hauteur;
}

// Restores the busy flag and the pointer whatever the display does.
struct ClicEnCours {
    // While the flag is set, ClicTable returns at once, so a second click handled during a long
    // display does not start another one.
    explicit ClicEnCours(ControlMenuXP& m) : menu(m) {
        menu.G_InitialisationEnCours = true;
        menu.setCursor(Qt::WaitCursor);
    }
    // Runs on every way out of ClicTable once the object exists, an exception included.
    // unsetCursor drops the wait pointer, and the next mouse move chooses the hand or the arrow
    // again.
    ~ClicEnCours() {
        menu.unsetCursor();
        menu.G_InitialisationEnCours = false;
    }
    ControlMenuXP& menu;
};

} // namespace

ControlMenuXP::ControlMenuXP(QWidget* parent) : QWidget(parent) {
    G_InitialisationEnCours = true;
    // Without tracking, Qt sends moves only while a button is held, and the hover colours would
    // not follow the pointer.
    setMouseTracking(true);
    // Its rows scroll inside it by its own bar: one scrolled half away shows half.
    setProperty("ecran_defilant", true);
    MSFlexGrid1 = new QScrollBar(Qt::Vertical, this);
    MSFlexGrid1->setSingleStep(1);
    MSFlexGrid1->hide();
    // MajScroller raises m_majScroller while it changes the range, so that a value clamped by the
    // new range does not come back through Defile, which takes the focus and runs pending events.
    connect(MSFlexGrid1, &QScrollBar::valueChanged, this, [this](int v) {
        if (!m_majScroller) Defile(v);
    });

    m_frame.Left = 120;
    m_frame.Top = 120;
    m_frame.Visible = true;

    // The look is read once here and fixes the picture names for the life of the widget. Some
    // looks share pictures: 2011 and 2012 have their own headings but the 2009 row background and
    // bottom edge. An unknown look falls back to the Defaut set.
    const QString look = Look::LookEnCours();
    QString titre, fin, fond;
    if (look == QLatin1String("2009") || look == QLatin1String("2010")) {
        titre = QStringLiteral("Look2009");
        fin = QStringLiteral("Look2009_fond_bas_module");
        fond = QStringLiteral("Look2009_fond_module");
    } else if (look == QLatin1String("2011") || look == QLatin1String("2012")) {
        titre = QStringLiteral("Look%1").arg(look);
        fin = QStringLiteral("Look2009_fond_bas_module");
        fond = QStringLiteral("Look2009_fond_module");
    } else if (look == QLatin1String("2013") || look == QLatin1String("2014")) {
        titre = QStringLiteral("Look2013");
        fin = QStringLiteral("Look2013_fond_bas_module");
        fond = QStringLiteral("Look2009_fond_module");
    } else if (look == QLatin1String("2016")) {
        titre = QStringLiteral("Look2016");
        fin = QStringLiteral("Look2016_fond_bas_module");
        fond = QStringLiteral("Look2016_fond_module");
    } else {
        titre = QStringLiteral("Defaut");
        fin = QStringLiteral("Defaut_fond_bas_module");
        fond = QStringLiteral("Defaut_fond_module");
    }
    const int texte_categ = Look::CouleurTexteCategorie();
    const int texte_table = Look::CouleurTexteTable();
    // All headings get the same left, width and height, and so do all rows. LargeurLibelles relies
    // on this when it measures with part 0 alone.
    for (int h = 0; h < NbMaxCategories; ++h) {
        Taille(m_categO[h], 120, 2625, 375);
        m_categO[h].Image = titre + QStringLiteral("_titreO");
        Taille(m_categF[h], 120, 2625, 375);
        m_categF[h].Image = titre + QStringLiteral("_titreF");
        Taille(m_labCateg[h], 240, 2055, HauteurLibelle);
        Taille(m_finCateg[h], 120, 2625, 105);
        m_finCateg[h].Image = fin;
        m_styleCateg[h].couleur = texte_categ;
    }
    for (int r = 0; r < NbRangees; ++r) {
        Taille(m_imageTable[r], 120, 2625, 315);
        m_imageTable[r].Image = fond;
        Taille(m_laTable[r], 600, 2055, HauteurLibelle);
        Taille(m_iconeTable[r], 240, 270, 270);
        m_styleTable[r].couleur = texte_table;
    }
    for (PartieAffichage& t : m_iconeType) Taille(t, 2400, 255, 255);

    CacheTout();
    m_categories.clear();
    m_decalage = 0;
    m_tableMarquee.clear();
    G_InitialisationEnCours = false;
}

int ControlMenuXP::HauteurTwips() const { return Twips::DePixels(height()); }
int ControlMenuXP::LargeurTwips() const { return Twips::DePixels(width()); }

// Height in twips to scroll bar steps, to the nearest. Under the default rounding mode halves go
// to the even number: 875 / 350 = 2.5 gives 2, while 1225 / 350 = 3.5 gives 4.
int ControlMenuXP::LignesScroller(int hauteur) {
    return static_cast<int>(std::nearbyint(hauteur / double(LigneScroller)));  // rounding mode: to even
}

// Hides the parts but leaves their tags and captions, which Rafficher overwrites for the parts it
// uses again. The type marks also lose their picture name.
void ControlMenuXP::CacheTout() {
    for (int h = 0; h < NbMaxCategories; ++h) {
        m_categO[h].Visible = m_categF[h].Visible = m_labCateg[h].Visible = m_finCateg[h].Visible = false;
    }
    for (int r = 0; r < NbRangees; ++r) m_imageTable[r].Visible = m_laTable[r].Visible = m_iconeTable[r].Visible = false;
    for (PartieAffichage& t : m_iconeType) {
        t.Visible = false;
        t.Image.clear();
    }
    update();
}

// Empties the data but not the parts. Call Rafficher before mouse events are handled again,
// because the headings still hold indexes into the old list.
void ControlMenuXP::Clear() {
    m_categories.clear();
    m_decalage = 0;
    m_tableMarquee.clear();
}

// A key already present counts as success and leaves the existing category as it is, with its
// first caption and open state. False means that the list is full.
bool ControlMenuXP::add_categorie(const QString& Cle, const QString& Libelle, bool ouvert) {
    for (const UneCategorie& c : m_categories)
        if (c.Cle == Cle) return true;
    if (m_categories.size() >= NbMaxCategories) return false;
    UneCategorie c;
    c.Cle = Cle;
    c.Libelle = Libelle;
    c.ouvert = ouvert;
    m_categories.append(c);
    return true;
}

// The category must have been added first: an unknown key shows a message and ends the program,
// and no value is returned on that path. False means that the category is full. Table keys are not
// checked for duplicates.
bool ControlMenuXP::add_table(const QString& Cle, const QString& Libelle, const QString& cle_categ, const QString& Icone,
                              const QString& type_table) {
    for (UneCategorie& c : m_categories) {
        if (c.Cle != cle_categ) continue;
        if (c.tables.size() >= NbMaxTables) return false;
        c.tables.append({Cle, Libelle, Icone, type_table});
        return true;
    }
    Plateforme::MsgBox(QStringLiteral("ERREUR ControlMenuXP: add_table ... Catégorie inconne !!"), Plateforme::Boutons::OK);
    Plateforme::FinProgramme(0);
}

// Changes the data alone, and an unknown key is ignored.
void ControlMenuXP::ouvre_categ(const QString& cle_categ) {
    for (UneCategorie& c : m_categories) {
        if (c.Cle == cle_categ) {
            c.ouvert = true;
            return;
        }
    }
}

// Rebuilds the layout from the top. y is the next free height, h the next heading, r the next row
// and t the next type mark. Example: a first open category with two tables has its heading at 200
// to 575, rows at 575 and 890, and its bottom edge at 1205 to 1310; the next heading then starts
// at 1510.
void ControlMenuXP::Rafficher() {
    CacheTout();
    int y = 0, h = 0, r = 0, t = 0;
    for (int ci = 0; ci < m_categories.size(); ++ci) {
        const UneCategorie& c = m_categories[ci];
        // A category without tables uses no heading, so heading numbers and category numbers can
        // differ.
        if (c.tables.isEmpty()) continue;
        m_categO[h].Tag = m_categF[h].Tag = m_labCateg[h].Tag = c.Cle;
        m_labCateg[h].Caption = c.Libelle;
        m_labCateg[h].ToolTip = c.Libelle;
        // Lets ClicCategorie get back to the category. If category 0 is empty and category 1 is
        // not, heading 0 holds 1.
        m_categDeEntete[h] = ci;
        PartieAffichage& image = c.ouvert ? m_categO[h] : m_categF[h];
        image.Top = y + 200;
        m_labCateg[h].Top = image.Top + image.Height - m_labCateg[h].Height - 30;
        y = image.Top + image.Height;
        image.Visible = true;
        m_labCateg[h].Visible = true;
        // The rows of a category are shown all together or not at all. With 3 rows left, an open
        // category of 4 tables gets just its heading, and a later one of 3 still fits.
        if (c.ouvert && r + c.nb_tables() <= NbRangees) {
            for (const UneTableMenu& tm : c.tables) {
                m_imageTable[r].Tag = m_laTable[r].Tag = tm.Cle;
                m_laTable[r].Caption = tm.Libelle;
                m_laTable[r].ToolTip = tm.Libelle;
                m_imageTable[r].Top = y;
                m_laTable[r].Top = y + 50;
                m_iconeTable[r].Top = y + 40;
                // Type marks come from their own smaller pool, taken in order by the rows that
                // have a type; once it is used up, further rows go without. A type not listed
                // below still takes a mark, with no picture or tooltip.
                if (!tm.type_table.isEmpty() && t < NbTypes) {
                    PartieAffichage& type = m_iconeType[t];
                    type.Top = m_iconeTable[r].Top + 45;
                    if (tm.type_table == QLatin1String("INTERNET") || tm.type_table == QLatin1String("INTRANET")) {
                        type.Image = QStringLiteral("Image") + tm.type_table;
                        type.ToolTip = QStringLiteral("Table implantée dans une base de données MySQL");
                    } else if (tm.type_table == QLatin1String("HTML")) {
                        type.Image = QStringLiteral("ImageHTML");
                        type.ToolTip = QStringLiteral("Page Web ou Intranet");
                    } else {
                        type.Image.clear();
                        type.ToolTip.clear();
                    }
                    type.Visible = true;
                    ++t;
                }
                const QString fichier = G_frmMain().G_AppPath + QStringLiteral("\\") + tm.Icone;
                // Starts null for each row, so a row whose file is missing does not keep the icon
                // of the table it showed before.
                QPixmap icone;
                if (!tm.Icone.isEmpty() && Divers::FichierExiste(fichier)) icone = ImagesControles::ChargeFichier(fichier);
                m_iconeTable[r].Picture = icone;
                m_iconeTable[r].Image = QStringLiteral("IconeStandard");
                y = m_imageTable[r].Top + m_imageTable[r].Height;
                m_imageTable[r].Visible = m_laTable[r].Visible = m_iconeTable[r].Visible = true;
                ++r;
            }
            m_finCateg[h].Top = y;
            y = m_finCateg[h].Top + m_finCateg[h].Height;
            m_finCateg[h].Visible = true;
        }
        ++h;
    }
    // This height also bounds the clipping in paintEvent and the hit test in CibleEn, so it must
    // match the layout just made.
    m_frame.Height = y;
    // Rows may now stand for other tables, so the mark is put back by key once all the tags are
    // set.
    marquer_une_table(m_tableMarquee);
    m_hauteurListe = y;
    // When a scrolled list has become shorter than the view by more than 300, it is pulled down,
    // but never past offset 0. With a view of 3000, a list of 2000 and an offset of -700, min(0,
    // -700 + 1000) gives 0.
    if (HauteurTwips() - 300 > y && m_decalage < 0) {
        m_decalage = std::min(0, m_decalage + (HauteurTwips() - y));
        m_frame.Top = m_decalage;
        update();
        return;
    }
    MajScroller();
    update();
}

// Fits the scroll bar to the list and the view. A list of 7000 makes 20 steps and a view of 3500
// shows 10, so the range is 0 to 10. The page step is at least 1 even when the view is lower than
// one step.
void ControlMenuXP::MajScroller() {
    const int lignes = LignesScroller(m_hauteurListe);
    const int visibles = std::max(1, HauteurTwips() / LigneScroller);
    const int avant = MSFlexGrid1->value();
    m_majScroller = true;
    MSFlexGrid1->setPageStep(visibles);
    MSFlexGrid1->setRange(0, std::max(0, lignes - visibles));
    m_majScroller = false;
    // A shorter list may pull the first row up: the list follows.
    if (MSFlexGrid1->value() != avant) {
        m_decalage = -LigneScroller * MSFlexGrid1->value();
        m_frame.Top = m_decalage;
    }
    MSFlexGrid1->setVisible(HauteurTwips() < m_hauteurListe);
}

// Turns a scroll bar value into the offset of the list: value 3 gives -1050.
void ControlMenuXP::Defile(int premiere_ligne) {
    m_decalage = -LigneScroller * premiere_ligne;
    m_frame.Top = m_decalage;
    if (MSFlexGrid1->isVisible()) MSFlexGrid1->setFocus();
    update();
    // Lets the repaint happen while the bar is still being dragged. Other pending events run here
    // too, so the state may have changed when this returns.
    QCoreApplication::processEvents();
}

// Restyles every row, so at most the rows with this key stay marked and the former mark goes
// without being remembered. An empty key leaves no table marked.
void ControlMenuXP::marquer_une_table(const QString& cle_table) {
    m_tableMarquee = cle_table;
    const int fond = Look::CouleurFondTableMarquee();
    const int texte_marque = Look::CouleurTexteTableMarquee();
    const int texte = Look::CouleurTexteTable();
    for (int r = 0; r < NbRangees; ++r) {
        Style& s = m_styleTable[r];
        if (m_laTable[r].Tag == cle_table) {
            s.opaque = true;
            s.fond = fond;
            s.couleur = texte_marque;
            s.gras = true;
            s.souligne = false;
        } else {
            s.opaque = false;
            s.couleur = texte;
            s.gras = false;
        }
    }
    update();
}

// Moves the hover look from the former part to the new one; an empty type means that nothing is
// hovered. Going from TABLE 2 to CATEG 0 gives row 2 its plain colour without underline, then
// colours heading 0. The first test avoids a repaint on each mouse move within one part.
void ControlMenuXP::MarqueSurvol(const QString& type_survol, int indice) {
    if (type_survol == m_survolType && indice == m_survolIndice) return;
    // The marked row is told by its key, so that it keeps its colours in every look (some
    // looks give marked and unmarked rows the same text colour).
    const auto marquee = [this](int r) { return !m_laTable[r].Tag.isEmpty() && m_laTable[r].Tag == m_tableMarquee; };
    if (m_survolType == QLatin1String("CATEG")) {
        m_styleCateg[m_survolIndice].couleur = Look::CouleurTexteCategorie();
    } else if (m_survolType == QLatin1String("TABLE") && !marquee(m_survolIndice)) {
        m_styleTable[m_survolIndice].couleur = Look::CouleurTexteTable();
        m_styleTable[m_survolIndice].souligne = false;
    }
    if (type_survol == QLatin1String("CATEG")) {
        m_styleCateg[indice].couleur = Look::CouleurTexteSurvol();
    } else if (type_survol == QLatin1String("TABLE") && !marquee(indice)) {
        m_styleTable[indice].couleur = Look::CouleurTexteSurvol();
        m_styleTable[indice].souligne = true;
    }
    m_survolType = type_survol;
    m_survolIndice = indice;
    update();
}

void ControlMenuXP::ClicCategorie(int h) {
    UneCategorie& c = m_categories[m_categDeEntete[h]];
    c.ouvert = !c.ouvert;
    Rafficher();
}

void ControlMenuXP::ClicTable(int r) {
    if (G_InitialisationEnCours || G_frmMain().G_OngletsEnCours) return;
    ClicEnCours encours(*this);
    // A copy, since row r may be given to another table if the list is laid out again during the
    // display.
    const QString cle = m_laTable[r].Tag;
    bool mysql = false;
    // Find gives a pointer to a pointer, and both are tested. A key that is not found leaves mysql
    // false.
    if (const auto* table = G_frmMain().G_ListeTables.Find(cle); table && *table) mysql = (*table)->GetMySqlQdAffTable;
    const bool affichee = G_frmMain().AfficheTable(cle, false, mysql, true);
    // If the display is refused, the mark stays on the former table.
    if (affichee) marquer_une_table(cle);
}

// Captions and icons are tested before the pictures they lie on, otherwise the pictures would take
// their clicks. Coordinates are relative to the part found: with m_frame at 120, -350, the point
// 500, 0 becomes 380, 350 and falls in the first heading's caption (left 240, top 290), giving
// 140, 60.
ControlMenuXP::Cible ControlMenuXP::CibleEn(int x, int y) const {
    const int fx = x - m_frame.Left, fy = y - m_frame.Top;
    const bool dans_frame = fx >= 0 && fy >= 0 && fy < m_frame.Height;
    // Outside the list the coordinates stay relative to the widget.
    if (!dans_frame) return {Zone::Surface, 0, x, y};
    const auto relatif = [fx, fy](Zone z, int i, const PartieAffichage& p) { return Cible{z, i, fx - p.Left, fy - p.Top}; };
    for (int h = 0; h < NbMaxCategories; ++h)
        if (m_labCateg[h].Contient(fx, fy)) return relatif(Zone::LibCateg, h, m_labCateg[h]);
    for (int r = 0; r < NbRangees; ++r) {
        if (m_laTable[r].Contient(fx, fy)) return relatif(Zone::LibTable, r, m_laTable[r]);
        if (m_iconeTable[r].Contient(fx, fy)) return relatif(Zone::Icone, r, m_iconeTable[r]);
    }
    for (const PartieAffichage& t : m_iconeType)
        if (t.Contient(fx, fy)) return {Zone::Autre, 0, 0, 0};
    for (int h = 0; h < NbMaxCategories; ++h)
        if (m_categO[h].Contient(fx, fy) || m_categF[h].Contient(fx, fy)) return {Zone::Entete, h, 0, 0};
    for (int h = 0; h < NbMaxCategories; ++h)
        if (m_finCateg[h].Contient(fx, fy)) return {Zone::Autre, 0, 0, 0};
    for (int r = 0; r < NbRangees; ++r)
        if (m_imageTable[r].Contient(fx, fy)) return {Zone::Autre, 0, 0, 0};
    return {Zone::Frame, 0, fx, fy};
}

void ControlMenuXP::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const Cible c = CibleEn(Twips::DePixels(p.x()), Twips::DePixels(p.y()));
    const bool main = c.zone == Zone::LibCateg || c.zone == Zone::LibTable || c.zone == Zone::Entete;
    setCursor(main ? ImagesControles::CurseurMain() : QCursor(Qt::ArrowCursor));
    const short bouton = BoutonSouris(e->buttons()), touches = TouchesSouris(e->modifiers());
    switch (c.zone) {
    case Zone::Surface:
        emit MouseMove(bouton, touches, float(c.x), float(c.y));
        MarqueSurvol(QString(), 0);
        break;
    // Between the parts the last hover mark stays; leaving the list for the bare surface removes
    // it.
    case Zone::Frame:
        emit MouseMove(bouton, touches, float(c.x), float(c.y));
        break;
    case Zone::LibCateg:
        emit MouseMove(bouton, touches, float(c.x), float(c.y));
        MarqueSurvol(QStringLiteral("CATEG"), c.indice);
        break;
    case Zone::LibTable:
        emit MouseMove(bouton, touches, float(c.x), float(c.y));
        MarqueSurvol(QStringLiteral("TABLE"), c.indice);
        break;
    default:
        break;
    }
}

void ControlMenuXP::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // Remembered for any button; the release decides whether it makes a click.
    m_appui = CibleEn(Twips::DePixels(p.x()), Twips::DePixels(p.y()));
}

void ControlMenuXP::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const Cible c = CibleEn(Twips::DePixels(p.x()), Twips::DePixels(p.y()));
    const Cible appui = m_appui;
    // Cleared before the click is acted on, because showing a table may run other events, and on
    // the early returns as well.
    m_appui = {};
    if (e->button() != Qt::LeftButton) return;
    // A click is a press and a release on the same part; heading picture and caption count
    // as one, and so do a row's caption and icon.
    const auto groupe = [](Zone z) {
        return z == Zone::LibCateg ? Zone::Entete : z == Zone::Icone ? Zone::LibTable : z;
    };
    // Both the part and its number must match: pressing on heading 2 and releasing on heading 3,
    // or on row 2, does nothing.
    if (groupe(c.zone) != groupe(appui.zone) || c.indice != appui.indice) return;
    if (groupe(c.zone) == Zone::Entete)
        ClicCategorie(c.indice);
    else if (groupe(c.zone) == Zone::LibTable)
        ClicTable(c.indice);
}

void ControlMenuXP::wheelEvent(QWheelEvent* e) {
    // The wheel over the entries scrolls them, as it does over the scroll bar.
    if (MSFlexGrid1->isVisible()) QCoreApplication::sendEvent(MSFlexGrid1, e);
    else QWidget::wheelEvent(e);
}

bool ControlMenuXP::event(QEvent* e) {
    // Parts are not widgets, so Qt knows no tooltip for them: the text is looked up under the
    // pointer, captions first, then type marks. Where there is none, a tooltip still on display is
    // hidden.
    if (e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        const int fx = Twips::DePixels(he->pos().x()) - m_frame.Left, fy = Twips::DePixels(he->pos().y()) - m_frame.Top;
        QString texte;
        for (int h = 0; h < NbMaxCategories && texte.isEmpty(); ++h)
            if (m_labCateg[h].Contient(fx, fy)) texte = m_labCateg[h].ToolTip;
        for (int r = 0; r < NbRangees && texte.isEmpty(); ++r)
            if (m_laTable[r].Contient(fx, fy)) texte = m_laTable[r].ToolTip;
        for (int t = 0; t < NbTypes && texte.isEmpty(); ++t)
            if (m_iconeType[t].Contient(fx, fy)) texte = m_iconeType[t].ToolTip;
        if (texte.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(he->globalPos(), texte, this);
        return true;
    }
    return QWidget::event(e);
}

void ControlMenuXP::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int largeur = Twips::VersPixels(LargeurScroller);
    MSFlexGrid1->setGeometry(width() - largeur, 0, largeur, height());
    m_frame.Width = LargeurTwips();
    // Needs the new height, because the number of visible steps and the need for a bar both depend
    // on it.
    MajScroller();
}

void ControlMenuXP::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Couleurs::VersQColor(Look::CouleurFondFenetrePrincipale()));
    const int ox = m_frame.Left, oy = m_frame.Top;
    // Set after the background fill, which must cover the whole widget, while the parts are
    // confined to the list's frame.
    p.setClipRect(m_frame.Pixels());
    const auto texte = [&p, ox, oy, this](const PartieAffichage& partie, const Style& s) {
        if (!partie.Visible) return;
        const QRect r = partie.Pixels(ox, oy);
        if (s.opaque) p.fillRect(r, Couleurs::VersQColor(s.fond));
        // The font is rebuilt from the widget's own each time, so bold or underline does not carry
        // over to the next caption.
        QFont f = font();
        f.setBold(s.gras);
        f.setUnderline(s.souligne);
        p.setFont(f);
        p.setPen(Couleurs::VersQColor(s.couleur));
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QFontMetrics(f).elidedText(partie.Caption, Qt::ElideRight, r.width()));
    };
    for (int h = 0; h < NbMaxCategories; ++h) {
        m_categO[h].DessineImage(p, ox, oy);
        m_categF[h].DessineImage(p, ox, oy);
        m_finCateg[h].DessineImage(p, ox, oy);
    }
    // Row backgrounds come before captions, icons and type marks, which they would otherwise
    // cover.
    for (int r = 0; r < NbRangees; ++r) m_imageTable[r].DessineImage(p, ox, oy);
    for (int h = 0; h < NbMaxCategories; ++h) texte(m_labCateg[h], m_styleCateg[h]);
    for (int r = 0; r < NbRangees; ++r) {
        texte(m_laTable[r], m_styleTable[r]);
        m_iconeTable[r].DessineImage(p, ox, oy);
    }
    for (const PartieAffichage& t : m_iconeType) t.DessineImage(p, ox, oy);
}

QSize ControlMenuXP::sizeHint() const {
    // The width is the frame's left margin, a full heading and the scroll bar: 120 + 2625 + 260 =
    // 3005 twips. The height follows the last layout.
    return QSize(Twips::VersPixels(120 + 2625 + LargeurScroller), std::max(Twips::VersPixels(m_hauteurListe), minimumSizeHint().height()));
}

// Width in twips that keeps the entries clear of the scroll bar. Table captions are measured in
// bold, because a marked row is drawn so. With the sizes set in the constructor the heading
// picture ends at 2745, which gives 120 + 2745 + 260 = 3125; with no tables at all the result is
// 380.
int ControlMenuXP::LargeurLibelles() const {
    QFont gras = font();
    gras.setBold(true);
    const QFontMetrics fm(font()), fg(gras);
    // A few pixels beyond the text, which the drawing elides at the part's edge.
    const auto fin = [](const PartieAffichage& p, int pixels) {
        // Capped at the part's right edge, since longer text is cut there and needs no more room.
        return std::min(p.Left + Twips::DePixels(pixels + 4), p.Right());
    };
    // The headings' right end (the open / closed mark) and the tables' type marks stay left
    // of the scroll bar.
    int besoin = 0;
    for (const UneCategorie& c : m_categories) {
        if (c.tables.isEmpty()) continue;
        besoin = std::max(besoin, std::max(m_categO[0].Right(), m_categF[0].Right()));
        for (const UneTableMenu& t : c.tables)
            if (!t.type_table.isEmpty()) besoin = std::max(besoin, m_iconeType[0].Right());
        besoin = std::max(besoin, fin(m_labCateg[0], fm.horizontalAdvance(c.Libelle)));
        for (const UneTableMenu& t : c.tables) besoin = std::max(besoin, fin(m_laTable[0], fg.horizontalAdvance(t.Libelle)));
    }
    return m_frame.Left + besoin + LargeurScroller;
}

QSize ControlMenuXP::minimumSizeHint() const {
    // 1460 twips wide and four scroll steps, 1400 twips, high; sizeHint never goes below this
    // height.
    return QSize(Twips::VersPixels(600 + 600 + LargeurScroller), Twips::VersPixels(4 * LigneScroller));
}
