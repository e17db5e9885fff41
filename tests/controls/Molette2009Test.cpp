#include "controls/Molette2009.h"
#include "tests/support/Attente.h"

#include <QApplication>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// A window hosting its grid control as "ControlTableur", with 100 rows.
struct FenetreGrille {
    explicit FenetreGrille(const QString& nom_controle = QStringLiteral("ControlTableur"), QPoint place = QPoint(0, 0))
        : modele(100, 3) {
        fenetre.setGeometry(QRect(place, QSize(400, 300)));
        auto* controle = new QWidget(&fenetre);
        controle->setObjectName(nom_controle);
        controle->setGeometry(10, 40, 380, 250);
        grille = new QTableView(controle);
        grille->setObjectName(QStringLiteral("FlexGrid"));
        grille->setGeometry(0, 0, 380, 250);
        grille->setModel(&modele);
        grille->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        fenetre.show();
    }
    void Active() {
        QApplication::setActiveWindow(&fenetre);
        (void)QTest::qWaitForWindowActive(&fenetre, DelaiAttente);
    }
    QPoint Centre() const { return grille->mapToGlobal(grille->rect().center()); }
    int Haut() const { return grille->verticalScrollBar()->value(); }
    void Tourne(int distance) {
        const QPoint local = grille->viewport()->rect().center();
        QWheelEvent e(QPointF(local), QPointF(grille->viewport()->mapToGlobal(local)), QPoint(), QPoint(0, distance), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grille->viewport(), &e);
    }

    QWidget fenetre;
    QStandardItemModel modele;
    QTableView* grille;
};

} // namespace

TEST(Molette, OneRowPerNotchStoppingAtBothEnds) {
    FenetreGrille f;
    f.Active();
    ASSERT_EQ(QApplication::activeWindow(), &f.fenetre);
    EXPECT_TRUE(Molette2009::HookMolette(f.Centre(), -120));
    EXPECT_EQ(f.Haut(), 1);
    EXPECT_TRUE(Molette2009::HookMolette(f.Centre(), -480));  // one row whatever the distance
    EXPECT_EQ(f.Haut(), 2);
    EXPECT_TRUE(Molette2009::HookMolette(f.Centre(), 120));
    EXPECT_TRUE(Molette2009::HookMolette(f.Centre(), 120));
    EXPECT_TRUE(Molette2009::HookMolette(f.Centre(), 120));
    EXPECT_EQ(f.Haut(), 0);
    QScrollBar* barre = f.grille->verticalScrollBar();
    barre->setValue(barre->maximum());
    EXPECT_TRUE(Molette2009::HookMolette(f.Centre(), -120));
    EXPECT_EQ(f.Haut(), barre->maximum());
}

TEST(Molette, NothingOutsideTheActiveWindowsOwnGrid) {
    FenetreGrille f;
    f.Active();
    const QPoint coin = f.grille->mapToGlobal(QPoint(0, 0));
    EXPECT_FALSE(Molette2009::HookMolette(coin, -120));  // on the border line
    EXPECT_FALSE(Molette2009::HookMolette(f.grille->mapToGlobal(QPoint(f.grille->width(), 5)), -120));
    EXPECT_FALSE(Molette2009::HookMolette(f.fenetre.mapToGlobal(QPoint(5, 5)), -120));
    EXPECT_EQ(f.Haut(), 0);

    // A grid control under another name (a record form's grid) is left to Qt.
    FenetreGrille imbriquee(QStringLiteral("ControlFiche"), QPoint(400, 300));
    imbriquee.Active();
    ASSERT_EQ(QApplication::activeWindow(), &imbriquee.fenetre);
    EXPECT_FALSE(Molette2009::HookMolette(imbriquee.Centre(), -120));
    EXPECT_EQ(imbriquee.Haut(), 0);
    // The first window is no longer the active one.
    EXPECT_FALSE(Molette2009::HookMolette(f.Centre(), -120));
    EXPECT_EQ(f.Haut(), 0);
}

TEST(Molette, InstalledHookTurnsQtsScrollIntoOneRowAndInstallsOnce) {
    FenetreGrille f;
    f.Active();
    f.Tourne(-120);
    const int pas_qt = f.Haut();
    EXPECT_GT(pas_qt, 1);  // Qt alone scrolls several rows
    f.grille->verticalScrollBar()->setValue(0);

    Molette2009::InstalleMolette();
    ASSERT_TRUE(Molette2009::EstInstallee());
    f.Tourne(-120);
    EXPECT_EQ(f.Haut(), 1);
    f.Tourne(-60);  // half notches add up
    EXPECT_EQ(f.Haut(), 1);
    f.Tourne(-60);
    EXPECT_EQ(f.Haut(), 2);
    f.Tourne(120);
    EXPECT_EQ(f.Haut(), 1);

    Molette2009::RetireMolette();
    EXPECT_FALSE(Molette2009::EstInstallee());
    Molette2009::InstalleMolette();  // not again in the same run
    EXPECT_FALSE(Molette2009::EstInstallee());
    f.Tourne(-120);
    EXPECT_EQ(f.Haut(), 1 + pas_qt);
}
