#pragma once
// HTML pieces built from the records' attached files.
#include <QString>

namespace OutilsHTML {

// One picture tag for each key of the ";"-list whose picture "P" + key + ".jpg" exists in
// `dossier` (relative to the application folder, "\" between parts), in list order; "" when
// none exists.
QString BalisePhotoHtml(const QString& liste, const QString& dossier);

// A typed text that can split neither a record (TAB) nor a sub-table ("|", "¤" and their
// escapes "¦", "ó"); tab_seulement replaces only the TAB. Same length as the input.
QString NettoieSaisie(const QString& texte, bool tab_seulement);

} // namespace OutilsHTML
