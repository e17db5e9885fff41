#pragma once
// What the grid's tool bar holds and what its clicks and the table functions' descriptors
// run, decided without a widget: the fixed buttons for a table's rights and the grid's
// mode, the button of each declared function, the handler a descriptor goes to, the
// command of a key, and the keys and tag prefixes a lock greys.
#include <QList>
#include <QString>
#include <QStringList>

namespace BarreTableur {

// One addition to the bar: a button when `parent` is empty, else a sub-button of it.
struct Entree {
    QString Cle;
    QString tag;
    QString Libelle;
    QString aide;
    QString icone;
    QString parent;
    bool operator==(const Entree&) const = default;
};

// What the fixed buttons depend on.
struct EtatBarre {
    bool barre = false;
    bool verrouille = false;
    QString mode;
    // The table's full write state: ModeEcriture, Modification and Modification_tmp.
    bool ecriture = false;
    bool creation = false;
    bool suppression = false;
    bool impression = false;
    bool actualiser = false;
    bool import_export = false;
    bool gestion_titres = false;
    bool gestion_separateurs = false;
    bool gestion_ss_totaux = false;
    bool boutons_style = false;
    bool filtre_visible = false;
    bool graphiques = false;
    // A declared function's descriptor begins with "IMPORT_CAB:".
    bool import_cab_declare = false;
};

// The fixed buttons and their sub-buttons, in the order they are added.
QList<Entree> BoutonsFixes(const EtatBarre& e);

// How a declared function appears on the bar.
struct PlanFonction {
    enum class Genre { Rien, Bouton, Documents, Outils };
    enum class SousBoutons { Aucun, Liste, Tables, Videos };
    Genre genre = Genre::Rien;
    // Family word of the key (button families, or "Doc"/"Outils" of the shared lists).
    QString famille;
    QString icone;
    SousBoutons sous_boutons = SousBoutons::Aucun;
};
PlanFonction PlanDeFonction(const QString& position, const QString& desc, const QString& mode, bool ecriture);

// Where the sub-buttons of a list button come from: the builder and its arguments, or
// nothing when the descriptor has too few fields.
struct SourceListe {
    enum class Genre { Aucune, ValeursAttr, ListeAttrCadi, Tables, Videos };
    Genre genre = Genre::Aucune;
    QStringList arguments;
};
SourceListe SourceDeListe(PlanFonction::SousBoutons s, const QString& desc);

// A video list "title;width;height;address|...": the sub-buttons (key "UneVideo" + index,
// tag address TAB width TAB height); entries without exactly four fields are skipped.
QList<Entree> SousBoutonsVideos(const QString& cle_bouton, const QString& liste);

// The handler a descriptor goes to.
struct Rappel {
    enum class Selection { Aucune, AuMoinsUne, UneSeule };
    // Handler name (a key of the table-function registry, or one of the grid's own:
    // "CallbackIMPORT_CAB", "CallbackEXPORT_CAB", "CalculFormulesListeAffichee",
    // "ColonnesAffichees"); empty: the descriptor runs nothing.
    QString nom;
    // What the handler receives: the descriptor, its rest after the keyword, or an export code.
    QString argument;
    Selection selection = Selection::Aucune;
    // Refusal when the selection does not fit.
    QString message;
    // Attribute names between brackets are replaced by the current row's values first.
    bool remplace_crochets = false;
    // "FUSION" creates rows, "FUSIO2" does not.
    bool avec_creation = false;
};
Rappel RappelDe(const QString& desc);
// The selection fits the handler's need.
bool SelectionConvient(const Rappel& r, qsizetype nb_selectionnees);

// Commands of the bar's buttons, by key.
enum class Commande {
    Aucune, Style, NouvelleLigne, LigneSpeciale, Supprimer, Actualiser, Imprimer, IntegreZip, Filtrer, Graphiques,
    Statistiques, Bouton, Video, Document, Import, Export
};
Commande CommandeDeCle(const QString& cle);
// The selection is cleared before a function button of this family and tag runs, unless the
// descriptor acts on the selected rows.
bool EffaceSelectionAvant(Commande c, const QString& tag);

// Commands of the sub-buttons, by the start of their key.
enum class CommandeSs { Aucune, Taille, Align, Couleur, Choix, Video, Fonction, FiltreUser, Filtre };
CommandeSs CommandeDeSsCle(const QString& cle);
// The sub-button runs even on a grid without column.
bool SsBoutonSansColonne(const QString& cle, const QString& tag_parent);
// Font size in points of "Taille" + digit, and flex alignment code of "Align" + digit.
double TailleDeCle(const QString& cle);
int AlignementDeCle(const QString& cle);
// "&H" + six hexadecimal digits (blue, green, red): the colour, 0 for another text.
int CouleurDeTag(const QString& tag);

// A chooser-list entry: the "CADI:" descriptor it runs and the row to preselect; `direct`
// false for a "LISTE_ATTR_CADI" parent, which goes to its own handler; `valide` false when
// the parent is no chooser list. Table names are resolved by the caller (NomTable).
struct ChoixListe {
    bool valide = false;
    bool direct = true;
    QString table;
    QString suite;
    QString no_instance;
};
ChoixListe ChoixDeListe(const QString& tag_bouton, const QString& tag_parent);

// A video address: web addresses as they are, others under the application folder.
QString AdresseVideo(const QString& adresse, const QString& dossier_appli);

// What a lock switches.
const QStringList& ClesEdition();
const QStringList& PrefixesVerrou();

} // namespace BarreTableur
