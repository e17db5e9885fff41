/*
 * Searches the window's line edits at any depth, since findChildren is recursive by default.
 */
#include "platform/fenetres/Saisies.h"

#include <QLineEdit>
#include <QWidget>

namespace Plateforme {

void MontreDebuts(QWidget& fenetre) {
    for (QLineEdit* e : fenetre.findChildren<QLineEdit*>())
        if (!e->hasFocus()) e->setCursorPosition(0);
}

} // namespace Plateforme
