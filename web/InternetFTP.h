#pragma once
// The FTP client in place of the Internet transfer control, over libcurl's multi interface
// driven by the Qt event loop (socket notifiers and one timer; no thread). One command at a
// time: MKDIR, CD, CDUP, PUT, GET, PWD, DIR and CLOSE, names between double quotes. One connection is
// kept from the first command to CLOSE. The remote folder is ours: CD enters a folder only
// once the server has accepted it, CDUP leaves it, MKDIR creates in it.
// Each command but CLOSE ends with exactly one StateChanged(12) or StateChanged(11), always
// delivered from the event loop, never from inside Execute.
// The login goes through libcurl's user and password options: never into a URL or a text.
// TLS is asked for (AUTH TLS) and used whenever the server offers it, its certificate checked
// against the system's authorities; a server without TLS is used in plain FTP, as the servers
// of existing installations need, and LoginEnClair says so once a session.
#include <QHash>
#include <QObject>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <memory>

class QSocketNotifier;

// What a failure of libcurl (its CURLcode) is to the user, in French; serveur names the
// kind of server after "serveur" ("FTP", "de messagerie").
QString TexteErreurCurl(int code, const QString& serveur = QStringLiteral("FTP"));
// A refusal the server replied (its reply code and text), in French, its words after.
QString TexteRefusServeur(int code, const QString& texte, const QString& serveur = QStringLiteral("FTP"));

class InternetFTP : public QObject {
    Q_OBJECT
public:
    explicit InternetFTP(QObject* parent = nullptr);
    ~InternetFTP() override;

    // "ftp://" + host, with ":" + port when one is given.
    QString URL;
    QString UserName;
    QString Password;
    // Request time-out in seconds: connection, each server reply, a transfer that stalls.
    int RequestTimeout = 60;
    // Certificate authorities file; empty (as in the program) takes the system's, which the
    // usual SSL_CERT_FILE and SSL_CERT_DIR variables may name.
    QString AutoritesCertification;
    // Folder of relative local names (program path); empty: the current folder.
    QString DossierLocal;

    // Launches one command; it runs in the background. False when it could not even be
    // started: that command still ends with its state 11.
    bool Execute(const QString& operation);
    bool StillExecuting() const { return m_enCours; }
    // The last failure: the server's reply code and its French cause (the server's words
    // after), or 0 and a French text when the server gave none (no connection, time-out,
    // certificate refused).
    int ResponseCode() const { return m_codeReponse; }
    QString ResponseInfo() const { return m_texteReponse; }
    // The remote folder the session stands in, one element per entry.
    QStringList DossierDistant() const { return m_dossier; }

    // A local name of a command as a program path.
    QString CheminLocal(const QString& nom) const;

    // The reply of the last PWD ("/" and the remote folder) or DIR (one entry a line, each
    // ended by CR LF, sub-folders marked by a trailing "/"), read in pieces of at most
    // taille characters; "" once all is read.
    QString GetChunk(int taille);

signals:
    void StateChanged(short State);
    // The server offered no TLS: the login went in plain text. Once from the first command to
    // CLOSE, before that command's end.
    void LoginEnClair();

private:
    struct Commande {
        QString mot;
        QStringList noms;
    };
    static bool Decoupe(const QString& texte, Commande& c);
    QByteArray UrlDossier(const QStringList& dossier) const;
    void PrepareEchange(const QByteArray& url);
    void Termine(bool ok, int code_curl);
    void Echec(int code, const QString& texte);
    // The local file of GET could not be written: its name and the system's cause (errno).
    QString EcritureImpossible(int erreur) const;
    void Emet(short etat);
    void Ferme();

    // libcurl's event plumbing (InternetFTP.cpp).
    friend struct PlomberieCurl;
    void Pompe();
    void Reprogramme();
    void LitMessages();
    void CreeMulti();

    void* m_multi = nullptr;
    void* m_easy = nullptr;
    void* m_postquote = nullptr;
    QTimer m_minuterie;
    struct Surveillance {
        QSocketNotifier* lecture = nullptr;
        QSocketNotifier* ecriture = nullptr;
    };
    QHash<int, Surveillance> m_sockets;

    Commande m_commande;
    bool m_enCours = false;
    bool m_connecte = false;
    bool m_ajoute = false;
    long m_portLocal = 0;
    QStringList m_dossier;
    QStringList m_dossierVise;
    FILE* m_source = nullptr;
    std::unique_ptr<QSaveFile> m_cible;
    int m_erreurLocale = 0;  // errno of the local write that failed
    int m_codeServeur = 0;
    QString m_texteServeur;
    int m_codeReponse = 0;
    QString m_texteReponse;
    QByteArray m_url;
    QByteArray m_user, m_password, m_autorites, m_dossierAutorites;
    bool m_clairSignale = false;
    QByteArray m_quote;
    QByteArray m_listing;
    QString m_texteLu;
};
