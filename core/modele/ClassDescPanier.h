#pragma once
// The generated site's shopping basket: cookie, currency and the look of its table.
// ClassApplication holds one (panier).
#include <QString>

class ClassDescPanier {
public:
    bool PanierPresent = false;
    // Cookie holding the basket; the total is in "TOTAL_" + this name.
    QString NomPanier;
    QString SymboleMonnaie;
    QString PathAccesImagePanier;
    QString PathAccesImageDelPanier;
    QString CouleurTitre;
    // "0": the basket table has no title row.
    QString TailleTitre;
    bool GrasTitre = false;
    bool ItaliqueTitre = false;
    QString PoliceTitre;
    QString CouleurFondTitre;
    QString BorderTitre;
    QString CouleurLigne;
    QString TailleLigne;
    bool GrasLigne = false;
    bool ItaliqueLigne = false;
    QString PoliceLigne;
    QString CouleurFondLigne;
};
