// Application keywords "GENERATION_INTERNET", "GENERATION_JAVASCRIPT" and "GENERATION_PHP":
// the web generation orders; and "PANIER" ... "TRANSFERER_INTERNET": the generated site's
// basket and the further files copied into the site.
#include "engine/ChargementBD2.h"
#include "core/modele/ClassUneGeneInternet.h"
#include "core/modele/ClassApplication.h"

#include <memory>

namespace ChargementBD2 {

namespace {

using ListeGenerations = ListePartagee<std::shared_ptr<ClassUneGeneInternet>>;

// Ties a keyword to the application list that its lines fill. The pointer to member lets the
// keywords share ChargeGeneration, so another kind of generation needs only another row in the
// table below.
struct MotCleGeneration {
    const char* motcle;
    ListeGenerations ClassApplication::*liste;
};
const MotCleGeneration Generations[] = {
    {"GENERATION_INTERNET", &ClassApplication::ListGenerationInternet},
    {"GENERATION_JAVASCRIPT", &ClassApplication::ListGenerationScript},
    {"GENERATION_PHP", &ClassApplication::ListGenerationPhp},
};

// tables, kind, template folder, file [, conditions]; keyed by the first four as written.
void ChargeGeneration(const EtatChargement& etat, const LigneParametre& ligne, const ListeGenerations& liste) {
    auto gene = std::make_shared<ClassUneGeneInternet>();
    // Fields 1 to 4 are read without a test because ChargeMotsClesGenerationsInternet has already
    // turned away lines of fewer than five fields, keyword included.
    gene->Initialisation(ligne.Champ(1), ligne.Champ(2), ligne.Champ(3), ligne.Champ(4));
    if (ligne.A(5)) {
        etat.Etape([&] {
            try {
                // An out_of_range from the conditions is turned into ErreurChargement, the failure
                // type that the rest of the loader throws.
                gene->InitCondition(ligne.Champ(5));
            } catch (const std::out_of_range& e) {
                throw ErreurChargement(e.what());
            }
        });
    }
    // Fields T, K, D and F give the key "T.K.D.F". The conditions are not part of it, so two lines
    // that differ only in field 5 count as duplicates.
    const QString cle = ligne.Champ(1) + '.' + ligne.Champ(2) + '.' + ligne.Champ(3) + '.' + ligne.Champ(4);
    // This runs outside Etape, so the failure on a duplicate key goes straight to the caller.
    if (!liste.Add(gene, cle)) throw ErreurChargement("génération en double: " + cle.toStdString());
}

} // namespace

bool ChargeMotsClesGenerationsInternet(EtatChargement& etat, const LigneParametre& ligne) {
    if (ligne.NbChamps() < 5) return false;
    for (const MotCleGeneration& m : Generations) {
        if (ligne.MotCle() != QLatin1String(m.motcle)) continue;
        ChargeGeneration(etat, ligne, etat.appli.*m.liste);
        return true;
    }
    return false;
}

// The values are written directly into the application's single basket, so a repeated keyword
// overwrites the earlier values. The minimum counts include the keyword: LOOK_TITRE_PANIER reads
// fields 1 to 7 and therefore asks for 8. A line that is too short matches nothing and gives
// false.
bool ChargeMotsClesPanier(EtatChargement& etat, const LigneParametre& ligne) {
    const QString& motcle = ligne.MotCle();
    const qsizetype n = ligne.NbChamps();
    ClassDescPanier& panier = etat.appli.panier;

    if (n >= 2 && motcle == QLatin1String("PANIER")) {
        panier.NomPanier = ligne.Champ(1);
        // Only this keyword marks the basket as present; the look and parameter lines fill in
        // values without switching it on.
        panier.PanierPresent = true;
        return true;
    }
    if (n >= 4 && motcle == QLatin1String("PARAMS_PANIER")) {
        panier.SymboleMonnaie = ligne.Champ(1);
        // The path is in field 3, and field 2 is not read, hence the minimum of four fields.
        panier.PathAccesImageDelPanier = ligne.Champ(3);
        return true;
    }
    if (n >= 8 && motcle == QLatin1String("LOOK_TITRE_PANIER")) {
        panier.CouleurTitre = ligne.Champ(1);
        panier.TailleTitre = ligne.Champ(2);
        panier.GrasTitre = ligne.Oui(3);
        panier.ItaliqueTitre = ligne.Oui(4);
        panier.PoliceTitre = ligne.Champ(5);
        panier.CouleurFondTitre = ligne.Champ(6);
        panier.BorderTitre = ligne.Champ(7);
        return true;
    }
    if (n >= 7 && motcle == QLatin1String("LOOK_LIGNE_PANIER")) {
        panier.CouleurLigne = ligne.Champ(1);
        panier.TailleLigne = ligne.Champ(2);
        panier.GrasLigne = ligne.Oui(3);
        panier.ItaliqueLigne = ligne.Oui(4);
        panier.PoliceLigne = ligne.Champ(5);
        panier.CouleurFondLigne = ligne.Champ(6);
        return true;
    }
    if (n >= 2 && motcle == QLatin1String("TRANSFERER_INTERNET")) {
        // The text is kept whole, and a later line replaces it rather than adding to it.
        etat.appli.ListeFichiersATranferer = ligne.Champ(1);
        return true;
    }
    return false;
}

} // namespace ChargementBD2
