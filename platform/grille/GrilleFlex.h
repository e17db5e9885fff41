#pragma once
// A spreadsheet grid with the properties, methods and events of the platform's flex grid:
// rows and columns (the first FixedRows rows and FixedCols columns stay in place when the
// rest scrolls), an implicit current cell Row/Col with a selection up to RowSel/ColSel, the
// text of every cell, the style of the current cell, column widths and row heights in twips,
// a redraw switch and a sort through the caller's comparison.
//
// Rows and columns are counted from 0, fixed ones included. Setting Row, Col, RowSel or
// ColSel from code moves the cursor only: it neither scrolls nor raises an event; moves made
// by the user raise LeaveCell, EnterCell, RowColChange and SelChange. Colours are 32-bit
// numbers with red in the low byte (&HBBGGRR); 0 in a cell colour means "the grid's colour".
// Mouse positions and cell geometry are in twips from the top-left corner of the grid's
// client area (inside its border).
//
// The cells live in a model of our own (texts in flat arrays, styles only for styled cells);
// the view paints the visible cells only. Do not give this view another model.
#include <QPixmap>
#include <functional>
#include <QString>
#include <QStringView>
#include <QColor>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Grille {
class ModeleGrille;
struct AffichageCellule;
class EnTeteGrille;
class CoinGrille;
class DelegueGrille;
} // namespace Grille

class GrilleFlex : public QTableView {
    Q_OBJECT
public:
    // HighLight values: how the selected cells are shown.
    enum { HighlightNever = 0, HighlightAlways = 1, HighlightWithFocus = 2 };

    explicit GrilleFlex(QWidget* parent = nullptr);
    ~GrilleFlex() override;

    // Structure. Lowering Rows or Cols below the fixed ones lowers those too.
    int Rows() const;
    void SetRows(int n);
    int Cols() const;
    void SetCols(int n);
    int FixedRows() const;
    void SetFixedRows(int n);
    int FixedCols() const;
    void SetFixedCols(int n);

    // Current cell and selection. Values out of the grid are ignored; setting Row or Col
    // also brings RowSel or ColSel to it.
    int Row() const { return m_row; }
    void SetRow(int r);
    int Col() const { return m_col; }
    void SetCol(int c);
    int RowSel() const { return m_rowsel; }
    void SetRowSel(int r);
    int ColSel() const { return m_colsel; }
    void SetColSel(int c);

    // Texts. Reading out of the grid gives "", writing there does nothing.
    QString TextMatrix(int r, int c) const;
    void SetTextMatrix(int r, int c, const QString& texte);
    // Cells c, c + 1... of row r from the texts, in one pass (texts beyond the last column
    // are ignored): as many SetTextMatrix calls.
    void SetTextesLigne(int r, int c, const QStringList& textes);
    // The same text without a copy, valid until the grid next changes.
    QStringView VueTextMatrix(int r, int c) const;
    QString Text() const { return TextMatrix(m_row, m_col); }
    void SetText(const QString& texte) { SetTextMatrix(m_row, m_col, texte); }
    // The selected block (Row..RowSel by Col..ColSel): TAB between cells, CR between rows.
    // Setting fills the block from such a text (CR LF and LF also end a row); cells the
    // text does not reach keep their text.
    QString Clip() const;
    void SetClip(const QString& texte);
    // Inserts a row at `index` (at the end when -1), its cells from column 0 from a text with
    // TAB between cells. An index out of the grid is ignored.
    void AddItem(const QString& texte, int index = -1);
    // Removes a non-fixed row; false (nothing done) for a fixed row or a row out of the grid.
    bool RemoveItem(int index);
    // Empties the text and style of every cell; rows, columns and sizes stay.
    void Clear();

    // Bulk loading and reading, for whole tables. AjouteLignes inserts the rows of a text
    // (TAB between cells, CR LF, CR or LF between rows, cells from column `colonne` on,
    // values beyond the last column ignored) at `position` (at the end when -1) in one go
    // and returns how many; an empty text adds nothing. TexteLignes gives rows premiere to
    // derniere, cells from `colonne` to the last, TAB between cells and CR LF between rows.
    int AjouteLignes(const QString& texte, int position = -1, int colonne = 0);
    // The same with the rows given one by one (line breaks stay in the cells). Their texts
    // share one block unless a_part (rows that will be changed at once, each then needs
    // room of its own).
    int AjouteLignes(const std::vector<QStringView>& lignes, int position = -1, int colonne = 0, bool a_part = false);
    // Room for n more rows, taken at once.
    void ReserveLignes(int n);
    QString TexteLignes(int premiere, int derniere, int colonne = 0) const;
    // The same appended to texte (after CR LF when texte is not empty), with room for
    // en_plus more characters.
    void AjouteTexteLignes(QString& texte, int premiere, int derniere, int colonne, qsizetype en_plus) const;

    // Style of the current cell. A cell without a style of its own reads 0 for its colours,
    // the grid's font for its font, 9 (general: follows the column) for its alignment.
    quint32 CellBackColor() const;
    // The ground the current cell shows: its own colour, else the grid's (the fixed cells'
    // for a fixed one).
    QColor CellFondAffiche() const;
    void SetCellBackColor(quint32 couleur);
    quint32 CellForeColor() const;
    void SetCellForeColor(quint32 couleur);
    bool CellFontBold() const;
    void SetCellFontBold(bool oui);
    bool CellFontItalic() const;
    void SetCellFontItalic(bool oui);
    bool CellFontUnderline() const;
    void SetCellFontUnderline(bool oui);
    double CellFontSize() const;
    void SetCellFontSize(double points);
    QString CellFontName() const;
    void SetCellFontName(const QString& nom);
    // Alignment codes: 0-2 left, 3-5 centre, 6-8 right, each top/centre/bottom (1, 4 and 7
    // are vertically centred); 9 general: numbers right, other texts left.
    int CellAlignment() const;
    void SetCellAlignment(int code);
    QPixmap CellPicture() const;
    void SetCellPicture(const QPixmap& image);
    // SetCellBackColor, SetCellForeColor and SetCellPicture in one change, each for what is
    // given (nothing for an unset colour or a null pointer).
    void SetCellCouleursImage(std::optional<quint32> fond, std::optional<quint32> encre, const QPixmap* image);
    // The background of cells `colonnes` of row r, as SetCellBackColor on each in turn.
    void SetCellsBackColor(int r, const std::vector<int>& colonnes, quint32 couleur);
    int CellPictureAlignment() const;
    void SetCellPictureAlignment(int code);

    // Columns and rows, in twips: 0 hides, -1 gives the default back.
    int ColWidth(int c) const;
    void SetColWidth(int c, int twips);
    int RowHeight(int r) const;
    void SetRowHeight(int r, int twips);
    // Heights fitted when a row is first needed: a row given HauteurAAjuster shows the
    // default height until it is drawn, brought into view, read by RowHeight or has its
    // texts changed; the fitter set here then gives it its height (by SetRowHeight).
    void SetAjusteurHauteurs(std::function<void(int)> ajusteur) { m_ajusteur = std::move(ajusteur); }
    void HauteurAAjuster(int r);
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // Alignment of the non-fixed cells of a column that have none of their own.
    int ColAlignment(int c) const;
    void SetColAlignment(int c, int code);
    // The cells of a column show their text up to the first `fin` (the rest is kept, not
    // shown); an empty `fin` shows it whole.
    void SetColFinAffichee(int c, const QString& fin);
    // The data cells of a column wrap their text at the column's width (WordWrap for one
    // column).
    void SetColWordWrap(int c, bool oui);

    // Geometry of the current cell, in twips; a cell scrolled out of view gives its position
    // outside the client area.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;

    // Scrolling: the first non-fixed row and column shown.
    int TopRow() const;
    void SetTopRow(int r);
    int LeftCol() const;
    void SetLeftCol(int c);
    // True when the whole row (or column) is in view; fixed ones are always in view.
    bool RowIsVisible(int r) const;
    bool ColIsVisible(int c) const;

    // The cell under the mouse at its last event over the grid; -1 when over no cell.
    int MouseRow() const { return m_mouse_row; }
    int MouseCol() const { return m_mouse_col; }

    // Display.
    bool Redraw() const { return m_redraw; }
    void SetRedraw(bool oui);
    // The cells changed until the matching FinLot are told to the views once, as one range.
    void DebutLot();
    void FinLot();
    void Refresh();
    bool WordWrap() const { return m_word_wrap; }
    void SetWordWrap(bool oui);
    int HighLight() const { return m_highlight; }
    void SetHighLight(int mode);
    quint32 BackColor() const;
    void SetBackColor(quint32 couleur);
    quint32 ForeColor() const;
    void SetForeColor(quint32 couleur);
    quint32 BackColorFixed() const;
    void SetBackColorFixed(quint32 couleur);
    quint32 ForeColorFixed() const;
    void SetForeColorFixed(quint32 couleur);
    // The empty area beyond the last row and column.
    quint32 BackColorBkg() const { return m_fond_vide; }
    void SetBackColorBkg(quint32 couleur);
    quint32 GridColor() const { return m_couleur_lignes; }
    void SetGridColor(quint32 couleur);
    QString ToolTipText() const { return m_infobulle; }
    void SetToolTipText(const QString& texte) { m_infobulle = texte; }
    // What a grid without rows shows in place of its header row, so that an empty table
    // still names its columns: each column's title and width in twips (0 hides it) from
    // column 0, on the header's ground and in its ink. The row count stays 0; the first row
    // added brings the header row of its own.
    struct EnteteSansLignes {
        std::vector<std::pair<QString, int>> colonnes;
        quint32 fond = 0;
        quint32 encre = 0;
    };
    void SetEnteteSansLignes(std::function<EnteteSansLignes()> entete) { m_entete_sans_lignes = std::move(entete); }
    // While `refus` answers true, the mouse buttons do nothing on the grid: no cell becomes
    // current, no event goes to the host (its in-cell editor holds a value it may not leave).
    void SetSourisRefusee(std::function<bool()> refus) { m_souris_refusee = std::move(refus); }

    // Sorts whole rows (texts, styles, pictures and heights move together): the rows Row to
    // RowSel, or every non-fixed row when Row and RowSel are the same row, as the platform
    // grid does. `cle(ligne)` is called once per row, before anything moves; `compare(a, b)`
    // answers -1 when a's row goes first, 1 when it goes after, 0 when they are equal (equal
    // rows keep their order). A key may be the row number itself, for a comparison that reads
    // the cells (with VueTextMatrix) at each call.
    template <typename FonctionCle, typename Comparaison>
    void Sort(FonctionCle&& cle, Comparaison&& compare) {
        const std::pair<int, int> plage = PlageDeTri();
        const int n = plage.second - plage.first + 1;
        if (n < 2) return;
        using Cle = std::decay_t<std::invoke_result_t<FonctionCle&, int>>;
        std::vector<Cle> cles;
        cles.reserve(size_t(n));
        for (int r = plage.first; r <= plage.second; ++r) cles.push_back(cle(r));
        std::vector<int> ordre(static_cast<size_t>(n));
        std::iota(ordre.begin(), ordre.end(), 0);
        std::stable_sort(ordre.begin(), ordre.end(),
                         [&](int a, int b) { return compare(cles[size_t(a)], cles[size_t(b)]) < 0; });
        AppliqueOrdre(plage.first, ordre);
    }

    // Measurement hook: every fetch of a cell's display data since the last reset.
    qint64 AppelsDonnees() const;
    void RemetAppelsDonnees();
    const Grille::ModeleGrille& Modele() const { return *m_modele; }

signals:
    // The platform's events. Button: 1 left, 2 right, 4 middle (MouseMove: the buttons held);
    // Shift: 1 Shift, 2 Ctrl, 4 Alt; X and Y in twips. The key events pass their code by
    // reference: a handler that sets it to 0 cancels the key (connect them directly).
    void Click();
    void DblClick();
    void MouseDown(int Button, int Shift, int X, int Y);
    void MouseUp(int Button, int Shift, int X, int Y);
    void MouseMove(int Button, int Shift, int X, int Y);
    void KeyDown(int& KeyCode, int Shift);
    void KeyUp(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void Scroll();
    void EnterCell();
    void LeaveCell();
    void RowColChange();
    void SelChange();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void updateGeometries() override;
    bool viewportEvent(QEvent* e) override;

private:
    friend class Grille::EnTeteGrille;
    friend class Grille::CoinGrille;
    friend class Grille::DelegueGrille;

    // The cursor and fixed cells after rows were added at position.
    void ApresAjout(int avant, int position);
    std::pair<int, int> PlageDeTri() const;
    void AppliqueOrdre(int premiere, const std::vector<int>& ordre);

    // Painting.
    void PeintCellule(QPainter& p, const QRect& rect, int r, int c, const Grille::AffichageCellule& a) const;
    void PeintFixe(QPainter& p, const QRect& rect, int r, int c) const;
    // Where a cell's text goes: inside its lines and beside its picture.
    QRect ZoneTexte(const QRect& rect, const Grille::AffichageCellule& a) const;
    // The whole text of the cell at that point of the client area when the cell shows it
    // shortened; else "".
    QString TexteCoupeA(QPoint client) const;
    bool EstSurlignee(int r, int c) const;
    int HauteurFixesPx() const;
    int LargeurFixesPx() const;
    int HauteurPx(int r) const;
    int LargeurPx(int c) const;
    int HauteurDefautPx() const;
    int LargeurDefautPx() const;
    void MajApparence();
    void MajFixes();
    void MajCurseur();

    // Rows whose height waits for its fitting: fitted when needed, those in view, those
    // around a row being brought into view, the last page (for the scroll bar).
    void Ajuste(int r) const;
    void AjusteLignes(int r, int pas) const;
    void AjusteVue() const;

    // Sizes pushed to the headers.
    void AppliqueHauteur(int r);
    void AppliqueLargeur(int c);
    void ReappliqueTailles();

    // Positions in pixels of the client area.
    int GaucheColonnePx(int c) const;
    int HautLignePx(int r) const;
    std::pair<int, int> CelluleA(QPoint client) const;

    // User moves.
    void TraiteSouris(QWidget* source, QMouseEvent* e);
    void DeplaceUtilisateur(int r, int c, int rs, int cs);
    bool Navigue(QKeyEvent* e);
    void MontreCellule(int r, int c);
    void NormaliseCurseur();

    Grille::ModeleGrille* m_modele;
    Grille::EnTeteGrille* m_haut = nullptr;
    Grille::EnTeteGrille* m_gauche = nullptr;
    Grille::CoinGrille* m_coin = nullptr;
    int m_row = 0;
    int m_col = 0;
    int m_rowsel = 0;
    int m_colsel = 0;
    int m_mouse_row = -1;
    int m_mouse_col = -1;
    bool m_redraw = true;
    bool m_word_wrap = false;
    int m_highlight = HighlightAlways;
    quint32 m_fond_vide = 0x808080;
    quint32 m_couleur_lignes = 0xC0C0C0;
    quint32 m_couleur_lignes_fixes = 0x808080;
    QString m_infobulle;
    std::function<bool()> m_souris_refusee;
    bool m_apres_double = false;
    bool m_glisse = false;
    bool m_appui_hors_cellule = false;
    std::function<void(int)> m_ajusteur;
    std::function<EnteteSansLignes()> m_entete_sans_lignes;
};
