#include "web/SessionFTP.h"

void SessionFTP::InitTexteEtats() {
    for (int i = 0; i <= 100; ++i) TexteEtat[size_t(i)] = QStringLiteral("Code INCONNU: ") + QString::number(i);
    const char* const textes[] = {
        "Aucun etat à signaler",
        "Le logiciel recherche l'adresse IP de l'ordinateur hôte spécifié",
        "Le logiciel a trouvé l'adresse IP de l'ordinateur hôte spécifié",
        "Le logiciel est en cours de connexion avec l'ordinateur hôte",
        "La connexion avec l'ordinateur hôte est réussie",
        "Le logiciel envoie une demande à l'ordinateur hôte",
        "Le logiciel a envoyé la demande avec succès",
        "Le logiciel reçoit une réponse en provenance de l'ordinateur hôte",
        "Le logiciel reçoit avec succès une réponse en provenance de l'ordinateur hôte",
        "Le logiciel est en cours de déconnexion avec l'ordinateur hôte",
        "La déconnexion avec l'ordinateur hôte est réussie",
        "Une erreur s'est produite lors de la communication avec l'ordinateur hôte",
        "L'exécution de la demande est terminée et toutes les données ont été reçues",
    };
    for (size_t i = 0; i < std::size(textes); ++i) TexteEtat[i] = QString::fromUtf8(textes[i]);
}

void SessionFTP::PrepareSessionFTP() {
    Internet.URL = port.isEmpty() ? QStringLiteral("ftp://") + host : QStringLiteral("ftp://") + host + ':' + port;
    Internet.UserName = user;
    Internet.Password = password;
}

QString SessionFTP::TexteReponse() const {
    return QString::number(Internet.ResponseCode()) + ':' + Internet.ResponseInfo();
}

QString SessionFTP::TexteLoginEnClair() const {
    return QStringLiteral("Le serveur FTP ") + Internet.URL.mid(6) +
           QStringLiteral(" ne propose pas de connexion chiffrée (TLS) : l'identifiant et le mot de passe ont été "
                          "envoyés en clair.");
}

QString SessionFTP::FinAvecNotice(const QString& message, const QString& notice) {
    return notice.isEmpty() ? message : message + QStringLiteral("\r\n\r\n") + notice;
}

QString SessionFTP::Etat(short etat) const {
    if (etat >= 0 && etat <= 100) return TexteEtat[size_t(etat)];
    return QStringLiteral("Code INCONNU: ") + QString::number(etat);
}

namespace CommandesFTP {
QString Guillemets(const QString& nom) { return '"' + nom + '"'; }
QString Mkdir(const QString& nom) { return QStringLiteral("MKDIR ") + Guillemets(nom); }
QString Cd(const QString& nom) { return QStringLiteral("CD ") + Guillemets(nom); }
QString Put(const QString& local, const QString& distant) {
    return QStringLiteral("PUT ") + Guillemets(local) + ' ' + Guillemets(distant);
}
QString Get(const QString& distant, const QString& local) {
    return QStringLiteral("GET ") + Guillemets(distant) + ' ' + Guillemets(local);
}
} // namespace CommandesFTP
