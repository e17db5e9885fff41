#pragma once
// The program's wiring: the one place where the libraries' upward calls (the hosts of the
// grid, the binding, the database control and the template filling) and the windows the
// main window opens in other areas are connected to the areas that provide them. Liste()
// tells, for every connection, the header of the area that provides it and whether this
// program connects it; a connection whose area is not built yet waits, and the area's
// arrival must connect it (a test fails otherwise).
#include <QList>
#include <QString>

namespace Branchements {

struct Branchement {
    // The interface or table the call goes through, and its entry.
    QString hote;
    QString service;
    // The header, from the source folder, of the area that provides it.
    QString fournisseur;
    bool branche = false;
};

QList<Branchement> Liste();

// Installs the program's hosts and sets the main window's entries; the main window calls
// Installe once it exists and Retire when it goes.
void Installe();
void Retire();

} // namespace Branchements
