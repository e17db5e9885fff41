// Application keywords "GESTION_CARTO" ... "UN_MENU_PROCHAIN_NO": the drawing-type tables,
// the MySQL-settings and preferences switches, logos, icon and the three menus that the
// parameter file fills; and "DISTANCE_V_CHAMPS" ... "AMPLITUDE_DEFAUT_GRAPHIQUE", three
// layout numbers.
#include "engine/ChargementBD2.h"
#include "core/modele/ClassApplication.h"

#include <memory>

namespace ChargementBD2 {

namespace {

using ListeMenus = ListePartagee<std::shared_ptr<ClassMenu>>;

// Ties a keyword to the list it fills; the rows share one line format, read by ChargeMenu.
struct MotCleMenu {
    const char* motcle;
    ListeMenus ClassApplication::*liste;
};
const MotCleMenu Menus[] = {
    {"UN_MENU", &ClassApplication::ListMenus},
    {"UN_MENU_MOTS_CLE", &ClassApplication::ListTablesMotsCles},
    {"UN_MENU_PROCHAIN_NO", &ClassApplication::ListTablesProchainNo},
};

// caption, command or "CLEAR", argument [, "OUI": super users only]
void ChargeMenu(const LigneParametre& ligne, ListeMenus& liste) {
    // Tested before anything is built: such a line adds no menu, and its caption and argument are
    // ignored, though the caller still requires the fields to be there.
    if (ligne.Champ(2) == QLatin1String("CLEAR")) {
        liste.Nouvelle();
        return;
    }
    auto menu = std::make_shared<ClassMenu>();
    menu->Libelle = ligne.Champ(1);
    menu->Fonction = ligne.Champ(2);
    menu->Argument = ligne.Champ(3);
    menu->SeulementSuperUser = false;
    if (ligne.A(4)) menu->SeulementSuperUser = ligne.Oui(4);
    // Caption "Clients", command "OUVRE" and argument "T1" give "Clients.OUVRE.T1". The same
    // caption may return with another argument, but two lines that differ only in the super-user
    // field count as duplicates.
    const QString cle = menu->Libelle + '.' + menu->Fonction + '.' + menu->Argument;
    if (!liste.Add(menu, cle)) throw ErreurChargement("menu en double: " + cle.toStdString());
}

struct MotCleEntier {
    const char* motcle;
    int ClassApplication::*membre;
};
const MotCleEntier Dimensions[] = {
    {"DISTANCE_V_CHAMPS", &ClassApplication::DistanceVChamps},
    {"LARGEUR_FENETRE_DOSSIERS", &ClassApplication::LargeurFenetreDossiers},
    {"AMPLITUDE_DEFAUT_GRAPHIQUE", &ClassApplication::AmplitudeDefautGraphique},
};

} // namespace

// True means the keyword was taken. Keywords that need a single value are tested first, the menus
// after a stricter check on the number of fields.
bool ChargeMotsClesAppliPlansMenus(EtatChargement& etat, const LigneParametre& ligne) {
    if (ligne.NbChamps() < 2) return false;
    const QString& motcle = ligne.MotCle();
    ClassApplication& appli = etat.appli;

    if (motcle == QLatin1String("GESTION_CARTO")) {
        appli.NomTable_TypesDessins = ligne.Champ(1);
        // Without a second table name, the one already held stays.
        if (ligne.A(2)) appli.NomTable_TypesDessinsMEP = ligne.Champ(2);
        return true;
    }
    if (motcle == QLatin1String("BASE_MYSQL")) {
        appli.BaseMySql = etat.Interrupteur(ligne.Champ(1));
        return true;
    }
    if (motcle == QLatin1String("PREFERENCES")) {
        appli.Preferences = etat.Interrupteur(ligne.Champ(1));
        return true;
    }
    if (motcle == QLatin1String("NB_LOGO")) {
        appli.NbLogos = ligne.Entier16(1);
        return true;
    }
    if (motcle == QLatin1String("ICONE")) {
        appli.PathIcone = ligne.Champ(1);
        return true;
    }
    // ChargeMenu reads fields 1 to 3 unconditionally, hence four fields with the keyword. A
    // keyword content with one value has to be handled above this line, or its short lines would
    // be refused.
    if (ligne.NbChamps() < 4) return false;
    for (const MotCleMenu& m : Menus) {
        if (motcle != QLatin1String(m.motcle)) continue;
        ChargeMenu(ligne, appli.*m.liste);
        return true;
    }
    return false;
}

// These keywords are not tried by ChargeMotsClesAppliPlansMenus, so a caller has to offer the line
// to both functions.
bool ChargeMotsClesAppliDimensions(EtatChargement& etat, const LigneParametre& ligne) {
    if (ligne.NbChamps() < 2) return false;
    for (const MotCleEntier& m : Dimensions) {
        if (ligne.MotCle() != QLatin1String(m.motcle)) continue;
        etat.appli.*m.membre = ligne.Entier32(1);
        return true;
    }
    return false;
}

} // namespace ChargementBD2
