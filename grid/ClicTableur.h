#pragma once
// What a click on a grid cell decides, kept apart from the widgets: the column-type chain,
// the editor each type gets, the click modifier, the tick toggles, the side buttons, the
// click redirections, the checks of typed values and of the names that cell values give to
// attachment paths, and the small computations of the windows a click opens.
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

namespace ClicTableur {

// First stage of a click on an editable cell: the first type test that matches.
enum class Action {
    Aucune,
    Texte,
    Chaine,
    Date,
    Stock,
    RefStock,
    Dico,
    Point,
    Aide,
    LienDico,
    LienAide,
    UserDico,
    UserAide,
    Table,
    Tablo,
    Liste,
    Infos,
    Document,
    DescGraphique,
    Numerique,
    Couleur,
    Select
};
Action ActionDuType(const QString& type_attr);

// The editor that the activation shows for a type. AjusteSeul: no editor, but the row's
// formulas and height are recomputed (tick columns).
enum class Editeur { Aucun, Texte, Chaine, Date, Stock, RefStock, Dico, Point, Aide, Numerique, Couleur, Select, AjusteSeul };
Editeur EditeurDuType(const QString& type_attr);

// "CLICK" (no key), "SHIFT" (Shift, Shift+Ctrl, Alt) or "CTRL" (every other combination).
QString Modificateur(int shift);
// Modes in which a click selects one row whatever the keys held.
bool SelectionSimpleSeule(const QString& mode);

// A column whose type begins "TABLE" or "TABLO" as written: it opens its window even when
// the column may not be edited.
bool EstColonneTable(const QString& type_attr);
bool CelluleEditable(bool modifiable, bool verrou, const QString& type_attr, bool colonne_table);

// Tick cell of a "CADI" column: "0" -> "1", "-" stays, anything else -> "0".
QString BasculeCadi(const QString& cellule);
// Row tick of a chooser grid: "1" -> "0", anything else -> "1".
QString BasculeCadiMode(const QString& cellule);

// Side buttons of a string cell, chosen by the descriptor's first characters as written.
enum class BoutonCote { Aucun, Tel, Email, Dico };
BoutonCote BoutonDuDescripteur(const QString& desc_bouton);

// Field to which a click on this column goes on: its ClickAttr, else the name after
// "CLICK_ATTR" and one separator; "" for none.
QString AttributRedirection(const QString& click_attr, const QString& type_attr);
// The redirections of one click, so that a chain that comes back to a column it already
// went through is stopped instead of followed for ever.
class CheminRedirection {
public:
    void Commence() { m_colonnes.clear(); }
    // False when the redirection from `depuis` to `vers` would visit a column twice (the
    // click then stays on `depuis`); true after noting both columns.
    bool Accepte(int depuis, int vers);
    bool Vide() const { return m_colonnes.isEmpty(); }
private:
    QList<int> m_colonnes;
};

// The value an editor writes into a cell: a multi-line column (TEXTE, TEXT2) keeps its line
// breaks as CR LF, which its reading back turns into the stored separators; a TAB becomes a
// space, and so does every line break of a single-line column, so that no value can split
// a record of the table file.
QString ValeurSaisie(const QString& type_attr, const QString& texte);
// A number cell takes an empty text or a number in the regional form; "12a" is refused.
bool SaisieNumeriqueValide(const QString& texte);

// Names that a cell value gives to an attachment file: a 7-digit instance number, or a
// plain base name (letters, digits, "_", "-" and inner spaces: no folder, no dot).
bool EstNoInstance(const QString& texte);
bool EstBaseNomSimple(const QString& texte);
bool NomFichierSur(const QString& texte);
// The key part of a linked cell ("label|0001234", or the bare key): its last "|" part.
QString CleDeCellule(const QString& cellule);
// A cell whose key part is empty or a safe file name.
bool CelluleLienSure(const QString& cellule);

// Colour of the colour button for a cell: its number when the text is numeric, else black.
int CouleurBouton(const QString& cellule);

// "INFO_REF_STOCK:" type: the field holding the reference and the stock number.
struct InfoRefStock {
    QString attr;
    int no_stock = 0;
};
std::optional<InfoRefStock> LitInfoRefStock(const QString& type_attr);

// Values of grid columns 1 to the last, joined by TAB.
QString ValeursLigne(const QStringList& cellules_depuis_colonne_1);

// Folders and files named by attachment cells, relative to the application folder.
QString DossierPhotos(const QString& dossier_pere_photos, const QString& dossier_attachements);
QString CheminPageHtml(const QString& dossier_table, const QString& cellule);
QString CheminPageHtmlTemporaire(const QString& utilisateur);
QString CheminDocument(const QString& dossier_table, const QString& cellule);
// The file itself: the page with ".htm", the document with its type's extension.
QString FichierPageHtml(const QString& dossier_table, const QString& cellule);
QString FichierDocument(const QString& dossier_table, const QString& cellule, const QString& type_attr);
// "" for a cell that is not a 7-digit instance number.
QString CheminVignette(const QString& dossier_photos, const QString& cellule);
// Extension of a "DOCUMENT:" type: its last 3 characters as written.
QString SuffixeDocument(const QString& type_attr);
// Text of the type after its keyword and colon ("TABLE:Clients" -> "Clients").
QString ApresMotCle(const QString& type_attr, int longueur_mot_cle);
inline const QString GraphiqueVide = QStringLiteral("GRAPHIQUE:;;:;;");

// A window opened at the mouse: kept at the pointer, but pulled back left and up so that
// it does not leave the screen (twips).
QPoint PlaceFenetre(QPoint souris, int largeur, int hauteur, int largeur_ecran, int hauteur_ecran);

// Tab that the record window opens on: the column's INFOS table, then the field's own tab,
// else the table's.
QString OngletAOuvrir(const QString& onglet_table, const QString& type_colonne, const QString& onglet_attr,
                      bool colonne_donnees);
// The change stamp a column type receives when its record was changed; none for others.
std::optional<QString> TamponModification(const QString& type_attr, const QString& date, const QString& utilisateur,
                                          const QString& utilisateur_windows);

// Lock path of a record of a MySQL table; nullopt when the Id is no safe file name.
std::optional<QString> CheminVerrouMySql(const QString& dossier_appli, const QString& nom_table_mysql,
                                         const QString& id);

// Parts of a cell-side button's tag ("TEL:Telephone"): the field named when the tag has
// exactly two parts.
std::optional<QString> ChampDuBouton(const QString& tag);
// A dictionary button's tag holds more than two parts.
bool TagDicoValide(const QString& tag);

// Column spanning x, from the columns' left edges and widths (index 1 to n); 0 for none.
int ColonneSousX(const QList<int>& gauches, const QList<int>& largeurs, int x);

} // namespace ClicTableur

// ==== Dictionary and help buttons ====
namespace ClicTableur {

// "DICO_TABLEUR:table:mappings[:filter]": the mappings "source>destination" joined by ";".
struct DescDico {
    QString table;
    QStringList mappings;
    QString filtre;
};
// nullopt for an empty descriptor, another first field (letter case counts) or fewer than
// three fields; an empty mapping field gives no mapping.
std::optional<DescDico> LitDescDico(const QString& desc);

// "AIDE_CADI:table:field[:separator[:filter]]"; without a separator field, one space.
struct DescAideCadi {
    QString table;
    QString champ;
    QString separateur = QStringLiteral(" ");
    QString filtre;
};
std::optional<DescAideCadi> LitDescAideCadi(const QString& desc);

// The ticked rows' values at a position (0-based in each TAB line), empty ones left out,
// joined by the separator; nullopt when a line is too short for the position.
std::optional<QString> JointValeursCadi(const QString& selection, int position, const QString& separateur);

// What a dictionary pick does with a destination field, by its type (letter case ignored).
enum class GenreDestination { Photo, Document, Html, Enfants, Simple };
GenreDestination GenreDestinationDico(const QString& type_attr);
// The picture files' suffixes, thumbnail last.
const QStringList& SuffixesPhoto();
// A document field's extension: the type's last three letters in lower case.
QString ExtensionDocument(const QString& type_attr);
// The label a field gives in the replacement question: its caption, else its help text.
QString LibelleQuestion(const QString& libelle, const QString& aide_en_ligne);

} // namespace ClicTableur
