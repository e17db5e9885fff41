// The grid's tool bar: its fixed buttons and the declared functions' buttons, the delete
// button kept in step with the current row, and the lock that greys the editing buttons.
#include "controls/ControlMenuBar.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "engine/ControlBD.h"
#include "grid/BarreTableur.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"

#include <QCoreApplication>

namespace {

// Counters of the key families, in this order; "DocSs" is the "Documents" list's own.
const std::array<const char*, 11> Familles{"Bouton", "Liste",  "Videos", "Statistiques", "Mailing", "Document",
                                          "Doc",    "Import", "Export", "DocSs",        "Outils"};

// A linear search that returns the family's place in Familles, which is also its slot in the
// compteurs array of AjouteFonction. A name not in the list gives 0, so it shares the "Bouton"
// counter.
size_t IndiceFamille(const QString& famille) {
    for (size_t i = 0; i < Familles.size(); ++i)
        if (famille == QLatin1String(Familles[i])) return i;
    return 0;
}

// The value and label lists of another table's rows, item i of each from the same row.
struct ListesValeurs {
    Collection<QString> libelles;
    Collection<QString> valeurs;
};

// Makes two separate reads of the same table, one per attribute. Callers pair the results by
// position, and skip a label whose position lies beyond the end of the values.
ListesValeurs LitListes(ControlBD& bd, const QString& nom_table, const QString& attr_lib, const QString& attr_val) {
    return {bd.GetListeValAttr(nom_table, attr_lib, true, true, QString(), nullptr),
            bd.GetListeValAttr(nom_table, attr_val, true, true, QString(), nullptr)};
}

} // namespace

// A null table gives false, so a caller that tests this first may then dereference G_Table.
bool ControlTableur::TableEcrivable() const {
    return G_Table && G_Table->ModeEcriture && G_Table->Modification && G_Table->Modification_tmp;
}

// The signal goes out after the refill, even when RemplitBarre stopped early for want of a table.
void ControlTableur::InitFonctions() {
    RemplitBarre();
    emit BarreRefaite();
}

// Rebuilds the bar from nothing: fixed buttons first, then those of the declared functions, then
// the look, the click connections and the layout. With no table the bar is left empty and none of
// the later steps run.
void ControlTableur::RemplitBarre() {
    MenuXP->Clear();
    MenuXP->setVisible(G_BarreOutilsPresente);
    if (!G_Table) return;
    const ClassTable& t = *G_Table;
    const bool ecriture = TableEcrivable();

    // A snapshot of the grid and table settings, so that BoutonsFixes picks the fixed buttons from
    // this value alone.
    BarreTableur::EtatBarre e;
    e.barre = G_BarreOutilsPresente;
    e.verrouille = verrouille;
    e.mode = G_ModeFonctionnement;
    e.ecriture = ecriture;
    e.creation = t.Creation;
    e.suppression = t.Suppression;
    e.impression = t.Impression;
    e.actualiser = t.Actualiser;
    e.import_export = t.ImportExport;
    e.gestion_titres = t.GestionTitres;
    e.gestion_separateurs = t.GestionSeparateurs;
    e.gestion_ss_totaux = t.GestionSsTotaux;
    e.boutons_style = G_BoutonsStyle;
    // One visible filter is enough to set the flag; null entries are skipped.
    for (const auto& f : t.ListeDesFiltres)
        if (f && f->FiltreVisible) e.filtre_visible = true;
    e.graphiques = t.ListeDesGraphiques.Count() > 0;
    for (const auto& f : t.ListeFonctions) {
        // The prefix is exactly 11 characters long, colon included, and the match is
        // case-sensitive. If the prefix changes, the length must change with it.
        if (f && f->DescBouton.left(11) == QLatin1String("IMPORT_CAB:")) {
            e.import_cab_declare = true;
            break;
        }
    }
    for (const BarreTableur::Entree& b : BarreTableur::BoutonsFixes(e)) {
        // An entry without a parent goes on the bar itself; any other hangs under the button whose
        // key it names.
        if (b.parent.isEmpty())
            MenuXP->add_bouton(b.Cle, b.tag, b.Libelle, b.aide, b.icone);
        else
            MenuXP->add_ss_bouton(b.Cle, b.tag, b.Libelle, b.aide, b.parent);
    }

    if (G_ModeFonctionnement != QLatin1String("LISTE_AFTER_CLICK_GRAPHIQUE")) {
        // The counters restart at zero on each rebuild, so the same functions in the same order
        // get the same keys again.
        std::array<int, 11> compteurs{};
        for (const auto& f : t.ListeFonctions) {
            // The try sits inside the loop so that a function that throws does not stop the ones
            // after it. Whatever it had added before throwing stays on the bar.
            try {
                if (f) AjouteFonction(*f, ecriture, compteurs);
            } catch (...) {
            }
        }
    }
    MenuXP->G_mode_reduit = t.PetitsIconesMenus;
    MenuXP->PutFond(Look::LookEnCours(), false);
    // The bar is rebuilt many times over the same MenuXP. Without UniqueConnection each rebuild
    // would add one more connection, and a single click would run the handler several times.
    connect(MenuXP, &ControlMenuBar::BoutonClick, this, &ControlTableur::MenuXP_BoutonClick, Qt::UniqueConnection);
    connect(MenuXP, &ControlMenuBar::SsBoutonClick, this, &ControlTableur::MenuXP_SsBoutonClick,
            Qt::UniqueConnection);
    // Pending events are handled here, so other slots may run before the resize below and before
    // this method returns.
    QCoreApplication::processEvents();
    UserControl_Resize();
}

// PlanDeFonction decides where the function goes: nowhere, under the shared "Documents" or
// "Outils" button, or on a button of its own that may get a list of sub-buttons. compteurs is
// shared by the whole pass, and each button added moves its family's number on.
void ControlTableur::AjouteFonction(const ClassFonction& f, bool ecriture, std::array<int, 11>& compteurs) {
    using Genre = BarreTableur::PlanFonction::Genre;
    const auto plan = BarreTableur::PlanDeFonction(f.Position, f.DescBouton, G_ModeFonctionnement, ecriture);
    switch (plan.genre) {
    case Genre::Rien:
        return;
    case Genre::Documents: {
        MenuXP->add_bouton(QStringLiteral("Documents"), QString(), QStringLiteral("Documents"), QString(), plan.icone);
        // Numbered apart from the "Doc" family, so the entries of this list run Doc0, Doc1, Doc2
        // however many "Doc" buttons the bar holds.
        int& n = compteurs[IndiceFamille(QStringLiteral("DocSs"))];
        MenuXP->add_ss_bouton(QStringLiteral("Doc") + QString::number(n), f.DescBouton, f.LibBouton, QString(),
                              QStringLiteral("Documents"));
        ++n;
        return;
    }
    case Genre::Outils: {
        // Asked for with the same key for each function of this group; the functions differ only
        // in their numbered sub-buttons.
        MenuXP->add_bouton(QStringLiteral("Outils"), f.DescBouton, QStringLiteral("Outils"), QString(), plan.icone);
        int& n = compteurs[IndiceFamille(QStringLiteral("Outils"))];
        MenuXP->add_ss_bouton(QStringLiteral("Outils") + QString::number(n), f.DescBouton, f.LibBouton, QString(),
                              QStringLiteral("Outils"));
        ++n;
        return;
    }
    case Genre::Bouton:
        break;
    }
    // A reference, so the increment below lasts into the next call. The key takes the number
    // before it: the first "Import" function gets Import0, the second Import1.
    int& n = compteurs[IndiceFamille(plan.famille)];
    const QString cle = plan.famille + QString::number(n);
    MenuXP->add_bouton(cle, f.DescBouton, f.LibBouton, f.LibBouton, plan.icone);
    ++n;
    using G = BarreTableur::SourceListe::Genre;
    // The genre fixes how many arguments are read below: three for ValeursAttr, four for
    // ListeAttrCadi, one for Tables and Videos. SourceDeListe must supply at least that many,
    // since at() needs a valid index.
    const auto source = BarreTableur::SourceDeListe(plan.sous_boutons, f.DescBouton);
    const QStringList& a = source.arguments;
    switch (source.genre) {
    case G::ValeursAttr:
        AddSsBoutonsValeursAttr(cle, a.at(0), a.at(1), a.at(2));
        break;
    case G::ListeAttrCadi:
        AddSsBoutonsListeAttrCadi(cle, a.at(0), a.at(1), a.at(2), a.at(3));
        break;
    case G::Tables:
        AddSsBoutonsTables(cle, a.at(0));
        break;
    case G::Videos:
        AddSsBoutonsVideos(cle, a.at(0));
        break;
    case G::Aucune:
        break;
    }
}

// Adds one sub-button per labelled row of nom_table. Its tag joins the second part of attr_val's
// type to the row's value: a type "A:B" gives tags that start with "B:".
void ControlTableur::AddSsBoutonsValeursAttr(const QString& cle_bouton, const QString& nom_table,
                                             const QString& attr_lib, const QString& attr_val) {
    if (G_ModeFonctionnement == QLatin1String("MULTI_BASE")) return;
    const auto& table = G_frmMain().G_ListeTables.Item(nom_table);
    const ListesValeurs l = LitListes(BD(), nom_table, attr_lib, attr_val);
    const QStringList type = table->ListeAttribut.Item(attr_val)->TypeAttr.split(QLatin1Char(':'));
    // A type without a colon has no second part to serve as prefix, so no sub-button is added.
    if (type.size() < 2) return;
    const QString& prefixe = type.at(1);
    for (qsizetype i = 1; i <= l.libelles.Count(); ++i) {
        const QString& libelle = l.libelles.at(i - 1);
        // A skipped row still uses up its number: labels "x", "", "z" give Bouton1 and Bouton3.
        if (libelle.isEmpty() || l.valeurs.Count() < i) continue;
        const QString& v = l.valeurs.at(i - 1);
        // A value that starts with "EnTeTe" goes into the tag whole; any other first passes
        // through LibelleDePaire.
        const QString tag =
            prefixe + QLatin1Char(':') + (v.startsWith(QLatin1String("EnTeTe")) ? v : Divers::LibelleDePaire(v));
        // The first refusal by the bar ends the list; the sub-buttons already added stay.
        if (!MenuXP->add_ss_bouton(QStringLiteral("Bouton") + QString::number(i), tag, libelle, QString(), cle_bouton))
            return;
    }
}

// Works as AddSsBoutonsValeursAttr does, but the tag is the table's name and the raw value: table
// "T" with value "5" gives "T:5".
void ControlTableur::AddSsBoutonsListeAttrCadi(const QString& cle_bouton, const QString& nom_table,
                                               const QString& attr_lib, const QString& attr_val, const QString&) {
    if (G_ModeFonctionnement == QLatin1String("MULTI_BASE")) return;
    G_frmMain().G_ListeTables.Item(nom_table);
    const ListesValeurs l = LitListes(BD(), nom_table, attr_lib, attr_val);
    for (qsizetype i = 1; i <= l.libelles.Count(); ++i) {
        const QString& libelle = l.libelles.at(i - 1);
        if (libelle.isEmpty() || l.valeurs.Count() < i) continue;
        if (!MenuXP->add_ss_bouton(QStringLiteral("Bouton") + QString::number(i),
                                   nom_table + QLatin1Char(':') + l.valeurs.at(i - 1), libelle, QString(), cle_bouton))
            return;
    }
}

// Takes table names separated by semicolons. Keys count from 0 here, not from 1 as in the lists
// read from rows: "T1;T2" gives Bouton0 and Bouton1.
void ControlTableur::AddSsBoutonsTables(const QString& cle_bouton, const QString& liste_tables) {
    if (G_ModeFonctionnement == QLatin1String("MULTI_BASE")) return;
    const QStringList noms = liste_tables.split(QLatin1Char(';'));
    for (qsizetype i = 0; i < noms.size(); ++i) {
        const auto& table = G_frmMain().G_ListeTables.Item(noms.at(i));
        if (!MenuXP->add_ss_bouton(QStringLiteral("Bouton") + QString::number(i), table->NomTable, table->Libelle,
                                   QString(), cle_bouton))
            return;
    }
}

// Unlike the other lists, this one is also built in MULTI_BASE mode: its entries come from the
// text alone, with keys and parents already set.
void ControlTableur::AddSsBoutonsVideos(const QString& cle_bouton, const QString& liste_videos) {
    for (const BarreTableur::Entree& v : BarreTableur::SousBoutonsVideos(cle_bouton, liste_videos))
        if (!MenuXP->add_ss_bouton(v.Cle, v.tag, v.Libelle, v.aide, v.parent)) return;
}

void ControlTableur::RefreshBoutonsMenu() { MenuXP->Rafficher(); }

void ControlTableur::MajBoutonSupprimer() {
    // The button keeps its state when only the heading row is there or when the table names no
    // attribute that governs deletion.
    if (!G_Table || MSFlexGrid1->Rows() <= 1 || G_Table->SuppressionAttr.isEmpty()) return;
    const auto* attr = G_Table->ListeAttribut.Find(G_Table->SuppressionAttr);
    if (!attr || !*attr) return;
    const QString texte = MSFlexGrid1->TextMatrix(MSFlexGrid1->Row(), (*attr)->indice);
    // The cell text of the current row must equal SuppressionValAttr exactly for the button to be
    // enabled. With two or more rows selected a match changes nothing, while a mismatch still
    // disables it.
    if (texte == G_Table->SuppressionValAttr) {
        if (m_selection.Liste().size() >= 2) return;
        MenuXP->PutActif(QStringLiteral("DelArticle"), true);
    } else {
        MenuXP->PutActif(QStringLiteral("DelArticle"), false);
    }
}

// The flag is set first and the signal sent last, so receivers find the lock and the buttons
// already in their new state. The entry zones are hidden on unlocking as well as on locking.
void ControlTableur::PutVerrouille(bool etat_verrou) {
    verrouille = etat_verrou;
    AfficheZonesSaisie(false);
    // Fixed buttons are found by key, but declared functions have numbered keys, so those are
    // found by how their tag begins.
    for (const QString& cle : BarreTableur::ClesEdition()) MenuXP->PutActif(cle, !etat_verrou);
    for (const QString& prefixe : BarreTableur::PrefixesVerrou()) MenuXP->PutActifQdDebTag(prefixe, !etat_verrou);
    emit VerrouPose(etat_verrou);
}

bool ControlTableur::CreationPermise() const {
    const QString& m = G_ModeFonctionnement;
    // TableEcrivable must stay ahead of G_Table->Creation: it is what rules out a null table.
    return !verrouille && TableEcrivable() && G_Table->Creation && m != QLatin1String("MULTI_TABLE") &&
           m != QLatin1String("MULTI_BASE") && m != QLatin1String("LISTE_AFTER_CLICK_GRAPHIQUE");
}

// Answers for the table as a whole; the current row's own condition is handled in
// MajBoutonSupprimer.
bool ControlTableur::SuppressionPermise() const {
    const QString& m = G_ModeFonctionnement;
    return !verrouille && TableEcrivable() && G_Table->Suppression && m != QLatin1String("MULTI_TABLE") &&
           m != QLatin1String("MULTI_BASE") && m != QLatin1String("LISTE_AFTER_CLICK_GRAPHIQUE");
}
