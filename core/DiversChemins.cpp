/*
 * Takes program paths apart, matches names against wildcard patterns and puts simple file tests,
 * reads and deletions in front of Disque. The name and folder functions work on the text alone, so
 * a path need not exist. Those that reach the disk first turn away an empty path, and the
 * existence tests also turn away wildcards; size, text reading and file comparison build on these
 * tests. Relative paths depend on G_AppPath, read at each call, so it must be set before
 * CheminAbsolu is used.
 */
#include "core/DiversChemins.h"

#include "core/Disque.h"
#include "core/EtatApplication.h"

#include "platform/Systeme.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdlib>
#include <limits>

namespace Divers {

namespace {

bool AJoker(const QString& nom) { return nom.contains('*') || nom.contains('?'); }

// "*" and "?" as the platform's file patterns read them, letters compared without case.
bool Correspond(const QString& motif, qsizetype i, const QString& nom, qsizetype j) {
    while (i < motif.size()) {
        const QChar m = motif[i];
        if (m == '*') {
            while (i < motif.size() && motif[i] == '*') ++i;
            if (i == motif.size()) return true;
            // The star may take nothing or any run of characters, so the rest of the pattern is
            // tried at each later position: "*.txt" on "a.b.txt" fails at the first dot and
            // succeeds at the second.
            for (qsizetype k = j; k <= nom.size(); ++k)
                if (Correspond(motif, i, nom, k)) return true;
            return false;
        }
        if (j >= nom.size()) return false;
        if (m != '?' && m.toCaseFolded() != nom[j].toCaseFolded()) return false;
        ++i;
        ++j;
    }
    // The pattern is used up; the name must be too, or "ab" would match "abc".
    return j == nom.size();
}

bool CorrespondMotif(const QString& motif, const QString& nom) {
    if (Correspond(motif, 0, nom, 0)) return true;
    // "nom.*" also takes a name without extension, as "*.*" takes every file.
    if (motif.endsWith(QStringLiteral(".*")) && !nom.contains('.'))
        return Correspond(motif.left(motif.size() - 2), 0, nom, 0);
    return false;
}

} // namespace

// "./img/mon%20site.htm" becomes ".\img\mon site.htm", then "img\mon site.htm". Other percent
// sequences pass unchanged, and ".\" alone is kept.
QString UrlVersChemin(const QString& url) {
    QString resultat;
    resultat.reserve(url.size());
    for (qsizetype i = 0; i < url.size(); ++i) {
        const QChar c = url[i];
        if (c == '/') {
            resultat += '\\';
        } else if (QStringView(url).mid(i, 3) == u"%20") {
            resultat += ' ';
            i += 2;
        } else {
            resultat += c;
        }
    }
    if (resultat.size() > 2 && resultat.startsWith(QStringLiteral(".\\"))) resultat.remove(0, 2);
    return resultat;
}

QString NomDuFichier(const QString& chemin) {
    if (chemin.isEmpty()) return QString();
    return chemin.mid(chemin.lastIndexOf('\\') + 1);
}

// Only the last component is split, so a dot in a folder name does not count: "a.tar.gz" gives
// "gz", ".htaccess" gives "htaccess", and "nom." gives an empty text.
QString Extension(const QString& chemin) {
    const QStringList morceaux = NomDuFichier(chemin).split('.');
    return morceaux.size() >= 2 ? morceaux.last() : QString();
}

QString BaseNom(const QString& chemin) {
    if (chemin.isEmpty()) return QString();
    const QString nom = NomDuFichier(chemin);
    const QString ext = Extension(chemin);
    // A name ending in a dot has an empty extension and so comes back whole, dot included.
    if (ext.isEmpty()) return nom;
    return nom.left(nom.size() - ext.size() - 1);
}

QString DossierDuFichier(const QString& chemin) {
    return chemin.contains('\\') ? DossierOuVide(chemin) : QStringLiteral(".");
}

// A file directly under the root ("\a.txt") gives an empty text too, so the result does not tell
// the root from a missing separator.
QString DossierOuVide(const QString& chemin) {
    const qsizetype p = chemin.lastIndexOf('\\');
    return p < 0 ? QString() : chemin.left(p);
}

bool EstCheminAbsolu(const QString& chemin) {
    // Here the root is "\"; a folder typed or chosen in the system's form starts with "/".
    return chemin.startsWith('\\') || chemin.startsWith('/') || (chemin.size() > 1 && chemin[1] == ':');
}

// An empty path gives the application folder followed by "\"; ".." parts are not resolved here.
QString CheminAbsolu(const QString& chemin) {
    return EstCheminAbsolu(chemin) ? chemin : G_frmMain().G_AppPath + '\\' + chemin;
}

// Leading separators are counted apart and the other parts kept as a stack: "C:\a\.\b\..\c" ends
// as "C:\a\c". A relative path that cancels out, such as "a\..", also gives an empty text.
QString CheminNormalise(const QString& chemin) {
    qsizetype debut = 0;
    while (debut < chemin.size() && (chemin[debut] == '\\' || chemin[debut] == '/')) ++debut;
    QStringList parties;
    bool lecteur = false;
    QString partie;
    const auto range = [&] {
        if (partie.isEmpty() || partie == QLatin1String(".")) {
        } else if (partie == QLatin1String("..")) {
            // With a drive, the first entry must stay: "C:\.." is refused just as "..\x" is.
            if (parties.isEmpty() || (lecteur && parties.size() == 1)) return false;
            parties.removeLast();
        } else {
            // "C:" first, from no root: the drive, which no ".." climbs above.
            if (parties.isEmpty() && debut == 0 && partie.size() == 2 && partie[1] == ':') lecteur = true;
            parties << partie;
        }
        partie.clear();
        return true;
    };
    for (qsizetype i = debut; i < chemin.size(); ++i) {
        const QChar c = chemin[i];
        if (c != '\\' && c != '/') {
            partie += c;
        } else if (!range()) {
            return QString();
        }
    }
    // No separator follows the last part, so it is handled here; a final ".." can still fail.
    if (!range()) return QString();
    return QString(debut, QLatin1Char('\\')) + parties.join('\\');
}

bool EstDansDossier(const QString& chemin, const QString& dossier) {
    const QString c = CheminNormalise(chemin), d = CheminNormalise(dossier);
    if (c.isEmpty() || d.isEmpty()) return false;
    // The added "\" keeps "C:\site2" from counting as inside "C:\site"; a root already ends with
    // one.
    return c == d || c.startsWith(d.endsWith('\\') ? d : d + '\\');
}

void SupprimeDossier(const QString& chemin) {
    if (chemin.isEmpty()) return;
    Disque::SupprimeDossier(chemin);
}

bool SupprimeFichier(const QString& chemin) {
    if (chemin.isEmpty()) return false;
    const QString nom = NomDuFichier(chemin);
    if (!AJoker(nom)) return Disque::EstFichier(chemin) && Disque::Supprime(chemin);
    const qsizetype p = chemin.lastIndexOf('\\');
    // For "\*.tmp" the text before the separator is empty, so the root is named explicitly.
    const QString dossier = p < 0 ? QStringLiteral(".") : (p == 0 ? QStringLiteral("\\") : chemin.left(p));
    if (AJoker(dossier) || !Disque::EstDossier(dossier)) return false;
    bool trouve = false;
    bool ok = true;
    // All names are listed and filtered here so that the ".*" rule of CorrespondMotif applies. A
    // failed deletion does not stop the others.
    for (const QString& entree : Disque::Liste(dossier, QStringLiteral("*"), Disque::Entrees::Fichiers)) {
        if (!CorrespondMotif(nom, entree)) continue;
        trouve = true;
        if (!Disque::Supprime(dossier + '\\' + entree)) ok = false;
    }
    return trouve && ok;
}

bool FichierExiste(const QString& chemin) {
    if (chemin.isEmpty() || AJoker(chemin)) return false;
    return Disque::EstFichier(chemin);
}

bool DossierExiste(const QString& chemin) {
    if (chemin.isEmpty() || AJoker(chemin)) return false;
    return Disque::EstDossier(chemin);
}

bool IsMemeFichier(const QString& chemin1, const QString& chemin2) {
    if (!FichierExiste(chemin1) || !FichierExiste(chemin2)) return false;
    const qint64 t1 = Disque::Taille(chemin1);
    const qint64 t2 = Disque::Taille(chemin2);
    if (t1 < 0 || t2 < 0 || t1 != t2) return false;
    const QDateTime d1 = Disque::DateModification(chemin1);
    const QDateTime d2 = Disque::DateModification(chemin2);
    if (!d1.isValid() || !d2.isValid()) return false;
    // File times count whole seconds.
    return std::llabs(d1.toSecsSinceEpoch() - d2.toSecsSinceEpoch()) <= 30;
}

QString LitFichierTexte(const QString& chemin) {
    if (!FichierExiste(chemin)) return QString();
    auto texte = Disque::LitTexte(chemin);
    if (!texte) throw ErreurFichier(QStringLiteral("Lecture impossible du fichier ") + chemin, chemin);
    return *texte;
}

int TailleFichier(const QString& chemin) {
    if (!FichierExiste(chemin)) return 0;
    const qint64 t = Disque::Taille(chemin);
    // A size beyond what int holds gives 0, so 0 does not prove that a file is empty or missing.
    if (t < 0 || t > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(t);
}

// Any failed write counts as read-only, whatever its cause. Without G_AppPath, the executable's
// folder is probed, converted to program form first.
bool IsSupportLectureSeule() {
    QString dossier = G_frmMain().G_AppPath;
    if (dossier.isEmpty()) dossier = Disque::Programme(QCoreApplication::applicationDirPath());
    // The write renames over an old probe: deleting it first would let a program starting
    // at the same moment see another's fresh probe and take the folder for read-only.
    return !Disque::EcritTexte(dossier + QStringLiteral("\\test_droit.txt"), QStringLiteral(" "));
}

QString NomOrdinateur() { return Plateforme::Systeme::NomOrdinateur(); }

} // namespace Divers
