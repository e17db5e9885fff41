#include "backup/DumpsMySql.h"

#include "core/Collection.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/MultiUser.h"
#include "platform/Systeme.h"
#include "web/ControlBD_MySql.h"
#include "web/RequetesMySql.h"
#include "web/frmMySql.h"

#include <QDir>

namespace DumpsMySql {

namespace {

QString PageDump(const ClassApplication& a, const Base& b) {
    return b.nom == QLatin1String("INTERNET") ? a.PhpDumpInt : a.PhpDump;
}

// The request window, modal; false when the dump was not written. interrompue tells a
// request the user broke off from one the page or the network refused.
bool Demande(const RequetesMySql::Requete& adresse, bool& interrompue) {
    EtatApplication& etat = G_frmMain();
    etat.G_OK_tmp = true;
    frmMySql f(etat.Fenetre);
    f.Initialisation(adresse, true);
    const int issue = f.exec();
    // Out of the trace mode the window closes itself once answered: a closing by the user
    // is a break, even one before the request went out.
    const bool trace = etat.G_Application && etat.G_Application->ModeTraceMySql;
    interrompue = issue == QDialog::Rejected && (!trace || !etat.G_OK_tmp);
    return etat.G_OK_tmp && !interrompue;
}

} // namespace

QList<Base> BasesADumper(const Collection<std::shared_ptr<ClassTable>>& tables, const ClassApplication& appli) {
    bool intranet = false, internet = false;
    for (qsizetype i = 0; i < tables.Count(); ++i) {
        const ClassTable& t = *tables.at(i);
        if (!t.TableDansBaseMySql) continue;
        if (t.Base_INTRANET_ou_INTERNET == QLatin1String("INTRANET")) intranet = true;
        if (t.Base_INTRANET_ou_INTERNET == QLatin1String("INTERNET")) internet = true;
    }
    QList<Base> bases;
    if (intranet && !appli.BaseSql.isEmpty() && !appli.PhpDump.isEmpty())
        bases << Base{QStringLiteral("INTRANET"), QStringLiteral("dump_base_1")};
    if (internet && !appli.BaseSqlInt.isEmpty() && !appli.PhpDumpInt.isEmpty())
        bases << Base{QStringLiteral("INTERNET"), QStringLiteral("dump_base_2")};
    return bases;
}

RequetesMySql::Requete Requete(const ClassApplication& appli, const Base& base, const QString& utilisateur,
                               const QString& ordi) {
    const RequetesMySql::Connexion c = RequetesMySql::ConnexionDe(appli, base.nom);
    RequetesMySql::Cles k{{QStringLiteral("TYPE_SERVEUR"), c.type_serveur}};
    k << RequetesMySql::BlocConnexion(c);
    k << qMakePair(QStringLiteral("nom_fichier"), base.dump + '_' + utilisateur)
      << qMakePair(QStringLiteral("utilisateur"), utilisateur) << qMakePair(QStringLiteral("ordi"), ordi);
    return RequetesMySql::Demande(PageDump(appli, base), k);
}

bool NomSimple(const QString& nom) {
    if (nom.isEmpty() || nom.startsWith(QLatin1Char('.'))) return false;
    for (const QChar c : nom)
        if (c.unicode() < 32 || c.unicode() == 127 || QStringLiteral("\\/:*?\"<>|").contains(c)) return false;
    return true;
}

Bilan SauveBasesMySql() {
    Bilan bilan;
    EtatApplication& etat = G_frmMain();
    if (!etat.G_Application) return bilan;
    const ClassApplication& appli = *etat.G_Application;
    const QList<Base> bases = BasesADumper(etat.G_ListeTables, appli);
    if (bases.isEmpty()) return bilan;
    const QString app = etat.G_AppPath;
    const QString dumps = app + QStringLiteral("\\Dumps");
    const QString& utilisateur = MultiUser::G_Utilisateur;
    if (!Disque::EstDossier(dumps) && !Disque::CreeDossier(dumps)) {
        bilan.echecs << QStringLiteral("création du dossier Dumps");
    } else if (!NomSimple(utilisateur)) {
        // The user's name becomes a file name on the server: a path in it would leave that folder.
        bilan.echecs << QStringLiteral("sauvegarde MySql: nom d'utilisateur inutilisable comme nom de fichier");
    } else {
        for (const Base& b : bases) {
            const QString quoi = QStringLiteral("sauvegarde de la base MySql ") + b.nom;
            bool interrompue = false;
            if (!Demande(Requete(appli, b, utilisateur, Plateforme::Systeme::NomOrdinateur()), interrompue)) {
                if (interrompue) {
                    bilan.interrompu = true;
                    bilan.echecs << quoi + QStringLiteral(" interrompue");
                    break;
                }
                bilan.echecs << quoi + QStringLiteral(" (réponse du serveur)");
                continue;
            }
            // The new dump lands beside the old one, which it replaces only once it is whole.
            const RequetesMySql::Connexion c = RequetesMySql::ConnexionDe(appli, b.nom);
            const QString final = b.dump + QStringLiteral(".sql");
            const QString recu = final + QStringLiteral(".recu");
            const QString chemin_recu = dumps + '\\' + recu;
            if (Disque::Existe(chemin_recu)) Disque::Supprime(chemin_recu);
            const bool local = c.type_serveur == QLatin1String("LOCAL");
            const bool arrive = ControlBD_MySql::RecupereFichier(local, c.interface, b.dump + '_' + utilisateur,
                                                                 dumps, recu) &&
                                Disque::Taille(chemin_recu) > 0;
            if (!arrive || !Disque::Renomme(chemin_recu, dumps + '\\' + final))
                bilan.echecs << quoi + QStringLiteral(" (transfert du fichier ") + final + ')';
            if (Disque::Existe(chemin_recu)) Disque::Supprime(chemin_recu);
        }
    }
    if (!app.isEmpty()) QDir::setCurrent(Disque::Local(app));
    return bilan;
}

} // namespace DumpsMySql
