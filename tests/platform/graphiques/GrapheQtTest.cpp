// The chart layer: what a caller sets is what QtCharts draws, and the point, copy and
// click paths reach the caller.
#include "platform/graphiques/GrapheQt.h"
#include "tests/support/Ecran.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QClipboard>
#include <QLineSeries>
#include <QMimeData>
#include <QPieSeries>
#include <QPieSlice>
#include <QSignalSpy>
#include <QStackedBarSeries>
#include <QTest>
#include <gtest/gtest.h>

using Graphes::GrapheQt;
using Graphes::Type;

namespace {

// Gives null when the drawing is not a QChart, so callers rely on the chart layer drawing with
// one.
QChart* Dessin(GrapheQt& g) { return qobject_cast<QChart*>(g.Dessin()); }

void Remplit(GrapheQt& g) {
    // The value lists are shorter than the three rows on purpose: Ventes lacks its last value and
    // Achats its last two, and one value is negative.
    g.SetDonnees({"Ventes: 30", "Achats: -5"}, {"Jan24", "Fév24", "Mar24"}, {{10, 20}, {-5}});
}

TEST(GrapheQt, StackedAndSideBySideBarsCarryValuesAndColours) {
    GrapheQt g;
    Remplit(g);
    // Set after the data and before any change of layout, so the colour has to outlive the switch
    // to side-by-side bars below.
    g.SetCouleurSerie(1, QColor(0, 255, 0));
    // value(0) yields null on an empty list where at(0) would stop the program, so the next check
    // reports a missing series as a plain failure.
    auto* empile = qobject_cast<QStackedBarSeries*>(Dessin(g)->series().value(0));
    ASSERT_NE(empile, nullptr);
    ASSERT_EQ(empile->count(), 2);
    EXPECT_EQ(empile->barSets().at(0)->label(), "Ventes: 30");
    // A shorter list of values reads 0 for the missing rows.
    EXPECT_EQ(empile->barSets().at(0)->at(2), 0);
    EXPECT_EQ(empile->barSets().at(1)->at(0), -5);
    EXPECT_EQ(empile->barSets().at(1)->color(), QColor(0, 255, 0));

    g.SetEmpile(false);
    // Fetched again after the switch: stacked and side-by-side bars are different Qt classes,
    // neither derived from the other, so the earlier pointer cannot serve.
    auto* cote = qobject_cast<QBarSeries*>(Dessin(g)->series().value(0));
    ASSERT_NE(cote, nullptr);
    EXPECT_EQ(cote->barSets().at(1)->color(), QColor(0, 255, 0));
}

TEST(GrapheQt, LineAndPieShowTheSameSeries) {
    GrapheQt g;
    Remplit(g);
    g.SetType(Type::Courbe);
    ASSERT_EQ(Dessin(g)->series().size(), 2);
    auto* ligne = qobject_cast<QLineSeries*>(Dessin(g)->series().at(0));
    ASSERT_NE(ligne, nullptr);
    // Ventes has two values for three rows, yet the line has a point for each row.
    EXPECT_EQ(ligne->count(), 3);
    EXPECT_EQ(ligne->at(1).y(), 20);

    g.SetType(Type::Camembert);
    auto* camembert = qobject_cast<QPieSeries*>(Dessin(g)->series().value(0));
    ASSERT_NE(camembert, nullptr);
    // The pie has one slice for each series, not for each row.
    ASSERT_EQ(camembert->count(), 2);
    // The slice carries 10, the value of Ventes in the first row, and not 30, the sum of its
    // values.
    EXPECT_EQ(camembert->slices().at(0)->value(), 10);
}

TEST(GrapheQt, AClickedPointReachesTheCallerWithItsSeriesAndRow) {
    GrapheQt g;
    g.resize(600, 400);
    Remplit(g);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g, DelaiAttente));
    QSignalSpy choix(&g, &GrapheQt::PointChoisi);
    // The negative bar of the second series, below the first's.
    const auto barre = g.PositionPoint(1, 0);
    // PositionPoint may give no place; checking it here keeps the click below from reading an
    // empty optional.
    ASSERT_TRUE(barre.has_value());
    ASSERT_TRUE(Ecran::Clique(&g, Qt::LeftButton, *barre));
    ASSERT_EQ(choix.count(), 1);
    // The signal gives the series first and the row second.
    EXPECT_EQ(choix.at(0).at(0).toInt(), 1);
    EXPECT_EQ(choix.at(0).at(1).toInt(), 0);
    EXPECT_EQ(g.SerieCourante(), 1);
    EXPECT_EQ(g.LigneCourante(), 0);
    // If the point has no place, the click goes to (-1, -1), outside the chart, and cannot hit a
    // bar by chance.
    ASSERT_TRUE(Ecran::Clique(&g, Qt::LeftButton, g.PositionPoint(0, 1).value_or(QPoint(-1, -1))));
    EXPECT_EQ(g.SerieCourante(), 0);
    EXPECT_EQ(g.LigneCourante(), 1);

    g.SetEmpile(false);
    // Lets the new layout settle before the bar's place is asked for; a place taken from the
    // earlier drawing could miss the bar.
    QApplication::processEvents();
    ASSERT_TRUE(Ecran::Clique(&g, Qt::LeftButton, g.PositionPoint(1, 0).value_or(QPoint(-1, -1))));
    EXPECT_EQ(g.SerieCourante(), 1);

    g.SetType(Type::Courbe);
    QApplication::processEvents();
    ASSERT_TRUE(Ecran::Clique(&g, Qt::LeftButton, g.PositionPoint(0, 1).value_or(QPoint(-1, -1))));
    EXPECT_EQ(g.SerieCourante(), 0);
    EXPECT_EQ(g.LigneCourante(), 1);

    g.SetType(Type::Camembert);
    QApplication::processEvents();
    // Forgets the choices made on the bars and the line, so the count below is that of the pie
    // alone.
    choix.clear();
    ASSERT_TRUE(Ecran::Clique(&g, Qt::LeftButton, g.PositionPoint(0, 0).value_or(QPoint(-1, -1))));
    ASSERT_EQ(choix.count(), 1);
    EXPECT_EQ(g.SerieCourante(), 0);
}

// The value axis writes its numbers with the caller's format, never the component's
// "3000.0"; row labels that no longer fit flat stand upright, and thin out rather than
// being cut.
TEST(GrapheQt, AxesWriteTheCallersNumbersAndRowLabelsWhole) {
    GrapheQt g;
    g.resize(700, 400);
    // The brackets mark the caller's format: an axis text without them was not written by this
    // function.
    g.SetFormatValeurs([](double v) { return "[" + QString::number(v) + "]"; });
    g.SetDonnees({"Ventes"}, {"Jan24", "Fév24", "Mar24"}, {{1000, 3000, 2000}});
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g, DelaiAttente));
    QApplication::processEvents();
    // The component's earlier axes go once events run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList textes = g.TextesDessines();
    EXPECT_TRUE(textes.contains("[3000]")) << textes.join(" | ").toStdString();
    EXPECT_TRUE(textes.contains("[0]")) << textes.join(" | ").toStdString();
    // No label or value given here holds a dot, so one in the drawn texts would come from the
    // component's own number format.
    for (const QString& t : textes) EXPECT_FALSE(t.contains('.')) << t.toStdString();
    // Looks the axis up at each call, because new data replaces the axes and a kept pointer could
    // name a deleted one.
    const auto axe = [&g] {
        for (QAbstractAxis* a : Dessin(g)->axes(Qt::Horizontal))
            if (auto* b = qobject_cast<QCategoryAxis*>(a)) return b;
        return static_cast<QCategoryAxis*>(nullptr);
    };
    ASSERT_NE(axe(), nullptr);
    EXPECT_EQ(axe()->labelsAngle(), 0);

    struct Cas {
        int lignes;
        int largeur;
        bool toutes;  // every label shown
    };
    // 36 labels over 1400 pixels have about 39 each, enough when upright; 120 over 700 have under
    // 6, so some must be left out.
    for (const Cas& c : {Cas{36, 1400, true}, Cas{120, 700, false}}) {
        QStringList mois;
        QList<double> v;
        for (int i = 0; i < c.lignes; ++i) {
            // Padded to two digits, "Jan05" then "Jan100": each label is unique, so a drawn text
            // matches one row at most.
            mois << QStringLiteral("Jan%1").arg(i, 2, 10, QLatin1Char('0'));
            v << 100 + i;
        }
        g.resize(c.largeur, 400);
        g.SetDonnees({"Ventes"}, mois, {v});
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(axe()->labelsAngle(), -90) << c.lignes;
        textes = g.TextesDessines();
        int vus = 0;
        for (const QString& t : textes) {
            // Looks for both ways of cutting a text, three dots and the single ellipsis character.
            EXPECT_FALSE(t.contains("...") || t.contains(QChar(0x2026))) << c.lignes << " " << t.toStdString() << " " << textes.join("|").toStdString();
            // The value labels keep their brackets from the format set above, so they are not
            // counted as row labels.
            if (mois.contains(t)) ++vus;
        }
        if (c.toutes) EXPECT_EQ(vus, c.lignes);
        else {
            // Thinning must leave a readable number of labels, more than 10, and still drop at
            // least one of the 120.
            EXPECT_GT(vus, 10);
            EXPECT_LT(vus, c.lignes);
        }
    }
}

TEST(GrapheQt, TheCopyLeavesABitmapAloneInTheClipboard) {
    GrapheQt g;
    g.resize(300, 200);
    Remplit(g);
    // Text is put there first so that the copy has something to displace: hasText would stay true
    // if the image were merely added.
    QApplication::clipboard()->setText("avant");
    g.CopieBitmap();
    const QMimeData* donnees = QApplication::clipboard()->mimeData();
    ASSERT_NE(donnees, nullptr);
    EXPECT_TRUE(donnees->hasImage());
    EXPECT_FALSE(donnees->hasText());
    // hasImage only says that an image is offered; this one makes sure that it can be read back.
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

} // namespace
