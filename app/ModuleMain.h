#pragma once
// The program entry: which parameter file this run loads, and the start-up refusals.
#include "core/Nombres.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class frmMain;

namespace ModuleMain {

// The executable's base name (its file name without the extension), letter case kept: the
// application key of the connections file.
QString CleApplication(const QString& nomExecutable);

// The parameter file named by the command line (taken whole) or, when it is empty, by the
// executable's upper-cased base name through the edition table.
QString NomFichierParametres(const QString& argumentsLigneCommande, const QString& nomExecutable);

// The application folder (program form, no trailing "\") of the executable as invoked:
// argv[0] made absolute, symlinks not resolved, so that an edition can be a symlink.
QString DossierApplication(const QString& argv0);

// Today's date written in the user's short date format reads as day, month and two-digit
// year. Shows the regional-settings message and ends the program otherwise.
void VerifieDateRegionale(const QDate& jour);
// Refuses (message, end of program) a program sitting at the root of the file system.
void VerifieDossierInstallation(const QString& dossierApplication);

// Called with the main window once it shows, before the message loop runs (tests drive
// the window from here).
inline std::function<void(frmMain&)> AuDemarrage;

// What every run sets once the application object exists: the desktop entry's name, the
// title of messages given none, plain text in every label, the fonts.
void PrepareApplication();

// The process entry, after the application object exists: start-up checks, login, splash
// window, then the main window until it closes. Returns the exit code.
int Main(const QStringList& arguments);

} // namespace ModuleMain
