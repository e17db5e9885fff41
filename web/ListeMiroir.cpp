/*
 * Turns a local folder into the ordered text commands that mirror it on an FTP server, then strips
 * from that list what has not changed since it was sent. GenereListeCommandes fills the result
 * lists of the ListeMiroir it is given; OptimiseListeCommandes runs after it on the same object
 * and recognises uploads by the source folder written in them. Each sub-folder visit starts and
 * ends in the remote base folder: MKDIR and CD for each name of the path, the PUTs, then as many
 * CDUPs. The callbacks run between steps, and a stop seen there returns false with the lists half
 * done.
 */
#include "web/ListeMiroir.h"

#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "platform/Messages.h"

#include <QDateTime>

namespace Miroir {

namespace {

using namespace Plateforme;

const QString Attention = QStringLiteral("Attention");

bool EstSauvegarde(const ListeMiroir& l) { return l.ModeTransfert == QLatin1String("SAUVEGARDE"); }

void Cede(const ListeMiroir& l) {
    if (l.Cede) l.Cede();
}
void Statut(const ListeMiroir& l, const QString& texte) {
    if (l.Statut) l.Statut(texte);
}
void Progres(const ListeMiroir& l, int valeur, int maximum) {
    if (l.Progres) l.Progres(valeur, maximum);
}
// Yields, then tells whether the run was stopped (the status line is then cleared).
bool CedeEtArrete(const ListeMiroir& l) {
    // The yield comes first, so that a stop requested while it runs is seen by the test right
    // after it.
    Cede(l);
    if (!l.Arrete()) return false;
    Statut(l, QString());
    return true;
}

// A name that cannot travel between double quotes on one command line.
bool NomRefuse(const QString& nom) {
    // One such character would end the quoted name early or cut the command in two.
    // FichierDeCommande counts on this too when it splits a command at its quotes.
    return nom.contains('"') || nom.contains('\r') || nom.contains('\n');
}
QString NomLisible(QString nom) {
    nom.replace('\r', ' ').replace('\n', ' ');
    return nom;
}

// The test avoids a double backslash when the folder is a drive root such as "C:\".
QString Sous(const QString& dossier, const QString& nom) {
    return dossier.endsWith('\\') ? dossier + nom : dossier + '\\' + nom;
}

QString SousAppli(const QString& dossier) {
    return dossier.endsWith('\\') ? dossier : Divers::CheminAbsolu(dossier);
}

// MKDIR goes first because a first run finds no folder to enter. An empty name adds nothing, so an
// unset base folder leaves the run where the session stands.
void AjouteVisite(ListeMiroir& l, const QString& nom) {
    if (nom.isEmpty()) return;
    l.ListeCommandesFTP << QStringLiteral("MKDIR \"") + nom + '"' << QStringLiteral("CD \"") + nom + '"';
}

} // namespace

// "C:\site" gives "C:\site\IMAGE_SAVE" for a backup and "C:\site_INTERNET" otherwise. The first
// lies inside the folder sent, but IMAGE_SAVE is none of the fixed names that DossierDeSauvegarde
// keeps.
QString DossierMiroirDe(const QString& mode, const QString& source) {
    return mode == QLatin1String("SAUVEGARDE") ? source + QStringLiteral("\\IMAGE_SAVE") : source + QStringLiteral("_INTERNET");
}

QString TexteSaveDat(const QString& d, const QString& utilisateur, const QString& ordinateur, const QString& ip) {
    // Read by pairs as year, month, day: "240131" gives "31/01/24". A text too short leaves parts
    // empty without failing.
    const QString date = d.mid(4, 2) + '/' + d.mid(2, 2) + '/' + d.left(2);
    return QStringLiteral("DATE\t") + date + QStringLiteral("\r\nUTILISATEUR\t") + utilisateur +
           QStringLiteral("\r\nORDINATEUR\t") + ordinateur + QStringLiteral("\r\nIP\t") + ip;
}

bool ListeSousDossiers(ListeMiroir& l, const QString& dossier_donne, const QString& chemin_relatif) {
    const QString dossier = SousAppli(dossier_donne);
    const QString liste = dossier.endsWith('\\') ? dossier + chemin_relatif : dossier + '\\' + chemin_relatif;
    const QStringList noms = Disque::Liste(liste, QStringLiteral("*"), Disque::Entrees::Dossiers);
    // Holds this level only, so that the second loop walks this folder's own children and not what
    // the deeper calls append to the shared list.
    QStringList gardes;
    for (const QString& nom : noms) {
        // Paths grow from ".": the first call yields ".\a", the call for that child ".\a\b".
        // GenereListeCommandes cuts two characters off each, so the prefix has to stay.
        const QString relatif = chemin_relatif + '\\' + nom;
        if (NomRefuse(nom)) {
            l.JournalFichiers << relatif.mid(1) + QStringLiteral(" : dossier laissé de côté (guillemet ou saut de ligne dans le nom)");
            continue;
        }
        // The limit counts the children of one folder, not the whole tree. Past it the children
        // already listed stay, none of them is descended into, and true lets the run go on.
        if (gardes.size() >= 10000) {
            MsgBox(QStringLiteral("Erreur à l'initialisation de la liste des dossiers à transférer !!"), Boutons::OK,
                   Attention);
            return true;
        }
        l.DossiersDuTransfert << relatif;
        gardes << relatif;
        if (CedeEtArrete(l)) return false;
    }
    for (const QString& relatif : gardes) {
        if (!ListeSousDossiers(l, dossier, relatif)) return false;
        if (CedeEtArrete(l)) return false;
    }
    return true;
}

// Adds the typed folder alone: its sub-folders need lines of their own. A folder typed twice is
// listed twice.
void ListeDossiersSaisis(ListeMiroir& l) {
    const QStringList lignes = l.DossiersATransferer.split(QStringLiteral("\r\n"));
    for (QString ligne : lignes) {
        if (ligne.isEmpty()) continue;
        ligne.replace('/', '\\');
        // Whole names are compared, so "..\x" and "a\.\b" are refused while "a..b" passes.
        const QStringList elements = ligne.split('\\');
        const bool dehors = Divers::EstCheminAbsolu(ligne) || elements.contains(QStringLiteral("..")) ||
                            elements.contains(QStringLiteral("."));
        if (dehors || NomRefuse(ligne)) {
            MsgBox(QStringLiteral("Attention: le dossier suivant n'est pas dans le dossier à transférer :\r\n") + ligne,
                   Boutons::OK, QString());
            continue;
        }
        while (ligne.endsWith('\\')) ligne.chop(1);
        // "a/b/" has become "a\b" by now and is stored as ".\a\b", the same form as
        // ListeSousDossiers gives.
        if (Divers::DossierExiste(l.DossierSource + '\\' + ligne))
            l.DossiersDuTransfert << QStringLiteral(".\\") + ligne;
        else
            MsgBox(QStringLiteral("Attention: le dossier suivant n'existe pas :\r\n") + l.DossierSource + '\\' + ligne,
                   Boutons::OK, QString());
    }
}

bool DossierDeSauvegarde(const QString& p, const QStringList& dossiers_tables) {
    static const QStringList fixes{"FiltresUser", "Settings", "Params", "Dumps", "Saves"};
    return fixes.contains(p, Qt::CaseSensitive) || dossiers_tables.contains(p, Qt::CaseSensitive);
}

bool FichierRacineDeSauvegarde(const QString& n) {
    return n.right(4).toUpper().endsWith(QLatin1String(".DAT")) || n.startsWith(QLatin1String("nofile"));
}

bool DossierPris(const ListeMiroir& l, const QString& r) {
    // An exclusion must match the whole path: the entry "a" leaves out "a" but not "a\b", which
    // needs its own.
    if (!EstSauvegarde(l)) return !l.PasTransferer.contains(r, Qt::CaseSensitive);
    return DossierDeSauvegarde(r.section('\\', 0, 0), l.DossiersTables);
}

void AjouteCommandesFichiers(ListeMiroir& l, const QString& dossier_donne, bool est_racine) {
    const QString dossier = SousAppli(dossier_donne);
    const QStringList noms = Disque::Liste(dossier, QStringLiteral("*"), Disque::Entrees::Fichiers);
    for (const QString& n : noms) {
        if (n.startsWith('.')) continue;  // hidden
        const QString local = Sous(dossier, n);
        if (NomRefuse(n)) {
            l.JournalFichiers << NomLisible(local) + QStringLiteral(" : fichier laissé de côté (guillemet ou saut de ligne dans le nom)");
            continue;
        }
        if (EstSauvegarde(l) && est_racine && !FichierRacineDeSauvegarde(n)) continue;
        // With the date "240131", "save.dat" is sent as "save.dat.240131", so it does not replace
        // the file of another date.
        QString distant = EstSauvegarde(l) ? n + '.' + l.ArchivageDate : n;
        // The marker leaves the remote name only: "aNULL_SUR_INTERNET.htm" is sent as "a.htm",
        // while the local path keeps it and still finds the file and its mirror copy.
        distant.remove(QStringLiteral("NULL_SUR_INTERNET"), Qt::CaseSensitive);
        l.ListeCommandesFTP << QStringLiteral("PUT \"") + local + QStringLiteral("\" \"") + distant + '"';
    }
}

bool GenereListeCommandes(ListeMiroir& l) {
    Statut(l, QStringLiteral("Etape 1/4: Initialisation ..."));
    Progres(l, 0, 4);
    if (CedeEtArrete(l)) return false;
    // Emptied here so that one object can serve several runs; the base visits must be added after
    // this.
    l.DossiersDuTransfert.clear();
    l.ListeCommandesFTP.clear();
    l.JournalFichiers.clear();
    Progres(l, 1, 4);
    if (CedeEtArrete(l)) return false;
    // The base visits get no CDUP: the whole run takes place inside them, and
    // OptimiseListeCommandes cannot take them for empty ones.
    AjouteVisite(l, l.RepertoireBase);
    if (l.ModeTransfert == QLatin1String("PJ")) {
        AjouteVisite(l, l.DossierPJ);
    } else if (EstSauvegarde(l)) {
        // Without them the backup would land in the wrong place: the run is refused.
        if (l.ArchivageDossier.isEmpty()) {
            MsgBox(QStringLiteral("ERREUR Archivage_Dossier"), Boutons::OK, QString());
            return false;
        }
        if (l.ArchivageDate.isEmpty()) {
            MsgBox(QStringLiteral("ERREUR Archivage_Date"), Boutons::OK, QString());
            return false;
        }
        AjouteVisite(l, l.ArchivageDossier);
    }
    Progres(l, 2, 4);
    if (CedeEtArrete(l)) return false;
    if (l.QueListeDossiers)
        ListeDossiersSaisis(l);
    else if (!ListeSousDossiers(l, l.DossierSource, QStringLiteral(".")))
        return false;
    Progres(l, 3, 4);
    Cede(l);
    // The list then holds the base visits alone, since the folder's own files are added further
    // down.
    if (l.DossiersDuTransfert.isEmpty()) {
        MsgBox(QStringLiteral("Il n'y a aucun dossier à transférer !"), Boutons::OK, QString());
        return true;
    }
    if (l.Arrete()) return false;
    // These PUTs must precede the visits or stand between complete ones, as they count on the
    // session being in the base folder.
    AjouteCommandesFichiers(l, l.DossierSource, true);
    Progres(l, 4, 4);
    if (CedeEtArrete(l)) return false;
    Statut(l, QStringLiteral("Etape 2/4: Création de la liste des fichiers ..."));
    const int n = int(l.DossiersDuTransfert.size());
    Progres(l, 0, n);
    if (CedeEtArrete(l)) return false;
    for (int k = 1; k <= n; ++k) {
        const QString r = l.DossiersDuTransfert.at(k - 1).mid(2);
        if (DossierPris(l, r)) {
            // Parents and all, so that a typed nested folder keeps its mirror copies too.
            Disque::CreeDossier(l.DossierMiroir + '\\' + r);
            // Counts the folders really entered. A doubled backslash in a typed path gives an
            // empty name, which is skipped; one CDUP too many would start the next visit in the
            // wrong folder.
            int entres = 0;
            for (const QString& e : r.split('\\')) {
                if (e.isEmpty()) continue;
                AjouteVisite(l, e);
                ++entres;
            }
            AjouteCommandesFichiers(l, l.DossierSource + '\\' + r, false);
            for (int i = 0; i < entres; ++i) l.ListeCommandesFTP << QStringLiteral("CDUP");
        }
        Progres(l, k, n);
        if (CedeEtArrete(l)) return false;
    }
    return true;
}

QString FichierDeCommande(const ListeMiroir& l, const QString& commande) {
    const QString prefixe = QStringLiteral("PUT \"") + l.DossierSource;
    if (!commande.startsWith(prefixe)) return QString();
    // With the source "C:\site", the rest of PUT "C:\site\a\f.htm" "f.htm" without its last quote
    // splits into \a\f.htm, a space and f.htm: three parts, the first being the answer.
    const QStringList parties = commande.mid(prefixe.size()).chopped(1).split('"');
    return parties.size() == 3 ? parties.at(0) : QString();
}

bool MemeCopie(const QString& fichier, const QString& copie) {
    if (!Disque::EstFichier(fichier) || !Disque::EstFichier(copie)) return false;
    // A secret's copy that others may read (made by an earlier version) is made again, private.
    if (Disque::FichierSecret(copie) && !Disque::EstPrive(copie)) return false;
    const qint64 t1 = Disque::Taille(fichier);
    if (t1 < 0 || t1 != Disque::Taille(copie)) return false;
    const QDateTime d1 = Disque::DateModification(fichier);
    const QDateTime d2 = Disque::DateModification(copie);
    // 10:00:05.200 and 10:00:05.900 count as equal, 10:00:05.900 and 10:00:06.000 do not. An
    // invalid date on either side means the file is sent again.
    return d1.isValid() && d2.isValid() && d1.toSecsSinceEpoch() == d2.toSecsSinceEpoch();
}

bool IsFichierATransferer(const ListeMiroir& l, const QString& r, qint64& taille) {
    // Set before the tests, so the caller gets a size whatever the answer; a negative size counts
    // as 0.
    taille = std::max<qint64>(0, Disque::Taille(l.DossierSource + r));
    if (l.ToutRetransferer) return true;
    if (!Divers::FichierExiste(l.DossierMiroir + r)) return true;
    return !MemeCopie(l.DossierSource + r, l.DossierMiroir + r);
}

bool OptimiseListeCommandes(ListeMiroir& l) {
    const int n = int(l.ListeCommandesFTP.size());
    Statut(l, QStringLiteral("Etape 3/4: Calcul des fichiers à transférer ..."));
    Progres(l, 0, n + 1);
    if (CedeEtArrete(l)) return false;
    // Runs from the end, so that a removal shifts only commands already examined.
    for (int i = n; i >= 1; --i) {
        const QString r = FichierDeCommande(l, l.ListeCommandesFTP.at(i - 1));
        qint64 taille = 0;
        if (!r.isEmpty() && !IsFichierATransferer(l, r, taille)) l.ListeCommandesFTP.removeAt(i - 1);
        Progres(l, n - i + 1, n + 1);
        if (CedeEtArrete(l)) return false;
    }
    if (CedeEtArrete(l)) return false;
    if (l.ListeCommandesFTP.size() > 3) {
        QStringList& c = l.ListeCommandesFTP;
        // With nothing to send in "a\b", the list reads MKDIR a, CD a, MKDIR b, CD b, CDUP, CDUP.
        // The first pass drops the three commands of b, which brings those of a together for the
        // second pass.
        for (;;) {
            // One pass marks every empty visit (MKDIR, CD, CDUP in a row), then drops them.
            QList<bool> marque(c.size(), false);
            bool une = false;
            for (qsizetype i = 0; i + 2 < c.size(); ++i) {
                // The space in "CD " keeps a CDUP from passing for a CD. Marked groups cannot
                // overlap, since each holds a single MKDIR, at its head.
                if (c.at(i).startsWith(QLatin1String("MKDIR ")) && c.at(i + 1).startsWith(QLatin1String("CD ")) &&
                    c.at(i + 2).startsWith(QLatin1String("CDUP"))) {
                    marque[i] = marque[i + 1] = marque[i + 2] = true;
                    une = true;
                }
            }
            if (!une) break;
            QStringList restant;
            restant.reserve(c.size());
            for (qsizetype i = 0; i < c.size(); ++i)
                if (!marque.at(i)) restant << c.at(i);
            c = restant;
        }
    }
    Progres(l, n + 1, n + 1);
    Cede(l);
    return true;
}

} // namespace Miroir
