// The walk of the demo's main window itself: every entry of its menus and every button of its
// tool bar, each list entry one by one.
#include "controls/ControlMenuBar.h"
#include "tests/app/visite/Visite.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

using Visite::VisiteDemo;

namespace {

// Opens the menu bar's menu, then each sub-menu of the path, and clicks the last entry.
void ChoisitMenu(frmMain& f, const QList<QAction*>& chemin) {
    QMenuBar* barre = f.menuBar();
    // The menu of the step before closes first, or this click would only close it.
    if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, DelaiAttente)) {
        ADD_FAILURE() << "le menu de l'étape précédente reste ouvert";
        return;
    }
    const auto ouvre = [](QMenu*& menu, QWidget* avant) {
        // The menu shows once the events of the click have run (later on a loaded machine).
        return QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu && menu != avant && menu->isVisible();
        }, DelaiAttente);
    };
    QMenu* menu = nullptr;
    // A click that reaches the bar while the window is still laying itself out after the step
    // before may open nothing: the user clicks again.
    bool ouvert = false;
    for (int essai = 0; essai < 2 && !ouvert; ++essai) {
        if (!Ecran::Clique(barre, Qt::LeftButton, barre->actionGeometry(chemin.first()).center())) return;
        ouvert = ouvre(menu, nullptr);
    }
    QWidget* avant = nullptr;
    for (int i = 1; i < chemin.size(); ++i) {
        if (i > 1) ouvert = ouvre(menu, avant);
        if (!ouvert) {
            ADD_FAILURE() << "le menu de « " << chemin[i - 1]->text().toStdString() << " » ne s'ouvre pas";
            return;
        }
        if (!Ecran::CliqueAction(*menu, chemin[i])) return;
        avant = menu;
    }
}

// The entries a user can reach, each with its path of menus.
void Entrees(QMenu* menu, QList<QAction*> chemin, QList<QList<QAction*>>& l) {
    for (QAction* a : menu->actions()) {
        if (!a->isVisible() || a->isSeparator()) continue;
        QList<QAction*> c = chemin;
        c << a;
        if (a->menu()) Entrees(a->menu(), c, l);
        else l << c;
    }
}

QString Nom(const QList<QAction*>& chemin) {
    QStringList l;
    for (QAction* a : chemin) l << a->text().remove('&');
    return l.join(QStringLiteral(" › "));
}

} // namespace

TEST_F(VisiteDemo, MenusEtBarreDOutils) {
    if (!Visite::SurEcranXvfb()) return;
    // "GenerationInternet" writes the site into SiteInternet\Dynamique, which it empties first,
    // and lists the files it wrote there in its ".fichiers_du_site".
    Promene([](Visite::Promenade& p) {
        frmMain& f = p.Principale();
        QList<QList<QAction*>> entrees;
        for (QAction* a : f.menuBar()->actions())
            if (a->isVisible() && a->menu()) Entrees(a->menu(), {a}, entrees);
        for (const QList<QAction*>& chemin : entrees) {
            if (chemin.last()->objectName() == QLatin1String("mnuFileExit")) continue;
            const bool bascule = chemin.last()->isCheckable();
            p.Etape(Nom(chemin), [&] { ChoisitMenu(f, chemin); }, [bascule] { return bascule; });
            // A view switched off is switched on again.
            if (bascule && !chemin.last()->isChecked())
                p.Etape(Nom(chemin) + QStringLiteral(" de nouveau"), [&] { ChoisitMenu(f, chemin); },
                        [&] { return chemin.last()->isChecked(); });
        }
        ControlMenuBar& barre = *f.MenuBarXP;
        QList<UnBouton> boutons;
        for (int i = 0; i < barre.nb_boutons(); ++i) boutons << barre.Bouton(i);
        for (const UnBouton& b : boutons) {
            if (b.ss_boutons.isEmpty()) {
                // "Enregistrer" saves the table shown, which has no change.
                const bool en_place = b.Cle == QLatin1String("Enregistrer");
                p.Etape(QStringLiteral("barre › ") + b.Libelle, [&] { Ecran::CliqueBarre(barre, b.Cle); },
                        [en_place] { return en_place; });
                continue;
            }
            for (const UnSsBouton& s : b.ss_boutons)
                p.Etape(QStringLiteral("barre › ") + b.Libelle + QStringLiteral(" › ") + s.Libelle,
                        [&] { Ecran::CliqueSsBouton(barre, b.Cle, s.Libelle); });
        }
    }, {"SiteInternet/Dynamique/lisezmoi.txt (effacé)", "SiteInternet/Dynamique/.fichiers_du_site"});
}
