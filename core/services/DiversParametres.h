#pragma once
// Whole text files written with retries, text-file copies, folders under the application
// folder, the one-value settings files of the folder "Settings" and the install-date record
// "install.dat". Files are Windows-1252; whole-file writes are atomic (temporary file, then
// rename), so that a failed write leaves the old file as it was.
#include "core/Codec.h"

#include <QString>

namespace Divers {

// Writes the whole text (tried 12 times); after the last failure shows "Erreur lors de
// l'écriture du fichier: " and the path, and gives false.
bool EcritFichierTexte(const QString& contenu, const QString& chemin);
// The same for a page (or XML file, or script): see Codec::Forme.
bool EcritFichierTexte(const QString& contenu, const QString& chemin, Codec::Forme forme);
// Copies a text file line by line, each line ended by CR LF. A missing source leaves the
// target as it is. Throws Divers::ErreurFichier when a file cannot be read or written.
// The last five arguments are not read.
void CopieFichierTexte(const QString& source, const QString& cible, const QString& = QString(),
                       const QString& = QString(), const QString& = QString(), const QString& = QString(),
                       const QString& = QString());
// Makes each level of a relative path ("\" between parts) under the application folder;
// errors are ignored.
void CreeDossiers(const QString& chemin_relatif);
// Makes the application folder the current folder; errors are ignored.
void VaDossierAppli();

// A one-value setting: the file "Settings\<cle>" of the application folder, else the older
// per-application settings store (whose value then moves into the file); "" when found
// nowhere. A key that would reach outside "Settings" gives "". Throws Divers::ErreurFichier
// when the file exists but cannot be read, or when the store is needed and the
// application's settings are not loaded.
QString LitParametre(const QString& cle);
// Writes the value whole, without a line end; false when the key would reach outside
// "Settings" or the write failed.
bool EcritParametre(const QString& cle, const QString& valeur);

// Records today's date in "install.dat" when the file is missing; errors are ignored.
void EcritDateInstall();
// The install date "DD/MM/YY" from "install.dat"; "" when missing or before the main
// window exists.
QString LitDateInstall();

} // namespace Divers
