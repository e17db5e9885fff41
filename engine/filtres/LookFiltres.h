#pragma once
// The look of the filter windows: the window background of the current look, and the texts
// of their labels and ticks, white by design, black under the light looks.
#include <QList>

class QWidget;

namespace LookFiltres {

// "2013", "2014" and "2016" write black on their light backgrounds.
bool TexteNoir();
// The window's background; the widgets given take it too, with the look's text colour.
void Applique(QWidget& fenetre, const QList<QWidget*>& textes);

} // namespace LookFiltres
