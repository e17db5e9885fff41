/*
 * Decides what a click or an entry in a grid cell means, working on plain texts and numbers
 * without touching the grid. Column types are texts such as "WORD:argument"; separate functions
 * turn them into an action, an editor or a kind of destination, and others read descriptors, check
 * names and build file paths. The functions keep no state between calls. CheminRedirection is the
 * exception: it remembers the columns a click has been sent through.
 */
#include "grid/ClicTableur.h"

#include "core/Nombres.h"

namespace ClicTableur {

namespace {
// The comparison minds the case, so callers pass a text already put in upper case.
bool Debut(const QString& haut, QLatin1String mot) { return haut.startsWith(mot); }
} // namespace

// Types without arguments are compared whole, those with arguments by their beginning. "DICO"
// therefore also takes "DICO_TABLEUR:...", while "LIEN_DICO" needs its own test because it does
// not begin with "DICO".
Action ActionDuType(const QString& type_attr) {
    const QString t = type_attr.toUpper();
    if (t == QLatin1String("TEXTE") || t == QLatin1String("TEXT2")) return Action::Texte;
    if (t == QLatin1String("CHAINE")) return Action::Chaine;
    if (t == QLatin1String("DATE")) return Action::Date;
    // The colon is part of the test: a bare "STOCK" matches nothing and ends as Aucune.
    if (Debut(t, QLatin1String("STOCK:"))) return Action::Stock;
    if (Debut(t, QLatin1String("SAISIE_REF_STOCK:"))) return Action::RefStock;
    if (Debut(t, QLatin1String("DICO"))) return Action::Dico;
    if (t == QLatin1String("POINT")) return Action::Point;
    if (Debut(t, QLatin1String("AIDE"))) return Action::Aide;
    if (Debut(t, QLatin1String("LIEN_DICO"))) return Action::LienDico;
    if (Debut(t, QLatin1String("LIEN_AIDE"))) return Action::LienAide;
    if (Debut(t, QLatin1String("USER_DICO"))) return Action::UserDico;
    if (Debut(t, QLatin1String("USER_AIDE"))) return Action::UserAide;
    if (Debut(t, QLatin1String("TABLE"))) return Action::Table;
    if (Debut(t, QLatin1String("TABLO"))) return Action::Tablo;
    if (Debut(t, QLatin1String("LISTE"))) return Action::Liste;
    if (Debut(t, QLatin1String("INFOS"))) return Action::Infos;
    if (Debut(t, QLatin1String("DOCUMENT"))) return Action::Document;
    if (Debut(t, QLatin1String("DESC_GRAPHIQUE"))) return Action::DescGraphique;
    if (t == QLatin1String("NUMERIQUE")) return Action::Numerique;
    if (t == QLatin1String("COULEUR")) return Action::Couleur;
    if (t == QLatin1String("SELECT")) return Action::Select;
    return Action::Aucune;
}

// Runs parallel to ActionDuType but does not mirror it: the LIEN_ and USER_ forms share the plain
// Dico and Aide editors, "TABLO" and "LISTE" have an action but no editor, and "CADI" has an
// editor value but no action. A new type has to be considered in both.
Editeur EditeurDuType(const QString& type_attr) {
    const QString t = type_attr.toUpper();
    if (t == QLatin1String("TEXTE") || t == QLatin1String("TEXT2")) return Editeur::Texte;
    if (t == QLatin1String("CHAINE")) return Editeur::Chaine;
    if (t == QLatin1String("DATE")) return Editeur::Date;
    if (Debut(t, QLatin1String("STOCK:"))) return Editeur::Stock;
    if (Debut(t, QLatin1String("SAISIE_REF_STOCK:"))) return Editeur::RefStock;
    if (Debut(t, QLatin1String("DICO"))) return Editeur::Dico;
    if (t == QLatin1String("POINT")) return Editeur::Point;
    if (Debut(t, QLatin1String("AIDE"))) return Editeur::Aide;
    if (Debut(t, QLatin1String("LIEN_DICO"))) return Editeur::Dico;
    if (Debut(t, QLatin1String("LIEN_AIDE"))) return Editeur::Aide;
    if (Debut(t, QLatin1String("USER_DICO"))) return Editeur::Dico;
    if (Debut(t, QLatin1String("USER_AIDE"))) return Editeur::Aide;
    if (Debut(t, QLatin1String("TABLE")) || Debut(t, QLatin1String("INFOS")) || Debut(t, QLatin1String("DOCUMENT")) ||
        Debut(t, QLatin1String("HTML")) || Debut(t, QLatin1String("DESC_GRAPHIQUE")))
        return Editeur::Aucun;
    if (t == QLatin1String("NUMERIQUE")) return Editeur::Numerique;
    if (t == QLatin1String("COULEUR")) return Editeur::Couleur;
    if (t == QLatin1String("SELECT")) return Editeur::Select;
    if (t == QLatin1String("CADI")) return Editeur::AjusteSeul;
    return Editeur::Aucun;
}

// Exact values are tested, not bits: 3 counts as SHIFT, while 2, 5, 6 and 7 all give CTRL.
QString Modificateur(int shift) {
    if (shift == 0) return QStringLiteral("CLICK");
    if (shift == 1 || shift == 3 || shift == 4) return QStringLiteral("SHIFT");
    return QStringLiteral("CTRL");
}

// "SUPER_DICO" is the mode in which ChoixFichier opens its template chooser, and it reads the
// answer as the cells of one line.
bool SelectionSimpleSeule(const QString& mode) {
    return mode == QLatin1String("SUPER_DICO") || mode == QLatin1String("ARCHIVE") ||
           mode == QLatin1String("GENE_FICHIER") || mode == QLatin1String("LISTE_AFTER_CLICK_GRAPHIQUE");
}

// Tests the type as it is written, so lower-case "table:x" does not count here.
bool EstColonneTable(const QString& type_attr) {
    return type_attr.startsWith(QLatin1String("TABLE")) || type_attr.startsWith(QLatin1String("TABLO"));
}

// A table column passes whatever the lock and the modifiable flag say. For other columns all three
// conditions must hold, and a "FORMULE" is refused.
bool CelluleEditable(bool modifiable, bool verrou, const QString& type_attr, bool colonne_table) {
    return (modifiable && !verrou && type_attr != QLatin1String("FORMULE")) || colonne_table;
}

// Two states with a fixed third: "0" and "1" alternate and "-" stays. Any other content, an empty
// cell included, becomes "0".
QString BasculeCadi(const QString& cellule) {
    if (cellule == QLatin1String("0")) return QStringLiteral("1");
    if (cellule == QLatin1String("-")) return cellule;
    return QStringLiteral("0");
}

// Here everything but "1" becomes "1", so an empty cell or "-" is ticked by the first click.
QString BasculeCadiMode(const QString& cellule) {
    return cellule == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
}

BoutonCote BoutonDuDescripteur(const QString& desc_bouton) {
    if (desc_bouton.startsWith(QLatin1String("TEL"))) return BoutonCote::Tel;
    if (desc_bouton.startsWith(QLatin1String("NEW_EMAIL"))) return BoutonCote::Email;
    // Both descriptors share one button; their first field tells them apart when LitDescDico and
    // LitDescAideCadi read them.
    if (desc_bouton.startsWith(QLatin1String("DICO_TABLEUR")) || desc_bouton.startsWith(QLatin1String("AIDE_CADI")))
        return BoutonCote::Dico;
    return BoutonCote::Aucun;
}

QString AttributRedirection(const QString& click_attr, const QString& type_attr) {
    if (!click_attr.isEmpty()) return click_attr;
    // mid(11) skips the ten letters of the word and its separator: "CLICK_ATTR:Nom" gives "Nom".
    // The word alone gives an empty text, the same as no redirection.
    if (type_attr.left(10).toUpper() == QLatin1String("CLICK_ATTR")) return type_attr.mid(11);
    return QString();
}

// Stops redirections from running in a circle. After 2 to 5 and 5 to 3 the list is 2, 5, 3, so 3
// to 2 is refused. A refusal leaves the list unchanged, and since a column can be entered only
// once, a chain must end.
bool CheminRedirection::Accepte(int depuis, int vers) {
    if (depuis == vers || m_colonnes.contains(vers)) return false;
    if (!m_colonnes.contains(depuis)) m_colonnes.append(depuis);
    m_colonnes.append(vers);
    return true;
}

// Makes typed or pasted text fit a cell. For a "TEXTE" or "TEXT2" column each kind of line break
// becomes CR LF; for other types it becomes one space, so "a", CR LF, "b" is stored as "a b".
QString ValeurSaisie(const QString& type_attr, const QString& texte) {
    const QString t = type_attr.toUpper();
    const bool multi = t == QLatin1String("TEXTE") || t == QLatin1String("TEXT2");
    QString r;
    r.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        const bool cr = c == QLatin1Char('\r');
        // The last two codes are Unicode's line and paragraph separators, which pasted text can
        // contain in place of CR or LF.
        const bool saut = cr || c == QLatin1Char('\n') || c == QChar(0x2028) || c == QChar(0x2029);
        if (saut) {
            // CR LF is one break.
            if (cr && i + 1 < texte.size() && texte.at(i + 1) == QLatin1Char('\n')) ++i;
            r += multi ? QStringLiteral("\r\n") : QStringLiteral(" ");
        } else if (c == QLatin1Char('\t')) {
            // Replaced in both kinds of column, because ValeursLigne joins cells with tabs and a
            // tab inside a cell would shift the cells after it.
            r += QLatin1Char(' ');
        } else {
            r += c;
        }
    }
    return r;
}

// Empty text is accepted so that a number can be erased.
bool SaisieNumeriqueValide(const QString& texte) { return texte.isEmpty() || Nombres::EstNumerique(texte); }

// Exactly seven digits from 0 to 9, as in "0000012". The explicit range leaves out digits of other
// scripts, which QChar::isDigit would accept.
bool EstNoInstance(const QString& texte) {
    if (texte.size() != 7) return false;
    for (const QChar c : texte)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// Dots, slashes and colons are refused, so the text can be neither a path nor carry an extension.
// Spaces may stand inside but not at the ends, and letters are limited to codes below 0x100: "é"
// passes, a Greek letter does not.
bool EstBaseNomSimple(const QString& texte) {
    if (texte.isEmpty() || texte.front() == QLatin1Char(' ') || texte.back() == QLatin1Char(' ')) return false;
    for (const QChar c : texte) {
        const bool ok = (c.isLetterOrNumber() && c.unicode() < 0x100) || c == QLatin1Char('_') ||
                        c == QLatin1Char('-') || c == QLatin1Char(' ');
        if (!ok) return false;
    }
    return true;
}

bool NomFichierSur(const QString& texte) { return EstNoInstance(texte) || EstBaseNomSimple(texte); }

// The key follows the last bar: "a|b|0000012" gives "0000012". A cell without a bar is its own
// key, and one ending in a bar has an empty key.
QString CleDeCellule(const QString& cellule) {
    const qsizetype p = cellule.lastIndexOf(QLatin1Char('|'));
    return p < 0 ? cellule : cellule.mid(p + 1);
}

// An empty key passes, as it names no file; any other must have the form of a number or a plain
// base name.
bool CelluleLienSure(const QString& cellule) {
    const QString cle = CleDeCellule(cellule);
    return cle.isEmpty() || NomFichierSur(cle);
}

int CouleurBouton(const QString& cellule) {
    bool ok = false;
    const double v = Nombres::Lit(cellule, &ok);
    // The range is tested before the conversion because turning a double outside int's range into
    // int is undefined in C++. Unreadable or too large values give 0, and a fraction is cut off.
    if (!ok || v < -2147483648.0 || v > 2147483647.0) return 0;
    return int(v);
}

// "INFO_REF_STOCK:Ref:2" gives attr "Ref" and no_stock 2. The 15 characters compared include the
// colon. A missing or unreadable number gives 0, and nullopt means that the type is another one.
std::optional<InfoRefStock> LitInfoRefStock(const QString& type_attr) {
    if (type_attr.left(15).toUpper() != QLatin1String("INFO_REF_STOCK:")) return std::nullopt;
    const QStringList p = type_attr.split(QLatin1Char(':'));
    InfoRefStock r;
    r.attr = p.value(1);
    bool ok = false;
    r.no_stock = p.value(2).trimmed().toInt(&ok);
    if (!ok) r.no_stock = 0;
    return r;
}

QString ValeursLigne(const QStringList& cellules_depuis_colonne_1) { return cellules_depuis_colonne_1.join(QLatin1Char('\t')); }

// The parent's photo folder takes precedence whenever it is set.
QString DossierPhotos(const QString& dossier_pere_photos, const QString& dossier_attachements) {
    return dossier_pere_photos.isEmpty() ? dossier_attachements : dossier_pere_photos;
}

// Without extension; FichierPageHtml adds ".htm". The cell goes into the path as it is given, with
// no check here.
QString CheminPageHtml(const QString& dossier_table, const QString& cellule) {
    return dossier_table + QStringLiteral("\\Documents\\D") + cellule;
}

QString CheminPageHtmlTemporaire(const QString& utilisateur) { return utilisateur + QStringLiteral("\\fiche_tmp"); }

QString CheminDocument(const QString& dossier_table, const QString& cellule) {
    return dossier_table + QStringLiteral("\\Documents\\D") + cellule;
}

QString FichierPageHtml(const QString& dossier_table, const QString& cellule) {
    return CheminPageHtml(dossier_table, cellule) + QStringLiteral(".htm");
}

// The extension is the last three characters of the type, in lower case: "DOCUMENT:PDF" with cell
// 0000012 gives Documents\D0000012.pdf.
QString FichierDocument(const QString& dossier_table, const QString& cellule, const QString& type_attr) {
    return CheminDocument(dossier_table, cellule) + u'.' + SuffixeDocument(type_attr).toLower();
}

// An empty result means that there is no thumbnail, the cell not being a seven-digit number. The
// "T.jpg" ending is the one listed last in SuffixesPhoto.
QString CheminVignette(const QString& dossier_photos, const QString& cellule) {
    if (!EstNoInstance(cellule)) return QString();
    return dossier_photos + QStringLiteral("\\Photos\\P") + cellule + QStringLiteral("T.jpg");
}

QString SuffixeDocument(const QString& type_attr) { return type_attr.right(3); }

QString ApresMotCle(const QString& type_attr, int longueur_mot_cle) { return type_attr.mid(longueur_mot_cle); }

// Moves the window left or up just enough to fit: on a screen 1920 wide, a window of 400 opened at
// x 1700 is placed at 1520. A position that already fits is kept.
QPoint PlaceFenetre(QPoint souris, int largeur, int hauteur, int largeur_ecran, int hauteur_ecran) {
    QPoint p = souris;
    if (p.x() > largeur_ecran - largeur) p.setX(largeur_ecran - largeur);
    if (p.y() > hauteur_ecran - hauteur) p.setY(hauteur_ecran - hauteur);
    return p;
}

QString OngletAOuvrir(const QString& onglet_table, const QString& type_colonne, const QString& onglet_attr,
                      bool colonne_donnees) {
    QString onglet = onglet_table;
    if (colonne_donnees) {
        // The order gives the precedence: the attribute's own tab replaces the name taken after
        // "INFOS:", which replaces the table's tab. Outside data columns the table's tab stands.
        if (type_colonne.startsWith(QLatin1String("INFOS:"))) onglet = type_colonne.mid(6);
        if (!onglet_attr.isEmpty()) onglet = onglet_attr;
    }
    return onglet;
}

// nullopt says that the column is no stamp and must keep its value, which differs from a stamp
// whose text is empty.
std::optional<QString> TamponModification(const QString& type_attr, const QString& date, const QString& utilisateur,
                                          const QString& utilisateur_windows) {
    if (type_attr == QLatin1String("DATE_MAJ")) return date;
    if (type_attr == QLatin1String("USER_MAJ")) return utilisateur;
    if (type_attr == QLatin1String("PC_MAJ")) return utilisateur_windows;
    return std::nullopt;
}

std::optional<QString> CheminVerrouMySql(const QString& dossier_appli, const QString& nom_table_mysql,
                                         const QString& id) {
    // The id becomes part of a file name, so it is checked first. With table "clients" and id "42"
    // the lock is locks\clients_42; a refused id gives no path, and the caller has to handle that.
    if (!NomFichierSur(id)) return std::nullopt;
    return dossier_appli + QStringLiteral("\\locks\\") + nom_table_mysql + QLatin1Char('_') + id;
}

// Just two fields are accepted: "a:Nom" gives "Nom", while "a:Nom:b" or a tag without a colon
// gives nullopt.
std::optional<QString> ChampDuBouton(const QString& tag) {
    const QStringList p = tag.split(QLatin1Char(':'));
    if (p.size() != 2) return std::nullopt;
    return p.at(1);
}

bool TagDicoValide(const QString& tag) { return tag.split(QLatin1Char(':')).size() > 2; }

// Returns a column number counted from 1, with 0 for none. Both edges are excluded: a column at 10
// with width 20 answers for x from 11 to 29. Should the lists differ in length, the extra entries
// are ignored.
int ColonneSousX(const QList<int>& gauches, const QList<int>& largeurs, int x) {
    const qsizetype n = qMin(gauches.size(), largeurs.size());
    for (qsizetype i = 0; i < n; ++i)
        if (gauches.at(i) < x && x < gauches.at(i) + largeurs.at(i)) return int(i + 1);
    return 0;
}

} // namespace ClicTableur

// ==== Dictionary and help buttons ====
namespace ClicTableur {

// "DICO_TABLEUR:Clients:Nom>Client;Ville>Lieu" gives the table, two mappings and an empty filter.
// The third field must be present but may be empty.
std::optional<DescDico> LitDescDico(const QString& desc) {
    if (desc.isEmpty()) return std::nullopt;
    const QStringList p = desc.split(QLatin1Char(':'));
    if (p.at(0) != QLatin1String("DICO_TABLEUR") || p.size() < 3) return std::nullopt;
    DescDico d;
    d.table = p.at(1);
    // The test avoids splitting an empty text, which would yield one empty mapping instead of
    // none.
    if (!p.at(2).isEmpty()) d.mappings = p.at(2).split(QLatin1Char(';'));
    d.filtre = p.value(3);
    return d;
}

std::optional<DescAideCadi> LitDescAideCadi(const QString& desc) {
    if (desc.isEmpty()) return std::nullopt;
    const QStringList p = desc.split(QLatin1Char(':'));
    if (p.at(0) != QLatin1String("AIDE_CADI") || p.size() < 3) return std::nullopt;
    DescAideCadi d;
    d.table = p.at(1);
    d.champ = p.at(2);
    // Set only when the field exists, so a shorter descriptor keeps DescAideCadi's initial
    // separator. A field that is present but empty sets an empty one.
    if (p.size() > 3) d.separateur = p.at(3);
    d.filtre = p.value(4);
    return d;
}

// position counts from 0 here, unlike an attribute's indice. With position 1 and separator ";",
// lines with second cells "red", "" and "blue" give "red;blue". One line too short for the
// position refuses the whole selection with nullopt, while an empty selection gives an empty text.
std::optional<QString> JointValeursCadi(const QString& selection, int position, const QString& separateur) {
    QString r;
    for (const QString& ligne : selection.split(QStringLiteral("\r\n"))) {
        if (ligne.isEmpty()) continue;
        const QStringList v = ligne.split(QLatin1Char('\t'));
        if (position < 0 || position >= v.size()) return std::nullopt;
        const QString& valeur = v.at(position);
        if (valeur.isEmpty()) continue;
        if (!r.isEmpty()) r += separateur;
        r += valeur;
    }
    return r;
}

GenreDestination GenreDestinationDico(const QString& type_attr) {
    const QString t = type_attr.toUpper();
    if (t.startsWith(QLatin1String("PHOTO"))) return GenreDestination::Photo;
    if (t.startsWith(QLatin1String("DOCUMENT"))) return GenreDestination::Document;
    // "HTML:VAL" is set apart and handled as a simple value; the other HTML types are treated as
    // pages.
    if (t.startsWith(QLatin1String("HTML")) && t != QLatin1String("HTML:VAL")) return GenreDestination::Html;
    if (t.startsWith(QLatin1String("TABLE")) || t.startsWith(QLatin1String("INFOS"))) return GenreDestination::Enfants;
    return GenreDestination::Simple;
}

// Built at the first call and kept for the rest of the run, so the returned reference stays valid.
// ChoixCadi.cpp holds its own list of the same suffixes: a kind added to one must be added to the
// other.
const QStringList& SuffixesPhoto() {
    static const QStringList s{QStringLiteral(".jpg"), QStringLiteral(".gif"), QStringLiteral(".pdf"),
                               QStringLiteral(".swf"), QStringLiteral(".doc"), QStringLiteral(".xls"),
                               QStringLiteral(".pps"), QStringLiteral("T.jpg")};
    return s;
}

// Comes without the dot and already in lower case, whereas SuffixeDocument leaves the case as
// written.
QString ExtensionDocument(const QString& type_attr) { return type_attr.right(3).toLower(); }

QString LibelleQuestion(const QString& libelle, const QString& aide_en_ligne) {
    return libelle.isEmpty() ? aide_en_ligne : libelle;
}

} // namespace ClicTableur
