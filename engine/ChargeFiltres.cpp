// Table keywords "FILTRE" ... "INTERNET_SEPARATEUR_LIGNE": the grid's filters, predefined
// filters and charts, how the filters start, and the look of the table in web pages.
#include "core/modele/ClassTable.h"
#include "core/modele/ClassUnGraphique.h"
#include "engine/ChargementBD2.h"

namespace ChargementBD2 {

namespace {

// Exact, case-sensitive text that clears a list instead of adding to it. ChargeFiltre and
// ChargeGraphique look for it in field 2 before they build an object, so the other fields of such
// a line are not read.
const QString Effacer = QStringLiteral("CLEAR");

// Lines act in the order they are read: with descriptions X, CLEAR and Y on three successive lines
// for one table, only the filter Y remains.
void ChargeFiltre(EtatChargement& etat, const LigneParametre& ligne) {
    if (ligne.Champ(2) == Effacer) {
        etat.Etape([&] { etat.Table().ListeDesFiltres.Nouvelle(); });
        return;
    }
    auto filtre = std::make_shared<ClassUnFiltre>();
    filtre->TitreFiltre = ligne.Champ(1);
    filtre->DescFiltre = ligne.Champ(2);
    filtre->CategFiltre.clear();
    // Values read from another table are sorted.
    filtre->TrierValeurs = filtre->DescFiltre.left(12) == QLatin1String("FILTRE_TABLE");
    if (ligne.A(3)) filtre->CategFiltre = ligne.Champ(3);
    // Starts true, so a filter whose line names no right is kept; only the answer of Possede can
    // change it.
    bool garde = true;
    if (ligne.A(4)) {
        // Field 4 has three readings: exactly "INVISIBLE" keeps the filter but marks it not
        // visible, an empty text changes nothing, and other text is a right to check. The
        // comparison is case-sensitive, so "invisible" would be looked up as a right.
        const QString& option = ligne.Champ(4);
        if (option == QLatin1String("INVISIBLE"))
            filtre->FiltreVisible = false;
        else if (!option.isEmpty())
            etat.Etape([&] { garde = etat.Possede(option, QStringLiteral("E")); });
    }
    if (garde) etat.Etape([&] { etat.Table().ListeDesFiltres.Add(filtre); });
}

// The fields are not read in the order of the line: the description comes first because it resets
// the title, and the right in field 5 is settled last, just before the chart is added.
void ChargeGraphique(EtatChargement& etat, const LigneParametre& ligne) {
    if (ligne.Champ(2) == Effacer) {
        etat.Etape([&] { etat.Table().ListeDesGraphiques.Nouvelle(); });
        return;
    }
    auto graphique = std::make_shared<ClassUnGraphique>();
    graphique->InitDescGraphique(ligne.Champ(1), ligne.Champ(2));
    if (ligne.A(3)) etat.Etape([&] { graphique->CouleurTotal = ligne.Entier32(3); });
    if (ligne.A(4)) graphique->InitCondition(ligne.Champ(4));
    // After InitDescGraphique, which empties the title.
    if (ligne.A(6)) graphique->TitreGraphique = ligne.Champ(6);
    if (ligne.A(7)) graphique->Sommaire = ligne.Champ(7);
    bool garde = true;
    // The right is checked with "L" here, whereas ChargeFiltre passes "E".
    if (ligne.A(5) && !ligne.Champ(5).isEmpty())
        etat.Etape([&] { garde = etat.Possede(ligne.Champ(5), QStringLiteral("L")); });
    if (garde) etat.Etape([&] { etat.Table().ListeDesGraphiques.Add(graphique); });
}

// Each value is stored in its own step. Fields 3 and 4 are read as yes/no switches; the others,
// sizes and height included, are kept as text.
void ChargeTabInternet(EtatChargement& etat, const LigneParametre& ligne) {
    etat.Etape([&] { etat.Table().TabInternetCouleurTitre = ligne.Champ(1); });
    etat.Etape([&] { etat.Table().TabInternetTailleTitre = ligne.Champ(2); });
    etat.Etape([&] { etat.Table().TabInternetGrasTitre = ligne.Oui(3); });
    etat.Etape([&] { etat.Table().TabInternetItaliqueTitre = ligne.Oui(4); });
    etat.Etape([&] { etat.Table().TabInternetPoliceTitre = ligne.Champ(5); });
    etat.Etape([&] { etat.Table().TabInternetCouleurFondTitre = ligne.Champ(6); });
    etat.Etape([&] { etat.Table().TabInternetBorderTitre = ligne.Champ(7); });
    etat.Etape([&] { etat.Table().TabInternetHauteur = ligne.Champ(8); });
}

} // namespace

// Returns true as soon as a keyword takes the line, and false, with nothing changed, when none
// does. The values go to whichever table etat.Table() gives at that moment.
bool ChargeMotsClesFiltresGraphiques(EtatChargement& etat, const LigneParametre& ligne) {
    const QString& motcle = ligne.MotCle();

    if (motcle == QLatin1String("FILTRE") && ligne.A(2)) {
        ChargeFiltre(etat, ligne);
        return true;
    }
    if (motcle == QLatin1String("FILTRE_PREDEFINI") && ligne.A(2)) {
        // No clearing form: "CLEAR" is a selection like any other.
        auto predefini = std::make_shared<ClassUnFiltrePredefini>();
        // Neither an option nor a right is read here, so the predefined filter is added whoever
        // the user is.
        predefini->TitreFiltre = ligne.Champ(1);
        predefini->DescFiltre = ligne.Champ(2);
        etat.Etape([&] { etat.Table().FiltresPredefinis.Add(predefini); });
        return true;
    }
    if (motcle == QLatin1String("GRAPHIQUE") && ligne.A(2)) {
        ChargeGraphique(etat, ligne);
        return true;
    }
    if (motcle == QLatin1String("FILTRE_INITIAL") && ligne.A(1)) {
        // Stored unsplit; ValeursDuChamp cuts it at "=". "ETAT=ACTIF" keeps the rows whose ETAT
        // column is exactly ACTIF, and a text without "=" gives no values there.
        etat.Etape([&] { etat.Table().FiltreInitial = ligne.Champ(1); });
        return true;
    }
    if (motcle == QLatin1String("FILTRE_PAR_DEFAUT") && ligne.A(1)) {
        etat.Etape([&] { etat.Table().FiltreParDefaut = ligne.Champ(1); });
        return true;
    }
    if (motcle == QLatin1String("DESACTIVER_TOUS_LES_FILTRES") && ligne.A(1)) {
        etat.Etape([&] { etat.Table().DesactiverTousLesFiltres = ligne.Oui(1); });
        return true;
    }
    if (motcle == QLatin1String("TAB_INTERNET") && ligne.A(8)) {
        ChargeTabInternet(etat, ligne);
        return true;
    }
    if (motcle == QLatin1String("INTERNET_SEPARATEUR_LIGNE") && ligne.A(2)) {
        // The colour is stored even when the separator is switched off.
        etat.Etape([&] { etat.Table().TabInternetSeparateurLigne = ligne.Oui(1); });
        etat.Etape([&] { etat.Table().TabInternetSeparateurCouleur = ligne.Champ(2); });
        return true;
    }
    return false;
}

} // namespace ChargementBD2
