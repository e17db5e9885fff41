/*
 * Turns lines picked in a source table into rows of the current grid. CallbackCADI reads a
 * colon-separated descriptor, pairs source and target attributes by name, opens the chooser
 * through HoteTableur and has LigneNeuve build a row from a picked line; CallbackLISTE_ATTR_CADI
 * prepares a descriptor and a sub-table text, then ends in CallbackCADI. Lines travel as text,
 * cells parted by tabs and rows by CRLF. An attribute's indice counts from 1, so cell lists are
 * read at indice - 1 while the grid is read at indice itself. Exceptions from the helpers end in
 * the callbacks' catch blocks, which show a message.
 */
#include "grid/ChoixCadi.h"

#include "core/ClassUneAdresse.h"
#include "core/Collection.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversTextes.h"
#include "engine/ControlBD.h"
#include "engine/filtres/FiltresTable.h"
#include "grid/ControlTableur.h"
#include "grid/FonctionsTableur.h"
#include "grid/HoteTableur.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include <QHash>
#include <optional>
#include <stdexcept>

namespace ChoixCadi {

namespace {

// The limit is tested after the whole mapping is read: 656 pairs still pass, 657 refuse the
// mapping as a whole.
constexpr int NbMaxPaires = 656;
// Appended straight to "P" and the picture number. The last entry has no leading dot because it
// names a second file beside the ".jpg" one: P0000012.jpg and P0000012T.jpg.
const char* const SuffixesPhoto[] = {".jpg", ".gif", ".pdf", ".swf", ".doc", ".xls", ".pps", "T.jpg"};
const QString CRLF = QStringLiteral("\r\n");
// Matched with its exact case at the start of a cell. Cellules takes it off and LigneNeuve puts it
// back before the first cell of a title row.
const QString MarqueTitre = QStringLiteral("TiTrE:");

// A null pointer becomes an exception here, so callers can use the reference without a test and
// the callback's catch reports the failure.
ControlBD& BD() {
    ControlBD* bd = G_frmMain().ControlBD;
    if (!bd) throw std::runtime_error("pas de base");
    return *bd;
}

// Both pointers are borrowed from the tables' attribute lists, so a pair is valid only as long as
// its two tables are. CallbackCADI holds the source by shared_ptr while it uses the pairs.
struct Paire {
    const ClassAttribut* source;
    const ClassAttribut* cible;
};

// "Nom>Client;Ville>Lieu" gives two pairs in that order, and "*>*" pairs the attributes that bear
// the same name in both tables. An empty text or a trailing ";" leaves an empty piece without ">",
// which throws.
QList<Paire> Correspondances(const ClassTable& source, const ClassTable& cible, const QString& texte) {
    QList<Paire> paires;
    if (texte == QLatin1String("*>*")) {
        for (const auto& a : source.ListeAttribut)
            if (cible.IsAttr(a->Nom)) paires.append(Paire{a.get(), cible.ListeAttribut.Item(a->Nom).get()});
    } else {
        for (const QString& p : texte.split(QLatin1Char(';'))) {
            const qsizetype sup = p.indexOf(QLatin1Char('>'));
            if (sup < 0) throw std::runtime_error("correspondance sans >");
            paires.append(Paire{source.ListeAttribut.Item(p.left(sup)).get(), cible.ListeAttribut.Item(p.mid(sup + 1)).get()});
        }
    }
    if (paires.size() > NbMaxPaires) throw std::runtime_error("trop de correspondances");
    return paires;
}

// A row's identity: its mapped target cells, in pair order.
QString Identite(GrilleFlex& g, int r, const QList<Paire>& paires) {
    // The separator and the pair order must stay the same as in CallbackCADI's check branch, which
    // builds the same key from a picked line; otherwise no picked line would find its grid row
    // again.
    QStringList v;
    for (const Paire& p : paires) v << g.TextMatrix(r, p.cible->indice);
    return v.join(QLatin1Char('\t'));
}

// Compares the first five characters in any case: "TABLE:x" and "infos:x" are links, "TABLO:x" is
// not.
bool EstLien(const ClassAttribut& a) {
    const QString t = a.TypeAttr.left(5).toUpper();
    return t == QLatin1String("TABLE") || t == QLatin1String("INFOS");
}

// A picked line's cells, the title marks the chooser puts before them taken off; titre
// tells whether the line is a title row of a source that manages titles.
QStringList Cellules(const ClassTable& source, const QString& ligne, bool& titre) {
    QStringList cellules = ligne.split(QLatin1Char('\t'));
    // The flag has to be read before the loop below removes the marks. The first cell alone
    // decides it, though marks are taken off whichever cell bears them.
    titre = source.GestionTitres && !cellules.isEmpty() && cellules.first().startsWith(MarqueTitre);
    for (QString& c : cellules)
        if (c.startsWith(MarqueTitre)) c.remove(0, MarqueTitre.size());
    return cellules;
}

// The new row for one picked line: a new record's values (its defaults resolved, keys and
// numbers drawn), the mapped values over them; linked child records are duplicated so that
// the new row shares no file with the source row.
QString LigneNeuve(ControlTableur& t, ClassTable& source, const QString& ligne, const QList<Paire>& paires) {
    ClassTable& cible = *t.G_Table;
    bool titre = false;
    QStringList cellules = Cellules(source, ligne, titre);
    // Cells beyond the source's attributes are dropped so that the joined line given to
    // DupliqueInstance has no more cells than the table has attributes. A shorter line is left
    // short, and value() reads its missing cells as empty text.
    const qsizetype nb_source = source.ListeAttribut.Count();
    while (cellules.size() > nb_source) cellules.removeLast();
    const QString app = G_frmMain().G_AppPath;
    ControlBD& bd = BD();
    const bool mysql = cible.TableDansBaseMySql;
    // Starts from the target's own new-record values, padded with empty cells up to its attribute
    // count: the loop below writes through travail[c.indice - 1], which must lie inside the list.
    QStringList travail =
        bd.GetNouvelleInstance(cible, nullptr, false, false, false, true, t.GetIdPereMySql(), mysql).split('\t');
    while (travail.size() < cible.ListeAttribut.Count()) travail << QString();
    // The drawn id is noted now, before DupliqueInstance or GetNomFichierInstance work on the same
    // ControlBD object.
    if (mysql && cible.IsAttr(QStringLiteral("Id"))) t.AddIdLigneMaj(bd.G_NewIdSql);

    // The source's linked records, copied once for the line when a pair needs them.
    QStringList doublees;
    // A cell without "|" or of another type is passed on as it stands. Only a linked cell such as
    // "label|0000012" is read from the duplicated line, at the same position.
    const auto valeur = [&](const ClassAttribut& s) -> QString {
        const QString v = cellules.value(s.indice - 1);
        if (!EstLien(s) || !v.contains(QLatin1Char('|'))) return v;
        // An empty list means "not duplicated yet". Two linked pairs of one line thus share a
        // single duplication, where a second call would create a second set of child records.
        if (doublees.isEmpty()) {
            QStringList gardes;
            for (const auto& a : source.ListeAttribut)
                if (!EstLien(*a)) gardes << a->Nom;
            doublees = bd.DupliqueInstance(source, cellules.join(QLatin1Char('\t')), gardes.join(QLatin1Char(';')))
                           .split(QLatin1Char('\t'));
        }
        return doublees.value(s.indice - 1);
    };
    for (const Paire& p : paires) {
        const ClassAttribut& s = *p.source;
        const ClassAttribut& c = *p.cible;
        // A reference into the row, so assigning v fills the cell. When two pairs name the same
        // target, the later one overwrites the earlier, except for pictures, whose number is kept
        // once set.
        QString& v = travail[c.indice - 1];
        if (c.TypeAttr.left(5).toUpper() == QLatin1String("PHOTO")) {
            // The source's picture number is not copied into the cell: the new row keeps or draws
            // its own number and the files are copied under it. With source 12 and new number 40,
            // P12.jpg is copied to P40.jpg, and so on through the suffixes.
            if (v.isEmpty()) v = bd.GetNomFichierInstance();
            const QString numero = cellules.value(s.indice - 1);
            // Only plain names name the pictures: nothing is read or written beyond the folders.
            if (ControlBD::EstNomSimple(numero) && ControlBD::EstNomSimple(v))
                for (const char* suffixe : SuffixesPhoto)
                    Divers::CopieFichierSilencieux(app + '\\' + source.dossier + QStringLiteral("\\Photos\\P") + numero +
                                                       QLatin1String(suffixe),
                                                   app + '\\' + cible.dossier + QStringLiteral("\\Photos\\P") + v +
                                                       QLatin1String(suffixe));
        } else {
            v = valeur(s);
            // Style tags are taken out only when the source can hold them and the target cannot;
            // between two columns with style they are kept.
            if (s.StyleModifiable && !c.StyleModifiable) v = Divers::RetireBalisesStyle(v);
        }
    }
    return (titre ? MarqueTitre : QString()) + travail.join(QLatin1Char('\t'));
}

} // namespace

// "CADI" adds the picked lines to the grid. "CADI_CHECK" shows the present rows to the chooser and
// then rebuilds the grid from what comes back: known rows return with their full text, unknown
// lines become new rows, and rows that were not picked disappear.
void CallbackCADI(ControlTableur& t, const QString& DescCallback, const QString& no_instance) {
    // The descriptor has no escape for ":", so none of its fields can contain one: a colon in the
    // filter would end it there and its rest would be read as the marker field.
    const QStringList champs = DescCallback.split(QLatin1Char(':'));
    if (champs.size() < 3 || (champs.at(0) != QLatin1String("CADI") && champs.at(0) != QLatin1String("CADI_CHECK")))
        return;
    if (!t.G_Table) return;
    const bool check = champs.at(0) == QLatin1String("CADI_CHECK");
    std::shared_ptr<ClassTable> source;
    // Declared outside the try so that the catch can drop it, and after source so that on leaving
    // the function it is destroyed before this reference to the table is released.
    std::optional<FiltresTable::FiltreProvisoire> provisoire;
    try {
        source = G_frmMain().G_ListeTables.Item(champs.at(1));
        const QString attr_pere = champs.value(3);
        const QString filtre = champs.value(4);
        const QString marqueur = champs.value(5);
        const QList<Paire> paires = Correspondances(*source, *t.G_Table, champs.at(2));
        GrilleFlex& g = *t.FlexGrid;

        // The rows already there: their identities, and each row's text.
        QHash<QString, QStringList> presentes;
        QStringList identites;
        Collection<std::shared_ptr<ClassUneAdresse>> marques;
        // -1 stands for "no marker field". The marker is an attribute of the grid's table, not of
        // the source.
        const int col_marqueur = marqueur.isEmpty() ? -1 : t.G_Table->ListeAttribut.Item(marqueur)->indice;
        for (int r = 1; r < g.Rows(); ++r) {
            if (col_marqueur >= 0) {
                auto m = std::make_shared<ClassUneAdresse>();
                m->str_id = g.TextMatrix(r, col_marqueur);
                marques.Add(m);
            }
            if (!check) continue;
            const QString id = Identite(g, r, paires);
            identites << id;
            // A list for one identity, since rows may agree on the mapped cells and differ
            // elsewhere. Two such rows are both kept here and come back together when their line
            // is picked.
            presentes[id] << t.GetLigneNo(r, false);
        }
        QStringList noms_source;
        for (const Paire& p : paires) noms_source << p.source->Nom;

        QString identifiant;
        // A text starting with "EnTeTe" goes through unchanged. Otherwise the given text gets a
        // leading "|", which leaves a lone "|" when there is neither a text nor a parent field.
        // The parent's value is looked up only when a parent field is named and no text was given.
        if (no_instance.startsWith(QLatin1String("EnTeTe")))
            identifiant = no_instance;
        else if (attr_pere.isEmpty() || !no_instance.isEmpty())
            identifiant = QLatin1Char('|') + no_instance;
        else {
            // The parent record's child reference or sub-table: a grid without a parent has none.
            if (!t.TablePere()) throw std::runtime_error("champ père sans table mère");
            const int i = t.TablePere()->ListeAttribut.Item(attr_pere)->indice;
            if (i < 0 || i > ControlTableur::NbMaxAttributs) throw std::runtime_error("champ père hors limites");
            identifiant = t.ValeurPere(i);
        }

        // The source's own filters come back as they were after the pick, or an error.
        if (!filtre.isEmpty()) provisoire.emplace(*source, t.RemplaceAttrParValeurs(filtre));
        // The request goes out in a, the answer comes back in sortie and valide. Both are locals
        // read just after TableFils, so the call must have finished the choice when it returns.
        ArgsTableFils a;
        a.mode_fonctionnement = QStringLiteral("CADI");
        a.lib_table = source->Libelle;
        a.nom_table = source->NomTable;
        a.identifiant = identifiant;
        bool valide = false;
        a.valide = &valide;
        // In plain mode the chooser is told which marker values the grid already holds; in check
        // mode it gets the source field names and one identity per grid row, in the same pair
        // order.
        a.prepare_grille = [&](ControlTableur& choix) {
            if (!check && marques.Count() > 0) choix.PutDejaChoisi(marqueur, marques);
            if (check) choix.PutTabCadi(noms_source.join(QLatin1Char('\t')), identites.join(CRLF));
        };
        ClassUneAdresse sortie;
        HoteTableur::Courant().TableFils(a, sortie);
        // The temporary filter ends as soon as the chooser closes, before LigneNeuve works with
        // the source table.
        provisoire.reset();
        // Splitting an empty text would give one empty line; the test keeps the list empty so that
        // "nothing picked" can be recognised below.
        const QStringList lignes = sortie.Selection.isEmpty() ? QStringList() : sortie.Selection.split(CRLF);
        // In check mode a validated choice with no line is an answer: it goes on and empties the
        // grid. Without validation, or in plain mode, an empty choice leaves the grid as it was.
        const bool confirme = check && valide;
        if (!confirme && lignes.isEmpty()) return;
        t.G_DonneesModifies = true;
        QStringList lot;
        for (const QString& ligne : lignes) {
            if (ligne.isEmpty()) continue;
            if (check) {
                // Every grid row of that identity comes back, once.
                bool titre = false;
                const QStringList cellules = Cellules(*source, ligne, titre);
                QStringList v;
                for (const Paire& p : paires) v << cellules.value(p.source->indice - 1);
                const auto it = presentes.find(v.join(QLatin1Char('\t')));
                if (it != presentes.end()) {
                    // Once used, the identity is removed, so a second picked line with the same
                    // cells is no longer found and goes to LigneNeuve as a new row.
                    lot << *it;
                    presentes.erase(it);
                    continue;
                }
            }
            lot << LigneNeuve(t, *source, ligne, paires);
        }
        // Cleared only after the whole batch is built: an exception in LigneNeuve then leaves the
        // old rows in the grid, and the rows to keep are already saved as text in lot.
        if (check) t.Clear();
        if (!lot.isEmpty()) t.AddLignes(lot.join(CRLF), true, false, false, true);
        t.G_DonneesModifies = true;
    } catch (const std::exception&) {
        provisoire.reset();
        Plateforme::MsgBox(QStringLiteral("Erreur Callback Fonction"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
    }
}

// Finds the record whose key equals the button's value, joins its TABLO fields into one sub-table
// text and lets the user pick from it. Columns are read one at a time and matched by position,
// which relies on GetListeValAttr giving the records in the same order for each field.
void CallbackLISTE_ATTR_CADI(ControlTableur& t, const QString& tag_parent, const QString& tag_bouton) {
    try {
        const QStringList b = tag_bouton.split(QLatin1Char(':'));
        const QStringList p = tag_parent.split(QLatin1Char(':'));
        if (b.size() < 2 || p.size() < 6) return;
        const auto autre = G_frmMain().G_ListeTables.Item(b.at(0));
        ControlBD& bd = BD();
        const Collection<QString> cles = bd.GetListeValAttr(autre->NomTable, p.at(3), true, true, QString(), nullptr);
        qsizetype position = -1;
        // The loop runs to the end, so among equal keys the last one gives the position.
        for (qsizetype i = 0; i < cles.Count(); ++i)
            if (cles.at(i) == b.at(1)) position = i;
        if (position < 0) return;
        QString nom_sous_table, texte;
        std::shared_ptr<ClassTable> sous_table;
        for (const QString& f : p.at(4).split(QLatin1Char(';'))) {
            // The first field of type "TABLO:name" settles the sub-table, and fields before it are
            // passed over. Later fields are taken without a look at their type.
            if (nom_sous_table.isEmpty()) {
                const QStringList type = autre->ListeAttribut.Item(f)->TypeAttr.split(QLatin1Char(':'));
                if (type.first() != QLatin1String("TABLO") || type.size() < 2) continue;
                nom_sous_table = type.at(1);
                sous_table = G_frmMain().G_ListeTables.Item(nom_sous_table);
            }
            const Collection<QString> v = bd.GetListeValAttr(autre->NomTable, f, true, true, QString(), nullptr);
            if (position >= v.Count() || v.at(position).isEmpty()) continue;
            const QString& valeur = v.at(position);
            if (texte.isEmpty()) {
                texte = valeur;
            } else if (valeur.contains(QLatin1Char('|'))) {
                // The first non-empty value is kept whole. A later one loses the part before its
                // first "|" and is joined behind a new title row: "3|a" then "5|b" gives "3|a|",
                // the title, "|b". A later value without "|" adds nothing.
                const QString titre = bd.GetNouvelleInstance(*sous_table, nullptr, true, false, false, false, QString(), false);
                texte += QLatin1Char('|') + titre + QLatin1Char('|') + valeur.section(QLatin1Char('|'), 1);
            }
        }
        if (nom_sous_table.isEmpty()) return;
        // The descriptor built here has three fields, so this path has no parent field, filter or
        // marker; the joined text takes the place of no_instance.
        CallbackCADI(t, QStringLiteral("CADI:") + nom_sous_table + QLatin1Char(':') + p.at(5), texte);
    } catch (const std::exception&) {
        Plateforme::MsgBox(QStringLiteral("Erreur Callback Fonction"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
    }
}

void Installe() {
    auto& r = G_FonctionsTableur().rappels;
    // The generic second argument of the callback is no_instance here and the button's tag in the
    // next entry.
    r[QStringLiteral("CallbackCADI")] = [](ControlTableur& t, const ArgsRappel& a) { CallbackCADI(t, a.desc, a.second); };
    r[QStringLiteral("CallbackLISTE_ATTR_CADI")] = [](ControlTableur& t, const ArgsRappel& a) {
        CallbackLISTE_ATTR_CADI(t, a.desc, a.second);
    };
}

// The names must be spelled as in Installe, since the entries are found by name.
void Retire() {
    auto& r = G_FonctionsTableur().rappels;
    r.remove(QStringLiteral("CallbackCADI"));
    r.remove(QStringLiteral("CallbackLISTE_ATTR_CADI"));
}

} // namespace ChoixCadi
