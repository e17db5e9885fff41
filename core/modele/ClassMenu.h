#pragma once
// An entry of the "Outils" menu, of its "Mots clés" or of its "Prochains numéros" submenu
// ("UN_MENU", "UN_MENU_MOTS_CLE", "UN_MENU_PROCHAIN_NO" lines). Its key in its list is
// Libelle + "." + Fonction + "." + Argument.
#include <QString>

class ClassMenu {
public:
    QString Libelle;
    // Command run as Fonction + ":" + Argument.
    QString Fonction;
    QString Argument;
    // Offered to super users only.
    bool SeulementSuperUser = false;
};
