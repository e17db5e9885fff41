// Table keywords "PREFIXE_FICHIERS_FILTRE" ... "ONGLET_DEFAUT": the table's files and
// caption, its right, its sort, how its records are shown, and the grid's optional features.
#include "core/modele/ClassTable.h"
#include "core/DiversChemins.h"
#include "engine/ChargementBD2.h"
#include "engine/MotsClesTable.h"

namespace ChargementBD2 {

namespace {

// Each row ties a keyword to the text member it fills, through a pointer to member, so the table
// itself is chosen only when a line is handled. A keyword that sets several members, or reads more
// than one field, has its own branch in the handler below.
const MotCleTexte Textes[] = {
    {"PREFIXE_FICHIERS_FILTRE", &ClassTable::PrefixeFichierFiltre},
    {"DOCUMENTS_PAR_DEFAUT", &ClassTable::DocumentsParDefaut},
    {"NOM_TABLE_DANS_CAB", &ClassTable::NomFichierTableDansCAB},
    {"COLONNES_FIXES", &ClassTable::ColonnesFixes},
    {"ICONE_TABLE", &ClassTable::Icone},
    {"LIB_TABLE", &ClassTable::Libelle},
    {"ATTR_SUFFIXE_NOM_TABLE", &ClassTable::AttrSuffixeNomTable},
    {"RECHERCHE_VALEUR", &ClassTable::NomAttrRecherche},
    {"FOCUS_APRES_CREATION", &ClassTable::NomAttrSaisiNew},
    {"SOMMAIRE_TITRE", &ClassTable::NomAttrSommaireTiTrE},
    {"ONGLET_DEFAUT", &ClassTable::OngletDefaut},
};

// Same arrangement for the yes/no members, which hold a bool instead of a text.
const MotCleOui Ouis[] = {
    {"UNE_SEULE_INSTANCE", &ClassTable::IsUneSeuleInstance},
    {"TRI_TABLE", &ClassTable::TriAutorise},
    {"CELLULES_AVEC_STYLE", &ClassTable::CellulesAvecStyle},
    {"BOUTONS_STYLES", &ClassTable::BoutonsStyles},
    {"PETITS_ICONES_MENUS", &ClassTable::PetitsIconesMenus},
    {"CONVERTISSEUR_EURO", &ClassTable::ConvertisseurEuro},
    {"PRETOVAL", &ClassTable::Pretoval},
    {"TURBO_AFFICHE_TABLE", &ClassTable::TurboAfficheTable},
    {"DESACTIVER_FORMULES_CHARGEMENT", &ClassTable::DesactiverFormulesChargement},
    {"COLONNES_ADAPTABLES", &ClassTable::ColonnesAdaptables},
};

// The data file and, from it, its folder (before the last "\") and its file name.
void ChargeChemin(ClassTable& t, const QString& chemin) {
    // The three path members must change together. The table's name and its key in the list stay
    // as the TABLE line set them. A path holding "*USER" given here also makes the table a
    // per-user one, because FermeTableCourante looks at NomFichier only when the block ends.
    t.NomFichier = chemin;
    t.dossier = Divers::DossierOuVide(chemin);
    t.BasenameFichier = Divers::NomDuFichier(chemin);
}

// The current user's access to the table through its right, as the users file grants it
// (the loader's DroitsTable, which the database control sets); no access without it.
void ChargeDroitsTable(const EtatChargement& etat, ClassTable& t) {
    // An unset std::function throws when called, hence the test.
    if (etat.DroitsTable) {
        etat.DroitsTable(t);
    } else {
        t.ModeLecture = false;
        t.ModeEcriture = false;
    }
}

} // namespace

bool ChargeMotsClesTableAffichage(EtatChargement& etat, const LigneParametre& ligne) {
    // From here on field 1 exists, so the branches read it without a test of their own; fields
    // from 2 upwards still need one.
    if (!ligne.A(1)) return false;
    const QString& motcle = ligne.MotCle();

    if (ChargeMembreTable(etat, ligne, Textes, Ouis)) return true;
    if (motcle == QLatin1String("PATH_TABLE")) {
        // Table() is called inside the step, not before it: with no current table it throws, and
        // on a later pass that must skip the step instead of leaving the handler.
        etat.Etape([&] { ChargeChemin(etat.Table(), ligne.Champ(1)); });
        return true;
    }
    if (motcle == QLatin1String("TRI_INITIAL")) {
        etat.Etape([&] { etat.Table().TriInitial = true; });
        etat.Etape([&] { etat.Table().TriInitialAttr = ligne.Champ(1); });
        // The direction changes only when field 2 is there. "TRI_INITIAL", "Nom" sorts on Nom and
        // keeps the direction already set; a third field "OUI" makes it ascending, and another
        // text there makes it descending.
        if (ligne.A(2)) etat.Etape([&] { etat.Table().TriInitialAscendant = ligne.Oui(2); });
        return true;
    }
    // With fewer than three values the test fails, no other branch matches, and the line is
    // returned as not taken.
    if (motcle == QLatin1String("IHM_TABLE") && ligne.A(3)) {
        etat.Etape([&] { etat.Table().TitreInfoPresent = true; });
        etat.Etape([&] { etat.Table().TitreInfoType = ligne.Champ(1); });
        etat.Etape([&] { etat.Table().TitreInfoCouleur = ligne.Champ(2); });
        etat.Etape([&] { etat.Table().TitreInfoVal = ligne.Champ(3); });
        // The default serves only when field 4 is absent. A field that is present but empty, after
        // a trailing TAB, is stored as empty.
        etat.Etape([&] { etat.Table().TitreInfoCouleurBack = ligne.ChampOptionnel(4, QStringLiteral("&H0000C0")); });
        return true;
    }
    if (motcle == QLatin1String("DROIT_TABLE")) {
        etat.Etape([&] { etat.Table().AppliDroit = ligne.Champ(1); });
        // Must follow the assignment of AppliDroit: the callback receives nothing but the table
        // and finds the right's name there.
        etat.Etape([&] { ChargeDroitsTable(etat, etat.Table()); });
        return true;
    }
    if (motcle == QLatin1String("MODE_IHM_FILS")) {
        etat.Etape([&] { etat.Table().ModeIhmFils = ligne.Champ(1); });
        // The window's size only when both width and height are given.
        if (ligne.A(3)) {
            // Width and height are separate steps. If the width is not a number, a later pass
            // keeps the old width and still reads the height.
            etat.Etape([&] {
                ClassTable& t = etat.Table();
                t.LargeurFenetreOnglets = ligne.Entier32(2);
            });
            etat.Etape([&] {
                ClassTable& t = etat.Table();
                t.HauteurFenetreOnglets = ligne.Entier32(3);
            });
        }
        return true;
    }
    if (motcle == QLatin1String("COPIER_COLLER")) {
        etat.Etape([&] { etat.Table().CopierColler = ligne.Oui(1); });
        // Without field 2 the list becomes empty, so a repeated line does not keep the exclusions
        // of an earlier one.
        etat.Etape([&] { etat.Table().ListeAttrPasCopierColler = ligne.ChampOptionnel(2); });
        return true;
    }
    if (motcle == QLatin1String("IMPORT_EXPORT")) {
        etat.Etape([&] { etat.Table().ImportExport = ligne.Oui(1); });
        // Unlike the copy and paste list above, an absent field here leaves the attribute name as
        // it was.
        if (ligne.A(2)) etat.Etape([&] { etat.Table().AttrIdentImportExport = ligne.Champ(2); });
        if (ligne.A(3)) etat.Etape([&] { etat.Table().AttrIdentNomExport = ligne.Champ(3); });
        return true;
    }
    if (motcle == QLatin1String("GESTION_TITRES")) {
        // The colours go back to their defaults when the line does not give them.
        etat.Etape([&] { etat.Table().GestionTitres = ligne.Oui(1); });
        etat.Etape([&] {
            etat.Table().CouleurTitresIHM = ligne.ChampOptionnel(2, ClassTable::CouleurLignesIhmDefaut);
        });
        etat.Etape([&] {
            etat.Table().CouleurTitresInternet = ligne.ChampOptionnel(3, ClassTable::CouleurLignesInternetDefaut);
        });
        return true;
    }
    // The switch, the grouping field and its label field are all required, even when the switch is
    // "NON"; only the two colours may be left out.
    if (motcle == QLatin1String("GESTION_SS_TOTAUX") && ligne.A(3)) {
        etat.Etape([&] { etat.Table().GestionSsTotaux = ligne.Oui(1); });
        etat.Etape([&] { etat.Table().NomAttrSsTotaux = ligne.Champ(2); });
        etat.Etape([&] { etat.Table().NomAttrLibSsTotaux = ligne.Champ(3); });
        etat.Etape([&] {
            etat.Table().CouleurSsTotauxIHM = ligne.ChampOptionnel(4, ClassTable::CouleurLignesIhmDefaut);
        });
        etat.Etape([&] {
            etat.Table().CouleurSsTotauxInternet = ligne.ChampOptionnel(5, ClassTable::CouleurLignesInternetDefaut);
        });
        return true;
    }
    if (motcle == QLatin1String("GESTION_SEPARATEURS") && ligne.A(2)) {
        etat.Etape([&] { etat.Table().GestionSeparateurs = ligne.Oui(1); });
        etat.Etape([&] { etat.Table().CouleurSeparateursHtm = ligne.Champ(2); });
        return true;
    }
    // Nothing has been changed at this point, so the chain can offer the line to the next handler.
    return false;
}

} // namespace ChargementBD2
