#pragma once
// HTML pieces built from the records' attached files.
#include <QString>

namespace OutilsHTML {

// One picture tag for each key of the ";"-list whose picture "P" + key + ".jpg" exists in
// `dossier` (relative to the application folder, "\" between parts), in list order; "" when
// none exists.
QString BalisePhotoHtml(const QString& liste, const QString& dossier);

} // namespace OutilsHTML
