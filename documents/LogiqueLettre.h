#pragma once
// What the letter field decides, without widgets: the file of a document, whether a chosen
// file replaces it.
#include <QString>

namespace LogiqueLettre {

// path + "." + suffix, from the application folder when relative.
QString CheminDocument(const QString& path_fichier, const QString& suffixe);
// The chosen file replaces the document when it ends in "." + suffix (letter case ignored)
// and is not the document's own file.
bool ChoixAcceptable(const QString& choisi, const QString& path_fichier, const QString& suffixe);

} // namespace LogiqueLettre
