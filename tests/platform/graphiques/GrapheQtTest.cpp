// The chart layer: what a caller sets is what QtCharts draws, and the point, copy and
// click paths reach the caller.
#include "platform/graphiques/GrapheQt.h"

#include <QApplication>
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
#include <gtest/gtest.h>

using Graphes::GrapheQt;
using Graphes::Type;

namespace {

QChart* Dessin(GrapheQt& g) { return qobject_cast<QChart*>(g.Dessin()); }

void Remplit(GrapheQt& g) {
    g.SetDonnees({"Ventes: 30", "Achats: -5"}, {"Jan24", "Fév24", "Mar24"}, {{10, 20}, {-5}});
}

TEST(GrapheQt, StackedAndSideBySideBarsCarryValuesAndColours) {
    GrapheQt g;
    Remplit(g);
    g.SetCouleurSerie(1, QColor(0, 255, 0));
    auto* empile = qobject_cast<QStackedBarSeries*>(Dessin(g)->series().value(0));
    ASSERT_NE(empile, nullptr);
    ASSERT_EQ(empile->count(), 2);
    EXPECT_EQ(empile->barSets().at(0)->label(), "Ventes: 30");
    // A shorter list of values reads 0 for the missing rows.
    EXPECT_EQ(empile->barSets().at(0)->at(2), 0);
    EXPECT_EQ(empile->barSets().at(1)->at(0), -5);
    EXPECT_EQ(empile->barSets().at(1)->color(), QColor(0, 255, 0));

    g.SetEmpile(false);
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
    EXPECT_EQ(ligne->count(), 3);
    EXPECT_EQ(ligne->at(1).y(), 20);

    g.SetType(Type::Camembert);
    auto* camembert = qobject_cast<QPieSeries*>(Dessin(g)->series().value(0));
    ASSERT_NE(camembert, nullptr);
    ASSERT_EQ(camembert->count(), 2);
    EXPECT_EQ(camembert->slices().at(0)->value(), 10);
}

TEST(GrapheQt, AClickedPointReachesTheCallerWithItsSeriesAndRow) {
    GrapheQt g;
    Remplit(g);
    QSignalSpy choix(&g, &GrapheQt::PointChoisi);
    auto* empile = qobject_cast<QStackedBarSeries*>(Dessin(g)->series().value(0));
    ASSERT_NE(empile, nullptr);
    emit empile->barSets().at(1)->clicked(2);
    ASSERT_EQ(choix.count(), 1);
    EXPECT_EQ(choix.at(0).at(0).toInt(), 1);
    EXPECT_EQ(choix.at(0).at(1).toInt(), 2);
    EXPECT_EQ(g.SerieCourante(), 1);
    EXPECT_EQ(g.LigneCourante(), 2);

    g.SetType(Type::Camembert);
    auto* camembert = qobject_cast<QPieSeries*>(Dessin(g)->series().value(0));
    emit camembert->slices().at(0)->clicked();
    EXPECT_EQ(g.SerieCourante(), 0);
}

TEST(GrapheQt, TheCopyLeavesABitmapAloneInTheClipboard) {
    GrapheQt g;
    g.resize(300, 200);
    Remplit(g);
    QApplication::clipboard()->setText("avant");
    g.CopieBitmap();
    const QMimeData* donnees = QApplication::clipboard()->mimeData();
    ASSERT_NE(donnees, nullptr);
    EXPECT_TRUE(donnees->hasImage());
    EXPECT_FALSE(donnees->hasText());
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

} // namespace
