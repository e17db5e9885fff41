#pragma once
// The supplier of the product, shown in the About box ("FOURNISSEUR" line).
#include <QString>

class ClassFournisseurProduit {
public:
    QString Nom;
    QString Adresse1;
    QString Adresse2;
    QString CPetVille;
    QString TelSAV;
};
