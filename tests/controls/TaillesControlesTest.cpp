// The program's controls in Qt layouts: each says how big it wants to be and how small it
// may get, so that a layout never squeezes it to nothing.
#include "controls/ControlBouton.h"
#include "controls/ControlCheckList.h"
#include "controls/ControlChoixDate.h"
#include "controls/ControlDate.h"
#include "controls/ControlMenuBar.h"
#include "controls/ControlMenuXP.h"
#include "controls/ControlOUINON.h"
#include "controls/ControlOnglet.h"
#include "controls/ControlPeriodSemaine.h"
#include "controls/ControlPeriode.h"
#include "controls/ControlPiedTableur.h"
#include "controls/ControlPoint.h"
#include "controls/ControlSousTitre.h"
#include "controls/VQ_popup.h"
#include "controls/navigateur/ControlWebBrowser.h"
#include "tests/controls/LookEssai.h"
#include "tests/support/Ecran.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using EssaiControles::LookTemporaire;

namespace {

// Holds a way to build the control rather than the control itself, so a new one is made under each
// look. The parent passed to cree owns the result; nobody deletes it by hand.
struct Cas {
    const char* nom;
    std::function<QWidget*(QWidget*)> cree;
};

// A control added here is checked under both looks with no other change. Controls whose size
// depends on their content are given some first, such as a caption, tabs or a zone, so that their
// hints describe a realistic case.
const Cas Controles[] = {
    {"ControlBouton", [](QWidget* p) {
         auto* b = new ControlBouton(p);
         b->TypeBouton("OK");
         b->Caption("Sauvegarder");
         return b;
     }},
    {"ControlDate", [](QWidget* p) {
         auto* d = new ControlDate(p);
         d->InitDate("28/02/24");
         return d;
     }},
    {"ControlChoixDate", [](QWidget* p) { return new ControlChoixDate(p); }},
    {"ControlOUINON", [](QWidget* p) {
         auto* o = new ControlOUINON(p);
         o->Initialisation("O;N:Oui;Non");
         return o;
     }},
    {"ControlPeriode", [](QWidget* p) {
         auto* c = new ControlPeriode(p);
         c->Initialisation(1, 24, 3, "Mois", true);
         return c;
     }},
    {"ControlPeriodSemaine", [](QWidget* p) {
         auto* c = new ControlPeriodSemaine(p);
         c->Initialisation(5, 24, 4);
         return c;
     }},
    {"ControlOnglet", [](QWidget* p) {
         auto* o = new ControlOnglet(p);
         o->Initialisation();
         o->Add("Général", "G", "", "", 0);
         o->Add("Adresses de livraison", "A", "", "", 0);
         o->RefreshOnglets();
         return o;
     }},
    {"ControlPiedTableur", [](QWidget* p) {
         auto* f = new ControlPiedTableur(p);
         f->add_zone("T", "Total HT : 1 250,00");
         return f;
     }},
    {"ControlPoint", [](QWidget* p) { return new ControlPoint(p); }},
    {"ControlSousTitre", [](QWidget* p) {
         auto* s = new ControlSousTitre(p);
         s->Initialisation("Adresse", 0, 0xC0FFFF);
         return s;
     }},
    {"ControlCheckList", [](QWidget* p) {
         auto* c = new ControlCheckList(p);
         c->Initialisation("T", "A", 975, 615);
         return c;
     }},
    {"ControlMenuBar", [](QWidget* p) {
         auto* b = new ControlMenuBar(p);
         b->add_bouton("E", "", "Enregistrer", "", "");
         b->add_bouton("F", "", "Filtrer", "", "");
         b->Rafficher();
         return b;
     }},
    {"ControlMenuXP", [](QWidget* p) { return new ControlMenuXP(p); }},
    {"VQ_popup", [](QWidget* p) { return new VQ_popup(p); }},
    {"ControlWebBrowser", [](QWidget* p) {
         auto* b = new ControlWebBrowser(p);
         b->Initialisation();
         return b;
     }},
};

} // namespace

// Each control beside a label in a row that a stretch pushes to the left, in a window as
// small as its layout lets it be: the control keeps at least its minimum, which shows it.
TEST(TaillesControles, ALayoutNeverSqueezesAControlToNothing) {
    for (const char* look : {"2009", "2013"}) {
        // Kept outside the inner loop: it outlives the windows, whose controls are built and
        // destroyed under it.
        LookTemporaire en_force(look);
        for (const Cas& c : Controles) {
            // The checks below are shared by the whole table, so a failure has to carry the names
            // of the control and the look.
            SCOPED_TRACE(std::string(c.nom) + " sous le look " + look);
            QDialog fenetre;
            fenetre.setWindowTitle(QStringLiteral("Essai"));
            auto* rangee = new QHBoxLayout(&fenetre);
            rangee->addWidget(new QLabel(QStringLiteral("Devant"), &fenetre));
            QWidget* w = c.cree(&fenetre);
            rangee->addWidget(w);
            // The label and the control have stretch factor 0, so spare width goes here. Without
            // it the control could be widened by the row and pass even with a poor hint.
            rangee->addStretch(1);
            // Asks for less than the layout allows. Qt holds a window at its layout's minimum
            // size, so the control ends up with the least room it can get.
            fenetre.resize(1, 1);
            fenetre.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre, DelaiAttente));
            // A plain QWidget without a layout answers -1 by -1, and comparing the real size with
            // that would prove nothing. The floor of 5 pixels rejects such an answer before the
            // comparisons that follow.
            const QSize mini = w->minimumSizeHint();
            EXPECT_GE(mini.width(), 5);
            EXPECT_GE(mini.height(), 5);
            EXPECT_GE(w->width(), mini.width());
            EXPECT_GE(w->height(), mini.height());
            // The wished size may equal the minimum but not fall below it, or the layout would
            // receive contradictory hints.
            const QSize voulu = w->sizeHint();
            EXPECT_GE(voulu.width(), mini.width());
            EXPECT_GE(voulu.height(), mini.height());
            // The second call to Defauts is made only on failure, to print what was found.
            EXPECT_TRUE(Ecran::Defauts(fenetre).isEmpty()) << Ecran::Defauts(fenetre).join('\n').toStdString();
        }
    }
}

// A button's wish follows its caption: a longer one asks for more room, and the layout
// gives it at once.
TEST(TaillesControles, AButtonsWishFollowsItsCaption) {
    LookTemporaire en_force("2013");
    QDialog fenetre;
    fenetre.setWindowTitle(QStringLiteral("Essai"));
    auto* rangee = new QHBoxLayout(&fenetre);
    auto* b = new ControlBouton(&fenetre);
    b->Caption("OK");
    rangee->addWidget(b);
    rangee->addStretch(1);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre, DelaiAttente));
    // Taken while the caption is still "OK", as the base for the comparison. The margin of 50
    // pixels asks for a real growth, not one of a few pixels.
    const int court = b->minimumSizeHint().width();
    b->Caption("Enregistrer et fermer la fiche");
    // Read with no event loop in between: the hint has to follow the caption immediately, even
    // though the button's real width comes later.
    EXPECT_GT(b->minimumSizeHint().width(), court + 50);
    // The row makes room once the layout's events have run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return b->width() >= b->minimumSizeHint().width(); }, DelaiAttente)) << b->width();
}
