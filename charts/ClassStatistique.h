#pragma once
// One statistics report of the statistics window ("STATISTIQUE" line), kept in
// ClassApplication::ListeStatistiques, with the tables it reads.
#include "core/ListePartagee.h"

#include <QString>
#include <memory>

class ClassStatUneTable {
public:
    QString NomTable;
    QString NomAttrDate;
    // Empty: every dated row counts 1.
    QString NomAttrQte;
};

class ClassStatistique {
public:
    QString LibCourt;
    // Caption and help text of its tool-bar entry.
    QString Commentaire;
    QString PathIMAGE;
    // Years shown when the window opens, the last one being the current year.
    short NbAnnees = 0;
    QString NomAttrZoom;
    QString NomAttrZoom2;
    ListePartagee<std::shared_ptr<ClassStatUneTable>> ListeTables;
    ListePartagee<std::shared_ptr<ClassStatUneTable>> ListeTablesCompare;
    QString LibCompare;
    QString Titre;
};
