#include "tools/calculs_communs/CalculsCommuns.h"

#include "core/Nombres.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace CalculsCommuns {

namespace {

QLineEdit* Edition(QObject* o) {
    if (auto* l = qobject_cast<QLineEdit*>(o)) return l;
    if (auto* c = qobject_cast<QComboBox*>(o)) return c->lineEdit();
    return nullptr;
}

class FiltreVirgule : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* touche = static_cast<QKeyEvent*>(e);
        if (touche->text() != QLatin1String(".") || !VirguleDecimale()) return false;
        QLineEdit* edition = Edition(o);
        if (!edition || edition->isReadOnly()) return false;
        edition->insert(QStringLiteral(","));
        return true;
    }
};

class FiltreSelection : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) {
            if (QLineEdit* edition = Edition(o)) {
                // After the click that gave the focus has placed the cursor.
                QTimer::singleShot(0, edition, [edition] { edition->selectAll(); });
            }
        }
        return false;
    }
};

} // namespace

bool VirguleDecimale() { return Nombres::Format(0, QStringLiteral("0.0")) == QLatin1String("0,0"); }

void InstalleVirgule(QWidget* boite) {
    QObject* cible = boite;
    if (auto* c = qobject_cast<QComboBox*>(boite); c && c->lineEdit()) cible = c->lineEdit();
    cible->installEventFilter(new FiltreVirgule(cible));
}

void InstalleSelectionAuFocus(QWidget* boite) {
    QObject* cible = boite;
    if (auto* c = qobject_cast<QComboBox*>(boite); c && c->lineEdit()) cible = c->lineEdit();
    cible->installEventFilter(new FiltreSelection(cible));
}

} // namespace CalculsCommuns

namespace Divers {

void MetFenetreAuPremierPlan(QWidget* fenetre, double largeur, double hauteur) {
    if (!fenetre) return;
    const int l = static_cast<int>(std::nearbyint(largeur));
    const int h = static_cast<int>(std::nearbyint(hauteur));
    // Changing the flags recomputes whether closing the window ends the program (never, for
    // a tool window); placing it must not change that.
    const bool finALaFermeture = fenetre->testAttribute(Qt::WA_QuitOnClose);
    fenetre->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    fenetre->setAttribute(Qt::WA_QuitOnClose, finALaFermeture);
    fenetre->setAttribute(Qt::WA_ShowWithoutActivating, true);
    fenetre->move(0, 0);
    fenetre->show();
    // A window of fixed size keeps the size its layout gives it.
    if (fenetre->minimumSize() == fenetre->maximumSize()) return;
    // The size given is the outer one, frame and caption included.
    const QSize cadre = fenetre->frameGeometry().size() - fenetre->size();
    fenetre->resize(qMax(0, l - cadre.width()), qMax(0, h - cadre.height()));
}

} // namespace Divers
