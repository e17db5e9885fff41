#include "platform/grille/GrilleFlex.h"
#include "platform/grille/ModeleGrille.h"

#include "platform/Twips.h"
#include "tests/support/Ecran.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QHelpEvent>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// The grid's events in the order they come, with the buttons and shift codes of the mouse.
struct Journal {
    explicit Journal(GrilleFlex& g) {
        const auto note = [this](const char* nom) { return [this, nom] { ev << QString::fromLatin1(nom); }; };
        QObject::connect(&g, &GrilleFlex::Click, note("Click"));
        QObject::connect(&g, &GrilleFlex::DblClick, note("DblClick"));
        QObject::connect(&g, &GrilleFlex::EnterCell, note("EnterCell"));
        QObject::connect(&g, &GrilleFlex::LeaveCell, note("LeaveCell"));
        QObject::connect(&g, &GrilleFlex::RowColChange, note("RowColChange"));
        QObject::connect(&g, &GrilleFlex::SelChange, note("SelChange"));
        QObject::connect(&g, &GrilleFlex::Scroll, note("Scroll"));
        QObject::connect(&g, &GrilleFlex::MouseDown, [this](int b, int s, int x, int y) {
            ev << QStringLiteral("MouseDown %1 %2").arg(b).arg(s);
            dernier = {x, y};
        });
        QObject::connect(&g, &GrilleFlex::MouseUp, [this](int b, int s, int x, int y) {
            ev << QStringLiteral("MouseUp %1 %2").arg(b).arg(s);
            dernier = {x, y};
        });
        QObject::connect(&g, &GrilleFlex::KeyDown, [this](int& k, int s) { ev << QStringLiteral("KeyDown %1 %2").arg(k).arg(s); });
        QObject::connect(&g, &GrilleFlex::KeyPress, [this](int& k) { ev << QStringLiteral("KeyPress %1").arg(k); });
    }
    QStringList ev;
    QPoint dernier;
};

// A header row and a marker column 0 before the data columns, as the grid control lays it out.
void Prepare(GrilleFlex& g, int colonnes_donnees) {
    g.SetRows(1);
    g.SetCols(colonnes_donnees + 1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
}

// Rows "r.c" for r = 1..lignes and c = 1..colonnes.
QString Table(int lignes, int colonnes) {
    QString texte;
    texte.reserve(qsizetype(lignes) * colonnes * 10);
    for (int r = 1; r <= lignes; ++r) {
        if (r > 1) texte += QLatin1String("\r\n");
        const QString ligne = QString::number(r) + u'.';
        for (int c = 1; c <= colonnes; ++c) {
            if (c > 1) texte += u'\t';
            texte += ligne;
            texte += QString::number(c);
        }
    }
    return texte;
}

QStringList Colonne(const GrilleFlex& g, int c) {
    QStringList l;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) l << g.TextMatrix(r, c);
    return l;
}

} // namespace

// ---- Structure and cursor ------------------------------------------------------------------

TEST(GrilleFlexStructure, StartsAsThePlatformGridAndShrinksWithinBounds) {
    GrilleFlex g;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);

    g.SetCols(3);
    g.SetRows(6);
    g.SetRow(5);
    g.SetCol(2);
    g.SetRows(3);
    EXPECT_EQ(g.Row(), 2);
    g.SetCols(2);
    EXPECT_EQ(g.Col(), 1);

    // Emptying the grid lowers the fixed rows and columns with it.
    g.SetRows(0);
    g.SetCols(0);
    EXPECT_EQ(g.FixedRows(), 0);
    EXPECT_EQ(g.FixedCols(), 0);
    EXPECT_EQ(g.Row(), 0);
    EXPECT_EQ(g.TextMatrix(0, 0), "");
    g.SetTextMatrix(0, 0, "x");  // no cell: nothing happens

    // The first row of a table: columns, two rows, one fixed row and no fixed column.
    g.SetCols(4);
    g.SetRows(2);
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 0);
    EXPECT_EQ(g.model()->rowCount(), 1);
    EXPECT_EQ(g.model()->columnCount(), 4);
}

TEST(GrilleFlexCurseur, SetFromCodeNeitherScrollsNorSignals) {
    GrilleFlex g;
    Prepare(g, 3);
    g.AjouteLignes(Table(1000, 3), -1, 1);
    g.resize(300, 200);
    g.show();
    Journal j(g);
    g.SetRow(900);
    g.SetCol(2);
    EXPECT_EQ(g.Row(), 900);
    EXPECT_EQ(g.TopRow(), 1);
    EXPECT_FALSE(g.RowIsVisible(900));
    EXPECT_TRUE(j.ev.isEmpty());

    g.SetRowSel(950);
    g.SetColSel(3);
    EXPECT_EQ(g.Row(), 900);
    EXPECT_EQ(g.RowSel(), 950);
    g.SetRow(10);  // brings the selection back to the cell
    EXPECT_EQ(g.RowSel(), 10);
    g.SetCol(1);
    EXPECT_EQ(g.ColSel(), 1);
    g.SetRow(5000);
    g.SetCol(-1);
    EXPECT_EQ(g.Row(), 10);
    EXPECT_EQ(g.Col(), 1);
    g.SetRow(0);  // the header row, to format it
    EXPECT_EQ(g.Row(), 0);
    EXPECT_EQ(g.Text(), "");
    EXPECT_TRUE(j.ev.isEmpty());
}

// ---- Texts ---------------------------------------------------------------------------------

TEST(GrilleFlexTextes, FillFromTextReadsBackByteForByte) {
    GrilleFlex g;
    g.SetRows(1);
    g.SetCols(4);
    g.SetFixedCols(0);
    const QString texte = QStringLiteral("0000001\tDupont\t12,50\t€ accentué ¤ |\r\n"
                                         "0000002\t\t\t\r\n"
                                         "\tTiTrE:Chapitre 1\t\U0001F600\t<B>gras</B>");
    EXPECT_EQ(g.AjouteLignes(texte), 3);
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TexteLignes(1, 3), texte);
    EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("€ accentué ¤ |"));
    EXPECT_EQ(g.TextMatrix(2, 1), "");
    EXPECT_EQ(g.TextMatrix(3, 2), QStringLiteral("\U0001F600"));
    EXPECT_EQ(g.VueTextMatrix(1, 1), QStringLiteral("Dupont"));
}

TEST(GrilleFlexTextes, FillFromTextForms) {
    struct Cas {
        const char* nom;
        QString texte;
        int colonne;
        int lignes;
        QString relu;  // TexteLignes of the new rows from `colonne` on
    };
    const Cas cas[] = {
        {"CR alone ends a row", "a\tb\rc\td", 0, 2, "a\tb\t\t\r\nc\td\t\t"},
        {"LF alone ends a row", "a\nb", 0, 2, "a\t\t\t\r\nb\t\t\t"},
        {"values beyond the last column are ignored", "a\tb\tc\td\te\tf", 0, 1, "a\tb\tc\td"},
        {"missing values stay empty", "a", 0, 1, "a\t\t\t"},
        {"from the first data column", "x\ty", 1, 1, "x\ty\t"},
        {"a final CR LF gives an empty last row", "a\r\n", 0, 2, "a\t\t\t\r\n\t\t\t"},
        {"an empty text adds nothing", "", 0, 0, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        GrilleFlex g;
        g.SetRows(1);
        g.SetCols(4);
        EXPECT_EQ(g.AjouteLignes(c.texte, -1, c.colonne), c.lignes);
        EXPECT_EQ(g.Rows(), 1 + c.lignes);
        if (c.lignes > 0) {
            EXPECT_EQ(g.TexteLignes(1, c.lignes, c.colonne), c.relu);
        }
        for (int r = 1; r <= c.lignes; ++r) {
            for (int k = 0; k < c.colonne; ++k) EXPECT_EQ(g.TextMatrix(r, k), "");
        }
    }
}

TEST(GrilleFlexTextes, CellEditsKeepTheirNeighbours) {
    struct Cas {
        int colonne;
        QString valeur;
        QString ligne;
    };
    const Cas cas[] = {
        {0, "longer first", "longer first\tbbb\tc\tdddd"},
        {1, "", "aa\t\tc\tdddd"},
        {2, "\U0001F600 x", "aa\tbbb\t\U0001F600 x\tdddd"},
        {3, "", "aa\tbbb\tc\t"},
        {1, "l1\r\nl2", "aa\tl1\r\nl2\tc\tdddd"},
    };
    for (const Cas& c : cas) {
        GrilleFlex g;
        g.SetRows(1);
        g.SetCols(4);
        g.AjouteLignes("aa\tbbb\tc\tdddd\r\nzz\ty\tx\tw");
        g.SetTextMatrix(1, c.colonne, c.valeur);
        EXPECT_EQ(g.TextMatrix(1, c.colonne), c.valeur);
        EXPECT_EQ(g.TexteLignes(1, 2), c.ligne + "\r\nzz\ty\tx\tw");
    }
    // A TAB inside a cell stays in that cell.
    GrilleFlex g;
    g.SetCols(3);
    g.SetTextMatrix(1, 1, "a\tb");
    EXPECT_EQ(g.TextMatrix(1, 1), "a\tb");
    EXPECT_EQ(g.TextMatrix(1, 2), "");
}

TEST(GrilleFlexTextes, ClipReadsAndFillsTheSelectedBlock) {
    GrilleFlex g;
    Prepare(g, 3);
    g.AjouteLignes("11\t12\t13\r\n21\t22\t23\r\n31\t32\t33", -1, 1);
    g.SetRow(1);
    g.SetCol(1);
    g.SetRowSel(2);
    g.SetColSel(2);
    EXPECT_EQ(g.Clip(), "11\t12\r21\t22");

    g.SetClip("a\tb\tbeyond\r\nc");
    EXPECT_EQ(g.TexteLignes(1, 2, 1), "a\tb\t13\r\nc\t22\t23");

    // One row poured from column 1 to the last, as a fast row render does.
    g.SetRow(3);
    g.SetCol(1);
    g.SetColSel(3);
    g.SetClip("x\ty\tz\tignored");
    EXPECT_EQ(g.TexteLignes(3, 3, 0), "\tx\ty\tz");
    // The selection may be given backwards.
    g.SetRow(3);
    g.SetCol(3);
    g.SetRowSel(2);
    g.SetColSel(2);
    EXPECT_EQ(g.Clip(), "22\t23\ry\tz");
}

TEST(GrilleFlexTextes, AddItemAndRemoveItem) {
    GrilleFlex g;
    g.SetRows(1);
    g.SetCols(3);
    g.SetFixedCols(0);
    g.AddItem("a\tb\tc\tbeyond");
    g.AddItem("d\te");
    g.AddItem("x", 1);
    g.AddItem("ignored", 9);
    EXPECT_EQ(g.TexteLignes(1, g.Rows() - 1), "x\t\t\r\na\tb\tc\r\nd\te\t");
    EXPECT_FALSE(g.RemoveItem(0));  // the header row
    EXPECT_FALSE(g.RemoveItem(4));
    EXPECT_TRUE(g.RemoveItem(2));
    EXPECT_EQ(g.TexteLignes(1, g.Rows() - 1), "x\t\t\r\nd\te\t");
    // One row: its line breaks stay in the cell.
    g.AddItem("l1\r\nl2\tz");
    EXPECT_EQ(g.TextMatrix(3, 0), "l1\r\nl2");
    EXPECT_EQ(g.TextMatrix(3, 1), "z");
    // An empty text is an empty row.
    g.AddItem("");
    EXPECT_EQ(g.Rows(), 5);
}

TEST(GrilleFlexTextes, ColumnsAddedAndRemovedKeepTheOtherCells) {
    GrilleFlex g;
    g.SetRows(1);
    g.SetCols(3);
    g.AjouteLignes("a\tb\tc\r\nd\te\tf");
    g.SetCols(2);
    EXPECT_EQ(g.TexteLignes(1, 2), "a\tb\r\nd\te");
    g.SetCols(4);
    EXPECT_EQ(g.TexteLignes(1, 2), "a\tb\t\t\r\nd\te\t\t");
    g.SetTextMatrix(2, 3, "new");
    EXPECT_EQ(g.TexteLignes(2, 2), "d\te\t\tnew");
}

// ---- Styles --------------------------------------------------------------------------------

// Colours and picture set in one change: each given one is set, the others stay; given
// back to nothing, the cell has the grid's look again.
TEST(GrilleFlexStyles, ColoursAndPictureInOneChange) {
    GrilleFlex g;
    g.SetCols(3);
    g.SetRows(3);
    g.SetRow(1);
    g.SetCol(1);
    QPixmap image(16, 16);
    image.fill(Qt::green);
    g.SetCellForeColor(0x00FF00);
    g.SetCellCouleursImage(0x123456, std::nullopt, &image);
    EXPECT_EQ(g.CellBackColor(), 0x123456u);
    EXPECT_EQ(g.CellForeColor(), 0x00FF00u);
    EXPECT_EQ(g.CellPicture().toImage(), image.toImage());
    g.SetCellCouleursImage(std::nullopt, 0x1FFFFFF, nullptr);
    EXPECT_EQ(g.CellBackColor(), 0x123456u);
    EXPECT_EQ(g.CellForeColor(), 0xFFFFFFu);
    EXPECT_FALSE(g.CellPicture().isNull());
    const QPixmap aucune;
    g.SetCellCouleursImage(0, 0, &aucune);
    EXPECT_EQ(g.CellBackColor(), 0u);
    EXPECT_EQ(g.CellForeColor(), 0u);
    EXPECT_TRUE(g.CellPicture().isNull());
    EXPECT_FALSE(g.Modele().Style(1, 1).has_value());
    g.SetCol(2);
    EXPECT_EQ(g.CellBackColor(), 0u);
}

// Cells of a row coloured at once come out as each coloured in turn, on a new row and on
// one that has looks of its own already.
TEST(GrilleFlexStyles, CellsColouredTogetherAreColouredAsOneByOne) {
    for (const bool deja : {false, true}) {
        GrilleFlex ensemble, une_a_une;
        for (GrilleFlex* g : {&ensemble, &une_a_une}) {
            Prepare(*g, 6);
            g->AjouteLignes(Table(2, 6), -1, 1);
            if (deja) {
                g->SetRow(2);
                g->SetCol(3);
                g->SetCellFontBold(true);
                g->SetCellForeColor(0x0000FF);
            }
        }
        const std::vector<int> colonnes{1, 3, 4, 6, 9};
        ensemble.SetCellsBackColor(2, colonnes, 0x00FFFF);
        une_a_une.SetRow(2);
        for (const int c : colonnes) {
            une_a_une.SetCol(c);
            une_a_une.SetCellBackColor(0x00FFFF);
        }
        for (int r = 1; r <= 2; ++r)
            for (int c = 0; c < 7; ++c) {
                ensemble.SetRow(r);
                ensemble.SetCol(c);
                une_a_une.SetRow(r);
                une_a_une.SetCol(c);
                EXPECT_EQ(ensemble.CellBackColor(), une_a_une.CellBackColor()) << deja << " " << r << "," << c;
                EXPECT_EQ(ensemble.CellForeColor(), une_a_une.CellForeColor()) << deja << " " << r << "," << c;
                EXPECT_EQ(ensemble.CellFontBold(), une_a_une.CellFontBold()) << deja << " " << r << "," << c;
            }
        ensemble.SetRow(2);
        ensemble.SetCol(4);
        EXPECT_EQ(ensemble.CellBackColor(), 0x00FFFFu);
    }
}

TEST(GrilleFlexStyles, EachStyleBelongsToTheCurrentCell) {
    GrilleFlex g;
    g.SetCols(3);
    g.SetRows(3);
    g.SetRow(1);
    g.SetCol(1);
    const QFont police = g.font();
    EXPECT_EQ(g.CellBackColor(), 0u);
    EXPECT_EQ(g.CellForeColor(), 0u);
    EXPECT_EQ(g.CellFontBold(), police.bold());
    EXPECT_EQ(g.CellFontItalic(), police.italic());
    EXPECT_EQ(g.CellFontUnderline(), police.underline());
    EXPECT_DOUBLE_EQ(g.CellFontSize(), police.pointSizeF());
    EXPECT_EQ(g.CellFontName(), police.family());
    EXPECT_EQ(g.CellAlignment(), 9);
    EXPECT_TRUE(g.CellPicture().isNull());

    QPixmap image(16, 16);
    image.fill(Qt::green);
    g.SetCellBackColor(0x80C0FF);
    g.SetCellForeColor(0x0000FF);
    g.SetCellFontBold(true);
    g.SetCellFontItalic(true);
    g.SetCellFontUnderline(true);
    g.SetCellFontSize(14);
    g.SetCellFontName("Serif");
    g.SetCellAlignment(7);
    g.SetCellPicture(image);

    g.SetCol(2);  // the neighbour keeps the grid's look
    EXPECT_EQ(g.CellBackColor(), 0u);
    EXPECT_EQ(g.CellFontBold(), police.bold());
    EXPECT_EQ(g.CellAlignment(), 9);
    g.SetRow(2);
    g.SetCol(1);
    EXPECT_EQ(g.CellForeColor(), 0u);

    g.SetRow(1);
    EXPECT_EQ(g.CellBackColor(), 0x80C0FFu);
    EXPECT_EQ(g.CellForeColor(), 0x0000FFu);
    EXPECT_TRUE(g.CellFontBold());
    EXPECT_TRUE(g.CellFontItalic());
    EXPECT_TRUE(g.CellFontUnderline());
    EXPECT_DOUBLE_EQ(g.CellFontSize(), 14.0);
    EXPECT_EQ(g.CellFontName(), "Serif");
    EXPECT_EQ(g.CellAlignment(), 7);
    EXPECT_EQ(g.CellPicture().size(), QSize(16, 16));

    // 0 gives the grid's colour back; the other styles stay.
    g.SetCellBackColor(0);
    EXPECT_EQ(g.CellBackColor(), 0u);
    EXPECT_TRUE(g.CellFontBold());
    g.SetCellFontBold(false);
    EXPECT_FALSE(g.CellFontBold());
    // The header cell takes styles too.
    g.SetRow(0);
    g.SetCellAlignment(4);
    EXPECT_EQ(g.CellAlignment(), 4);
}

// Cells of one row styled in any order keep their own style; one given back leaves the others.
TEST(GrilleFlexStyles, CellsOfARowStyledInAnyOrderKeepTheirOwn) {
    GrilleFlex g;
    g.SetCols(5);
    g.SetRows(2);
    g.SetRow(1);
    for (const int c : {3, 0, 4, 1}) {
        g.SetCol(c);
        g.SetCellBackColor(quint32(0x10 + c));
    }
    g.SetCol(4);
    g.SetCellBackColor(0);
    const quint32 attendues[] = {0x10, 0x11, 0, 0x13, 0};
    for (int c = 0; c < 5; ++c) {
        g.SetCol(c);
        EXPECT_EQ(g.CellBackColor(), attendues[c]) << c;
    }
    g.SetRow(0);
    EXPECT_EQ(g.CellBackColor(), 0u);
}

TEST(GrilleFlexStyles, StylesLeaveWithTheirRowColumnOrAClear) {
    GrilleFlex g;
    Prepare(g, 2);
    g.AjouteLignes("a\tb\r\nc\td\r\ne\tf", -1, 1);
    g.SetRowHeight(2, 600);
    g.SetRow(2);
    g.SetCol(2);
    g.SetCellFontBold(true);
    g.SetCellBackColor(0xFF);
    g.RemoveItem(2);
    g.AddItem("\tg\th");  // may reuse the removed row's place
    for (int r = 1; r < g.Rows(); ++r) {
        g.SetRow(r);
        for (int c = 0; c < g.Cols(); ++c) {
            g.SetCol(c);
            EXPECT_EQ(g.CellBackColor(), 0u);
            EXPECT_EQ(g.CellFontBold(), g.font().bold());
        }
        EXPECT_EQ(g.RowHeight(r), g.RowHeight(1));
    }

    g.SetRow(1);
    g.SetCol(2);
    g.SetCellForeColor(0xFF00);
    g.SetCols(2);
    g.SetCols(3);
    EXPECT_EQ(g.CellForeColor(), 0u);

    g.SetColWidth(1, 2000);
    g.SetRowHeight(1, 450);
    g.SetCellForeColor(0xFF00);
    g.Clear();
    EXPECT_EQ(g.CellForeColor(), 0u);
    EXPECT_EQ(g.TexteLignes(1, g.Rows() - 1), "\t\t\r\n\t\t\r\n\t\t");
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.ColWidth(1), 2000);
    EXPECT_EQ(g.RowHeight(1), 450);
}

TEST(GrilleFlexStyles, ColoursArePaintedWithRedInTheLowByte) {
    GrilleFlex g;
    Prepare(g, 2);
    g.AjouteLignes("a\tb", -1, 1);
    g.SetColWidth(1, 1500);
    g.SetRow(1);
    g.SetCol(1);
    g.SetCellBackColor(0x0000FF);
    g.SetCol(2);
    g.SetCellBackColor(0xFF0000);
    g.resize(400, 200);
    const QImage image = g.grab().toImage();
    const auto centre = [&](int c) {
        const QRect cellule = g.visualRect(g.model()->index(0, c));
        return image.pixelColor(g.viewport()->mapTo(&g, cellule.center()) * image.devicePixelRatio());
    };
    EXPECT_EQ(centre(1), QColor(255, 0, 0));
    EXPECT_EQ(centre(2), QColor(0, 0, 255));
}

TEST(GrilleFlexStyles, FixedCellsAndTheSelectionArePainted) {
    GrilleFlex g;  // one fixed row and one fixed column
    g.SetRows(4);
    g.SetCols(3);
    for (int c = 0; c < 3; ++c) g.SetColWidth(c, 1500);
    g.SetBackColorFixed(0x00FF00);
    g.SetBackColor(0xFFFFFF);
    g.SetHighLight(GrilleFlex::HighlightAlways);
    g.SetRow(1);
    g.SetCol(1);
    g.SetRowSel(2);
    g.resize(400, 200);
    const QImage image = g.grab().toImage();
    const auto pixel = [&](QWidget* surface, QPoint p) { return image.pixelColor(surface->mapTo(&g, p) * image.devicePixelRatio()); };
    const auto corps = [&](int r, int c) {
        return pixel(g.viewport(), g.visualRect(g.model()->index(r - 1, c - 1)).center() + QPoint(20, 0));
    };
    const QColor vert(0, 255, 0);
    EXPECT_EQ(pixel(g.horizontalHeader()->viewport(), QPoint(10, 3)), vert);  // row 0
    EXPECT_EQ(pixel(g.verticalHeader()->viewport(), QPoint(3, 10)), vert);    // column 0
    EXPECT_NE(pixel(g.viewport(), QPoint(0, 0)), vert);
    EXPECT_EQ(image.pixelColor(QPoint(g.contentsRect().left() + 3, g.contentsRect().top() + 3) * image.devicePixelRatio()),
              vert);  // the corner cell
    // The current cell keeps its colour; the rest of the selected block is highlighted.
    EXPECT_EQ(corps(1, 1), QColor(255, 255, 255));
    EXPECT_EQ(corps(2, 1), g.palette().color(QPalette::Highlight));
    EXPECT_EQ(corps(3, 1), QColor(255, 255, 255));
    g.SetHighLight(GrilleFlex::HighlightNever);
    const QImage sans = g.grab().toImage();
    EXPECT_EQ(sans.pixelColor(g.viewport()->mapTo(&g, g.visualRect(g.model()->index(1, 0)).center() + QPoint(20, 0)) *
                              sans.devicePixelRatio()),
              QColor(255, 255, 255));
}

// Cells with the same looks share them: a change to one cell leaves the others as they were,
// and a picture no cell shows any more is let go.
TEST(GrilleFlexStyles, CellsSharingLooksKeepTheirOwnThroughChanges) {
    GrilleFlex g;
    Prepare(g, 3);
    g.AjouteLignes("a\tb\tc\r\nd\te\tf\r\ng\th\ti", -1, 1);
    QPixmap image(8, 8);
    image.fill(Qt::red);
    // The same looks on every cell of rows 1 and 2, a colour of each cell's own.
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c) {
            g.SetRow(r);
            g.SetCol(c);
            g.SetCellFontBold(true);
            g.SetCellFontName("Serif");
            g.SetCellPicture(image);
            g.SetCellBackColor(quint32(0x100 * r + c));
        }
    EXPECT_FALSE(image.isDetached());
    // One cell changes its font, another loses its colour, a third its picture.
    g.SetRow(1);
    g.SetCol(2);
    g.SetCellFontName("Sans");
    g.SetRow(2);
    g.SetCol(1);
    g.SetCellBackColor(0);
    g.SetCol(3);
    g.SetCellPicture(QPixmap());
    struct Cas {
        int r, c;
        quint32 fond;
        const char* police;
        bool image;
    };
    const Cas cas[] = {
        {1, 1, 0x101, "Serif", true}, {1, 2, 0x102, "Sans", true}, {1, 3, 0x103, "Serif", true},
        {2, 1, 0, "Serif", true},     {2, 2, 0x202, "Serif", true}, {2, 3, 0x203, "Serif", false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << k.r << "," << k.c);
        g.SetRow(k.r);
        g.SetCol(k.c);
        EXPECT_EQ(g.CellBackColor(), k.fond);
        EXPECT_TRUE(g.CellFontBold());
        EXPECT_EQ(g.CellFontName(), k.police);
        EXPECT_EQ(g.CellPicture().cacheKey(), k.image ? image.cacheKey() : QPixmap().cacheKey());
    }
    g.SetRow(3);
    g.SetCol(1);
    EXPECT_EQ(g.CellFontName(), g.font().family());
    EXPECT_TRUE(g.CellPicture().isNull());

    // The picture goes with the last cell that shows it: a cleared one, a removed row.
    g.SetRow(1);
    for (int c = 1; c <= 3; ++c) {
        g.SetCol(c);
        g.SetCellPicture(QPixmap());
    }
    EXPECT_FALSE(image.isDetached());
    EXPECT_TRUE(g.RemoveItem(2));
    EXPECT_TRUE(image.isDetached());
    // Looks given back one by one leave no style.
    g.SetRow(1);
    g.SetCol(1);
    g.SetCellBackColor(0);
    g.SetCellFontBold(false);
    g.SetCellFontName(g.font().family());
    EXPECT_EQ(g.CellBackColor(), 0u);
    EXPECT_FALSE(g.CellFontBold());
}


// ---- Columns and rows ----------------------------------------------------------------------

TEST(GrilleFlexColonnes, WidthZeroHidesTheColumn) {
    GrilleFlex g;
    Prepare(g, 3);
    g.AjouteLignes("a\tb\tc", -1, 1);
    for (int c = 0; c < 4; ++c) g.SetColWidth(c, 1500);
    g.SetColWidth(2, 0);
    EXPECT_EQ(g.ColWidth(2), 0);
    EXPECT_TRUE(g.isColumnHidden(2));
    EXPECT_FALSE(g.ColIsVisible(2));
    g.SetRow(1);
    g.SetCol(2);
    EXPECT_EQ(g.CellWidth(), 0);
    g.SetCol(3);
    EXPECT_EQ(g.CellLeft(), 3000);  // columns 0 and 1 only
    EXPECT_EQ(g.TextMatrix(1, 2), "b");

    g.SetColWidth(2, -1);
    EXPECT_EQ(g.ColWidth(2), Twips::DePixels(64));
    EXPECT_FALSE(g.isColumnHidden(2));
    EXPECT_EQ(g.CellLeft(), 3000 + Twips::DePixels(64));

    // A fixed column pushes the others right.
    g.SetFixedCols(1);
    g.SetColWidth(0, 300);
    g.SetCol(1);
    EXPECT_EQ(g.CellLeft(), 300);
}

TEST(GrilleFlexLignes, HeightsInTwipsWithZeroHiding) {
    GrilleFlex g;
    Prepare(g, 2);
    g.AjouteLignes(Table(5, 2), -1, 1);
    const int defaut = g.RowHeight(1);
    EXPECT_GT(defaut, 0);
    EXPECT_EQ(g.RowHeight(4), defaut);
    g.SetRowHeight(2, 1100);
    EXPECT_EQ(g.RowHeight(2), 1100);
    EXPECT_EQ(g.rowHeight(1), Twips::VersPixels(1100));
    g.SetRowHeight(3, 50);  // a separator row
    EXPECT_EQ(g.RowHeight(3), 50);
    g.SetRowHeight(4, 0);
    EXPECT_TRUE(g.isRowHidden(3));
    EXPECT_FALSE(g.RowIsVisible(4));

    // The header row's height moves every row down.
    g.SetRowHeight(0, 600);
    g.SetRow(1);
    g.SetCol(1);
    EXPECT_EQ(g.CellTop(), 600);
    EXPECT_EQ(g.CellHeight(), defaut);
    g.SetRow(3);
    EXPECT_EQ(g.CellTop(), 600 + defaut + Twips::DePixels(Twips::VersPixels(1100)));
    g.SetRow(5);
    EXPECT_EQ(g.CellTop(), 600 + defaut + Twips::DePixels(Twips::VersPixels(1100) + Twips::VersPixels(50)));

    g.SetRowHeight(2, -1);
    g.SetRowHeight(4, -1);
    EXPECT_EQ(g.RowHeight(2), defaut);
    EXPECT_FALSE(g.isRowHidden(3));
}

// Heights left to fit are fitted only for the rows that are drawn, brought into view or
// read, and from the texts the row had before a change.
TEST(GrilleFlexLignes, HeightsLeftToFitAreFittedWhenTheRowIsNeeded) {
    GrilleFlex g;
    Prepare(g, 2);
    g.SetRedraw(false);
    g.AjouteLignes(Table(20000, 2), -1, 1);
    // A row's height follows its number: the fitter notes which rows it was asked for.
    std::vector<int> ajustees;
    const auto hauteur = [](int r) { return 300 + (r % 7) * 60; };
    g.SetAjusteurHauteurs([&](int r) {
        ajustees.push_back(r);
        g.SetRowHeight(r, hauteur(r) + (g.TextMatrix(r, 1) == "changé" ? 5000 : 0));
    });
    for (int r = 1; r < g.Rows(); ++r) g.HauteurAAjuster(r);
    g.SetRedraw(true);
    const int defaut = g.rowHeight(0);
    g.resize(600, 400);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g, DelaiAttente));
    QApplication::processEvents();
    (void)g.grab();

    // The rows in view and the last page (the scroll bar's end) only.
    ASSERT_FALSE(ajustees.empty());
    EXPECT_LT(ajustees.size(), 100u);
    EXPECT_EQ(g.rowHeight(0), Twips::VersPixels(hauteur(1)));
    EXPECT_EQ(g.rowHeight(9998), defaut);
    EXPECT_EQ(g.rowHeight(g.Rows() - 2), Twips::VersPixels(hauteur(g.Rows() - 1)));

    // Brought into view, a row is fitted with those around it; read, it gives its height.
    ajustees.clear();
    g.SetRow(10000);
    g.SetCol(1);
    g.scrollTo(g.model()->index(9999, 0));
    EXPECT_NE(std::find(ajustees.begin(), ajustees.end(), 10000), ajustees.end());
    EXPECT_NE(std::find(ajustees.begin(), ajustees.end(), 9999), ajustees.end());
    EXPECT_TRUE(g.RowIsVisible(10000));
    EXPECT_EQ(g.RowHeight(15001), hauteur(15001));
    EXPECT_EQ(g.CellHeight(), Twips::DePixels(Twips::VersPixels(hauteur(10000))));

    // A change of texts: the height is the one of the texts before, fitted once.
    ajustees.clear();
    g.SetTextMatrix(12345, 1, "changé");
    g.SetTextMatrix(12345, 2, "changé");
    EXPECT_EQ(ajustees, std::vector<int>{12345});
    EXPECT_EQ(g.RowHeight(12345), hauteur(12345));
    // A height set by hand stays.
    g.SetRowHeight(12346, 900);
    EXPECT_EQ(g.RowHeight(12346), 900);

    // Sorted, each row takes its height with it, fitted or not.
    g.SetRow(1);
    g.Sort([&](int r) { return -r; }, [](int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); });
    EXPECT_EQ(g.TextMatrix(1, 1), "20000.1");
    EXPECT_EQ(g.RowHeight(1), hauteur(20000));
    EXPECT_EQ(g.RowHeight(20000 - 12346 + 1), 900);
    EXPECT_EQ(g.RowHeight(20000 - 12345 + 1), hauteur(12345));
    EXPECT_EQ(g.RowHeight(20000 - 7 + 1), hauteur(7));
}

// ---- Sort ----------------------------------------------------------------------------------

namespace {

double Nombre(const QString& s) {
    QString t = s;
    return t.replace(u',', u'.').toDouble();
}

// dd/mm/yy with years 00 to 50 after 51 to 99.
QString CleDate(const QString& s) {
    const QStringList p = s.split(u'/');
    const int an = p.value(2).toInt();
    return QStringLiteral("%1%2%3%4").arg(an <= 50 ? 1 : 0).arg(an, 2, 10, QChar(u'0')).arg(p.value(1), p.value(0));
}

template <typename T>
int Compare(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

TEST(GrilleFlexTri, SortsWholeRowsByTheCallersComparison) {
    enum Sorte { Texte, TexteDecroissant, Nombres, Dates };
    struct Cas {
        const char* nom;
        QStringList valeurs;
        Sorte sorte;
        QStringList attendu;
    };
    const Cas cas[] = {
        {"texts compare upper-cased; equal ones keep their order", {"b", "B", "a", "C", "é"}, Texte, {"a", "b", "B", "C", "é"}},
        {"a descending comparison", {"b", "a", "c"}, TexteDecroissant, {"c", "b", "a"}},
        {"numbers with a decimal comma", {"10", "9", "2,5", "-1", "2,50"}, Nombres, {"-1", "2,5", "2,50", "9", "10"}},
        {"two-digit years", {"01/01/00", "31/12/99", "15/05/23", "01/01/50", "31/12/51"}, Dates,
         {"31/12/51", "31/12/99", "01/01/00", "15/05/23", "01/01/50"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        GrilleFlex g;
        Prepare(g, 2);
        QStringList lignes;
        for (int i = 0; i < c.valeurs.size(); ++i) lignes << c.valeurs[i] + "\t" + QString::number(i);
        g.AjouteLignes(lignes.join("\r\n"), -1, 1);
        int appels = 0;
        switch (c.sorte) {
        case Texte:
        case TexteDecroissant: {
            const int sens = c.sorte == Texte ? 1 : -1;
            g.Sort(
                [&](int r) {
                    ++appels;
                    return g.TextMatrix(r, 1).toUpper();
                },
                [&](const QString& a, const QString& b) { return sens * Compare(a, b); });
            break;
        }
        case Nombres:
            g.Sort(
                [&](int r) {
                    ++appels;
                    return Nombre(g.TextMatrix(r, 1));
                },
                [](double a, double b) { return Compare(a, b); });
            break;
        case Dates:
            g.Sort(
                [&](int r) {
                    ++appels;
                    return CleDate(g.TextMatrix(r, 1));
                },
                [](const QString& a, const QString& b) { return Compare(a, b); });
            break;
        }
        EXPECT_EQ(appels, c.valeurs.size());  // one key per row
        EXPECT_EQ(Colonne(g, 1), c.attendu);
        // The other cells of each row came along.
        for (int r = 1; r < g.Rows(); ++r) EXPECT_EQ(c.valeurs[g.TextMatrix(r, 2).toInt()], g.TextMatrix(r, 1));
    }
}

TEST(GrilleFlexTri, RowToRowSelOrAllAndEverythingOfARowMoves) {
    GrilleFlex g;
    Prepare(g, 1);
    g.SetTextMatrix(0, 1, "Titre");
    g.AjouteLignes("e\r\nd\r\nc\r\nb\r\na", -1, 1);
    const auto cle = [&](int r) { return g.TextMatrix(r, 1); };
    const auto compare = [](const QString& a, const QString& b) { return Compare(a, b); };

    // Row and RowSel apart: only those rows.
    g.SetRow(2);
    g.SetRowSel(4);
    g.Sort(cle, compare);
    EXPECT_EQ(Colonne(g, 1), QStringList({"e", "b", "c", "d", "a"}));

    // Row 1 ("e") styled, higher and pictured: all of it goes to the end.
    g.SetRow(1);
    g.SetCol(1);
    g.SetCellFontBold(true);
    g.SetCellBackColor(0x80C0FF);
    g.SetRowHeight(1, 900);
    g.SetRow(5);
    g.SetRowHeight(5, 0);  // "a", hidden
    g.SetRow(3);           // Row and RowSel the same: every non-fixed row
    g.Sort(cle, compare);
    EXPECT_EQ(Colonne(g, 1), QStringList({"a", "b", "c", "d", "e"}));
    EXPECT_EQ(g.TextMatrix(0, 1), "Titre");
    EXPECT_EQ(g.Row(), 3);
    g.SetRow(5);
    EXPECT_TRUE(g.CellFontBold());
    EXPECT_EQ(g.CellBackColor(), 0x80C0FFu);
    EXPECT_EQ(g.RowHeight(5), 900);
    EXPECT_EQ(g.rowHeight(4), Twips::VersPixels(900));
    EXPECT_EQ(g.RowHeight(1), 0);
    EXPECT_TRUE(g.isRowHidden(0));
    EXPECT_FALSE(g.isRowHidden(4));
    g.SetRow(1);
    EXPECT_FALSE(g.CellFontBold());

    // A comparison on the fly: the key is the row number.
    g.SetRow(1);
    g.Sort([](int r) { return r; },
           [&](int a, int b) { return -Compare(g.VueTextMatrix(a, 1), g.VueTextMatrix(b, 1)); });
    EXPECT_EQ(Colonne(g, 1), QStringList({"e", "d", "c", "b", "a"}));
}

// ---- Redraw --------------------------------------------------------------------------------

// Cells changed within a lot (lots nest) are told once, as one range, when the outer lot ends.
TEST(GrilleFlexRedraw, ALotTellsItsChangesOnceAsOneRange) {
    GrilleFlex g;
    Prepare(g, 3);
    g.AjouteLignes(Table(10, 3), -1, 1);
    QSignalSpy changements(g.model(), &QAbstractItemModel::dataChanged);
    g.DebutLot();
    g.SetTextMatrix(2, 1, "a");
    g.DebutLot();
    g.SetTextMatrix(4, 3, "b");
    g.FinLot();
    g.SetTextMatrix(3, 2, "c");
    EXPECT_EQ(changements.count(), 0);
    g.FinLot();
    ASSERT_EQ(changements.count(), 1);
    const QModelIndex haut = changements.at(0).at(0).value<QModelIndex>();
    const QModelIndex bas = changements.at(0).at(1).value<QModelIndex>();
    EXPECT_EQ(g.model()->data(haut).toString(), "a");
    EXPECT_EQ(g.model()->data(bas).toString(), "b");
    g.SetTextMatrix(1, 1, "d");
    EXPECT_EQ(changements.count(), 2);
}

TEST(GrilleFlexRedraw, NothingIsPaintedWhileOff) {
    GrilleFlex g;
    Prepare(g, 3);
    g.AjouteLignes(Table(50, 3), -1, 1);
    g.resize(400, 300);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g, DelaiAttente));
    QApplication::processEvents();
    QSignalSpy changements(g.model(), &QAbstractItemModel::dataChanged);

    g.SetRedraw(false);
    EXPECT_FALSE(g.Redraw());
    g.RemetAppelsDonnees();
    g.SetTextMatrix(1, 1, "changed");
    g.SetRow(2);
    g.SetCol(2);
    g.SetCellBackColor(0xFF);
    g.SetRowHeight(3, 900);
    g.AddItem("\tnew");
    g.Refresh();
    g.viewport()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(g.AppelsDonnees(), 0);
    EXPECT_EQ(changements.count(), 0);

    g.SetRedraw(true);
    QApplication::processEvents();
    EXPECT_GT(g.AppelsDonnees(), 0);
    g.SetTextMatrix(1, 1, "again");
    EXPECT_EQ(changements.count(), 1);
}

// ---- Mouse and keys ------------------------------------------------------------------------

namespace {

// 100 rows of five data columns 100 pixels wide and 20 pixels high, header row 20 pixels.
struct GrilleAffichee : ::testing::Test {
    GrilleAffichee() {
        Prepare(g, 5);
        g.AjouteLignes(Table(100, 5), -1, 1);
        for (int c = 0; c < g.Cols(); ++c) g.SetColWidth(c, 1500);
        for (int r = 0; r < g.Rows(); ++r) g.SetRowHeight(r, 300);
        g.resize(400, 300);
        g.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&g, DelaiAttente));
    }
    QPoint Dans(int r, int c) const { return g.visualRect(g.model()->index(r - g.FixedRows(), c)).center(); }
    QPoint EnTete(int c) const {
        const QHeaderView* h = g.horizontalHeader();
        return QPoint(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2);
    }
    // Twips of a viewport point from the client area's corner.
    QPoint EnTwips(QPoint dans_viewport) const {
        const QPoint p = g.viewport()->mapTo(&g, dans_viewport) - g.contentsRect().topLeft();
        return QPoint(Twips::DePixels(p.x()), Twips::DePixels(p.y()));
    }
    // A move with no button held, delivered to the widget itself.
    static void Bouge(QWidget* w, QPoint p) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    GrilleFlex g;
};

} // namespace

TEST_F(GrilleAffichee, ClickMovesTheCursorAndReportsMouseRowAndCol) {
    Journal j(g);
    const QPoint p = Dans(3, 2);
    Ecran::Clique(g.viewport(), Qt::LeftButton, p);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.RowSel(), 3);
    EXPECT_EQ(g.MouseRow(), 3);
    EXPECT_EQ(g.MouseCol(), 2);
    EXPECT_EQ(j.ev, QStringList({"LeaveCell", "EnterCell", "RowColChange", "SelChange", "MouseDown 1 0", "MouseUp 1 0", "Click"}));
    EXPECT_EQ(j.dernier, EnTwips(p));
    EXPECT_GE(j.dernier.y(), g.RowHeight(0));

    // The same cell again moves nothing.
    j.ev.clear();
    Ecran::Clique(g.viewport(), Qt::LeftButton, p);
    EXPECT_EQ(j.ev, QStringList({"MouseDown 1 0", "MouseUp 1 0", "Click"}));

    // Shift extends the selection; the right button moves nothing.
    // Column 4 lies past the view's right edge: scrolled to as a user does.
    g.scrollTo(g.model()->index(6 - g.FixedRows(), 4));
    QApplication::processEvents();
    Ecran::Clique(g.viewport(), Qt::LeftButton, Dans(6, 4), Qt::ShiftModifier);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.RowSel(), 6);
    EXPECT_EQ(g.ColSel(), 4);
    g.scrollTo(g.model()->index(8 - g.FixedRows(), 1));
    QApplication::processEvents();
    j.ev.clear();
    Ecran::Clique(g.viewport(), Qt::RightButton, Dans(8, 1), Qt::ControlModifier);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.MouseRow(), 8);
    EXPECT_EQ(g.MouseCol(), 1);
    EXPECT_EQ(j.ev, QStringList({"MouseDown 2 2", "MouseUp 2 2"}));
}

// Below the last row and beside the last column lies no cell: a press, a release or a
// double-click there says nothing and moves nothing, nor does the release of a press that
// fell there, or a release there of a press on a cell.
TEST_F(GrilleAffichee, NothingIsSaidOfAClickOnNoCell) {
    g.SetRows(4);
    g.SetCols(3);
    QApplication::processEvents();
    const QPoint dessous(Dans(3, 1).x(), Dans(3, 1).y() + 60);
    const QPoint a_droite(Dans(1, 2).x() + 100, Dans(1, 2).y());
    ASSERT_LT(a_droite.x(), g.viewport()->width());
    Journal j(g);
    Ecran::Clique(g.viewport(), Qt::LeftButton, Dans(2, 1));
    j.ev.clear();
    for (const QPoint& p : {dessous, a_droite}) {
        for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) Ecran::Clique(g.viewport(), b, p);
        Ecran::DoubleClique(g.viewport(), p);
    }
    EXPECT_EQ(j.ev, QStringList()) << j.ev.join(" | ").toStdString();
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.RowSel(), 2);

    Ecran::Appuie(g.viewport(), Qt::LeftButton, Dans(3, 2));
    Ecran::Relache(g.viewport(), Qt::LeftButton, dessous);
    EXPECT_EQ(j.ev, QStringList({"LeaveCell", "EnterCell", "RowColChange", "SelChange", "MouseDown 1 0"}));
    j.ev.clear();
    Ecran::Appuie(g.viewport(), Qt::LeftButton, dessous);
    Ecran::Relache(g.viewport(), Qt::LeftButton, Dans(1, 1));
    EXPECT_EQ(j.ev, QStringList());
    // A click on a cell afterwards says all it says.
    Ecran::Clique(g.viewport(), Qt::LeftButton, Dans(1, 1));
    EXPECT_EQ(j.ev, QStringList({"LeaveCell", "EnterCell", "RowColChange", "SelChange", "MouseDown 1 0", "MouseUp 1 0", "Click"}));
}

// A title or a cell too long for its column ends in an ellipsis where it stops, and a tip
// over it shows it whole; one that fits shows no tip.
TEST_F(GrilleAffichee, ATextTooLongForItsCellEndsInAnEllipsisAndShowsWholeAsItsTip) {
    g.SetColWidth(2, 600);
    g.SetTextMatrix(0, 2, QString::fromUtf8("Prix unitaire HT"));
    g.SetTextMatrix(3, 2, QString::fromUtf8("Entrées de stock"));
    g.SetTextMatrix(4, 2, "12");
    QApplication::processEvents();
    EXPECT_TRUE(Ecran::Defauts(g).isEmpty()) << Ecran::Defauts(g).join('\n').toStdString();
    const auto bulle = [](QWidget* surface, QPoint p) {
        QToolTip::hideText();
        (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); }, DelaiAttente);
        QHelpEvent aide(QEvent::ToolTip, p, surface->mapToGlobal(p));
        QApplication::sendEvent(surface, &aide);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(bulle(g.viewport(), Dans(3, 2)), QString::fromUtf8("Entrées de stock"));
    EXPECT_EQ(bulle(g.horizontalHeader()->viewport(), EnTete(2 - g.FixedCols())), "Prix unitaire HT");
    EXPECT_EQ(bulle(g.viewport(), Dans(4, 2)), "");
    QToolTip::hideText();
}

TEST_F(GrilleAffichee, DoubleClickComesAfterClick) {
    Journal j(g);
    // As the window system gives it: press, release, double click, release.
    Ecran::DoubleClique(g.viewport(), Dans(4, 1));
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.MouseRow(), 4);
    j.ev.removeAll("LeaveCell");
    j.ev.removeAll("EnterCell");
    j.ev.removeAll("RowColChange");
    j.ev.removeAll("SelChange");
    EXPECT_EQ(j.ev, QStringList({"MouseDown 1 0", "MouseUp 1 0", "Click", "DblClick", "MouseUp 1 0"}));
}

TEST_F(GrilleAffichee, HeaderClickSelectsTheColumn) {
    g.SetRow(5);
    Journal j(g);
    Ecran::Clique(g.horizontalHeader()->viewport(), Qt::LeftButton, EnTete(3));
    EXPECT_EQ(g.MouseRow(), 0);
    EXPECT_EQ(g.MouseCol(), 3);
    EXPECT_EQ(g.Col(), 3);
    EXPECT_EQ(g.ColSel(), 3);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.RowSel(), g.Rows() - 1);
    EXPECT_LT(j.dernier.y(), g.RowHeight(0));
    EXPECT_TRUE(j.ev.contains("Click"));
}

TEST_F(GrilleAffichee, MouseMoveReportsTheCellUnderIt) {
    int boutons = -1;
    QObject::connect(&g, &GrilleFlex::MouseMove, [&](int b, int, int, int) { boutons = b; });
    Bouge(g.viewport(), Dans(2, 5));
    EXPECT_EQ(boutons, 0);
    EXPECT_EQ(g.MouseRow(), 2);
    EXPECT_EQ(g.MouseCol(), 5);
    Bouge(g.horizontalHeader()->viewport(), EnTete(1));
    EXPECT_EQ(g.MouseRow(), 0);
    EXPECT_EQ(g.MouseCol(), 1);
    // Past the last row: no row.
    g.SetRows(3);
    Bouge(g.viewport(), QPoint(50, g.viewport()->height() - 2));
    EXPECT_EQ(g.MouseRow(), -1);
    EXPECT_EQ(g.MouseCol(), 0);
}

TEST_F(GrilleAffichee, ArrowKeysMoveTheCursorAndScroll) {
    g.SetRow(1);
    g.SetCol(1);
    Journal j(g);
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(j.ev, QStringList({"KeyDown 40 0", "LeaveCell", "EnterCell", "RowColChange", "SelChange"}));

    // A handler that zeroes the code cancels the key.
    auto annule = QObject::connect(&g, &GrilleFlex::KeyDown, [](int& code, int) {
        if (code == 40) code = 0;
    });
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 2);
    QObject::disconnect(annule);

    j.ev.clear();
    QTest::keyClick(&g, Qt::Key_A);
    EXPECT_EQ(j.ev, QStringList({"KeyDown 65 0", "KeyPress 97"}));

    // Going down past the last row shown scrolls.
    for (int i = 0; i < 30; ++i) QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 32);
    EXPECT_TRUE(g.RowIsVisible(32));
    EXPECT_GT(g.TopRow(), 1);
    QTest::keyClick(&g, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(g.Row(), 32);
    EXPECT_EQ(g.RowSel(), 33);
    QTest::keyClick(&g, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 0);
    EXPECT_EQ(g.TopRow(), 1);
}

TEST_F(GrilleAffichee, ScrollingAndCellGeometry) {
    Journal j(g);
    g.SetTopRow(11);
    EXPECT_EQ(g.TopRow(), 11);
    EXPECT_EQ(j.ev, QStringList({"Scroll"}));
    EXPECT_TRUE(g.RowIsVisible(11));
    EXPECT_FALSE(g.RowIsVisible(10));
    EXPECT_TRUE(g.RowIsVisible(0));

    g.SetRow(11);
    g.SetCol(0);
    EXPECT_EQ(g.CellTop(), 300);
    EXPECT_EQ(g.CellLeft(), 0);
    EXPECT_EQ(g.CellHeight(), 300);
    EXPECT_EQ(g.CellWidth(), 1500);
    g.SetRow(13);
    g.SetCol(2);
    EXPECT_EQ(g.CellTop(), 900);
    EXPECT_EQ(g.CellLeft(), 3000);
    g.SetRow(9);  // above the rows shown
    EXPECT_EQ(g.CellTop(), -300);
    g.SetRow(0);  // the header row stays in place
    EXPECT_EQ(g.CellTop(), 0);

    g.SetLeftCol(2);
    EXPECT_EQ(g.LeftCol(), 2);
    g.SetRow(13);
    EXPECT_EQ(g.CellLeft(), 0);

    // At the end, the last row shows whole.
    g.SetTopRow(g.Rows() - 1);
    EXPECT_TRUE(g.RowIsVisible(g.Rows() - 1));
    EXPECT_LT(g.TopRow(), g.Rows() - 1);
}

// ---- Size ----------------------------------------------------------------------------------

TEST(GrilleFlexPeinture, FirstPaintTouchesOnlyVisibleCells) {
    GrilleFlex g;
    Prepare(g, 20);
    g.SetRedraw(false);
    EXPECT_EQ(g.AjouteLignes(Table(100000, 20), -1, 1), 100000);
    g.SetRedraw(true);
    g.resize(800, 600);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g, DelaiAttente));
    QApplication::processEvents();

    const auto visibles = [&] {
        const int bas = g.rowAt(g.viewport()->height() - 1);
        const int droite = g.columnAt(g.viewport()->width() - 1);
        const int lignes = (bas < 0 ? g.model()->rowCount() - 1 : bas) - g.rowAt(0) + 1;
        const int colonnes = (droite < 0 ? g.model()->columnCount() - 1 : droite) - g.columnAt(0) + 1;
        return lignes * colonnes + colonnes;  // the header row's cells too
    };
    g.RemetAppelsDonnees();
    (void)g.grab();
    EXPECT_GT(g.AppelsDonnees(), 0);
    EXPECT_LE(g.AppelsDonnees(), visibles());
    EXPECT_LT(visibles(), 1000);

    g.SetTopRow(50001);
    EXPECT_EQ(g.TopRow(), 50001);
    g.RemetAppelsDonnees();
    (void)g.grab();
    EXPECT_GT(g.AppelsDonnees(), 0);
    EXPECT_LE(g.AppelsDonnees(), visibles());
    EXPECT_EQ(g.TextMatrix(50001, 20), "50001.20");
}

// ---- Storage -------------------------------------------------------------------------------

namespace {

// What a cell should hold, kept beside the grid.
struct CelluleAttendue {
    QString texte;
    quint32 fond = 0;
    bool gras = false;
    qint64 image = 0;  // cache key; 0: none
};

void CompareGrille(GrilleFlex& g, const std::vector<std::vector<CelluleAttendue>>& attendu, int etape) {
    ASSERT_EQ(g.Rows(), int(attendu.size()) + 1) << "étape " << etape;
    for (int r = 1; r < g.Rows(); ++r) {
        g.SetRow(r);
        for (int c = 0; c < g.Cols(); ++c) {
            const CelluleAttendue& a = attendu[size_t(r - 1)][size_t(c)];
            ASSERT_EQ(g.VueTextMatrix(r, c), a.texte) << "étape " << etape << ", " << r << "," << c;
            g.SetCol(c);
            ASSERT_EQ(g.CellBackColor(), a.fond) << "étape " << etape << ", " << r << "," << c;
            ASSERT_EQ(g.CellFontBold(), a.gras) << "étape " << etape << ", " << r << "," << c;
            ASSERT_EQ(g.CellPicture().isNull() ? 0 : g.CellPicture().cacheKey(), a.image)
                << "étape " << etape << ", " << r << "," << c;
        }
    }
}

} // namespace

// Edits that grow and shrink rows, with every kind of character, styles, inserted, removed
// and sorted rows: the grid gives back at each step what was put in.
TEST(GrilleFlexStockage, GivesBackWhatWasStoredThroughEveryEdit) {
    const QString textes[] = {
        "",
        "a",
        "Dupont",
        QString::fromUtf8("é à ç ÿ œ € ¤ « »"),
        QString::fromUtf8("\U0001F600 \U0001F1EB\U0001F1F7"),
        "l1\r\nl2\rl3\nl4",
        "avec\tun TAB",
        QString(QChar(0)) + "nul",
        QString(300, u'x') + QString::fromUtf8("€"),
        QString::fromUtf8("日本語のテキスト"),
    };
    QPixmap images[2] = {QPixmap(4, 4), QPixmap(6, 6)};
    images[0].fill(Qt::blue);
    images[1].fill(Qt::yellow);
    constexpr int Colonnes = 5;
    GrilleFlex g;
    g.SetRedraw(false);
    Prepare(g, Colonnes - 1);
    g.SetFixedCols(0);
    std::vector<std::vector<CelluleAttendue>> attendu;
    std::mt19937 alea(53);
    const auto texte_au_hasard = [&] { return textes[alea() % std::size(textes)]; };
    for (int etape = 0; etape < 1500; ++etape) {
        const int lignes = int(attendu.size());
        const unsigned sorte = alea() % 20;
        if (sorte < 2 || lignes == 0) {
            // A row inserted anywhere, or a few together as a load inserts them (their texts
            // then share one block); its texts hold no TAB (a TAB ends a cell here).
            const int nb = alea() % 2 ? 1 : 1 + int(alea() % 4);
            const int position = 1 + int(alea() % unsigned(lignes + 1));
            QStringList textes_lignes;
            for (int k = 0; k < nb; ++k) {
                std::vector<CelluleAttendue> ligne(Colonnes);
                QStringList valeurs;
                for (int c = 0; c < Colonnes; ++c) {
                    QString t = texte_au_hasard();
                    t.remove(u'\t');
                    ligne[size_t(c)].texte = t;
                    valeurs << t;
                }
                textes_lignes << valeurs.join(u'\t');
                attendu.insert(attendu.begin() + (position - 1 + k), ligne);
            }
            if (nb == 1) {
                g.AddItem(textes_lignes.first(), position);
            } else {
                const std::vector<QStringView> vues(textes_lignes.begin(), textes_lignes.end());
                ASSERT_EQ(g.AjouteLignes(vues, position, 0), nb);
            }
        } else if (sorte < 3) {
            const int r = 1 + int(alea() % unsigned(lignes));
            ASSERT_TRUE(g.RemoveItem(r));
            attendu.erase(attendu.begin() + (r - 1));
        } else if (sorte < 4) {
            g.SetRow(1);
            g.SetRowSel(1);
            g.Sort([&](int r) { return g.TextMatrix(r, 1); },
                   [](const QString& a, const QString& b) { return Compare(a, b); });
            std::stable_sort(attendu.begin(), attendu.end(),
                             [](const auto& a, const auto& b) { return a[1].texte < b[1].texte; });
        } else {
            const int r = 1 + int(alea() % unsigned(lignes));
            const int c = int(alea() % Colonnes);
            CelluleAttendue& a = attendu[size_t(r - 1)][size_t(c)];
            g.SetRow(r);
            g.SetCol(c);
            switch (sorte % 4) {
            case 0:
                a.fond = alea() % 3 == 0 ? 0 : quint32(alea() % 4 + 1);
                g.SetCellBackColor(a.fond);
                break;
            case 1:
                a.gras = !a.gras;
                g.SetCellFontBold(a.gras);
                break;
            case 2: {
                const unsigned i = alea() % 3;
                g.SetCellPicture(i == 2 ? QPixmap() : images[i]);
                a.image = i == 2 ? 0 : images[i].cacheKey();
                break;
            }
            default:
                a.texte = texte_au_hasard();
                g.SetTextMatrix(r, c, a.texte);
                break;
            }
        }
        if (etape % 50 == 0 || etape == 1499) CompareGrille(g, attendu, etape);
        if (testing::Test::HasFatalFailure()) return;
    }
}

// Rows grown a cell at a time, as the rendering of a loaded table grows them, keep little
// room beyond their texts.
TEST(GrilleFlexStockage, RowsGrownCellByCellKeepLittleRoom) {
    constexpr int Lignes = 500, Colonnes = 12;
    GrilleFlex g;
    g.SetRedraw(false);
    Prepare(g, Colonnes);
    g.AjouteLignes(Table(Lignes, Colonnes), -1, 1);
    for (int r = 1; r <= Lignes; ++r)
        for (int c = 1; c <= Colonnes; ++c) g.SetTextMatrix(r, c, QString(10 + c, QChar(u'a' + c)));
    const Grille::ModeleGrille::Occupation o = g.Modele().Octets();
    qsizetype caracteres = 0;
    for (int c = 1; c <= Colonnes; ++c) caracteres += qsizetype(Lignes) * (10 + c);
    EXPECT_EQ(o.caracteres, caracteres);
    // At most 16 characters or a sixteenth of the row's own, by row.
    EXPECT_LE(o.textes, qsizetype(sizeof(QChar)) * (caracteres + caracteres / 16 + qsizetype(Lignes + 1) * 17));
    EXPECT_EQ(g.VueTextMatrix(Lignes, Colonnes), QString(10 + Colonnes, QChar(u'a' + Colonnes)));
    EXPECT_EQ(g.VueTextMatrix(Lignes, 1), QString(11, u'b'));
}
