/*
 * Titles windows directly through Titre, and pop-ups through an event filter on the application
 * object, which sees the events of the widgets before they do.
 */
#include "platform/fenetres/TitresFenetres.h"

#include "platform/Messages.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace Plateforme {

namespace {

class Nommeur : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && w->windowType() == Qt::Popup && w->windowTitle().trimmed().isEmpty())
                w->setWindowTitle(TitreProgramme());
        }
        // False lets the event go on to its widget, which is shown as usual.
        return false;
    }
};

} // namespace

void Titre(QWidget& fenetre, const QString& titre) {
    fenetre.setWindowTitle(titre.isEmpty() ? QStringLiteral(" ") : titre);
}

void NommeFenetresSurgissantes() {
    static Nommeur* nommeur = nullptr;
    // Before the application object exists nothing is kept, so a later call can still install the
    // filter.
    if (nommeur || !qApp) return;
    nommeur = new Nommeur(qApp);
    qApp->installEventFilter(nommeur);
}

} // namespace Plateforme
