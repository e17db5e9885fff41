/*
 * Turns a failed reply into one French sentence for the user, looking at the HTTP status first and
 * at Qt's network error after it.
 */
#include "web/ErreurReseau.h"

#include <QNetworkReply>

QString TexteErreurReseau(const QNetworkReply& reponse) {
    // When no HTTP answer came, the attribute is an invalid QVariant and toInt gives 0, so the
    // switch decides. The status must be tested first because Qt also sets an error for an answer
    // such as 404, which would otherwise end in the default text.
    const int statut = reponse.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (statut >= 400) return QStringLiteral("Le serveur a répondu par l'erreur HTTP ") + QString::number(statut);
    switch (reponse.error()) {
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("Connexion refusée");
    case QNetworkReply::RemoteHostClosedError: return QStringLiteral("Connexion fermée par le serveur");
    case QNetworkReply::HostNotFoundError: return QStringLiteral("Serveur introuvable");
    // A request is only cancelled here when its time ran out.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: return QStringLiteral("Le serveur ne répond pas (délai dépassé)");
    case QNetworkReply::SslHandshakeFailedError: return QStringLiteral("Echec de la connexion sécurisée");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError: return QStringLiteral("Réseau indisponible");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError: return QStringLiteral("Erreur du serveur mandataire (proxy)");
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError: return QStringLiteral("Adresse de la page incorrecte");
    default:
        // Errors without a sentence of their own keep Qt's number, for example "code 99" for an
        // unknown network error.
        return QStringLiteral("Erreur de communication avec le serveur (code ") +
               QString::number(int(reponse.error())) + ')';
    }
}
