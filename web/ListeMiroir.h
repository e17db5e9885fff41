#pragma once
// The command list of the folder mirror: the visits of the selected sub-folders, the
// uploads of their files, then the uploads of unchanged files and the visits left empty
// removed. Built whole in memory before any connection. A file is unchanged when its mirror
// copy (the copy made after its last successful upload) has the same size and the same
// modification time to the second.
#include <QString>
#include <QStringList>
#include <functional>

struct ListeMiroir {
    // "PJ" and "SAUVEGARDE" as they are; any other text is the normal mode.
    QString ModeTransfert;
    // Absolute program path of the folder sent, and of its mirror.
    QString DossierSource;
    QString DossierMiroir;
    // Remote bases entered first, each as one name: the run's base folder, then the
    // attachments folder ("PJ") or the backup's folder ("SAUVEGARDE", required).
    QString RepertoireBase;
    QString DossierPJ;
    QString ArchivageDossier;
    // Normal and "PJ" modes: sub-folders left out (paths from the folder, "\" between names).
    QStringList PasTransferer;
    // "SAUVEGARDE": the tables' data folders, and the date suffix of the remote names.
    QStringList DossiersTables;
    QString ArchivageDate;
    // "Uniquement liste dossiers" and its typed list, one folder a line.
    bool QueListeDossiers = false;
    QString DossiersATransferer;
    // "Tout retransférer".
    bool ToutRetransferer = false;

    // The stop flag and the yield between steps (both optional); Statut and Progres tell
    // the window what to show.
    const bool* ArretDemande = nullptr;
    std::function<void()> Cede;
    std::function<void(const QString&)> Statut;
    std::function<void(int valeur, int maximum)> Progres;

    // Built by the functions below.
    QStringList DossiersDuTransfert;  // ".\a", ".\a\b", ...
    QStringList ListeCommandesFTP;
    // Lines for the file log: the names left out.
    QStringList JournalFichiers;

    bool Arrete() const { return ArretDemande && *ArretDemande; }
};

namespace Miroir {

// The mirror folder of a mode: source + "_INTERNET", or source + "\IMAGE_SAVE" for a backup.
QString DossierMiroirDe(const QString& mode, const QString& source);
// The lines of "Saves\save.dat".
QString TexteSaveDat(const QString& archivage_date, const QString& utilisateur, const QString& ordinateur,
                     const QString& ip);

// Sub-folders of the folder, every depth: all children of a folder before any grandchild,
// each child's subtree before the next child's; appended to DossiersDuTransfert. False when
// stopped.
bool ListeSousDossiers(ListeMiroir& l, const QString& dossier, const QString& chemin_relatif);
// The typed list: each line naming an existing folder inside the folder sent. A line that
// leaves it ("..", an absolute path) or names a missing folder is shown and left out.
void ListeDossiersSaisis(ListeMiroir& l);
// True when a sub-folder (path without ".\") is visited in the mode.
bool DossierPris(const ListeMiroir& l, const QString& relatif);
// What an online backup sends of the application folder: everything under the folders it
// keeps (by the first part of their path: the fixed ones and the tables' data folders), and
// of the folder itself, the files ending ".DAT" (any case) or starting with "nofile".
bool DossierDeSauvegarde(const QString& premier, const QStringList& dossiers_tables);
bool FichierRacineDeSauvegarde(const QString& nom);
// The PUT commands of one folder's files (hidden files left out).
void AjouteCommandesFichiers(ListeMiroir& l, const QString& dossier, bool est_racine);
// Remote bases, folder list, the folder's own files and one visit per selected sub-folder.
// False when the run must not go on: stopped, or a backup without its folder or date
// (after its "ERREUR ..." message).
bool GenereListeCommandes(ListeMiroir& l);
// The local file of a PUT command as a path from the folder sent ("\a\f.htm"); "" for the
// other commands.
QString FichierDeCommande(const ListeMiroir& l, const QString& commande);
// True when the file must be sent; taille receives its size in bytes.
bool IsFichierATransferer(const ListeMiroir& l, const QString& chemin_relatif, qint64& taille);
// Same size and same modification time, to the second.
bool MemeCopie(const QString& fichier, const QString& copie);
// Drops the uploads of unchanged files, then the visits left empty. False when stopped.
bool OptimiseListeCommandes(ListeMiroir& l);

} // namespace Miroir
