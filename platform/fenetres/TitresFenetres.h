#pragma once

class QString;
class QWidget;

namespace Plateforme {

// A pop-up window (a drop-down list, a menu) shown without a title of its own takes the
// program's title, so that the window manager never names it after the program file.
// Installed once; later calls do nothing.
void NommeFenetresSurgissantes();

// Gives a window the caption its design gives it. A blank one stays blank in the window's
// bar: it is set as one space, since Qt shows the program file's name for an empty title.
void Titre(QWidget& fenetre, const QString& titre);

} // namespace Plateforme
