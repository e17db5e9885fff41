#pragma once
// The drawing-type catalogue of plans, held by the main window: the tables that hold the
// two libraries of drawing types ("GESTION_CARTO" line).
#include <QString>

class ClassCartographie {
public:
    // Empty: no such library.
    QString NomTable_TypesDessins;
    // The library called "MEP".
    QString NomTable_TypesDessinsMEP;
};
