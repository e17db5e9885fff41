// The FTP session against a real pyftpdlib server on 127.0.0.1.
#include "tests/web/PairFTP.h"
#include "web/InternetFTP.h"
#include "web/SessionFTP.h"
#include "tests/support/Ecran.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

using namespace CommandesFTP;

using FichiersFTP::Ecrit;
using FichiersFTP::Lit;

// The session pointed at the test's server with its login.
void SurPair(SessionFTP& s, const PairFTP& pair) {
    // These fields have no effect until PrepareSessionFTP carries them over to s.Internet, so that
    // call comes last and must be repeated after a change.
    s.host = "127.0.0.1";
    s.port = pair.Port();
    s.user = "essai";
    s.password = "secret123";
    s.PrepareSessionFTP();
}

TEST(SessionFTP, UrlAndStateTexts) {
    SessionFTP s;
    s.InitTexteEtats();
    // No port is set yet, so the address has none; it appears in the URL only after the second
    // PrepareSessionFTP.
    s.host = "ftp.exemple.fr";
    s.user = "jean";
    s.password = "motdepasse";
    s.PrepareSessionFTP();
    EXPECT_EQ(s.Internet.URL, "ftp://ftp.exemple.fr");
    s.port = "2121";
    s.PrepareSessionFTP();
    EXPECT_EQ(s.Internet.URL, "ftp://ftp.exemple.fr:2121");
    EXPECT_EQ(s.Internet.UserName, "jean");
    EXPECT_EQ(s.Internet.Password, "motdepasse");
    EXPECT_EQ(s.Etat(0), QString::fromUtf8("Aucun etat à signaler"));
    // State 12 has a text and 13 does not: a code without one is answered with its number instead
    // of an empty text.
    EXPECT_EQ(s.Etat(13), "Code INCONNU: 13");
    EXPECT_EQ(s.Etat(100), "Code INCONNU: 100");
    EXPECT_EQ(s.Etat(12), QString::fromUtf8("L'exécution de la demande est terminée et toutes les données ont été reçues"));
    // Names are put in quotes so that "a b.htm" stays a single argument of the command.
    EXPECT_EQ(Put("a b.htm", "c.htm"), "PUT \"a b.htm\" \"c.htm\"");
    EXPECT_EQ(Get("c.htm", "d.htm"), "GET \"c.htm\" \"d.htm\"");
    EXPECT_EQ(Mkdir("x"), "MKDIR \"x\"");
    EXPECT_EQ(Cd("x"), "CD \"x\"");
}

class SessionServeur : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its server or its local folder.
        ASSERT_TRUE(pair.Erreur().isEmpty()) << pair.Erreur().toStdString();
        ASSERT_TRUE(local.isValid());
        s.InitTexteEtats();
        SurPair(s, pair);
        // The local folder is given with backslashes whatever the platform, so the session has to
        // accept that form too.
        s.Internet.DossierLocal = QDir::toNativeSeparators(local.path()).replace('/', '\\');
    }
    QString Local(const QString& nom) const { return local.path() + '/' + nom; }
    QString Distant(const QString& nom) const { return pair.Racine() + '/' + nom; }

    // Members are destroyed in reverse order: the session goes first, while its server and its
    // local folder still exist.
    PairFTP pair;
    QTemporaryDir local;
    SessionFTP s;
};

TEST_F(SessionServeur, OneConnectionCarriesTheCommandsInTheSessionsFolder) {
    Ecrit(Local("page.htm"), "<p>un</p>");
    // The list is passed to each command and gathers the states of all of them, which the counts
    // at the end rely on.
    QList<short> etats;
    EXPECT_EQ(Commande(s.Internet, Mkdir("site"), &etats), 12);
    EXPECT_EQ(Commande(s.Internet, Cd("site"), &etats), 12);
    // The session keeps its remote folder as a list of names, one for each level entered.
    EXPECT_EQ(s.Internet.DossierDistant(), QStringList{"site"});
    EXPECT_EQ(Commande(s.Internet, Mkdir("sous dossier"), &etats), 12);
    EXPECT_EQ(Commande(s.Internet, Cd("sous dossier"), &etats), 12);
    // The session is now in "site/sous dossier". Both the folder and the file name have a space,
    // and the file name has accents, which must reach the server's disk unchanged.
    EXPECT_EQ(Commande(s.Internet, Put("page.htm", "copie été.htm"), &etats), 12);
    // Going up leaves the session in "site", so the next upload lands there and not at the root.
    EXPECT_EQ(Commande(s.Internet, "CDUP", &etats), 12);
    EXPECT_EQ(Commande(s.Internet, Put("page.htm", "haut.htm"), &etats), 12);
    EXPECT_EQ(Commande(s.Internet, Get("haut.htm", "retour.htm"), &etats), 12);
    EXPECT_EQ(Lit(Distant(QString::fromUtf8("site/sous dossier/copie été.htm"))), "<p>un</p>");
    EXPECT_EQ(Lit(Distant("site/haut.htm")), "<p>un</p>");
    EXPECT_EQ(Lit(Local("retour.htm")), "<p>un</p>");
    // One connection from the first command on: "connected" is said once.
    EXPECT_EQ(etats.count(4), 1);
    // Eight commands were sent, and each must end with state 12 exactly once.
    EXPECT_EQ(etats.count(12), 8);
    EXPECT_FALSE(s.Internet.StillExecuting());
    // CLOSE says "closing" then "closed", and no end of a command.
    QList<short> apres;
    // Connected only now, so that the list holds nothing but the states of CLOSE.
    const auto c = QObject::connect(&s.Internet, &InternetFTP::StateChanged, [&apres](short e) { apres.append(e); });
    // CLOSE never reaches 12, so the test waits for state 10 itself.
    s.Lance("CLOSE");
    EXPECT_TRUE(QTest::qWaitFor([&] { return apres.contains(10); }, DelaiAttente));
    // Pending events are let through before the comparison, so that a stray state coming after 10
    // would be seen.
    EXPECT_TRUE(Ecran::LaissePasserEvenements());
    // The session outlives this test body, while the slot writes into a local list.
    QObject::disconnect(c);
    EXPECT_EQ(apres, (QList<short>{9, 10}));
}

// PWD tells the session's folder; DIR lists its entries one a line, folders marked by "/".
TEST_F(SessionServeur, DirListsTheFolderAndPwdTellsIt) {
    Ecrit(Distant("base/dos/a.txt.240105"), "a");
    Ecrit(Distant(QString::fromUtf8("base/dos/été.txt")), "b");
    ASSERT_TRUE(QDir().mkpath(Distant("base/dos/sous")));
    EXPECT_EQ(Commande(s.Internet, Cd("base")), 12);
    EXPECT_EQ(Commande(s.Internet, Cd("dos")), 12);
    EXPECT_EQ(Commande(s.Internet, "PWD"), 12);
    // The text is consumed as it is read: the second call finds nothing left.
    EXPECT_EQ(s.Internet.GetChunk(1024), "/base/dos");
    EXPECT_EQ(s.Internet.GetChunk(1024), "");
    EXPECT_EQ(Commande(s.Internet, "DIR"), 12);
    QString liste;
    // The size is an upper limit, and an empty piece means the end. Four characters at a time also
    // cuts through names and line ends, which must join up again unharmed.
    for (QString m = s.Internet.GetChunk(4); !m.isEmpty(); m = s.Internet.GetChunk(4)) {
        EXPECT_LE(m.size(), 4);
        liste += m;
    }
    QStringList lignes = liste.split("\r\n");
    // The last entry also ends with a line break, so splitting leaves one empty part behind it.
    EXPECT_EQ(lignes.takeLast(), "");
    // The order in which a server lists its files is not fixed, so the lines are sorted before the
    // comparison.
    lignes.sort();
    EXPECT_EQ(lignes, QStringList({"a.txt.240105", "sous/", QString::fromUtf8("été.txt")})) << liste.toStdString();
    // The refused folder must not be entered: the DIR that follows still lists "sous/" from
    // /base/dos.
    EXPECT_EQ(Commande(s.Internet, Cd("absent")), 11);
    EXPECT_EQ(Commande(s.Internet, "DIR"), 12);
    EXPECT_TRUE(s.Internet.GetChunk(1024).contains("sous/"));
}

// Each failing command ends with state 11 and a reply text; the session stays usable.
TEST_F(SessionServeur, RefusalsEndInStateElevenWithTheServersReply) {
    ASSERT_TRUE(QDir(pair.Racine()).mkdir("existe"));
    Ecrit(Local("f.txt"), "contenu");
    Ecrit(Local("garde.txt"), "ancien");
    // A reply starts with the server's own code, as in 550, or with 0 when the refusal does not
    // come from an FTP reply, as for a missing local file or an invalid command. A line break
    // inside a name makes the command invalid. The accepted CD comes last because it changes the
    // folder for whatever follows.
    struct Cas {
        const char* commande;
        short etat;
        const char* debut_reponse;
    };
    const Cas cas[] = {
        {"MKDIR \"existe\"", 11, "550:"},
        {"CD \"absent\"", 11, "550:"},
        {"GET \"absent.txt\" \"garde.txt\"", 11, "550:"},
        {"PUT \"manque.txt\" \"x.txt\"", 11, "0:Fichier local introuvable"},
        {"GET \"absent.txt\" \"manque/x.txt\"", 11,
         "0:Ecriture du fichier local impossible : manque/x.txt (Chemin d'accès introuvable)"},
        {"PUT \"f.txt\"", 11, "0:Commande FTP invalide"},
        {"MKDIR \"x\r\nDELE f.txt\"", 11, "0:Commande FTP invalide"},
        {"CD \"existe\"", 12, ""},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Commande(s.Internet, QString::fromUtf8(c.commande)), c.etat) << c.commande;
        // The reply text is compared for refusals only; for the accepted command the state is
        // enough.
        if (c.etat == 11) {
            EXPECT_TRUE(s.TexteReponse().startsWith(QString::fromUtf8(c.debut_reponse)))
                << c.commande << " -> " << s.TexteReponse().toStdString();
        }
    }
    // A refused CD left the folder as it was; the accepted one entered it.
    EXPECT_EQ(s.Internet.DossierDistant(), QStringList{"existe"});
    // A failed GET leaves the local file as it was, and no partial file beside it.
    EXPECT_EQ(Lit(Local("garde.txt")), "ancien");
    // Only f.txt and garde.txt may be there. Hidden files are counted too, so a leftover temporary
    // file would show.
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    EXPECT_FALSE(QFile::exists(Distant("existe/x.txt")));
}

TEST_F(SessionServeur, AReadOnlyAccountsUploadIsRefused) {
    s.user = "lecteur";
    s.password = "lire456";
    // The account is changed before the first command, so no connection made with the fixture's
    // login is open yet.
    s.PrepareSessionFTP();
    Ecrit(Local("f.txt"), "contenu");
    EXPECT_EQ(Commande(s.Internet, Put("f.txt", "f.txt")), 11);
    EXPECT_TRUE(s.TexteReponse().startsWith("550:")) << s.TexteReponse().toStdString();
    EXPECT_FALSE(QFile::exists(Distant("f.txt")));
}

TEST_F(SessionServeur, AWrongPasswordIsRefusedInFrench) {
    s.password = "faux";
    s.PrepareSessionFTP();
    // The login takes place with the first command, so it is this CD that reports the refusal.
    EXPECT_EQ(Commande(s.Internet, Cd("x")), 11);
    EXPECT_EQ(s.TexteReponse(), QString::fromUtf8("530:Utilisateur ou mot de passe refusé par le serveur FTP"));
    // The reply may be shown to the user, so it must not repeat the password that was tried.
    EXPECT_FALSE(s.TexteReponse().contains("faux"));
}

// A session as user "u" of the server on that local port.
void SurPort(SessionFTP& s, quint16 port) {
    // The login is a mere filler: no FTP server answers on these ports, so it is never examined.
    s.host = "127.0.0.1";
    s.port = QString::number(port);
    s.user = "u";
    s.password = "p";
    s.PrepareSessionFTP();
}

TEST(SessionFTPSansServeur, ASilentServerTimesOut) {
    // A listening socket is enough for the connection to succeed, but nothing ever sends the
    // greeting an FTP client waits for.
    QTcpServer muet;
    ASSERT_TRUE(muet.listen(QHostAddress::LocalHost));
    SessionFTP s;
    SurPort(s, muet.serverPort());
    // Keeps the wait short; 28 is libcurl's code for an operation that timed out.
    s.Internet.RequestTimeout = 1;
    EXPECT_EQ(Commande(s.Internet, Cd("x")), 11);
    EXPECT_EQ(s.TexteReponse(), QString::fromUtf8("0:Le serveur FTP ne répond pas (délai dépassé) (code 28)"));
}

// The server drops the connection in the middle of a command: the reply says in French that
// the connection was cut, with libcurl's code.
TEST(SessionFTPCoupee, AConnectionCutMidWayIsSaidInFrench) {
    // MKD is the protocol's own verb for the MKDIR command, so the login passes and the cut falls
    // on the command itself.
    PairFTP pair(false, "MKD");
    ASSERT_TRUE(pair.Erreur().isEmpty()) << pair.Erreur().toStdString();
    SessionFTP s;
    SurPair(s, pair);
    EXPECT_EQ(Commande(s.Internet, Mkdir("x")), 11);
    // The code is left out of the comparison because several libcurl codes share this wording, as
    // the list of texts further down shows.
    EXPECT_TRUE(s.TexteReponse().startsWith(QString::fromUtf8("0:Connexion avec le serveur FTP interrompue pendant l'échange (code ")))
        << s.TexteReponse().toStdString();
}

// The line breaks while a file goes up: the reply says the exchange was cut, with the code.
TEST(SessionFTPCoupee, AnUploadCutMidWayIsSaidInFrench) {
    PairFTP pair(false, "STOR:65536");
    ASSERT_TRUE(pair.Erreur().isEmpty()) << pair.Erreur().toStdString();
    QTemporaryDir local;
    // 8 << 20 is 8,388,608 bytes, so much that the cut falls well before the end of the file.
    FichiersFTP::Ecrit(local.path() + "/gros.bin", QByteArray(8 << 20, 'x'));
    SessionFTP s;
    SurPair(s, pair);
    s.Internet.DossierLocal = QDir::toNativeSeparators(local.path()).replace('/', '\\');
    EXPECT_EQ(Commande(s.Internet, Put("gros.bin", "gros.bin")), 11);
    EXPECT_TRUE(s.TexteReponse().startsWith(QString::fromUtf8("0:Connexion avec le serveur FTP interrompue pendant l'échange (code ")))
        << s.TexteReponse().toStdString();
    // Part of the file came before the cut, never all of it.
    const QFileInfo recu(pair.Racine() + "/gros.bin");
    // The file may not have been created at all before the cut, which counts as 0 bytes received.
    EXPECT_LT(recu.exists() ? recu.size() : 0, 8 << 20);
}

TEST(SessionFTPSansServeur, EachFailureOfTheNetworkIsWordedWithItsCode) {
    // The texts are asked for directly by libcurl code, without a connection. Codes 56, 55, 52 and
    // 18 share one sentence, and a code without a text of its own, such as 99, gets the general
    // one; the number is always added.
    const std::pair<int, const char*> cas[] = {
        {56, "Connexion avec le serveur FTP interrompue pendant l'échange (code 56)"},
        {55, "Connexion avec le serveur FTP interrompue pendant l'échange (code 55)"},
        {52, "Connexion avec le serveur FTP interrompue pendant l'échange (code 52)"},
        {18, "Connexion avec le serveur FTP interrompue pendant l'échange (code 18)"},
        {12, "Le serveur FTP n'a pas ouvert la connexion de données à temps (code 12)"},
        {13, "Ouverture de la connexion de données avec le serveur FTP impossible (code 13)"},
        {8, "Réponse du serveur FTP incompréhensible (code 8)"},
        {70, "Le disque du serveur FTP est plein (code 70)"},
        {6, "Serveur FTP introuvable (code 6)"},
        {7, "Connexion au serveur FTP impossible (code 7)"},
        {28, "Le serveur FTP ne répond pas (délai dépassé) (code 28)"},
        {99, "Erreur de communication avec le serveur FTP (code 99)"},
    };
    for (const auto& [code, texte] : cas) EXPECT_EQ(TexteErreurCurl(code), QString::fromUtf8(texte)) << code;
}

TEST(SessionFTPSansServeur, AServerDownIsStateEleven) {
    // Listening and then closing gives a port that was free a moment ago, where the connection is
    // refused at once. The number has to be read before the close.
    QTcpServer libre;
    ASSERT_TRUE(libre.listen(QHostAddress::LocalHost));
    const quint16 port = libre.serverPort();
    libre.close();
    SessionFTP s;
    SurPort(s, port);
    EXPECT_EQ(Commande(s.Internet, Mkdir("x")), 11);
    EXPECT_EQ(s.TexteReponse(), "0:Connexion au serveur FTP impossible (code 7)");
}

// The login over TLS, the server's certificate checked against the authority the test
// made.
TEST(SessionFTPTls, TheLoginGoesOverTlsCheckedAgainstTheAuthority) {
    // The first argument asks for a server with TLS, whose certificate is signed by an authority
    // known only through pair.Autorites().
    PairFTP pair(true);
    ASSERT_TRUE(pair.Erreur().isEmpty()) << pair.Erreur().toStdString();
    SessionFTP s;
    SurPair(s, pair);
    // The system's authorities do not know the test's certificate.
    EXPECT_EQ(Commande(s.Internet, Mkdir("refus")), 11);
    EXPECT_EQ(s.TexteReponse(), QString::fromUtf8("0:Certificat du serveur FTP refusé"));
    // The next command has to start from a new connection, in which the authorities set below are
    // taken into account.
    s.Lance("CLOSE");
    s.Internet.AutoritesCertification = pair.Autorites();
    EXPECT_EQ(Commande(s.Internet, Mkdir("site")), 12) << s.TexteReponse().toStdString();
    EXPECT_EQ(Commande(s.Internet, Cd("site")), 12) << s.TexteReponse().toStdString();
    EXPECT_TRUE(QDir(pair.Racine() + "/site").exists());
    // The refused certificate stopped the session before the command, so the first folder was
    // never made.
    EXPECT_FALSE(QDir(pair.Racine() + "/refus").exists());
}

// A server that offers TLS gets the login inside it, "AUTH TLS" first; one that offers none
// gets it in plain text, said once a session (again after CLOSE), and is used all the same.
TEST(SessionFTPTls, TheLoginGoesInPlainTextOnlyToAServerWithoutTls) {
    for (const PairFTP::Tls tls : {PairFTP::Tls::Propose, PairFTP::Tls::Aucun}) {
        const bool propose = tls == PairFTP::Tls::Propose;
        SCOPED_TRACE(propose ? "TLS proposé" : "sans TLS");
        PairFTP pair(tls);
        ASSERT_TRUE(pair.Erreur().isEmpty()) << pair.Erreur().toStdString();
        SessionFTP s;
        SurPair(s, pair);
        // Set in both cases; the server without TLS has no certificate to check against it.
        s.Internet.AutoritesCertification = pair.Autorites();
        QTemporaryDir local;
        s.Internet.DossierLocal = local.path();
        Ecrit(local.path() + "/page.htm", "<p>un</p>");
        // Counts the warnings of a login sent in plain text.
        int clair = 0;
        QObject::connect(&s.Internet, &InternetFTP::LoginEnClair, [&] { ++clair; });
        // Four commands over one connection, hence a single login for all of them.
        for (const QString& c : {Mkdir("site"), Cd("site"), Put("page.htm", "page.htm"), QString("DIR")})
            EXPECT_EQ(Commande(s.Internet, c), 12) << c.toStdString() << " " << s.TexteReponse().toStdString();
        EXPECT_EQ(s.Internet.GetChunk(100), "page.htm\r\n");
        // CLOSE also takes the session back to the root: the next CD "site" succeeds, though there
        // is no "site/site".
        s.Lance("CLOSE");
        EXPECT_EQ(Commande(s.Internet, Cd("site")), 12) << s.TexteReponse().toStdString();
        EXPECT_EQ(Lit(pair.Racine() + "/site/page.htm"), "<p>un</p>");
        const QStringList journal = pair.Journal();
        // The server notes for each command whether it came inside TLS or in clear. Two
        // connections were made, one before CLOSE and one after, so PASS must appear twice, both
        // times in the same manner.
        EXPECT_EQ(journal.filter(QRegularExpression("^\\w+ PASS ")),
                  QStringList(2, propose ? "TLS PASS secret123" : "CLAIR PASS secret123"))
            << journal.join('\n').toStdString();
        if (propose) {
            EXPECT_EQ(journal.value(0), "CLAIR AUTH TLS");
            // Apart from AUTH itself, nothing may have been sent in clear, the user name included.
            EXPECT_EQ(journal.filter(QRegularExpression("^CLAIR (?!AUTH )")), QStringList()) << journal.join('\n').toStdString();
        }
        // One warning for each of the two connections without TLS, and none when TLS was used.
        EXPECT_EQ(clair, propose ? 0 : 2);
    }
    // The text is built from the session's host and port, so it needs no server.
    SessionFTP s;
    s.host = "ftp.exemple.fr";
    s.port = "2121";
    s.PrepareSessionFTP();
    EXPECT_EQ(s.TexteLoginEnClair(), QString::fromUtf8("Le serveur FTP ftp.exemple.fr:2121 ne propose pas de connexion "
                                                       "chiffrée (TLS) : l'identifiant et le mot de passe ont été envoyés en clair."));
}

} // namespace
