#pragma once
// The users file "password.dat" of the application folder (scrambled whole with pair A)
// and every question about users and rights. The file is read once per run into a cache
// of lines; a rewrite by another program changes no answer before the next start.
// A user line is "USER", TAB, name, TAB, password, then at least one more field: a colour,
// right names (upper case: read and write; lower case: read only), "SUPERUTILISATEUR".
// The password field holds a salted hash of the upper-cased password; a field without the
// hash mark was written by an earlier installation and holds the password as typed.
#include <QString>
#include <optional>
#include <QStringList>

class ClassTable;

namespace mot_de_passe {

// The rule of the fields of a user line from the fourth on, for the program and the users
// editor alike: a right's name in upper case grants reading and writing, in lower case
// reading only, in any other spelling nothing; ChampSuperUtilisateur makes a super user.
enum class Acces { Aucun, Lecture, Ecriture };
inline constexpr char ChampSuperUtilisateur[] = "SUPERUTILISATEUR";
Acces AccesDuChamp(const QString& champ, const QString& droit);
// The field that grants acces on the right; "" for Aucun.
QString ChampDuDroit(const QString& droit, Acces acces);
bool EstChampSuperUtilisateur(const QString& champ);

// The cache: the plain text's lines in file order (the piece after the last CR LF
// included); empty until the first question.
const QStringList& LignesUtilisateurs();

// The users file: the application folder, "\password.dat".
QString CheminFichierUtilisateurs();

// Fills the cache when it is empty. Throws Divers::ErreurFichier when the file is missing
// or unreadable, chryptage::ErreurChryptage when it cannot be unscrambled.
void ChargeFichierUtilisateurs();
// Empties the cache, so that the next question reads the file again.
void VideCache();

// The plain text of the users file as it is on disk now, cache untouched. Throws
// Divers::ErreurFichier when the file is missing or unreadable.
QString LitFichierUtilisateurs();
// Replaces the users file with this plain text, scrambled, in one atomic write, then reads
// it back and compares; the cache is left as it is. On any failure the old file stays and
// Divers::ErreurFichier says why (in French).
void EcritFichierUtilisateurs(const QString& texte);

// The password field for a password: a salted one-way hash of the text in upper case.
// Throws std::runtime_error when the system cannot hash.
QString HacheMotDePasse(const QString& mot_de_passe);
// True when the password field is in the hashed form.
bool IsMotDePasseHache(const QString& champ);
// True when the password typed matches the field, without regard to case, in either form.
bool MotDePasseCorrespond(const QString& mot_de_passe, const QString& champ);

// True when a user line has this name and this password (both compared without regard to
// case). The third argument plays no part.
bool VerifieMotDePasse(const QString& utilisateur, const QString& mot_de_passe, bool mode_ecriture = true);
// Sets table.ModeEcriture and table.ModeLecture from the user's grant of table.AppliDroit.
void InitDroitsTable(const QString& utilisateur, ClassTable& table);
// Whether the user holds the right; "!" in front negates the test. mode "L" is satisfied
// by a read-only grant; any other mode needs the read-and-write grant.
bool IsDroit(const QString& utilisateur, const QString& droit, const QString& mode);
bool IsSuperUtilisateur(const QString& utilisateur);
// The user names in file order, each followed by CR LF.
QString ListeUtilisateurs();
// The same two answers for a caller that goes on without them: std::nullopt, with no
// message and the program running, when the users file cannot be read.
std::optional<QString> EssaieListeUtilisateurs();
std::optional<bool> EssaieIsDroit(const QString& utilisateur, const QString& droit, const QString& mode);
// Adds the default profiles of the list (names separated by ";") not yet known to the
// users file, granting each to every user; when something was added, rewrites the file,
// says so, disconnects the user and ends the program.
void MajListeProfilsOKparDefaut(const QString& liste_profils);

} // namespace mot_de_passe
