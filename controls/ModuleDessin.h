#pragma once
// The small drawing primitives shared by the curve and button controls: an arrow, a box
// and a text on a picture area, places in twips.
#include <QString>

namespace Divers {
struct ZoneImage;
}

namespace ModuleDessin {

// The line (x1, y1)-(x2, y2) at the area's width, then a head of two 1-pixel strokes
// opening downwards from (x2, y2); the area's width is given back.
void TraceFleche(Divers::ZoneImage& zone, int x1, int y1, int x2, int y2, int couleur);
// The box between the two corners at that line width: filled and outlined in the colour
// with remplir 1, outlined only otherwise. The area keeps the width.
void TraceRectangle(Divers::ZoneImage& zone, int x1, int y1, int x2, int y2, int couleur, short largeur,
                    short remplir);
// The text with its top left at (x, y), in the colour.
void EcritTexte(Divers::ZoneImage& zone, const QString& texte, int x, int y, int couleur);

} // namespace ModuleDessin
