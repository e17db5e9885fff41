#pragma once
// The MySQL side's real peers for the tests: a MariaDB server (mariadbd on a private data
// folder, 127.0.0.1 and a free port) with the database "essai" and the account "qv", and
// PHP's built-in server on the program's server pages and a few test pages, reading and
// writing an interface folder and logging each query string. Without a folder given, the
// pages take their own default, "interface" beside the served folder.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class ClassApplication;

class PairMySql {
public:
    // The interface folder is a folder of its own unless given (a local path, or one
    // relative to the pair's folder, whose "pages" is the served folder).
    explicit PairMySql(const QString& interface = QString());
    ~PairMySql();
    // Empty when both run; else why not, naming the package.
    QString Erreur() const { return m_erreur; }
    // "127.0.0.1:port" of MariaDB, and the pages' base address ("http://127.0.0.1:port/").
    QString Serveur() const { return "127.0.0.1:" + QString::number(m_port_sql); }
    QString Pages() const { return "http://127.0.0.1:" + QString::number(m_port_php) + "/"; }
    QString Interface() const { return m_interface; }
    static QString Login() { return QStringLiteral("qv"); }
    static QString MotDePasse() { return QStringLiteral("s&cr=t#1"); }
    // The query strings logged by the pages since the last call.
    QStringList Journal();
    // What PHP's server wrote to its own log (one line per request) since it started.
    QString JournalServeur();
    // The folder the pages are served from (a local path).
    QString DossierPages() const { return m_dossier.path() + "/pages"; }
    // The INTRANET settings of an application that reaches these peers on a local server, and
    // the list of the databases the pages may reach, as saving them writes it.
    void Regle(ClassApplication& appli) const;
    // One SQL statement through the mariadb client; its tab-separated output.
    QString Sql(const QString& requete) const;

private:
    bool Lance(QProcess& p, const QString& programme, const QStringList& args);
    QTemporaryDir m_dossier;
    QProcess m_mariadb, m_php;
    int m_port_sql = 0, m_port_php = 0;
    QString m_interface, m_journal, m_socket, m_erreur, m_log_serveur;
    QString m_mariadbd, m_client;
    qsizetype m_lu = 0;
};
