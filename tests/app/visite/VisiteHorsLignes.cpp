// The walk's rule of a click on no row: in the empty area of a grid, below its rows and beside
// its last column, a left click, a right click and a double-click, each followed by a key,
// change nothing: no cell or tick, no selection, no current cell, no editor, no window; a
// main grid's file read back after "Enregistrer" is byte for byte as before.
#include "tests/app/visite/Visite.h"

#include "app/frmMain.h"
#include "controls/ControlDate.h"
#include "controls/ControlPoint.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "grid/EditeursTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/support/EcranControles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace Visite {

namespace {

// What a click may change of a grid: every cell (the ticks of the fixed column included),
// the current cell and its block, the selected rows, the editors that show.
struct EtatGrille {
    explicit EtatGrille(ControlTableur& t) {
        GrilleFlex& g = *t.FlexGrid;
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c) cellules << g.TextMatrix(r, c);
        curseur = {g.Row(), g.Col(), g.RowSel(), g.ColSel()};
        selection = t.ListeSelection();
        const QList<QWidget*> zones = {t.ZoneTexte, t.ZoneChaine, t.ZoneNumerique, t.ZoneDico, t.ZoneAide,
                                       t.ZoneSaisieDate, t.ZoneSaisieStock, t.ZoneSaisieRefStock, t.ZonePoint,
                                       t.ZoneCouleur, t.ZoneSelect, t.bout_tel, t.bout_email, t.bout_dico};
        for (QWidget* e : zones)
            if (e && e->isVisible()) editeurs << QString::fromLatin1(e->metaObject()->className()) + ' ' + e->objectName();
    }
    QStringList cellules;
    QList<int> curseur;
    QList<long> selection;
    QStringList editeurs;
};

QString Liste(const QList<long>& l) {
    QStringList t;
    for (long n : l) t << QString::number(n);
    return t.join(',');
}

// What changed, one line each.
QStringList Ecarts(const EtatGrille& avant, ControlTableur& t) {
    const EtatGrille apres(t);
    QStringList faux;
    if (apres.cellules != avant.cellules) {
        const int cols = std::max(1, t.FlexGrid->Cols());
        for (qsizetype i = 0; i < std::min(avant.cellules.size(), apres.cellules.size()); ++i)
            if (avant.cellules.at(i) != apres.cellules.at(i))
                faux << QStringLiteral("la cellule %1,%2 est passée de « %3 » à « %4 »")
                            .arg(i / cols).arg(i % cols).arg(avant.cellules.at(i).left(60), apres.cellules.at(i).left(60));
        if (avant.cellules.size() != apres.cellules.size()) faux << QStringLiteral("la grille a changé de taille");
    }
    if (apres.curseur != avant.curseur) faux << QStringLiteral("la cellule courante a bougé");
    if (apres.selection != avant.selection)
        faux << QStringLiteral("la sélection est passée de [%1] à [%2]").arg(Liste(avant.selection), Liste(apres.selection));
    for (const QString& e : apres.editeurs)
        if (!avant.editeurs.contains(e)) faux << QStringLiteral("l'éditeur %1 s'est ouvert").arg(e);
    return faux;
}

} // namespace

void ClicsHorsLignes(Promenade& p, ControlTableur& grille, bool principale) {
    if (!grille.isVisible() || !grille.G_Table || !grille.FlexGrid) return;
    QPointer<ControlTableur> t(&grille);
    GrilleFlex& g = *grille.FlexGrid;
    const QString nom = grille.G_Table->Libelle;
    const QString fichier = grille.G_Table->NomFichier;
    const auto lit = [&] { return Disque::LitOctets(G_frmMain().G_AppPath + '\\' + fichier).value_or(QByteArray()); };
    const auto enregistre = [&] {
        p.Etape(QStringLiteral("Enregistrer"), [&] { Ecran::CliqueBarre(*p.Principale().MenuBarXP, QStringLiteral("Enregistrer")); },
                [] { return true; });
    };
    QByteArray avant_fichier;
    if (principale) {
        enregistre();
        avant_fichier = lit();
    }
    enum class Geste { Gauche, Droit, Double };
    for (const Ecran::HorsCellules cote : {Ecran::HorsCellules::Dessous, Ecran::HorsCellules::ADroite}) {
        for (const Geste geste : {Geste::Gauche, Geste::Droit, Geste::Double}) {
            if (!t || !t->isVisible()) return;
            const auto point = Ecran::PointHorsCellules(g, cote);
            if (!point) break;
            const QString cas = QStringLiteral("%1 (%2), %3 %4")
                                    .arg(nom, QString::fromLatin1(t->window()->metaObject()->className()),
                                         geste == Geste::Gauche ? QStringLiteral("clic")
                                         : geste == Geste::Droit ? QStringLiteral("clic droit")
                                                                 : QStringLiteral("double-clic"),
                                         cote == Ecran::HorsCellules::Dessous ? QStringLiteral("sous les lignes")
                                                                             : QStringLiteral("à droite des colonnes"));
            const EtatGrille avant(*t);
            QStringList faux;
            const Issue issue = p.Etape(QStringLiteral("hors des lignes : ") + cas, [&] {
                if (geste == Geste::Double) Ecran::DoubleClique(g.viewport(), *point);
                else Ecran::Clique(g.viewport(), geste == Geste::Droit ? Qt::RightButton : Qt::LeftButton, *point);
                QApplication::processEvents();
                if (QWidget* menu = QApplication::activePopupWidget()) {
                    faux << QStringLiteral("un menu s'ouvre");
                    menu->close();
                }
                // The key goes where the focus is, as a user's; outside the grid's control no
                // cell takes it.
                QWidget* focus = QApplication::focusWidget();
                if (t && focus && focus->isVisible() && (focus == t || t->isAncestorOf(focus))) {
                    Ecran::Touche(focus, Qt::Key_7);
                    QApplication::processEvents();
                }
            }, [] { return true; });
            if (!issue.Vide()) faux << QStringLiteral("il ouvre : ") + issue.Texte();
            if (t) faux << Ecarts(avant, *t);
            for (const QString& f : faux) ADD_FAILURE() << cas.toStdString() << " : " << f.toStdString();
        }
    }
    if (!principale || !t) return;
    enregistre();
    for (const QString& defaut : CellulesChangees(avant_fichier, lit(), {}))
        ADD_FAILURE() << fichier.toStdString() << " après les clics hors des lignes et « Enregistrer » : " << defaut.toStdString();
}

} // namespace Visite
