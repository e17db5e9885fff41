/*
 * Builds small tables in memory and acts on a shown grid the way a user would, for the grid tests.
 * Fields are appended to a table in order, and a column is a field with its type, width and
 * visibility filled in. Clicks go through the screen helpers, while the colour answer is scheduled
 * on a timer and so must be asked for before the dialog opens.
 */
#include "tests/grid/TablesEssai.h"
#include "tests/support/EcranControles.h"

#include "core/EtatApplication.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"

#include <QApplication>
#include <QColorDialog>
#include <QTimer>
#include <gtest/gtest.h>

std::shared_ptr<ClassTable> TableAvecCle(const QString& nom) {
    auto t = std::make_shared<ClassTable>();
    t->NomTable = nom;
    t->CreerCleInterne();
    return t;
}

std::shared_ptr<ClassAttribut> AjouteChamp(ClassTable& t, const QString& nom) {
    auto a = std::make_shared<ClassAttribut>();
    a->Nom = nom;
    // The count is read before the field is added, so the first one after the internal key gets 2.
    a->indice = short(t.ListeAttribut.Count() + 1);
    t.ListeAttribut.Add(a, nom);
    return a;
}

std::shared_ptr<ClassAttribut> AjouteColonne(ClassTable& t, const QString& nom, const QString& type, int largeur,
                                             bool visible) {
    auto a = AjouteChamp(t, nom);
    a->TypeAttr = type;
    a->LargeurColonne = largeur;
    a->Visible = visible;
    return a;
}

void ClicCellule(ControlTableur& grille, int r, int c, int shift, int bouton) {
    // The bits combine: 3 holds both Shift and Ctrl.
    Qt::KeyboardModifiers touches;
    if (shift & 1) touches |= Qt::ShiftModifier;
    if (shift & 2) touches |= Qt::ControlModifier;
    Ecran::CliqueCellule(*grille.FlexGrid, r, c, bouton == 2 ? Qt::RightButton : Qt::LeftButton, touches);
}

quint32 FondCellule(GrilleFlex& g, int r, int c) {
    // The colour is read through the grid's current cell, which therefore has to be moved and then
    // put back.
    const int ligne = g.Row();
    const int colonne = g.Col();
    g.SetRow(r);
    g.SetCol(c);
    const quint32 f = g.CellBackColor();
    g.SetRow(ligne);
    g.SetCol(colonne);
    return f;
}

ControlBD& BdEssai() {
    static ControlBD commun;
    return G_frmMain().ControlBD ? *G_frmMain().ControlBD : commun;
}

void RepondCouleur(int couleur, int* proposee) {
    // The lambda is handed itself so that it can schedule another try. The timer captures by value
    // because this function has returned by the time it fires; proposee must still be alive then.
    const auto essai = [couleur, proposee](auto& soi, int reste) -> void {
        QTimer::singleShot(10, [=] {
            auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) {
                if (reste > 0) return soi(soi, reste - 1);
                ADD_FAILURE() << "no colour dialog";
                return;
            }
            if (proposee) {
                // Red goes in the low byte, so pure red reads 0x0000FF. This is done before the
                // answer, so a cancelled dialog reports its colour too.
                const QColor c = d->currentColor();
                *proposee = c.red() | (c.green() << 8) | (c.blue() << 16);
            }
            if (couleur < 0) return d->reject();
            d->setCurrentColor(QColor(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF));
            d->accept();
        });
    };
    // One look every 10 ms, 201 at most, gives the dialog about two seconds to show before the
    // test fails.
    essai(essai, 200);
}
