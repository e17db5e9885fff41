// Application keywords "TITRE_APPLI" ... "ZELPHANE_DANS_SPLASH": identity, look, profiles,
// start table, storage mode, home page with its click zones, and the main window's bars.
#include "engine/ChargementBD2.h"
#include "core/modele/ClassApplication.h"

#include <memory>

namespace ChargementBD2 {

namespace {

// Ties a keyword to the text member it fills, so another keyword of this kind needs only a row in
// the table.
struct MotCleTexte {
    const char* motcle;
    QString ClassApplication::*membre;
};
const MotCleTexte Textes[] = {
    {"TITRE_APPLI", &ClassApplication::Titre},
    {"NOM_PRODUIT", &ClassApplication::NomProduit},
    {"LOOK", &ClassApplication::Look},
    {"NOM_CLIENT", &ClassApplication::NomClient},
    {"LISTE_PROFILS", &ClassApplication::ListeProfils},
    {"PROFILS_OK_PAR_DEFAUT", &ClassApplication::ProfilsOKparDefaut},
    {"TABLE_DEMARRAGE", &ClassApplication::TableDemarrage},
    {"FONCTIONNEMENT_BD", &ClassApplication::FonctionnementBD},
    {"FOND_PAGE", &ClassApplication::FondPage},
};

struct MotCleOui {
    const char* motcle;
    bool ClassApplication::*membre;
};
const MotCleOui Ouis[] = {
    {"MENUBAR_MAIN", &ClassApplication::MenuBar_Main},
    {"MENUDOSSIER_MAIN", &ClassApplication::MenuDossier_Main},
    {"ZELPHANE_DANS_LOGIN", &ClassApplication::ZelphaneDansLogin},
    {"ZELPHANE_DANS_SPLASH", &ClassApplication::ZelphaneDansSplash},
};

// The zone is kept even when its text fails on a later pass, with what was read.
void AjouteZoneClic(EtatChargement& etat, const LigneParametre& ligne, bool is_pixels) {
    // Created outside the step so that it still exists, and can be added, when Initialisation
    // stops partway.
    auto zone = std::make_shared<ClassZoneClic>();
    etat.Etape([&] {
        const QString& desc = ligne.Champ(1);
        // Errors in the zone's text are turned into ErreurChargement, the loader's own kind.
        // overflow_error needs its own handler because it derives from runtime_error, not
        // logic_error.
        try {
            zone->Initialisation(desc, is_pixels);
        } catch (const std::logic_error& e) {
            throw ErreurChargement(e.what());
        } catch (const std::overflow_error& e) {
            throw ErreurChargement(e.what());
        }
    });
    etat.appli.ListeZonesClics.Add(zone);
}

} // namespace

// True means the keyword was recognised here; false means it was not, or that the line has no
// value in field 1. Keywords compare exactly, case included.
bool ChargeMotsClesAppliIdentite(EtatChargement& etat, const LigneParametre& ligne) {
    if (ligne.NbChamps() < 2) return false;
    const QString& motcle = ligne.MotCle();
    ClassApplication& appli = etat.appli;

    for (const MotCleTexte& m : Textes) {
        if (motcle != QLatin1String(m.motcle)) continue;
        // Written without a step, so an exception raised while reading the field goes straight to
        // the caller.
        appli.*m.membre = ligne.Champ(1);
        return true;
    }
    for (const MotCleOui& m : Ouis) {
        if (motcle != QLatin1String(m.motcle)) continue;
        appli.*m.membre = ligne.Oui(1);
        return true;
    }
    if (motcle == QLatin1String("FOURNISSEUR")) {
        ClassFournisseurProduit& f = appli.Founisseur;
        // The order of this array is the order of the fields on the line: field 1 goes to Nom,
        // field 4 to CPetVille. Each one has its own step, so a failure concerns a single field
        // and not all five.
        QString* const membres[] = {&f.Nom, &f.Adresse1, &f.Adresse2, &f.CPetVille, &f.TelSAV};
        int i = 1;
        for (QString* membre : membres) {
            etat.Etape([&] { *membre = ligne.Champ(i); });
            ++i;
        }
        return true;
    }
    // This keyword and the next differ only in the is_pixels flag handed to the zone.
    if (motcle == QLatin1String("ZONE_CLIC")) {
        AjouteZoneClic(etat, ligne, false);
        return true;
    }
    if (motcle == QLatin1String("ZONE_CLIC_PIXELS")) {
        AjouteZoneClic(etat, ligne, true);
        return true;
    }
    return false;
}

} // namespace ChargementBD2
