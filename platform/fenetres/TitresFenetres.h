#pragma once

namespace Plateforme {

// A pop-up window (a drop-down list, a menu) shown without a title of its own takes the
// program's title, so that the window manager never names it after the program file.
// Installed once; later calls do nothing.
void NommeFenetresSurgissantes();

} // namespace Plateforme
