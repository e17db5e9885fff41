#pragma once
// What the letter field decides, without widgets: the file of a document, whether a chosen
// file replaces it, and the printer it prints on.
#include <QString>
#include <functional>
#include <memory>

class QPrinter;

namespace LogiqueLettre {

// path + "." + suffix, from the application folder when relative.
QString CheminDocument(const QString& path_fichier, const QString& suffixe);
// The chosen file replaces the document when it ends in "." + suffix (letter case ignored)
// and is not the document's own file.
bool ChoixAcceptable(const QString& choisi, const QString& path_fichier, const QString& suffixe);

// The printer a letter goes to without the print dialog: the current printer; null, after
// "L'imprimante n'est pas disponible !!", when there is none. The program's printers may
// be replaced (a test prints into PDF files).
using FabriqueImprimante = std::function<std::unique_ptr<QPrinter>()>;
std::unique_ptr<QPrinter> ImprimanteParDefaut();
void InstalleFabrique(FabriqueImprimante fabrique);

} // namespace LogiqueLettre
