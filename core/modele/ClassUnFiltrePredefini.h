#pragma once
// A predefined filter of a table ("FILTRE_PREDEFINI" line), kept in FiltresPredefinis.
#include <QString>

class ClassUnFiltrePredefini {
public:
    // Caption of its entry in the grid's filter menu.
    QString TitreFiltre;
    // The selection applied: items "field=value;value" joined by "&".
    QString DescFiltre;
};
