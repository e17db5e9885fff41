#pragma once
// What each small program sets once its application object exists: its name, the designed
// fonts, plain text in every label, and Qt's French translations, so that Qt's own dialogs and
// buttons speak French.
#include <QString>

namespace Plateforme {

void PrepareOutil(const QString& nom);

} // namespace Plateforme
