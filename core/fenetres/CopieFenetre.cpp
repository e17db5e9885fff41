/*
 * Grabs a top-level window as a pixmap, puts it on the clipboard, then shows a confirmation box.
 */
#include "core/fenetres/CopieFenetre.h"

#include "platform/Messages.h"

#include <QApplication>
#include <QClipboard>
#include <QPixmap>
#include <QWidget>

namespace Divers {

void CopieFenetre(QWidget* fenetre) {
    // A child widget stands for its whole top-level window. Null falls back on the active window,
    // and with none active the copy is skipped.
    QWidget* cible = fenetre ? fenetre->window() : QApplication::activeWindow();
    if (cible) {
        cible->repaint();
        QCoreApplication::processEvents();
        if (QClipboard* pp = QApplication::clipboard()) {
            // Cleared before the grab, so a null image leaves the clipboard empty.
            pp->clear();
            const QPixmap image = cible->grab();
            if (!image.isNull()) pp->setPixmap(image);
        }
        QCoreApplication::processEvents();
    }
    Plateforme::MsgBox(QString::fromUtf8("La fenêtre a été copiée dans le presse-papier de Windows.. ") + "\r\n" +
                           QString::fromUtf8("Vous pouvez maintenant faire \"Coller\" dans un autre logiciel "
                                             "(par exemple Word ou Excel)."),
                       Plateforme::Boutons::OK, QStringLiteral("Confirmation"));
}

} // namespace Divers
