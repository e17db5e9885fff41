// The record form's buttons on the demo, in the running main window on a real X screen:
// "Créer la facture" in a quote's window adds an invoice that the invoices' grid shows and
// the quote keeps its number; a client's "Appeler" opens "Téléphone" on its number.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "controls/ControlBouton.h"
#include "recordform/ControlInfo.h"
#include "recordform/frmEditOnglets.h"
#include "recordform/frmTelephone.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/Ecran.h"
#include "tests/support/Pairs.h"
#include "tests/support/Xvfb.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSerialPort>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

using EssaiAppli::QuandOnglets;

// Drives the record form's buttons inside a launched main window, working on a copy of the demo
// folder. A test hands its scenario to LanceSansConnexion as a lambda; the lambda registers a
// handler for a window before the click that opens it, so handlers nest in the order the windows
// appear. Cellule and Ligne find grid cells by field name and value, and Appelle carries the route
// from the clients' list to the telephone window. What the handlers see goes into locals declared
// outside the run, which are compared once the program has returned 0. Repondeur gathers the
// messages shown and is emptied in SetUp, so the setup leaves nothing in its list.
class BoutonsDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        Repondeur().Vide();
    }
    static QString Cellule(ControlTableur& t, int r, const QString& champ) {
        // The column comes from the attribute's indice in the open table, so a test names a field
        // and no column number.
        return t.FlexGrid->TextMatrix(r, t.G_Table->ListeAttribut.Item(champ)->indice);
    }
    static int Ligne(ControlTableur& t, const QString& champ, const QString& valeur) {
        // Row 0 is left out of the search, so a found row is at least 1 and callers test for > 0;
        // -1 means no match. With duplicate values the topmost row wins.
        for (int r = 1; r < t.FlexGrid->Rows(); ++r)
            if (Cellule(t, r, champ) == valeur) return r;
        return -1;
    }
    // "Fiches clients" in the main window's tree, a double-click on Garage Moreau's row, its
    // "Appeler": dans runs in the "Téléphone" window it opens, then the client's window quits.
    static void Appelle(frmMain& f, const std::function<void(frmEditOnglets&, frmTelephone&)>& dans) {
        ASSERT_TRUE(EssaiAppli::OuvreTable(f, "FichesClients"));
        ControlTableur& clients = *f.ControlTableur1;
        const int r = Ligne(clients, "Nom", "Garage Moreau");
        ASSERT_GT(r, 0);
        // Registered before the double-click at the end of this method, since that click is what
        // opens the window.
        QuandOnglets([&](frmEditOnglets& w) {
            QPushButton* b = EssaiAppli::BoutonFiche(*w.ControlInfo, "Appeler");
            ASSERT_TRUE(b);
            // The callback has to close the telephone window itself, as both callers do with
            // Annuler, because the next step clicks Quitter in the window behind it.
            QuandModale<frmTelephone>(&w, [&](frmTelephone& t) { dans(w, t); });
            Ecran::Clique(b);
            Ecran::Clique(w.Quitter);
        });
        EssaiAppli::DoubleClicLigne(clients, r);
    }
};

} // namespace

TEST_F(BoutonsDemo, CreerLaFactureAddsAnInvoiceTheInvoicesShowAndTheQuoteHoldsItsNumber) {
    if (!SurEcranX()) return;
    QString facture_fiche, facture_grille, client, fichier_devis;
    QStringList messages;
    // An ASSERT that fails inside the lambda leaves only the lambda, so the checks after the run
    // still execute; -1 and the empty strings then make them fail.
    int ligne_facture = -1;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  ControlTableur& devis = *f.ControlTableur1;
                  const int r = Ligne(devis, "Numero", "D25-003");
                  ASSERT_GT(r, 0);
                  QuandOnglets([&](frmEditOnglets& w) {
                      ControlInfo& fiche = *w.ControlInfo;
                      QPushButton* b = EssaiAppli::BoutonFiche(fiche, QString::fromUtf8("Créer la facture"));
                      ASSERT_TRUE(b);
                      Ecran::Clique(b);
                      // Read straight after the button's click, before Valider can add a message
                      // of its own.
                      messages = Repondeur().Textes();
                      // Taken from the form before it is validated, which shows that the button
                      // itself filled the field; the grid's cell is compared with it later.
                      facture_fiche = fiche.Valeur(fiche.TableFiche()->ListeAttribut.Item("Facture")->indice);
                      Ecran::Clique(w.Valider);
                  });
                  EssaiAppli::DoubleClicLigne(devis, r);
                  facture_grille = Cellule(devis, r, "Facture");
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Factures"));
                  // The scenario presses no save button: the quote's file is expected to hold the
                  // number by the time the invoices' table is open.
                  fichier_devis = Lit("Donnees\\Devis.txt");
                  ControlTableur& factures = *f.ControlTableur1;
                  ligne_facture = Ligne(factures, "NoDocument", facture_grille);
                  // Client and quote number are joined so that one comparison checks both, here
                  // "Hôtel du Lac|D25-003". Without a matching invoice the row stays -1 and no
                  // cell is read.
                  if (ligne_facture > 0) client = Cellule(factures, ligne_facture, "NomPrenom") + '|' +
                                                  Cellule(factures, ligne_facture, "Devis");
              }),
              0);
    EXPECT_EQ(messages, QStringList({QString::fromUtf8("Création dans la table: Factures ?"),
                                     QString::fromUtf8("Création terminée")}));
    EXPECT_FALSE(facture_fiche.isEmpty());
    EXPECT_EQ(facture_grille, facture_fiche);
    EXPECT_GT(ligne_facture, 0);
    EXPECT_EQ(client, QString::fromUtf8("Hôtel du Lac|D25-003"));
    // The tabs on both sides require a whole field, not part of a longer number. An empty number
    // would match two adjacent tabs, which is why it is checked for emptiness above.
    EXPECT_TRUE(fichier_devis.contains("\t" + facture_fiche + "\t")) << fichier_devis.toStdString();
}

TEST_F(BoutonsDemo, TheClientsCallButtonOpensTelephoneOnItsNumber) {
    if (!SurEcranX()) return;
    QString titre, numero;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  // The form on screen in a pane that scrolls, as the record windows show it.
                  QScrollArea hote;
                  // setWidget hands the form to the scroll area, which deletes it when hote goes
                  // out of scope.
                  auto* fiche = new ControlInfo;
                  hote.setWidget(fiche);
                  EssaiAppli::ConstruitFiche(*fiche, "Clients", "Nom", "Garage Moreau");
                  hote.resize(700, 500);
                  hote.show();
                  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hote, DelaiAttente));
                  QPushButton* b = EssaiAppli::BoutonFiche(*fiche, "Appeler");
                  ASSERT_TRUE(b);
                  // The pane is 700 by 500 and the form may be taller, so the button is scrolled
                  // into view before a click is aimed at it.
                  hote.ensureWidgetVisible(b);
                  QuandModale<frmTelephone>(&f, [&](frmTelephone& t) {
                      titre = t.windowTitle();
                      numero = t.NoTelephone->text();
                      Ecran::Clique(t.Annuler);
                  });
                  Ecran::Clique(b);
              }),
              0);
    EXPECT_EQ(titre, QString::fromUtf8("Téléphone"));
    EXPECT_EQ(numero, "04 76 45 67 89");
    // The list covers the whole run, so a message raised at any point fails the test, and its text
    // is printed.
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join("|").toStdString();
}

// "Fiches clients" in the main window's tree shows the clients; a double-click opens the
// client's "Propriétés" window, whose "Appeler" opens "Téléphone" on the client's number.
TEST_F(BoutonsDemo, AClientsWindowFromTheMainWindowDialsFromItsCallButton) {
    if (!SurEcranX()) return;
    QString titre, numero, onglet;
    bool compte = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  Appelle(f, [&](frmEditOnglets& w, frmTelephone& t) {
                      onglet = w.NomTableOnglet();
                      // A second button of the same form is looked up as well, to show that the
                      // form opened from the tree carries more than the call button.
                      compte = EssaiAppli::BoutonFiche(*w.ControlInfo, "Allouer un compte") != nullptr;
                      titre = t.windowTitle();
                      numero = t.NoTelephone->text();
                      Ecran::Clique(t.Annuler);
                  });
              }),
              0);
    EXPECT_EQ(onglet, "FichesClients");
    EXPECT_TRUE(compte);
    EXPECT_EQ(titre, QString::fromUtf8("Téléphone"));
    EXPECT_EQ(numero, "04 76 45 67 89");
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join("|").toStdString();
}

// A dial that fails, in the "Téléphone" window a client's "Appeler" opens: the port typed in
// its box is a path to nothing, a file, a modem line another program holds, then a line that
// dials and is cut before the next dial; each message gives the cause in French.
TEST_F(BoutonsDemo, AFailedDialSaysWhyInFrench) {
    if (!SurEcranX()) return;
    const QString socat = Pairs::Programme("socat", "socat");
    ASSERT_FALSE(socat.isEmpty());
    QTemporaryDir dossier;
    const QString modem = dossier.path() + "/modem", fichier = dossier.path() + "/fichier";
    // Opening the temporary QFile creates an empty file, and its destruction at the end of the
    // statement closes it again.
    QFile(fichier).open(QIODevice::WriteOnly);
    const QString ligne = dossier.path() + "/ligne";
    QProcess paire;
    // socat joins two pseudo-terminals: the program dials on the "modem" link while "ligne" is the
    // other end.
    paire.start(socat, {"pty,raw,echo=0,link=" + modem, "pty,raw,echo=0,link=" + ligne});
    ASSERT_TRUE(paire.waitForStarted());
    // The links appear some time after the process has started, so both are awaited before a port
    // is opened on them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(modem) && QFile::exists(ligne); }, DelaiAttente));
    QSerialPort autre_programme(modem);
    // The cases run in order in one telephone window and share state: the third opens the port
    // from outside, the fourth closes it so that the dial succeeds, and the fifth ends socat after
    // that successful dial.
    struct Cas {
        QString port;
        std::function<void()> avant;
        QString message;  // after "Numérotation impossible sur le port " + port + " : "; "" when sent
    };
    const Cas cas[] = {
        {"/nonexistent/modem", {}, "Port introuvable"},
        {fichier, {}, QString::fromUtf8("Ce périphérique n'est pas un port série ou refuse ses réglages")},
        {modem, [&] { ASSERT_TRUE(autre_programme.open(QIODevice::ReadWrite)); },
         QString::fromUtf8("Port déjà utilisé ou accès refusé")},
        {modem, [&] { autre_programme.close(); }, ""},
        {modem,
         [&] {
             // Waiting for the end of the process makes sure the line is really gone before the
             // next dial.
             paire.kill();
             paire.waitForFinished();
         },
         QString::fromUtf8("Liaison avec le port interrompue (modem débranché ?)")},
    };
    QStringList messages;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  Appelle(f, [&](frmEditOnglets&, frmTelephone& t) {
                      for (const Cas& c : cas) {
                          if (c.avant) c.avant();
                          Ecran::Clique(t.PortCOM->lineEdit());
                          // Selects the previous case's port so that the typed path replaces it
                          // instead of being added to it.
                          QTest::keyClick(t.PortCOM->lineEdit(), Qt::Key_A, Qt::ControlModifier);
                          Ecran::Tape(t.PortCOM->lineEdit(), c.port);
                          // Emptied just before the dial, so the texts read afterwards belong to
                          // this case alone.
                          Repondeur().Vide();
                          Ecran::Clique(t.Valider);
                          // One entry is added per case, an empty string when nothing was said, so
                          // that positions match those in cas.
                          messages << Repondeur().Textes().join("|");
                      }
                      Ecran::Clique(t.Annuler);
                  });
              }),
              0);
    // Stops here if the loop ended early, since the comparison below indexes messages by case.
    ASSERT_EQ(messages.size(), qsizetype(std::size(cas)));
    for (size_t i = 0; i < std::size(cas); ++i) {
        // For the first case this gives "Numérotation impossible sur le port /nonexistent/modem :
        // Port introuvable"; for the fourth, an empty string.
        const QString attendu = cas[i].message.isEmpty() ? QString()
                                                         : QString::fromUtf8("Numérotation impossible sur le port ") +
                                                               cas[i].port + " : " + cas[i].message;
        EXPECT_EQ(messages[qsizetype(i)].toStdString(), attendu.toStdString()) << i;
    }
}
