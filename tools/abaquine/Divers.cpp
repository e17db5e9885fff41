/*
 * Wraps window placement, file access and program starts for the calculator, and works out which
 * program opens a file from the desktop's own association files. For that search, ProgrammeAssocie
 * finds the MIME type, Applications gathers entry names for it through LignesSection, CheminEntree
 * locates each entry, and ProgrammeDeLEntree takes the program out of it. Paths come in two forms:
 * Disque::Local converts one before it goes to Qt or to a process, and Disque::Programme converts
 * in the other direction.
 */
#include "tools/abaquine/Divers.h"

#include "core/Disque.h"
#include "platform/Messages.h"
#include "platform/Processus.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>

namespace Abaquine::Divers {

namespace {

// The lines of a "[section]" of a desktop-style key file, as "key=value" texts.
QStringList LignesSection(const QString& cheminLocal, const QString& section) {
    const auto octets = Disque::LitOctets(Disque::Programme(cheminLocal));
    // A file that cannot be read counts as one without entries, so callers may pass paths that do
    // not exist.
    if (!octets) return {};
    QStringList lignes;
    bool dedans = false;
    for (QString ligne : QString::fromUtf8(*octets).split('\n')) {
        ligne = ligne.trimmed();
        if (ligne.startsWith('[')) {
            // Any other header ends the section; if the same header comes again later, its lines
            // are added too.
            dedans = ligne == '[' + section + ']';
            continue;
        }
        if (dedans && ligne.contains('=')) lignes << ligne;
    }
    return lignes;
}

// Desktop-entry names listed for the type under that section of the files.
QStringList Applications(const QStringList& fichiers, const QString& section, const QString& type) {
    // Names keep the order of the files and of each line, which is the order of preference;
    // duplicates are kept.
    QStringList noms;
    for (const QString& fichier : fichiers) {
        for (const QString& ligne : LignesSection(fichier, section)) {
            // Never -1, since LignesSection keeps only lines with "=". For
            // "text/plain=a.desktop;b.desktop;" the result is two names, the empty part after the
            // last ";" being skipped.
            const qsizetype egal = ligne.indexOf('=');
            if (ligne.left(egal).trimmed() != type) continue;
            for (const QString& nom : ligne.mid(egal + 1).split(';', Qt::SkipEmptyParts)) noms << nom.trimmed();
        }
    }
    return noms;
}

// The first folder that holds the entry wins, and Qt lists the user's own folder ahead of the
// system ones. The path returned is in local form.
QString CheminEntree(const QString& nom) {
    for (const QString& dossier : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        const QString chemin = dossier + '/' + nom;
        if (Disque::EstFichier(Disque::Programme(chemin))) return chemin;
    }
    return {};
}

// The program of an entry's "Exec" line: its first word, quotes removed.
QString ProgrammeDeLEntree(const QString& chemin) {
    for (const QString& ligne : LignesSection(chemin, QStringLiteral("Desktop Entry"))) {
        if (!ligne.startsWith(QLatin1String("Exec="))) continue;
        const QString commande = ligne.mid(5).trimmed();
        if (commande.startsWith('"')) {
            // A quoted program may contain spaces: "/opt/My App/run" %f gives /opt/My App/run.
            // Without a closing quote the whole rest is taken; without quotes, viewer %f gives
            // viewer.
            const qsizetype fin = commande.indexOf('"', 1);
            return fin < 0 ? commande.mid(1) : commande.mid(1, fin - 1);
        }
        return commande.section(' ', 0, 0);
    }
    return {};
}

} // namespace

void PlaceAuPremierPlan(QWidget* fenetre, int largeurPixels, int hauteurPixels) {
    if (!fenetre) return;
    // Changing a window flag hides a window that is already visible, so show() has to come last.
    // The no-activation attribute must also be set before it.
    fenetre->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    fenetre->setAttribute(Qt::WA_ShowWithoutActivating, true);
    fenetre->setGeometry(100, 100, largeurPixels, hauteurPixels);
    fenetre->show();
}

bool IsFichierPresent(const QString& chemin) { return Disque::EstFichier(chemin); }

bool CreeFichierTexte(const QString& texte, const QString& chemin) {
    if (Disque::EcritTexte(chemin, texte)) return true;
    Plateforme::MsgBox(QString::fromUtf8("Erreur lors de l'écriture du fichier: ") + chemin, Plateforme::Boutons::OK,
                       QStringLiteral("Attention"), Plateforme::Icone::Exclamation);
    return false;
}

bool EffaceFichier(const QString& chemin) { return Disque::Supprime(chemin); }

void LanceProgramme(const QString& programme, const QString& argument) {
    if (!IsFichierPresent(programme)) {
        Plateforme::MsgBox(QStringLiteral("Erreur: Outils inexistant: ") + programme, Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        return;
    }
    // The argument goes as one argument of its own: nothing in it is read as a command.
    QStringList arguments;
    // The switch has to precede the file. The comparison covers the last 12 characters and is
    // case-sensitive.
    if (programme.right(12) == QLatin1String("POWERPNT.EXE")) arguments << QStringLiteral("/s");
    arguments << argument;
    Plateforme::Processus::Lance(Disque::Local(programme), arguments);
}

QString ProgrammeAssocie(const QString& chemin) {
    if (chemin.isEmpty() || !Disque::EstFichier(chemin)) return {};
    // Only the file name decides the type; the contents are not read. An unknown extension gives
    // Qt's general binary type, not an empty name, and the search goes on with that.
    const QString type = QMimeDatabase().mimeTypeForFile(Disque::Local(chemin), QMimeDatabase::MatchExtension).name();
    if (type.isEmpty()) return {};
    // The desktop's choices first (mimeapps.list of the configuration, then of the data
    // folders), then every program that declares the type.
    QStringList listes;
    for (const QString& d : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        listes << d + QStringLiteral("/mimeapps.list");
    QStringList dossiersApplications = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString& d : dossiersApplications) listes << d + QStringLiteral("/mimeapps.list");
    QStringList defauts;
    for (const QString& d : dossiersApplications) defauts << d + QStringLiteral("/defaults.list");
    QStringList caches;
    for (const QString& d : dossiersApplications) caches << d + QStringLiteral("/mimeinfo.cache");
    QStringList candidats = Applications(listes, QStringLiteral("Default Applications"), type);
    candidats << Applications(defauts, QStringLiteral("Default Applications"), type);
    candidats << Applications(caches, QStringLiteral("MIME Cache"), type);
    // The first candidate with both an entry file and a program that can be found is taken, so a
    // preferred application that is no longer installed gives way to the next.
    for (const QString& nom : candidats) {
        const QString entree = CheminEntree(nom);
        if (entree.isEmpty()) continue;
        const QString programme = ProgrammeDeLEntree(entree);
        if (programme.isEmpty()) continue;
        const QString trouve = Plateforme::Processus::TrouveProgramme(programme);
        if (!trouve.isEmpty()) return Disque::Programme(QFileInfo(trouve).absoluteFilePath());
    }
    return {};
}

QString DossierProgramme(const QString& argv0) {
    QString chemin = argv0;
    // A bare name was found through PATH, so it is searched there again. A name with "/" is
    // resolved against the current folder, so call this before that folder changes.
    if (!chemin.contains('/')) {
        const QString trouve = QStandardPaths::findExecutable(chemin);
        if (!trouve.isEmpty()) chemin = trouve;
    }
    // The folder as invoked: a symlink is not followed.
    QString programme = Disque::Programme(QDir::cleanPath(QFileInfo(chemin).absolutePath()));
    while (programme.size() > 1 && programme.endsWith('\\')) programme.chop(1);
    return programme;
}

} // namespace Abaquine::Divers
