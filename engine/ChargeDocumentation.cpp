// Application keywords "DOCUMENTATION", "STATISTIQUE" and "VIDEO": the documentation and
// video entries of the main window's tool bar and the reports of the statistics window.
#include "engine/ChargementBD2.h"
#include "core/modele/ClassStatistique.h"
#include "core/modele/ClassApplication.h"

#include <memory>

namespace ChargementBD2 {

namespace {

void AjouteDocumentation(EtatChargement& etat, const LigneParametre& ligne,
                         const ListePartagee<std::shared_ptr<ClassUneDocumentation>>& liste) {
    auto doc = std::make_shared<ClassUneDocumentation>();
    doc->LibCourt = ligne.Champ(1);
    doc->Commentaire = ligne.Champ(2);
    doc->PathIMAGE = ligne.Champ(3);
    doc->PathDocumentation = ligne.Champ(4);
    doc->Larg_fenetre = 0;
    doc->Haut_fenetre = 0;
    if (ligne.A(5)) etat.Etape([&] { doc->Larg_fenetre = ligne.Entier32(5); });
    if (ligne.A(6)) etat.Etape([&] { doc->Haut_fenetre = ligne.Entier32(6); });
    liste.Add(doc);
}

// The report is kept even when its description fails on a later pass, with what was read.
void AjouteStatistique(EtatChargement& etat, const LigneParametre& ligne) {
    if (ligne.A(5) && !etat.Interrupteur(ligne.Champ(5))) return;
    auto stat = std::make_shared<ClassStatistique>();
    stat->Commentaire = ligne.Champ(2);
    if (ligne.A(6)) stat->Titre = ligne.Champ(6);
    etat.Etape([&] {
        try {
            stat->Initialisation(ligne.Champ(4));
        } catch (const std::logic_error& e) {
            throw ErreurChargement(e.what());
        } catch (const std::overflow_error& e) {
            throw ErreurChargement(e.what());
        }
    });
    etat.appli.ListeStatistiques.Add(stat);
}

} // namespace

bool ChargeMotsClesDocumentation(EtatChargement& etat, const LigneParametre& ligne) {
    if (ligne.NbChamps() < 5) return false;
    const QString& motcle = ligne.MotCle();

    if (motcle == QLatin1String("DOCUMENTATION")) {
        etat.appli.Documentation = true;
        AjouteDocumentation(etat, ligne, etat.appli.ListeDocuments);
        return true;
    }
    if (motcle == QLatin1String("VIDEO")) {
        AjouteDocumentation(etat, ligne, etat.appli.ListeVideos);
        return true;
    }
    if (motcle == QLatin1String("STATISTIQUE")) {
        AjouteStatistique(etat, ligne);
        return true;
    }
    return false;
}

} // namespace ChargementBD2
