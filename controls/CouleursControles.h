#pragma once
// Small colour helpers of the controls. Colour values are 32-bit integers 0x00BBGGRR
// (Couleurs::VersQColor turns one into a QColor).
#include <QAbstractItemView>
#include <QColor>
#include <QComboBox>
#include <QPalette>
#include <QWidget>
#include <optional>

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

// The entry a list's pop-up highlights: white on a blue dark enough to read (6.5:1; the
// platform's lighter blue gives white less than 4:1).
inline QColor FondSurligne() { return QColor(0x1F, 0x5F, 0xA0); }

// The colours of a list's pop-up: its highlighted entry white on that blue; with `fond`, its
// other entries black on that ground, not on the colour of the list's own box.
inline void CouleursSurgissantes(QComboBox& liste, const std::optional<QColor>& fond = std::nullopt) {
    // Only these roles: the others stay those the list gives its pop-up.
    QPalette p;
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Highlight, FondSurligne());
        p.setColor(g, QPalette::HighlightedText, Qt::white);
        if (!fond) continue;
        p.setColor(g, QPalette::Base, *fond);
        p.setColor(g, QPalette::Window, *fond);
        p.setColor(g, QPalette::Text, Qt::black);
        p.setColor(g, QPalette::WindowText, Qt::black);
    }
    liste.view()->setPalette(p);
}

} // namespace CouleursControles
