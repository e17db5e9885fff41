/*
 * Does the text work of the online backup, without talking to the server itself. One part builds
 * the authorisation address, parses the answer into an Autorisation and copies that into the
 * application object. Another checks remote names and reads the yymmdd date that ends a stored
 * name after a dot. Versions relies on those checks to pick one dated copy of each file up to a
 * chosen day, and Commandes turns such a selection into folder changes and file steps for FTP.
 */
#include "backup/SauvegardeEnLigne.h"

#include "core/modele/ClassApplication.h"
#include "web/ListeMiroir.h"
#include "web/RequetesMySql.h"
#include "web/SessionFTP.h"

#include <QDate>
#include <algorithm>

namespace SauvegardeEnLigne {

// A mode other than "SAVE" reads as a restore, the empty one included.
QString ModeDemande(const QString& mode) {
    return mode == QLatin1String("SAVE") ? QStringLiteral("Sauvegarde") : QStringLiteral("Restauration");
}

QString AdresseAutorisation(const QString& page, const Demande& d) {
    using RequetesMySql::EncodeUrl;
    // A page address that already has a query is continued with '&'. Each value is encoded, so a
    // '&' or '=' inside one cannot split the parameters.
    return page + (page.contains('?') ? '&' : '?') + QStringLiteral("email=") + EncodeUrl(d.email) +
           QStringLiteral("&mode=") + EncodeUrl(d.mode) + QStringLiteral("&ordi=") + EncodeUrl(d.ordi) +
           QStringLiteral("&di=") + EncodeUrl(d.di) + QStringLiteral("&pays=") + EncodeUrl(d.pays) +
           QStringLiteral("&HR=") + EncodeUrl(d.heure);
}

// The answer is split at '|' into OUI, ID, folder, date, a field not read here, the FTP settings
// and the IP. reponse tells that the server said OUI, acceptee that the fields passed the checks
// as well.
Autorisation AnalyseReponse(const QString& texte) {
    Autorisation a;
    const QStringList champs = texte.split('|');
    if (texte.isEmpty() || champs.at(0) != QLatin1String("OUI")) return a;
    a.reponse = true;
    // Too few fields or a missing ID leave message empty: the caller gets reponse without acceptee
    // and without a reason to show.
    if (champs.size() < 7 || champs.at(1) != QLatin1String("ID")) return a;
    // Four parts are required but the last may be empty, so "h;u;p;" passes and "h;u;p" does not.
    const QStringList ftp = champs.at(5).split(';');
    // The order matters: the parts of ftp are read only after the size test has ruled out a
    // shorter list.
    if (champs.at(2).isEmpty())
        a.message = QStringLiteral("Erreur: Pas de dossier pour la sauvegarde !");
    else if (champs.at(3).isEmpty())
        a.message = QStringLiteral("Erreur: Pas de date de sauvegarde !");
    else if (champs.at(5).isEmpty())
        a.message = QStringLiteral("Erreur: Pas de paramètres FTP !");
    else if (ftp.size() != 4)
        a.message = QStringLiteral("Erreur: Format des paramètres FTP !");
    else if (ftp.at(0).isEmpty() || ftp.at(1).isEmpty() || ftp.at(2).isEmpty())
        a.message = QStringLiteral("Erreur: un paramètre FTP est vide !");
    // The folders and the date make remote names and local folders: only safe ones.
    else if (Niveaux(champs.at(2)).isEmpty() || (!ftp.at(3).isEmpty() && Niveaux(ftp.at(3)).isEmpty()))
        a.message = QStringLiteral("Erreur: Nom de dossier de sauvegarde refusé !");
    else if (DateAffichee(champs.at(3)).isEmpty())
        a.message = QStringLiteral("Erreur: Pas de date de sauvegarde !");
    // The settings are copied past this point, so a refused answer carries none of them.
    if (!a.message.isEmpty()) return a;
    a.acceptee = true;
    a.dossier = champs.at(2);
    a.date = champs.at(3);
    a.ip = champs.at(6);
    a.host = ftp.at(0);
    a.user = ftp.at(1);
    a.pass = ftp.at(2);
    a.rep = ftp.at(3);
    return a;
}

void Enregistre(const Autorisation& a, ClassApplication& appli) {
    appli.Archivage_Dossier = a.dossier;
    appli.Archivage_Date = a.date;
    appli.Archivage_IP = a.ip;
    // A date picked for an earlier restore does not carry over to the new authorisation.
    appli.Archivage_Date_a_restaurer.clear();
    appli.Archivage_HostFTP = a.host;
    appli.Archivage_UserFTP = a.user;
    appli.Archivage_PassFTP = a.pass;
    appli.Archivage_RepFTP = a.rep;
}

QStringList Entrees(const QString& reponse) {
    // Empty pieces, such as the one after a final line break, are dropped.
    QStringList entrees;
    for (const QString& e : reponse.split(QStringLiteral("\r\n")))
        if (!e.isEmpty()) entrees << e;
    return entrees;
}

bool NomSur(const QString& nom) {
    if (nom.isEmpty() || nom == QLatin1String(".") || nom == QLatin1String("..")) return false;
    // Besides the separators and the quote, control characters are refused, 0x80 to 0x9F included,
    // so a line break cannot slip in with a name.
    for (const QChar c : nom)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0) || c == '/' ||
            c == '\\' || c == '"')
            return false;
    return true;
}

bool NomListeSur(const QString& nom) {
    if (!NomSur(nom)) return false;
    // "...250101" is safe as listed and becomes ".." once its date is dropped.
    return DateDe(nom).isEmpty() || NomSur(nom.left(nom.size() - 7));
}

bool CheminSur(const QString& chemin) {
    // This split keeps empty parts, so "a//b", "/a" and "a/" are refused, and so is an empty path.
    const QStringList parties = chemin.split('/');
    for (const QString& p : parties)
        if (!NomSur(p)) return false;
    return true;
}

bool CheminDeSauvegarde(const QString& chemin, const QStringList& dossiers_tables,
                        const QStringList& fichiers_tables) {
    if (!CheminSur(chemin)) return false;
    // A name without '/' lies at the root and must be a known file. Below a folder the first level
    // alone decides, the deeper ones having passed the character checks.
    const qsizetype barre = chemin.indexOf('/');
    if (barre < 0) return Miroir::FichierRacineDeSauvegarde(chemin) || fichiers_tables.contains(chemin, Qt::CaseSensitive);
    return Miroir::DossierDeSauvegarde(chemin.left(barre), dossiers_tables);
}

// Unlike CheminSur, it passes over empty parts: "/a//b/" gives "a" and "b". An empty list means a
// refused part or no level at all, so where an empty path is allowed it is tested for first, as
// AnalyseReponse does.
QStringList Niveaux(const QString& chemin) {
    QStringList niveaux = chemin.split('/', Qt::SkipEmptyParts);
    for (const QString& n : niveaux)
        if (!NomSur(n)) return {};
    return niveaux;
}

QString DateDe(const QString& chemin) {
    // At least one character must precede the dot: "a.250131" gives "250131", but ".250131" gives
    // nothing. Whether the digits form a real date is left to DateAffichee.
    if (chemin.size() <= 7 || chemin.at(chemin.size() - 7) != '.') return {};
    const QString date = chemin.right(6);
    for (const QChar c : date)
        if (c < '0' || c > '9') return {};
    return date;
}

QStringList Dates(const QStringList& chemins) {
    QStringList dates;
    for (const QString& c : chemins) {
        const QString d = DateDe(c);
        if (!d.isEmpty() && !dates.contains(d)) dates << d;
    }
    return dates;
}

QString DateAffichee(const QString& d) {
    if (d.size() != 6) return {};
    for (const QChar c : d)
        if (c < '0' || c > '9') return {};
    // The year is read as 20yy and the day must exist: "250131" gives "31/01/25", "250231" gives
    // nothing.
    return QDate(2000 + d.left(2).toInt(), d.mid(2, 2).toInt(), d.mid(4, 2).toInt()).isValid()
               ? d.mid(4, 2) + '/' + d.mid(2, 2) + '/' + d.left(2)
               : QString();
}

QString DateStockee(const QString& t) {
    if (t.size() != 8 || t.at(2) != '/' || t.at(5) != '/') return {};
    const QString d = t.mid(6, 2) + t.mid(3, 2) + t.left(2);
    // Converting back refuses what the slices let through: "31/02/25" becomes "250231", which has
    // no displayed form, so the result is empty.
    return DateAffichee(d) == t ? d : QString();
}

// With "250215" chosen, take "d/A.txt.250110", "d/a.txt.250201" and "d/a.txt.250301". The third is
// too late, the second replaces the first as the more recent copy of one file, and
// "d/A.txt.250110" goes to ecartes when that list is wanted.
QList<Version> Versions(const QStringList& chemins, const QString& date_choisie, const QStringList& connus,
                        QStringList* ecartes) {
    QList<Version> gardees;
    // The latest version of each spelling, for the names left out.
    QList<Version> graphies;
    const auto connu = [&connus](const QString& cle) { return connus.contains(cle, Qt::CaseSensitive); };
    for (const QString& c : chemins) {
        // Undated names are never part of a backup: nothing to pick among them.
        const QString date = DateDe(c);
        // Dates of six digits in yymmdd order compare as text in calendar order.
        if (date.isEmpty() || date > date_choisie) continue;
        const QString cle = c.left(c.size() - 7);
        // The local path the version goes to: safe names only there too.
        if (!CheminSur(cle)) continue;
        const auto meme = std::find_if(graphies.begin(), graphies.end(), [&](const Version& v) { return v.chemin == cle; });
        if (meme == graphies.end()) graphies.append({cle, c, cle});
        else if (DateDe(meme->distant) <= date) meme->distant = c;
        bool garde = false;
        for (qsizetype i = 0; i < gardees.size(); ++i)
            if (gardees.at(i).chemin.compare(cle, Qt::CaseInsensitive) == 0) {
                // Among one file's versions the most recent one up to the chosen date wins,
                // whatever the order the server lists them in; of one date, the application's
                // own spelling.
                const QString autre = DateDe(gardees.at(i).distant);
                // On equal dates the entry listed later replaces the kept one, unless the kept
                // spelling is known to the application and the new one is not.
                garde = autre > date || (autre == date && connu(gardees.at(i).chemin) && !connu(cle));
                if (!garde) gardees.removeAt(i);
                // gardees holds at most one entry per name whatever the case, so there is no
                // second match to look for, and removeAt has shifted the indexes.
                break;
            }
        if (!garde) gardees.append({cle, c, cle});
    }
    for (Version& v : gardees) {
        // The local name takes the spelling the application knows, while distant keeps the
        // server's.
        for (const QString& n : connus)
            if (n.compare(v.chemin, Qt::CaseInsensitive) == 0) v.local = n;
        if (!ecartes) continue;
        for (const Version& g : graphies)
            if (g.chemin != v.chemin && g.chemin.compare(v.chemin, Qt::CaseInsensitive) == 0) *ecartes << g.distant;
    }
    return gardees;
}

namespace {
QString DossierDe(const QString& chemin) {
    const qsizetype i = chemin.lastIndexOf('/');
    return i <= 0 ? QString() : chemin.left(i);
}
} // namespace

// For "a/b/x.txt" stored as "a/b/x.txt.250110", the folder step holds Cd for "a" and then "b", and
// the file step asks for "x.txt.250110", to be put at "a\b\x.txt".
QList<Etape> Commandes(const QList<Version>& versions) {
    QList<Etape> etapes;
    QStringList courant;
    bool premier = true;
    for (const Version& v : versions) {
        const QString dossier = DossierDe(v.chemin);
        const QStringList vise = dossier.isEmpty() ? QStringList() : dossier.split('/');
        const QString local = QString(v.local.isEmpty() ? v.chemin : v.local).replace('/', '\\');
        const QString dossier_local = QString(DossierDe(v.local.isEmpty() ? v.chemin : v.local)).replace('/', '\\');
        // Neighbouring versions of one folder share a single folder step, so the number of changes
        // depends on the order of versions. Files at the root that come first need none.
        if (premier ? !vise.isEmpty() : vise != courant) {
            Etape e;
            e.dossier = true;
            // On a return to the root vise is empty: the step is still added, with no commands in
            // it.
            for (const QString& n : vise) e.commandes << CommandesFTP::Cd(n);
            e.dossier_local = dossier_local;
            e.fichier_local = local;
            etapes << e;
            courant = vise;
        }
        premier = false;
        Etape f;
        // The session is already in the folder, so the folder part and its '/' are cut from the
        // remote name.
        f.distant = v.distant.mid(dossier.isEmpty() ? 0 : dossier.size() + 1);
        f.dossier_local = dossier_local;
        f.fichier_local = local;
        etapes << f;
    }
    return etapes;
}

} // namespace SauvegardeEnLigne
