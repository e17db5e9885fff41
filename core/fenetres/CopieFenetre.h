#pragma once
#include <QString>

class QWidget;

namespace Divers {

// Copies the window's image to the clipboard and says so in a "Confirmation" box, which is
// shown whether or not the copy worked.
void CopieFenetre(QWidget* fenetre);

} // namespace Divers
