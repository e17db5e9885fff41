// Clicks on the grid's tool bar: cell styles, new, special and deleted rows, refresh,
// print, import, filters, charts, the declared functions and their drop-down entries.
#include "controls/ControlMenuBar.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/AccesReserve.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/services/mot_de_passe.h"
#include "engine/ControlBD.h"
#include "grid/BarreTableur.h"
#include "grid/ControlTableur.h"
#include "grid/FenetresTableur.h"
#include "grid/FonctionsTableur.h"
#include "grid/SourceGrille.h"
#include "platform/Messages.h"
#include "platform/Couleurs.h"
#include "platform/fenetres/Fond.h"
#include "platform/grille/GrilleFlex.h"

#include <QApplication>

namespace {

// Clears a busy flag and restores the pointer however the command ends.
struct Occupe {
    bool& drapeau;
    explicit Occupe(bool& d) : drapeau(d) {
        drapeau = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Occupe() {
        drapeau = false;
        QApplication::restoreOverrideCursor();
    }
};

} // namespace

// The selection is cleared with drawing held, so the rows are not repainted one by one.
void ControlTableur::Preambule() {
    SetRedraw(false);
    DeselectTout();
    SetRedraw(true);
}

// Gives the parent row's Id only when the parent table lives in the MySql base, and an empty
// string in every other case. The index is checked against 1..NbMaxAttributs before the cast,
// because a negative one would become a huge size_t.
QString ControlTableur::IdPereMySql() const {
    if (!table_pere || !table_pere->TableDansBaseMySql) return {};
    const auto* id = table_pere->ListeAttribut.Find(QStringLiteral("Id"));
    if (!id || !*id) return {};
    const int i = (*id)->indice;
    return i >= 1 && i <= NbMaxAttributs ? liste_val_pere[size_t(i)] : QString();
}

void ControlTableur::MenuXP_BoutonClick(const QString& Cle, const QString& tag_bouton) {
    // Commands can run dialogs or process events, so a second click may arrive before the first
    // has ended. The flag drops it. Menu entries have their own flag in MenuXP_SsBoutonClick, so
    // the two do not block each other.
    if (m_bouton_en_cours || !tableur_pret || !G_Table) return;
    Occupe occupe(m_bouton_en_cours);
    AfficheZonesSaisie(false);
    ligne_ajoutee = ligne_supprimee = false;
    using C = BarreTableur::Commande;
    const C commande = BarreTableur::CommandeDeCle(Cle);
    // A handler may throw between SetRedraw(false) and SetRedraw(true). The catch below turns
    // drawing on again, without which the grid would stay frozen, and Occupe then lowers the flag
    // and restores the pointer.
    try {
        switch (commande) {
        case C::Style:
            CommandeStyle(Cle);
            break;
        case C::NouvelleLigne:
            CommandeNouvelleLigne();
            break;
        case C::LigneSpeciale:
            CommandeLigneSpeciale(Cle);
            break;
        case C::Supprimer:
            CommandeSupprimer();
            break;
        case C::Actualiser: {
            // The hook is optional and runs before the reload. With no current table in the main
            // state, nothing is reloaded.
            if (const auto& f = G_FonctionsTableur().put_texte_actualise) f(*this, *G_Table);
            auto& etat = G_frmMain();
            if (etat.G_TableCourante)
                etat.AfficheTable(etat.G_TableCourante->NomTable, true, true, true);
            break;
        }
        case C::Imprimer:
            Preambule();
            if (const auto& f = G_FonctionsTableur().ImprimeListe)
                f(*this);
            else
                MessageIndisponible();
            break;
        case C::IntegreZip:
            Preambule();
            CallbackIMPORT_CAB(G_Table->AttrIdentImportExport);
            break;
        case C::Filtrer:
            Preambule();
            AfficheFiltre();
            break;
        case C::Graphiques:
            Preambule();
            AfficheGraphiques();
            break;
        case C::Statistiques:
        case C::Export:
            // Whether the selection is dropped depends on the command and its tag, so a callback
            // that works on the selected rows can still find them.
            if (BarreTableur::EffaceSelectionAvant(commande, tag_bouton)) Preambule();
            Callback(tag_bouton);
            break;
        case C::Bouton:
            // Drawing is held twice, for the deselection and for the signal, but it is on while
            // Callback runs, so that anything the callback shows can be painted.
            SetRedraw(false);
            if (BarreTableur::EffaceSelectionAvant(commande, tag_bouton)) DeselectTout();
            SetRedraw(true);
            Callback(tag_bouton);
            SetRedraw(false);
            emit ResultFormuleChange();
            SetRedraw(true);
            break;
        case C::Document:
            Callback(tag_bouton);
            break;
        case C::Import:
            if (BarreTableur::EffaceSelectionAvant(commande, tag_bouton)) Preambule();
            Callback(tag_bouton);
            SetRedraw(false);
            emit ResultFormuleChange();
            SetRedraw(true);
            // Each import marks the grid changed itself, once it has added rows.
            break;
        case C::Video:
        case C::Aucune:
            break;
        }
    } catch (...) {
        // The handlers report their own failures; the bar stays usable.
        SetRedraw(true);
    }
}

// Toggles one style of the current cell. The new state is the opposite of what the cell has now,
// not of what the button shows, and the button is then set to match. A key that is neither "Gras"
// nor "Italique" is handled as underline.
void ControlTableur::CommandeStyle(const QString& cle) {
    GrilleFlex* g = MSFlexGrid1;
    if (g->Rows() == 0 || g->Cols() == 0) return;
    bool etat = false;
    if (cle == QLatin1String("Gras")) {
        etat = !g->CellFontBold();
        g->SetCellFontBold(etat);
    } else if (cle == QLatin1String("Italique")) {
        etat = !g->CellFontItalic();
        g->SetCellFontItalic(etat);
    } else {
        etat = !g->CellFontUnderline();
        g->SetCellFontUnderline(etat);
    }
    MenuXP->PutCoche(cle, etat);
    // Comes after the font change, because the row height has to fit the text in its new style.
    AjusteHauteurLigne(true, g->Col());
    G_DonneesModifies = true;
}

// Builds the new row's text, inserts it under the current row, then runs the follow-ups the table
// asks for. Each follow-up depends on AddLigne having succeeded: when creation is refused or the
// counter fails, only the selection has been cleared.
void ControlTableur::CommandeNouvelleLigne() {
    GrilleFlex* g = MSFlexGrid1;
    SetRedraw(false);
    DeselectTout();
    ControlBD* bd = &BD();
    // The grid's own lock and write state, whatever the button showed.
    if (!G_Table->ModeVisualisation && CreationPermise()) {
        QString texte;
        bool cree = true;
        try {
            SourceGrille source(*this);
            // The grid is offered as a source of values only when G_MonIdControle is set;
            // otherwise the instance is built with a null source.
            texte = bd->GetNouvelleInstance(*G_Table, G_MonIdControle ? &source : nullptr, false, false, false, true,
                                            IdPereMySql(), true);
        } catch (const ErreurCompteur&) {
            // The counter said why; no row without its number.
            cree = false;
        }
        // The row goes just below the current one: with row 4 current, the position asked for is
        // 5.
        long position = g->Row() + 1;
        if (cree && AddLigne(texte, position, false, true)) {
            // The signal precedes the save request, so directly connected listeners have updated
            // their results before Sauvegarder is handled.
            emit ResultFormuleChange();
            if (G_Table->SaveApresCreation) emit Sauvegarder();
            if (!G_Table->FaireApresCreation.isEmpty())
                if (const auto& f = G_FonctionsTableur().CopieDossierApresCreation) f(*this);
            // In this mode the new row is opened through the same handler as a double click, with
            // column 0 made current first. Otherwise the cell of NomAttrSaisiNew, if the table
            // names one it has, is opened for typing.
            if (G_Table->ModeIhmFils == QLatin1String("ONGLETS")) {
                g->SetCol(0);
                creation_en_cours = true;
                FlexGrid_DblClick();
                creation_en_cours = false;
            } else if (!G_Table->NomAttrSaisiNew.isEmpty()) {
                if (const auto* a = G_Table->ListeAttribut.Find(G_Table->NomAttrSaisiNew); a && *a)
                    ClickCellule((*a)->indice);
            }
            AddIdLigneCouranteMaj();
            m_selection.PoseLigneChoisie(true);
        }
    }
    SetRedraw(true);
}

// The key selects which of three flags is passed as true: title, separator or sub-total. No grid
// source is given here, and none of the save or open steps of CommandeNouvelleLigne follow.
void ControlTableur::CommandeLigneSpeciale(const QString& cle) {
    GrilleFlex* g = MSFlexGrid1;
    SetRedraw(false);
    DeselectTout();
    ControlBD* bd = &BD();
    if (!G_Table->ModeVisualisation && !verrouille && TableEcrivable() && G_Table->Creation) {
        // A counter failure ends the command without a row. It is caught here so that the
        // SetRedraw(true) below is still reached.
        try {
            QString texte = bd->GetNouvelleInstance(*G_Table, nullptr, cle == QLatin1String("Titre"),
                                                    cle == QLatin1String("Separateur"),
                                                    cle == QLatin1String("SsTotaux"), true, IdPereMySql(), true);
            long position = g->Row() + 1;
            if (AddLigne(texte, position, false, true)) {
                AddIdLigneCouranteMaj();
                // A new sub-total row shows its group's sum at once; a title's number counts.
                CalculeSsTotaux();
            }
        } catch (const ErreurCompteur&) {
        }
    }
    SetRedraw(true);
}

void ControlTableur::CommandeSupprimer() {
    // The grid's own lock and write state, whatever the button showed.
    if (!SuppressionPermise()) return;
    bool acces = true;
    const QString& droit = G_Table->SuppressionAppliDemande;
    // Two ways in: the user already holds the right, or DemandeAcces grants it on request. A table
    // that names no right skips both.
    if (!droit.isEmpty() && !mot_de_passe::IsDroit(MultiUser::G_Utilisateur, droit, QStringLiteral("E"))) {
        acces = AccesReserve::DemandeAcces(droit);
        // Repaints at once what the access request covered, rather than after the deletion. Clicks
        // handled during processEvents are stopped by m_bouton_en_cours.
        update();
        QCoreApplication::processEvents();
    }
    if (!acces) {
        Plateforme::MsgBox(QStringLiteral("Autorisation refusée !!"), Plateforme::Boutons::OK);
        return;
    }
    SetRedraw(false);
    if (!G_Table->ModeVisualisation) {
        // The multiple delete needs at least two selected rows. With one or none, the current row
        // is the one deleted.
        if (m_selection.Liste().size() > 1)
            DelLignesSelect(true, false);
        else
            DelLigne(true, false);
        emit ResultFormuleChange();
        // The sums and the delete button both depend on the rows that remain, so they are
        // refreshed after the deletion.
        CalculeSsTotaux();
        MajBoutonSupprimer();
    }
    SetRedraw(true);
}

void ControlTableur::MenuXP_SsBoutonClick(const QString& Cle, const QString& tag_bouton, const QString& tag_parent) {
    if (m_ss_bouton_en_cours || !tableur_pret || !G_Table) return;
    GrilleFlex* g = MSFlexGrid1;
    // Without columns there is no current cell to format, so only the entries that
    // SsBoutonSansColonne accepts go on.
    if (g->Cols() == 0 && !BarreTableur::SsBoutonSansColonne(Cle, tag_parent)) return;
    Occupe occupe(m_ss_bouton_en_cours);
    AfficheZonesSaisie(false);
    ligne_ajoutee = ligne_supprimee = false;
    using C = BarreTableur::CommandeSs;
    try {
        switch (BarreTableur::CommandeDeSsCle(Cle)) {
        // Size and alignment share a case because both end with the row height being fitted again.
        case C::Taille:
        case C::Align:
            if (BarreTableur::CommandeDeSsCle(Cle) == C::Taille)
                g->SetCellFontSize(BarreTableur::TailleDeCle(Cle));
            else
                g->SetCellAlignment(BarreTableur::AlignementDeCle(Cle));
            AjusteHauteurLigne(true, g->Col());
            G_DonneesModifies = true;
            break;
        case C::Couleur:
            g->SetCellForeColor(quint32(BarreTableur::CouleurDeTag(tag_bouton)));
            Plateforme::EncreVoulue(g, Couleurs::VersQColor(BarreTableur::CouleurDeTag(tag_bouton)), g->CellFondAffiche());
            G_DonneesModifies = true;
            break;
        case C::Choix:
            CommandeChoix(tag_bouton, tag_parent);
            break;
        case C::Video: {
            // value() gives an empty string for a part that is not there, so a short tag is
            // accepted. An address followed by only "640" opens with width 640 and height 0.
            const QStringList v = tag_bouton.split(QLatin1Char('\t'));
            OuvreUrl(v.value(0), v.value(1), v.value(2));
            break;
        }
        case C::Fonction:
            Callback(tag_bouton);
            break;
        case C::FiltreUser: {
            // The active filters are removed first so that the predefined one does not add to
            // them. The rows are reloaded last, for the period held by the main state, once the
            // filter is in place.
            DesactiveFiltres();
            bool colonnes = false;
            AppliqueFiltrePredefini(tag_bouton, colonnes);
            const auto& etat = G_frmMain();
            RechargePeriode(etat.G_MoisDebCourant, etat.G_AnneeDebCourante, etat.G_AmplitudeCourante);
            break;
        }
        case C::Filtre:
            FiltreRapide(tag_bouton);
            break;
        case C::Aucune:
            break;
        }
    } catch (...) {
        // Drawing may have been left off by the handler that threw.
        SetRedraw(true);
    }
}

// An entry takes one of two routes. If it is not direct, both tags are handed on untouched to the
// list callback. If it is direct, the table is looked up and a "CADI:" descriptor is built from
// its name and the suffix: for a table named Clients, "CADI:Clients" and then the suffix.
void ControlTableur::CommandeChoix(const QString& tag_bouton, const QString& tag_parent) {
    const BarreTableur::ChoixListe c = BarreTableur::ChoixDeListe(tag_bouton, tag_parent);
    if (!c.valide) return;
    const auto& fonctions = G_FonctionsTableur();
    ArgsRappel a;
    if (!c.direct) {
        a.desc = tag_parent;
        a.second = tag_bouton;
        // A callback that is not registered comes back empty, and the choice then does nothing.
        if (const RappelTableur f = fonctions.rappels.value(QStringLiteral("CallbackLISTE_ATTR_CADI"))) f(*this, a);
        return;
    }
    const auto& table = G_frmMain().G_ListeTables.Item(c.table);
    a.desc = QStringLiteral("CADI:") + table->NomTable + c.suite;
    a.second = c.no_instance;
    if (const RappelTableur f = fonctions.rappels.value(QStringLiteral("CallbackCADI"))) f(*this, a);
}

// Sizes arrive as text. Surrounding spaces are ignored, and a size that is blank or not a whole
// number becomes 0.
void ControlTableur::OuvreUrl(const QString& adresse, const QString& largeur, const QString& hauteur) {
    bool ok_l = false, ok_h = false;
    const int l = largeur.trimmed().toInt(&ok_l);
    const int h = hauteur.trimmed().toInt(&ok_h);
    if (const auto& f = G_FonctionsTableur().OuvreUrl)
        f(*this, BarreTableur::AdresseVideo(adresse, G_frmMain().G_AppPath), ok_l ? l : 0, ok_h ? h : 0);
    else
        MessageIndisponible();
}

void ControlTableur::MenuXP_CroixFermerClic() { emit CroixFermerClic(); }
