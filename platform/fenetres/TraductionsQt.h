#pragma once
// Qt's own dialogs (colours, files, printing, page set-up, the buttons of its boxes) speak
// the user's French as the program's windows do: Qt's French translations, installed beside
// Qt (Debian's qt6-translations-l10n), are loaded once the application object exists.

namespace Plateforme {

// Loads and installs Qt's French translations; a second call changes nothing. False when
// they cannot be read (Qt's dialogs then stay in English).
bool ChargeTraductionsQt();

} // namespace Plateforme
