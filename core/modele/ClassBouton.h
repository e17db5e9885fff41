#pragma once
// A button declared for a field ("BOUTON" line), kept in the field's ListeBoutons.
#include <QString>

class ClassBouton {
public:
    QString LibBouton;
    // Placement word; "A_LA_SUITE" (upper-cased) keeps the button on the current line.
    QString Position;
    // Callback descriptor run by the record form.
    QString DescBouton;
    // Right needed to see the button; empty: everyone.
    QString AppliDroit;
    // "OUI": the button stays usable while its field is locked.
    QString ActifSiAttrVerrouille;
    // indice of the field the button belongs to.
    short NoAttrAssocie = 0;
};
