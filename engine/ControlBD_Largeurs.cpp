// The width a table takes when a record form or the child-table window embeds it.
#include "engine/ControlBD.h"

#include "core/EtatApplication.h"
#include "core/modele/ClassTable.h"
#include "platform/Messages.h"

long ControlBD::LargeurIncrustationTable(const QString& nom_table, long largeur_max) {
    const auto* trouvee = G_frmMain().G_ListeTables.Find(nom_table);
    if (!trouvee || !*trouvee) {
        Plateforme::MsgBox(QStringLiteral("LargeurIncrustationTable: Table ") + nom_table +
                               QStringLiteral(" non trouvee !!"),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return 0;
    }
    long largeur = 900;
    for (const auto& attr : (*trouvee)->ListeAttribut)
        if (attr->Visible) largeur += attr->LargeurColonne;
    return largeur > largeur_max ? largeur_max : largeur;
}
