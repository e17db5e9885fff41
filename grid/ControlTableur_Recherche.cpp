// Find next over the grid's cells, the grid's find dialog, the summary list and the search
// box above the grid, and the right-button press (column chooser or context menu).
#include "grid/ControlTableur.h"

#include "controls/VQ_popup.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/EtatApplication.h"
#include "grid/MenuContexteTableur.h"
#include "grid/frmRecherche.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Columns whose text is a link, a picture or a list, never searched (prefixes compared
// with their case).
bool ColonneCherchable(const ClassAttribut* attr, int largeur) {
    // A column one unit wide or less counts as hidden, so a match the user couldn't see is never
    // reported.
    if (largeur <= 1) return false;
    if (!attr) return true;
    // Prefixes are tested, so a longer type name that begins with one of these words is left out
    // as well.
    for (const char* type : {"TABLE", "INFOS", "PHOTO", "DOCUMENT", "HTML", "LISTE"})
        if (attr->TypeAttr.startsWith(QLatin1String(type))) return false;
    return true;
}

} // namespace

void ControlTableur::BrancheMenuEtRecherche() {
    popup = new VQ_popup(this);
    popup->hide();
    connect(popup, &VQ_popup::ClicSurPopup, this, &ControlTableur::popup_ClicSurPopup);
    // activated fires on a user's choice, even of the entry already shown. In an editable list
    // that choice can also change the text, so Sommaire_Change may run twice for it; the second
    // run repeats the same lookup.
    connect(Sommaire, &QComboBox::activated, this, [this] { Sommaire_Click(); });
    connect(Sommaire, &QComboBox::editTextChanged, this, [this] {
        if (Sommaire->isEditable()) Sommaire_Change();
    });
    // textEdited reports typing only; a setText from code doesn't reach the slot.
    connect(Rechercher, &QLineEdit::textEdited, this, [this] { Rechercher_Change(); });
    connect(ValiderRecherche, &QPushButton::clicked, this, &ControlTableur::ValiderRecherche_Click);
}

void ControlTableur::FlexGrid_MouseDown(int Button, int, int, int Y) {
    if (!G_Table) return;
    GrilleFlex* g = MSFlexGrid1;
    MenuContexteTableur::Appui appui;
    appui.bouton = Button;
    appui.y = Y;
    // With no rows there is no header to measure, so its height is passed as 0.
    appui.hauteur_entete = g->Rows() > 0 ? g->RowHeight(0) : 0;
    appui.nb_lignes_grille = g->Rows();
    appui.double_clic_en_cours = G_DblClick_EnCours;
    appui.verrouille = verrouille;
    appui.selection = m_selection.Liste();
    appui.presse_papier = G_frmMain().G_presse_papier;
    // Decide gets a snapshot of the grid's state and answers with what to open. Column choice and
    // menu entries are handled separately below, so a decision may ask for the first and carry no
    // entries.
    const MenuContexteTableur::Decision d = MenuContexteTableur::Decide(*G_Table, appui);
    if (d.rien) return;
    if (d.ouvre_colonnes) AfficheChoixColonnes();
    // Emptied before the test on items, so entries from an earlier press don't linger in the
    // popup. The key given with each entry is what popup_ClicSurPopup later parses.
    popup->Clear();
    if (d.items.isEmpty()) return;
    for (const MenuContexteTableur::Item& item : d.items) popup->AddItem(item.libelle, item.cle);
    popup->aff_popup();
}

// Searches forward from the row after the current one, then wraps to the top and ends on the
// current row itself. With row 3 current and 5 the last, the order is 4, 5, 1, 2, 3. The second
// parameter is ignored.
void ControlTableur::RechercherSuivant(const QString& mot, bool, bool avec_casse) {
    GrilleFlex* g = MSFlexGrid1;
    const int courante = g->Row();
    const int derniere = g->Rows() - 1;
    const QString cherche = avec_casse ? mot : mot.toUpper();
    QList<int> colonnes;
    for (int c = 1; c < g->Cols(); ++c)
        if (ColonneCherchable(Attribut(c), g->ColWidth(c))) colonnes.append(c);

    // A row matches when one searchable cell contains the word. Without case, cell and word are
    // both put in upper case. An empty word matches a row with at least one cell that isn't empty.
    const auto contient = [&](int r) {
        for (int c : colonnes) {
            const QString cellule = g->TextMatrix(r, c);
            if (cherche.isEmpty() ? !cellule.isEmpty()
                                  : (avec_casse ? cellule : cellule.toUpper()).contains(cherche))
                return true;
        }
        return false;
    };
    int trouvee = -1;
    for (int r = std::max(courante, 0) + 1; r <= derniere && trouvee < 0; ++r)
        if (contient(r)) trouvee = r;
    // The bound includes the current row, so a word found only there is still reported as found;
    // min keeps the loop within the grid.
    for (int r = 1; r <= std::min(courante, derniere) && trouvee < 0; ++r)
        if (contient(r)) trouvee = r;

    if (trouvee < 0) {
        Plateforme::MsgBox(QStringLiteral("Mot introuvable !!"), Plateforme::Boutons::OK, QStringLiteral("Attention"),
                           Plateforme::Icone::Exclamation, this);
        return;
    }
    // The row is made current first, because the selection call that follows takes no row number.
    g->SetRow(trouvee);
    SetRedraw(false);
    DeselectTout();
    SelectLigneClick(QStringLiteral("NORMAL"));
    SetRedraw(true);
    if (!g->RowIsVisible(trouvee)) g->SetTopRow(trouvee);
    // GetLigneNo returns an empty text, when asked to check the click, unless a row is marked as
    // chosen; a found row therefore counts like a clicked one.
    m_selection.PoseLigneChoisie(true);
}

void ControlTableur::CallbackCHERCHER(const QString&) {
    // The dialog is created once and reused; Initialisation runs at each call so that it points at
    // the right grid again.
    if (!G_fRecherche) G_fRecherche = new frmRecherche(this);
    // Without a host reference the dialog searches the grid it was opened from.
    G_fRecherche->Initialisation(G_MonIdControle ? G_MonIdControle : this);
    // A grid with a parent table runs the dialog modally and waits for it to close. Otherwise it
    // stays open beside the grid, and raise and activateWindow bring forward one that is already
    // showing.
    if (table_pere) {
        G_fRecherche->exec();
    } else {
        G_fRecherche->show();
        G_fRecherche->raise();
        G_fRecherche->activateWindow();
    }
}

void ControlTableur::Sommaire_Click() { Sommaire_Change(); }

void ControlTableur::Sommaire_Change() {
    const QString texte = Sommaire->currentText();
    // An emptied box leaves the selection as it is.
    if (texte.isEmpty() || !G_Table) return;
    SelectLigneAttrValeur(G_Table->NomAttrSommaireTiTrE, texte, false);
}

void ControlTableur::Rechercher_Change() {}

void ControlTableur::ValiderRecherche_Click() {
    const QString mot = Rechercher->text();
    // Stopped here because RechercherSuivant would take an empty word as a search for the next row
    // that isn't blank.
    if (mot.isEmpty()) return;
    RechercherSuivant(mot, false, CheckRespecterCasse->isChecked());
}
