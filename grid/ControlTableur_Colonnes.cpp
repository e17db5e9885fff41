// The shown columns of the bound table: the fixed or stored column lists, the widths the
// user dragged, and the column chooser opened from the header row.
#include "grid/ControlTableur.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversParametres.h"
#include "core/services/DiversTextes.h"
#include "core/services/MultiUser.h"
#include "core/Nombres.h"
#include "engine/dialogues/frmAfficheColonnes.h"
#include "grid/FenetresTableur.h"
#include "platform/grille/GrilleFlex.h"

#include <climits>
#include <cmath>

namespace {

// A general reference read as text, through the formulas' resolver.
QString ValeurReference(ControlTableur& t, const QString& nom) { return FormulesTableur::ValAttrGeneral(t, nom); }

} // namespace

// The table's own fixed list wins, and the stored setting is then not read at all. The two sources
// differ in separator: '|' for the fixed list, a tab for the setting kept per user and table.
void ControlTableur::InitColonnesAvecRegistre() {
    if (!G_Table) return;
    if (!G_Table->ColonnesFixes.isEmpty()) {
        InitColonnesAvecValeurs(G_Table->ColonnesFixes, QStringLiteral("|"));
        return;
    }
    QString valeurs;
    try {
        valeurs = Divers::LitParametre(frmAfficheColonnes::CleReglage(MultiUser::G_Utilisateur, G_Table->NomTable));
    } catch (const std::exception&) {
        // An unreadable setting leaves the parameter file's widths.
        return;
    }
    InitColonnesAvecValeurs(valeurs, QStringLiteral("\t"));
}

void ControlTableur::InitColonnesAvecValeurs(const QString& valeurs, const QString& separateur) {
    if (valeurs.isEmpty() || !G_Table) return;
    // Every width goes to 0 first, so a column the list does not name ends at 0. An empty list has
    // already returned above and leaves the widths as they were.
    for (const auto& attr : G_Table->ListeAttribut) attr->LargeurColonne = 0;
    for (const QString& entree : valeurs.split(separateur)) {
        const QStringList parties = entree.split(':');
        if (parties.size() != 2) continue;
        const QString& nom = parties.at(0);
        bool ok = false;
        const double lu = Nombres::Lit(parties.at(1), &ok);
        if (!ok || !std::isfinite(lu)) continue;
        // The clamp comes before the cast because converting a double outside the int range is
        // undefined.
        const int largeur = int(std::clamp(Nombres::Arrondi(lu, 0), double(INT_MIN), double(INT_MAX)));
        // A dotted name is a reference: it resolves to names split by ';', and each one found
        // takes the same width.
        if (nom.contains('.')) {
            for (const QString& morceau : ValeurReference(*this, nom).split(';'))
                if (auto* a = G_Table->ListeAttribut.Find(morceau)) (*a)->LargeurColonne = largeur;
        } else if (auto* a = G_Table->ListeAttribut.Find(nom)) {
            (*a)->LargeurColonne = largeur;
        }
    }
}

QString ControlTableur::GetColonnesAfficheesEnCours() const {
    QStringList entrees;
    // Writes the same "name:width" entries, joined by '|', that InitColonnesAvecValeurs reads from
    // a fixed list.
    for (int c = 1; c < MSFlexGrid1->Cols(); ++c)
        if (const ClassAttribut* attr = Attribut(c))
            entrees << attr->Nom + ':' + QString::number(MSFlexGrid1->ColWidth(c));
    return entrees.join('|');
}

QList<int> ControlTableur::GetLargeursColonnes() const {
    QList<int> largeurs;
    // Starts at 0, unlike its neighbours, so that an index in the list is the grid's column
    // number.
    for (int c = 0; c < MSFlexGrid1->Cols(); ++c) largeurs.append(MSFlexGrid1->ColWidth(c));
    return largeurs;
}

void ControlTableur::SauveLargeursColonnes() {
    for (int c = 1; c < MSFlexGrid1->Cols(); ++c) {
        const int largeur = MSFlexGrid1->ColWidth(c);
        // A column at 10 or less is not recorded: its attribute keeps the earlier width.
        if (ClassAttribut* attr = Attribut(c); attr && largeur > 10) attr->LargeurColonne = largeur;
    }
}

void ControlTableur::AfficheChoixColonnes() {
    // The dragged widths must reach the attributes before the chooser opens, since
    // AppliqueLargeursColonnes runs after it closes and would otherwise work from older ones.
    SauveLargeursColonnes();
    frmAfficheColonnes choix(this);
    choix.G_Table = G_Table;
    choix.G_ListeTaillesCourantes = GetLargeursColonnes();
    choix.G_FiltreDefautAvecColonnes = G_InitColonnesDansFiltreDefaut;
    choix.exec();
    AppliqueLargeursColonnes();
}

void ControlTableur::CallbackCOLONNES_AFFICHEES(const QString&) { FlexGrid_MouseDown(2, 0, 0, 0); }
