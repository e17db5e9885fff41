// A whole table sent by the demo's "Exporter la table", to a file or by mail to a real mail
// peer, and integrated back from the mailbox by the main menu's "Importation messagerie".
#include "app/frmMain.h"
#include "backup/Courrier.h"
#include "backup/frmCompteMessagerie.h"
#include "backup/frmExportTable.h"
#include "backup/frmImportInternet.h"
#include "core/Disque.h"
#include "core/cabinet/ControlCAB.h"
#include "core/services/MultiUser.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"
#include "tests/backup/PairMessagerie.h"
#include "tests/support/MasqueFichiers.h"

#include <QAction>
#include <QCheckBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QProcess>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

// Fixture for the exchanges of a table. Exporte starts from the main window's grid, so the table
// to send must be displayed first; reading the mailbox back goes through a menu entry, found by
// its text. The account entered in the export window is the one the mailbox is later read with.
class EchangeTable : public EssaiAppli::DossierAppli {
protected:
    // With a compte, it is first entered in the window's mail account dialog.
    void Exporte(frmMain& f, bool internet, const QString& adresses, const Courrier::Compte* compte = nullptr) {
        // The handlers are nested as the windows are: the account dialog opens over the export
        // window, itself over the main one. Each is registered before the click that opens its
        // window.
        QuandModale<frmExportTable>(&f, [&](frmExportTable& e) {
            if (compte) {
                QuandModale<frmCompteMessagerie>(&e, [&](frmCompteMessagerie& c) {
                    // Typed into each box, as its user fills it.
                    for (const auto& [boite, texte] : {std::pair{c.ServeurSmtp, compte->Smtp},
                                                       std::pair{c.ServeurImap, compte->Imap},
                                                       std::pair{c.Utilisateur, compte->Utilisateur},
                                                       std::pair{c.MotDePasse, compte->MotDePasse},
                                                       std::pair{c.Adresse, compte->Adresse}}) {
                        // A box may already show the saved account, and typing would add to that
                        // text.
                        boite->clear();
                        Ecran::Tape(boite, texte);
                    }
                    // A click toggles the box, so it is made only when the state differs from the
                    // one wanted.
                    if (c.SansChiffrement->isChecked() != compte->SansChiffrement) Ecran::Clique(c.SansChiffrement);
                    Ecran::Clique(c.Valider);
                });
                Ecran::Clique(e.Compte);
            }
            Ecran::Clique(internet ? e.DestInternet : e.DestFichier);
            e.AdresseExportInternet->setText(adresses);
            Ecran::Clique(e.Valider);
            // If the window is still open after Valider, hiding it ends the dialog's modal loop
            // and lets the click that opened it return.
            if (e.isVisible()) e.hide();
        });
        ASSERT_TRUE(EssaiAppli::ClicFonction(*f.ControlTableur1, "EXPORT_TABLE"));
    }
    // The text must match exactly. Gives null when no action has it, which the caller has to
    // check.
    static QAction* Entree(frmMain& f, const QString& texte) {
        for (QAction* a : f.findChildren<QAction*>())
            if (a->text() == texte) return a;
        return nullptr;
    }
};

// The name typed in the file dialog: without extension, the cabinet gets ".cab".
TEST_F(EchangeTable, ExportedToAChosenFile) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    // The extension is added only where it is missing, and one typed in capitals counts as
    // present: Clients.CAB is not turned into Clients.CAB.cab.
    const std::pair<const char*, const char*> cas[] = {
        {"Clients.cab", "Clients.cab"}, {"Clients", "Clients.cab"}, {"Clients.CAB", "Clients.CAB"}};
    for (const auto& [tape, ecrit] : cas) {
        SCOPED_TRACE(tape);
        NouveauProgramme();
        Repondeur().Vide();
        // A new folder for each name, as the listing must hold exactly one file and the first two
        // cases write the same one.
        DossierTemporaire sortie;
        ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                      ASSERT_TRUE(G_frmMain().AfficheTable("Clients", false, false, false));
                      // Registered before Exporte, whose Valider click opens this dialog.
                      QuandModale<QFileDialog>(&f, [&](QFileDialog& fd) {
                          fd.setDirectory(sortie.Local());
                          // "fileNameEdit" is the name box inside Qt's own file dialog; a native
                          // system dialog would have no such child.
                          fd.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromLatin1(tape));
                          // accept() is protected in QFileDialog, so it is called by name through
                          // the meta-object.
                          QMetaObject::invokeMethod(&fd, "accept");
                      });
                      Exporte(f, false, QString());
                  }),
                  0);
        EXPECT_EQ(QDir(sortie.Local()).entryList(QDir::Files), QStringList{QString::fromLatin1(ecrit)});
        // The right name is not enough: an empty cabinet would pass the listing above.
        EXPECT_GT(Disque::Taille(sortie.Programme() + '\\' + ecrit), 0);
        EXPECT_TRUE(Repondeur().Textes().contains(QString::fromUtf8("Export terminé !")))
            << Repondeur().Textes().join("\n").toStdString();
    }
}

// One round trip: a declined export, an accepted one, the last row cut from the file, then the
// mailed copy integrated. The row count is noted at each stage and compared once the program has
// closed: tronquee must be avant - 1, and apres must equal avant again.
TEST_F(EchangeTable, MailedListedIntegratedAndDeleted) {
    // The file would be group-readable under this mask, were it not written for its owner alone.
    const MasqueFichiers masque_ouvert;
    PairMessagerie pair;
    ASSERT_TRUE(pair.Erreur().isEmpty()) << pair.Erreur().toStdString();
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    // The counts set to -1 can never match what is expected of them, so a step that was not
    // reached shows as a failure.
    int recus_refus = -1, recus = -1, avant = 0, tronquee = 0, apres = 0, lignes_liste = 0, lignes_apres = -1;
    QString sujet, expediteur;
    // Begins with one blank message, so the empty list expected at the end has to come from
    // Courrier::Liste.
    QList<Courrier::Message> restants{{}};
    QString compte_enregistre;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  const QString dossier = G_frmMain().G_AppPath + '\\' + MultiUser::G_Utilisateur;
                  // The user's folder must exist before the stale cabinet is written into it.
                  ASSERT_TRUE(Disque::CreeDossier(dossier));
                  ASSERT_TRUE(G_frmMain().AfficheTable("Clients", false, false, false));
                  avant = f.ControlTableur1->FlexGrid->Rows();
                  // A stale cabinet and a declined export: nothing goes out.
                  ASSERT_TRUE(Disque::EcritOctets(dossier + "\\EXPORT.cab", "ancien"));
                  // Prepares the answer before the question comes up during the export.
                  Repondeur().Repondra(Plateforme::Reponse::Non);
                  // The account is typed for this export only. The next one passes none and so
                  // depends on its having been saved here, although the export itself is declined.
                  Exporte(f, true, "dest@exemple.fr; autre@exemple.fr", &pair.Compte());
                  recus_refus = pair.Recus();
                  Exporte(f, true, "dest@exemple.fr; autre@exemple.fr");
                  recus = pair.Recus();
                  // The table loses its last row on disk; the mailed copy brings it back.
                  const QString donnees = G_frmMain().G_AppPath + "\\Donnees\\Clients.txt";
                  const QByteArray tout = Disque::LitOctets(donnees).value_or(QByteArray());
                  // Cutting at the last line break removes the last row together with the break
                  // before it: "a", "b", "c" on three lines become "a", "b".
                  ASSERT_TRUE(Disque::EcritOctets(donnees, tout.left(tout.lastIndexOf("\r\n"))));
                  // The file has changed behind the program's back; with true as second argument
                  // the grid follows it, which the row count read next confirms. The same call is
                  // made after the import.
                  ASSERT_TRUE(G_frmMain().AfficheTable("Clients", true, false, false));
                  tronquee = f.ControlTableur1->FlexGrid->Rows();
                  QuandModale<frmImportInternet>(&f, [&](frmImportInternet& i) {
                      // Row 0 is the heading, so 2 rows mean one message. Row 1 is that message,
                      // with the sender in column 2 and the subject in column 3.
                      lignes_liste = i.MSFlexGrid1->Rows();
                      sujet = i.MSFlexGrid1->TextMatrix(1, 3);
                      expediteur = i.MSFlexGrid1->TextMatrix(1, 2);
                      Ecran::CliqueCellule(*i.MSFlexGrid1, 1, 1);
                      // Integrates the message chosen in the row. The count is taken while the
                      // window is still open: one row left, the heading, means that the message
                      // has gone from the list.
                      Ecran::Clique(i.Valider);
                      lignes_apres = i.MSFlexGrid1->Rows();
                      i.reject();
                  });
                  QAction* entree = Entree(f, "Importation messagerie");
                  ASSERT_NE(entree, nullptr);
                  Ecran::CliqueMenuBarre(*f.menuBar(), entree);
                  ASSERT_TRUE(G_frmMain().AfficheTable("Clients", true, false, false));
                  apres = f.ControlTableur1->FlexGrid->Rows();
                  // Asks the mail server itself, so that the deletion is not judged by the
                  // window's list alone.
                  Courrier::Liste(pair.Compte(), dossier + "\\verif", restants);
                  compte_enregistre = Lit(MultiUser::G_Utilisateur + "\\messagerie.txt");
              }),
              0);
    // The password is kept scrambled, in a file its owner alone may read.
    EXPECT_TRUE(compte_enregistre.startsWith("CHRYPT:")) << compte_enregistre.toStdString();
    EXPECT_FALSE(compte_enregistre.contains("secret123"));
    EXPECT_EQ(QFile(appli.Local() + "/DEFAUT/messagerie.txt").permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_EQ(recus_refus, 0);
    // One message for the two addresses, and not a second one for the export declined before.
    EXPECT_EQ(recus, 1);
    EXPECT_EQ(lignes_liste, 2);
    EXPECT_EQ(sujet, QString::fromUtf8("MSG_APPLI: Message destiné au logiciel ") + "Sorvadelline");
    EXPECT_EQ(expediteur, "expediteur@exemple.fr");
    EXPECT_EQ(tronquee, avant - 1);
    EXPECT_EQ(apres, avant);
    EXPECT_EQ(lignes_apres, 1) << Repondeur().Textes().join("\n").toStdString();
    EXPECT_TRUE(restants.isEmpty());
    const QStringList textes = Repondeur().Textes();
    EXPECT_TRUE(textes.contains("IMPORT TERMINE !!")) << textes.join("\n").toStdString();
    EXPECT_TRUE(std::any_of(textes.begin(), textes.end(), [](const QString& t) {
        return t.startsWith("IMPORTATION DE LA BASE DE DONNEES: Donnees ?") && t.contains("expediteur@exemple.fr");
    })) << textes.join("\n").toStdString();
}

// Mailed cabinets for the clients that also hold the invoices' file, or hold it alone: the
// window replaces only the clients' file, names what it left out, and the invoices stay as
// they were; a cabinet without the clients' file replaces nothing and stays in the mailbox.
TEST_F(EchangeTable, AMailedCabinetReplacesOnlyTheNamedTablesFiles) {
    PairMessagerie pair;
    ASSERT_TRUE(pair.Erreur().isEmpty()) << pair.Erreur().toStdString();
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    const QByteArray clients = Disque::LitOctets(appli.Programme() + "\\Donnees\\Clients.txt").value_or("?");
    // The clients without their last row: once integrated, this copy leaves the grid one row
    // shorter, which sets it apart from the file already there.
    const QByteArray sans_derniere = clients.left(clients.lastIndexOf("\r\n"));
    const QByteArray factures = Disque::LitOctets(appli.Programme() + "\\Donnees\\Factures.txt").value_or("?");
    // Closes the last message in both cases, whether the clients' file was replaced or the import
    // was refused.
    const QString ignores = QString::fromUtf8("\r\n\r\nFichiers de l'archive non importés (ils ne sont pas de la table "
                                              "Clients) : Factures.txt");
    struct Cas {
        const char* nom;
        QList<std::pair<QString, QByteArray>> fichiers;
        QString debut;  // of the last message
        int lignes_en_moins;
        int restants;  // messages left in the mailbox
    };
    // The order matters, as both cases share one mailbox. The refused message of the first stays
    // there, so the second finds two and integrates one: one is left each time.
    const Cas cas[] = {
        {"les factures seules", {{"Factures.txt", "EnTeTe:x\r\n"}}, QString::fromUtf8("Importation impossible: le fichier "),
         0, 1},
        {"les clients et les factures", {{"Clients.txt", sans_derniere}, {"Factures.txt", "EnTeTe:x\r\n"}},
         "IMPORT TERMINE !!" + ignores, 1, 1},
    };
    DossierTemporaire echange;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(Courrier::EnregistreCompte(pair.Compte()));
                  for (const Cas& c : cas) {
                      SCOPED_TRACE(c.nom);
                      const QString dossier = echange.Programme() + "\\" + c.nom;
                      // The files are laid out in a folder named after the case, which MakeCAB
                      // then packs whole.
                      for (const auto& [nom, octets] : c.fichiers) echange.Ecrit(QString(c.nom) + "/" + nom, octets);
                      const QString cab = dossier + ".cab";
                      ASSERT_TRUE(G_ControlCAB().MakeCAB(dossier, cab, true));
                      // Envoie returns the text of the error, empty when the message has gone. The
                      // body gives by hand the keys that the import reads to find the table and
                      // its folder.
                      ASSERT_EQ(Courrier::Envoie(pair.Compte(), {"dest@exemple.fr"},
                                                 "MSG_APPLI: Message destiné au logiciel Sorvadelline",
                                                 "TYPE_MSG=EXPORT_TABLE_COMPLETE\r\nBD=Donnees\r\nUTILISATEUR=DEFAUT\r\n"
                                                 "TABLE=Clients\r\n",
                                                 cab),
                                "");
                      ASSERT_TRUE(G_frmMain().AfficheTable("Clients", true, false, false));
                      // Noted afresh for each case, since a successful import changes the table
                      // the next case would start from.
                      const int avant = f.ControlTableur1->FlexGrid->Rows();
                      Repondeur().Vide();
                      int listes = -1, apres = -1;
                      QuandModale<frmImportInternet>(&f, [&](frmImportInternet& i) {
                          // The heading is taken off, so listes and apres count messages.
                          listes = i.MSFlexGrid1->Rows() - 1;
                          // The message just sent is the last one listed.
                          Ecran::CliqueCellule(*i.MSFlexGrid1, i.MSFlexGrid1->Rows() - 1, 1);
                          Ecran::Clique(i.Valider);
                          apres = i.MSFlexGrid1->Rows() - 1;
                          Ecran::Clique(i.Quitter);
                      });
                      Ecran::CliqueMenuBarre(f, "Importation messagerie");
                      ASSERT_TRUE(G_frmMain().AfficheTable("Clients", true, false, false));
                      EXPECT_EQ(f.ControlTableur1->FlexGrid->Rows(), avant - c.lignes_en_moins);
                      EXPECT_EQ(apres, c.restants) << listes;
                      const QStringList textes = Repondeur().Textes();
                      ASSERT_FALSE(textes.isEmpty());
                      EXPECT_TRUE(textes.last().startsWith(c.debut)) << textes.join("\n").toStdString();
                      EXPECT_TRUE(textes.last().endsWith(ignores)) << textes.join("\n").toStdString();
                      // Compared byte for byte after each case, as the mailed invoices hold other
                      // content and would show at once.
                      EXPECT_EQ(Disque::LitOctets(appli.Programme() + "\\Donnees\\Factures.txt").value_or("?"), factures);
                  }
              }),
              0);
}

// A mail server of the test's own that lists the message numbers it is given; its port.
class ImapHostile {
public:
    // The numbers go to the script as arguments and its first output is read as the port. If
    // Python does not start, stays silent too long or prints no number, m_port remains 0 and
    // Adresse() is empty, which the tests check before anything else.
    explicit ImapHostile(const QStringList& uids) {
        m_processus.start("/usr/bin/python3", QStringList{QStringLiteral(QV_PAIR_IMAP_HOSTILE)} + uids);
        if (m_processus.waitForStarted(10000) && m_processus.waitForReadyRead(20000))
            m_port = m_processus.readAllStandardOutput().trimmed().toInt();
    }
    // Closing its input lets the peer end by itself. After five seconds it is killed, and the last
    // wait keeps QProcess from being destroyed with the child still running.
    ~ImapHostile() {
        m_processus.closeWriteChannel();
        if (!m_processus.waitForFinished(5000)) m_processus.kill();
        m_processus.waitForFinished(5000);
    }
    QString Adresse() const { return m_port > 0 ? QString("imap://127.0.0.1:%1").arg(m_port) : QString(); }
    // The commands it was sent so far, by name.
    QStringList Commandes() {
        // Allows 200 ms for output still on its way. Reading empties the process's buffer, so the
        // commands are added to m_commandes: each call returns all those seen since the start, not
        // just the new ones.
        m_processus.waitForReadyRead(200);
        m_commandes += QString::fromLatin1(m_processus.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        return m_commandes;
    }

private:
    QStringList m_commandes;
    QProcess m_processus;
    int m_port = 0;
};

// A message number that is a path ("../evade") names no file: the server's other messages
// are listed, that one is left out with a word of why, and nothing lands outside the
// attachments' folder.
TEST_F(EchangeTable, AMessageNumberThatIsAPathIsLeftOut) {
    // One plain number, one path and one with a foreign character: the last two are the "2
    // numéro(s)" of the expected message.
    ImapHostile serveur({"7", "../evade", "8;x"});
    ASSERT_FALSE(serveur.Adresse().isEmpty()) << "python3 is missing (package python3)";
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QStringList numeros;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  // Saved directly, without the dialog. The final true allows a connection without
                  // encryption, which this server needs for its mailbox to be read.
                  ASSERT_TRUE(Courrier::EnregistreCompte({"smtp://127.0.0.1:1", serveur.Adresse(), "essai", "secret123",
                                                          "moi@exemple.fr", true}));
                  QuandModale<frmImportInternet>(&f, [&](frmImportInternet& i) {
                      // Row 0 is the heading; column 0 holds the message number.
                      for (int r = 1; r < i.MSFlexGrid1->Rows(); ++r) numeros << i.MSFlexGrid1->TextMatrix(r, 0);
                      i.reject();
                  });
                  Ecran::CliqueMenuBarre(f, "Importation messagerie");
              }),
              0);
    EXPECT_EQ(numeros, QStringList{"7"});
    EXPECT_TRUE(Repondeur().Textes().contains(QString::fromUtf8("Messages ignorés : le serveur de messagerie (") +
                                              serveur.Adresse() + ") a donné 2 numéro(s) de message invalide(s)."))
        << Repondeur().Textes().join("\n").toStdString();
    QStringList ecrits;
    // Taken from the attachments' folder, "../evade" leads to the user's folder, inside the tree
    // searched here. The next check looks beside the application's folder too.
    for (QDirIterator it(appli.Local(), {"*evade*"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        ecrits << it.next();
    EXPECT_TRUE(ecrits.isEmpty()) << ecrits.join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(QFileInfo(appli.Local()).path() + "/evade.cab"));
    // An attachment is stored under its message number, which is why that number has to be a plain
    // one.
    EXPECT_EQ(QDir(appli.Local() + "/DEFAUT/messagerie_pieces").entryList(QDir::Files), QStringList{"7.cab"});
}

// Mail servers that offer no TLS: the account's login goes to neither, reading the mailbox
// nor sending a table, and the message says why and what to tick; once the account allows a
// server without encryption, both work.
TEST_F(EchangeTable, ALoginGoesOnlyOverTlsUnlessTheAccountAllowsOtherwise) {
    ImapHostile serveur({"7"});
    ASSERT_FALSE(serveur.Adresse().isEmpty()) << "python3 is missing (package python3)";
    PairMessagerie pair;
    ASSERT_TRUE(pair.Erreur().isEmpty()) << pair.Erreur().toStdString();
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    // Starts after the server's address, so the same text serves for the reading and the sending,
    // each with its own address in front.
    const QString attendu = QString::fromUtf8(
        ") : le serveur ne propose pas de connexion chiffrée (TLS), l'identifiant et le mot de passe n'ont pas été "
        "envoyés. Pour un serveur sans chiffrement, cochez « Connexion non chiffrée autorisée » dans le compte de "
        "messagerie.");
    // The refusing pass must come first: the peer's command list grows over both passes, so a
    // login made earlier would still be in it when its absence is checked.
    for (const bool permis : {false, true}) {
        SCOPED_TRACE(permis ? "sans chiffrement permis" : "TLS exigé");
        // Sending keeps the mail peer's server while reading goes to the Python one, so the two
        // refusals are seen separately.
        Courrier::Compte compte = pair.Compte();
        compte.Imap = serveur.Adresse();
        compte.SansChiffrement = permis;
        QStringList numeros, textes_liste, textes_envoi;
        // The peer's counter runs on through both passes, hence a comparison with its value at the
        // start of each.
        const int recus_avant = pair.Recus();
        NouveauProgramme();
        ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                      ASSERT_TRUE(G_frmMain().AfficheTable("Clients", false, false, false));
                      Repondeur().Vide();
                      // Entering the account here also sets the one that the mailbox window uses
                      // below. The messages are cleared between the two steps so that each refusal
                      // is found in its own list.
                      Exporte(f, true, "dest@exemple.fr", &compte);
                      textes_envoi = Repondeur().Textes();
                      Repondeur().Vide();
                      // The last argument follows permis: the mailbox window is expected only when
                      // the reading may succeed; otherwise a message takes its place.
                      QuandModale<frmImportInternet>(&f, [&](frmImportInternet& i) {
                          for (int r = 1; r < i.MSFlexGrid1->Rows(); ++r) numeros << i.MSFlexGrid1->TextMatrix(r, 0);
                          i.reject();
                      }, {}, permis);
                      Ecran::CliqueMenuBarre(f, "Importation messagerie");
                      textes_liste = Repondeur().Textes();
                  }),
                  0);
        const QStringList commandes = serveur.Commandes();
        if (permis) {
            EXPECT_EQ(numeros, QStringList{"7"});
            // IMAP has two commands for logging in and the client may choose either, so one of
            // them is enough here, and both must be absent in the other branch.
            EXPECT_TRUE(commandes.contains("LOGIN") || commandes.contains("AUTHENTICATE")) << commandes.join(' ').toStdString();
            EXPECT_EQ(pair.Recus(), recus_avant + 1) << textes_envoi.join('|').toStdString();
        } else {
            EXPECT_TRUE(numeros.isEmpty());
            EXPECT_FALSE(commandes.contains("LOGIN") || commandes.contains("AUTHENTICATE")) << commandes.join(' ').toStdString();
            EXPECT_TRUE(textes_liste.join('|').contains(serveur.Adresse() + attendu)) << textes_liste.join('|').toStdString();
            EXPECT_TRUE(textes_envoi.join('|').contains(pair.Compte().Smtp + attendu)) << textes_envoi.join('|').toStdString();
            EXPECT_EQ(pair.Recus(), recus_avant);
        }
    }
}

// A mail peer without TLS reached as a TLS server, a peer down and a recipient the server
// refuses: sending a table and reading the mailbox each say why in French.
TEST_F(EchangeTable, AMailFailureIsWordedInFrench) {
    PairMessagerie pair;
    ASSERT_TRUE(pair.Erreur().isEmpty()) << pair.Erreur().toStdString();
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    // Listening on port 0 makes the system pick a free port. Once its number is noted the server
    // is closed, so a connection to it finds nobody listening.
    QTcpServer ferme;
    ferme.listen(QHostAddress::LocalHost, 0);
    const QString mort = "127.0.0.1:" + QString::number(ferme.serverPort());
    ferme.close();
    const QString smtp = pair.Compte().Smtp.mid(7), imap = pair.Compte().Imap.mid(7);
    const QString tls = QString::fromUtf8("Echec de la connexion sécurisée avec le serveur de messagerie");
    const QString coupe = QString::fromUtf8("Connexion au serveur de messagerie impossible (code 7)");
    struct Cas {
        // envoi and lecture are the reasons expected for each direction; an empty lecture means
        // that the mailbox can be read.
        QString smtp, imap, destinataire, envoi, lecture;
    };
    // The first two cases fail in both directions. The third keeps the peer's true addresses and
    // fails on the recipient alone, so its mailbox still opens.
    const Cas cas[] = {
        {"smtps://" + smtp, "imaps://" + imap, "dest@exemple.fr", tls, tls},
        {"smtp://" + mort, "imap://" + mort, "dest@exemple.fr", coupe, coupe},
        {pair.Compte().Smtp, pair.Compte().Imap, "refuse@exemple.fr",
         QString::fromUtf8("Demande refusée par le serveur de messagerie (réponse 550)"), QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.smtp.toStdString());
        Courrier::Compte compte = pair.Compte();
        compte.Smtp = c.smtp;
        compte.Imap = c.imap;
        QStringList textes_envoi, textes_liste;
        NouveauProgramme();
        ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                      ASSERT_TRUE(G_frmMain().AfficheTable("Clients", false, false, false));
                      Repondeur().Vide();
                      Exporte(f, true, c.destinataire, &compte);
                      textes_envoi = Repondeur().Textes();
                      Repondeur().Vide();
                      // The window is closed at once, as only the messages matter. It is expected
                      // to open just when no reading error is.
                      QuandModale<frmImportInternet>(&f, [&](frmImportInternet& i) { i.reject(); }, {},
                                                     c.lecture.isEmpty());
                      Ecran::CliqueMenuBarre(f, "Importation messagerie");
                      textes_liste = Repondeur().Textes();
                  }),
                  0);
        // On a list, contains() compares whole entries, so the full message has to match, address
        // and reason included.
        EXPECT_TRUE(
            textes_envoi.contains(QString::fromUtf8("Envoi du message impossible (") + c.smtp + ") : " + c.envoi))
            << textes_envoi.join('|').toStdString();
        if (!c.lecture.isEmpty()) {
            EXPECT_TRUE(textes_liste.contains(QString::fromUtf8("Lecture de la messagerie impossible (") + c.imap +
                                              ") : " + c.lecture))
                << textes_liste.join('|').toStdString();
        }
    }
}

// The keys an exchange body gives and the folders a mailed table may go to.
TEST(CorpsEchange, KeysAndFolders) {
    // The last TABLE wins over the first, but "BD=Autre=plus", with its second '=', does not
    // replace BD. A key that is not known is dropped, and the last line counts even without a line
    // break.
    const auto cles = frmImportInternet::Cles("TYPE_MSG=EXPORT_TABLE_COMPLETE\r\nBD=Donnees\r\nBD=Autre=plus\r\n"
                                              "INCONNU=x\r\nTABLE=Clients\r\nTABLE=Produits");
    EXPECT_EQ(cles.value("TYPE_MSG"), "EXPORT_TABLE_COMPLETE");
    EXPECT_EQ(cles.value("BD"), "Donnees");
    EXPECT_EQ(cles.value("TABLE"), "Produits");
    EXPECT_FALSE(cles.contains("INCONNU"));
    // A folder is accepted only as a relative path staying inside: no "..", root or drive letter,
    // with either slash, no empty text and no line break. Two dots within a name, as in "a..b",
    // are not a step up and pass.
    const std::pair<const char*, bool> dossiers[] = {
        {"Donnees", true},        {"Donnees\\Fils", true}, {"", false},         {"..\\Autre", false},
        {"Donnees/../..", false}, {"\\etc", false},        {"/etc", false},     {"C:\\Donnees", false},
        {"a..b", true},           {"Don\nnees", false}};
    for (const auto& [bd, accepte] : dossiers) EXPECT_EQ(frmImportInternet::DossierInterieur(bd), accepte) << bd;
    EXPECT_TRUE(frmImportInternet::EstSujetEchange("MSG_APPLI: x"));
    // The subject's prefix is compared with its case, so small letters do not make an exchange
    // message.
    EXPECT_FALSE(frmImportInternet::EstSujetEchange("msg_appli: x"));
}

} // namespace

namespace {

// Nothing from a setting or a recipient list becomes a command, a header or another protocol.
TEST(CourrierRefus, HostileAddressesAndServers) {
    // The first three cases vary the recipients under this account; the last two keep an ordinary
    // recipient and vary the server or the sender.
    const Courrier::Compte compte{"smtp://127.0.0.1:1", "imap://127.0.0.1:1", "", "", "moi@exemple.fr"};
    // A line break inside an address would begin a new line of the mail dialogue, or a new header
    // when it is in the sender. A list made only of blanks counts as no recipient at all.
    const std::pair<Courrier::Compte, QStringList> cas[] = {
        {compte, {"a@exemple.fr\r\nRCPT TO:<autre@exemple.fr>"}},
        {compte, {"<a@exemple.fr>"}},
        {compte, {" ", ""}},
        {{"file:///etc/passwd", "", "", "", "moi@exemple.fr"}, {"a@exemple.fr"}},
        {{"smtp://127.0.0.1:1", "", "", "", "moi@exemple.fr\r\nBcc: x@y"}, {"a@exemple.fr"}}};
    // Envoie reports by its returned text: empty would mean sent, so each case needs some text.
    for (const auto& [c, destinataires] : cas)
        EXPECT_FALSE(Courrier::Envoie(c, destinataires, "MSG_APPLI", "corps", QString()).isEmpty())
            << destinataires.join('|').toStdString();
    // Holds one message beforehand, to show that a refused reading also empties the caller's list.
    QList<Courrier::Message> messages{{}};
    EXPECT_FALSE(Courrier::Liste({"", "file:///etc", "", "", ""}, QString(), messages).isEmpty());
    EXPECT_TRUE(messages.isEmpty());
    // Spaces separate the arguments of an IMAP command, so text after the number would be read as
    // more of the command; such a number must be refused.
    EXPECT_FALSE(Courrier::Supprime(compte, "1 +FLAGS").isEmpty());
}

} // namespace
