#include "backup/SauvegardeLocale.h"

#include "core/Remplacement.h"
#include "core/Collection.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/cabinet/ControlCAB.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/MultiUser.h"

#include <QRegularExpression>
#include <cerrno>

namespace SauvegardeLocale {

namespace {

QString Joint(const QString& dossier, const QString& nom) {
    return dossier.endsWith('\\') ? dossier + nom : dossier + '\\' + nom;
}

QString DossierUtilisateur() {
    const QString app = G_frmMain().G_AppPath;
    return MultiUser::G_Utilisateur.isEmpty() ? app : Joint(app, MultiUser::G_Utilisateur);
}

// The archive holds every file of the working folder, byte for byte.
bool Relue(const QString& archive, const QString& travail, QStringList& echecs) {
    // Named after this process: a backup killed while it reads back leaves it to the next start.
    // It holds the secret files too: the folder and its files are their owner's alone.
    const QString verif = Disque::Provisoire(Joint(DossierUtilisateur(), QStringLiteral("verif_sauvegarde")),
                                             QStringLiteral("verif"));
    if (Disque::EstDossier(verif)) Disque::SupprimeDossier(verif);
    bool ok = G_ControlCAB().ExtractCAB(archive, verif, true);
    if (ok) {
        for (const QString& f : Remplacement::Fichiers(travail)) {
            if (Disque::LitOctets(Joint(travail, f)) != Disque::LitOctets(Joint(verif, f))) {
                echecs << QStringLiteral("relecture de l'archive: ") + f;
                ok = false;
            }
        }
    } else {
        echecs << QStringLiteral("relecture de l'archive ") + archive;
    }
    Disque::SupprimeDossier(verif);
    return ok;
}

// The working folders earlier versions named "<product> DD-MM-YY.en_cours" (or with blanks),
// without their process: nothing of this version writes them any more.
void SupprimeAnciensDossiersDeTravail(const QString& dossier, const QString& produit) {
    if (produit.isEmpty()) return;
    static const QRegularExpression forme(QStringLiteral("^ [0-9]{2}([- ])[0-9]{2}\\1[0-9]{2}\\.en_cours$"));
    for (const QString& d : Disque::Liste(dossier, produit + QStringLiteral(" *.en_cours"), Disque::Entrees::Dossiers))
        if (forme.match(d.mid(produit.size())).hasMatch()) Disque::SupprimeDossier(Joint(dossier, d));
}

// One entry per distinct non-empty value of that member of the tables, in table order.
QStringList Distincts(const Collection<std::shared_ptr<ClassTable>>& tables, QString ClassTable::*membre) {
    QStringList valeurs;
    for (qsizetype i = 0; i < tables.Count(); ++i) {
        const QString& v = (*tables.at(i)).*membre;
        if (!v.isEmpty() && !valeurs.contains(v)) valeurs << v;
    }
    return valeurs;
}

} // namespace

const QStringList& DossiersFixes() {
    static const QStringList dossiers = {QStringLiteral("FiltresUser"), QStringLiteral("Settings"),
                                         QStringLiteral("Params"), QStringLiteral("Dumps"),
                                         QStringLiteral("Historique")};
    return dossiers;
}

QString GetNomSauvegarde(const QString& dossier, const QString& nom_produit, const QDate& jour, bool tirets) {
    const QString sep = tirets ? QStringLiteral("-") : QStringLiteral(" ");
    return Joint(dossier, nom_produit + ' ' + jour.toString(QStringLiteral("dd")) + sep +
                              jour.toString(QStringLiteral("MM")) + sep + jour.toString(QStringLiteral("yy")));
}

bool FichierSauvegarde(const QString& nom) {
    static const QStringList fixes = {"ParamAppli", "Preferences.dat", "ParamInt.dat", "Params.txt", "variables.bd2",
                                      "install.dat", "password.dat",    "nofileinstance"};
    return fixes.contains(nom) || nom.startsWith(QLatin1String("nofilecle_")) ||
           nom.startsWith(QLatin1String("actualise_"));
}

void ProtegeSecrets(const QString& dossier) {
    for (const QString& f : Disque::Liste(dossier, QStringLiteral("*"), Disque::Entrees::Fichiers))
        if (Disque::FichierSecret(f)) Disque::RendPrive(Joint(dossier, f));
}

QStringList DossiersTables(const Collection<std::shared_ptr<ClassTable>>& tables) {
    return Distincts(tables, &ClassTable::dossier);
}

QStringList FichiersTablesALaRacine(const Collection<std::shared_ptr<ClassTable>>& tables) {
    QStringList fichiers;
    for (qsizetype i = 0; i < tables.Count(); ++i) {
        const ClassTable& t = *tables.at(i);
        if (t.dossier.isEmpty() && !t.NomFichier.isEmpty() && !t.NomFichier.contains('\\') &&
            !fichiers.contains(t.NomFichier))
            fichiers << t.NomFichier;
    }
    return fichiers;
}

QStringList FichiersTables(const Collection<std::shared_ptr<ClassTable>>& tables) {
    return Distincts(tables, &ClassTable::NomFichier);
}

QString TexteInfo(const QString& nom_produit, const QDate& jour) {
    return QStringLiteral("NOM_PRODUIT\t") + nom_produit + QStringLiteral("\r\nDATE_SAVE\t") +
           jour.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral("\r\n");
}

Bilan CreeSauvegarde(const QString& dossier, const QStringList& dossiers_coches, bool tirets,
                     const std::function<void()>& progression) {
    Bilan bilan;
    const auto avance = [&] {
        if (progression) progression();
    };
    const EtatApplication& etat = G_frmMain();
    const QString app = etat.G_AppPath;
    const QString produit = etat.G_Application ? etat.G_Application->NomProduit : QString();
    const QDate jour = QDate::currentDate();
    const QString base = GetNomSauvegarde(dossier, produit, jour, tirets);
    bilan.archive = base + QStringLiteral(".cab");
    // A working folder and an archive of their own: the day's earlier archive stays until
    // the new one is complete. Both are named after this process, so that those of a backup
    // killed midway go at the next backup into the folder.
    Disque::SupprimeAbandonnesDans(dossier);
    SupprimeAnciensDossiersDeTravail(dossier, produit);
    const QString travail = Disque::Provisoire(base, QStringLiteral("en_cours"));
    const QString provisoire = Disque::Provisoire(bilan.archive, QStringLiteral("nouveau"));
    if (Disque::EstDossier(travail)) Disque::SupprimeDossier(travail);
    // Each failure names its cause; the first one ends the backup, whose later steps would
    // only fail the same way (a full disk) and could not make a complete archive.
    const auto echec = [&](const QString& etape, int erreur) {
        bilan.echecs << (erreur != 0 ? etape + QStringLiteral(" (") + Disque::CauseErreur(erreur) + ')' : etape);
    };
    const auto fin = [&] {
        if (Disque::EstFichier(provisoire)) Disque::Supprime(provisoire);
        Disque::SupprimeDossier(travail);
        bilan.ok = bilan.echecs.isEmpty();
        return bilan;
    };
    // It gathers the secret files too: its owner's alone, as the archive.
    errno = 0;
    if (!Disque::CreeDossier(travail) || !Disque::RendPrive(travail)) {
        echec(QStringLiteral("création du dossier ") + travail, errno != 0 ? errno : EIO);
        return fin();
    }

    QStringList fichiers;
    for (const QString& f : Disque::Liste(app, QStringLiteral("*"), Disque::Entrees::Fichiers))
        if (FichierSauvegarde(f)) fichiers << f;
    for (const QString& f : FichiersTablesALaRacine(etat.G_ListeTables))
        if (!fichiers.contains(f) && Disque::EstFichier(Joint(app, f))) fichiers << f;
    {
        const Disque::Operation run;
        for (const QString& f : fichiers) {
            errno = 0;
            if (!Disque::Copie(Joint(app, f), Joint(travail, f))) {
                echec(QStringLiteral("copie de ") + f, errno != 0 ? errno : EIO);
                break;
            }
        }
    }
    avance();
    if (!bilan.echecs.isEmpty()) return fin();

    // The cabinet's own message has said what stopped it; a failed write is named again here.
    const auto cabinet = [&](const QString& nom) {
        if (G_ControlCAB().MakeCAB(Joint(app, nom), Joint(travail, nom + QStringLiteral(".cab")), true)) return true;
        echec(QStringLiteral("archive du dossier ") + nom, G_ControlCAB().ErreurEcriture);
        return false;
    };
    for (const QString& d : DossiersFixes()) {
        if (Disque::EstDossier(Joint(app, d)) && !cabinet(d)) return fin();
        avance();
    }
    for (const QString& d : dossiers_coches) {
        errno = 0;
        if (!Disque::EstDossier(Joint(app, d)) && !Disque::CreeDossier(Joint(app, d))) {
            echec(QStringLiteral("création du dossier ") + d, errno != 0 ? errno : EIO);
            return fin();
        }
        if (!cabinet(d)) return fin();
        avance();
    }
    errno = 0;
    if (!Disque::EcritTexte(Joint(travail, QStringLiteral("info.txt")), TexteInfo(produit, jour))) {
        echec(QStringLiteral("écriture de info.txt"), errno != 0 ? errno : EIO);
        return fin();
    }
    avance();

    // It holds the secrets: its owner's alone from its creation.
    if (!G_ControlCAB().MakeCAB(travail, provisoire, true, true)) {
        echec(QStringLiteral("écriture de l'archive ") + bilan.archive, G_ControlCAB().ErreurEcriture);
    } else if (Relue(provisoire, travail, bilan.echecs)) {
        errno = 0;
        if (!Disque::Renomme(provisoire, bilan.archive))
            echec(QStringLiteral("écriture de l'archive ") + bilan.archive, errno != 0 ? errno : EIO);
    }
    avance();
    return fin();
}

} // namespace SauvegardeLocale
