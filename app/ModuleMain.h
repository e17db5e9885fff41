#pragma once
#include <QString>
#include <QStringList>

namespace ModuleMain {

inline double PI = 0;

// The parameter file chosen by the executable's base name (upper-cased, through the
// edition table) when the command line names none.
QString NomFichierParametres(const QString& argumentsLigneCommande, const QString& nomExecutable);

// The regional date check: true when today's date written in the short date format reads
// as day, month and two-digit year.
bool DateRegionaleValide(const QString& dateDuJour);

// The installation-folder check: false when the program sits at the root ("/").
bool DossierInstallationValide(const QString& dossierApplication);

// The process entry; returns the exit code of the event loop.
int Main(int argc, char** argv);

} // namespace ModuleMain
