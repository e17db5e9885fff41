#pragma once
// The drawing-type catalogue of plans: the tables that hold the two libraries of drawing
// types, as the parameter file names them ("GESTION_CARTO"), taken by the main window once
// the file is loaded.
#include <QString>

class ClassCartographie {
public:
    // Empty: no such library.
    QString NomTable_TypesDessins;
    // The library called "MEP".
    QString NomTable_TypesDessinsMEP;
};

// The run's one catalogue (frmMain.G_Cartographie in the main window's terms).
ClassCartographie& G_Cartographie();
