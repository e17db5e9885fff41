#pragma once
// The drawing-type catalogue of plans: the tables that hold the two libraries of drawing
// types, as the parameter file names them ("GESTION_CARTO"), taken by the main window once
// the file is loaded, and the types read from them, keyed by name whatever the case.
#include "core/Collection.h"
#include "plans/ClassesPlan.h"

#include <QString>
#include <memory>

using TypeDessin = std::shared_ptr<ClassTypeDessin>;

class ClassCartographie {
public:
    // Empty: no such library.
    QString NomTable_TypesDessins;
    // The library called "MEP".
    QString NomTable_TypesDessinsMEP;
    Collection<TypeDessin> TypesDessins;

    // Reads both tables again. False when a table is not declared or a row lacks a cell of
    // a column found in its header: what was read before stays, nothing after is read.
    bool Initialisation();
    // The type of that name, or none.
    TypeDessin Type(const QString& nom) const;

private:
    void ChargeTypesDessins(const QString& nom_table, const QString& bibliotheque);
    void AjouteTypeDessin(const TypeDessin& type);
};

// The run's one catalogue (frmMain.G_Cartographie in the main window's terms).
ClassCartographie& G_Cartographie();
