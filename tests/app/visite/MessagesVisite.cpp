// The messages the walk of the demo may meet, step by step: the confirmations it answers and
// the notices that say there is nothing to do. Any other message fails the walk.
#include "tests/app/visite/Promenade.h"

namespace Visite {

const std::vector<MessageAttendu>& MessagesAttendus() {
    using R = Plateforme::Reponse;
    static const std::vector<MessageAttendu> table = {
        // A record window closed after its buttons changed the record: nothing is kept.
        {".* › Annuler", "Sauvegarder les modifications \\?", R::Non},
        // A row the walk added is removed at once; any other row is kept.
        {".* › Supprimer la ligne ajoutée", "Suppression de la ligne en cours \\?", R::OK},
        {".* › Supprimer", "Suppression de la ligne en cours \\?"},
        // A tab left after the walk added and removed its rows: nothing is kept.
        {".* › onglet .*", "Sauvegarder les modifications \\?", R::Non},
        // Questions the walk answers by their cancelling button.
        {".* › fonction Exporter les devis", "Votre projet va être enregistré\\.\\. Continuer \\?"},
        {".* › Publier sur Internet", "Exporter les données vers la base de données INTERNET \\?"},
        {".* › Importer produits", "Démarrer l'importation \\?"},
        {".* › bouton Créer la facture", "Création dans la table: Factures \\?"},
        {".* › bouton Commander", "Génération des commandes \\?"},
        {".* › bouton Recharger la notice", "Réinitialisation de la notice technique \\?.*"},
        // The demo's site is written: its folder is no table's.
        {"barre › GenerationInternet", "Lancer la génération Internet \\?", R::Oui},
        // Notices that there is nothing to do.
        {"Outils › Importation messagerie", "Aucun compte de messagerie n'est défini pour l'utilisateur DEFAUT"},
        {".* › Coller un panier", "Aucun panier à coller !!"},
        // Done, and said so.
        {".* › Imprimer les fiches", "2 document\\(s\\) en cours d'impression\\.\\.\\."},
        // Done at once, as the function is declared on a file of the demo.
        {".* › Fusionner", "Fusion terminée !!"},
        // A picture or document's delete button asks first: kept.
        {".* › bouton Supprimer l'image .*", "Effacer l'image ou le document \\?"},
    };
    return table;
}

} // namespace Visite
