#include "controls/Molette2009.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>

namespace Molette2009 {

namespace {

// Notch size of a wheel (1/8 degree units); smaller steps add up to one.
constexpr int Cran = 120;

class Crochet : public QObject {
public:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() != QEvent::Wheel) return QObject::eventFilter(objet, e);
        auto* we = static_cast<QWheelEvent*>(e);
        const int dy = we->angleDelta().y();
        if (dy == 0) return false;  // a sideways wheel
        const QPoint pos = we->globalPosition().toPoint();
        QAbstractScrollArea* grille = GrilleSous(pos);
        // Only a wheel over the grid itself, not over a window above it.
        auto* cible = qobject_cast<QWidget*>(objet);
        if (!grille || !cible || !(cible == grille || grille->isAncestorOf(cible))) return false;
        m_reste += dy;
        if (std::abs(m_reste) >= Cran) {
            HookMolette(pos, m_reste);
            m_reste = 0;
        }
        return true;
    }
    static QAbstractScrollArea* GrilleSous(const QPoint& pos);

private:
    int m_reste = 0;
};

Crochet* g_crochet = nullptr;
// The hook handle: 0 until installed, kept after removal.
int g_handle = 0;
bool g_installe = false;

// The active window's own grid control and the grid inside it.
QAbstractScrollArea* GrilleActive() {
    QWidget* fenetre = QApplication::activeWindow();
    if (!fenetre) return nullptr;
    for (QWidget* controle : fenetre->findChildren<QWidget*>(QStringLiteral("ControlTableur"))) {
        if (controle->window() != fenetre) continue;
        if (auto* grille = controle->findChild<QAbstractScrollArea*>(QStringLiteral("FlexGrid"))) return grille;
        if (auto* grille = controle->findChild<QAbstractScrollArea*>()) return grille;
        if (auto* grille = qobject_cast<QAbstractScrollArea*>(controle)) return grille;
    }
    return nullptr;
}

bool Dedans(QAbstractScrollArea* grille, const QPoint& position_ecran) {
    if (!grille || !grille->isVisible()) return false;
    const QPoint p = grille->mapFromGlobal(position_ecran);
    return 0 < p.x() && p.x() < grille->width() && 0 < p.y() && p.y() < grille->height();
}

QAbstractScrollArea* Crochet::GrilleSous(const QPoint& pos) {
    QAbstractScrollArea* g = GrilleActive();
    return Dedans(g, pos) ? g : nullptr;
}

// One row of the grid, in the units of its vertical scroll bar.
int UneLigne(QAbstractScrollArea* grille, bool vers_le_bas) {
    auto* vue = qobject_cast<QAbstractItemView*>(grille);
    if (!vue || vue->verticalScrollMode() == QAbstractItemView::ScrollPerItem) return 1;
    if (auto* table = qobject_cast<QTableView*>(vue)) {
        const int haut = table->rowAt(0);
        const int ligne = vers_le_bas ? haut : haut - 1;
        if (ligne >= 0) return std::max(1, table->rowHeight(ligne));
        return std::max(1, table->verticalHeader()->defaultSectionSize());
    }
    return std::max(1, grille->verticalScrollBar()->singleStep());
}

} // namespace

void InstalleMolette() {
    if (g_handle > 0 || !qApp) return;
    g_crochet = new Crochet;
    qApp->installEventFilter(g_crochet);
    g_handle = 1;
    g_installe = true;
}

void RetireMolette() {
    if (!g_installe) return;
    if (qApp) qApp->removeEventFilter(g_crochet);
    delete g_crochet;
    g_crochet = nullptr;
    g_installe = false;
}

bool EstInstallee() { return g_installe; }

bool HookMolette(const QPoint& position_ecran, int distance) {
    QAbstractScrollArea* grille = GrilleActive();
    if (!Dedans(grille, position_ecran)) return false;
    QScrollBar* barre = grille->verticalScrollBar();
    if (distance <= 0) {
        // Towards the user: down, unless the last row shows already.
        if (barre->value() < barre->maximum()) barre->setValue(std::min(barre->maximum(), barre->value() + UneLigne(grille, true)));
    } else if (barre->value() > barre->minimum()) {
        barre->setValue(std::max(barre->minimum(), barre->value() - UneLigne(grille, false)));
    }
    return true;
}

} // namespace Molette2009
