#pragma once
// Several programs on one shared application folder: the connections file of an
// application ("<key>.cnx", one line "USER<TAB>name" per user connected for writing), the
// table lock files and the path lock files (".lck", holding the holder's name). Creating a
// lock file that must not exist yet is the only mutual exclusion between programs; each
// call makes one attempt and never waits for a lock held by someone else.
#include "core/Collection.h"

#include <QString>
#include <memory>

class ClassTable;

namespace MultiUser {

// The current user's name in upper case; empty until the login connects the user.
inline QString G_Utilisateur;
// The application key: the executable's base name as invoked. Set by the program entry.
inline QString G_CleApplication;

class ClassParamAppli {
public:
    // Whether this program is connected to the application for writing.
    bool ModeEcriture = false;
};

// One entry per application key, registered by the login for the whole run.
inline Collection<std::shared_ptr<ClassParamAppli>> ListeParamAppli;

// A user name becomes part of folder and file names: it may not hold "\" or "/", nor "..",
// nor be "." (its folder would be the application folder).
bool IsNomUtilisateurValide(const QString& nom);
// False, after a message titled "Connexion", when the name is not valid.
bool VerifieNomUtilisateur(const QString& nom);

// The connections file of an application: the application folder, "\", key, ".cnx".
QString CheminConnexions(const QString& cle_appli);
// A table's lock file: the application folder, "\", the data-file name with every "\"
// replaced by "_", ".lck".
QString CheminVerrouTable(const QString& nom_fichier);

// Connects the user to the application. mode_ecriture asks for writing; accepte_autres
// connects for writing without offering read-only access when other users are connected;
// confirme_meme_utilisateur asks (instead of refusing) when the user is already connected;
// enregistre_utilisateur makes the user the current one. True when the program may go on.
bool ConnecteUtilisateur(const QString& cle_appli, const QString& utilisateur, bool mode_ecriture,
                         bool accepte_autres, bool confirme_meme_utilisateur, bool enregistre_utilisateur);
// Removes every line of the user from the connections file (a read-only program has none).
void DeconnecteUtilisateur(const QString& cle_appli, const QString& utilisateur);

// Takes the table's lock when ouverte_pour_modif. True when the table may be opened: for
// writing, or read-only after the user accepted it (table.Modification_tmp false then).
// sans_message refuses a lock held by someone else without asking. Throws
// Divers::ErreurFichier when the lock file can be neither created nor read.
bool VerrouilleTable(ClassTable& table, const QString& nom_fichier, bool ouverte_pour_modif, bool sans_message);
// Removes the table's lock when this user holds it; never fails.
bool DeverrouilleTable(const QString& nom_fichier, bool ouverte_pour_modif);
// Locks a resource through "<chemin>.lck". True when this user holds the lock; otherwise
// false with the holder's name in detenteur (empty when the lock cannot be read).
bool VerrouilleFichier(const QString& chemin, QString& detenteur);
// Removes "<chemin>.lck" when this user holds it; never fails.
bool DeverrouilleFichier(const QString& chemin);

} // namespace MultiUser
