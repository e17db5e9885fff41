#include "platform/fenetres/TextesBruts.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace Plateforme {

namespace {

class Brut : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        // A tool tip's label is polished as it is made, before it takes its first text.
        if (e->type() == QEvent::Polish)
            if (auto* l = qobject_cast<QLabel*>(o); l && l->textFormat() == Qt::AutoText) l->setTextFormat(Qt::PlainText);
        return false;
    }
};

} // namespace

void AfficheTextesBruts() {
    static Brut* brut = nullptr;
    if (brut || !qApp) return;
    brut = new Brut(qApp);
    qApp->installEventFilter(brut);
}

} // namespace Plateforme
