// Range selection by real mouse clicks on a shown grid: a Shift press leaves the inner
// grid's current cell on its anchor, and the control must still work on the row clicked.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// TableAvecCle supplies the key, so in the grid Nom is column 2 and Calcul column 3.
std::shared_ptr<ClassTable> TablePlage() {
    auto t = TableAvecCle("Plage");
    t->Modification = t->Modification_tmp = t->ModeEcriture = true;
    // A formula column: clicking it opens no editor, so only the selection moves.
    const std::pair<const char*, const char*> champs[] = {{"Nom", "CHAINE"}, {"Calcul", "FORMULE"}};
    for (const auto& [nom, type] : champs) AjouteColonne(*t, nom, type, 1500)->Libelle = nom;
    return t;
}

class ClicShift : public ::testing::Test {
protected:
    void SetUp() override {
        Repondeur().Vide();
        grille.Initialisation(BdEssai(), TablePlage(), "", false, false, "NORMAL", nullptr, "", -1);
        QStringList lignes;
        // For i = 3 this gives "0000003", a tab, "N3" and a tab: the key, Nom, and a Calcul left
        // empty by the trailing tab.
        for (int i = 1; i <= 7; ++i) lignes << QString("%1\tN%2\t").arg(i, 7, 10, QChar('0')).arg(i);
        grille.AddLignes(lignes.join("\r\n"), false, false, true, true);
        grille.resize(900, 500);
        grille.show();
        // Clique takes its position from visualRect, so the window must be on screen first. A
        // failed ASSERT in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grille, DelaiAttente));
    }
    GrilleFlex& G() { return *grille.FlexGrid; }
    void Clique(int ligne, int colonne, Qt::KeyboardModifiers touches) {
        // Data rows count from 1 in the grid and from 0 in the model, hence ligne - 1; the column
        // number is the same in both.
        const QPoint centre = G().visualRect(G().model()->index(ligne - 1, colonne)).center();
        Ecran::Clique(G().viewport(), Qt::LeftButton, centre, touches);
    }
    bool Surlignee(int ligne) { return FondCellule(G(), ligne, 2) == quint32(grille.CouleurSelection()); }

    ControlTableur grille;
};

} // namespace

TEST_F(ClicShift, LaPlageVaDeLaDerniereLigneChoisieALaLigneCliquee) {
    struct Cas {
        const char* quoi;
        int premiere;
        Qt::KeyboardModifiers touches_premiere;
        int seconde;
        Qt::KeyboardModifiers touches_seconde;
        // Order counts, since QList compares element by element: a range begins at the row chosen
        // first, so going up from 5 to 2 gives 5, 4, 3, 2.
        QList<long> attendue;
    };
    const Cas cas[] = {
        {"Shift sur les deux clics", 2, Qt::ShiftModifier, 5, Qt::ShiftModifier, {2, 3, 4, 5}},
        {"clic simple puis Shift", 2, Qt::NoModifier, 5, Qt::ShiftModifier, {2, 3, 4, 5}},
        {"vers le haut", 5, Qt::NoModifier, 2, Qt::ShiftModifier, {5, 4, 3, 2}},
        {"Shift avec Ctrl", 2, Qt::NoModifier, 5, Qt::ShiftModifier | Qt::ControlModifier, {2, 3, 4, 5}},
        {"Alt seul", 2, Qt::NoModifier, 5, Qt::AltModifier, {2, 3, 4, 5}},
    };
    const int calcul = 3;
    for (const Cas& c : cas) {
        // A plain click elsewhere starts each case from one selected row.
        Clique(7, calcul, Qt::NoModifier);
        ASSERT_EQ(grille.ListeSelection(), QList<long>{7}) << c.quoi;
        // Row 7 has to be dropped as a starting point too: the first case goes on with a Shift
        // click on row 2 and expects {2}, not the rows from 7 to 2.
        grille.DeselectTout();

        Clique(c.premiere, calcul, c.touches_premiere);
        EXPECT_EQ(grille.ListeSelection(), QList<long>{c.premiere}) << c.quoi;
        Clique(c.seconde, calcul, c.touches_seconde);
        EXPECT_EQ(grille.ListeSelection(), c.attendue) << c.quoi;
        EXPECT_EQ(G().Row(), c.seconde) << c.quoi;
        // Rows outside the range are checked as well, so a highlight left from the previous case
        // fails here.
        for (int r = 1; r <= 7; ++r)
            EXPECT_EQ(Surlignee(r), c.attendue.contains(r)) << c.quoi << " ligne " << r;
    }
}

// The second click lands in Nom, a text column, after a first one in Calcul. The range still takes
// whole rows, and the current cell moves in both directions.
TEST_F(ClicShift, ShiftSurUneAutreColonneTravailleSurLaCelluleCliquee) {
    Clique(2, 3, Qt::NoModifier);
    Clique(4, 2, Qt::ShiftModifier);
    EXPECT_EQ(grille.ListeSelection(), (QList<long>{2, 3, 4}));
    EXPECT_EQ(G().Row(), 4);
    EXPECT_EQ(G().Col(), 2);
}
