#pragma once
// The online backup service as plain text work: the authorisation request and its answer,
// the backup folder's listing on the FTP server, the dates it holds, and the choice of the
// versions to fetch for a restore with their FTP commands.
#include <QList>
#include <QString>
#include <QStringList>

class ClassApplication;

namespace SauvegardeEnLigne {

// What the authorisation page is told, in its order.
struct Demande {
    QString email, mode, ordi, di, pays, heure;
};
// The page, "?" or "&", then "email=", "&mode=", "&ordi=", "&di=", "&pays=", "&HR=", each
// value percent-encoded so that none can add or change a key.
QString AdresseAutorisation(const QString& page, const Demande& d);
// "Sauvegarde" for "SAVE", "Restauration" otherwise.
QString ModeDemande(const QString& mode_SAVE_ou_RESTORE);

// One text of the page (status or title).
struct Autorisation {
    // Field 0 is "OUI": the exchange ends with this text.
    bool reponse = false;
    // Every check passed: the fields below are to be stored.
    bool acceptee = false;
    // The check that failed, worded for the user; "" for a silent refusal.
    QString message;
    QString dossier, date, ip, host, user, pass, rep;
};
Autorisation AnalyseReponse(const QString& texte);
// Stores an accepted answer in the settings; the chosen backup is forgotten.
void Enregistre(const Autorisation& a, ClassApplication& appli);

// The entries of a DIR reply: one per CR LF, empty ones skipped, a last one without its
// CR LF kept.
QStringList Entrees(const QString& reponse);
// A name the server gives or asks us to use, safe as one path element: not empty, no "."
// or "..", no "/" or "\", no control character, no double quote.
bool NomSur(const QString& nom);
// A relative "/"-separated path made of safe names only.
bool CheminSur(const QString& chemin);
// A file name a listing gives: safe as it is, and once its date (".YYMMDD") is dropped.
bool NomListeSur(const QString& nom);

// A listed path without its date ("/"-separated) that a backup of this application sends
// (what the upload takes, and the tables' files of the folder itself): the only ones a
// restore writes. Any other (the program, the parameter file, a file of no backup) is left.
bool CheminDeSauvegarde(const QString& chemin, const QStringList& dossiers_tables,
                        const QStringList& fichiers_tables);

// The date YYMMDD a listed path carries ("." and six digits at its end); "" for none.
QString DateDe(const QString& chemin);
// Each distinct date of the paths, in order of first appearance.
QStringList Dates(const QStringList& chemins);
// YYMMDD as "DD/MM/YY" and back; "" when it is not one.
QString DateAffichee(const QString& yymmdd);
QString DateStockee(const QString& jj_mm_aa);

// For each path without its date, the listed version to fetch: the latest one dated at or
// before date_choisie. Keys are compared without regard to case; the order is that in
// which each key's last kept version was met. Names that differ only by case are one file
// where the backup was made: the local file is the one of connus (the application's own
// files, "/"-separated) that bears the name, whatever its case on the server, and between
// versions of one date the one of that exact name wins. The latest version of each other
// spelling is not restored: its listed name goes to ecartes.
struct Version {
    QString chemin;   // without ".YYMMDD", as listed
    QString distant;  // as listed
    QString local;    // where it goes, relative to the restore folder ("/"-separated)
};
QList<Version> Versions(const QStringList& chemins, const QString& date_choisie, const QStringList& connus = {},
                        QStringList* ecartes = nullptr);

// One step of the fetch: a folder change or a file, with its local place relative to the
// restore folder ("\"-separated). The transfer control moves one folder level a command,
// so a folder change is the CDs into the server's folder from the backup folder, where the
// client goes back first; a file is fetched by its plain listed name into its local place.
struct Etape {
    bool dossier = false;
    QStringList commandes;
    QString dossier_local;
    QString fichier_local;
    QString distant;  // the file's listed name in its folder
};
QList<Etape> Commandes(const QList<Version>& versions);

// The folder levels of a base folder or backup folder setting ("/"-separated, empty parts
// dropped); empty when one of them is not a safe name.
QStringList Niveaux(const QString& chemin);

} // namespace SauvegardeEnLigne
