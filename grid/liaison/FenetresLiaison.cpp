/*
 * Gives the grid its child-table entry: a callback that builds a new frmEditTableFils at each
 * call, fills it, then runs it.
 */
#include "grid/liaison/FenetresLiaison.h"

#include "core/ClassUneAdresse.h"
#include "core/EtatApplication.h"
#include "grid/liaison/frmEditTableFils.h"
#include "grid/FenetresTableur.h"

namespace FenetresLiaison {

void BrancheFenetresTableur() {
    G_FenetresTableur().TableFils = [](const ArgsTableFils& a, ClassUneAdresse& sortie) {
        frmEditTableFils fenetre(G_frmMain().Fenetre);
        fenetre.Initialisation(a.mode_fonctionnement, a.lib_table, a.nom_table, a.identifiant, sortie,
                               a.nom_table_pere, a.attr_pere, a.tab_val_pere, a.ModeEcriture, a.valeur_recherche,
                               a.dossier_pere, a.consultation_seule);
        // Blocks until the window closes; sortie is held by address meanwhile.
        fenetre.exec();
    };
}

} // namespace FenetresLiaison
