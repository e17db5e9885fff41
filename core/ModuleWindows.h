#pragma once
// The name of the user logged on to the machine, as written into "PC_MAJ" fields.
#include <QString>

namespace ModuleWindows {

// The login name; "" when it is unknown or longer than 254 characters (the size of the
// buffer the name was always read into).
QString GetNomUtilisateurWindows();

} // namespace ModuleWindows
