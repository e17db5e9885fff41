#pragma once
// An extra tab of the tabbed record window ("ONGLET" line), showing another table; kept in
// the table's ListeOngletsAutoEdit.
#include <QString>

class ClassUnOnglet {
public:
    // Caption and tooltip of the tab.
    QString Libelle;
    // Table shown in the tab, also the tab's key.
    QString NomTable;
    // Place among the tabs: above 0 inserts there, any other value appends.
    short Rang = 0;
};
