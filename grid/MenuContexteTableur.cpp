/*
 * Turns one mouse press and the table's rights into a plain Decision for the caller to carry out.
 * Decide first rules out presses with nothing to do, then tests the header zone for the column
 * chooser and the row zone for the menu, so one press never yields both.
 */
#include "grid/MenuContexteTableur.h"

#include "core/modele/ClassTable.h"

#include <QStringList>

namespace MenuContexteTableur {

bool Modifiable(const ClassTable& table) {
    return table.ModeEcriture && table.Modification && table.Modification_tmp;
}

Decision Decide(const ClassTable& table, const Appui& appui) {
    Decision d;
    if (appui.double_clic_en_cours || appui.nb_lignes_grille < 2) {
        d.rien = true;
        return d;
    }
    const bool droit = appui.bouton == 2;
    d.ouvre_colonnes = table.ColonnesAdaptables && appui.y < appui.hauteur_entete && droit;

    // A press exactly on the header's lower edge is on neither side.
    const bool sur_lignes = droit && appui.y > appui.hauteur_entete;
    const bool ecriture = Modifiable(table);
    if (sur_lignes && table.CopierColler && ecriture && !appui.selection.isEmpty()) {
        // Row numbers keep the selection order: rows 5 then 3 give "COPIER:5;3".
        QStringList numeros;
        for (long r : appui.selection) numeros << QString::number(r);
        const QString liste = numeros.join(';');
        // A locked grid keeps its rows: no cut, as no paste.
        if (table.Suppression && table.SuppressionAppliDemande.isEmpty() && table.SuppressionAttr.isEmpty() &&
            !appui.verrouille)
            d.items.append({QStringLiteral("Couper"), QStringLiteral("COUPER:") + liste});
        d.items.append({QStringLiteral("Copier"), QStringLiteral("COPIER:") + liste});
        // The empty-name test is needed because every text starts with an empty one, which would
        // offer a paste for any clipboard.
        if (!table.NomTable.isEmpty() && appui.presse_papier.startsWith(table.NomTable) && !appui.verrouille) {
            d.items.append({QStringLiteral("-"), QString()});
            d.items.append({QStringLiteral("Coller"), QStringLiteral("COLLER:")});
        }
    }
    // Export takes exactly one row; the separator is added only when copy items precede it.
    if (sur_lignes && table.ImportExport && ecriture && appui.selection.size() == 1) {
        if (!d.items.isEmpty()) d.items.append({QStringLiteral("-"), QString()});
        d.items.append({QStringLiteral("Exporter"), QStringLiteral("EXPORTER:") + QString::number(appui.selection.first())});
    }
    return d;
}

} // namespace MenuContexteTableur
