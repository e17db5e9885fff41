#pragma once
// Colours are kept as the application files write them: 0x00BBGGRR integers, red in the low
// byte. These are the only conversions to and from Qt's colours.
#include <QColor>

namespace Couleurs {

inline QColor VersQColor(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

inline int DeQColor(const QColor& couleur) {
    return couleur.red() | (couleur.green() << 8) | (couleur.blue() << 16);
}

} // namespace Couleurs
