/*
 * Runs a throwaway MariaDB server and PHP's built-in server inside one temporary folder, and gives
 * the tests their addresses, their logs and a way to send SQL. The constructor works in a fixed
 * order: find the programs, create the data folder, start mariadbd, create the database and its
 * account, copy the pages, start php. The first step that fails puts its reason in m_erreur and
 * returns, so a test reads Erreur() before using the rest. Sql enters by the socket as root, while
 * Serveur() gives the TCP address that goes with the account.
 */
#include "tests/web/mysql/PairMySql.h"

#include "core/Codec.h"
#include "core/Disque.h"
#include "core/modele/ClassApplication.h"
#include "tests/support/Ecoute.h"
#include "tests/support/Pairs.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

// Port 0 makes the system choose a free port. The socket closes on return, which leaves the number
// for the server about to be started.
int PortLibre() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// QFile::copy never overwrites, so when two sources hold the same file name, the one copied first
// stays. Subfolders are not followed.
void CopieDossier(const QString& source, const QString& cible) {
    for (const QString& f : QDir(source).entryList({"*.php"}, QDir::Files)) QFile::copy(source + "/" + f, cible + "/" + f);
}

} // namespace

// True means only that the process exists, not that it accepts connections: the constructor waits
// for that separately. The channels are merged so that one readAll also returns what the server
// writes to its error output.
bool PairMySql::Lance(QProcess& p, const QString& programme, const QStringList& args) {
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programme, args);
    return p.waitForStarted(10000);
}

PairMySql::PairMySql(const QString& interface) {
    // Found as the machine has them installed, PATH first.
    m_mariadbd = Pairs::Programme("mariadbd", "mariadb-server");
    const QString installe = Pairs::Programme("mariadb-install-db", "mariadb-server");
    m_client = Pairs::Programme("mariadb", "mariadb-client");
    const QString php = Pairs::Programme("php", "php-cli");
    for (const auto& [chemin, nom] : {std::pair{m_mariadbd, "mariadbd (package mariadb-server)"},
                                      std::pair{installe, "mariadb-install-db (package mariadb-server)"},
                                      std::pair{m_client, "mariadb (package mariadb-client)"},
                                      std::pair{php, "php (package php-cli)"}})
        if (chemin.isEmpty()) {
            m_erreur = QString::fromLatin1(nom) + " is missing";
            return;
        }
    const QString d = m_dossier.path();
    const QString donnees = d + "/donnees";
    m_socket = d + "/s.sock";
    // A relative folder is resolved against the temporary one, so "pages/x" lands inside the
    // served folder; an absolute path is kept as it is.
    m_interface = interface.isEmpty() ? d + "/interface" : QDir(d).absoluteFilePath(interface);
    m_journal = d + "/journal.txt";
    QDir().mkpath(m_interface);
    QDir().mkpath(d + "/pages");
    // The server's own temporary folder: the tests running beside it share TMPDIR.
    QDir().mkpath(d + "/tmp");
    QProcessEnvironment env_sql = QProcessEnvironment::systemEnvironment();
    env_sql.insert("TMPDIR", d + "/tmp");
    m_mariadb.setProcessEnvironment(env_sql);
    QProcess init;
    init.setProcessEnvironment(env_sql);
    init.setProcessChannelMode(QProcess::MergedChannels);
    // The "normal" root method creates a root account without a password, which Sql relies on when
    // it connects with -uroot alone.
    init.start(installe, {"--no-defaults", "--datadir=" + donnees, "--user=root",
                                                "--auth-root-authentication-method=normal", "--skip-test-db"});
    if (!init.waitForFinished(120000) || init.exitCode() != 0) {
        m_erreur = "mariadb-install-db failed (package mariadb-server): " + init.readAll().left(600);
        return;
    }
    m_port_sql = PortLibre();
    if (!Lance(m_mariadb, m_mariadbd,
               {"--no-defaults", "--datadir=" + donnees, "--socket=" + m_socket, "--port=" + QString::number(m_port_sql),
                "--bind-address=127.0.0.1", "--user=root", "--pid-file=" + d + "/mariadb.pid",
                "--skip-log-bin", "--innodb-buffer-pool-size=16M", "--tmpdir=" + d + "/tmp"})) {
        m_erreur = "mariadbd did not start (package mariadb-server)";
        return;
    }
    // The socket file appears once the server is ready for clients. Running out of time is not
    // reported here: the statement below then gets no answer and sets the error.
    for (QDeadlineTimer fin(DelaiAttente); !fin.hasExpired() && !QFile::exists(m_socket);) QThread::msleep(100);
    // The client stops at the first statement that fails, so reading "pret" back proves that the
    // database, the account and its rights were all created.
    const QString pret = Sql("CREATE DATABASE essai CHARACTER SET latin1; CREATE USER 'qv'@'127.0.0.1' IDENTIFIED BY '" +
                             MotDePasse() + "'; GRANT ALL ON essai.* TO 'qv'@'127.0.0.1'; SELECT 'pret';");
    if (!pret.contains("pret")) {
        m_erreur = "mariadbd did not answer (package mariadb-server): " + m_mariadb.readAll().right(400);
        return;
    }
    CopieDossier(QStringLiteral(QV_SOURCE_DIR "/web/php"), d + "/pages");
    CopieDossier(QStringLiteral(QV_SOURCE_DIR "/tests/web/mysql/pages"), d + "/pages");
    m_port_php = PortLibre();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Left unset when no folder was given: the pages' own default is then the same folder as
    // m_interface.
    if (!interface.isEmpty()) env.insert("QV_INTERFACE", m_interface);
    env.insert("QV_JOURNAL", m_journal);
    m_php.setProcessEnvironment(env);
    if (!Lance(m_php, php, {"-S", "127.0.0.1:" + QString::number(m_port_php), "-t", d + "/pages"})) {
        m_erreur = "php did not start (package php-cli)";
        return;
    }
    if (AttendEcoute(quint16(m_port_php))) return;
    m_erreur = "php -S did not listen (package php-cli)";
}

PairMySql::~PairMySql() {
    // PHP stops first, as its pages are clients of the database. Both must be down before the
    // members are destroyed, since m_dossier then deletes the files they work on. This also covers
    // a constructor that returned early, where php never started.
    for (QProcess* p : {&m_php, &m_mariadb}) {
        if (p->state() == QProcess::NotRunning) continue;
        p->terminate();
        if (!p->waitForFinished(10000)) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
}

// m_lu is the byte offset already handed out: after a first call on 30 bytes, a second on 45
// returns the lines of the last 15. With no file yet, the list is empty and the offset stays.
QStringList PairMySql::Journal() {
    QFile f(m_journal);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray tout = f.readAll();
    const QByteArray neuf = tout.mid(m_lu);
    m_lu = tout.size();
    QStringList l = QString::fromLatin1(neuf).split('\n', Qt::SkipEmptyParts);
    return l;
}

QString PairMySql::JournalServeur() {
    // readAll empties the process's buffer, so the text is accumulated here to return the whole
    // log at each call.
    m_log_serveur += QString::fromLatin1(m_php.readAll());
    return m_log_serveur;
}

// Error output is appended to the result: a rejected statement returns its message, and one that
// succeeds without rows returns an empty string. Tests can thus compare with "" to check for
// success.
QString PairMySql::Sql(const QString& requete) const {
    QProcess p;
    p.start(m_client, {"--no-defaults", "-S", m_socket, "-uroot", "-N", "-B", "--default-character-set=latin1",
                                 "-e", requete});
    p.waitForFinished(30000);
    return Codec::DepuisAnsi(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

void PairMySql::Regle(ClassApplication& appli) const {
    appli.ServeurSql = Serveur();
    appli.BaseSql = "essai";
    appli.LoginSql = Login();
    appli.PasswordSql = MotDePasse();
    appli.TypeServeur = "LOCAL";
    appli.PathInterface = Disque::Programme(Interface());
    appli.PhpMaj = Pages() + "maj.php";
    appli.PhpExtraction = Pages() + "extraction.php";
    appli.PhpSchema = Pages() + "schema.php";
    // What saving those settings places beside the pages: the one database they may reach.
    QFile bases(m_interface + "/bases_sql.txt");
    // Truncating leaves a single line, the server, a tab and the base, however many times the
    // settings are applied.
    if (bases.open(QIODevice::WriteOnly | QIODevice::Truncate)) bases.write((Serveur() + "\tessai\r\n").toLatin1());
}
