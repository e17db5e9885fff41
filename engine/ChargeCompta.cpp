// Application keyword "COMPTA": the accounting export's title and switch, and the six lists
// of tables it reads (sales, expenses, accounting operations, clients, suppliers,
// imputations).
#include "engine/ChargementBD2.h"
#include "core/modele/ClassApplication.h"

namespace ChargementBD2 {

bool ChargeMotsClesCompta(EtatChargement& etat, const LigneParametre& ligne) {
    if (ligne.NbChamps() < 2 || ligne.MotCle() != QLatin1String("COMPTA")) return false;
    ClassApplication& appli = etat.appli;

    appli.Compta = true;
    if (ligne.A(8)) appli.Compta = etat.Interrupteur(ligne.Champ(8));
    etat.Etape([&] { appli.TitreCompta = ligne.Champ(1); });

    // A later line appends to the names of the earlier ones.
    const ListePartagee<QString>* const dans_l_ordre[] = {
        &appli.ListeTablesRecettes, &appli.ListeTablesDepenses, &appli.ListeTablesOpCompta,
        &appli.ListeTablesClients,  &appli.ListeTablesFourns,   &appli.ListeTablesImput,
    };
    int champ = 2;
    for (const ListePartagee<QString>* liste : dans_l_ordre) {
        etat.Etape([&] {
            const QString& noms = ligne.Champ(champ);
            // An empty field names no table; empty pieces of a field are kept as empty names.
            if (noms.isEmpty()) return;
            for (const QString& nom : noms.split('|')) liste->Add(nom);
        });
        ++champ;
    }
    return true;
}

} // namespace ChargementBD2
