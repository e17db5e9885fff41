#pragma once
// One web generation order ("GENERATION_INTERNET", "GENERATION_JAVASCRIPT", "GENERATION_PHP"
// lines): the tables it reads, the kind of output, the template folder and the file.
#include "core/ListePartagee.h"

#include <QString>

class ClassUneGeneInternet {
public:
    ListePartagee<QString> ListeNomsTable;
    // Upper-cased: "LISTE", "PANIER", "BD" or another word.
    QString TypeGeneration;
    QString DossierModele;
    QString FichierAGenerer;
    // Number of row conditions held, 0 to 5.
    short NbCondition = 0;
};
