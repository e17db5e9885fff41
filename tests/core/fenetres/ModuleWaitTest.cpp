/*
 * Runs the progress window, the window that waits for a program and the printer dialog as live Qt
 * widgets, and compares what they show and leave behind. The windows read shared state: the main
 * window in G_frmMain(), the application held by Look, the current printer and the G_OK_tmp
 * answer. The fixtures set that state before a test, then restore the main window and the look or
 * reset the printer. Since exec() blocks, the modal cases queue a timer first and act from inside
 * the dialog's own loop. Questions to the user go to Repondeur(), which gives the prepared answer
 * and records the call.
 */
#include "core/fenetres/ModuleWait.h"

#include "core/EtatApplication.h"
#include "core/fenetres/ImprimanteCourante.h"
#include "core/services/Look.h"
#include "core/fenetres/frmAttente.h"
#include "core/fenetres/frmImpression.h"
#include "core/fenetres/frmWait.h"
#include "core/modele/ClassApplication.h"
#include "platform/Processus.h"
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>
#include <signal.h>

namespace {

// A main window of the given size (not shown) for the time of a test, and the look.
class AvecFenetrePrincipale : public ::testing::Test {
protected:
    // The old main window and look are read in the initialiser list, before the body replaces
    // both, so that the destructor can put them back.
    AvecFenetrePrincipale() : ancienne(G_frmMain().Fenetre), ancienLook(Look::ApplicationLogin()) {
        principale.resize(1920, 1080);
        G_frmMain().Fenetre = &principale;
        Look::DefinitApplicationLogin(application);
    }
    // Runs while principale still exists, because members are destroyed after this body. A wait
    // window left open by a failed ASSERT is closed first, and the global pointer stops naming
    // principale before the widget goes.
    ~AvecFenetrePrincipale() override {
        ModuleWait::FinAttente();
        G_frmMain().Fenetre = ancienne;
        Look::DefinitApplicationLogin(ancienLook);
    }
    QWidget principale;
    QWidget* ancienne;
    std::shared_ptr<ClassApplication> application = std::make_shared<ClassApplication>();
    std::shared_ptr<ClassApplication> ancienLook;
};

// A step is shown at step / PasParUnite + 1, rounded and held to the maximum. With 1000 steps a
// unit is 1000 / 50 = 20 steps, so step 500 gives 500 / 20 + 1 = 26, and step 1000 gives 51, held
// at 50. A total of 1, 0 or -4 gets two units of one step, which keeps the division away from
// zero.
TEST(frmWait, BarUnitsAndSteps) {
    struct Cas {
        int total;
        int unites;
        double pas;
        std::vector<std::pair<int, int>> etapes;  // step, bar value
    };
    const Cas cas[] = {
        {1000, 50, 20, {{0, 1}, {500, 26}, {1000, 50}, {5000, 50}}},
        {1, 2, 1, {{0, 1}, {1, 2}, {7, 2}}},
        {0, 2, 1, {{0, 1}, {1, 2}}},
        {-4, 2, 1, {{0, 1}}},
        {75, 50, 1.5, {{0, 1}, {3, 3}, {74, 50}}},
        // Halves go to the even neighbour: 1.5 -> 2, 2.5 -> 2, 3.5 -> 4.
        {100, 50, 2, {{1, 2}, {3, 2}, {5, 4}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.total);
        frmWait w;
        w.Initialisation("Calcul", c.total);
        EXPECT_EQ(w.NbUnites(), c.unites);
        EXPECT_DOUBLE_EQ(w.PasParUnite(), c.pas);
        EXPECT_EQ(w.Progression->minimum(), 1);
        EXPECT_EQ(w.Progression->maximum(), c.unites);
        EXPECT_EQ(w.Progression->value(), 1);
        EXPECT_EQ(w.MessageAttente->text(), "Calcul");
        for (const auto& [etape, valeur] : c.etapes) {
            w.MajProgression(etape);
            EXPECT_EQ(w.Progression->value(), valeur) << etape;
        }
    }
}

TEST_F(AvecFenetrePrincipale, WaitWindowsTakeTheLooksColours) {
    const std::pair<const char*, QColor> cas[] = {{"2013", Qt::black}, {"2016", Qt::black}, {"2012", Qt::white}, {"", Qt::white}};
    for (const auto& [look, texte] : cas) {
        SCOPED_TRACE(look);
        // Set before the windows are built, since their colours are compared right after
        // Initialisation. The application object is shared with Look, so the change is seen there.
        application->Look = look;
        frmWait w;
        w.Initialisation("x", 3);
        EXPECT_EQ(w.MessageAttente->palette().color(QPalette::WindowText), texte);
        EXPECT_EQ(w.palette().color(QPalette::Window), Couleurs::VersQColor(Look::CouleurFondFenetre()));
        frmAttente a;
        a.Initialisation("");
        EXPECT_EQ(a.LabMess->palette().color(QPalette::WindowText), texte);
    }
    frmWait w;
    EXPECT_EQ(w.windowTitle(), "Veuillez patienter");
    EXPECT_EQ(w.MessageAttente->text(), "Traitement en cours ...");
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

using ModuleWaitTest = AvecFenetrePrincipale;

TEST_F(ModuleWaitTest, OneWindowAtATimeOnTopWithoutFocus) {
    ModuleWait::FinAttente();  // nothing open: nothing happens
    EXPECT_FALSE(ModuleWait::AttenteEnCours());

    // True goes to the call that opened the window and false to a nested one, so a caller can tell
    // whether the wait is its own to end.
    ASSERT_TRUE(ModuleWait::DebutAttente("Export en cours", 1000));
    frmWait* w = ModuleWait::FenetreAttente();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(ModuleWait::AttenteEnCours());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Shown without taking the focus (the offscreen platform activates every window anyway).
    EXPECT_TRUE(w->testAttribute(Qt::WA_ShowWithoutActivating));
    // Centred in the 1920 x 1080 main window: the place fits a 400 x 180 window, (1920 - 400) / 2
    // = 760 and (1080 - 180) / 2 = 450.
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(760, 450));

    // An operation inside the first one gets false and leaves the window as it is; its
    // title and step calls act on it.
    EXPECT_FALSE(ModuleWait::DebutAttente("Calcul interne", 3));
    EXPECT_EQ(ModuleWait::FenetreAttente(), w);
    EXPECT_EQ(w->MessageAttente->text(), "Export en cours");
    EXPECT_EQ(w->Progression->maximum(), 50);
    // Still counted on the outer operation's 1000 steps, not on the nested total of 3.
    ModuleWait::MajProgressionAttente(500);
    ModuleWait::MajTitreAttente("Etape 2");
    EXPECT_EQ(w->Progression->value(), 26);
    EXPECT_EQ(w->MessageAttente->text(), "Etape 2");

    ModuleWait::FinAttente();
    EXPECT_FALSE(ModuleWait::AttenteEnCours());
    EXPECT_EQ(ModuleWait::FenetreAttente(), nullptr);
    ModuleWait::MajTitreAttente("après");  // no window: nothing happens
    // A new opening makes a new window.
    EXPECT_TRUE(ModuleWait::DebutAttente("Encore", 2));
    EXPECT_NE(ModuleWait::FenetreAttente(), nullptr);
}

// The place is half of what the main window's size leaves around 400 x 180, and not below zero. A
// width of 1923 gives 1523 / 2 = 761.5, so 762; a width of 300 gives -50, so 0.
TEST_F(ModuleWaitTest, PlacedFromTheMainWindowsSize) {
    struct Cas {
        QSize principale;
        QPoint place;
    };
    const Cas cas[] = {
        {{1921, 1081}, {760, 450}},   // 760.5 and 450.5 go to the even neighbour
        {{1923, 1083}, {762, 452}},
        {{300, 100}, {0, 0}},
    };
    for (const Cas& c : cas) {
        principale.resize(c.principale);
        ASSERT_TRUE(ModuleWait::DebutAttente("x", 10));
        EXPECT_EQ(ModuleWait::FenetreAttente()->frameGeometry().topLeft(), c.place) << c.principale.width();
        // With a wait still open, the next DebutAttente would return false and the ASSERT would
        // stop the test.
        ModuleWait::FinAttente();
    }
}

// A missing main window must not stop the work: DebutAttente still returns true so that the caller
// goes on, and EchecAttente records that no window came. The title, step and end calls then have
// nothing to act on.
TEST_F(ModuleWaitTest, WithoutAMainWindowTheOperationRunsWithoutAWindow) {
    G_frmMain().Fenetre = nullptr;
    EXPECT_TRUE(ModuleWait::DebutAttente("x", 10));
    EXPECT_TRUE(ModuleWait::EchecAttente());
    EXPECT_FALSE(ModuleWait::AttenteEnCours());
    EXPECT_EQ(ModuleWait::FenetreAttente(), nullptr);
    ModuleWait::MajTitreAttente("y");
    ModuleWait::MajProgressionAttente(3);
    ModuleWait::FinAttente();

    // The failure is not kept: an opening that succeeds clears it.
    G_frmMain().Fenetre = &principale;
    EXPECT_TRUE(ModuleWait::DebutAttente("x", 10));
    EXPECT_FALSE(ModuleWait::EchecAttente());
    EXPECT_NE(ModuleWait::FenetreAttente(), nullptr);
}

using frmAttenteTest = AvecFenetrePrincipale;

const QString QuestionAbandon =
    "Vous êtes en cours de modification d'un document !!\r\n"
    "Si vous continuez, les modifications ne seront pas prises en compte.\r\n"
    "VOULEZ-VOUS CONTINUER ?";

TEST_F(frmAttenteTest, WithoutACommandItStaysUntilClosed) {
    principale.setWindowIcon(QIcon(QPixmap(16, 16)));
    frmAttente a;
    a.Initialisation("");
    EXPECT_EQ(a.windowTitle(), "Attente");
    EXPECT_EQ(a.LabMess->text(), "Modification d'un document en cours ...");
    EXPECT_EQ(a.parentWidget(), &principale);
    EXPECT_FALSE(a.windowIcon().isNull());
    bool visible = false;
    // Still open once the events its opening posted have run.
    QTimer::singleShot(0, &a, [&] {
        visible = Ecran::LaissePasserEvenements() && a.isVisible();
        a.close();
    });
    a.exec();
    EXPECT_TRUE(visible);
    // ProcessusSuivi has three outcomes in these tests: 0 when no program is followed, a positive
    // process id once one has started, and a negative value when the start failed.
    EXPECT_EQ(a.ProcessusSuivi(), 0);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(frmAttenteTest, ClosesItselfWhenTheProgramEnds) {
    frmAttente a;
    a.Initialisation("sh -c \"exit 0\"");
    a.exec();
    EXPECT_GT(a.ProcessusSuivi(), 0);
    EXPECT_FALSE(a.EnCours());
    EXPECT_FALSE(a.Abandon());
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    // A program that cannot start is not waited for: the window closes, following no process.
    frmAttente b;
    b.Initialisation("/chemin/absent/programme");
    b.exec();
    EXPECT_LT(b.ProcessusSuivi(), 0);
    EXPECT_FALSE(b.EnCours());
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(frmAttenteTest, GivingUpAsksAndLeavesTheProgramRunning) {
    frmAttente a;
    a.Initialisation("sleep", {"30"});
    bool resteApresNon = false;
    // Looked at from the wait's own loop, once the program runs.
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, &a, [&] {
        // The timer may fire before the process id is known, so a tick does nothing until there is
        // a running program to give up.
        if (!a.EnCours() || a.ProcessusSuivi() <= 0) return;
        // Stopped before the questions, so that a later tick cannot ask again and the count of two
        // below holds.
        guet.stop();
        // Non must cancel the close and leave the window waiting; Oui lets reject() through and
        // ends exec(). Both close() and reject() are tried, as each has to ask.
        Repondeur().Repondra(Plateforme::Reponse::Non);
        a.close();
        resteApresNon = a.isVisible() && a.EnCours();
        Repondeur().Repondra(Plateforme::Reponse::Oui);
        a.reject();
    });
    guet.start(10);
    a.exec();
    EXPECT_TRUE(resteApresNon);
    EXPECT_TRUE(a.Abandon());
    ASSERT_EQ(Repondeur().appels.size(), 2);
    for (const auto& appel : Repondeur().appels) {
        EXPECT_EQ(appel.demande.texte, QuestionAbandon);
        EXPECT_EQ(appel.demande.titre, "Attention");
        EXPECT_EQ(appel.demande.boutons, Plateforme::Boutons::OuiNon);
    }
    // The id is still available after giving up and the sleep still runs, so the test ends it
    // itself rather than leave it for its 30 seconds.
    const qint64 pid = a.ProcessusSuivi();
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(Plateforme::Processus::EstActif(pid));
    ::kill(static_cast<pid_t>(pid), SIGTERM);
}

class frmImpressionTest : public ::testing::Test {
protected:
    // The current printer and its orientations live outside the dialog and would carry over to the
    // next test, hence the reset on both sides.
    frmImpressionTest() {
        ImprimanteCourante::Reinitialise();
        G_frmMain().G_OK_tmp = false;
    }
    ~frmImpressionTest() override { ImprimanteCourante::Reinitialise(); }
};

TEST_F(frmImpressionTest, ChoosingAPrinterAndItsOrientation) {
    ImprimanteCourante::Choisit("Compta");
    frmImpression d;
    EXPECT_EQ(d.windowTitle(), "Impression");
    d.RemplitListe({"Accueil", "Compta", "Atelier"});
    d.show();
    EXPECT_EQ(d.Imprimantes->currentIndex(), 1);
    EXPECT_TRUE(d.OptionPortrait->isChecked());

    Ecran::Clique(d.OptionPaysage);
    EXPECT_EQ(ImprimanteCourante::Orientation(), QPageLayout::Landscape);
    d.Imprimantes->setCurrentIndex(2);
    EXPECT_EQ(ImprimanteCourante::Nom(), "Atelier");
    EXPECT_TRUE(d.OptionPortrait->isChecked());
    // Each printer keeps the orientation set for it.
    d.Imprimantes->setCurrentIndex(1);
    EXPECT_TRUE(d.OptionPaysage->isChecked());
    Ecran::Clique(d.OptionPortrait);
    EXPECT_EQ(ImprimanteCourante::Orientation(), QPageLayout::Portrait);

    // The current printer no longer installed: nothing is selected, nothing changes.
    ImprimanteCourante::Choisit("Ancienne");
    // A QComboBox filled from empty moves to its first item by itself. The list has to end at -1
    // without that move reaching ImprimanteCourante, or filling it would replace Ancienne by
    // Accueil.
    d.RemplitListe({"Accueil"});
    EXPECT_EQ(d.Imprimantes->currentIndex(), -1);
    EXPECT_EQ(ImprimanteCourante::Nom(), "Ancienne");
}

TEST_F(frmImpressionTest, ButtonsSetTheConfirmation) {
    const std::pair<bool, bool> cas[] = {{true, true}, {false, false}};
    for (const auto& [imprimer, ok] : cas) {
        G_frmMain().G_OK_tmp = false;
        frmImpression d;
        // Fires once exec() runs its loop. The init capture copies imprimer, as a C++17 lambda
        // cannot capture a structured binding by its name.
        QTimer::singleShot(0, &d, [&d, imprimer = imprimer] { Ecran::Clique(imprimer ? d.Valider : d.Annuler); });
        const int resultat = d.exec();
        EXPECT_EQ(G_frmMain().G_OK_tmp, ok);
        EXPECT_EQ(resultat, ok ? QDialog::Accepted : QDialog::Rejected);
    }
}

TEST_F(frmImpressionTest, OpeningClearsTheAnswerAndFollowsTheCurrentPrinter) {
    ImprimanteCourante::Choisit("Atelier");
    ImprimanteCourante::FixeOrientation(QPageLayout::Landscape);
    G_frmMain().G_OK_tmp = true;
    frmImpression d;
    // Cleared by the constructor, so that a true left by an earlier dialog cannot pass for an
    // answer to this one.
    EXPECT_FALSE(G_frmMain().G_OK_tmp);
    d.RemplitListe({"Accueil", "Atelier"});
    d.show();
    EXPECT_EQ(d.Imprimantes->currentText(), "Atelier");
    EXPECT_TRUE(d.OptionPaysage->isChecked());
    EXPECT_FALSE(d.Imprimantes->isEditable());
    EXPECT_EQ(d.Valider->text(), "Imprimer");
    EXPECT_TRUE(d.Valider->isDefault());
    // Another printer chosen, then cancelled: it stays the current printer.
    d.Imprimantes->setCurrentIndex(0);
    Ecran::Clique(d.Annuler);
    EXPECT_EQ(ImprimanteCourante::Nom(), "Accueil");
    EXPECT_FALSE(G_frmMain().G_OK_tmp);
    // No printer at all: "Imprimer" still answers yes.
    frmImpression vide;
    vide.RemplitListe({});
    vide.show();
    EXPECT_EQ(vide.Imprimantes->count(), 0);
    Ecran::Clique(vide.Valider);
    EXPECT_TRUE(G_frmMain().G_OK_tmp);
}

TEST_F(frmImpressionTest, OurOwnOutputTakesTheCurrentOrientation) {
    DossierTemporaire d;
    const QString pdf = d.Local() + "/liste.pdf";
    ImprimanteCourante::Choisit("Atelier");
    ImprimanteCourante::FixeOrientation(QPageLayout::Landscape);
    QPrinter imprimante;
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(pdf);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    // Must add the orientation and leave the PDF output and page size set above as they are. It
    // comes before begin(), because QPrinter cannot change its orientation while it is painting.
    ImprimanteCourante::Applique(imprimante);
    EXPECT_EQ(imprimante.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(imprimante.pageLayout().orientation(), QPageLayout::Landscape);
    {
        QPainter p;
        ASSERT_TRUE(p.begin(&imprimante));
        p.drawText(100, 100, "Liste des clients");
        p.end();
    }
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Read back after end() has finished the document. Latin-1 maps each byte to one character, so
    // binary parts of the PDF do not upset the search for MediaBox.
    const QByteArray contenu = f.readAll();
    EXPECT_TRUE(contenu.startsWith("%PDF"));
    // A4 lying down: wider than high.
    const QRegularExpressionMatch m =
        QRegularExpression(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])").match(QString::fromLatin1(contenu));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());
}

} // namespace
