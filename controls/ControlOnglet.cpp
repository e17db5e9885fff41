/*
 * Draws a strip of tabs and the frame lines around the page below it, and handles hovering and
 * choosing a tab. Tabs are kept from position 1 in parallel arrays (tab data, left, middle and
 * right pieces, title, style), while position 0 only serves as a reference place when no tab
 * shows. Add stores the data, RefreshOnglets turns it into placed parts, Resserre narrows them to
 * the control's width, and paintEvent draws what those steps left. The usual order is
 * Initialisation, Add for the tabs, RefreshOnglets, then a selection, because RefreshOnglets gives
 * the tabs their unselected look.
 */
#include "controls/ControlOnglet.h"

#include "controls/ImagesControles.h"
#include "platform/fenetres/Fond.h"
#include "core/services/Look.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QImage>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

constexpr int Px = Twips::ParPixel;
constexpr int HauteurPiece = 24 * Px;
constexpr int LargeurBord = 4 * Px;
constexpr int CouleurSelDessin = 0xFF8E42;
constexpr int CouleurUnselDessin = 0xC65D21;
constexpr int Noir = 0x000000;

// Looks whose titles are black, whether the tab is selected or not.
bool LookNoir(const QString& look) {
    return look == QLatin1String("2012") || look == QLatin1String("2013") || look == QLatin1String("2014") ||
           look == QLatin1String("2016");
}

// The selected pieces of a look: left, middle, right.
std::array<QString, 3> PiecesChoisies(const QString& look) {
    QString annee;
    if (look == QLatin1String("2009") || look == QLatin1String("2010") || look == QLatin1String("2011") ||
        look == QLatin1String("2012") || look == QLatin1String("2016"))
        annee = look;
    else if (look == QLatin1String("2013") || look == QLatin1String("2014"))
        annee = QStringLiteral("2013");
    // A look without pieces of its own uses the plain names. "2014" shares those of 2013, so its
    // left piece is "ImgSelGauche2013".
    if (annee.isEmpty()) return {QStringLiteral("imgSelGauche"), QStringLiteral("imgSelMil"), QStringLiteral("imgSelDroite")};
    return {QStringLiteral("ImgSelGauche") + annee, QStringLiteral("ImgSelMil") + annee, QStringLiteral("ImgSelDroite") + annee};
}

} // namespace

ControlOnglet::ControlOnglet(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends move events only while a button is held, and titles would not
    // react to hovering.
    setMouseTracking(true);
    m_unselGauche = QStringLiteral("imgUnselGauche");
    m_unselMilieu = QStringLiteral("imgUnselMillieu");
    m_unselDroite = QStringLiteral("imgUnselDroite");
    m_couleurSel = CouleurSelDessin;
    m_couleurUnsel = CouleurUnselDessin;
    for (int i = 0; i < NbPositions; ++i) {
        // Designed place: the pieces of one empty tab at the left.
        m_gauche[i].Width = LargeurBord;
        m_milieu[i].Left = LargeurBord;
        m_milieu[i].Width = Px;
        m_droite[i].Left = LargeurBord + Px;
        m_droite[i].Width = LargeurBord;
        for (PartieAffichage* p : {&m_gauche[i], &m_milieu[i], &m_droite[i]}) p->Height = HauteurPiece;
    }
    m_bande.Visible = true;
    // One pixel taller than the pieces, which leaves a row of the band visible under the tabs.
    m_bande.Height = HauteurPiece + Px;
    PlaceCadre();
}

// Starts an empty strip. Clear hides the parts of positions 1 to m_nb, so it must run before the
// count returns to 0 here; afterwards its loop has nothing to go through and old titles stay
// visible.
void ControlOnglet::Initialisation() {
    const QString look = Look::LookEnCours();
    if (LookNoir(look)) {
        m_couleurSel = Noir;
        m_couleurUnsel = Noir;
    }
    m_nb = 0;
    m_capacite = NbMaxOnglets;
    m_selection = 0;
    m_bande.Left = 0;
    m_bande.Top = 0;
    m_bande.Height = HauteurPiece + Px;
    m_bande.Width = Twips::DePixels(width()) + 20;
    update();
}

// Only records the tab; nothing of it is placed or shown until RefreshOnglets. Rang is the wanted
// position counted from 1, and a value outside the present tabs appends.
bool ControlOnglet::Add(const QString& titre_onglet, const QString& Cle, const QString& aide_en_ligne, const QString& Tag,
                        int Rang, bool marqueur) {
    if (m_nb >= m_capacite) {
        Plateforme::MsgBox(QStringLiteral("ERREUR: Nombre MAX d'onglets atteint !!"), Plateforme::Boutons::OK);
        return false;
    }
    auto o = std::make_shared<ClassOnglet>();
    o->Titre = titre_onglet;
    o->Cle = Cle;
    o->AideEnLigne = aide_en_ligne;
    o->Tag = Tag;
    o->marqueur = marqueur;
    ++m_nb;
    // A position beyond the last tab would leave empty places counted as tabs: append.
    if (Rang >= 1 && Rang < m_nb) {
        // Moves from the end down so that no tab is overwritten before it is copied. With three
        // tabs and Rang 2, m_nb is already 4: 3 goes to 4, 2 goes to 3, and the new tab takes 2.
        for (int k = m_nb - 1; k >= Rang; --k) m_onglets[k + 1] = m_onglets[k];
        m_onglets[Rang] = o;
    } else {
        m_onglets[m_nb] = o;
    }
    return true;
}

// Lays the tabs out from left to right, each starting where the right piece of the one before
// ends. Images and title styles go back to unselected while m_selection is kept, so a selection
// has to be made again to be seen.
void ControlOnglet::RefreshOnglets() {
    const QFontMetrics fm(font());
    int x = 0;
    for (int i = 1; i <= m_nb; ++i) {
        const auto& o = m_onglets[i];
        if (!o) continue;
        PartieAffichage &g = m_gauche[i], &m = m_milieu[i], &d = m_droite[i], &t = m_titre[i];
        for (PartieAffichage* p : {&g, &m, &d}) {
            p->Top = 0;
            p->Height = HauteurPiece;
            p->Visible = true;
        }
        g.Image = m_unselGauche;
        m.Image = m_unselMilieu;
        d.Image = m_unselDroite;
        g.Left = x;
        m.Left = x + g.Width;
        m.Width = Twips::DePixels(fm.horizontalAdvance(o->Titre)) + 8 * Px;
        // The title's own width is kept apart because Resserre overwrites m.Width; a later, wider
        // control can then give the tab its full width back.
        m_largeur_titre[i] = m.Width;
        t.Caption = o->Titre;
        t.ToolTip = o->AideEnLigne;
        t.Visible = true;
        t.Width = m.Width;
        t.Top = 4 * Px;
        t.Left = m.Left;
        t.Height = Twips::DePixels(fm.height());
        StyleTitre& s = m_style[i];
        s.gras = false;
        s.souligne = false;
        s.marqueur = o->marqueur;
        s.couleur = m_couleurUnsel;
        // The right piece overlaps the middle one by half a pixel.
        d.Left = static_cast<int>(std::lround(m.Left + m.Width - Px / 2.0));
        x = d.Left + d.Width;
    }
    // Must come before PlaceCadre, whose top line starts at the right edge of the last tab.
    Resserre();
    PlaceCadre();
    updateGeometry();
    update();
}

void ControlOnglet::Resserre() {
    // Tabs wider together than the strip share its width: the widest titles give way first,
    // each then elided with its full text as tool tip, so that every tab stays in reach.
    int bords = 0, n = 0, plus_large = 0;
    QList<int> largeurs;
    for (int i = 1; i <= m_nb && i < NbPositions; ++i) {
        if (!m_onglets[i] || !m_milieu[i].Visible) continue;
        // What a tab takes besides its middle piece: both edges, less the half pixel by which the
        // right piece overlaps.
        bords += m_gauche[i].Width + m_droite[i].Width - Px / 2;
        largeurs << m_largeur_titre[i];
        plus_large = std::max(plus_large, m_largeur_titre[i]);
        ++n;
    }
    if (n == 0) return;
    const int place = Twips::DePixels(width()) - bords - Px;
    int plafond = plus_large;
    // Width of all titles together when none may exceed c; titles narrower than c keep their own
    // width.
    const auto total = [&](int c) {
        int t = 0;
        for (const int l : largeurs) t += std::min(l, c);
        return t;
    };
    if (width() > 0 && total(plus_large) > place) {
        // The largest cap that fits, down to a letter and an ellipsis.
        int bas = 0, haut = plus_large;
        while (bas < haut) {
            // Rounded up so that the search ends: with haut one above bas, rounding down would try
            // bas again for ever. For titles of 100, 60 and 40 and a place of 170 the cap found is
            // 70, since 70 + 60 + 40 = 170, and only the widest is cut.
            const int c = (bas + haut + 1) / 2;
            if (total(c) <= place) bas = c;
            else haut = c - 1;
        }
        const QFontMetrics fm(font());
        // This floor wins over the fit: in a very narrow control the tabs keep a readable minimum
        // and may run past the right edge.
        plafond = std::max(bas, Twips::DePixels(fm.horizontalAdvance(QStringLiteral("M\u2026"))) + 2 * Px);
    }
    // Places are computed again from the left even when nothing was narrowed, which also restores
    // full widths after the control grows.
    int x = 0;
    for (int i = 1; i <= m_nb && i < NbPositions; ++i) {
        if (!m_onglets[i] || !m_milieu[i].Visible) continue;
        PartieAffichage &g = m_gauche[i], &m = m_milieu[i], &d = m_droite[i], &t = m_titre[i];
        g.Left = x;
        m.Left = x + g.Width;
        m.Width = std::min(m_largeur_titre[i], plafond);
        t.Left = m.Left;
        t.Width = m.Width;
        d.Left = static_cast<int>(std::lround(m.Left + m.Width - Px / 2.0));
        x = d.Left + d.Width;
    }
}

// Changes the displayed style only, not the tab's own marqueur, so the next RefreshOnglets puts
// the tab's value back.
void ControlOnglet::SetMarqueur(int Index, bool marqueur) {
    if (Index < 0 || Index >= NbPositions) return;
    m_style[Index].marqueur = marqueur;
    update();
}

// Releases the tabs and hides their parts but leaves m_nb as it is; Initialisation sets it to 0.
// Loops over the tabs therefore test for an empty place.
void ControlOnglet::Clear() {
    for (int i = 1; i <= m_nb && i <= NbMaxOnglets; ++i) {
        m_onglets[i].reset();
        m_gauche[i].Visible = m_milieu[i].Visible = m_droite[i].Visible = m_titre[i].Visible = false;
    }
    m_selection = 0;
    PlaceCadre();
    update();
}

QString ControlOnglet::GetCLE(int Index) const {
    const auto o = GetUnOnglet(Index);
    return o ? o->Cle : QString();
}

QString ControlOnglet::GetCleOngletEnCours() const { return GetCLE(m_selection); }

QString ControlOnglet::GetTagOngletEnCours() const {
    const auto o = GetUnOnglet(m_selection);
    return o ? o->Tag : QString();
}

QString ControlOnglet::GetIndexOngletEnCours() const { return m_selection > 0 ? QString::number(m_selection) : QString(); }

// Null for a position out of range or emptied by Clear, which callers must test. The object is
// shared with the strip, but a changed Titre shows only after RefreshOnglets.
std::shared_ptr<ClassOnglet> ControlOnglet::GetUnOnglet(int Index) const {
    if (Index < 1 || Index > m_nb || Index > NbMaxOnglets) return nullptr;
    return m_onglets[Index];
}

void ControlOnglet::SelectedWithIndex(int Index) {
    if (Index < 1 || Index > m_nb) return;
    Selectionne(Index, false);
}

// The search does not stop at the first match: if two tabs have the same key, the last one ends up
// selected.
void ControlOnglet::SelectedWithCle(const QString& Cle) {
    for (int i = 1; i <= m_nb && i <= NbMaxOnglets; ++i)
        if (m_onglets[i] && m_onglets[i]->Cle == Cle) Selectionne(i, false);
}

// Common end of selection by code and by mouse. clic is true only for the mouse, so selecting by
// index or key raises no OngletClick.
void ControlOnglet::Selectionne(int p, bool clic) {
    const QString look = Look::LookEnCours();
    QString annee;
    if (look == QLatin1String("2012") || look == QLatin1String("2016"))
        annee = look;
    else if (look == QLatin1String("2013") || look == QLatin1String("2014"))
        annee = QStringLiteral("2013");
    if (!annee.isEmpty()) {
        m_unselGauche = QStringLiteral("imgUnselGauche") + annee;
        m_unselMilieu = QStringLiteral("imgUnselMillieu") + annee;
        m_unselDroite = QStringLiteral("imgUnselDroite") + annee;
    }
    // All tabs get the unselected pieces first, so the tab being left loses its selected look
    // without having to be known.
    for (int i = 1; i <= m_nb && i < NbPositions; ++i) {
        m_gauche[i].Image = m_unselGauche;
        m_milieu[i].Image = m_unselMilieu;
        m_droite[i].Image = m_unselDroite;
    }
    const auto choisies = PiecesChoisies(look);
    m_gauche[p].Image = choisies[0];
    m_milieu[p].Image = choisies[1];
    m_droite[p].Image = choisies[2];
    m_selection = p;
    m_style[p].souligne = false;
    m_style[p].couleur = m_couleurSel;
    update();
    // Sent once m_selection is set, so a receiver asking for the current key or tag gets those of
    // the new tab.
    if (clic) emit OngletClick(static_cast<short>(p));
    // Every other title back to the plain colour, the one left included, even when the
    // pointer already hovered the tab chosen.
    m_survol = -2;
    // TitreEn gives -1 or a position from 1, so -2 matches no hover and the early return in Survol
    // is not taken. As p is the selection itself, Survol only resets the other titles and does not
    // underline p.
    Survol(p);
}

// h is the title under the pointer, or -1 for none. The selected title is left alone: it keeps its
// colour and is not underlined when hovered.
void ControlOnglet::Survol(int h) {
    if (h == m_survol) return;
    for (int i = 0; i < NbPositions; ++i) {
        if (i == m_selection) continue;
        m_style[i].souligne = false;
        m_style[i].gras = false;
        m_style[i].couleur = m_couleurUnsel;
    }
    if (h != m_selection && h != -1 && h >= 0 && h < NbPositions) {
        m_style[h].souligne = true;
        m_style[h].couleur = m_couleurSel;
    }
    m_survol = h;
    update();
}

// Computes the frame lines in twips from the control's size and the last tab. It has to run again
// whenever either changes, hence the calls after a resize, a refresh and a clear.
void ControlOnglet::PlaceCadre() {
    const double W = Twips::DePixels(width()), H = Twips::DePixels(height());
    const double B = m_bande.Height;
    m_bande.Width = static_cast<int>(W) + 20;
    // With no tab shown, position 0 at its designed place.
    const int dernier = m_nb >= 1 && m_nb <= NbMaxOnglets && m_droite[m_nb].Visible ? m_nb : 0;
    const double fin = m_droite[dernier].Left + m_droite[dernier].Width;
    // The top line starts just inside the last tab's right edge, leaving no gap beside it, and
    // runs past the control's right side.
    m_lnHaut = QLineF(fin - 1.4 * Px, B - 1.25 * Px, W + Px, B - 1.25 * Px);
    m_lnBas = QLineF(Px, H - Px, W + Px, H - Px);
    m_lnGauche = QLineF(0, B - 1.25 * Px, 0, H + 2 * Px);
    m_lnDroite = QLineF(W - Px, B - 0.5 * Px, W - Px, H);
}

void ControlOnglet::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Narrowing first, then the frame, as the top line depends on where the last tab now ends.
    Resserre();
    PlaceCadre();
}

// Only the title areas count; a point on a tab's left or right edge piece gives -1, as does the
// empty part of the strip.
int ControlOnglet::TitreEn(QPoint pixels) const {
    const int x = Twips::DePixels(pixels.x()), y = Twips::DePixels(pixels.y());
    for (int i = 1; i <= m_nb && i < NbPositions; ++i)
        if (m_titre[i].Contient(x, y)) return i;
    return -1;
}

void ControlOnglet::mouseMoveEvent(QMouseEvent* e) {
    const int i = TitreEn(e->position().toPoint());
    setCursor(i > 0 ? ImagesControles::CurseurMain() : QCursor(Qt::ArrowCursor));
    Survol(i);
}

void ControlOnglet::mousePressEvent(QMouseEvent* e) {
    // Remembers the title pressed; any other button, or a press beside the titles, cancels it.
    m_appui = e->button() == Qt::LeftButton ? TitreEn(e->position().toPoint()) : -1;
}

void ControlOnglet::mouseReleaseEvent(QMouseEvent* e) {
    const int i = TitreEn(e->position().toPoint());
    const int appui = m_appui;
    m_appui = -1;
    // A click needs press and release on the same title: pressing tab 2 and letting go on tab 3
    // selects nothing.
    if (e->button() == Qt::LeftButton && i > 0 && i == appui) Selectionne(i, true);
}

bool ControlOnglet::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        const int i = TitreEn(he->pos());
        if (i > 0 && !m_titre[i].ToolTip.isEmpty())
            QToolTip::showText(he->globalPos(), m_titre[i].ToolTip, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

// Passes on a title's ink together with a picture of the background it is written on. The middle
// piece is drawn over the panel colour once per image name and pixel size, then taken from
// m_images_milieux, so repeated painting does not draw it again.
void ControlOnglet::NoteEncre(const PartieAffichage& milieu, const QColor& encre) {
    const QRect r = milieu.Pixels();
    if (!milieu.Visible || r.isEmpty()) return;
    const QString cle = milieu.Image + QLatin1Char(' ') + QString::number(r.width()) + QLatin1Char('x') + QString::number(r.height());
    auto it = m_images_milieux.find(cle);
    if (it == m_images_milieux.end()) {
        QImage image(r.size(), QImage::Format_RGB32);
        image.fill(Couleurs::VersQColor(Look::CouleurFondPanneau()));
        QPainter peintre(&image);
        if (!milieu.Picture.isNull()) peintre.drawPixmap(image.rect(), milieu.Picture);
        else ImagesControles::Dessine(peintre, QRectF(image.rect()), milieu.Image);
        // Ended before the image is copied into the cache, since copying a QImage with an active
        // painter makes a deep copy.
        peintre.end();
        it = m_images_milieux.insert(cle, image);
    }
    Plateforme::EncreVoulueSurImage(this, encre, *it, it->rect());
}

void ControlOnglet::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Couleurs::VersQColor(Look::CouleurFondPanneau()));
    p.fillRect(m_bande.Pixels(), Couleurs::VersQColor(Look::CouleurFondFenetre()));
    for (int i = 1; i < NbPositions; ++i) {
        m_gauche[i].DessineImage(p);
        m_milieu[i].DessineImage(p);
        m_droite[i].DessineImage(p);
    }
    // Titles come in a second pass, after all the pieces, so that no neighbouring piece covers a
    // text.
    for (int i = 1; i < NbPositions; ++i) {
        const PartieAffichage& t = m_titre[i];
        if (!t.Visible) continue;
        const StyleTitre& s = m_style[i];
        const QRect r = t.Pixels();
        if (s.marqueur) p.fillRect(r, QColor(255, 255, 0));
        const QColor encre = Couleurs::VersQColor(s.couleur);
        // A marked title stands on plain yellow, so its ink is given with that colour rather than
        // with the picture of the tab.
        if (s.marqueur) Plateforme::EncreVoulue(this, encre, QColor(255, 255, 0));
        else NoteEncre(m_milieu[i], encre);
        QFont f = font();
        f.setBold(s.gras);
        f.setUnderline(s.souligne);
        p.setFont(f);
        p.setPen(Couleurs::VersQColor(s.couleur));
        // A title the control's width cuts, or its tab narrowed to fit the strip, shows what
        // fits of it, with an ellipsis.
        const QRect vue = r & rect();
        const QFontMetrics fm(f);
        const QString texte = vue.width() < r.width() || fm.horizontalAdvance(t.Caption) > vue.width()
                                  ? fm.elidedText(t.Caption, Qt::ElideRight, vue.width())
                                  : t.Caption;
        p.drawText(vue, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, texte);
    }
    p.setPen(QPen(Qt::white, 1));
    const auto ligne = [&p](const QLineF& l) {
        // Twips become pixels in floating point, which keeps the fractions set in PlaceCadre, such
        // as 1.25 pixels.
        p.drawLine(QLineF(l.x1() / Px, l.y1() / Px, l.x2() / Px, l.y2() / Px));
    };
    ligne(m_lnHaut);
    ligne(m_lnBas);
    ligne(m_lnGauche);
    ligne(m_lnDroite);
}

QSize ControlOnglet::sizeHint() const {
    // The width the tabs take at their titles' own widths, however narrowed now.
    int droite = 0, resserre = 0;
    for (int i = 1; i <= m_nb && i < NbPositions; ++i)
        if (m_droite[i].Visible) {
            // Adds up what the tabs so far have lost: with two tabs cut by 20 and 10, the second's
            // right edge counts 30 further right. Using the narrowed places alone would make the
            // hint shrink with the control.
            resserre += m_largeur_titre[i] - m_milieu[i].Width;
            droite = std::max(droite, m_droite[i].Left + m_droite[i].Width + resserre);
        }
    return QSize(std::max(Twips::VersPixels(droite), minimumSizeHint().width()), minimumSizeHint().height());
}

QSize ControlOnglet::minimumSizeHint() const {
    // Room for one tab with an empty title: two edges of 4 pixels and 8 pixels of middle piece, 16
    // in all.
    return QSize(Twips::VersPixels(2 * LargeurBord + 8 * Px), Twips::VersPixels(m_bande.Height));
}
