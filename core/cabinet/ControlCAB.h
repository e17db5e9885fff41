#pragma once
// A folder tree into one cabinet file and back. Each file is stored under its path relative
// to the stored folder with "%" in place of "\"; the extraction turns "%" back into folder
// levels. Built in process over libgcab (MSZIP); no outside program is started.
#include <QString>
#include <QList>
#include <QStringList>

class ControlCAB {
public:
    // Stores the folder (relative to the current folder, or absolute) with its sub-folders
    // into the cabinet; folders named "Photos" are left out unless avec_dossiers_Photos.
    // The directive file "makecab.ddf" of the user's folder records what was stored. The
    // target is replaced only once the new cabinet is complete. False after a message. With
    // prive, the cabinet is its owner's alone from its creation.
    bool MakeCAB(const QString& PathDossierCAB, const QString& PathFichierCAB, bool avec_dossiers_Photos,
                 bool prive = false);
    // Why the last MakeCAB could not write its cabinet (errno; the message names it too); 0
    // when it wrote it or stopped before writing.
    int ErreurEcriture = 0;
    // Extracts the cabinet into the user's "extract_tmp" (its owner's alone, removed at the
    // end), checks every stored name, then copies the files under dossier_dest, creating the
    // folders. False after a message; nothing is copied from a cabinet that cannot be read
    // whole. With prive, dossier_dest and all that is written in it are its owner's alone.
    bool ExtractCAB(const QString& PathFichierCAB, const QString& dossier_dest, bool prive = false);
    // The stored names the last extraction left out (refused or not written), each with why.
    struct NonExtrait {
        QString nom;
        QString raison;
    };
    QList<NonExtrait> NonExtraits;

    // Lines of the directive file for a target and the lists (CRLF after each line).
    static QString DirectivesMakeCab(const QString& PathFichierCAB, const QStringList& fichiers,
                                     const QStringList& noms);
    // Why a stored name may not leave the extraction folder; "" when it may. Names are
    // split at "%": no empty, "." or ".." part, nor one holding "/", "\", ":" or a control
    // character.
    static QString NomRefuse(const QString& nom_dans_cab);

    // Filled by MakeCAB: the sub-folders (".\" + relative path), each file's path and its
    // name in the cabinet.
    QStringList DossiersCab;
    QStringList FichiersCab;
    QStringList NomsDansCab;
    bool AvecPhotos = false;

    // What one cabinet can hold: files and bytes before compression (65,535 data blocks of
    // 32 KiB in its one folder).
    qint64 LimiteFichiers = 65535;
    qint64 LimiteOctets = 65535LL * 32768;

private:
    bool PrepareListesCab(const QString& dossier);
    bool AjouteSousDossiers(const QString& dossier, const QString& prefixe);
    bool AjouteFichiersDossier(const QString& dossier, const QString& prefixe);
    void GeneFichierEntreeMakeCab(const QString& PathFichierCAB);
};

// The run's one cabinet control (frmMain.ControlCAB).
ControlCAB& G_ControlCAB();
