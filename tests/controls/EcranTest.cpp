// The tests' own eyes and hands: the window checker and the click helper refuse what a user
// could not see or press, and let through what a user could.
#include "controls/ControlBouton.h"
#include "platform/fenetres/Fond.h"
#include "tests/support/EcranControles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A window shown and laid out, with no fault of its own.
struct FenetreEssai {
    QWidget fenetre;
    // The title matters: a window without one is a fault to the checker, as a case further down
    // shows.
    FenetreEssai() {
        fenetre.setWindowTitle(QStringLiteral("Essai"));
        fenetre.resize(300, 200);
    }
    // Painting is queued by the show; running the events lets it happen before a test clicks or
    // reads faults. A faulty window fails the test here, unless it carries the "ecran_hors_regle"
    // property.
    void Montre() {
        fenetre.show();
        QApplication::processEvents();
    }
};

// True when one fault holds the piece. Searching for a piece lets a test name the widget and the
// rule without fixing the whole message. An empty list gives false.
bool Contient(const QStringList& defauts, const QString& morceau) {
    for (const QString& d : defauts)
        if (d.contains(morceau)) return true;
    return false;
}

} // namespace

TEST(Ecran, ClickGoesThroughTheScreenToAVisibleButton) {
    FenetreEssai f;
    auto* b = new QPushButton(QStringLiteral("Valider"), &f.fenetre);
    b->setGeometry(20, 20, 100, 30);
    int clics = 0;
    QObject::connect(b, &QPushButton::clicked, [&] { ++clics; });
    f.Montre();
    EXPECT_TRUE(Ecran::Defauts(f.fenetre).isEmpty()) << Ecran::Defauts(f.fenetre).join('\n').toStdString();
    EXPECT_TRUE(Ecran::CliqueBouton(f.fenetre, QStringLiteral("Valider")));
    EXPECT_EQ(clics, 1);
}

TEST(Ecran, ProgramButtonIsClickedThroughItsFace) {
    FenetreEssai f;
    auto* b = new ControlBouton(&f.fenetre);
    b->Caption(QStringLiteral("Sauvegarder"));
    b->setGeometry(20, 20, 120, 30);
    int clics = 0;
    QObject::connect(b, &ControlBouton::Click, [&] { ++clics; });
    f.Montre();
    EXPECT_TRUE(Ecran::Clique(Ecran::Bouton(f.fenetre, QStringLiteral("Sauvegarder"))));
    EXPECT_EQ(clics, 1);
}

// Each button a user could not press: the click is refused, fails the test and presses nothing.
TEST(Ecran, ClickRefusesWhatAUserCouldNotPress) {
    // prepare spoils a button that was sound when shown, and raison is a piece of the message the
    // refused click must give.
    struct Cas {
        const char* nom;
        std::function<void(QPushButton&, QWidget&)> prepare;
        const char* raison;
    };
    const std::vector<Cas> cas{
        {"caché", [](QPushButton& b, QWidget&) { b.hide(); }, "caché"},
        {"désactivé", [](QPushButton& b, QWidget&) { b.setEnabled(false); }, "désactivé"},
        {"0 px", [](QPushButton& b, QWidget&) { b.resize(0, 30); }, "de 0×30 px"},
        {"hors de la fenêtre", [](QPushButton& b, QWidget&) { b.move(400, 20); }, "hors de sa fenêtre"},
        {"couvert",
         [](QPushButton& b, QWidget& fenetre) {
             // A child made later lies above its siblings, so this edit box of the same size hides
             // the whole button. It needs its own show(), as its parent is already visible.
             auto* dessus = new QLineEdit(&fenetre);
             dessus->setGeometry(b.geometry());
             dessus->show();
         },
         "couvert par QLineEdit"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        FenetreEssai f;
        // The property keeps the checker from reporting this window by itself. Such a report would
        // fail the test, which wants the click alone to be refused.
        f.fenetre.setProperty("ecran_hors_regle", "fenêtre mal faite exprès");
        auto* b = new QPushButton(QStringLiteral("OK"), &f.fenetre);
        b->setGeometry(20, 20, 100, 30);
        int clics = 0;
        QObject::connect(b, &QPushButton::clicked, [&] { ++clics; });
        f.Montre();
        c.prepare(*b, f.fenetre);
        QApplication::processEvents();
        // The macro passes only when its statement gives exactly one non-fatal failure that
        // contains the reason, so the click must fail the running test and not merely return
        // false.
        EXPECT_NONFATAL_FAILURE(Ecran::Clique(b), c.raison);
        EXPECT_EQ(clics, 0);
    }
}

TEST(Ecran, ClickRefusesAWindowBehindAModalOne) {
    FenetreEssai f;
    auto* b = new QPushButton(QStringLiteral("OK"), &f.fenetre);
    b->setGeometry(20, 20, 100, 30);
    int clics = 0;
    QObject::connect(b, &QPushButton::clicked, [&] { ++clics; });
    f.Montre();
    QDialog modale;
    modale.setWindowTitle(QStringLiteral("Devant"));
    // show() with the modal flag returns at once, where exec() would wait for the dialog to close;
    // the test can then click the window it blocks.
    modale.setModal(true);
    modale.resize(200, 100);
    modale.show();
    QApplication::processEvents();
    EXPECT_NONFATAL_FAILURE(Ecran::Clique(b), "derrière la fenêtre modale");
    EXPECT_EQ(clics, 0);
}

TEST(Ecran, CheckerNamesEachFaultOfAWindow) {
    FenetreEssai f;
    f.fenetre.setProperty("ecran_hors_regle", "les défauts sont lus par le test");
    auto* nul = new QPushButton(QStringLiteral("Annuler"), &f.fenetre);
    nul->setGeometry(10, 10, 0, 0);
    auto* a = new QLabel(QStringLiteral("Téléphone"), &f.fenetre);
    a->setGeometry(10, 50, 100, 20);
    auto* b = new QLabel(QStringLiteral("Portable"), &f.fenetre);
    // The first label spans x 10 to 110 and y 50 to 70, this one x 40 to 140 and y 55 to 75, so
    // they share 70×15 px.
    b->setGeometry(40, 55, 100, 20);
    auto* court = new QCheckBox(QStringLiteral("Respecter les majuscules/minuscules"), &f.fenetre);
    court->setGeometry(10, 100, 60, 20);
    auto* cp = new QLineEdit(QStringLiteral("69000"), &f.fenetre);
    cp->setMaxLength(5);
    cp->setGeometry(10, 130, 20, 20);
    auto* dehors = new QPushButton(QStringLiteral("OK"), &f.fenetre);
    dehors->setGeometry(280, 150, 60, 30);
    f.Montre();
    // An invalid QVariant removes the property, so the faults are read under the usual rules. It
    // had to be there during the show, or the checker would have failed the test then.
    f.fenetre.setProperty("ecran_hors_regle", QVariant());
    const QStringList d = Ecran::Defauts(f.fenetre);
    EXPECT_TRUE(Contient(d, "« Annuler » à 10,10 0×0 : trop petit")) << d.join('\n').toStdString();
    EXPECT_TRUE(Contient(d, "« Téléphone » à 10,50 100×20 et QLabel « Portable » à 40,55 100×20 se chevauchent"));
    EXPECT_TRUE(Contient(d, "« Respecter les majuscules/minuscules » à 10,100 60×20 : libellé de"));
    EXPECT_TRUE(Contient(d, "« 69000 » à 10,130 20×20 : texte de"));
    EXPECT_TRUE(Contient(d, "« OK » à 280,150 60×30 : hors de la fenêtre"));
    // The later rules see the same faults from their side: the letters of "Téléphone" under
    // "Portable", the post code's box showing its end.
    EXPECT_TRUE(Contient(d, "QLabel « Téléphone » à 10,50 100×20 : texte « Téléphone »"));
    EXPECT_TRUE(Contient(d, "couvert par QLabel « Portable »"));
    EXPECT_TRUE(Contient(d, "« 69000 » à 10,130 20×20 : montre la fin de sa valeur"));
    // Eight pieces are looked for above and seven faults expected, so at least one fault holds two
    // of them. The exact count also catches a fault that no piece names.
    EXPECT_EQ(d.size(), 7) << d.join('\n').toStdString();
}

TEST(Ecran, CheckerFailsTheTestThatShowsABrokenWindow) {
    // Nothing asks for the faults here: the show in Montre is enough to fail the test. The window
    // lives and dies inside the block, so the failure falls within what the macro watches.
    EXPECT_NONFATAL_FAILURE(
        {
            FenetreEssai f;
            auto* b = new QPushButton(QStringLiteral("Sauvegarder"), &f.fenetre);
            b->setGeometry(10, 10, 0, 0);
            f.Montre();
        },
        "fenêtre « Essai » (QWidget) : QPushButton « Sauvegarder » à 10,10 0×0 : trop petit pour être vu");
}

TEST(Ecran, ScrolledContentsMustBeReachable) {
    FenetreEssai f;
    f.fenetre.setProperty("ecran_hors_regle", "les défauts sont lus par le test");
    auto* zone = new QScrollArea(&f.fenetre);
    zone->setGeometry(0, 0, 300, 200);
    auto* contenu = new QWidget;
    contenu->resize(280, 600);
    auto* bas = new QPushButton(QStringLiteral("Montant HT"), contenu);
    // The button ends at 560 + 30 = 590, inside contents 600 px high but far below the 200 px that
    // the area shows at first.
    bas->setGeometry(10, 560, 100, 30);
    zone->setWidget(contenu);
    f.Montre();
    f.fenetre.setProperty("ecran_hors_regle", QVariant());
    // Below the fold but reachable by scrolling: no fault.
    EXPECT_TRUE(Ecran::Defauts(f.fenetre).isEmpty()) << Ecran::Defauts(f.fenetre).join('\n').toStdString();
    // A content widget shorter than what it holds leaves the last fields out of reach.
    contenu->resize(280, 400);
    QApplication::processEvents();
    // Now the contents end at 400 while the button starts at 560. The position reads 11,561 and
    // not 10,560 because the contents themselves start at 1,1 in the window.
    const QStringList d = Ecran::Defauts(f.fenetre);
    EXPECT_TRUE(Contient(d, "« Montant HT » à 11,561 100×30 : déborde de QWidget à 1,1 280×400")) << d.join('\n').toStdString();
}

namespace {

// Sets parent, name and place at once and hands the widget back in its own type, so a call can be
// chained to it. The parent then owns it. setParent hides a widget, so one placed in a window
// already shown needs its own show(). The name appears in quotes in the fault messages.
template <class W>
W* Pose(W* w, QWidget* parent, const QString& nom, const QRect& geometrie) {
    w->setParent(parent);
    w->setObjectName(nom);
    w->setGeometry(geometrie);
    return w;
}

// A widget of the program's own kind that paints what it is given.
class Dessin : public QWidget {
public:
    // The function is kept and runs at each repaint, after the factory that made it has returned,
    // so it must capture by value what it takes from there.
    explicit Dessin(std::function<void(QPainter&)> peint) : m_peint(std::move(peint)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        m_peint(p);
    }

private:
    std::function<void(QPainter&)> m_peint;
};

// A label whose text is drawn in a face of that pixel size.
QLabel* Libelle(const QString& texte, int pixels = 11) {
    auto* l = new QLabel(texte);
    QFont f = l->font();
    // A size in pixels does not pass through the screen's resolution as one in points does, which
    // keeps sizes such as 38×14 in the messages below steady.
    f.setPixelSize(pixels);
    l->setFont(f);
    return l;
}

// The caption "Options" on a grey ground (#666672), in that ink.
QLabel* Options(QWidget* f, const QColor& encre) {
    auto* l = Pose(Libelle(QStringLiteral("Options")), f, "options", {10, 10, 100, 20});
    // A label paints no ground of its own by default; without this the grey set below would not
    // show, and the contrast would be measured against the window's colour.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(0x66, 0x66, 0x72));
    p.setColor(QPalette::WindowText, encre);
    l->setPalette(p);
    return l;
}

// A top-level window of 400 × 240 titled "Essai".
std::unique_ptr<QWidget> Fenetre() {
    auto f = std::make_unique<QWidget>();
    f->setWindowTitle(QStringLiteral("Essai"));
    f->resize(400, 240);
    return f;
}

} // namespace

// Each rule past the first ones, by a pair of small windows: the faulty one is named in a fault
// with its widget, the sound one (a fixed layout, or the same marked as the rule allows) passes.
TEST(Ecran, EachLaterRuleFindsItsFaultAndLetsTheSoundWindowPass) {
    struct Cas {
        const char* nom;
        // Builds the window with its fault for true and without it for false. The two should
        // differ by as little as possible, so that a fault found in one and not the other belongs
        // to the rule being tested.
        std::function<std::unique_ptr<QWidget>(bool fautif)> cree;
        const char* defaut;
        // How many faults the faulty window has: some faults are seen from two sides.
        int nombre = 1;
    };
    const std::vector<Cas> cas{
        {"fenêtre plus grande que l'écran",
         [](bool fautif) {
             auto f = Fenetre();
             // The screen is 1600 px wide. The message gives 1704×404 for a window of 1700×400, so
             // 4 px are added each way; 1500 then makes 1504, which fits.
             f->resize(fautif ? 1700 : 1500, 400);
             return f;
         },
         "fenêtre « Essai » (QWidget) : 1704×404 ne tient pas dans l'écran de 1600×900"},
        {"libellé élidé, avec ou sans son texte en bulle",
         [](bool fautif) {
             auto f = Fenetre();
             auto* l = Pose(new QLabel(QStringLiteral("Adresse de livr…")), f.get(), "adresse", {10, 10, 60, 20});
             // The text does not fit in 60 px in either window. The full text as tool tip is what
             // excuses it.
             if (!fautif) l->setToolTip(QStringLiteral("Adresse de livraison"));
             return f;
         },
         "QLabel \"adresse\" « Adresse de livr… » à 10,10 60×20 : texte de"},
        {"libellé d'un bouton désactivé",
         [](bool fautif) {
             auto f = Fenetre();
             auto* b = Pose(new QPushButton(QStringLiteral("Enregistrer et fermer")), f.get(), "enregistrer",
                            {10, 10, fautif ? 50 : 250, 30});
             // A label the user cannot click must still be readable, so being disabled is no
             // excuse: only the width of 250 px helps.
             b->setEnabled(false);
             return f;
         },
         "QPushButton \"enregistrer\" « Enregistrer et fermer » à 10,10 50×30 : libellé de"},
        {"volet défilé par ses propres barres",
         [](bool fautif) {
             auto f = Fenetre();
             auto* volet = Pose(new QWidget, f.get(), "volet", {10, 10, 200, 100});
             if (!fautif) volet->setProperty("ecran_defilant", true);
             // The button ends at 80 + 40 = 120 in a pane 100 px high. Both windows have this
             // overflow; the property tells the checker that the pane scrolls.
             Pose(new QPushButton(QStringLiteral("Suite")), volet, "suite", {20, 80, 100, 40});
             return f;
         },
         "QPushButton \"suite\" « Suite » dans QWidget \"volet\" à 30,90 100×40 : déborde de QWidget \"volet\""},
        {"panneau posé sur une saisie",
         [](bool fautif) {
             auto f = Fenetre();
             Pose(new QLineEdit, f.get(), "saisie", {10, 10, 200, 24});
             // The input spans x 10 to 210 and y 10 to 34, the panel's label x 155 to 255 and y 15
             // to 35, so they share 55×19 px. The message names the label inside the panel, not
             // the panel.
             auto* panneau = Pose(new QWidget, f.get(), "panneau", {150, 0, 120, 60});
             if (!fautif) panneau->setProperty("ecran_flottant", true);
             Pose(new QLabel(QStringLiteral("Connexion")), panneau, "connexion", {5, 15, 100, 20});
             return f;
         },
         "QLineEdit \"saisie\" à 10,10 200×24 et QLabel \"connexion\" « Connexion » dans QWidget \"panneau\" à 155,15 100×20 se chevauchent",
         2},
        // Laid over an input's middle (a help over a tape): by design when floating.
        {"panneau flottant sur le milieu d'une saisie",
         [](bool fautif) {
             auto f = Fenetre();
             Pose(new QLineEdit, f.get(), "saisie", {10, 10, 200, 24});
             // This one spans x 80 to 140 and so lies over the input's centre, at x = 110, which
             // stays free in the case before.
             auto* panneau = Pose(new QLabel(QStringLiteral("Aide")), f.get(), "aide", {80, 0, 60, 60});
             if (!fautif) panneau->setProperty("ecran_flottant", true);
             return f;
         },
         "QLineEdit \"saisie\" à 10,10 200×24 : couvert par QLabel \"aide\" « Aide »",
         2},
        {"parties d'un même panneau flottant",
         [](bool fautif) {
             auto f = Fenetre();
             auto* panneau = Pose(new QWidget, f.get(), "panneau", {10, 10, 300, 60});
             // Floating in both windows: the property excuses a panel over what lies beneath, not
             // two parts of the same panel. The first label ends at x = 105, so a second one at 40
             // overlaps it and one at 150 does not.
             panneau->setProperty("ecran_flottant", true);
             Pose(new QLabel(QStringLiteral("Connexion")), panneau, "connexion", {5, 5, 100, 20});
             Pose(new QLabel(QStringLiteral("En cours")), panneau, "attente", {fautif ? 40 : 150, 10, 100, 20});
             return f;
         },
         "QLabel \"connexion\" « Connexion » dans QWidget \"panneau\" à 15,15 100×20 et QLabel \"attente\" « En cours » dans QWidget \"panneau\" à 50,20 100×20 se chevauchent",
         2},
        {"éditeur posé sur une case de grille",
         [](bool fautif) {
             auto f = Fenetre();
             // The grid ends at x = 290. An edit box from 250 to 350 crosses that side and is a
             // fault; one from 40 to 120 lies inside the grid and passes as a cell's editor.
             auto* grille = Pose(new QTableWidget(5, 3), f.get(), "grille", {10, 10, 280, 150});
             grille->setFrameShape(QFrame::NoFrame);
             // Over a cell, or past the grid's right side.
             Pose(new QLineEdit, f.get(), "editeur", fautif ? QRect(250, 60, 100, 24) : QRect(40, 40, 80, 22));
             return f;
         },
         "QTableWidget \"grille\" à 10,10 280×150 et QLineEdit \"editeur\" à 250,60 100×24 se chevauchent"},
        {"barre d'onglets",
         [](bool fautif) {
             auto f = Fenetre();
             auto* onglets = Pose(new QTabBar, f.get(), "onglets", {10, 10, 0, 0});
             // Without tabs it shows nothing a user could click.
             if (fautif) onglets->addTab(QStringLiteral("Général"));
             onglets->setGeometry(10, 10, 0, 0);
             return f;
         },
         "QTabBar \"onglets\" à 10,10 0×0 : trop petit pour être vu"},
        {"dialogue de fichiers de Qt",
         [](bool fautif) -> std::unique_ptr<QWidget> {
             // Qt lays its file dialog out itself: what lies in it is its own.
             std::unique_ptr<QDialog> f;
             if (fautif) f = std::make_unique<QDialog>();
             else {
                 auto* d = new QFileDialog;
                 // Without this option the platform's own dialog may be used in place of one built
                 // from Qt widgets.
                 d->setOption(QFileDialog::DontUseNativeDialog);
                 f.reset(d);
             }
             f->setWindowTitle(QStringLiteral("Ouvrir"));
             Pose(new QPushButton(QStringLiteral("Aperçu")), f.get(), "apercu", {10, 10, 0, 0});
             return f;
         },
         "fenêtre « Ouvrir » (QDialog) : QPushButton \"apercu\" « Aperçu » à 10,10 0×0 : trop petit pour être vu"},
        {"coin d'un bouton sous un voisin",
         [](bool fautif) {
             auto f = Fenetre();
             // The button spans y 10 to 40. The frame over x 0 to 30 and y 30 to 60 hides its
             // bottom left corner; moved down to y = 45 it clears the button.
             Pose(new QPushButton(QStringLiteral("Enregistrer")), f.get(), "enregistrer", {10, 10, 120, 30});
             // Over its bottom left corner only: its centre still shows.
             Pose(new QFrame, f.get(), "cache", fautif ? QRect(0, 30, 30, 30) : QRect(0, 45, 30, 30))->setFrameShape(QFrame::NoFrame);
             return f;
         },
         "QPushButton \"enregistrer\" « Enregistrer » à 10,10 120×30 : son coin bas gauche est couvert par QFrame \"cache\""},
        {"fenêtre enfant sous un libellé",
         [](bool fautif) {
             auto f = Fenetre();
             auto* natif = Pose(new QWidget, f.get(), "natif", {10, 10, 100, 40});
             // The attribute gives this widget a window of the platform's own, and that is what
             // puts its drawing above siblings that have none.
             natif->setAttribute(Qt::WA_NativeWindow);
             // Lower in the order of the widgets, it is drawn over them all the same.
             Pose(Libelle(QStringLiteral("Montant")), f.get(), "montant", fautif ? QRect(20, 20, 80, 20) : QRect(20, 80, 80, 20));
             return f;
         },
         "QLabel \"montant\" « Montant » à 20,20 80×20 : couvert à 20,20 80×20 par QWidget \"natif\", qui se dessine par-dessus"},
        {"fenêtre sans titre",
         [](bool fautif) -> std::unique_ptr<QWidget> {
             auto f = std::make_unique<QDialog>();
             f->resize(200, 100);
             // A blank title by design shows a blank bar; an empty one the program file's name.
             f->setWindowTitle(fautif ? QString() : QStringLiteral(" "));
             return f;
         },
         "fenêtre «  » (QDialog) : sans titre : sa barre montre le nom du programme"},
        {"fenêtre titrée du nom du programme",
         [](bool fautif) -> std::unique_ptr<QWidget> {
             auto f = std::make_unique<QDialog>();
             f->resize(200, 100);
             // The name is read from the running program, so the case holds whatever the test
             // program is called; the expected piece leaves it out.
             f->setWindowTitle(fautif ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : QStringLiteral("Statistiques"));
             return f;
         },
         "titrée du nom du programme"},
        {"cellule de grille coupée",
         [](bool fautif) {
             auto f = Fenetre();
             auto* t = Pose(new QTableWidget(2, 2), f.get(), "grille", {10, 10, 300, 150});
             // Without wrapping the text stays on one line, 82 px wide in a column of 60. Only the
             // elide mode then decides: cut off bare, or ended with an ellipsis.
             t->setWordWrap(false);
             t->setTextElideMode(fautif ? Qt::ElideNone : Qt::ElideRight);
             t->setColumnWidth(0, 60);
             t->setItem(0, 0, new QTableWidgetItem(QString::fromUtf8("Entrées de stock")));
             return f;
         },
         "dans QTableWidget \"grille\" à 22,28 287×131 : texte « Entrées de stock » à 25,36 82×13 coupé sans points de suspension"},
        {"titre de colonne coupé",
         [](bool fautif) {
             auto f = Fenetre();
             auto* t = Pose(new QTableWidget(2, 2), f.get(), "grille", {10, 10, 300, 150});
             t->setHorizontalHeaderLabels({QStringLiteral("Prix unitaire HT"), QStringLiteral("TVA")});
             t->setColumnWidth(0, fautif ? 50 : 120);
             return f;
         },
         "dans QTableWidget \"grille\" à 22,11 287×17 : texte « Prix unitaire HT » à 9,13 76×13 coupé sans points de suspension"},
        {"texte trop petit",
         [](bool fautif) {
             auto f = Fenetre();
             Pose(Libelle(QStringLiteral("12 345 F"), fautif ? 6 : 9), f.get(), "francs", {10, 10, 100, 20});
             return f;
         },
         "QLabel \"francs\" « 12 345 F » à 10,10 100×20 : texte « 12 345 F » à 10,16 24×8 de 6 px, illisible sous 8 px"},
        {"texte pâle sur son fond",
         [](bool fautif) {
             auto f = Fenetre();
             // Dark grey on this ground gives 1.8:1. White gives about 5.7:1, above the 4.5:1
             // asked for.
             Options(f.get(), fautif ? QColor(0x40, 0x40, 0x40) : QColor(Qt::white));
             return f;
         },
         "QLabel \"options\" « Options » à 10,10 100×20 : texte « Options » à 10,13 38×14 en #404040 sur #666672, contraste de 1.8:1 (4.5:1 au moins)"},
        // An edit box paints its selected text again in the selection's colours, its own ink
        // left out there.
        {"texte pâle d'une saisie, sélectionné ou non",
         [](bool fautif) {
             auto f = Fenetre();
             auto* e = Pose(new QLineEdit(QStringLiteral("Options")), f.get(), "saisie", {10, 10, 100, 24});
             QPalette p = e->palette();
             // An edit box takes its ground from Base and its ink from Text, where the label above
             // uses Window and WindowText.
             p.setColor(QPalette::Base, QColor(0x66, 0x66, 0x72));
             p.setColor(QPalette::Text, QColor(0x40, 0x40, 0x40));
             e->setPalette(p);
             if (!fautif) e->selectAll();
             return f;
         },
         "QLineEdit \"saisie\" « Options » à 10,10 100×24 : texte « Options » à"},
        // Read at 3:1, short of what a reader needs.
        {"texte sous 4,5:1 sur son fond",
         [](bool fautif) {
             auto f = Fenetre();
             Options(f.get(), fautif ? QColor(0xCC, 0xCC, 0xCC) : QColor(Qt::white));
             return f;
         },
         "texte « Options » à 10,13 38×14 en #cccccc sur #666672, contraste de 3.5:1 (4.5:1 au moins)"},
        // The same ink on the same ground is meant when a design or the parameter file names
        // them both (a firm's sub-total colour); noted for another ground, it is read.
        {"texte pâle sur un fond que le dessin ne nomme pas",
         [](bool fautif) {
             auto f = Fenetre();
             QLabel* l = Options(f.get(), QColor(0x40, 0x40, 0x40));
             // Both windows look the same; they differ in the ground noted with the ink. White is
             // not what lies behind the text, so that note excuses nothing.
             Plateforme::EncreVoulue(l, QColor(0x40, 0x40, 0x40), fautif ? QColor(Qt::white) : QColor(0x66, 0x66, 0x72));
             return f;
         },
         "texte « Options » à 10,13 38×14 en #404040 sur #666672, contraste de 1.8:1 (4.5:1 au moins)"},
        // Noted on the widget that draws it only: a note on its window leaves its children read.
        {"texte pâle noté sur sa fenêtre",
         [](bool fautif) {
             auto f = Fenetre();
             QLabel* l = Options(f.get(), QColor(0x40, 0x40, 0x40));
             Plateforme::EncreVoulue(fautif ? static_cast<QWidget*>(f.get()) : l, QColor(0x40, 0x40, 0x40),
                                     QColor(0x66, 0x66, 0x72));
             return f;
         },
         "texte « Options » à 10,13 38×14 en #404040 sur #666672, contraste de 1.8:1 (4.5:1 au moins)"},
        {"bouton sans libellé ni image",
         [](bool fautif) {
             auto f = Fenetre();
             auto* b = Pose(new QPushButton, f.get(), "chercher", {10, 10, 24, 22});
             if (!fautif) b->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton));
             return f;
         },
         "QPushButton \"chercher\" à 10,10 24×22 : bouton sans libellé ni image"},
        {"boîte montrant la fin de sa valeur",
         [](bool fautif) {
             auto f = Fenetre();
             // The focus elsewhere, as when the window opens on another field.
             Pose(new QPushButton(QStringLiteral("OK")), f.get(), "ok", {10, 40, 60, 26})->setFocus();
             auto* e = Pose(new QLineEdit, f.get(), "adresse", {10, 10, 100, 22});
             // setText leaves the cursor at the end, and a box too narrow for its value scrolls to
             // the cursor. Putting the cursor back at 0 shows the beginning, which is what a user
             // needs to read.
             e->setText(QStringLiteral("http://127.0.0.1:8088/extraction.php"));
             if (!fautif) e->setCursorPosition(0);
             return f;
         },
         "QLineEdit \"adresse\" « http://127.0.0.1:8088/extraction.php » à 10,10 100×22 : montre la fin de sa valeur"},
        {"cadre plus large que son parent",
         [](bool fautif) {
             auto f = Fenetre();
             auto* parent = Pose(new QWidget, f.get(), "volet", {10, 10, 200, 100});
             // A child is clipped by its parent: at 260 px in a pane of 200 the frame's right side
             // is never drawn.
             Pose(new QFrame, parent, "cadre", {0, 0, fautif ? 260 : 200, 100})->setFrameShape(QFrame::Box);
             return f;
         },
         "QFrame \"cadre\" dans QWidget \"volet\" à 10,10 260×100 : son cadre n'a pas de côté droit"},
        {"libellé posé sur le trait d'un cadre",
         [](bool fautif) {
             auto f = Fenetre();
             auto* cadre = Pose(new QFrame, f.get(), "cadre", {10, 10, 200, 100});
             // The line runs along the frame's edge, at x = 0. A label placed there covers it, and
             // one at x = 4 leaves it whole.
             cadre->setFrameShape(QFrame::Box);
             Pose(Libelle(QStringLiteral("Nom")), cadre, "nom", fautif ? QRect(0, 20, 40, 20) : QRect(4, 20, 40, 20));
             return f;
         },
         "QFrame \"cadre\" à 10,10 200×100 : QLabel \"nom\" « Nom » dans QFrame \"cadre\" à 10,30 40×20 est posé sur son cadre"},
        {"trait dessiné par-dessus un libellé",
         [](bool fautif) {
             auto f = Fenetre();
             auto* volet = Pose(new QWidget, f.get(), "volet", {10, 10, 200, 100});
             Pose(Libelle(QStringLiteral("Adresse")), volet, "adresse", {0, 20, 60, 20});
             // A frame drawn over the pane, as a record form's pane is framed.
             auto* trait = Pose(new Dessin([](QPainter& p) { p.drawRect(QRect(0, 0, 199, 99)); }), volet, "trait",
                                fautif ? QRect(0, 0, 200, 100) : QRect(0, 0, 200, 100));
             // The drawing lies over the whole pane; without this attribute it would also take the
             // clicks meant for what lies beneath.
             trait->setAttribute(Qt::WA_TransparentForMouseEvents);
             // The drawn rectangle has its left side at x = 0, through the start of the label; 4
             // px to the right the letters clear it.
             if (!fautif) volet->findChild<QLabel*>("adresse")->move(4, 20);
             return f;
         },
         "QLabel \"adresse\" « Adresse » dans QWidget \"volet\" à 10,30 60×20 : texte « Adresse »"},
        {"libellé coupé par son parent",
         [](bool fautif) {
             auto f = Fenetre();
             // The label runs from x = 70 to 200. A pane of 110 leaves 40 px of it, and one of 200
             // holds it whole.
             auto* photo = Pose(new QWidget, f.get(), "photo", {10, 10, fautif ? 110 : 200, 60});
             Pose(Libelle(QStringLiteral("P0000051 400x300")), photo, "nom", {70, 0, 130, 20});
             return f;
         },
         "QLabel \"nom\" « P0000051 400x300 » dans QWidget \"photo\" à 80,10 130×20 : texte « P0000051 400x300 »"},
        {"valeur écrite sur le titre",
         [](bool fautif) {
             auto f = Fenetre();
             Pose(new Dessin([fautif](QPainter& p) {
                      // The point given to drawText is the start of the baseline. At 30,22 the
                      // second text runs into the first, which starts at 20,20; at 120,60 it is
                      // clear of it.
                      p.drawText(QPoint(20, 20), QStringLiteral("Gérant"));
                      p.drawText(QPoint(fautif ? 30 : 120, fautif ? 22 : 60), QString::fromUtf8("749 €"));
                  }),
                  f.get(), "courbe", {10, 10, 200, 100});
             return f;
         },
         "l'un sur l'autre"},
        {"image posée sur une légende",
         [](bool fautif) {
             auto f = Fenetre();
             Pose(new Dessin([fautif](QPainter& p) {
                      QPixmap icone(24, 24);
                      icone.fill(Qt::blue);
                      // The picture spans y 14 to 38, across letters that rise from a baseline at
                      // 40; from y = 0 it ends at 24, above them.
                      p.drawPixmap(QPoint(20, fautif ? 14 : 0), icone);
                      p.drawText(QPoint(10, 40), QStringLiteral("Plan et échelle"));
                  }),
                  f.get(), "barre", {10, 10, 200, 50});
             return f;
         },
         "et une image à 30,24 24×24 l'un sur l'autre"},
        {"texte coupé par un dessin de son contrôle",
         [](bool fautif) {
             auto f = Fenetre();
             Pose(new Dessin([fautif](QPainter& p) {
                      // drawText clips to its rectangle. The text is 67 px wide, so 40 cuts it and
                      // 120 does not.
                      const QRect zone(0, 0, fautif ? 40 : 120, 20);
                      p.drawText(zone, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Fiches clients"));
                  }),
                  f.get(), "menu", {10, 10, 200, 20});
             return f;
         },
         "QWidget \"menu\" à 10,10 200×20 : texte « Fiches clients » à 10,13 67×14 coupé sans points de suspension"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case runs twice, first with the fault and then without; the sound window matters as
        // much, since a rule that is too strict shows there.
        for (const bool fautif : {true, false}) {
            std::unique_ptr<QWidget> f = c.cree(fautif);
            // The faults are read here, not reported at the show.
            f->setProperty("ecran_hors_regle", "les défauts sont lus par le test");
            f->show();
            QApplication::processEvents();
            f->setProperty("ecran_hors_regle", QVariant());
            const QStringList d = Ecran::Defauts(*f);
            if (fautif) {
                EXPECT_TRUE(Contient(d, QString::fromUtf8(c.defaut))) << d.join('\n').toStdString();
                // The count must match too, so a rule that reports the same thing twice or another
                // rule that joins in is noticed.
                EXPECT_EQ(d.size(), c.nombre) << d.join('\n').toStdString();
            } else {
                EXPECT_TRUE(d.isEmpty()) << d.join('\n').toStdString();
            }
        }
    }
}

// A button below the fold of a scroll area is brought into view with the wheel, then clicked;
// the same button clipped by a pane that does not scroll cannot be reached.
TEST(Ecran, ClickScrollsAButtonIntoViewWithTheWheel) {
    for (const bool defilant : {true, false}) {
        SCOPED_TRACE(defilant ? "zone défilante" : "volet fixe");
        FenetreEssai f;
        auto* contenu = new QWidget;
        contenu->resize(280, 600);
        auto* bas = Pose(new QPushButton(QStringLiteral("Montant HT")), contenu, "bas", {10, 560, 100, 30});
        int clics = 0;
        QObject::connect(bas, &QPushButton::clicked, [&] { ++clics; });
        QScrollArea* zone = nullptr;
        if (defilant) {
            zone = new QScrollArea(&f.fenetre);
            zone->setGeometry(0, 0, 300, 200);
            // The scroll area takes the contents over; in the other branch the window does,
            // through setParent, so neither leaks.
            zone->setWidget(contenu);
        } else {
            // Past the window's bottom: the checker would name it, the click is what is read.
            f.fenetre.setProperty("ecran_hors_regle", "le clic refusé est lu par le test");
            contenu->setParent(&f.fenetre);
            contenu->move(0, 0);
        }
        f.Montre();
        if (defilant) {
            EXPECT_TRUE(Ecran::Clique(bas));
            EXPECT_EQ(clics, 1);
            // The bar started at 0, so a higher value shows that the click came with a real
            // scroll.
            EXPECT_GT(zone->verticalScrollBar()->value(), 0);
        } else {
            EXPECT_NONFATAL_FAILURE(Ecran::Clique(bas), "est hors de sa fenêtre");
            EXPECT_EQ(clics, 0);
        }
    }
}

// A list opens as a user opens it, by its arrow, Alt+Down or F4 with the focus in it, a
// button's menu by a click on the button, and the entry is clicked in the shown pop-up; a key to a widget without the focus, an entry of a
// list that is not open and a menu entry under another menu are refused; a pop-up past the
// screen's edge is a fault of its own.
TEST(Ecran, ListsOpenByTheArrowAndTheKeysAndPopUpsAreSeenToo) {
    FenetreEssai f;
    auto* liste = Pose(new QComboBox, &f.fenetre, "liste", {20, 20, 120, 26});
    liste->addItems({"Normale", "Urgente", "Reportée"});
    auto* autre = Pose(new QLineEdit, &f.fenetre, "autre", {20, 80, 120, 26});
    f.Montre();
    const struct {
        Ecran::Ouverture comment;
        const char* entree;
    } cas[] = {{Ecran::Ouverture::Fleche, "Urgente"}, {Ecran::Ouverture::AltBas, "Reportée"}, {Ecran::Ouverture::F4, "Normale"}};
    // A filled list starts on its first entry, "Normale", and the cases pick "Urgente", "Reportée"
    // and then "Normale" again. Each choice changes the current entry, so a way of opening that
    // does nothing is noticed.
    for (const auto& c : cas) {
        SCOPED_TRACE(Ecran::NomOuverture(c.comment).toStdString());
        EXPECT_TRUE(Ecran::ChoisitDansListe(*liste, QString::fromUtf8(c.entree), c.comment));
        EXPECT_EQ(liste->currentText(), QString::fromUtf8(c.entree));
        EXPECT_FALSE(liste->view()->isVisible());
    }
    // The list was used last, so this field has no focus and a key meant for it must be refused.
    EXPECT_NONFATAL_FAILURE(Ecran::Touche(autre, Qt::Key_A), "il n'a pas le focus");
    // A button's menu opens by a click on it, and its entry is clicked there.
    auto* bouton = Pose(new QToolButton, &f.fenetre, "bouton", {160, 20, 80, 26});
    bouton->setText(QStringLiteral("Documents"));
    // InstantPopup opens the menu on the press itself, where the default mode waits for the button
    // to be held.
    bouton->setPopupMode(QToolButton::InstantPopup);
    QMenu menu_bouton;
    int choisi = 0;
    menu_bouton.addAction(QStringLiteral("Devis"), [&] { ++choisi; });
    bouton->setMenu(&menu_bouton);
    bouton->show();
    QApplication::processEvents();
    EXPECT_TRUE(Ecran::ChoisitDansMenuBouton(*bouton, {QStringLiteral("Devis")}));
    EXPECT_EQ(choisi, 1);
    // The list closed after the last choice, so its entry is no longer there to click.
    EXPECT_NONFATAL_FAILURE(Ecran::CliqueEntreeListe(*liste, "Urgente"), "fenêtre surgissante est cachée");

    QMenu menu;
    menu.addAction(QStringLiteral("Copier"));
    QMenu* sous = menu.addMenu(QStringLiteral("Exporter"));
    sous->addAction(QStringLiteral("En texte"));
    // popup() returns at once, unlike exec(), which leaves the test free to read and click the
    // open menu.
    menu.popup(f.fenetre.mapToGlobal(QPoint(10, 10)));
    QApplication::processEvents();
    EXPECT_TRUE(Ecran::DefautsPopup(menu).isEmpty()) << Ecran::DefautsPopup(menu).join('\n').toStdString();
    sous->popup(menu.mapToGlobal(QPoint(menu.width(), 0)));
    QApplication::processEvents();
    // With the submenu open, a click on an entry of the first menu is refused. The message names
    // the menu in the way by its entries.
    EXPECT_NONFATAL_FAILURE(Ecran::CliqueAction(menu, QStringLiteral("Copier")), "couvert par menu (En texte)");
    sous->close();
    menu.close();
    // Placed past the right edge, where no screen shows it: the checker sees it as it shows.
    const QRect ecran = f.fenetre.screen()->geometry();
    // popup() moves a menu back inside the screen, so move() then sets it 20 px from the right
    // edge, where its width runs past. The checker sees the shown menu without being asked, and
    // that gives the expected failure.
    EXPECT_NONFATAL_FAILURE(
        {
            menu.popup(QPoint(ecran.right() - 20, ecran.top() + 10));
            menu.move(ecran.right() - 20, ecran.top() + 10);
            QApplication::processEvents();
        },
        "menu (Copier, Exporter) à ");
    EXPECT_TRUE(Contient(Ecran::DefautsPopup(menu), "dépasse de l'écran")) << Ecran::DefautsPopup(menu).join('\n').toStdString();
    menu.close();
}
