// The accounting export as a new user of the demo reaches it: "Compta." on the tool bar of
// the running main window, the first quarter of 2025, each format and one file per journal;
// the files are compared with golden files and read back by Python's csv module. A client's
// account chosen on its record form, or in a supplier's window, is the one the next tiers
// export writes.
#include "app/frmMain.h"
#include "business/frmAlloueCpteCompta.h"
#include "business/frmCompta.h"
#include "business/frmComptaParams.h"
#include "controls/ChampSaisie.h"
#include "controls/ControlDate.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "recordform/ControlInfo.h"
#include "tests/app/EssaiAppli.h"
#include "tests/business/compta/RelectureCompta.h"
#include "controls/ControlBouton.h"
#include "tests/support/Ecran.h"
#include "tests/support/Xvfb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString Golden = QStringLiteral(QV_FIXTURES "/compta");

class ComptaDemo : public EssaiAppli::DossierAppli {
protected:
    static void Choisira(const QString& local) {
        QuandModale<QFileDialog>(nullptr, [local](QFileDialog& d) {
            d.selectFile(local);
            QMetaObject::invokeMethod(&d, "accept");
        });
    }
    static QByteArray Octets(const QString& chemin) {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
    // Runs one export of the quarter from the running window's "Compta." button and gives
    // the messages it showed.
    QStringList Exporte(frmMain& f, const QString& format, const QString& bouton, const QString& chemin) {
        QStringList messages;
        QuandModale<frmCompta>(&f, [&](frmCompta& c) {
            c.DateDebPeriode->InitDate("01/01/25");
            c.DateFinPeriode->InitDate("31/03/25");
            c.FormatExport->setText(format);
            Choisira(chemin);
            Repondeur().Vide();
            Ecran::Clique(bouton == "tiers" ? c.ExportTiers : c.ExportEcritures);
            messages = Repondeur().Textes();
            c.reject();
        });
        Ecran::CliqueBarre(*f.MenuBarXP, "Compta");
        return messages;
    }
};

TEST_F(ComptaDemo, ExportsTheFirstQuarterInEveryFormat) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    const QString sortie = appli.Local() + "/export";
    ASSERT_TRUE(QDir().mkpath(sortie));
    QString titre, format_initial, format_dialogue;
    QStringList fichiers, messages;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmCompta>(&f, [&](frmCompta& c) {
                      titre = c.windowTitle();
                      format_initial = c.FormatExport->text();
                      c.DateDebPeriode->InitDate("01/01/25");
                      c.DateFinPeriode->InitDate("31/03/25");
                      // The settings dialog: "OK" alone keeps the format the window shows.
                      QuandModale<frmComptaParams>(&c, [&](frmComptaParams& d) {
                          format_dialogue = d.FormatExport->currentText();
                          Ecran::Clique(d.Valider);
                      });
                      Ecran::Clique(c.ModifParamsExport);
                      for (const QString format : {"EBP", "CIEL", "CEGID", "COALA", "SAGE"}) {
                          c.FormatExport->setText(format);
                          const QString nom = "ecritures_" + format + ".txt";
                          Choisira(sortie + "/" + nom);
                          Repondeur().Vide();
                          Ecran::Clique(c.ExportEcritures);
                          messages << Repondeur().Textes().join("|");
                          fichiers << nom;
                      }
                      c.FormatExport->setText("EBP");
                      c.Export1FichierParJournal->setChecked(true);
                      Choisira(sortie + "/journal");
                      Ecran::Clique(c.ExportEcritures);
                      for (const char* j : {"VE", "AC", "BA"}) fichiers << QString("journal_%1.txt").arg(j);
                      c.Export1FichierParJournal->setChecked(false);
                      Choisira(sortie + "/tiers.txt");
                      Ecran::Clique(c.ExportTiers);
                      Choisira(sortie + "/cptes_gene.txt");
                      Ecran::Clique(c.ExportCptesGene);
                      fichiers << "tiers.txt" << "cptes_gene.txt";
                      c.reject();
                  });
                  Ecran::CliqueBarre(*f.MenuBarXP, "Compta");
              }),
              0);
    EXPECT_EQ(titre, QString::fromUtf8("Export en comptabilité"));
    EXPECT_EQ(format_initial, "EBP");
    EXPECT_EQ(format_dialogue, "EBP");
    const QString fini = QString::fromUtf8("Export des écritures comptables terminé !!");
    EXPECT_EQ(messages, (QStringList{fini, fini, messages.value(2), fini, fini}));
    // The demo's documents are numbered with letters, which CEGID refuses: no file then.
    EXPECT_TRUE(messages.value(2).contains(QString::fromUtf8("Le n° de pièce est obligatoire"))) << messages.value(2).toStdString();
    EXPECT_FALSE(QFile::exists(sortie + "/ecritures_CEGID.txt"));
    fichiers.removeAll("ecritures_CEGID.txt");
    for (const QString& nom : fichiers) {
        EXPECT_EQ(Octets(sortie + "/" + nom), Octets(Golden + "/" + nom)) << nom.toStdString();
        const QString format = nom.section('_', 1).section('.', 0, 0);
        if (!nom.startsWith("ecritures_")) continue;
        const QString relu = RelectureCompta::Verifie(sortie + "/" + nom, format);
        EXPECT_TRUE(relu.startsWith("ok")) << nom.toStdString() << relu.toStdString();
    }
}

// Keys typed as a user types them, each into the box that has the focus at that moment.
void Tape(const QString& touches) {
    for (const QChar c : touches) {
        QApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
    QApplication::processEvents();
}

// On a real X screen, "Compta." of the demo's tool bar shows the period's "du" and "au"
// boxes whole; the dates typed there are the period the window opens on next time.
TEST_F(ComptaDemo, UnderXvfbTheToolBarShowsThePeriodAndItChanges) {
    QV_RELANCE_SOUS_XVFB("ComptaDemo.UnderXvfbTheToolBarShowsThePeriodAndItChanges", "1280x1024x24");
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    bool vue = false;
    QString debut, fin, rouvert_debut, rouvert_fin;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmCompta>(&f, [&](frmCompta& c) {
                      vue = QTest::qWaitForWindowExposed(&c, DelaiAttente);
                      for (ControlDate* d : {c.DateDebPeriode, c.DateFinPeriode})
                          for (QWidget* b : {static_cast<QWidget*>(d->JJour), static_cast<QWidget*>(d->MMois),
                                             static_cast<QWidget*>(d->AAnnee)}) {
                              EXPECT_TRUE(b->isVisible());
                              EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance("00"));
                              EXPECT_TRUE(d->rect().contains(b->geometry()));
                          }
                      Ecran::Clique(c.DateDebPeriode->JJour);
                      Tape("010225");
                      Ecran::Clique(c.DateFinPeriode->JJour);
                      Tape("300425");
                      debut = c.DateDebPeriode->GetDate();
                      fin = c.DateFinPeriode->GetDate();
                      c.reject();
                  });
                  Ecran::CliqueBarre(*f.MenuBarXP, "Compta");
                  QuandModale<frmCompta>(&f, [&](frmCompta& c) {
                      rouvert_debut = c.DateDebPeriode->GetDate();
                      rouvert_fin = c.DateFinPeriode->GetDate();
                      c.reject();
                  });
                  Ecran::CliqueBarre(*f.MenuBarXP, "Compta");
              }),
              0);
    EXPECT_TRUE(vue);
    EXPECT_EQ(debut, "01/02/25");
    EXPECT_EQ(fin, "30/04/25");
    EXPECT_EQ(rouvert_debut, "01/02/25");
    EXPECT_EQ(rouvert_fin, "30/04/25");
}

// CEGID takes numeric pieces only: an edition of the demo whose invoices and expenses are
// numbered with digits exports the quarter.
TEST_F(ComptaDemo, CegidExportsTheQuarterOfAnEditionNumberedWithDigits) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    for (const auto& [fichier, lettre] : {std::pair{"Donnees\\Factures.txt", "F"}, std::pair{"Donnees\\Depenses.txt", "A"}}) {
        QString texte = Lit(fichier);
        texte.replace(QRegularExpression(QString("\\t%1(\\d\\d)-(\\d\\d\\d)(?=\\t)").arg(lettre)), "\t\\1\\2");
        appli.Ecrit(QString(fichier).replace('\\', '/'), Codec::VersAnsi(texte));
    }
    const QString sortie = appli.Local() + "/ecritures_CEGID.txt";
    QStringList messages;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) { messages = Exporte(f, "CEGID", "ecritures", sortie); }), 0);
    EXPECT_EQ(messages, QStringList{QString::fromUtf8("Export des écritures comptables terminé !!")});
    EXPECT_EQ(Octets(sortie), Octets(Golden + "/ecritures_CEGID.txt"));
    const QString relu = RelectureCompta::Verifie(sortie, "CEGID");
    EXPECT_TRUE(relu.startsWith("ok")) << relu.toStdString();
}

// The client's "Allouer un compte" opens "Compte comptable" on a proposal from its name,
// keeps only capitals and digits of what is typed, and stores the account in ComptA; the
// record back in the clients' grid is saved when the table is left, and the next tiers
// export writes it.
TEST_F(ComptaDemo, AnAccountAllocatedOnAClientIsTheOneTheTiersExportWrites) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QString titre, propose, compte, fichier_clients;
    QStringList messages;
    const QString sortie = appli.Local() + "/tiers.txt";
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Clients", false, false, false));
                  ControlTableur& clients = *f.ControlTableur1;
                  ControlInfo fiche;
                  EssaiAppli::ConstruitFiche(fiche, "Clients", "Nom", "Garage Moreau");
                  QPushButton* b = EssaiAppli::BoutonFiche(fiche, "Allouer un compte");
                  ASSERT_TRUE(b);
                  fiche.show();
                  QuandModale<frmAlloueCpteCompta>(&f, [&](frmAlloueCpteCompta& d) {
                      titre = d.windowTitle();
                      propose = d.NoCompte->text();
                      QTest::keyClicks(d.NoCompte, "-m");
                      Ecran::Clique(d.Valider);
                  });
                  Ecran::Clique(b);
                  compte = fiche.Valeur(fiche.TableFiche()->ListeAttribut.Item("ComptA")->indice);
                  const int nom = clients.G_Table->ListeAttribut.Item("Nom")->indice;
                  int r = 1;
                  while (r < clients.FlexGrid->Rows() && clients.FlexGrid->TextMatrix(r, nom) != "Garage Moreau") ++r;
                  ASSERT_LT(r, clients.FlexGrid->Rows());
                  clients.SetLigneCourante(r);
                  clients.RemplaceLigneCourante(fiche.GetChamps());
                  clients.G_DonneesModifies = true;
                  ASSERT_TRUE(G_frmMain().AfficheTable("Factures", false, false, false));
                  fichier_clients = Lit("Donnees\\Clients.txt");
                  messages = Exporte(f, "EBP", "tiers", sortie);
              }),
              0);
    EXPECT_EQ(titre, "Compte comptable");
    EXPECT_EQ(propose, "GARAGE");
    EXPECT_EQ(compte, "GARAGEM");
    EXPECT_TRUE(fichier_clients.contains("\t0000002\tGARAGEM\t")) << fichier_clients.toStdString();
    EXPECT_EQ(messages, QStringList{QString::fromUtf8("Export des tiers terminé !!")});
    const QString tiers = Codec::DepuisAnsi(Octets(sortie));
    EXPECT_TRUE(tiers.contains("\r\n411GARAGEM\tGarage Moreau\t")) << tiers.toStdString();
    EXPECT_TRUE(tiers.contains("\r\n4110000001\tBoulangerie Lemaire\t")) << tiers.toStdString();
}

// A supplier opens its "Propriétés" window on a double-click; its "Allouer un compte" takes
// the account typed over the proposal, "Valider" writes the row back, and the tiers export
// of the running program writes the allocated account once the table is saved.
TEST_F(ComptaDemo, ASuppliersAccountAllocatedInItsWindowIsTheOneTheTiersExportWrites) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QString propose, fichier;
    QStringList messages;
    const QString sortie = appli.Local() + "/tiers.txt";
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Fournisseurs", false, false, false));
                  ControlTableur& fournisseurs = *f.ControlTableur1;
                  const int nom = fournisseurs.G_Table->ListeAttribut.Item("NomPrenom")->indice;
                  int r = 1;
                  while (r < fournisseurs.FlexGrid->Rows() && fournisseurs.FlexGrid->TextMatrix(r, nom) != "Bois du Jura") ++r;
                  ASSERT_LT(r, fournisseurs.FlexGrid->Rows());
                  EssaiAppli::QuandOnglets([&](frmEditOnglets& w) {
                      QPushButton* b = EssaiAppli::BoutonFiche(*w.ControlInfo, "Allouer un compte");
                      ASSERT_TRUE(b);
                      QuandModale<frmAlloueCpteCompta>(&f, [&](frmAlloueCpteCompta& d) {
                          propose = d.NoCompte->text();
                          d.NoCompte->clear();
                          QTest::keyClicks(d.NoCompte, "jura 39");
                          Ecran::Clique(d.Valider);
                      });
                      Ecran::Clique(b);
                      Ecran::Clique(w.Valider);
                  });
                  EssaiAppli::DoubleClicLigne(fournisseurs, r);
                  ASSERT_TRUE(G_frmMain().AfficheTable("Factures", false, false, false));
                  fichier = Lit("Donnees\\Fournisseurs.txt");
                  messages = Exporte(f, "EBP", "tiers", sortie);
              }),
              0);
    EXPECT_EQ(propose, "BOISD");
    EXPECT_TRUE(fichier.contains("\tBOI\tJURA39\t")) << fichier.toStdString();
    EXPECT_EQ(messages, QStringList{QString::fromUtf8("Export des tiers terminé !!")});
    const QString tiers = Codec::DepuisAnsi(Octets(sortie));
    EXPECT_TRUE(tiers.contains("\r\n401JURA39\tBois du Jura\t")) << tiers.toStdString();
}

} // namespace
