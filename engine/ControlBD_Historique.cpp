// Start-up housekeeping on whole files: one history copy per weekday of the tables that ask
// for it, and the daily "QZ" materials update files of the update folder.
#include "engine/ControlBD.h"

#include "core/modele/ClassTable.h"
#include "core/Dates.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/services/DiversFichiers.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "platform/Messages.h"
#include "platform/Systeme.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

namespace {

QString DossierMaj() {
    const auto& appli = G_frmMain().G_Application;
    return appli ? appli->PathDossierMajMat : QString();
}

// Copies the table file beside the copy, checks the size, then renames it over the copy:
// a failed or cut copy is shown and leaves last week's copy as it was.
void CopieVerifiee(const QString& fichier, const QString& copie) {
    const QString temporaire = Divers::DossierDuFichier(copie) + QStringLiteral("\\~") + Divers::NomDuFichier(copie) +
                               '.' + QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".copie");
    if (!Divers::CopieFichier(fichier, temporaire)) {
        if (Disque::Existe(temporaire)) Disque::Supprime(temporaire);
        return;
    }
    const qint64 attendue = Disque::Taille(fichier);
    const qint64 taille = Disque::Taille(temporaire);
    if (taille == attendue && Disque::Renomme(temporaire, copie)) return;
    if (Disque::Existe(temporaire)) Disque::Supprime(temporaire);
    Plateforme::MsgBox(QStringLiteral("Erreur copie fichier: \r\nSource: ") + fichier + QStringLiteral("\r\nDest.: ") + copie +
                           QStringLiteral("\r\nErreur: taille de la copie incorrecte: ") + QString::number(taille) +
                           QStringLiteral(" à la place de ") + QString::number(attendue),
                       Plateforme::Boutons::OK, QStringLiteral("Attention"));
}

} // namespace

void ControlBD::GestionHistorique() {
    const QString jour = QLocale::system().toString(QDate::currentDate(), QStringLiteral("dddd"));
    const QString& app = G_frmMain().G_AppPath;
    const QString historique = app + QStringLiteral("\\Historique");
    if (!Divers::DossierExiste(historique)) Disque::CreeDossier(historique);

    for (const auto& table : G_frmMain().G_ListeTables) {
        if (!table || !table->GestionHistorique) continue;
        const QString fichier = app + '\\' + table->NomFichier;
        if (!Divers::FichierExiste(fichier)) continue;
        const QString copie = historique + '\\' + QString(table->NomFichier).replace('\\', '_') + '_' + jour;
        // The copy carries the table file's modification time: the same calendar day means
        // the table has not changed since the copy was made.
        if (Divers::FichierExiste(copie) &&
            Disque::DateModification(fichier).date().daysTo(Disque::DateModification(copie).date()) == 0)
            continue;
        CopieVerifiee(fichier, copie);
    }
}

QString ControlBD::GetNomFichierMaj_Brisquemont() {
    const QString dossier = DossierMaj();
    if (!Divers::DossierExiste(dossier)) {
        Plateforme::MsgBox(QStringLiteral("Erreur mise à jour des matériaux: le dossier ") + dossier +
                               QStringLiteral(" n'existe pas !"),
                           Plateforme::Boutons::OK);
        return QString();
    }
    // "DD/MM/YY" -> "YYMMDD".
    const QString date = Dates::NormaliseDate(Plateforme::Systeme::DateEnTexte(QDate::currentDate()));
    const QString six = date.mid(6, 2) + date.mid(3, 2) + date.mid(0, 2);
    const QStringList noms = Disque::Liste(dossier, QStringLiteral("ficQBR*") + six + QStringLiteral("*.xml"));
    return noms.isEmpty() ? QString() : dossier + '\\' + noms.first();
}

QString ControlBD::MenageFichiersMaj_Brisquemont() {
    const QString dossier = DossierMaj();
    if (!Divers::DossierExiste(dossier)) return QString();
    for (const QString& nom : Disque::Liste(dossier, QStringLiteral("ficQBR*.xml"))) Disque::Supprime(dossier + '\\' + nom);
    return QString();
}
