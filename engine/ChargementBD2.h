#pragma once
// What the parameter-file loader's keyword handlers share: one split line, the parse state
// that outlives lines and passes, and the chain of handlers in its fixed order.
#include "core/Collection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>

class ClassApplication;
class ClassTable;
class ClassAttribut;

// A failure while a line is handled: on the first pass it ends the load with the load
// message; from the second pass on the failing step is skipped.
struct ErreurChargement : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One line of the working text, CR and LF removed, split at TAB. Field 0 is the keyword.
// Reading a missing field, or a field that is not the number asked for, throws
// ErreurChargement.
class LigneParametre {
public:
    explicit LigneParametre(const QString& texte);

    const QString& Texte() const { return m_texte; }
    qsizetype NbChamps() const { return m_champs.size(); }
    const QString& MotCle() const { return m_champs.front(); }
    bool A(int i) const { return i >= 0 && i < m_champs.size(); }

    // A required field.
    const QString& Champ(int i) const;
    // An optional field: defaut when the line has no such field.
    QString ChampOptionnel(int i, const QString& defaut = QString()) const;

    // Numbers as the language's conversions read them (French decimal ","); out of range
    // or not a number throws.
    short Entier16(int i) const;
    int Entier32(int i) const;
    double Reel(int i) const;
    // A yes flag: true exactly when the field is "OUI".
    bool Oui(int i) const;

private:
    QString m_texte;
    QStringList m_champs;
};

struct EtatChargement {
    EtatChargement(ClassApplication& a, Collection<std::shared_ptr<ClassTable>>& l, const QString& f)
        : appli(a), liste_table(l), fichier_bd2(f) {}

    ClassApplication& appli;
    Collection<std::shared_ptr<ClassTable>>& liste_table;
    // The parameter file's name as passed, without the folder.
    QString fichier_bd2;

    // 1 on the first pass (failures are load errors), then 2, 3...
    int Passe = 1;
    // The application folder cannot be written: new tables are not modifiable.
    bool DossierLectureSeule = false;

    std::shared_ptr<ClassTable> TableCourante;
    int IndiceAttributSuivant = 0;
    std::shared_ptr<ClassAttribut> AttributCourant;
    QList<std::shared_ptr<ClassAttribut>> GroupeAttributs;
    QString CategorieLibelle;
    QString CategorieCode;
    QString CategorieAffichage;
    bool CategorieOuverte = false;

    // The current table or field; ErreurChargement when there is none.
    ClassTable& Table() const;
    ClassAttribut& Attribut() const;

    // Runs one step of a handler. On the first pass a failure goes on to the caller (a load
    // error); from the second pass on it is swallowed, so the handler's next step still runs.
    void Etape(const std::function<void()>& etape) const;

    // The rights test of the logged-in user: set by the loader to the users file's answer.
    // mode "E" asks for the write grant, "L" for reading.
    std::function<bool(const QString& droit, const QString& mode)> Droit;
    // Sets a table's read and write modes from its right name, as the users file grants them.
    std::function<void(ClassTable& table)> DroitsTable;

    // The logged-in user holds the right in that mode ("E" writing, "L" reading); a leading
    // "!" inverts the answer.
    bool Possede(const QString& droit, const QString& mode) const;

    // A switch field: "OUI" true, "NON" false, otherwise the name of a right, true when the
    // user holds it for writing; a leading "!" inverts the answer.
    bool Interrupteur(const QString& valeur) const;

    // The user names of the users file, each followed by CR LF: set by the loader. Asked
    // when a per-user table is closed; none set gives no users.
    std::function<QString()> ListeUtilisateurs;
};

// A keyword handler takes the line when its field 0 is one of its keywords (and the line
// has the fields its test asks for) and returns true; otherwise it returns false and does
// nothing. The chain runs them in this order; the first that takes a line ends it.
namespace ChargementBD2 {
bool ChargeMotsClesAppliIdentite(EtatChargement& etat, const LigneParametre& ligne);   // TITRE_APPLI ... ZELPHANE_DANS_SPLASH
bool ChargeMotsClesAppliDocuments(EtatChargement& etat, const LigneParametre& ligne);  // DOCUMENTS_WORD ... INTERNET
bool ChargeMotsClesTresorerie(EtatChargement& etat, const LigneParametre& ligne);      // TRESORERIE
bool ChargeMotsClesCompta(EtatChargement& etat, const LigneParametre& ligne);          // COMPTA
bool ChargeMotsClesDocumentation(EtatChargement& etat, const LigneParametre& ligne);   // DOCUMENTATION, STATISTIQUE, VIDEO
bool ChargeMotsClesStock(EtatChargement& etat, const LigneParametre& ligne);           // GESTION_STOCK
bool ChargeMotsClesAppliPlansMenus(EtatChargement& etat, const LigneParametre& ligne); // GESTION_CARTO ... UN_MENU_PROCHAIN_NO
bool ChargeMotsClesGenerationsInternet(EtatChargement& etat, const LigneParametre& ligne); // GENERATION_INTERNET, _JAVASCRIPT, _PHP
bool ChargeMotsClesAppliDimensions(EtatChargement& etat, const LigneParametre& ligne); // DISTANCE_V_CHAMPS ... AMPLITUDE_DEFAUT_GRAPHIQUE
bool ChargeMotsClesPanier(EtatChargement& etat, const LigneParametre& ligne);          // PANIER ... TRANSFERER_INTERNET
bool ChargeMotsClesCategoriesTables(EtatChargement& etat, const LigneParametre& ligne); // CATEGORIE, TABLE / SURCHARGE_TABLE
bool ChargeMotsClesTableIdentite(EtatChargement& etat, const LigneParametre& ligne);   // HERITAGE_ATTR ... FAIRE_APRES_CREATION
bool ChargeMotsClesTableModification(EtatChargement& etat, const LigneParametre& ligne); // SUPPRESSION ... CLAUSE_WHERE_MYSQL
bool ChargeMotsClesTableAffichage(EtatChargement& etat, const LigneParametre& ligne);  // PREFIXE_FICHIERS_FILTRE ... ONGLET_DEFAUT
bool ChargeMotsClesOngletsFonctions(EtatChargement& etat, const LigneParametre& ligne); // ONGLET, FONCTION
bool ChargeMotsClesFiltresGraphiques(EtatChargement& etat, const LigneParametre& ligne); // FILTRE ... INTERNET_SEPARATEUR_LIGNE
bool ChargeLigneAttribut(EtatChargement& etat, const LigneParametre& ligne);           // ATTRIBUT
bool ChargeMotsClesAttributDisposition(EtatChargement& etat, const LigneParametre& ligne); // SURCHARGE_ATTR ... VISIBLE
bool ChargeMotsClesAttributAffichage(EtatChargement& etat, const LigneParametre& ligne); // LIB_ATTR ... ETIQUETTE
bool ChargeMotsClesAttributInternet(EtatChargement& etat, const LigneParametre& ligne); // LOOK_INTERNET ... LIEN_INTERNET
bool ChargeBoutonsFormules(EtatChargement& etat, const LigneParametre& ligne);         // BOUTON, FORMULE, FORMULE_CLICK, _FIRST, _LAST

// Closes the current table: a per-user table (its data-file path holds "*USER") is
// replaced in the table list by one copy per user, appended at the end; any other table is
// left as it is. Runs before each "TABLE" or "SURCHARGE_TABLE" line and after each pass.
void FermeTableCourante(EtatChargement& etat);

// After loading: the user is told, in one message, of every record-window tab whose table
// does not list the row's fields in their order, and of the tab fields left without a tab
// because their table already has one.
void VerifieOnglets(const Collection<std::shared_ptr<ClassTable>>& tables);

// One line of the working text: CR and LF removed, split at TAB, handed to the first
// handler of the chain that takes it. False when the line has fewer than two fields or no
// handler took it. A failure of the line goes on to the caller on the first pass; from the
// second pass on it is swallowed.
bool ChargeLigne(EtatChargement& etat, const QString& texte);

// The chain, in its order.
using GestionnaireMotCle = bool (*)(EtatChargement&, const LigneParametre&);
inline constexpr GestionnaireMotCle Chaine[] = {
    ChargeMotsClesAppliIdentite,   ChargeMotsClesAppliDocuments,  ChargeMotsClesTresorerie,
    ChargeMotsClesCompta,          ChargeMotsClesDocumentation,   ChargeMotsClesStock,
    ChargeMotsClesAppliPlansMenus, ChargeMotsClesGenerationsInternet, ChargeMotsClesAppliDimensions,
    ChargeMotsClesPanier,          ChargeMotsClesCategoriesTables, ChargeMotsClesTableIdentite,
    ChargeMotsClesTableModification, ChargeMotsClesTableAffichage, ChargeMotsClesOngletsFonctions,
    ChargeMotsClesFiltresGraphiques, ChargeLigneAttribut,          ChargeMotsClesAttributDisposition,
    ChargeMotsClesAttributAffichage, ChargeMotsClesAttributInternet, ChargeBoutonsFormules,
};
} // namespace ChargementBD2
