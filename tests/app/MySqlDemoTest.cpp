// The demo's MySQL side through the main window, against a real MariaDB behind PHP's
// built-in server: the settings dialog and the schema update, the catalogue read from the
// server, its edits, new rows and deletions reaching MariaDB, and the products' export.
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/HoteTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/CatalogueFournisseur.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/EcranControles.h"
#include "tests/support/MasqueFichiers.h"
#include "tests/web/mysql/PairMySql.h"
#include "tests/web/mysql/ReglagesMySql.h"
#include "tests/web/PairFTP.h"
#include "web/frmJournalModif.h"
#include "web/frmMySql.h"
#include "web/frmParamInternet.h"
#include "core/Disque.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QPlainTextEdit>
#include "web/frmParamMySql.h"
#include "web/frmSchemaMySql.h"
#include "controls/ControlMenuBar.h"
#include "business/frmTresorerie.h"
#include "core/Codec.h"

#include <QLabel>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

class MySqlDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        const QString interface = DossierInterface();
        QDir().mkpath(interface);
        pair = std::make_unique<PairMySql>(interface);
        ASSERT_TRUE(pair->Erreur().isEmpty()) << pair->Erreur().toStdString();
    }
    void TearDown() override {
        pair.reset();
        DossierAppli::TearDown();
    }
    // The folder the pages read as the interface folder, local path.
    virtual QString DossierInterface() const { return appli.Local() + "/Interface"; }
    // Types the test peers' settings into both frames, then runs the schema update of frame
    // cadre (0 INTRANET, 1 INTERNET); a DISTANT server is reached through the interface
    // folder given, on the FTP server.
    void Reglages(frmParamMySql& d, int cadre = 0, const QString& type = "LOCAL", const QString& interface = {}) {
        const ReglagesMySql r = RegleMySql(d, *pair, cadre, type, interface);
        masque = r.masque;
        pages = r.pages;
    }
    static int Ligne(ControlTableur& g, const QString& champ, const QString& valeur) {
        const int c = g.G_Table->ListeAttribut.Item(champ)->indice;
        for (int r = 1; r < g.FlexGrid->Rows(); ++r)
            if (g.FlexGrid->TextMatrix(r, c) == valeur) return r;
        return -1;
    }

    // A cell of row r clicked and typed over, which lists its row for the next save; its Id.
    static QString Modifie(ControlTableur& g, int r, const QString& champ, const QString& valeur) {
        EXPECT_TRUE(EssaiAppli::TapeCellule(g, r, g.G_Table->ListeAttribut.Item(champ)->indice, valeur));
        return g.GetIdLigneCourante();
    }
    // The products' "INTERNET" export function, with its pictures or not; the products' count.
    // The demo's function sends the pictures; without them it is an edition of its own.
    void SansPhotos() {
        QString bd2 = Lit("BD2.bd2");
        const QString fonction = "Publier sur Internet\tINTERNET:::Photo";
        ASSERT_TRUE(bd2.contains(fonction));
        Parametres(bd2.replace(fonction, "Publier sur Internet\tINTERNET"));
    }
    // The products' "Publier sur Internet" tool-bar function; the products' count.
    static int ExporteProduits(frmMain& f) {
        EXPECT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
        ControlTableur& p = *f.ControlTableur1;
        EXPECT_TRUE(EssaiAppli::CliqueBouton(p, "Publier sur Internet"));
        return int(p.GetNbLignes());
    }

    std::unique_ptr<PairMySql> pair;
    bool masque = false;
    qsizetype pages = 0;
};

TEST_F(MySqlDemo, TheCatalogueLivesOnTheServerAndTheProductsAreExported) {
    // The file would be group-readable under this mask, were it not written for its owner alone.
    const MasqueFichiers masque_ouvert;
    SansPhotos();
    QString premier, apres_edition, relu;
    int lignes_produits = 0;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmParamMySql>(&f, [this](frmParamMySql& d) { Reglages(d); });
                  ASSERT_TRUE(EssaiAppli::CliqueMenu(f, "mnuMySql"));
                  EXPECT_TRUE(masque);
                  EXPECT_EQ(pages, 1);
                  pair->Sql("INSERT INTO essai.catalogue (Article, Prix, Depuis) VALUES ('Chaise', 49.9, '2024-03-12')");

                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "CatalogueWeb"));
                  ControlTableur& g = *f.ControlTableur1;
                  ASSERT_TRUE(g.G_Table) << Repondeur().Textes().join("|").toStdString()
                                         << pair->Journal().join("\n").toStdString();
                  premier = g.GetTabValeurs(false);
                  const int r = Ligne(g, "Article", "Chaise");
                  ASSERT_GE(r, 1);
                  const QString id = Modifie(g, r, "Article", QString::fromUtf8("Chaise d'été"));
                  Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
                  apres_edition = pair->Sql("SELECT Article FROM essai.catalogue WHERE Id=" + id);
                  EXPECT_TRUE(g.G_ListeIdLigneMaj.isEmpty());
                  // With the page down the row stays listed for the next save; an Id that no
                  // row carries is dropped.
                  QString& page = G_frmMain().G_Application->PhpMaj;
                  const QString bonne = page;
                  page = "http://127.0.0.1:1/maj.php";
                  Repondeur().Vide();
                  // An Id that no row carries is a state no typing makes: listed here in code.
                  g.AddIdLigneMaj("999999");
                  g.AddIdLigneMaj(id);
                  g.G_DonneesModifies = true;
                  Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
                  EXPECT_EQ(g.G_ListeIdLigneMaj, QStringList{id});
                  EXPECT_EQ(Repondeur().Textes(), QStringList{"Echec lors de la connexion MySql"});
                  page = bonne;

                  // A new row is a new record; a deletion removes it.
                  G_frmMain().ControlBD->CreerInstanceDansTableMySql(*g.G_Table, QString());
                  const QString neuf = G_frmMain().ControlBD->G_NewIdSql;
                  EXPECT_EQ(pair->Sql("SELECT COUNT(*) FROM essai.catalogue"), "2");
                  HoteTableur::Courant().SupprInstanceDansTableMySql(*g.G_Table, {neuf.toLongLong()});
                  EXPECT_EQ(pair->Sql("SELECT COUNT(*) FROM essai.catalogue"), "1");

                  // Opened again after another table: its rows read from the server again.
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "CatalogueWeb"));
                  relu = f.ControlTableur1->GetTabValeurs(false);

                  // Rows only here: the pictures' FTP leg has its own test.
                  lignes_produits = ExporteProduits(f);
              }),
              0);
    EXPECT_TRUE(premier.contains("Chaise\t49,9\t12/03/24")) << premier.toStdString();
    EXPECT_EQ(apres_edition, QString::fromUtf8("Chaise d'été"));
    EXPECT_TRUE(relu.contains(QString::fromUtf8("Chaise d'été\t49,9\t12/03/24"))) << relu.toStdString();
    EXPECT_EQ(pair->Sql("SELECT COUNT(*) FROM essai.Produits"), QString::number(lignes_produits));
    EXPECT_EQ(pair->Sql("SELECT Designation FROM essai.Produits WHERE Reference='P002'"), QString::fromUtf8("Écran 24 pouces"));
    // The password went to the settings file scrambled, and nowhere in clear; the file is
    // its owner's alone; no log of the server keeps the login or the password.
    EXPECT_FALSE(Lit("ParamInt.dat").contains(PairMySql::MotDePasse()));
    // Saving the settings listed their database beside the pages' exchange files: the one
    // server and base these pages reach.
    EXPECT_EQ(Lit("Interface\\bases_sql.txt"), pair->Serveur() + "\tessai\r\n");
    EXPECT_EQ(QFile(appli.Local() + "/ParamInt.dat").permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    const QStringList journal = pair->Journal();
    EXPECT_FALSE(journal.isEmpty());
    for (const QString& l : journal + QStringList{pair->JournalServeur()}) {
        EXPECT_FALSE(l.contains("cr%3Dt")) << l.toStdString();
        EXPECT_FALSE(l.contains("LOGIN_SQL")) << l.toStdString();
    }
}

// A fresh server's empty catalogue opens as an empty table, without the schema-change alert,
// however often it is opened.
TEST_F(MySqlDemo, AnEmptyCatalogueOpensWithoutTheSchemaAlert) {
    QList<long> lignes;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmParamMySql>(&f, [this](frmParamMySql& d) { Reglages(d); });
                  ASSERT_TRUE(EssaiAppli::CliqueMenu(f, "mnuMySql"));
                  Repondeur().Vide();
                  // Opened from the side menu, then again after another table.
                  for (int ouverture = 0; ouverture < 2; ++ouverture) {
                      ASSERT_TRUE(Ecran::CliqueMenuTables(*f.MenuXP, "CatalogueWeb"));
                      ASSERT_TRUE(f.ControlTableur1->G_Table);
                      EXPECT_EQ(f.ControlTableur1->G_Table->NomTable, "CatalogueWeb");
                      lignes << f.ControlTableur1->GetNbLignes();
                      ASSERT_TRUE(Ecran::CliqueMenuTables(*f.MenuXP, "Clients"));
                  }
              }),
              0);
    EXPECT_EQ(pair->Sql("SELECT COUNT(*) FROM essai.catalogue"), "0");
    EXPECT_EQ(lignes, (QList<long>{0, 0}));
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
}

// Pasted rows of the catalogue: each gets a record of its own on the server, and the
// save that follows the paste writes each row's values into its own record.
TEST_F(MySqlDemo, EachPastedRowGetsItsOwnRecordWithItsValues) {
    QStringList ids, articles;
    bool modifie = true;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmParamMySql>(&f, [this](frmParamMySql& d) { Reglages(d); });
                  EssaiAppli::CliqueMenu(f, "mnuMySql");
                  pair->Sql("INSERT INTO essai.catalogue (Article, Prix, Depuis) VALUES ('Chaise', 49.9, '2024-03-12'), "
                            "('Table', 120, '2024-04-01')");
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "CatalogueWeb"));
                  ControlTableur& g = *f.ControlTableur1;
                  const int chaise = Ligne(g, "Article", "Chaise"), table = Ligne(g, "Article", "Table");
                  ASSERT_GE(chaise, 1);
                  ASSERT_GE(table, 1);
                  g.popup_ClicSurPopup(0, QStringLiteral("COPIER:%1;%2").arg(chaise).arg(table));
                  g.FlexGrid->SetRow(g.FlexGrid->Rows() - 1);
                  g.popup_ClicSurPopup(0, QStringLiteral("COLLER:"));
                  modifie = g.G_DonneesModifies;
                  const int article = g.G_Table->ListeAttribut.Item("Article")->indice;
                  for (int r = 1; r < g.FlexGrid->Rows(); ++r) {
                      g.FlexGrid->SetRow(r);
                      ids << g.GetIdLigneCourante();
                      articles << g.FlexGrid->TextMatrix(r, article);
                  }
              }),
              0);
    EXPECT_FALSE(modifie);
    ASSERT_EQ(ids.size(), 4) << articles.join(" ").toStdString();
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), 4) << ids.join(" ").toStdString();
    QStringList tries = articles;
    tries.sort();
    EXPECT_EQ(tries, (QStringList{"Chaise", "Chaise", "Table", "Table"}));
    for (qsizetype i = 0; i < ids.size(); ++i)
        EXPECT_EQ(pair->Sql("SELECT Article FROM essai.catalogue WHERE Id=" + ids[i]), articles[i]) << ids[i].toStdString();
    EXPECT_EQ(pair->Sql("SELECT COUNT(*) FROM essai.catalogue"), "4");
}

// The catalogue's basket on the MySQL-kept table: each line gets a record of its own before
// it becomes a row, and the save writes each row's values into its own record.
TEST_F(MySqlDemo, EachCatalogueLineGetsItsOwnRecord) {
    QStringList ids, articles;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmParamMySql>(&f, [this](frmParamMySql& d) { Reglages(d); });
                  EssaiAppli::CliqueMenu(f, "mnuMySql");
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "CatalogueWeb"));
                  ControlTableur& g = *f.ControlTableur1;
                  EssaiAppli::DansLeCatalogue(&g, EssaiAppli::PrendsLePanier);
                  EXPECT_TRUE(EssaiAppli::CliqueBouton(g, "Catalogue fournisseur"));
                  EXPECT_EQ(pair->Sql("SELECT COUNT(*) FROM essai.catalogue"), "3");
                  const int article = g.G_Table->ListeAttribut.Item("Article")->indice;
                  const int prix = g.G_Table->ListeAttribut.Item("Prix")->indice;
                  for (int r = 1; r < g.FlexGrid->Rows(); ++r) {
                      g.FlexGrid->SetRow(r);
                      ids << g.GetIdLigneCourante();
                      articles << g.FlexGrid->TextMatrix(r, article) + '|' + g.FlexGrid->TextMatrix(r, prix);
                  }
                  Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
              }),
              0);
    EXPECT_EQ(articles, (QStringList{"Perceuse sans fil 18 V|89,90", "Scie sauteuse|64,50", "Coffret de 100 forets|19,90"}));
    ASSERT_EQ(ids.size(), 3);
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), 3) << ids.join(" ").toStdString();
    for (qsizetype i = 0; i < ids.size(); ++i)
        EXPECT_EQ(pair->Sql("SELECT Article FROM essai.catalogue WHERE Id=" + ids[i]), articles[i].section('|', 0, 0))
            << ids[i].toStdString();
    EXPECT_EQ(pair->Sql("SELECT COUNT(*) FROM essai.catalogue"), "3");
}

// The server's pages out of reach, or missing: the schema update's tab and the request
// window's trace give the cause in French.
TEST_F(MySqlDemo, APageThatFailsSaysWhyInFrench) {
    QTcpServer ferme;
    ASSERT_TRUE(ferme.listen(QHostAddress::LocalHost, 0));
    const QString mort = "http://127.0.0.1:" + QString::number(ferme.serverPort()) + "/";
    ferme.close();
    struct Cas {
        QString page, texte;
    };
    const Cas cas[] = {
        {mort + "schema.php", QString::fromUtf8("Erreur : Connexion refusée")},
        {pair->Pages() + "absente.php", QString::fromUtf8("Erreur : Le serveur a répondu par l'erreur HTTP 404")},
    };
    QList<QStringList> onglets;
    QString trace;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  for (const Cas& c : cas) {
                      QuandModale<frmParamMySql>(&f, [&](frmParamMySql& d) {
                          onglets << RegleMySql(d, *pair, 0, "LOCAL", {}, c.page).textes;
                      });
                      EssaiAppli::CliqueMenu(f, "mnuMySql");
                  }
                  // In trace mode the request window stays, its trace showing the cause.
                  QuandModale<frmParamMySql>(&f, [&](frmParamMySql& d) {
                      Ecran::Clique(d.ModeTraceMySql);
                      Ecran::Clique(d.bd[0].PhpExtraction);
                      QTest::keyClick(d.bd[0].PhpExtraction, Qt::Key_A, Qt::ControlModifier);
                      Ecran::Tape(d.bd[0].PhpExtraction, mort + "extraction.php");
                      Ecran::Clique(d.Valider);
                  });
                  EssaiAppli::CliqueMenu(f, "mnuMySql");
                  QuandModale<frmMySql>(&f, [&](frmMySql& m) {
                      EXPECT_TRUE(QTest::qWaitFor([&] { return m.trace->toPlainText().contains("Erreur"); }, DelaiAttente));
                      trace = m.trace->toPlainText();
                      Ecran::Clique(m.Annuler);
                  });
                  EssaiAppli::OuvreTable(f, "CatalogueWeb");
              }),
              0);
    ASSERT_EQ(onglets.size(), qsizetype(std::size(cas)));
    for (size_t i = 0; i < std::size(cas); ++i) {
        ASSERT_FALSE(onglets[qsizetype(i)].isEmpty()) << i;
        for (const QString& t : onglets[qsizetype(i)]) EXPECT_EQ(t.toStdString(), cas[i].texte.toStdString()) << i;
    }
    EXPECT_TRUE(trace.endsWith(QString::fromUtf8("\nErreur: Connexion refusée"))) << trace.toStdString();
}

// The treasury of an edition whose receipts are kept in MySQL: the table is read again
// from the server before the figures are counted, and with the page down the message shows
// and the local file is read as it is.
TEST_F(MySqlDemo, TheTreasuryRefreshesItsReceiptsFromTheServer) {
    QString bd2 = Lit("BD2.bd2");
    const QString recettes = "Factures:Date:NomPrenom:TotalTTC:ListePaiements:NoDocument";
    ASSERT_TRUE(bd2.contains(recettes));
    bd2.replace(recettes, "EncaissementsWeb:Date:NomPrenom:TotalTTC:ListePaiements:NoDocument");
    const QString sql = "\r\nDANS_BD_MYSQL\tOUI";
    bd2 += "\r\n\r\nTABLE\tEncaissements web\tDonnees\\EncaissementsWeb.txt\tEncaissementsWeb"
           "\r\nTABLE_DANS_BASE_MYSQL\tOUI\tINTRANET\r\nNOM_TABLE_MYSQL\tencaissements\r\nGETMYSQL_QD_AFF_TABLE\tOUI"
           "\r\nATTRIBUT\tId\tId\tNUMERIQUE\t6\r\nATTRIBUT\tIdPere\tIdPere\tNUMERIQUE\t6"
           "\r\nATTRIBUT\tDate\tDate\tDATE\t10" + sql + "\r\nATTRIBUT\tClient\tNomPrenom\tCHAINE\t30" + sql +
           "\r\nATTRIBUT\tTotal TTC\tTotalTTC\tNUMERIQUE\t12" + sql +
           "\r\nATTRIBUT\tPaiements\tListePaiements\tCHAINE\t60" + sql +
           "\r\nATTRIBUT\tNumero\tNoDocument\tCHAINE\t10" + sql;
    Parametres(bd2);
    appli.Ecrit("Donnees/EncaissementsWeb.txt",
                Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tId\tIdPere\tDate\tNomPrenom\tTotalTTC\tListePaiements\tNoDocument"));

    QStringList totaux, messages;
    const auto tresorerie = [&](frmMain& f) {
        QuandModale<frmTresorerie>(&f, [&](frmTresorerie& t) {
            EssaiAppli::ChoisiraPeriode(&t, 1, 25, 3);
            Ecran::Clique(t.ChoixPeriode);
            totaux << t.LabRecettesTTC->text();
            t.reject();
        });
        Ecran::CliqueBarre(*f.MenuBarXP, "Tresorerie");
    };
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmParamMySql>(&f, [this](frmParamMySql& d) { Reglages(d); });
                  EssaiAppli::CliqueMenu(f, "mnuMySql");
                  pair->Sql("INSERT INTO essai.encaissements (Date, NomPrenom, TotalTTC, ListePaiements, NoDocument) "
                            "VALUES ('2025-01-15', 'Cabinet Dufresne', 600, '20/01/25:600,00:CHEQUE::', 'W25-001')");
                  Repondeur().Vide();
                  tresorerie(f);
                  messages << Repondeur().Textes();
                  // The server changes, but its page is down: the copy read last time counts.
                  pair->Sql("UPDATE essai.encaissements SET TotalTTC = 900");
                  for (QString* page : {&G_frmMain().G_Application->PhpExtraction, &G_frmMain().G_Application->PhpExtractionInt})
                      *page = "http://127.0.0.1:1/extraction.php";
                  Repondeur().Vide();
                  tresorerie(f);
                  messages << "|" << Repondeur().Textes();
              }),
              0);
    EXPECT_EQ(totaux, QStringList({"600,00", "600,00"}));
    EXPECT_EQ(messages, QStringList({"|", "Echec lors de la connexion MySql"}));
    EXPECT_TRUE(Lit("Donnees\\EncaissementsWeb.txt").contains("Cabinet Dufresne"));
}

// The catalogue kept in the INTERNET database of a distant server: its files go through the
// interface folder on the FTP server, each change asks for its change-log comment.
class MySqlDistant : public MySqlDemo {
protected:
    void SetUp() override {
        ASSERT_TRUE(ftp.Erreur().isEmpty()) << ftp.Erreur().toStdString();
        MySqlDemo::SetUp();
        if (HasFatalFailure()) return;
        QString bd2 = Lit("BD2.bd2");
        const QString intranet = "TABLE_DANS_BASE_MYSQL\tOUI\tINTRANET";
        ASSERT_TRUE(bd2.contains(intranet));
        bd2.replace(intranet, "TABLE_DANS_BASE_MYSQL\tOUI\tINTERNET\r\nJOURNAL_MODIF\tOUI");
        Parametres(bd2);
    }
    QString DossierInterface() const override { return ftp.Racine() + "/www/interface"; }
    // The FTP and the MySQL settings typed into their dialogs, then the INTERNET schema update.
    void ReglagesDistants(frmMain& f) {
        QuandModale<frmParamInternet>(&f, [this](frmParamInternet& d) {
            d.HostNameFTP->setText("127.0.0.1");
            d.PortFTP->setText(ftp.Port());
            d.UserIdFTP->setText("essai");
            d.PassWordFTP->setText("secret123");
            d.RepertoireFTP->setText("www");
            d.DossierPJ->setText("pj");
            Ecran::Clique(d.Valider);
        });
        EssaiAppli::CliqueMenu(f, "mnuInternet");
        QuandModale<frmParamMySql>(&f, [this](frmParamMySql& d) { Reglages(d, 1, "DISTANT", "interface"); });
        EssaiAppli::CliqueMenu(f, "mnuMySql");
    }
    // The local paths of every file under the FTP server's root, relative to it.
    QStringList FichiersFtp() const {
        QStringList l;
        QDirIterator it(ftp.Racine(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) l << it.next().mid(ftp.Racine().size() + 1);
        return l;
    }
    PairFTP ftp;
};

TEST_F(MySqlDistant, SchemaEditWithItsCommentAndTrace) {
    QString tables, commentaire_titre, trace;
    bool trace_visible = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ReglagesDistants(f);
                  tables = pair->Sql("SHOW TABLES FROM essai");
                  pair->Sql("INSERT INTO essai.catalogue (Article, Prix, Depuis) VALUES ('Table', 120, '2025-05-02')");
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "CatalogueWeb"));
                  ControlTableur& g = *f.ControlTableur1;
                  const int r = Ligne(g, "Article", "Table");
                  ASSERT_GE(r, 1) << g.GetTabValeurs(false).toStdString() << Repondeur().Textes().join("|").toStdString();
                  const QString id = Modifie(g, r, "Prix", "99");
                  QuandModale<frmJournalModif>(&f, [&](frmJournalModif& j) {
                      commentaire_titre = j.LabCommentaire->text();
                      j.Commentaire->setText(QString::fromUtf8("Prix d'été & remise"));
                      Ecran::Clique(j.Archiver);
                  });
                  Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");

                  // In trace mode the request window stays, showing its steps.
                  QuandModale<frmParamMySql>(&f, [](frmParamMySql& d) {
                      Ecran::Clique(d.ModeTraceMySql);
                      Ecran::Clique(d.Valider);
                  });
                  EssaiAppli::CliqueMenu(f, "mnuMySql");
                  QuandModale<frmMySql>(&f, [&](frmMySql& m) {
                      QElapsedTimer t;
                      t.start();
                      while (!m.trace->toPlainText().contains("StatusTextChange") && t.elapsed() < 20000)
                          QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                      trace_visible = m.trace->isVisible();
                      trace = m.trace->toPlainText();
                      Ecran::Clique(m.Annuler);
                  });
                  // Opened again after another table: its rows read from the server again.
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "CatalogueWeb"));
              }),
              0);
    EXPECT_TRUE(tables.contains("catalogue")) << tables.toStdString();
    EXPECT_FALSE(commentaire_titre.isEmpty());
    EXPECT_EQ(pair->Sql("SELECT Prix FROM essai.catalogue WHERE Article='Table'"), "99");
    const QStringList journal = pair->Journal();
    bool commente = false;
    for (const QString& l : journal)
        if (l.contains("commentaire=Prix") && l.contains("remise")) commente = true;
    EXPECT_TRUE(commente) << journal.join("\n").toStdString();
    EXPECT_TRUE(trace_visible);
    EXPECT_TRUE(trace.contains("StatusTextChange")) << trace.toStdString();
    EXPECT_FALSE(trace.contains(PairMySql::MotDePasse())) << trace.toStdString();
    EXPECT_FALSE(trace.contains("cr%3Dt")) << trace.toStdString();
    // The schema and the exchanged files went through the FTP server's interface folder, with
    // the list of the one database its pages may reach, placed there by the settings.
    EXPECT_FALSE(FichiersFtp().filter("www/interface/").isEmpty()) << FichiersFtp().join(" ").toStdString();
    QFile bases(ftp.Racine() + "/www/interface/bases_sql.txt");
    ASSERT_TRUE(bases.open(QIODevice::ReadOnly));
    EXPECT_EQ(bases.readAll(), (pair->Serveur() + "\tessai\r\n").toLatin1());
}

TEST_F(MySqlDistant, TheProductsExportSendsItsPicturesByFtp) {
    int lignes_produits = 0;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ReglagesDistants(f);
                  lignes_produits = ExporteProduits(f);
              }),
              0);
    EXPECT_EQ(pair->Sql("SELECT COUNT(*) FROM essai.Produits"), QString::number(lignes_produits))
        << Repondeur().Textes().join(" | ").toStdString();
    const QStringList fichiers = FichiersFtp();
    QStringList locaux;
    QDirIterator it(appli.Local() + "/SITE_PJ", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) locaux << it.next();
    EXPECT_TRUE(fichiers.contains("www/pj/BD_images/P0000039.jpg")) << fichiers.join(" ").toStdString() << "\n"
        << locaux.join(" ").toStdString() << "\n" << Repondeur().Textes().join(" | ").toStdString();
}

// "Publier sur Internet" with the FTP peer down: its pictures fail, so the rows are not
// sent either. With the peer up the pictures go once; a second export with nothing changed
// sends none of them again.
TEST_F(MySqlDistant, PublishingSendsNothingAfterAFailedUploadAndNoPictureTwice) {
    QStringList panne, requetes_panne, requetes;
    QMap<QString, QDateTime> dates_serveur;
    const QDateTime ancienne = QDateTime::fromSecsSinceEpoch(1000000000);
    const QString pj = ftp.Racine() + "/www/pj";
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ReglagesDistants(f);
                  pair->Journal();
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& p = *f.ControlTableur1;
                  // Nothing listens on port 1.
                  QString& port = G_frmMain().G_Application->PortFTP;
                  const QString vrai = port;
                  port = "1";
                  Repondeur().Vide();
                  EXPECT_TRUE(EssaiAppli::CliqueBouton(p, "Publier sur Internet"));
                  panne = Repondeur().Textes();
                  requetes_panne = pair->Journal();
                  port = vrai;

                  EXPECT_TRUE(EssaiAppli::CliqueBouton(p, "Publier sur Internet"));
                  QDirIterator it(pj, QDir::Files, QDirIterator::Subdirectories);
                  while (it.hasNext()) {
                      const QString fichier = it.next();
                      QFile dessus(fichier);
                      ASSERT_TRUE(dessus.open(QIODevice::ReadWrite));
                      ASSERT_TRUE(dessus.setFileTime(ancienne, QFileDevice::FileModificationTime));
                      dates_serveur[fichier] = ancienne;
                  }
                  pair->Journal();
                  Repondeur().Vide();
                  EXPECT_TRUE(EssaiAppli::CliqueBouton(p, "Publier sur Internet"));
                  requetes = pair->Journal();
              }),
              0);
    ASSERT_GE(panne.size(), 3) << panne.join(" | ").toStdString();
    EXPECT_TRUE(panne.at(panne.size() - 2).endsWith(QString::fromUtf8(" fichier(s) n'ont pas pu être transférés !!")))
        << panne.join(" | ").toStdString();
    EXPECT_EQ(panne.last(), QString::fromUtf8("Export abandonné : les pièces jointes n'ont pas toutes été transférées, "
                                              "rien n'a été envoyé à la base de données."));
    EXPECT_TRUE(requetes_panne.filter("nom_fic_attrs=").isEmpty()) << requetes_panne.join("\n").toStdString();
    ASSERT_FALSE(dates_serveur.isEmpty());
    EXPECT_TRUE(dates_serveur.contains(pj + "/BD_images/P0000039.jpg"));
    for (auto d = dates_serveur.cbegin(); d != dates_serveur.cend(); ++d)
        EXPECT_EQ(QFileInfo(d.key()).lastModified(), d.value()) << d.key().toStdString() << " sent again";
    // The rows still went, with their pictures already there.
    EXPECT_EQ(requetes.filter("nom_fic_attrs=").size(), 1) << requetes.join("\n").toStdString();
    EXPECT_FALSE(Repondeur().Textes().contains(QString::fromUtf8("Il n'y a rien à transférer !!")));
}

} // namespace
