#pragma once
// A web server on 127.0.0.1 and a free port for one folder of a site on disk: GET of the
// files under that folder only (no listing, nothing outside it, no hidden files).
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

class ServeurSiteLocal : public QObject {
    Q_OBJECT
public:
    // racine: a local path.
    explicit ServeurSiteLocal(const QString& racine, QObject* parent = nullptr);
    bool Ecoute();
    quint16 Port() const;
    QString Racine() const { return m_racine; }
    // The local file a request path names, "" when it is outside the folder or missing.
    static QString FichierDemande(const QString& racine, const QString& chemin_url);

private:
    void Repond(QTcpSocket* s);
    QTcpServer* m_serveur;
    QString m_racine;
};
