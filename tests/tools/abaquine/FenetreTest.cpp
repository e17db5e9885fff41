#include "tools/abaquine/Widgets.h"
#include "tools/abaquine/frmAbout.h"
#include "tools/abaquine/frmAide.h"
#include "tools/abaquine/frmMain.h"
#include "tools/abaquine/frmOptions.h"

#include "core/Disque.h"
#include "platform/Processus.h"
#include "platform/Twips.h"
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Xvfb.h"
#include "tests/tools/abaquine/Affichage.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace Abaquine;

namespace {

const QString NB = QString(QChar(0x00A0));

// The mouse moved, pressed or released over a point of a widget, through its window as the
// pointer does.
QPoint DansFenetre(QWidget* w, QPoint local) { return w->mapTo(w->window(), local); }
void Bouge(QWidget* w, QPoint local) { QTest::mouseMove(w->window()->windowHandle(), DansFenetre(w, local)); }
void Appuie(QWidget* w, QPoint local) { Ecran::Appuie(w, Qt::LeftButton, local); }
void Relache(QWidget* w, QPoint local) { Ecran::Relache(w, Qt::LeftButton, local); }
// The end of a drag off the window's edge: the pressed widget keeps the mouse, so the release
// reaches it wherever the pointer is, where the click helper would refuse it.
void RelacheHors(QWidget* w, QPoint local) {
    QTest::mouseRelease(w->window()->windowHandle(), Qt::LeftButton, {}, DansFenetre(w, local));
}

void Clic(QWidget* w) { Ecran::Clique(w); }

class FenetreTest : public ::testing::Test {
protected:
    // French settings, whatever the machine's language.
    void SetUp() override {
        d.Ecrit("params_abaquine.txt", "LANGUE\tFR\r\n");
        Ouvre();
    }
    void TearDown() override { f.reset(); }

    // A main window started on the test folder, its dialogs answered by the test.
    void Ouvre(const QString& ligneCommande = QString()) {
        f = std::make_unique<frmMain>(d.Programme());
        f->G_FichierIn = ligneCommande;
        f->DialogueFichier = [this](bool ouvrir, const QString& titre, const QString&, const QString&) {
            titres << titre;
            return ouvrir ? aOuvrir : aEnregistrer;
        };
        f->Form_Load();
    }
    template <class W = QWidget>
    W* Enfant(const QString& nom) {
        W* w = f->findChild<W*>(nom);
        EXPECT_NE(w, nullptr) << qPrintable(nom);
        return w;
    }
    BoiteBande* Nombre(int i) { return Enfant<BoiteBande>("Nombre_" + QString::number(i)); }
    BoiteBande* Op(int i) { return Enfant<BoiteBande>("Op_" + QString::number(i)); }
    // Keys typed into the box that the tape gives the focus.
    void Tape(const QString& touches) {
        for (const QChar c : touches) {
            const Focus focus = f->bande().FocusCourant();
            BoiteBande* boite = focus.type == TypeBoite::Operateur ? Op(focus.ligne) : Nombre(focus.ligne);
            if (c == '\r') QTest::keyClick(boite, Qt::Key_Return);
            else QTest::keyClicks(boite, QString(c));
        }
    }
    QString Fichier(const QString& nom) { return d.Programme() + '\\' + nom; }

    DossierTemporaire d;
    std::unique_ptr<frmMain> f;
    QStringList titres;
    QString aOuvrir, aEnregistrer;
};

} // namespace

TEST_F(FenetreTest, FirstStartShowsTheDemonstrationAndTheHelp) {
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(f->windowTitle(), "Abaquine");
    EXPECT_EQ(f->pos(), QPoint(100, 100));
    EXPECT_EQ(f->width(), 190);
    EXPECT_EQ(Nombre(3)->text(), "15" + NB + "909,03");
    EXPECT_EQ(Nombre(1)->text(), "756,00");
    EXPECT_TRUE(Nombre(3)->font().bold());
    EXPECT_EQ(Nombre(3)->palette().color(QPalette::Text), QColor(255, 128, 0));
    EXPECT_EQ(Nombre(2)->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_EQ(f->bande().FocusCourant(), (Focus{TypeBoite::Nombre, 4}));
    EXPECT_EQ(f->bande().NbLignesVisibles(), 14);
    QWidget* aide1 = Enfant("FrameAide1");
    QWidget* aide2 = Enfant("FrameAide2");
    EXPECT_TRUE(aide1->isVisible());
    EXPECT_TRUE(aide2->isVisible());
    EXPECT_EQ(Enfant<QLabel>("LabMessAide1")->text(),
              QString::fromUtf8("Ecrivez dans cette zone avec votre clavier numérique"));
    // The checker reads the tape: its white and orange on black pass, a faint ink is found.
    EXPECT_TRUE(Ecran::Defauts(*f).isEmpty()) << Ecran::Defauts(*f).join('\n').toStdString();
    const QPalette avant = Nombre(1)->palette();
    QPalette pale = avant;
    pale.setColor(QPalette::Text, QColor(0x33, 0x33, 0x33));
    Nombre(1)->setPalette(pale);
    const QString defauts = Ecran::Defauts(*f).join('\n');
    Nombre(1)->setPalette(avant);
    EXPECT_TRUE(defauts.contains(QRegularExpression("\"Nombre_1\" .* en #333333 sur #000000"))) << defauts.toStdString();
    // A click on the tape, above the help frames, puts them away.
    Ecran::Clique(Enfant("Ecran"), Qt::LeftButton, QPoint(5, 5));
    EXPECT_FALSE(aide1->isVisible());
    EXPECT_FALSE(aide2->isVisible());
}

TEST_F(FenetreTest, KeysTypedIntoTheBoxes) {
    Tape("12+3\r");
    EXPECT_EQ(Nombre(4)->text(), "12,00");
    EXPECT_EQ(Op(5)->text(), "+");
    EXPECT_EQ(Op(6)->text(), "=");
    EXPECT_EQ(Nombre(6)->text(), "15,00");
    EXPECT_TRUE(Op(6)->font().bold());
    EXPECT_EQ(f->bande().FocusCourant().ligne, 7);
    EXPECT_FALSE(Enfant("FrameAide1")->isVisible());
    // Letters do nothing; "." is the decimal comma.
    Tape("a1.5");
    EXPECT_EQ(Nombre(7)->text(), "1,5");
    // Moving keys and Delete keep the box's own behaviour, and the tape follows.
    QTest::keyClick(Nombre(4), Qt::Key_Home);
    QTest::keyClick(Nombre(4), Qt::Key_Delete);
    EXPECT_EQ(Nombre(4)->text(), "2,00");
    EXPECT_EQ(Nombre(6)->text(), "5,00");
    // Paste and Tab do nothing.
    QTest::keyClick(Nombre(4), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(Nombre(4), Qt::Key_Tab);
    EXPECT_EQ(Nombre(4)->text(), "2,00");
    // An operator box takes operators only.
    QTest::keyClicks(Op(5), "x-");
    EXPECT_EQ(Op(5)->text(), "-");
    EXPECT_EQ(Nombre(6)->text(), "-1,00");
}

// A number box reached by the mouse selects its whole text, wherever the click lands, so
// that typing replaces the number; a second click in the box then places the caret.
TEST_F(FenetreTest, AClickedNumberIsReplacedByWhatIsTyped) {
    BoiteBande* nombre = Nombre(1);
    ASSERT_EQ(nombre->text(), "756,00");
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get(), DelaiAttente));
    const QFontMetrics fm(nombre->font());
    // Between "756" and ",00", as a user clicks on the middle of the number.
    const QPoint dans_le_nombre(nombre->width() - 4 - fm.horizontalAdvance(",00"), nombre->height() / 2);
    ASSERT_EQ(nombre->cursorPositionAt(dans_le_nombre), 3);
    Ecran::Clique(nombre, Qt::LeftButton, dans_le_nombre);
    EXPECT_EQ(f->bande().FocusCourant(), (Focus{TypeBoite::Nombre, 1}));
    EXPECT_EQ(nombre->selectedText(), "756,00");
    QTest::keyClicks(nombre, "1000");
    EXPECT_EQ(nombre->text(), "1000");
    // The box keeps the focus: a click in it now places the caret there.
    // Where the box draws its new text: its scroll follows the text when it paints.
    nombre->repaint();
    QPoint milieu(0, nombre->height() / 2);
    while (milieu.x() < nombre->width() && nombre->cursorPositionAt(milieu) < 2) milieu.rx()++;
    ASSERT_EQ(nombre->cursorPositionAt(milieu), 2);
    Ecran::Clique(nombre, Qt::LeftButton, milieu);
    EXPECT_FALSE(nombre->hasSelectedText());
    QTest::keyClicks(nombre, "5");
    EXPECT_EQ(nombre->text(), "10500");
}

// The first click into the tape while another program's window is the active one selects
// the number clicked, whether its box had the tape's focus or not, so that typing replaces
// it: the window system says the window is active again only after the press.
TEST_F(FenetreTest, UnderXvfbTheClickThatBringsTheWindowBackSelectsTheNumber) {
    if (!SurEcranX()) return;
    const QFontMetrics fm(Nombre(1)->font());
    for (const int ligne : {1, 2}) {
        SCOPED_TRACE(ligne);
        BoiteBande* nombre = Nombre(ligne);
        const QString avant = nombre->text();
        ASSERT_FALSE(avant.isEmpty());
        // The number typed in before, in its box with the tape's focus.
        Ecran::Clique(Nombre(1), Qt::LeftButton, QPoint(Nombre(1)->width() / 2, Nombre(1)->height() / 2));
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get(), DelaiAttente));
        ASSERT_EQ(QApplication::focusWidget(), Nombre(1));
        QLabel autre(QStringLiteral("Un autre programme"));
        autre.setWindowTitle(QStringLiteral("Autre programme"));
        autre.setGeometry(500, 100, 300, 120);
        autre.show();
        autre.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&autre, DelaiAttente));
        ASSERT_FALSE(f->isActiveWindow());
        // Between the last digits and the decimals, as a user clicks a number.
        const QPoint milieu(nombre->width() - 4 - fm.horizontalAdvance(",00"), nombre->height() / 2);
        ASSERT_GT(nombre->cursorPositionAt(milieu), 0);
        Ecran::Clique(nombre, Qt::LeftButton, milieu);
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get(), DelaiAttente));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), nombre);
        EXPECT_EQ(f->bande().FocusCourant(), (Focus{TypeBoite::Nombre, ligne}));
        EXPECT_EQ(nombre->selectedText(), avant);
        QTest::keyClicks(nombre, "1000");
        EXPECT_EQ(nombre->text(), "1000");
    }
}

TEST_F(FenetreTest, KeypadClicks) {
    Clic(Enfant("ImgChiffre_7"));
    Clic(Enfant("ImgVirg"));
    Clic(Enfant("ImgChiffre_5"));
    EXPECT_EQ(Nombre(4)->text(), "7,5");
    Clic(Enfant("ImgFct_2"));  // "*"
    EXPECT_EQ(Op(5)->text(), "*");
    Clic(Enfant("ImgChiffre_2"));
    Clic(Enfant("ImgEgale"));
    EXPECT_EQ(Nombre(6)->text(), "15,00");
    // A double click on a digit types it twice.
    Ecran::DoubleClique(Enfant("ImgChiffre_8"));
    EXPECT_EQ(Nombre(7)->text(), "88");
    Clic(Enfant("ImgMonnaie_1"));
    EXPECT_EQ(Nombre(8)->text(), "6,55957");
    EXPECT_EQ(Nombre(9)->text(), "577,24");
    Clic(Enfant("ImgC"));
    for (int i = 0; i < NbLignes; ++i) EXPECT_TRUE(Nombre(i)->text().isEmpty());
    EXPECT_EQ(Enfant<QScrollBar>("ScrollV")->value(), 0);
}

TEST_F(FenetreTest, HoverPressAndRelease) {
    auto* sept = Enfant<ImageCliquable>("ImgChiffre_7");
    auto* huit = Enfant<ImageCliquable>("ImgChiffre_8");
    EXPECT_EQ(sept->Cle(), "ch7");
    EXPECT_FALSE(sept->pixmap().isNull());
    Bouge(sept, {3, 3});
    EXPECT_EQ(sept->Cle(), "ch7_over");
    Bouge(huit, {3, 3});
    EXPECT_EQ(huit->Cle(), "ch8_over");
    EXPECT_EQ(sept->Cle(), "ch7");
    Bouge(sept, {3, 3});
    EXPECT_EQ(sept->Cle(), "ch7_over");
    EXPECT_EQ(huit->Cle(), "ch8");
    // Dragged from the keypad's background, nothing is hovered.
    QWidget* clavier = Enfant("ImgClavier");
    Appuie(clavier, {2, 2});
    Bouge(huit, {3, 3});
    EXPECT_EQ(huit->Cle(), "ch8");
    Relache(huit, {3, 3});
    Bouge(clavier, {2, 2});
    // Pressed until released, then normal even while hovered.
    Appuie(sept, {3, 3});
    EXPECT_EQ(sept->Cle(), "ch7_on");
    Relache(sept, {3, 3});
    EXPECT_EQ(sept->Cle(), "ch7");
    Bouge(sept, {4, 4});
    EXPECT_EQ(sept->Cle(), "ch7");
    // Off the keys, onto the keypad's background: the hovered key goes back to normal.
    Bouge(huit, {3, 3});
    Bouge(clavier, {2, 2});
    EXPECT_EQ(huit->Cle(), "ch8");
    // Small buttons: pressed picture, no hover.
    auto* quitter = Enfant<ImageCliquable>("Quitter");
    Bouge(quitter, {3, 3});
    EXPECT_EQ(quitter->Cle(), "quitter");
    Appuie(quitter, {3, 3});
    EXPECT_EQ(quitter->Cle(), "quitter_on");
    Bouge(clavier, {2, 2});
    Relache(clavier, {2, 2});
}

TEST_F(FenetreTest, SavingAndReopeningATape) {
    Tape("12+3\r");
    aEnregistrer = d.Local() + "/bande.abq";
    Clic(Enfant("Enregistrer"));
    EXPECT_EQ(titres, QStringList({"Enregistrer"}));
    const auto octets = Disque::LitOctets(Fichier("bande.abq"));
    ASSERT_TRUE(octets);
    EXPECT_EQ(octets->count("\r\n"), 100);
    EXPECT_TRUE(octets->startsWith("0\t\t13\xA0" "896,78\r\n1\t+\t756,00\r\n"));
    const QString sauvee = f->bande().EcritBande();

    Clic(Enfant("ImgC"));
    aOuvrir = aEnregistrer;
    Clic(Enfant("Ouvrir"));
    EXPECT_EQ(titres.last(), "Ouvrir");
    EXPECT_EQ(f->bande().EcritBande(), sauvee);
    EXPECT_EQ(Nombre(6)->text(), "15,00");
    EXPECT_EQ(f->bande().FocusCourant().ligne, 7);

    // A cancelled dialog changes nothing; an unreadable file is told and changes nothing.
    aOuvrir.clear();
    Clic(Enfant("Ouvrir"));
    EXPECT_EQ(f->bande().EcritBande(), sauvee);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    aOuvrir = d.Local() + "/absente.abq";
    Clic(Enfant("Ouvrir"));
    EXPECT_EQ(f->bande().EcritBande(), sauvee);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
}

TEST_F(FenetreTest, TheTapeComesBackAtTheNextStart) {
    Tape("2*4\r");
    Clic(Enfant("Quitter"));
    EXPECT_FALSE(f->isVisible());
    const auto ecran = Disque::LitTexte(Fichier("ecran.txt"));
    ASSERT_TRUE(ecran);
    Ouvre();
    EXPECT_EQ(f->bande().EcritBande(), *ecran);
    EXPECT_EQ(Nombre(6)->text(), "8,00");
    EXPECT_FALSE(f->bande().AidesVisibles);
    EXPECT_FALSE(Enfant("FrameAide1")->isVisible());
    EXPECT_EQ(f->bande().FocusCourant().ligne, 7);
}

TEST_F(FenetreTest, TheCommandLineTapeIsOpenedAtStart) {
    f->close();
    d.Ecrit("entree.abq", "0\t\t5\r\n1\t+\t6\r\n2\t=\t\r\n");
    Ouvre(d.Local() + "/entree.abq");
    EXPECT_EQ(Nombre(2)->text(), "11,00");
    EXPECT_EQ(Op(3)->text(), "=");  // rows beyond the file keep the saved tape...
    EXPECT_EQ(Nombre(3)->text(), "11,00");  // ...and follow the new totals
    EXPECT_EQ(f->bande().FocusCourant().ligne, 3);
    // A name that is no existing file is ignored.
    f->close();
    Ouvre("\"" + d.Local() + "/entree.abq\"");
    EXPECT_EQ(Nombre(0)->text(), "5,00");
    EXPECT_EQ(f->bande().FocusCourant().ligne, 4);
}

TEST_F(FenetreTest, HeightAndMoving) {
    QWidget* bas = Enfant("ImgBordBas");
    const int largeur = f->width();
    Appuie(bas, {5, 2});
    // Upwards beyond the minimum: the border ignores it.
    const int hauteur = f->height();
    Bouge(bas, bas->mapFrom(f.get(), QPoint(5, 250)));
    EXPECT_EQ(f->height(), hauteur);
    Bouge(bas, bas->mapFrom(f.get(), QPoint(5, 400)));
    EXPECT_EQ(f->height(), 400);
    RelacheHors(bas, bas->mapFrom(f.get(), QPoint(5, 400)));
    EXPECT_EQ(f->bande().NbLignesVisibles(), 10);
    // A resize below the minimum is set back to it: six rows show.
    f->resize(f->width(), 200);
    EXPECT_EQ(f->height(), 334);
    EXPECT_EQ(f->bande().NbLignesVisibles(), 6);
    EXPECT_EQ(Enfant<QScrollBar>("ScrollV")->maximum(), 94);
    EXPECT_EQ(f->width(), largeur);

    for (const char* poignee : {"ImgBordHaut", "SiteVellacorde", "ImgClavier"}) {
        QWidget* w = Enfant(poignee);
        const QPoint depart = f->pos();
        // Dragged by 30, 20 on the screen: the window follows the pointer.
        const QPoint arrivee = w->mapToGlobal(QPoint(4, 4)) + QPoint(30, 20);
        Appuie(w, {4, 4});
        Bouge(w, w->mapFromGlobal(arrivee));
        Relache(w, w->mapFromGlobal(arrivee));
        EXPECT_EQ(f->pos(), depart + QPoint(30, 20)) << poignee;
        Bouge(w, {50, 4});
        EXPECT_EQ(f->pos(), depart + QPoint(30, 20)) << poignee;
        EXPECT_EQ(f->width(), largeur);
    }
}

TEST_F(FenetreTest, ScrollingShowsTheRowsFromTheScrollValue) {
    auto* scroll = Enfant<QScrollBar>("ScrollV");
    EXPECT_EQ(scroll->maximum(), 86);
    scroll->setValue(86);
    EXPECT_EQ(f->bande().PremiereLigne(), 86);
    QWidget* ecran = Enfant("Ecran");
    EXPECT_TRUE(ecran->rect().intersects(Nombre(99)->geometry()));
    EXPECT_FALSE(ecran->rect().intersects(Nombre(85)->geometry()));
    EXPECT_EQ(Nombre(86)->geometry().top(), 0);
    EXPECT_EQ(Nombre(87)->geometry().top(), Twips::VersPixels(250));
}

// The links under the keypad are black on the keypad's picture, as designed, and the window
// checker takes that ink as meant.
TEST_F(FenetreTest, TheLinksAreBlackOnTheKeypad) {
    for (const char* nom : {"LabOptions", "LabAbout", "LabAide"})
        EXPECT_EQ(Enfant<QLabel>(nom)->palette().color(QPalette::WindowText), QColor(Qt::black)) << nom;
    EXPECT_TRUE(Ecran::Defauts(*f).isEmpty()) << Ecran::Defauts(*f).join('\n').toStdString();
}

TEST_F(FenetreTest, LanguagesAndTheirSettingsFile) {
    EXPECT_EQ(Enfant<QLabel>("LabAbout")->text(), "A propos");
    Clic(Enfant("DrapeauAnglais"));
    EXPECT_EQ(Enfant<QLabel>("LabAbout")->text(), "About");
    EXPECT_EQ(Enfant<QLabel>("LabAide")->text(), "Help");
    EXPECT_EQ(Enfant<QLabel>("LabMessAide2")->text(), "Modify any figure to recalculate values");
    EXPECT_EQ(Enfant<QToolButton>("Enregistrer")->toolTip(), "Save");
    EXPECT_EQ(*Disque::LitTexte(Fichier("params_abaquine.txt")),
              "LANGUE\tEN\r\n2CHIFFRES\t1\r\n3CHIFFRES\t0\r\nMILLIERS\t1\r\n");
    Clic(Enfant("DrapeauFrancais"));
    EXPECT_EQ(Enfant<QToolButton>("Enregistrer")->toolTip(), "Sauvegarder");
    EXPECT_TRUE(Disque::LitTexte(Fichier("params_abaquine.txt"))->startsWith("LANGUE\tFR\r\n"));

    // Another language: French captions, English file-dialog titles.
    f->close();
    d.Ecrit("params_abaquine.txt", "LANGUE\tXX\r\n");
    Ouvre();
    EXPECT_EQ(Enfant<QLabel>("LabAbout")->text(), "A propos");
    Clic(Enfant("Ouvrir"));
    EXPECT_EQ(titres, QStringList({"Open"}));
}

TEST_F(FenetreTest, TicketPrintsThroughThePrintDialog) {
    int dialogues = 0;
    f->DialogueImpression = [&](QPrinter& imprimante) {
        ++dialogues;
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(d.Local() + "/ticket.pdf");
        return true;
    };
    Clic(Enfant("Imprimer"));
    EXPECT_EQ(dialogues, 1);
    const auto ticket = Disque::LitTexte(Fichier("ticket.htm"));
    ASSERT_TRUE(ticket);
    EXPECT_TRUE(ticket->startsWith("<table border=0>\r\n<tr><td></td>"));
    EXPECT_TRUE(ticket->endsWith("</table>"));
    const auto pdf = Disque::LitOctets(Fichier("ticket.pdf"));
    ASSERT_TRUE(pdf);
    EXPECT_TRUE(pdf->startsWith("%PDF"));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    // A cancelled dialog prints nothing.
    Disque::Supprime(Fichier("ticket.pdf"));
    f->DialogueImpression = [&](QPrinter&) { return false; };
    Clic(Enfant("Imprimer"));
    EXPECT_FALSE(Disque::Existe(Fichier("ticket.pdf")));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(FenetreTest, OptionsWindow) {
    const QRect ecran = f->screen()->geometry();
    f->move(ecran.right() + 1 - f->width() - 10, 120);
    Clic(Enfant("LabOptions"));
    frmOptions* options = f->FenetreOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isVisible());
    // At the right edge both windows move left so that they fit.
    EXPECT_EQ(options->x() + options->width(), ecran.right() + 1);
    EXPECT_EQ(f->x() + f->width(), options->x());
    EXPECT_EQ(options->y(), 120);

    auto* deux = options->findChild<QCheckBox*>("Check2Chiffres");
    auto* trois = options->findChild<QCheckBox*>("Check3Chiffres");
    auto* milliers = options->findChild<QCheckBox*>("CheckMilliers");
    ASSERT_TRUE(deux && trois && milliers);
    EXPECT_EQ(deux->text(), QString::fromUtf8("2 chiffres après la virgule"));
    EXPECT_TRUE(deux->isChecked());
    EXPECT_FALSE(trois->isChecked());
    Ecran::Clique(deux);
    EXPECT_FALSE(deux->isChecked());
    EXPECT_TRUE(trois->isChecked());
    EXPECT_EQ(*Disque::LitTexte(Fichier("params_abaquine.txt")),
              "LANGUE\tFR\r\n2CHIFFRES\t0\r\n3CHIFFRES\t1\r\nMILLIERS\t1\r\n");
    Ecran::Clique(trois);
    EXPECT_TRUE(deux->isChecked());
    EXPECT_FALSE(trois->isChecked());
    Ecran::Clique(milliers);
    EXPECT_EQ(f->G_Milliers(), "0");
    EXPECT_EQ(*Disque::LitTexte(Fichier("params_abaquine.txt")),
              "LANGUE\tFR\r\n2CHIFFRES\t1\r\n3CHIFFRES\t0\r\nMILLIERS\t0\r\n");
    // The tape takes the new format at its next reformatting.
    Tape("1516,6\r+1\r");
    EXPECT_EQ(Nombre(4)->text(), "1516,60");
    EXPECT_EQ(Nombre(7)->text(), "1517,60");

    // One instance; the quit key closes it.
    Clic(Enfant("LabOptions"));
    EXPECT_EQ(f->FenetreOptions(), options);
    Clic(options->findChild<QWidget*>("Quitter"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f->FenetreOptions(), nullptr);
}

TEST_F(FenetreTest, OptionsWindowShowsTheSettingsAsTheyStand) {
    f->close();
    d.Ecrit("params_abaquine.txt", "LANGUE\tEN\r\n2CHIFFRES\t1\r\n3CHIFFRES\t1\r\n");
    Ouvre();
    Clic(Enfant("LabOptions"));
    frmOptions* options = f->FenetreOptions();
    auto* deux = options->findChild<QCheckBox*>("Check2Chiffres");
    auto* trois = options->findChild<QCheckBox*>("Check3Chiffres");
    EXPECT_TRUE(deux->isChecked());
    EXPECT_TRUE(trois->isChecked());
    EXPECT_EQ(trois->text(), "3 decimal places");
    EXPECT_EQ(options->findChild<QLabel*>("Label1")->text(), "Exemple: 16,603");
    Ecran::Clique(trois);
    EXPECT_TRUE(deux->isChecked() != trois->isChecked());
}

TEST_F(FenetreTest, AboutWindow) {
    Plateforme::Processus::Lanceur lanceur;
    QStringList arguments;
    lanceur.lance = [&](const QString&, const QStringList& a, const QString&) {
        arguments = a;
        return true;
    };
    Plateforme::Processus::InstalleLanceur(&lanceur);
    Clic(Enfant("LabAbout"));
    frmAbout* about = f->FenetreAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "A propos");
    EXPECT_EQ(about->findChild<QLabel*>("Version")->text(), "Version 1.0.0");
    EXPECT_EQ(about->x(), f->x() + f->width());
    EXPECT_FALSE(Disque::Existe(Fichier("tmp.htm")));
    Clic(about->findChild<QWidget*>("SiteVellacorde"));
    Plateforme::Processus::InstalleLanceur(nullptr);
    // The link's page is created empty first; no message whatever the desktop offers.
    EXPECT_EQ(Disque::Taille(Fichier("tmp.htm")), 0);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    if (!arguments.isEmpty()) {
        EXPECT_EQ(arguments, QStringList({"vellacorde.example?langue=FR"}));
    }
    about->close();

    Clic(Enfant("DrapeauAnglais"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Clic(Enfant("LabAbout"));
    EXPECT_EQ(f->FenetreAbout()->windowTitle(), "About");
    EXPECT_EQ(f->FenetreAbout()->findChild<QLabel*>("Version")->text(), "Release 1.0.0");
}

TEST_F(FenetreTest, HelpWindow) {
    d.Ecrit("Doc_Abaquine/doc_EN.htm", "<html><body><p>English help</p></body></html>");
    Clic(Enfant("DrapeauAnglais"));
    Clic(Enfant("LabAide"));
    frmAide* aide = f->FenetreAide();
    ASSERT_NE(aide, nullptr);
    EXPECT_EQ(aide->windowTitle(), "Documentation");
    EXPECT_EQ(aide->Page(), d.Programme() + "\\Doc_Abaquine\\doc_EN.htm");
    auto* navigateur = aide->findChild<QTextBrowser*>("brwWebBrowser");
    ASSERT_NE(navigateur, nullptr);
    EXPECT_TRUE(navigateur->toPlainText().contains("English help"));
    EXPECT_EQ(aide->width(), Twips::VersPixels(10000));
    // Opened again after a change of language: the same window and page.
    Clic(Enfant("DrapeauFrancais"));
    Clic(Enfant("LabAide"));
    EXPECT_EQ(f->FenetreAide(), aide);
    EXPECT_TRUE(aide->Page().endsWith("doc_EN.htm"));
    aide->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A missing page shows the browser's own page.
    Clic(Enfant("LabAide"));
    EXPECT_TRUE(f->FenetreAide()->Page().endsWith("doc_FR.htm"));
    EXPECT_TRUE(f->FenetreAide()->findChild<QTextBrowser*>()->toPlainText().contains("Page introuvable"));
}
