#pragma once
// The program's version as the splash window and the About box show it.
#include <QString>

namespace VersionProgramme {

int Majeure();
int Mineure();
int Revision();
// "Version " followed by major, minor and revision, joined by ".".
QString Texte();

} // namespace VersionProgramme
