#pragma once
// Code 39 bars drawn as inline SVG, for label pages printed without a bar-code font.
#include <QString>

namespace Code39 {

// True when every character has a Code 39 symbol ("0"-"9", "A"-"Z", "-", ".", " ", "$",
// "/", "+", "%"); "*" is the start and stop symbol and is refused inside a code.
bool Encodable(const QString& code);
// The code between its start and stop symbols as an SVG element; "" when not encodable.
QString Svg(const QString& code, int hauteur = 40);

} // namespace Code39
