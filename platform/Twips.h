#pragma once
// Sizes and positions in twips: 15 twips a pixel at 96 dpi (Qt scales for high-dpi screens).
#include <QPoint>
#include <QRect>
#include <QSize>

namespace Twips {

constexpr int ParPixel = 15;

constexpr int VersPixels(int twips) { return twips >= 0 ? (twips + ParPixel / 2) / ParPixel
                                                        : -((-twips + ParPixel / 2) / ParPixel); }
constexpr int DePixels(int pixels) { return pixels * ParPixel; }

inline QRect RectVersPixels(int left, int top, int width, int height) {
    return QRect(VersPixels(left), VersPixels(top), VersPixels(width), VersPixels(height));
}
inline QSize TailleVersPixels(int width, int height) { return QSize(VersPixels(width), VersPixels(height)); }

} // namespace Twips
