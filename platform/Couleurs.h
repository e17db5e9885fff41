#pragma once
// Colours are kept as the application files write them: 0x00BBGGRR integers, red in the low
// byte. These are the only conversions to and from Qt's colours.
#include <QColor>
#include <algorithm>
#include <cmath>

namespace Couleurs {

inline QColor VersQColor(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

inline int DeQColor(const QColor& couleur) {
    return couleur.red() | (couleur.green() << 8) | (couleur.blue() << 16);
}

// The contrast of two colours as the accessibility rules measure it, from 1 to 21.
inline double Contraste(const QColor& a, const QColor& b) {
    const auto lum = [](const QColor& c) {
        const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace Couleurs
