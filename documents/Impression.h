#pragma once
// The printer a letter or a page goes to: the one chosen in the print dialog, or the
// current printer without it. The program's printers may be replaced (a test prints into
// PDF files).
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace ImpressionDocument {

// With the dialog: null when it is cancelled. Without: the current printer. No printer at
// all: null, after "L'imprimante n'est pas disponible !!". prepare, when given, adapts the
// printer to what is printed before the dialog shows it (an orientation).
std::unique_ptr<QPrinter> Imprimante(bool ChoixImprimante, QWidget* parent,
                                     const std::function<void(QPrinter&)>& prepare = {});

using FabriqueImprimante = std::function<std::unique_ptr<QPrinter>()>;
void InstalleFabrique(FabriqueImprimante fabrique);

} // namespace ImpressionDocument
