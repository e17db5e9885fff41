#pragma once
// The program's print preview: Qt's preview window, titled in French, whose zoom box writes
// and reads its figure as the program writes numbers ("38,8 %", never "38.8%").
#include <QString>
#include <functional>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace ApercuImpression {

// Shows the preview of what `dessine` prints on that printer, modal, until it is closed.
void Ouvre(QPrinter& imprimante, QWidget* parent, const std::function<void(QPrinter&)>& dessine);

// A zoom factor (100 for the page's size) as the box shows it.
QString TexteZoom(double pourcent);

// Gives a preview window's zoom box the program's form of numbers.
void ZoomEnFrancais(QPrintPreviewDialog& apercu);

} // namespace ApercuImpression
