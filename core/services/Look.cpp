/*
 * Turns the look name in force into colours through a fixed table: one row per kind of surface,
 * one column per look. The public colour functions hand their row to Couleur, which picks the
 * column from the name LookEnCours returns. The only state is the settings pointer held in
 * AppliLogin, so a changed look shows at the next colour request. A new look needs a Colonne entry
 * before NbColonnes, a test in ColonneEnCours and a value at the same position in every row.
 */
#include "core/services/Look.h"

#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"

namespace Look {

namespace {

std::shared_ptr<ClassApplication>& AppliLogin() {
    static std::shared_ptr<ClassApplication> appli;
    return appli;
}

// Columns of the colour table: "2009", "2010", "2011", "2012", "2013" and "2014", "2016",
// and the default look for every other name.
enum Colonne { L2009, L2010, L2011, L2012, L2013_2014, L2016, Defaut, NbColonnes };

// The match is exact and case-sensitive; the empty name of a program with no settings object ends
// at Defaut.
Colonne ColonneEnCours() {
    const QString look = LookEnCours();
    if (look == QLatin1String("2009")) return L2009;
    if (look == QLatin1String("2010")) return L2010;
    if (look == QLatin1String("2011")) return L2011;
    if (look == QLatin1String("2012")) return L2012;
    if (look == QLatin1String("2013") || look == QLatin1String("2014")) return L2013_2014;
    if (look == QLatin1String("2016")) return L2016;
    return Defaut;
}

using Ligne = int[NbColonnes];

// With the look "2011" the column is 2, so FondEntete gives 0x664E3A: blue 0x66, green 0x4E, red
// 0x3A. A row written one value short still compiles, its last column being 0.
int Couleur(const Ligne& ligne) { return ligne[ColonneEnCours()]; }

//                                        2009      2010      2011      2012      2013/14   2016      défaut
constexpr Ligne FondFenetre             {0xC08E71, 0xBF8E48, 0x664E3A, 0x85827E, 0xF2F2F2, 0xF2F2F2, 0xD67563};
constexpr Ligne FondFenetrePrincipale   {0xC08E71, 0xBF8E48, 0x664E3A, 0x85827E, 0xF2F2F2, 0x333333, 0xD67563};
constexpr Ligne TexteTable              {0xCC6602, 0xCC6602, 0x000000, 0x000000, 0x000000, 0xFFFFFF, 0xC65D21};
constexpr Ligne TexteCategorie          {0xCC6602, 0xCC6602, 0x000000, 0x000000, 0xFFFFFF, 0xFFFFFF, 0xC65D21};
constexpr Ligne TexteSurvol             {0xCC6602, 0xCC6602, 0xFFFFFF, 0x666666, 0x666666, 0xFFFFFF, 0xFF8E42};
constexpr Ligne TexteTableMarquee       {0xCC6600, 0xCC6600, 0x000000, 0x000000, 0x000000, 0x000000, 0xFFFFFF};
constexpr Ligne FondTableMarquee        {0xFAF0D8, 0xFAF0D8, 0xFAF0D8, 0xFAF0D8, 0xFAF0D8, 0x196EFB, 0xC95921};
constexpr Ligne FondTableur             {0xF2D5CD, 0xECD4B0, 0xE9DAC7, 0xF2F2F2, 0xF2F2F2, 0xF2F2F2, 0xF7DFD6};
constexpr Ligne FondGrilleVide          {0xF2D5CD, 0xECD4B0, 0xE9DAC7, 0xF2F2F2, 0xF2F2F2, 0xF2F2F2, 0xDA7F68};
constexpr Ligne FondEntete              {0xC08E71, 0xBF8E48, 0x664E3A, 0x85827E, 0xF2F2F2, 0xF2F2F2, 0xC95921};
constexpr Ligne FondPanneau             {0xF2D5CD, 0xECD4B0, 0xE9DAC7, 0xF2F2F2, 0xF2F2F2, 0xF2F2F2, 0xF7DFD6};

} // namespace

void DefinitApplicationLogin(std::shared_ptr<ClassApplication> appli) { AppliLogin() = std::move(appli); }
std::shared_ptr<ClassApplication> ApplicationLogin() { return AppliLogin(); }

QString LookEnCours() {
    // A login object wins even when its Look is empty: the main window's is not consulted then,
    // and the default column applies.
    if (const auto& login = AppliLogin()) return login->Look;
    if (const auto& principale = G_frmMain().G_Application) return principale->Look;
    return QString();
}

int CouleurFondFenetre() { return Couleur(FondFenetre); }
int CouleurFondFenetrePrincipale() { return Couleur(FondFenetrePrincipale); }
int CouleurTexteTable() { return Couleur(TexteTable); }
int CouleurTexteCategorie() { return Couleur(TexteCategorie); }
int CouleurTexteSurvol() { return Couleur(TexteSurvol); }
int CouleurTexteTableMarquee() { return Couleur(TexteTableMarquee); }
int CouleurFondTableMarquee() { return Couleur(FondTableMarquee); }
int CouleurFondTableur() { return Couleur(FondTableur); }
int CouleurFondGrilleVide() { return Couleur(FondGrilleVide); }
int CouleurFondEntete() { return Couleur(FondEntete); }
int CouleurFondPanneau() { return Couleur(FondPanneau); }

} // namespace Look
