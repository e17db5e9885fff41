/*
 * Shows a model of texts, styles and sizes as a grid whose first rows and columns stay put while
 * the rest scrolls. The non-fixed cells are the table view's own and go through the delegate,
 * while two header views and a corner widget draw the fixed ones; all of them end in PeintCellule.
 * Grid coordinates count the fixed cells and view indexes don't, so code crossing between the two
 * adds or subtracts FixedRows and FixedCols. Sizes are kept in the model in twips and copied to
 * the header sections in pixels, and a row height may wait unfitted until something needs it.
 * Mouse events of the four surfaces pass through one event filter and keys through keyPressEvent;
 * both move the cursor by DeplaceUtilisateur, which sends the cursor signals that SetRow and
 * SetCol do not.
 */
#include "platform/grille/GrilleFlex.h"

#include "platform/Couleurs.h"
#include "platform/Twips.h"
#include "platform/grille/ModeleGrille.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>

using Grille::AffichageCellule;
using Grille::ModeleGrille;
using Grille::StyleCellule;

namespace Grille {

// Paints the non-fixed cells, each from one data() call.
class DelegueGrille : public QAbstractItemDelegate {
public:
    explicit DelegueGrille(GrilleFlex* grille) : QAbstractItemDelegate(grille), m_grille(grille) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto a = index.data(ModeleGrille::RoleAffichage).value<AffichageCellule>();
        // The index counts non-fixed cells alone: with one fixed row, index row 0 is grid row 1.
        // PeintCellule compares its row and column with the cursor, which is in grid coordinates.
        m_grille->PeintCellule(*p, option.rect, index.row() + m_grille->FixedRows(),
                               index.column() + m_grille->FixedCols(), a);
    }
    // Rows and columns take their sizes from the grid, never from their contents.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {}; }

private:
    GrilleFlex* m_grille;
};

// The fixed rows (above the columns) or the fixed columns (left of the rows): the header's
// sections are the non-fixed columns (rows), and each section draws the fixed cells of its
// column (row).
class EnTeteGrille : public QHeaderView {
public:
    // Sections are sized by the grid's code, not by dragging or by contents. The minimum of 0
    // keeps the style's own minimum from widening a very narrow column or row.
    EnTeteGrille(Qt::Orientation orientation, GrilleFlex* grille) : QHeaderView(orientation, grille), m_grille(grille) {
        setSectionResizeMode(QHeaderView::Fixed);
        setSectionsClickable(false);
        setHighlightSections(false);
        setStretchLastSection(false);
        setMinimumSectionSize(0);
    }
    // The header's thickness is the sum of the fixed sizes across it. Qt caches the layout made
    // from this, so a changed fixed size has to go through MajFixes to show.
    QSize sizeHint() const override {
        return orientation() == Qt::Horizontal ? QSize(length(), m_grille->HauteurFixesPx())
                                               : QSize(m_grille->LargeurFixesPx(), length());
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        // Fitting a pending row moves the sections below it, so it must come before any position
        // is read. The vertical header can be painted before the body, hence its own call.
        if (orientation() == Qt::Vertical) m_grille->AjusteVue();
        QPainter p(viewport());
        const QRect zone = e->rect();
        p.fillRect(zone, Couleurs::VersQColor(m_grille->BackColorBkg()));
        const bool horizontal = orientation() == Qt::Horizontal;
        // The first section touched by the dirty rectangle; it is negative when the rectangle
        // starts past the last section, and then the background alone is drawn.
        const int debut = visualIndexAt(horizontal ? zone.left() : zone.top());
        if (debut < 0) return;
        const int fin = horizontal ? zone.right() : zone.bottom();
        for (int v = debut; v < count(); ++v) {
            const int logique = logicalIndex(v);
            if (isSectionHidden(logique)) continue;
            const int position = sectionViewportPosition(logique);
            // Positions grow with the visual index, so the first section past the dirty rectangle
            // ends the loop. Painting thus costs what is in view, not the number of rows.
            if (position > fin) break;
            const int taille = sectionSize(logique);
            int decalage = 0;
            if (horizontal) {
                for (int r = 0; r < m_grille->FixedRows(); ++r) {
                    const int h = m_grille->HauteurPx(r);
                    // The section gives the position along the header, and the running offset the
                    // position across it. A fixed row of height 0 is hidden: it is not drawn and
                    // adds nothing to the offset.
                    if (h > 0) m_grille->PeintFixe(p, QRect(position, decalage, taille, h), r, logique + m_grille->FixedCols());
                    decalage += h;
                }
            } else {
                for (int c = 0; c < m_grille->FixedCols(); ++c) {
                    const int w = m_grille->LargeurPx(c);
                    if (w > 0) m_grille->PeintFixe(p, QRect(decalage, position, w, taille), logique + m_grille->FixedRows(), c);
                    decalage += w;
                }
            }
        }
    }

private:
    GrilleFlex* m_grille;
};

// Where the fixed rows cross the fixed columns.
class CoinGrille : public QWidget {
public:
    explicit CoinGrille(GrilleFlex* grille) : QWidget(grille), m_grille(grille) {}

protected:
    // Walks the fixed rows and columns with the same pixel sizes as the two headers use, so the
    // corner's cells line up with theirs.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Couleurs::VersQColor(m_grille->BackColorBkg()));
        int y = 0;
        for (int r = 0; r < m_grille->FixedRows(); ++r) {
            const int h = m_grille->HauteurPx(r);
            int x = 0;
            for (int c = 0; c < m_grille->FixedCols(); ++c) {
                const int w = m_grille->LargeurPx(c);
                if (w > 0 && h > 0) m_grille->PeintFixe(p, QRect(x, y, w, h), r, c);
                x += w;
            }
            y += h;
        }
    }

private:
    GrilleFlex* m_grille;
};

} // namespace Grille

namespace {

// Size changes on a header without its per-change repaint, which would recompute every
// section position each time (a loop over many rows would then cost the square).
class SansMaj {
public:
    // Acts only if updates were on. A nested guard, as when ReappliqueTailles calls
    // AppliqueHauteur, finds them off and leaves them off, so the outermost one alone turns them
    // back on and repaints.
    explicit SansMaj(QWidget* w) : m_w(w), m_avant(w->updatesEnabled()) {
        if (m_avant) m_w->setUpdatesEnabled(false);
    }
    ~SansMaj() {
        if (m_avant) m_w->setUpdatesEnabled(true);
    }
    // A copy would turn the updates back on at its own end, while the first guard is still in use.
    SansMaj(const SansMaj&) = delete;
    SansMaj& operator=(const SansMaj&) = delete;

private:
    QWidget* m_w;
    bool m_avant;
};

// One bit per key, added together: Shift with Ctrl gives 1 + 2 = 3. TraiteSouris tests bit 1 to
// extend the selection.
int CodeShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// The one button that caused a press or release; a button without a code gives 0.
int CodeBouton(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// The buttons held during a move, as a sum: left and right together give 3.
int CodeBoutons(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

// The platform's key codes; 0 for a key it has no code for.
int CodeTouche(int cle) {
    // Qt numbers these keys like their upper-case ASCII characters, so they pass unchanged: A is
    // 65 and 0 is 48, whatever the Shift state.
    if ((cle >= Qt::Key_A && cle <= Qt::Key_Z) || (cle >= Qt::Key_0 && cle <= Qt::Key_9)) return cle;
    // The function keys follow one another in both numberings: F1 gives 112 and F5 gives 112 + 4 =
    // 116.
    if (cle >= Qt::Key_F1 && cle <= Qt::Key_F16) return 112 + (cle - Qt::Key_F1);
    switch (cle) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

// Changes the current cell's looks besides its colours; a style left empty is dropped.
template <typename F>
void ModifieStyle(ModeleGrille* m, int r, int c, F&& f) {
    // An invalid position, such as the cursor of an empty grid, changes nothing and notifies
    // nobody.
    if (!m->Valide(r, c)) return;
    m->ChangeAutres(r, c, f);
    m->CelluleModifiee(r, c);
}

// The empty case is answered first because std::clamp needs its low bound not above its high one,
// and n = 0 would give it 0 and -1. For n = 4, a value of 9 becomes 3.
int Borne(int v, int n) { return n <= 0 ? 0 : std::clamp(v, 0, n - 1); }

// A row height still to be fitted; shown as the default one meanwhile.
constexpr int HauteurEnAttente = -2;

} // namespace

// The model is set before the headers and the default sizes, which read it. The corner comes after
// both headers, and updateGeometries, which Qt may call meanwhile, tests for it. The model,
// headers, corner and delegate all have the grid as parent.
GrilleFlex::GrilleFlex(QWidget* parent) : QTableView(parent), m_modele(new ModeleGrille(this)) {
    setObjectName(QStringLiteral("FlexGrid"));  // the name the mouse-wheel hook looks for
    setModel(m_modele);
    m_haut = new Grille::EnTeteGrille(Qt::Horizontal, this);
    setHorizontalHeader(m_haut);
    m_gauche = new Grille::EnTeteGrille(Qt::Vertical, this);
    setVerticalHeader(m_gauche);
    m_coin = new Grille::CoinGrille(this);
    m_coin->hide();
    setCornerButtonEnabled(false);
    setItemDelegate(new Grille::DelegueGrille(this));
    setShowGrid(false);
    // Qt's own selection stays off: the cursor and the selected range are m_row, m_col, m_rowsel
    // and m_colsel, and EstSurlignee decides what is highlighted.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setTextElideMode(Qt::ElideRight);  // as the cells are painted
    // Scrolling by item makes the scroll bars count rows and columns instead of pixels, which
    // TopRow, LeftCol and their setters rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);

    // These four surfaces cover the body, the two headers and the corner. Tracking makes moves
    // arrive with no button held, and the filter brings them all to TraiteSouris.
    for (QWidget* surface : {viewport(), m_haut->viewport(), m_gauche->viewport(), static_cast<QWidget*>(m_coin)}) {
        surface->setMouseTracking(true);
        surface->installEventFilter(this);
    }
    // Sent for any change of the value, whether the user or SetTopRow caused it.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    // Fixed cells are outside the rows and columns the model shows to the view, so the view would
    // not repaint them by itself when they change.
    connect(m_modele, &ModeleGrille::FixesModifiees, this, [this] {
        m_haut->viewport()->update();
        m_gauche->viewport()->update();
        m_coin->update();
    });
    // A reset gives every header section its default size back.
    connect(m_modele, &QAbstractItemModel::modelReset, this, [this] { ReappliqueTailles(); });
    MajApparence();

    // The platform grid's start: two rows and two columns, one of each fixed.
    SetCols(2);
    SetRows(2);
    // The fixed counts come after the sizes so that there is a non-fixed cell to move to: the
    // cursor ends on row 1, column 1, the first cell that scrolls.
    SetFixedRows(1);
    SetFixedCols(1);
}

// Nothing to delete by hand: the objects made in the constructor are Qt children of the grid.
GrilleFlex::~GrilleFlex() = default;

qint64 GrilleFlex::AppelsDonnees() const { return m_modele->AppelsDonnees(); }
void GrilleFlex::RemetAppelsDonnees() { m_modele->RemetAppelsDonnees(); }

// ---- Structure -------------------------------------------------------------------------

int GrilleFlex::Rows() const { return m_modele->Lignes(); }
int GrilleFlex::Cols() const { return m_modele->Colonnes(); }
int GrilleFlex::FixedRows() const { return m_modele->LignesFixes(); }
int GrilleFlex::FixedCols() const { return m_modele->ColonnesFixes(); }

void GrilleFlex::SetRows(int n) {
    // Both counts are read before the model changes, because the tests below compare the old state
    // with the new one.
    const int avant = Rows();
    const int fixes = FixedRows();
    m_modele->SetLignes(n);
    // The first non-fixed row to appear takes the cursor out of the fixed rows.
    if (avant <= fixes && Rows() > FixedRows() && m_row < FixedRows()) m_row = m_rowsel = FixedRows();
    // After a shrink the cursor falls back to the last row left: on row 9 of 10, SetRows(4) brings
    // it to row 3. No cursor signal is sent.
    NormaliseCurseur();
    if (FixedRows() != fixes) MajFixes();
}

// The same steps as SetRows, for columns: a grid of one fixed column given five moves its cursor
// from column 0 to column 1.
void GrilleFlex::SetCols(int n) {
    const int avant = Cols();
    const int fixes = FixedCols();
    m_modele->SetColonnes(n);
    if (avant <= fixes && Cols() > FixedCols() && m_col < FixedCols()) m_col = m_colsel = FixedCols();
    NormaliseCurseur();
    // The headers are laid out again only when the change of size also changed the fixed count.
    if (FixedCols() != fixes) MajFixes();
}

// A cursor caught in the newly fixed rows moves to the first row below them, and its selection
// with it. When every row is fixed there is no such row and it stays where it is.
void GrilleFlex::SetFixedRows(int n) {
    m_modele->SetLignesFixes(n);
    if (m_row < FixedRows() && FixedRows() < Rows()) m_row = m_rowsel = FixedRows();
    NormaliseCurseur();
    MajFixes();
}

void GrilleFlex::SetFixedCols(int n) {
    m_modele->SetColonnesFixes(n);
    if (m_col < FixedCols() && FixedCols() < Cols()) m_col = m_colsel = FixedCols();
    NormaliseCurseur();
    MajFixes();
}

// Brings the four cursor values back inside the grid after its size changed; in an empty grid they
// all become 0. Call it after the model has its new size, since it reads Rows and Cols.
void GrilleFlex::NormaliseCurseur() {
    m_row = Borne(m_row, Rows());
    m_rowsel = Borne(m_rowsel, Rows());
    m_col = Borne(m_col, Cols());
    m_colsel = Borne(m_colsel, Cols());
}

// ---- Cursor ------------------------------------------------------------------------------

void GrilleFlex::SetRow(int r) {
    // A row outside the grid is ignored rather than clamped. A fixed row is accepted, as code may
    // style fixed cells through the cursor, and the row selection shrinks to this one row.
    if (r < 0 || r >= Rows()) return;
    m_row = m_rowsel = r;
    MajCurseur();
}

void GrilleFlex::SetCol(int c) {
    if (c < 0 || c >= Cols()) return;
    m_col = m_colsel = c;
    MajCurseur();
}

// Moves only the far end of the selection. m_row stays as the anchor, so the selected rows run
// between the two in either direction.
void GrilleFlex::SetRowSel(int r) {
    if (r < 0 || r >= Rows()) return;
    m_rowsel = r;
    MajCurseur();
}

void GrilleFlex::SetColSel(int c) {
    if (c < 0 || c >= Cols()) return;
    m_colsel = c;
    MajCurseur();
}

void GrilleFlex::MajCurseur() {
    // The whole body is repainted because the highlight and the focus frame may leave and enter
    // cells anywhere in view. While redraw is off nothing is asked for, and SetRedraw repaints
    // later.
    if (m_redraw) viewport()->update();
}

// ---- Texts -------------------------------------------------------------------------------

QString GrilleFlex::TextMatrix(int r, int c) const { return m_modele->Texte(r, c).toString(); }
// The view does not own its characters. A caller that keeps the text beyond a change of the grid
// should take the QString from TextMatrix.
QStringView GrilleFlex::VueTextMatrix(int r, int c) const { return m_modele->Texte(r, c); }
void GrilleFlex::SetTextMatrix(int r, int c, const QString& texte) {
    // A row's height is fitted to the texts it had when loaded.
    if (r >= 0 && r < Rows()) Ajuste(r);
    m_modele->SetTexte(r, c, texte);
}
void GrilleFlex::DebutLot() { m_modele->DebutLot(); }
void GrilleFlex::FinLot() { m_modele->FinLot(); }

void GrilleFlex::SetTextesLigne(int r, int c, const QStringList& textes) {
    // Fits a waiting height before the texts change, as SetTextMatrix does.
    if (r >= 0 && r < Rows()) Ajuste(r);
    m_modele->SetTextesLigne(r, c, textes);
}

// The ends are sorted first because the selection may have been drawn upwards or leftwards: m_row
// 6 with m_rowsel 3 gives rows 3 to 6. Rows are separated by a lone carriage return here, unlike
// TexteLignes.
QString GrilleFlex::Clip() const {
    return m_modele->TexteZone(std::min(m_row, m_rowsel), std::max(m_row, m_rowsel), std::min(m_col, m_colsel),
                               std::max(m_col, m_colsel), u"\r");
}

void GrilleFlex::SetClip(const QString& texte) {
    // Waiting heights are fitted to the old texts before any of them is replaced. The test against
    // Rows() matters for an empty grid, where the cursor is 0 and no row 0 exists.
    for (int r = std::min(m_row, m_rowsel); r <= std::max(m_row, m_rowsel) && r < Rows(); ++r) Ajuste(r);
    m_modele->RemplitZone(std::min(m_row, m_rowsel), std::min(m_col, m_colsel), std::max(m_row, m_rowsel),
                          std::max(m_col, m_colsel), texte);
}

void GrilleFlex::AddItem(const QString& texte, int index) {
    // -1 means after the last row. An index equal to Rows() means the same and is accepted, while
    // anything beyond is ignored.
    if (index == -1) index = Rows();
    if (index < 0 || index > Rows()) return;
    const int avant = Rows();
    m_modele->InsereLigne(index, texte, 0);
    if (avant <= FixedRows() && m_row < FixedRows() && Rows() > FixedRows()) m_row = m_rowsel = FixedRows();
    NormaliseCurseur();
    // A row inserted among the fixed ones changes which rows are fixed and maybe their heights, so
    // the headers and corner are laid out again.
    if (index < FixedRows()) MajFixes();
}

bool GrilleFlex::RemoveItem(int index) {
    // A refusal by the model leaves the cursor alone. After a removal, a cursor that was on the
    // last row moves up to the new last one.
    if (!m_modele->SupprimeLigne(index)) return false;
    NormaliseCurseur();
    return true;
}

void GrilleFlex::Clear() { m_modele->Vide(); }

int GrilleFlex::AjouteLignes(const QString& texte, int position, int colonne) {
    // The row count is taken before the insertion; ApresAjout needs it to tell whether these are
    // the first non-fixed rows.
    const int avant = Rows();
    const int n = m_modele->InsereTexte(texte, position, colonne);
    ApresAjout(avant, position);
    return n;
}

int GrilleFlex::AjouteLignes(const std::vector<QStringView>& lignes, int position, int colonne, bool a_part) {
    const int avant = Rows();
    const int n = m_modele->InsereLignes(lignes, position, colonne, a_part);
    ApresAjout(avant, position);
    return n;
}

void GrilleFlex::ReserveLignes(int n) { m_modele->ReserveLignes(n); }

// The common end of both AjouteLignes: a cursor held in the fixed rows for want of others moves to
// the first non-fixed row. A negative position is not taken as one among the fixed rows.
void GrilleFlex::ApresAjout(int avant, int position) {
    if (avant <= FixedRows() && m_row < FixedRows() && Rows() > FixedRows()) m_row = m_rowsel = FixedRows();
    NormaliseCurseur();
    if (position >= 0 && position < FixedRows()) MajFixes();
}

QString GrilleFlex::TexteLignes(int premiere, int derniere, int colonne) const {
    // From the given column to the last one, with a carriage return and line feed between rows.
    return m_modele->TexteZone(premiere, derniere, colonne, Cols() - 1, u"\r\n");
}

// Appends to the caller's string instead of returning a new one, so that a long text can be built
// from several ranges without joining copies.
void GrilleFlex::AjouteTexteLignes(QString& texte, int premiere, int derniere, int colonne, qsizetype en_plus) const {
    m_modele->AjouteTexteZone(texte, premiere, derniere, colonne, Cols() - 1, u"\r\n", en_plus);
}

// ---- Style of the current cell ------------------------------------------------------------

quint32 GrilleFlex::CellBackColor() const {
    const auto s = m_modele->Style(m_row, m_col);
    return s ? s->fond : 0;
}

QColor GrilleFlex::CellFondAffiche() const {
    if (const quint32 fond = CellBackColor(); fond != 0) return Couleurs::VersQColor(fond);
    // A cell is fixed as soon as its row or its column is, so both are tested.
    const bool fixe = m_row < FixedRows() || m_col < FixedCols();
    return Couleurs::VersQColor(fixe ? BackColorFixed() : BackColor());
}

void GrilleFlex::SetCellBackColor(quint32 couleur) {
    if (!m_modele->Valide(m_row, m_col)) return;
    // Only the low 24 bits, the three colour bytes, are stored. Colours have their own setters in
    // the model, apart from the styles changed through ModifieStyle.
    m_modele->SetFond(m_row, m_col, couleur & 0xFFFFFF);
    m_modele->CelluleModifiee(m_row, m_col);
}

// Colours several cells of one given row without moving the cursor, unlike the setters around it.
void GrilleFlex::SetCellsBackColor(int r, const std::vector<int>& colonnes, quint32 couleur) {
    if (r < 0 || r >= Rows()) return;
    m_modele->SetFondCellules(r, colonnes, couleur & 0xFFFFFF);
}

quint32 GrilleFlex::CellForeColor() const {
    const auto s = m_modele->Style(m_row, m_col);
    return s ? s->encre : 0;
}

void GrilleFlex::SetCellForeColor(quint32 couleur) {
    if (!m_modele->Valide(m_row, m_col)) return;
    m_modele->SetEncre(m_row, m_col, couleur & 0xFFFFFF);
    m_modele->CelluleModifiee(m_row, m_col);
}

bool GrilleFlex::CellFontBold() const {
    const auto s = m_modele->Style(m_row, m_col);
    // A negative value means the cell says nothing about bold, and the grid's font decides. Italic
    // and underline work alike.
    return s && s->gras >= 0 ? s->gras != 0 : font().bold();
}

void GrilleFlex::SetCellFontBold(bool oui) {
    // False is stored as 0 and not as unset, so a cell can be plain in a grid whose font is bold.
    ModifieStyle(m_modele, m_row, m_col, [&](Grille::AutresStyles& s) { s.gras = oui ? 1 : 0; });
}

bool GrilleFlex::CellFontItalic() const {
    const auto s = m_modele->Style(m_row, m_col);
    return s && s->italique >= 0 ? s->italique != 0 : font().italic();
}

void GrilleFlex::SetCellFontItalic(bool oui) {
    ModifieStyle(m_modele, m_row, m_col, [&](Grille::AutresStyles& s) { s.italique = oui ? 1 : 0; });
}

bool GrilleFlex::CellFontUnderline() const {
    const auto s = m_modele->Style(m_row, m_col);
    return s && s->souligne >= 0 ? s->souligne != 0 : font().underline();
}

void GrilleFlex::SetCellFontUnderline(bool oui) {
    ModifieStyle(m_modele, m_row, m_col, [&](Grille::AutresStyles& s) { s.souligne = oui ? 1 : 0; });
}

double GrilleFlex::CellFontSize() const {
    const auto s = m_modele->Style(m_row, m_col);
    if (s && s->taille > 0) return s->taille;
    const QFont f = font();
    // A font sized in pixels has no point size and Qt answers -1; the pixels are then converted at
    // 96 to the inch, so 16 pixels give 12 points.
    return f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / 96.0;
}

void GrilleFlex::SetCellFontSize(double points) {
    // 0 is read back as no size of its own, so a size that is zero or negative is not stored.
    if (points <= 0) return;
    ModifieStyle(m_modele, m_row, m_col, [&](Grille::AutresStyles& s) { s.taille = float(points); });
}

QString GrilleFlex::CellFontName() const {
    const auto s = m_modele->Style(m_row, m_col);
    return s && !s->police.isEmpty() ? s->police : font().family();
}

void GrilleFlex::SetCellFontName(const QString& nom) {
    // An empty name gives the cell the grid's font family back, since CellFontName reads it as
    // unset.
    ModifieStyle(m_modele, m_row, m_col, [&](Grille::AutresStyles& s) { s.police = nom; });
}

int GrilleFlex::CellAlignment() const {
    const auto s = m_modele->Style(m_row, m_col);
    // An unset alignment reads as the general one, which SetCellAlignment in turn stores as unset.
    // Setting it therefore leaves no trace that would keep an otherwise empty style alive.
    return s && s->alignement >= 0 ? s->alignement : Grille::AlignementGeneral;
}

void GrilleFlex::SetCellAlignment(int code) {
    if (code < 0 || code > Grille::AlignementGeneral) return;
    // General is what a cell without an alignment of its own has.
    ModifieStyle(m_modele, m_row, m_col,
                 [&](Grille::AutresStyles& s) { s.alignement = qint8(code == Grille::AlignementGeneral ? -1 : code); });
}

QPixmap GrilleFlex::CellPicture() const {
    const auto s = m_modele->Style(m_row, m_col);
    return s ? s->image : QPixmap();
}

void GrilleFlex::SetCellPicture(const QPixmap& image) {
    // A null pixmap takes the picture away: painting and text placement both skip a null image.
    ModifieStyle(m_modele, m_row, m_col, [&](Grille::AutresStyles& s) { s.image = image; });
}

// Sets up to three looks of the current cell with a single notification, so filling many cells
// costs one change each. An absent value is handed on as absent; with all three absent nothing is
// done.
void GrilleFlex::SetCellCouleursImage(std::optional<quint32> fond, std::optional<quint32> encre, const QPixmap* image) {
    if ((!fond && !encre && !image) || !m_modele->Valide(m_row, m_col)) return;
    if (fond) *fond &= 0xFFFFFF;
    if (encre) *encre &= 0xFFFFFF;
    m_modele->SetCouleursImage(m_row, m_col, fond, encre, image);
    m_modele->CelluleModifiee(m_row, m_col);
}

int GrilleFlex::CellPictureAlignment() const {
    const auto s = m_modele->Style(m_row, m_col);
    return s && s->alignement_image >= 0 ? s->alignement_image : 1;
}

void GrilleFlex::SetCellPictureAlignment(int code) {
    if (code < 0 || code > 8) return;
    // Code 1 is the default that CellPictureAlignment gives for an unset value, so it is stored as
    // -1 and reads back as 1.
    ModifieStyle(m_modele, m_row, m_col, [&](Grille::AutresStyles& s) { s.alignement_image = qint8(code == 1 ? -1 : code); });
}

// ---- Sizes -------------------------------------------------------------------------------

int GrilleFlex::HauteurDefautPx() const { return fontMetrics().height() + 3; }
int GrilleFlex::LargeurDefautPx() const { return 64; }

int GrilleFlex::HauteurPx(int r) const {
    const int h = m_modele->Hauteur(r);
    // Any negative height shows as the default, both the plain -1 and the mark of a row still
    // waiting. This does not fit the row: callers that need the final height call Ajuste first.
    return h < 0 ? HauteurDefautPx() : Twips::VersPixels(h);
}

int GrilleFlex::LargeurPx(int c) const {
    const int w = m_modele->Largeur(c);
    return w < 0 ? LargeurDefautPx() : Twips::VersPixels(w);
}

// Sums the heights of the fixed rows; one hidden by a height of 0 takes no room.
int GrilleFlex::HauteurFixesPx() const {
    int h = 0;
    for (int r = 0; r < FixedRows(); ++r) h += HauteurPx(r);
    return h;
}

int GrilleFlex::LargeurFixesPx() const {
    int w = 0;
    for (int c = 0; c < FixedCols(); ++c) w += LargeurPx(c);
    return w;
}

// Answers in twips and turns the default into a real width, so a caller never sees -1. 0 means
// hidden, or a column outside the grid.
int GrilleFlex::ColWidth(int c) const {
    if (c < 0 || c >= Cols()) return 0;
    const int w = m_modele->Largeur(c);
    return w < 0 ? Twips::DePixels(LargeurDefautPx()) : w;
}

void GrilleFlex::SetColWidth(int c, int twips) {
    if (c < 0 || c >= Cols()) return;
    // Any negative width is stored as -1, the default.
    m_modele->SetLargeur(c, std::max(-1, twips));
    AppliqueLargeur(c);
}

int GrilleFlex::RowHeight(int r) const {
    if (r < 0 || r >= Rows()) return 0;
    // Reading the height of a waiting row fits it on the spot, so the caller gets the final value.
    // This method is const, yet it may change the model and the layout.
    Ajuste(r);
    const int h = m_modele->Hauteur(r);
    return h < 0 ? Twips::DePixels(HauteurDefautPx()) : h;
}

void GrilleFlex::SetRowHeight(int r, int twips) {
    if (r < 0 || r >= Rows()) return;
    // Negative heights all become -1, which also keeps callers from storing by accident the -2
    // that marks a waiting row. Setting a height on a waiting row removes its mark, so the fit
    // never overrides it.
    m_modele->SetHauteur(r, std::max(-1, twips));
    AppliqueHauteur(r);
}

int GrilleFlex::ColAlignment(int c) const {
    if (c < 0 || c >= Cols()) return Grille::AlignementGeneral;
    return m_modele->AlignementColonne(c);
}

void GrilleFlex::SetColAlignment(int c, int code) {
    if (c < 0 || c >= Cols() || code < 0 || code > Grille::AlignementGeneral) return;
    m_modele->SetAlignementColonne(c, code);
}

void GrilleFlex::SetColFinAffichee(int c, const QString& fin) {
    if (c < 0 || c >= Cols()) return;
    m_modele->SetFinAffichee(c, fin);
}

void GrilleFlex::SetColWordWrap(int c, bool oui) {
    if (c < 0 || c >= Cols()) return;
    m_modele->SetRetourLigne(c, oui);
}

void GrilleFlex::HauteurAAjuster(int r) {
    // Only a non-fixed row at the default height is marked. A height set by hand stays, a hidden
    // row stays hidden, and a row already waiting is left so.
    if (r < FixedRows() || r >= Rows() || m_modele->Hauteur(r) != -1) return;
    m_modele->SetHauteur(r, HauteurEnAttente);
}

void GrilleFlex::Ajuste(int r) const {
    if (m_modele->Hauteur(r) != HauteurEnAttente) return;
    // The mark goes before the callback runs. The callback may read the row's height or change its
    // texts, which leads back here, and with the mark still on it would call itself without end.
    // If the callback sets no height, the row keeps the default.
    m_modele->SetHauteur(r, -1);
    if (m_ajusteur) m_ajusteur(r);
}

// Fits rows from r, downwards with a step of 1 or upwards with -1, until their heights fill the
// body or the rows run out. With a body of 300 pixels and rows of 20, it stops after 15 rows,
// however many the grid holds.
void GrilleFlex::AjusteLignes(int r, int pas) const {
    const int fin = viewport()->height();
    for (int y = 0; r >= FixedRows() && r < Rows() && y < fin; r += pas) {
        Ajuste(r);
        // The size is read after the fit, which may have changed it. Hidden rows add nothing, so
        // the walk goes past them to enough visible ones.
        if (!isRowHidden(r - FixedRows())) y += m_gauche->sectionSize(r - FixedRows());
    }
}

// Fits the rows in view from the top one down. Anything that reads row positions calls this first,
// as one late fit would shift all the rows under it.
void GrilleFlex::AjusteVue() const {
    if (m_ajusteur) AjusteLignes(TopRow(), 1);
}

bool GrilleFlex::viewportEvent(QEvent* e) {
    // Done before the view handles the paint, so the rows are already at their final places when
    // they are drawn.
    if (e->type() == QEvent::Paint) AjusteVue();
    return QTableView::viewportEvent(e);
}

void GrilleFlex::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // The rows that may end up in view around it, as the view places it.
    if (m_ajusteur && index.isValid()) {
        // The target row may end at the top or the bottom of the body, so a page is fitted on both
        // sides of it. Otherwise rows would change size after the scroll and could push the target
        // out of view.
        AjusteLignes(index.row() + FixedRows(), -1);
        AjusteLignes(index.row() + FixedRows(), 1);
    }
    QTableView::scrollTo(index, hint);
}

// Copies one row's height from the model to its header section. Fixed rows have no section; they
// are drawn from the model's heights, so a new layout is enough.
void GrilleFlex::AppliqueHauteur(int r) {
    if (r < FixedRows()) {
        MajFixes();
        return;
    }
    const int v = r - FixedRows();
    const int h = m_modele->Hauteur(r);
    SansMaj garde(m_gauche);
    // Height 0 hides the row instead of giving it an empty section, so the view skips it.
    if (h == 0) {
        if (!isRowHidden(v)) setRowHidden(v, true);
        return;
    }
    // Shown again before its size is compared and set, because Qt reports 0 for a hidden section.
    if (isRowHidden(v)) setRowHidden(v, false);
    const int px = h < 0 ? HauteurDefautPx() : Twips::VersPixels(h);
    // Resizing makes Qt lay out and signal, so an unchanged size is left alone.
    if (m_gauche->sectionSize(v) != px) m_gauche->resizeSection(v, px);
}

// The same as AppliqueHauteur, for a column and the horizontal header: 0 hides, a negative width
// gives the default, and a fixed column only needs the headers laid out.
void GrilleFlex::AppliqueLargeur(int c) {
    if (c < FixedCols()) {
        MajFixes();
        return;
    }
    const int v = c - FixedCols();
    const int w = m_modele->Largeur(c);
    SansMaj garde(m_haut);
    if (w == 0) {
        if (!isColumnHidden(v)) setColumnHidden(v, true);
        return;
    }
    if (isColumnHidden(v)) setColumnHidden(v, false);
    const int px = w < 0 ? LargeurDefautPx() : Twips::VersPixels(w);
    if (m_haut->sectionSize(v) != px) m_haut->resizeSection(v, px);
}

// Brings the model's sizes back to the sections after Qt has given them all the default. Negative
// heights and widths are skipped since the default already suits them. The guards cover the whole
// run, so a grid of many rows repaints its headers once.
void GrilleFlex::ReappliqueTailles() {
    SansMaj garde_g(m_gauche);
    SansMaj garde_h(m_haut);
    for (int r = FixedRows(); r < Rows(); ++r) {
        if (m_modele->Hauteur(r) >= 0) AppliqueHauteur(r);
    }
    for (int c = FixedCols(); c < Cols(); ++c) {
        if (m_modele->Largeur(c) >= 0) AppliqueLargeur(c);
    }
    MajFixes();
}

void GrilleFlex::MajFixes() {
    m_haut->setVisible(FixedRows() > 0);
    m_gauche->setVisible(FixedCols() > 0);
    // The headers' size hints have changed; updateGeometries then moves the body and the corner to
    // match. Without it the fixed cells would be drawn into the old space.
    m_haut->updateGeometry();
    m_gauche->updateGeometry();
    updateGeometries();
    if (m_redraw) {
        m_haut->viewport()->update();
        m_gauche->viewport()->update();
        m_coin->update();
    }
}

void GrilleFlex::updateGeometries() {
    // The scroll bar's end is the last page of rows.
    if (m_ajusteur && m_gauche) AjusteLignes(Rows() - 1, -1);
    // The view places the headers here, so the corner has to follow after it.
    QTableView::updateGeometries();
    if (!m_coin) return;  // still being built
    const bool coin = FixedRows() > 0 && FixedCols() > 0;
    if (coin) {
        // Covers the crossing of the two headers, in the grid's coordinates, and is raised above
        // them. It is there only when both kinds of fixed cells exist.
        m_coin->setGeometry(m_gauche->x(), m_haut->y(), m_gauche->width(), m_haut->height());
        m_coin->raise();
    }
    m_coin->setVisible(coin);
}

void GrilleFlex::MajApparence() {
    // The model hands out the font with each cell to draw, so it gets the new one first; the
    // default row height below comes from the same font.
    m_modele->Apparences().police = font();
    {
        SansMaj garde_g(m_gauche);
        SansMaj garde_h(m_haut);
        m_gauche->setDefaultSectionSize(HauteurDefautPx());
        m_haut->setDefaultSectionSize(LargeurDefautPx());
    }
    // Setting a default size resizes every section: the sizes set by hand come back.
    ReappliqueTailles();
    QPalette palette = viewport()->palette();
    // Base is the colour the view fills its empty space with, beside the last column and below the
    // last row.
    palette.setColor(QPalette::Base, Couleurs::VersQColor(m_fond_vide));
    viewport()->setPalette(palette);
}

void GrilleFlex::changeEvent(QEvent* e) {
    QTableView::changeEvent(e);
    // A new font changes the default row height, so all the sections are sized again, after the
    // base class has dealt with the event.
    if (e->type() == QEvent::FontChange) MajApparence();
}

// ---- Geometry ------------------------------------------------------------------------------

int GrilleFlex::HautLignePx(int r) const {
    // The rows in view are fitted first, or the answer could change at the next paint.
    AjusteVue();
    if (r < FixedRows()) {
        int y = m_haut->y() - contentsRect().y();
        for (int k = 0; k < r; ++k) y += HauteurPx(k);
        return y;
    }
    // Measured from inside the grid's frame, as for the fixed rows above. A row scrolled off the
    // top gives a position above the body's top edge.
    return viewport()->y() - contentsRect().y() + m_gauche->sectionViewportPosition(r - FixedRows());
}

// The column counterpart of HautLignePx. Nothing has to be fitted first, as column widths never
// wait.
int GrilleFlex::GaucheColonnePx(int c) const {
    if (c < FixedCols()) {
        int x = m_gauche->x() - contentsRect().x();
        for (int k = 0; k < c; ++k) x += LargeurPx(k);
        return x;
    }
    return viewport()->x() - contentsRect().x() + m_haut->sectionViewportPosition(c - FixedCols());
}

// In twips from the inside of the frame, like the other three measures of the current cell; 0 when
// the cursor is on no valid cell.
int GrilleFlex::CellLeft() const {
    if (!m_modele->Valide(m_row, m_col)) return 0;
    return Twips::DePixels(GaucheColonnePx(m_col));
}

int GrilleFlex::CellTop() const {
    if (!m_modele->Valide(m_row, m_col)) return 0;
    return Twips::DePixels(HautLignePx(m_row));
}

int GrilleFlex::CellWidth() const {
    if (!m_modele->Valide(m_row, m_col)) return 0;
    return m_modele->Largeur(m_col) == 0 ? 0 : Twips::DePixels(LargeurPx(m_col));
}

int GrilleFlex::CellHeight() const {
    if (!m_modele->Valide(m_row, m_col)) return 0;
    // The current row may be out of view, where AjusteVue does not reach, so it is fitted by
    // itself.
    Ajuste(m_row);
    return m_modele->Hauteur(m_row) == 0 ? 0 : Twips::DePixels(HauteurPx(m_row));
}

// Finds the grid cell under a point given from the inside of the frame. The row and the column are
// sought separately and either can be -1: beside the last column the row may still be found.
std::pair<int, int> GrilleFlex::CelluleA(QPoint client) const {
    AjusteVue();
    // The top left corner of the scrolling body. Above it are the fixed rows and to its left the
    // fixed columns, whose cells are found by adding up sizes.
    const QPoint corps = viewport()->geometry().topLeft() - contentsRect().topLeft();
    int r = -1;
    if (client.y() < corps.y()) {
        int y = client.y();
        for (int k = 0; k < FixedRows(); ++k) {
            const int h = HauteurPx(k);
            // y becomes the distance into row k. With two fixed rows of 20 pixels, a y of 25
            // misses row 0, becomes 5 and lands in row 1. A negative y matches no row, and neither
            // does a hidden row.
            if (y >= 0 && y < h) {
                r = k;
                break;
            }
            y -= h;
        }
    } else {
        // The header takes scrolling and hidden rows into account, and answers -1 below the last
        // row.
        const int v = m_gauche->logicalIndexAt(client.y() - corps.y());
        if (v >= 0) r = v + FixedRows();
    }
    int c = -1;
    if (client.x() < corps.x()) {
        int x = client.x();
        for (int k = 0; k < FixedCols(); ++k) {
            const int w = LargeurPx(k);
            if (x >= 0 && x < w) {
                c = k;
                break;
            }
            x -= w;
        }
    } else {
        const int v = m_haut->logicalIndexAt(client.x() - corps.x());
        if (v >= 0) c = v + FixedCols();
    }
    return {r, c};
}

// ---- Scrolling -----------------------------------------------------------------------------

int GrilleFlex::TopRow() const { return FixedRows() + verticalScrollBar()->value(); }

void GrilleFlex::SetTopRow(int r) {
    if (r < FixedRows() || r >= Rows()) return;
    // The scroll bar limits the value to its own end, so a row of the last page comes into view
    // without reaching the top.
    verticalScrollBar()->setValue(r - FixedRows());
}

int GrilleFlex::LeftCol() const { return FixedCols() + horizontalScrollBar()->value(); }

void GrilleFlex::SetLeftCol(int c) {
    if (c < FixedCols() || c >= Cols()) return;
    horizontalScrollBar()->setValue(c - FixedCols());
}

// True only for a row wholly in view: in a body of 300 pixels, a row at 290 that is 20 high ends
// at 310 and does not count.
bool GrilleFlex::RowIsVisible(int r) const {
    if (r < 0 || r >= Rows()) return false;
    if (r < FixedRows()) return HauteurPx(r) > 0;
    AjusteVue();
    // The row asked for may be past the ones just fitted, and its own height takes part in the
    // test.
    Ajuste(r);
    const int v = r - FixedRows();
    if (isRowHidden(v)) return false;
    const int y = rowViewportPosition(v);
    return y >= 0 && y + rowHeight(v) <= viewport()->height();
}

bool GrilleFlex::ColIsVisible(int c) const {
    if (c < 0 || c >= Cols()) return false;
    if (c < FixedCols()) return LargeurPx(c) > 0;
    const int v = c - FixedCols();
    if (isColumnHidden(v)) return false;
    const int x = columnViewportPosition(v);
    return x >= 0 && x + columnWidth(v) <= viewport()->width();
}

void GrilleFlex::MontreCellule(int r, int c) {
    // With no non-fixed row or column there is no cell the view could scroll to.
    if (m_modele->rowCount() == 0 || m_modele->columnCount() == 0) return;
    // A fixed row is in view already, so the current top row stands in for it and the grid scrolls
    // sideways only; a fixed column works the same way.
    const int v = r >= FixedRows() ? r - FixedRows() : std::max(0, TopRow() - FixedRows());
    const int h = c >= FixedCols() ? c - FixedCols() : std::max(0, LeftCol() - FixedCols());
    scrollTo(m_modele->index(std::min(v, m_modele->rowCount() - 1), std::min(h, m_modele->columnCount() - 1)));
}

// ---- Display -------------------------------------------------------------------------------

void GrilleFlex::SetRedraw(bool oui) {
    // A repeated call does nothing, so calls don't nest: the first SetRedraw(true) ends the pause
    // however many times it was asked for.
    if (oui == m_redraw) return;
    m_redraw = oui;
    // The model's silence is lifted before updates come back, so it notifies normally again by the
    // time of the repaint.
    m_modele->SetSilence(!oui);
    // Turning updates back on repaints the grid and its headers once.
    setUpdatesEnabled(oui);
}

void GrilleFlex::Refresh() {
    viewport()->update();
    m_haut->viewport()->update();
    m_gauche->viewport()->update();
    m_coin->update();
}

void GrilleFlex::SetWordWrap(bool oui) {
    m_word_wrap = oui;
    // Wrapping changes how texts are broken at paint time, not the row heights.
    Refresh();
}

void GrilleFlex::SetHighLight(int mode) {
    // Modes outside the known range are ignored and the present one kept.
    if (mode < HighlightNever || mode > HighlightWithFocus) return;
    m_highlight = mode;
    Refresh();
}

quint32 GrilleFlex::BackColor() const { return m_modele->Apparences().fond; }
void GrilleFlex::SetBackColor(quint32 couleur) {
    // Kept in the model, which gives each cell its colours when asked; a repaint is enough to show
    // the change.
    m_modele->Apparences().fond = couleur & 0xFFFFFF;
    Refresh();
}
quint32 GrilleFlex::ForeColor() const { return m_modele->Apparences().encre; }
void GrilleFlex::SetForeColor(quint32 couleur) {
    m_modele->Apparences().encre = couleur & 0xFFFFFF;
    Refresh();
}
quint32 GrilleFlex::BackColorFixed() const { return m_modele->Apparences().fond_fixe; }
void GrilleFlex::SetBackColorFixed(quint32 couleur) {
    m_modele->Apparences().fond_fixe = couleur & 0xFFFFFF;
    Refresh();
}
quint32 GrilleFlex::ForeColorFixed() const { return m_modele->Apparences().encre_fixe; }
void GrilleFlex::SetForeColorFixed(quint32 couleur) {
    m_modele->Apparences().encre_fixe = couleur & 0xFFFFFF;
    Refresh();
}

void GrilleFlex::SetBackColorBkg(quint32 couleur) {
    m_fond_vide = couleur & 0xFFFFFF;
    // The palette colours the body's empty space, while the headers and corner read BackColorBkg
    // when they paint. Both need the new value.
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, Couleurs::VersQColor(m_fond_vide));
    viewport()->setPalette(palette);
    Refresh();
}

void GrilleFlex::SetGridColor(quint32 couleur) {
    m_couleur_lignes = couleur & 0xFFFFFF;
    Refresh();
}

// The current cell keeps its normal colours inside the highlighted range, so it stands out from
// the rest. Fixed cells are never highlighted, nor is the row -1 used for a heading without rows.
bool GrilleFlex::EstSurlignee(int r, int c) const {
    if (m_highlight == HighlightNever || (m_highlight == HighlightWithFocus && !hasFocus())) return false;
    if (r < FixedRows() || c < FixedCols() || (r == m_row && c == m_col)) return false;
    return r >= std::min(m_row, m_rowsel) && r <= std::max(m_row, m_rowsel) && c >= std::min(m_col, m_colsel) &&
           c <= std::max(m_col, m_colsel);
}

void GrilleFlex::paintEvent(QPaintEvent* e) {
    QTableView::paintEvent(e);
    // With no row at all there is no fixed row to carry the column titles, so the callback, when
    // set, provides them for drawing over the empty body.
    if (Rows() > 0 || !m_entete_sans_lignes) return;
    const EnteteSansLignes entete = m_entete_sans_lignes();
    QPainter p(viewport());
    // Built by hand because the model has no cell to describe; it is marked fixed to get the fixed
    // cells' line colour.
    AffichageCellule a;
    a.fond = Couleurs::VersQColor(entete.fond);
    a.encre = Couleurs::VersQColor(entete.encre);
    a.police = font();
    a.alignement = Qt::AlignCenter;
    a.fixe = true;
    const int hauteur = HauteurDefautPx();
    int x = 0;
    for (const auto& [titre, largeur] : entete.colonnes) {
        const int w = Twips::VersPixels(largeur);
        // A hidden column takes no room and has no title.
        if (w <= 0) continue;
        a.texte = titre;
        // Row and column -1 match neither the cursor nor the selection, so these titles get no
        // highlight and no focus frame.
        PeintCellule(p, QRect(x, 0, w, hauteur), -1, -1, a);
        x += w;
    }
}

void GrilleFlex::PeintFixe(QPainter& p, const QRect& rect, int r, int c) const {
    PeintCellule(p, rect, r, c, m_modele->Affichage(r, c));
}

namespace {

// A text too long for its cell ends in an ellipsis where it stops: on each of its lines, or,
// when the grid wraps its texts, on the last line that fits the cell's height.
QString TexteQuiTient(const QString& texte, const QFont& police, const QSize& place, bool retour, bool* coupe) {
    // The flag is only ever raised here, so the caller must start it at false. Measures use the
    // cell's own font, which may differ from the grid's.
    const QFontMetrics fm(police);
    if (!retour) {
        // Without wrapping only the line feeds in the text make lines, and each line is shortened
        // by itself.
        QStringList lignes = texte.split('\n');
        for (QString& ligne : lignes)
            if (fm.horizontalAdvance(ligne) > place.width()) {
                ligne = fm.elidedText(ligne, Qt::ElideRight, place.width());
                // Too narrow even for an ellipsis: nothing rather than a piece of a letter.
                if (fm.horizontalAdvance(ligne) > place.width()) ligne.clear();
                *coupe = true;
            }
        return *coupe ? lignes.join('\n') : texte;
    }
    // A word longer than the cell breaks where it must, as the lines below do.
    const QRect entier = fm.boundingRect(QRect(QPoint(), place), Qt::TextWordWrap, texte);
    // The usual case: the text fits once wrapped, goes back unchanged, and the line by line layout
    // below is spared.
    if (entier.height() <= place.height() && entier.width() <= place.width()) return texte;
    QString suite = texte;
    // QTextLayout does not break a line at a line feed but does at Unicode's line separator. One
    // character replaces the other, so positions in the text stay valid.
    suite.replace('\n', QChar::LineSeparator);
    QTextLayout mise_en_page(suite, police);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    mise_en_page.setTextOption(option);
    mise_en_page.beginLayout();
    QStringList lignes;
    qreal y = 0;
    for (QTextLine ligne = mise_en_page.createLine(); ligne.isValid(); ligne = mise_en_page.createLine()) {
        ligne.setLineWidth(place.width());
        // A line is the last when one more would not fit below it. With lines of 16 in a height of
        // 40, the first ends at 16 and leaves room up to 32; the second ends at 32, a third would
        // need 48, so the second takes the rest. The count limit keeps very long texts from
        // costing too much.
        const qreal bas = y + ligne.height();
        // The last line that fits takes the rest of the text, shortened.
        if (ligne.textStart() + ligne.textLength() < suite.size() &&
            (bas + fm.height() > place.height() || lignes.size() > 200)) {
            // Line breaks in the rest become spaces so that it stays on one line when shortened.
            lignes << fm.elidedText(suite.mid(ligne.textStart()).replace(QChar::LineSeparator, ' '), Qt::ElideRight,
                                    place.width());
            *coupe = true;
            break;
        }
        // Trimming removes the separator or space the line ended with; the join at the end puts a
        // single line feed there.
        lignes << suite.mid(ligne.textStart(), ligne.textLength()).trimmed();
        y = bas;
    }
    mise_en_page.endLayout();
    return lignes.join('\n');
}

} // namespace

QRect GrilleFlex::ZoneTexte(const QRect& rect, const AffichageCellule& a) const {
    // The right and bottom pixel lines are the grid's lines.
    QRect zone = rect.adjusted(2, 0, -3, -1);
    if (!a.image.isNull()) {
        // Counted in logical pixels, so a picture made for a high density screen takes its true
        // place.
        const QSize taille = a.image.deviceIndependentSize().toSize();
        // This must be the same rectangle PeintCellule draws the picture in, or text and picture
        // would overlap. In a cell 100 wide, a 16 pixel picture on the left ends at pixel 15 and
        // the text starts at 18; on the right it starts at 83 and the text ends at 80. A centred
        // picture does not move the text.
        const QRect place = QStyle::alignedRect(Qt::LeftToRight, a.alignement_image, taille, rect.adjusted(0, 0, -1, -1));
        // The text goes beside the picture rather than over it.
        if (a.alignement_image & Qt::AlignLeft) zone.setLeft(std::max(zone.left(), place.right() + 3));
        else if (a.alignement_image & Qt::AlignRight) zone.setRight(std::min(zone.right(), place.left() - 3));
    }
    return zone;
}

void GrilleFlex::PeintCellule(QPainter& p, const QRect& rect, int r, int c, const AffichageCellule& a) const {
    // The clip, font and pen set here are undone at the end, since the same painter goes on to
    // other cells.
    p.save();
    // Keeps a picture larger than the cell off its neighbours. The clip is intersected, so the
    // region already being repainted still holds.
    p.setClipRect(rect, Qt::IntersectClip);
    const bool surlignee = EstSurlignee(r, c);
    const QColor fond = surlignee ? palette().color(QPalette::Highlight) : a.fond;
    const QColor encre = surlignee ? palette().color(QPalette::HighlightedText) : a.encre;
    p.fillRect(rect, fond);
    if (!a.image.isNull()) {
        const QSize taille = a.image.deviceIndependentSize().toSize();
        const QRect place = QStyle::alignedRect(Qt::LeftToRight, a.alignement_image, taille, rect.adjusted(0, 0, -1, -1));
        p.drawPixmap(place.topLeft(), a.image);
    }
    // A cell too narrow for its margins or filled by its picture gives an empty width, and the
    // text is left out.
    const QRect zone = ZoneTexte(rect, a);
    if (!a.texte.isEmpty() && zone.width() > 0) {
        bool coupe = false;
        const bool retour = m_word_wrap || a.retour_ligne;
        const QString texte = TexteQuiTient(a.texte, a.police, zone.size(), retour, &coupe);
        p.setFont(a.police);
        p.setPen(encre);
        // A text too long for its cell comes back broken into the lines that fit.
        p.drawText(zone, int(a.alignement) | (retour ? Qt::TextWordWrap : 0), texte);
    }
    // Each cell draws its right and bottom lines only, on its last pixels; its other two sides are
    // its neighbours' lines. They come after the background and text so that neither covers them.
    p.setPen(Couleurs::VersQColor(a.fixe ? m_couleur_lignes_fixes : m_couleur_lignes));
    p.drawLine(rect.topRight(), rect.bottomRight());
    p.drawLine(rect.bottomLeft(), rect.bottomRight());
    if (!a.fixe && r == m_row && c == m_col && hasFocus()) {
        QPen pointille(encre, 1, Qt::DotLine);
        p.setPen(pointille);
        // drawRect covers one pixel more than the rectangle's size, so taking off 2 puts the frame
        // just inside the grid lines.
        p.drawRect(rect.adjusted(0, 0, -2, -2));
    }
    p.restore();
}

// Gives the whole text of the cell under the point when it is shown shortened, otherwise an empty
// string; the tooltip uses it.
QString GrilleFlex::TexteCoupeA(QPoint client) const {
    const auto [r, c] = CelluleA(client);
    if (!m_modele->Valide(r, c)) return {};
    const AffichageCellule a = m_modele->Affichage(r, c);
    if (a.texte.isEmpty()) return {};
    // Runs the same measure as PeintCellule on a rectangle of the cell's size, so a tip appears
    // just for the texts that are drawn cut. Only the size counts, hence the origin at 0, 0.
    const QRect zone = ZoneTexte(QRect(0, 0, LargeurPx(c), HauteurPx(r)), a);
    bool coupe = false;
    if (zone.width() > 0) TexteQuiTient(a.texte, a.police, zone.size(), m_word_wrap || a.retour_ligne, &coupe);
    return coupe ? a.texte : QString();
}

// ---- Sort ----------------------------------------------------------------------------------

std::pair<int, int> GrilleFlex::PlageDeTri() const {
    const int fixes = FixedRows();
    const int haut = std::min(m_row, m_rowsel);
    const int bas = std::max(m_row, m_rowsel);
    // A selection over several rows limits the sort to them, without the fixed ones: rows 3 to 6
    // selected give 3 to 6. With a single row selected, all the non-fixed rows are sorted. A grid
    // with none gives a last row before the first, an empty range.
    if (haut != bas && bas >= fixes) return {std::max(haut, fixes), bas};
    return {fixes, Rows() - 1};
}

// The first row must not be a fixed one, as with the range PlageDeTri gives: the loop turns each
// row into a header section by taking off FixedRows.
void GrilleFlex::AppliqueOrdre(int premiere, const std::vector<int>& ordre) {
    m_modele->AppliqueOrdre(premiere, ordre);
    // Heights move with their rows.
    SansMaj garde(m_gauche);
    const int fin = premiere + int(ordre.size());
    for (int r = premiere; r < fin; ++r) {
        const int v = r - FixedRows();
        const int h = m_modele->Hauteur(r);
        const bool cachee = isRowHidden(v);
        // The model's heights have moved but the sections have not. Only a section that differs
        // from its row, in being hidden or in size, is touched, so sorting rows of equal height
        // resizes nothing.
        if ((h == 0) != cachee || (h != 0 && m_gauche->sectionSize(v) != HauteurPx(r))) AppliqueHauteur(r);
    }
}

// ---- Mouse and keys ----------------------------------------------------------------------

bool GrilleFlex::eventFilter(QObject* objet, QEvent* e) {
    auto* surface = qobject_cast<QWidget*>(objet);
    if (surface && (surface == viewport() || surface == m_haut->viewport() || surface == m_gauche->viewport() ||
                    surface == m_coin)) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            TraiteSouris(surface, static_cast<QMouseEvent*>(e));
            // Stopping the event here keeps Qt's own mouse handling, in the view and the headers,
            // from acting beside the grid's.
            return true;
        case QEvent::ToolTip: {
            // The grid's own tip, or else the whole text of a cell too long to show.
            auto* aide = static_cast<QHelpEvent*>(e);
            // The position goes from the surface to the grid and then to the inside of its frame,
            // the origin CelluleA expects.
            const QString texte = !m_infobulle.isEmpty()
                                      ? m_infobulle
                                      : TexteCoupeA(surface->mapTo(this, aide->pos()) - contentsRect().topLeft());
            // A tip left from another cell is taken down when this one has nothing to show.
            if (texte.isEmpty()) QToolTip::hideText();
            else QToolTip::showText(aide->globalPos(), texte, surface);
            return true;
        }
        default: break;
        }
    }
    return QTableView::eventFilter(objet, e);
}

void GrilleFlex::TraiteSouris(QWidget* source, QMouseEvent* e) {
    // The callback can refuse the mouse for presses, releases and moves with a button held. Plain
    // moves don't ask it. A refusal also ends a drag under way, so it does not resume later.
    if (m_souris_refusee && (e->type() != QEvent::MouseMove || e->buttons() != Qt::NoButton) && m_souris_refusee()) {
        m_glisse = false;
        return;
    }
    const QPoint client = source->mapTo(this, e->position().toPoint()) - contentsRect().topLeft();
    const auto [r, c] = CelluleA(client);
    // Kept before any signal goes out, so handlers can read the cell under the mouse; -1 when
    // there is none.
    m_mouse_row = r;
    m_mouse_col = c;
    const int x = Twips::DePixels(client.x());
    const int y = Twips::DePixels(client.y());
    const int shift = CodeShift(e->modifiers());
    const int fixes_l = FixedRows();
    const int fixes_c = FixedCols();
    // A press, release or double-click on no cell (below the last row, beside the last
    // column) is on nothing the user can aim at: it says nothing, nor does the release of a
    // press that fell there.
    const bool sur_cellule = r >= 0 && c >= 0;
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        // Remembered until the buttons are up, so the release is ignored too, even when it happens
        // over a cell.
        m_appui_hors_cellule = !sur_cellule;
        if (!sur_cellule) {
            m_glisse = false;
            return;
        }
    } else if (e->type() == QEvent::MouseButtonRelease && (m_appui_hors_cellule || !sur_cellule)) {
        if (e->button() == Qt::LeftButton) m_glisse = m_apres_double = false;
        // With several buttons down, the mark stays until the last one is released.
        if (e->buttons() == Qt::NoButton) m_appui_hors_cellule = false;
        return;
    }
    switch (e->type()) {
    case QEvent::MouseButtonDblClick:
        if (e->button() == Qt::LeftButton) {
            // Qt sends press, release, double-click, release. The first release gives Click; this
            // mark stops the second from giving another after DblClick.
            m_apres_double = true;
            emit DblClick();
            return;
        }
        // A double-click with another button counts as an ordinary press.
        [[fallthrough]];
    case QEvent::MouseButtonPress:
        if (e->button() == Qt::LeftButton && r >= 0 && c >= 0) {
            m_glisse = false;
            if (r >= fixes_l && c >= fixes_c) {
                // With Shift, the current cell stays as the anchor and the clicked cell becomes
                // the other end of the selection.
                if (shift & 1) DeplaceUtilisateur(m_row, m_col, r, c);
                else DeplaceUtilisateur(r, c, r, c);
                // Dragging starts from non-fixed cells only, so a press on a heading does not
                // extend the selection as the mouse moves.
                m_glisse = true;
            } else if (r < fixes_l && c >= fixes_c) {
                // A fixed row selects the whole column, a fixed column the whole row.
                if (Rows() > fixes_l) DeplaceUtilisateur(fixes_l, c, Rows() - 1, c);
            } else if (c < fixes_c && r >= fixes_l) {
                if (Cols() > fixes_c) DeplaceUtilisateur(r, fixes_c, r, Cols() - 1);
            }
        }
        // Sent after the cursor has moved, so a handler already finds the clicked cell as the
        // current one.
        emit MouseDown(CodeBouton(e->button()), shift, x, y);
        return;
    case QEvent::MouseButtonRelease:
        if (e->button() == Qt::LeftButton) m_glisse = false;
        emit MouseUp(CodeBouton(e->button()), shift, x, y);
        if (e->button() == Qt::LeftButton) {
            if (!m_apres_double) emit Click();
            m_apres_double = false;
        }
        return;
    case QEvent::MouseMove:
        // Extends the selection when the mouse reaches another cell; moves within the same cell
        // would only repeat the work. Over fixed cells or outside the cells, the selection keeps
        // its last end.
        if (m_glisse && (e->buttons() & Qt::LeftButton) && r >= fixes_l && c >= fixes_c && (r != m_rowsel || c != m_colsel))
            DeplaceUtilisateur(m_row, m_col, r, c);
        emit MouseMove(CodeBoutons(e->buttons()), shift, x, y);
        return;
    default: return;
    }
}

// The one way the user's actions move the cursor. It takes the new cell and the other end of the
// selection, both already within the non-fixed cells, and signals only what changed: extending
// from the same cell sends SelChange alone.
void GrilleFlex::DeplaceUtilisateur(int r, int c, int rs, int cs) {
    const bool cellule = r != m_row || c != m_col;
    const bool selection = cellule || rs != m_rowsel || cs != m_colsel;
    // Sent while the cursor is still on the old cell, so that a handler can read or store what is
    // there; EnterCell comes when all four values are new.
    if (cellule) emit LeaveCell();
    m_row = r;
    m_col = c;
    m_rowsel = rs;
    m_colsel = cs;
    if (cellule) {
        emit EnterCell();
        emit RowColChange();
    }
    if (selection) {
        emit SelChange();
        MajCurseur();
    }
}

// Returns true when the key was one for moving, even if nothing moved, and false to let it go on
// as a typed character.
bool GrilleFlex::Navigue(QKeyEvent* e) {
    const bool etend = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const int fixes_l = FixedRows();
    const int fixes_c = FixedCols();
    // With Shift, the far end of the selection moves and the current cell stays; otherwise both go
    // together.
    int r = etend ? m_rowsel : m_row;
    int c = etend ? m_colsel : m_col;
    // Steps over hidden rows and stays in place when there is no visible one further on. With row
    // 4 hidden, Down from 3 gives 5. RowHeight fits the rows it tries.
    const auto ligne_suivante = [&](int depart, int pas) {
        for (int k = depart + pas; k >= fixes_l && k < Rows(); k += pas)
            if (RowHeight(k) > 0) return k;
        return depart;
    };
    const auto colonne_suivante = [&](int depart, int pas) {
        for (int k = depart + pas; k >= fixes_c && k < Cols(); k += pas)
            if (ColWidth(k) > 0) return k;
        return depart;
    };
    // A page is counted in rows of the default height: 300 pixels with rows of 20 give 15. It is
    // at least 1, so the key still moves in a very low grid.
    const int page = std::max(1, viewport()->height() / std::max(1, HauteurDefautPx()));
    switch (e->key()) {
    case Qt::Key_Up: r = ligne_suivante(r, -1); break;
    case Qt::Key_Down: r = ligne_suivante(r, 1); break;
    case Qt::Key_Left: c = colonne_suivante(c, -1); break;
    case Qt::Key_Right: c = colonne_suivante(c, 1); break;
    case Qt::Key_PageUp: r = std::max(fixes_l, r - page); break;
    case Qt::Key_PageDown: r = std::min(Rows() - 1, r + page); break;
    case Qt::Key_Home:
        c = fixes_c;
        if (ctrl) r = fixes_l;
        break;
    case Qt::Key_End:
        c = Cols() - 1;
        if (ctrl) r = Rows() - 1;
        break;
    default: return false;
    }
    // Without a non-fixed cell the key is used up but moves nothing; the clamps below would also
    // have crossed bounds.
    if (Rows() <= fixes_l || Cols() <= fixes_c) return true;
    // Code can have put the cursor on a fixed row or column, so the result is brought back among
    // the non-fixed cells.
    r = std::clamp(r, fixes_l, Rows() - 1);
    c = std::clamp(c, fixes_c, Cols() - 1);
    if (etend) DeplaceUtilisateur(m_row, m_col, r, c);
    else DeplaceUtilisateur(r, c, r, c);
    MontreCellule(r, c);
    return true;
}

void GrilleFlex::keyPressEvent(QKeyEvent* e) {
    // Accepted at once, so the key does not go on to the parent window, even when it does nothing
    // here.
    e->accept();
    // Passed to the handler as a variable it can set to 0, which stops both the move and the
    // KeyPress that would follow.
    int code = CodeTouche(e->key());
    if (code != 0) {
        emit KeyDown(code, CodeShift(e->modifiers()));
        if (code == 0) return;  // cancelled by the handler
    }
    // Keys that move the cursor send KeyDown but no KeyPress.
    if (Navigue(e)) return;
    // The characters the key produced, after the keyboard layout and Shift; keys that type nothing
    // give an empty text and so no signal.
    for (const QChar ch : e->text()) {
        int ascii = ch.unicode();
        emit KeyPress(ascii);
    }
}

void GrilleFlex::keyReleaseEvent(QKeyEvent* e) {
    e->accept();
    int code = CodeTouche(e->key());
    // Sent for the keys that have a code, as with KeyDown, even when the press was cancelled.
    if (code != 0) emit KeyUp(code, CodeShift(e->modifiers()));
}
