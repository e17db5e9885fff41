#include "core/services/DiversParametres.h"

#include "core/ControlFichier.h"
#include "core/Dates.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/chryptage.h"
#include "core/cryptageV2.h"
#include "core/modele/ClassApplication.h"
#include "platform/Messages.h"
#include "platform/Reglages.h"
#include "platform/Systeme.h"

#include <QDate>
#include <QDir>
#include <QStringList>

namespace Divers {

namespace {

QString DossierSettings() { return G_frmMain().G_AppPath + QStringLiteral("\\Settings"); }
QString FichierInstall() { return G_frmMain().G_AppPath + QStringLiteral("\\install.dat"); }

// The key names a file of "Settings": it may not lead out of it.
bool CleValide(const QString& cle) {
    return !cle.isEmpty() && !cle.contains('\\') && !cle.contains('/') && !cle.contains(QStringLiteral(".."));
}

// Tried 12 times, then "Erreur lors de l'écriture du fichier: " and the path.
bool EcritAvecEssais(const QByteArray& octets, const QString& chemin) {
    for (int compteur = 0;; ++compteur) {
        if (Disque::EcritOctets(chemin, octets)) return true;
        if (compteur > 10) {
            Plateforme::MsgBox(QStringLiteral("Erreur lors de l'écriture du fichier: ") + chemin, Plateforme::Boutons::OK);
            return false;
        }
    }
}

} // namespace

bool EcritFichierTexte(const QString& contenu, const QString& chemin) {
    bool ansi = false;
    const QByteArray octets = Codec::VersAnsi(contenu, &ansi);
    if (!ansi) {
        Plateforme::MsgBox(QStringLiteral("Erreur lors de l'écriture du fichier: ") + chemin, Plateforme::Boutons::OK);
        return false;
    }
    return EcritAvecEssais(octets, chemin);
}

bool EcritFichierTexte(const QString& contenu, const QString& chemin, Codec::Forme forme) {
    return EcritAvecEssais(Codec::VersAnsi(contenu, forme), chemin);
}

void CopieFichierTexte(const QString& source, const QString& cible, const QString&, const QString&, const QString&,
                       const QString&, const QString&) {
    if (!FichierExiste(source)) return;
    const auto octets = Disque::LitOctets(source);
    if (!octets) throw ErreurFichier(QStringLiteral("Lecture impossible du fichier ") + source, source);
    QList<QByteArray> lignes = octets->split('\n');
    if (lignes.last().isEmpty()) lignes.removeLast();
    QByteArray copie;
    copie.reserve(octets->size() + lignes.size() + 2);
    for (QByteArray& ligne : lignes) {
        if (ligne.endsWith('\r')) ligne.chop(1);
        copie += ligne;
        copie += "\r\n";
    }
    if (!Disque::EcritOctets(cible, copie))
        throw ErreurFichier(QStringLiteral("Écriture impossible du fichier ") + cible, cible);
}

void CreeDossiers(const QString& chemin_relatif) {
    QString chemin = G_frmMain().G_AppPath;
    for (const QString& morceau : chemin_relatif.split('\\')) {
        if (morceau.isEmpty()) continue;
        chemin += '\\' + morceau;
        Disque::CreeDossier(chemin);
    }
}

void VaDossierAppli() {
    const QString app = G_frmMain().G_AppPath;
    if (app.isEmpty()) return;
    QDir::setCurrent(Disque::Local(app));
}

QString LitParametre(const QString& cle) {
    if (!CleValide(cle)) return QString();
    const QString fichier = DossierSettings() + '\\' + cle;
    if (FichierExiste(fichier)) return LitFichierTexte(fichier);
    const auto& application = G_frmMain().G_Application;
    if (!application) throw ErreurFichier(QStringLiteral("Paramètres de l'application non chargés"), fichier);
    const QString valeur = Plateforme::Reglages::Lit(application->NomClient, QStringLiteral("Settings"), cle);
    if (!valeur.isEmpty()) EcritParametre(cle, valeur);
    return valeur;
}

bool EcritParametre(const QString& cle, const QString& valeur) {
    if (!CleValide(cle)) return false;
    const QString dossier = DossierSettings();
    if (!DossierExiste(dossier)) Disque::CreeDossier(dossier);
    return Disque::EcritTexte(dossier + '\\' + cle, valeur);
}

void EcritDateInstall() {
    try {
        const QString fichier = FichierInstall();
        if (FichierExiste(fichier)) return;
        const QString jour = Dates::NormaliseDate(Plateforme::Systeme::DateEnTexte(QDate::currentDate()));
        const QString clair = QStringLiteral("DATE_INSTALL\t") + jour + QStringLiteral("\r\n");
        Disque::EcritTexte(fichier, QLatin1String(chryptage::PrefixeChrypt) + chryptage::ChrypteTexteB(clair));
    } catch (const std::exception&) {
    }
}

QString LitDateInstall() {
    if (!G_frmMain().Fenetre) return QString();
    try {
        ControlFichier lecteur;
        const QString texte = cryptageV2::ChargeFichierBD2(FichierInstall(), lecteur);
        QString date;
        for (const QString& ligne : texte.split(QStringLiteral("\r\n"))) {
            const QStringList champs = ligne.split('\t');
            if (champs.size() >= 2 && champs[0] == QLatin1String("DATE_INSTALL")) date = champs[1];
        }
        return date;
    } catch (const std::exception&) {
        return QString();
    }
}

} // namespace Divers
