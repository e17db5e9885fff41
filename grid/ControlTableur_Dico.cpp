// The side button of a string cell that fills the current row from another table: one row
// picked in a dictionary (its mapped fields, pictures and documents copied into the row),
// or rows ticked in a chooser (one of their fields joined into the cell).
#include "grid/ControlTableur.h"
#include "grid/HoteTableur.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/ClassUneAdresse.h"
#include "core/DiversChemins.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversHtml.h"
#include "core/services/DiversTextes.h"
#include "core/EtatApplication.h"
#include "engine/filtres/FiltresTable.h"
#include "grid/ClicTableur.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// Raised when a mapping or column cannot be used. Both callbacks catch it as std::exception and
// show their own message, so the text given here never reaches the user.
struct ErreurBouton : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QString SousAppli(const QString& relatif) { return G_frmMain().G_AppPath + QLatin1Char('\\') + relatif; }

// Dossier "D", number "12" and suffix "_x" give "\D\Photos\P12_x" under the application folder; no
// extension is added here, so the suffix must carry it.
QString CheminPhoto(const QString& dossier, const QString& numero, const QString& suffixe) {
    return SousAppli(dossier + QStringLiteral("\\Photos\\P") + numero + suffixe);
}

QString CheminDocument(const QString& dossier, const QString& numero, const QString& extension) {
    return SousAppli(ClicTableur::CheminDocument(dossier, numero) + QLatin1Char('.') + extension);
}

QString CheminPage(const QString& dossier, const QString& numero) {
    return SousAppli(ClicTableur::CheminPageHtml(dossier, numero) + QStringLiteral(".htm"));
}

} // namespace

QString ControlTableur::ValeurAttrGenerale(const QString& nom_attr_gene) {
    return FormulesTableur::ValAttrGeneral(*this, nom_attr_gene);
}

// Turns the attribute names on the right of each "=" into their current values: "A=x;y&B=z" keeps
// A and B and looks up x, y and z. An entry without exactly one "=", such as "A" or "A=b=c", is
// dropped from the filter.
QString ControlTableur::RemplaceAttrParValeurs(const QString& texte_filtre) {
    QStringList entrees;
    for (const QString& entree : texte_filtre.split(QLatin1Char('&'))) {
        const QStringList p = entree.split(QLatin1Char('='));
        if (p.size() != 2) continue;
        QStringList valeurs;
        for (const QString& item : p.at(1).split(QLatin1Char(';'))) valeurs.append(ValeurAttrGenerale(item));
        entrees.append(p.at(0) + QLatin1Char('=') + valeurs.join(QLatin1Char(';')));
    }
    return entrees.join(QLatin1Char('&'));
}

// The chosen text is read from sortie as soon as TableFils returns. Both callers take an empty
// result as nothing chosen and then leave the cells alone.
QString ControlTableur::ChoixDansTable(const QString& mode, const ClassTable& autre_table,
                                       const QString& valeur_recherche) {
    ArgsTableFils a;
    a.mode_fonctionnement = mode;
    a.lib_table = autre_table.Libelle;
    a.nom_table = autre_table.NomTable;
    a.valeur_recherche = valeur_recherche;
    ClassUneAdresse sortie;
    HoteTableur::Courant().TableFils(a, sortie);
    return sortie.Selection;
}

// Works in two passes over the mappings around the picker. The first checks them, looks for
// documents about to be replaced and finds the search value; the second writes the row. A badly
// formed mapping therefore stops everything before the window opens.
void ControlTableur::CallbackBoutonDico(ClassTable& table, const QString& DescCallback) {
    GrilleFlex* g = MSFlexGrid1;
    const int R = g->Row();
    const auto desc = ClicTableur::LitDescDico(DescCallback);
    if (!desc || R < 1) return;

    // Mappings beyond this many stop the pick.
    constexpr int NbMaxCorrespondances = 656;
    // Both arrays and the index i live outside the try block because the handler reads them to
    // name the mapping that failed.
    std::vector<QString> sources(NbMaxCorrespondances);
    std::vector<QString> destinations(NbMaxCorrespondances);
    int i = 0;
    const auto cellule = [&](const ClassAttribut& attr) -> int {
        // Attributes sit in grid columns 1 to Cols() - 1: with 5 columns, 1 to 4 pass, while 0 and
        // 5 throw.
        if (attr.indice < 1 || attr.indice >= g->Cols()) throw ErreurBouton("colonne absente");
        return attr.indice;
    };
    try {
        const auto dico = G_frmMain().G_ListeTables.Item(desc->table);
        const int n = int(desc->mappings.size());
        const bool verrou = GetEtatVerrouille();
        QString valeur_recherche;
        QString libelles;
        for (i = 0; i < n; ++i) {
            if (i >= NbMaxCorrespondances) throw ErreurBouton("trop de correspondances");
            const QStringList p = desc->mappings.at(i).split(QLatin1Char('>'));
            // Stored before the size test so that an error can still quote it: a third mapping
            // "NOM" without ">" is reported as "NOM>".
            sources[size_t(i)] = p.at(0);
            if (p.size() < 2) throw ErreurBouton("correspondance sans >");
            destinations[size_t(i)] = p.at(1);
            const ClassAttribut& dest = *table.ListeAttribut.Item(destinations[size_t(i)]);
            const QString texte = g->TextMatrix(R, cellule(dest));
            // Only a document whose file exists is worth a question, and a locked grid asks none
            // since nothing will be written.
            if (!verrou && dest.TypeAttr.left(8) == QLatin1String("DOCUMENT") && ClicTableur::NomFichierSur(texte) &&
                Divers::FichierExiste(CheminDocument(table.dossier, texte, ClicTableur::ExtensionDocument(dest.TypeAttr)))) {
                const QString libelle = ClicTableur::LibelleQuestion(dest.Libelle, dest.AideEnLigne);
                libelles = libelles.isEmpty() ? libelle : libelles + QStringLiteral(", ") + libelle;
            }
            // The picker starts from the row's present value for the dictionary's search
            // attribute; if several mappings use that attribute, the last one counts.
            if (dico->NomAttrRecherche == sources[size_t(i)]) valeur_recherche = texte;
        }

        // Nothing has been written yet, so any answer but yes leaves the row as it was.
        if (!libelles.isEmpty() &&
            Plateforme::MsgBox(QStringLiteral("Le(s) document(s) (") + libelles +
                                   QString::fromUtf8(") va être remplacé(s)! Continuer ?"),
                               Plateforme::Boutons::OuiNon, QStringLiteral("ATTENTION"), Plateforme::Reponse::Non) != Plateforme::Reponse::Oui)
            return;

        QString selection;
        {
            // The dictionary's own filters come back as they were after the pick.
            std::optional<FiltresTable::FiltreProvisoire> provisoire;
            // Lives only until the end of this block, so it is also undone when the picker throws.
            // An empty filter creates nothing and the dictionary keeps its own filters.
            if (!desc->filtre.isEmpty()) provisoire.emplace(*dico, RemplaceAttrParValeurs(desc->filtre));
            selection = ChoixDansTable(QStringLiteral("SUPER_DICO"), *dico, valeur_recherche);
        }

        // A locked grid still opens the picker, but its choice is ignored.
        if (!verrou && !selection.isEmpty()) {
            const QStringList valeurs = selection.split(QLatin1Char('\t'));
            // Set before the first write, so that a mapping failing midway still leaves the grid
            // marked as changed; cells already filled are not put back.
            G_DonneesModifies = true;
            // AddIdLigneCouranteMaj and CalculeFormulesLigne take no row, so the current row must
            // again be the one read before the window opened.
            if (R < g->Rows()) g->SetRow(R);
            QString page;
            for (i = 0; i < n; ++i) {
                const ClassAttribut& src = *dico->ListeAttribut.Item(sources[size_t(i)]);
                const ClassAttribut& dest = *table.ListeAttribut.Item(destinations[size_t(i)]);
                // The selection is one row with its columns separated by tabs, and indice counts
                // from 1: in "A\tB\tC", indice 2 reads "B" and indice 4 throws.
                if (src.indice < 1 || src.indice > valeurs.size()) throw ErreurBouton("ligne trop courte");
                const QString choisi = valeurs.at(src.indice - 1);
                const int c = cellule(dest);
                const auto genre = ClicTableur::GenreDestinationDico(dest.TypeAttr);
                if (genre == ClicTableur::GenreDestination::Simple) {
                    g->SetTextMatrix(R, c, choisi);
                    continue;
                }
                // A child-table field keeps its own children: two rows never share them.
                if (genre == ClicTableur::GenreDestination::Enfants) continue;
                // The cell keeps a number of its own and only the files are copied: with "17"
                // chosen and "42" in the cell, the files of 17 are copied under 42. The
                // dictionary's number is never written here, or both rows would name the same
                // files.
                if (g->TextMatrix(R, c).isEmpty()) g->SetTextMatrix(R, c, NouveauNoInstance());
                const QString numero = g->TextMatrix(R, c);
                // Only plain names reach a path: a cell or a dictionary value never names
                // another folder.
                if (choisi.isEmpty() || !ClicTableur::NomFichierSur(choisi) || !ClicTableur::NomFichierSur(numero))
                    continue;
                if (genre == ClicTableur::GenreDestination::Photo) {
                    for (const QString& suffixe : ClicTableur::SuffixesPhoto())
                        Divers::CopieFichierSilencieux(CheminPhoto(dico->dossier, choisi, suffixe),
                                                       CheminPhoto(table.dossier, numero, suffixe));
                } else if (genre == ClicTableur::GenreDestination::Document) {
                    // The old document is replaced only by a copy that succeeded.
                    const QString ext = ClicTableur::ExtensionDocument(dest.TypeAttr);
                    Divers::CopieFichierSilencieux(CheminDocument(dico->dossier, choisi, ext),
                                                   CheminDocument(table.dossier, numero, ext));
                } else {
                    // The row's own page is never overwritten without a question.
                    const QString source = CheminPage(dico->dossier, choisi);
                    const QString cible = CheminPage(table.dossier, numero);
                    if (Divers::FichierExiste(source) && !Divers::FichierExiste(cible))
                        Divers::CopiePageHtml(page, source, cible, false);
                }
            }
            // Done once, after the last mapping, and only for a table held in the MySQL database.
            if (table.TableDansBaseMySql) AddIdLigneCouranteMaj();
        }
        // Also runs after a cancelled pick or on a locked grid; only an early return or an
        // exception skips it.
        CalculeFormulesLigne(false);
    } catch (const std::exception&) {
        const QString detail = i >= 1 && i <= 49 ? sources[size_t(i)] + QLatin1Char('>') + destinations[size_t(i)]
                                                 : QString();
        Plateforme::MsgBox(QStringLiteral("Erreur callback Bouton (") + detail + QLatin1Char(')'),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
    }
}

void ControlTableur::CallbackBoutonAideCadi(ClassTable& table, const QString& DescCallback) {
    GrilleFlex* g = MSFlexGrid1;
    const int R = g->Row();
    const auto desc = ClicTableur::LitDescAideCadi(DescCallback);
    if (!desc || R < 1) return;
    // The grid's own table takes precedence; the argument serves only when G_Table is null.
    ClassTable& cible = G_Table ? *G_Table : table;
    try {
        const auto autre = G_frmMain().G_ListeTables.Item(desc->table);
        const ClassAttribut& champ = *autre->ListeAttribut.Item(desc->champ);
        // Grid columns count from 1 and the list from 0, so column 3 reads item 2. The target is
        // fixed before the window opens, so moving the current column meanwhile does not change
        // it.
        const ClassAttribut& dest = *cible.ListeAttribut.at(g->Col() - 1);
        if (dest.indice < 1 || dest.indice >= g->Cols()) throw ErreurBouton("colonne absente");

        QString selection;
        {
            std::optional<FiltresTable::FiltreProvisoire> provisoire;
            if (!desc->filtre.isEmpty()) provisoire.emplace(*autre, RemplaceAttrParValeurs(desc->filtre));
            // Unlike the dictionary pick, the chooser opens without a search value.
            selection = ChoixDansTable(QStringLiteral("CADI"), *autre, QString());
        }

        if (!GetEtatVerrouille() && !selection.isEmpty()) {
            G_DonneesModifies = true;
            if (R < g->Rows()) g->SetRow(R);
            // The field's position is passed counted from 0. A missing result throws before the
            // cell is touched; otherwise the joined text replaces the whole cell instead of being
            // added to it.
            const auto texte = ClicTableur::JointValeursCadi(selection, champ.indice - 1, desc->separateur);
            if (!texte) throw ErreurBouton("ligne trop courte");
            g->SetTextMatrix(R, dest.indice, *texte);
            if (cible.TableDansBaseMySql) AddIdLigneCouranteMaj();
        }
        CalculeFormulesLigne(false);
    } catch (const std::exception&) {
        Plateforme::MsgBox(QStringLiteral("Erreur callback CallbackBoutonAideCadi"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
    }
}
