#include "web/ServeurSiteLocal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

ServeurSiteLocal::ServeurSiteLocal(const QString& racine, QObject* parent)
    : QObject(parent), m_serveur(new QTcpServer(this)), m_racine(QFileInfo(racine).canonicalFilePath()) {
    connect(m_serveur, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = m_serveur->nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, this, [this, s] { Repond(s); });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

bool ServeurSiteLocal::Ecoute() { return !m_racine.isEmpty() && m_serveur->listen(QHostAddress::LocalHost, 0); }
quint16 ServeurSiteLocal::Port() const { return m_serveur->serverPort(); }

QString ServeurSiteLocal::FichierDemande(const QString& racine, const QString& chemin_url) {
    const QString base = QFileInfo(racine).canonicalFilePath();
    if (base.isEmpty()) return QString();
    QString chemin = QUrl::fromPercentEncoding(chemin_url.section('?', 0, 0).section('#', 0, 0).toUtf8());
    if (chemin.contains(QChar(0)) || chemin.contains('\\')) return QString();
    for (const QString& partie : chemin.split('/', Qt::SkipEmptyParts))
        if (partie.startsWith('.')) return QString();
    const QFileInfo f(base + '/' + chemin);
    const QString reel = f.canonicalFilePath();
    if (reel.isEmpty() || !f.isFile() || !reel.startsWith(base + '/')) return QString();
    return reel;
}

void ServeurSiteLocal::Repond(QTcpSocket* s) {
    if (!s->canReadLine()) return;
    const QList<QByteArray> demande = s->readLine().trimmed().split(' ');
    QByteArray statut = "404 Not Found", corps, type = "text/plain";
    if (demande.size() >= 2 && (demande[0] == "GET" || demande[0] == "HEAD")) {
        const QString fichier = FichierDemande(m_racine, QString::fromLatin1(demande[1]));
        QFile f(fichier);
        if (!fichier.isEmpty() && f.open(QIODevice::ReadOnly)) {
            statut = "200 OK";
            corps = f.readAll();
            type = QMimeDatabase().mimeTypeForFile(fichier, QMimeDatabase::MatchExtension).name().toLatin1();
            // The site's pages and scripts are Windows-1252 text, as the generation writes them.
            if (type.startsWith("text/") || type.endsWith("javascript")) type += "; charset=windows-1252";
        }
        if (demande[0] == "HEAD") corps.clear();
    } else {
        statut = "405 Method Not Allowed";
    }
    s->write("HTTP/1.0 " + statut + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
             QByteArray::number(corps.size()) + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + corps);
    s->disconnectFromHost();
}
