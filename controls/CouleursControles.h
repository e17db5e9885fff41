#pragma once
// Small colour helpers of the controls. Colour values are 32-bit integers 0x00BBGGRR
// (Couleurs::VersQColor turns one into a QColor).
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace CouleursControles {

constexpr int RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }

constexpr int Blanc = RGB(255, 255, 255);
constexpr int Rouge = RGB(255, 0, 0);

// Background of an entry box or a list.
inline void FondSaisie(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
}

} // namespace CouleursControles
