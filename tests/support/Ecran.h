#pragma once
// Windows as a user sees them: the checker that every shown window goes through, and the
// clicks that go through the screen.
//
// The checker looks at each top-level window once its layout has run (and again before each
// click in it, and when it hides): every visible, enabled control a user works with is a few
// pixels wide and high, lies inside its window and is the widget found at its centre and its
// four corners; no two labels or inputs of one window overlap, and none lies under a browser
// page or a child with a window of its own; a caption fits its widget, or is elided on
// purpose with its full text as tool tip; a window fits the screen; a dialog or main window
// carries a title of its own, not the program file's name.
// It also reads what each widget paints (tests/support/EcranPeinture.h): a text cut without
// an ellipsis by its clip (a grid cell, a header section, a self-drawn control) or by its
// parents, a text under 8 px, a text the program colours below 4.5:1 against its ground (a
// text in its ground's very colour is hidden on purpose; an ink on a ground that a design or
// the parameter file names, noted by Plateforme::EncreVoulue on the widget that draws it, is
// theirs; an edit box's selected text is read in the selection's colours), texts or a picture over one
// another, a text or a picture (not a ground) covered by another widget, a text crossed by
// a frame drawn over it. A framed
// pane shows its frame whole and no caption on its line; a push button shows a caption or a
// picture; a text box shows the start of its value when its window opens.
// A fault fails the running test, naming the window, the widget and its geometry.
//
// A window or widget that must break a rule on purpose carries the property
// "ecran_hors_regle" (its text says why); the checker then skips it and its children.
// With QV_ECRAN_IMAGES naming a folder, each window checked is saved there as a PNG picture.
// A pane that its window scrolls by scroll bars of its own (not a QScrollArea) carries the
// property "ecran_defilant" set true: its contents may then lie partly outside it, as in a
// scroll area's viewport. A panel laid over other controls by design (a progress panel over a
// grid) carries "ecran_flottant" set true: its parts may lie over what is beside it, not over
// one another.
#include "tests/support/Attente.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <Qt>
#include <optional>

class QAbstractItemView;
class QAction;
class QComboBox;
class QMenu;
class QMenuBar;
class QWidget;

namespace Ecran {

// Installed once by the tests' main: the application-wide watch on shown windows.
void InstalleVerificateur();

// The faults of one window as it is now, one line each (empty when none).
QStringList Defauts(QWidget& fenetre);

// Clicks as a user does: refuses (and fails the test) a widget that is null, hidden, 0 px,
// disabled, outside its window, covered, or behind a modal window; else sends the press and
// release through the window system at the widget's centre (the box of a check box or radio
// button), or at `point`, in the widget's coordinates. The window is checked first. A widget
// out of sight in a scroll area or an "ecran_defilant" pane is first brought into view with
// the mouse wheel, as a user scrolls to it.
bool Clique(QWidget* widget, Qt::MouseButton bouton = Qt::LeftButton, std::optional<QPoint> point = {},
            Qt::KeyboardModifiers touches = {});
bool DoubleClique(QWidget* widget, std::optional<QPoint> point = {}, Qt::KeyboardModifiers touches = {});
// The two halves of a click, for what a user holds pressed: each refuses what Clique refuses
// at its point, then sends the press, or the release, through the window system.
bool Appuie(QWidget* widget, Qt::MouseButton bouton = Qt::LeftButton, std::optional<QPoint> point = {},
            Qt::KeyboardModifiers touches = {});
bool Relache(QWidget* widget, Qt::MouseButton bouton = Qt::LeftButton, std::optional<QPoint> point = {},
             Qt::KeyboardModifiers touches = {});

// The visible button of a window whose caption is `texte` (QAbstractButton or the program's
// ControlBouton), or null.
QWidget* Bouton(QWidget& fenetre, const QString& texte);
// Clicks the button captioned `texte` of the window; fails the test when there is none.
bool CliqueBouton(QWidget& fenetre, const QString& texte);

// Clicks an entry of a popup menu that is open on screen.
bool CliqueAction(QMenu& menu, QAction* action);
bool CliqueAction(QMenu& menu, const QString& texte);

// Opens the menu `menu` of a window's menu bar by a click on its title, then clicks its entry
// `entree`; fails the test when either cannot be reached.
bool CliqueMenuBarre(QMenuBar& barre, const QString& menu, const QString& entree);
// Opens the menu `chemin[0]` of a window's menu bar with a click on its title, then clicks
// down the path of entries (a sub-menu's entry opens it). Fails the test on an entry the
// user could not reach.
bool CliqueMenuBarre(QMenuBar& barre, const QStringList& chemin);
// The same for an entry of the bar's menus given by its action, wherever it lies.
bool CliqueMenuBarre(QMenuBar& barre, QAction* action);

// How a user opens a drop-down list: a click on its arrow, or, the focus in it, Alt+Down or F4.
enum class Ouverture { Fleche, AltBas, F4 };
QString NomOuverture(Ouverture comment);

// Opens the list of `liste` as a user does and gives its view once its pop-up window shows
// (the focus stays in the list or its pop-up, as the window system moves it); a list that
// does not open fails the test and gives null.
QAbstractItemView* OuvreListe(QComboBox& liste, Ouverture comment = Ouverture::Fleche);
// Clicks the entry `texte` in the pop-up window of an open list, refusing (and failing the
// test) a pop-up that is hidden, covered by another one or outside the screen.
bool CliqueEntreeListe(QComboBox& liste, const QString& texte);
// Opens a drop-down list (a click on its arrow, or the keys) and clicks its entry `texte`.
bool ChoisitDansListe(QComboBox& liste, const QString& texte, Ouverture comment = Ouverture::Fleche);


// A key pressed and released as a user presses it: through the window system, to the window
// of `widget`, which must have the keyboard focus (or hold it in one of its parts, a pop-up
// of its own included). Refuses, and fails the test, as Clique refuses.
bool Touche(QWidget* widget, Qt::Key touche, Qt::KeyboardModifiers modificateurs = {});

// The faults of a pop-up window (a menu, a list's pop-up) as it is now: it shows whole on
// its screen and its entries inside it. The checker looks at each pop-up window as it shows
// (and saves its picture with QV_ECRAN_IMAGES).
QStringList DefautsPopup(QWidget& popup);

// Types `texte` into `widget` key by key, accented letters too (QTest::keyClicks only knows
// ASCII and aborts on the others).
void Tape(QWidget* widget, const QString& texte);

// Lets every event already posted run, and those they post in turn: the wait before a check
// that something did not happen (a window that a queued call would have opened), which has
// no sign to wait for. False when the events do not run within DelaiAttente.
bool LaissePasserEvenements();

// How a text reads in a part of a shown widget (its coordinates), read from the screen: the
// colour most of the part shows, and the contrast against it of the pixel that differs most.
struct Lecture {
    QColor fond;
    double contraste = 1;
};
Lecture LitEcran(QWidget& widget, const QRect& zone);

// The number of windows the checker looked at, and of faults it found, since the start.
int FenetresVues();
int DefautsTrouves();

} // namespace Ecran
