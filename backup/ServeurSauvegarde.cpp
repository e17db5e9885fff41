/*
 * Drives one FTP session, command by command, to list the backup folder and fetch chosen files
 * from it. Commande turns the asynchronous control into a call that returns once the command has
 * ended. Liste and Recupere both begin with Positionne, which enters the levels of m_base; from
 * there the walk and the fetch move by relative CDs and CDUPs, so each step depends on where the
 * one before left the session.
 */
#include "backup/ServeurSauvegarde.h"

#include "core/Disque.h"
#include "core/modele/ClassApplication.h"

#include <QEventLoop>

using namespace SauvegardeEnLigne;

ServeurSauvegarde::ServeurSauvegarde(const ClassApplication& a) {
    Session.InitTexteEtats();
    Session.host = a.Archivage_HostFTP;
    Session.user = a.Archivage_UserFTP;
    Session.password = a.Archivage_PassFTP;
    Session.PrepareSessionFTP();
    m_base = Niveaux(a.Archivage_RepFTP) + Niveaux(a.Archivage_Dossier);
    // SurEtat is looked up at each signal, so it can be set after construction.
    QObject::connect(&Session.Internet, &InternetFTP::StateChanged, [this](short e) {
        if (SurEtat) SurEtat(e);
    });
}

QString ServeurSauvegarde::Texte(const QString& quoi) const {
    const QString raison = Session.Internet.ResponseInfo();
    return quoi + QStringLiteral(" (serveur ") + Session.host + ')' + (raison.isEmpty() ? QString() : " : " + raison);
}

bool ServeurSauvegarde::Commande(const QString& commande) {
    Session.CommandeEnCours = commande;
    QEventLoop boucle;
    short fin = 0;
    // The end state may arrive while Lance is still running, hence the connection made before it
    // and the test of fin: a quit sent before exec has no effect, and the loop would wait on.
    // State 12 counts as success, 11 as failure; Progression is called for both.
    const auto c = QObject::connect(&Session.Internet, &InternetFTP::StateChanged, &boucle, [&](short e) {
        if (e == 12 || e == 11) {
            fin = e;
            boucle.quit();
        }
    });
    Session.Lance(commande);
    if (fin == 0) boucle.exec();
    QObject::disconnect(c);
    if (Progression) Progression();
    return fin == 12;
}

// Climbs by depth, then compares names: from base/client/A/B with m_base holding base and client,
// two CDUPs lead back. A session no deeper than m_base but elsewhere sends nothing and gets false.
bool ServeurSauvegarde::RetourBase() {
    while (Session.Internet.DossierDistant().size() > m_base.size())
        if (!Commande(QStringLiteral("CDUP"))) return false;
    return Session.Internet.DossierDistant() == m_base;
}

bool ServeurSauvegarde::Positionne() {
    Erreur.clear();
    if (m_base.isEmpty()) {
        Erreur = QStringLiteral("ERREUR Archivage_Dossier");
        return false;
    }
    for (const QString& n : m_base)
        if (!Commande(CommandesFTP::Cd(n))) {
            Erreur = Texte(QStringLiteral("Erreur connexion FTP"));
            return false;
        }
    if (!Commande(QStringLiteral("PWD"))) {
        Erreur = Texte(QStringLiteral("Erreur connexion FTP"));
        return false;
    }
    const QString pwd = Session.Internet.GetChunk(1024);
    // The slash makes the whole name count: with client as last level, /base/client passes and
    // /base/oldclient does not.
    if (!pwd.endsWith('/' + m_base.last())) {
        Erreur = QStringLiteral("Erreur lors du positionnement dans le dossier de sauvegarde !");
        return false;
    }
    return true;
}

bool ServeurSauvegarde::Liste(QStringList& fichiers, QStringList& refuses) {
    fichiers.clear();
    if (!Positionne()) return false;
    return ListeDossier(QStringLiteral("."), QString(), fichiers, refuses);
}

bool ServeurSauvegarde::ListeDossier(const QString& prefixe, const QString& dossier, QStringList& fichiers,
                                     QStringList& refuses) {
    if (Arrete()) return false;
    if (!dossier.isEmpty() && !Commande(CommandesFTP::Cd(dossier))) {
        Erreur = Texte(QStringLiteral("Erreur connexion FTP"));
        return false;
    }
    if (!Commande(QStringLiteral("DIR"))) {
        Erreur = Texte(QStringLiteral("Erreur connexion FTP"));
        return false;
    }
    // The reply is read up to its empty chunk before a subfolder is entered, as the recursion
    // sends its own DIR on the same session.
    QString reponse;
    for (QString morceau = Session.Internet.GetChunk(1024); !morceau.isEmpty();
         morceau = Session.Internet.GetChunk(1024))
        reponse += morceau;
    // The first call has "." and "", so its files keep plain names; subfolder A is then called
    // with "" and A, giving A, and B inside it with A and B, giving A/B.
    const QString ici = prefixe == QLatin1String(".") || prefixe.isEmpty() ? dossier : prefixe + '/' + dossier;
    for (const QString& e : Entrees(reponse)) {
        const bool sous = e.endsWith('/');
        const QString nom = sous ? e.chopped(1) : e;
        // A hostile name never reaches a command or a local path.
        if (sous ? !NomSur(nom) : !NomListeSur(nom)) {
            refuses << (ici.isEmpty() ? e : ici + '/' + e);
            continue;
        }
        if (sous) {
            if (!ListeDossier(ici, nom, fichiers, refuses)) return false;
        } else {
            fichiers << (ici.isEmpty() ? nom : ici + '/' + nom);
        }
    }
    // Back to the parent, so that the caller's next CD starts from the folder it is listing.
    if (!dossier.isEmpty() && !Commande(QStringLiteral("CDUP"))) return false;
    return true;
}

QList<Etape> ServeurSauvegarde::Recupere(const QList<Etape>& etapes, const QString& R, QStringList& echecs) {
    QList<Etape> recus;
    Erreur.clear();
    if (!Positionne()) return recus;
    bool dossier_ok = true;
    for (const Etape& e : etapes) {
        if (Arrete()) return recus;
        if (e.dossier) {
            // The CDs of a folder step count from the backup folder. Once one fails the rest are
            // skipped, and the files up to the next folder step go to echecs without a GET, since
            // the session is not where they expect it.
            dossier_ok = RetourBase();
            for (const QString& c : e.commandes)
                if (dossier_ok) dossier_ok = Commande(c);
            Disque::CreeDossier(R + '\\' + e.dossier_local);
            continue;
        }
        const QString local = R + '\\' + e.fichier_local;
        // A file whose name took the application's spelling may go to another local folder
        // than the server's one.
        if (!e.dossier_local.isEmpty()) Disque::CreeDossier(R + '\\' + e.dossier_local);
        if (Disque::Existe(local)) Disque::Supprime(local);
        if (!dossier_ok || !Commande(CommandesFTP::Get(e.distant, local))) {
            echecs << QString(e.fichier_local).replace('\\', '/') + QStringLiteral(" : ") +
                          (dossier_ok ? Session.Internet.ResponseInfo() : QStringLiteral("dossier inaccessible"));
            continue;
        }
        recus << e;
    }
    return recus;
}

void ServeurSauvegarde::Ferme() { Session.Lance(QStringLiteral("CLOSE")); }
