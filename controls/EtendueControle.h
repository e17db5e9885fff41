#pragma once
// Size hints of the controls whose parts sit at fixed places.
#include <QSize>
#include <QWidget>

namespace EtendueControle {

// From the control's top-left corner to the farthest part it shows, never less than
// `dessin` (its designed size), so that no layout cuts a part off.
inline QSize Parties(const QWidget& controle, QSize dessin = QSize(0, 0)) {
    QSize s = dessin;
    for (const QWidget* c : controle.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isWindow() || c->isHidden()) continue;
        const QRect g = c->geometry();
        s = s.expandedTo(QSize(g.right() + 1, g.bottom() + 1));
    }
    return s;
}

} // namespace EtendueControle
