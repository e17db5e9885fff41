#pragma once
// What the users and rights editor decides, apart from its widgets: the list of rights it
// offers and where their boxes stand, how a user line is read into the inputs and built
// back, the name filter, the checks before a save, and the users file's layout as the
// editor reads and writes it.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace LogiqueUtilisateurs {

// A right offered (an empty name is a blank row) and the place of its read box, twips
// inside the editing frame; its write box stands 230 twips to the right.
struct PlaceDroit {
    QString nom;
    int x = 0, y = 0;
};
struct PlaceTitre {
    QString titre;
    int x = 0, y = 0;
};
struct DispositionDroits {
    QList<PlaceDroit> droits;
    QList<PlaceTitre> titres;
    int super_x = 0, super_y = 0;
    QStringList Noms() const;
};
// The profiles of the parameter file ("names;...:title|..."), then the rights the tables
// require (droits_tables, in table order), laid out in columns from (x0, y0): 220 twips a
// row, a new column 2500 twips to the right once a row would start below
// hauteur_cadre - 300.
DispositionDroits PlaceDroits(const QString& liste_profils, const QStringList& droits_tables, int x0, int y0,
                              int hauteur_cadre);

// Position of the first right whose upper-cased (mode "W") or lower-cased (any other
// mode) form is droit; -1 when none.
int IndiceDroit(const QStringList& liste, const QString& droit, const QString& mode);

// A user as the inputs show it.
struct EtatUtilisateur {
    QString nom;
    // The stored password field: a hash, or a password written by an earlier installation.
    QString champ_mot_de_passe;
    QList<bool> ecriture, lecture;  // one per right offered
    bool super = false;
};
// Reads a user line against the rights offered; a numeric field from the fourth on sets
// couleur. A field that matches no right in upper or lower case ticks nothing.
EtatUtilisateur LitLigne(const QString& ligne, const QStringList& droits, int& couleur);
// The line of a user: "USER", name, password field (always empty for "DEFAUT"), colour,
// the rights held in the order offered (upper case for writing, lower case for reading
// only), "SUPERUTILISATEUR" last for a super user.
QString ConstruitLigne(const EtatUtilisateur& etat, const QStringList& droits, int couleur);

// The name without the characters a user name may not hold (only digits, the ANSI range
// "A" to "z" and spaces stay); curseur follows, or goes to the end when that is shorter.
QString FiltreNom(const QString& nom, int& curseur);

// A line grants the super-user right (a field from the fourth on).
bool EstSuperUtilisateur(const QString& ligne);

enum class Controle { Bon, SansNom, Doublon, SansSuperUtilisateur };
struct ResultatControle {
    Controle etat = Controle::Bon;
    QString nom;  // the duplicated name
};
// The users about to be saved (names and lines in tree order): a user without a name,
// then two users with the same name (without regard to case), then no super user.
ResultatControle ControleUtilisateurs(const QStringList& noms, const QStringList& lignes);

// The users file's plain text as the editor knows it.
struct ContenuFichier {
    QString ProfilsParDefaut;
    QStringList lignes;  // user lines, file order
};
ContenuFichier DecoupeFichier(const QString& texte);
// "PROFILS_OK_PAR_DEFAUT", TAB, the list, CR LF, then CR LF, line, CR LF for each user.
QString TexteFichier(const QString& profils, const QStringList& lignes);
// A password field left in the clear by an earlier installation becomes its hash.
QString ProtegeMotDePasse(const QString& ligne);

// The users file as it is on disk now; nullopt when it is missing or unreadable.
std::optional<ContenuFichier> ChargeFichier();
// Writes the users file, every password hashed; empty on success, else the French
// reason of the failure (the old file then stays).
QString EnregistreFichier(const QString& profils, const QStringList& lignes);

} // namespace LogiqueUtilisateurs
