#pragma once
#include <QColor>

class QImage;
class QRect;

class QWidget;

namespace Plateforme {

// Paints a widget's own background (the strip behind its children) in one colour.
void FondUni(QWidget* w, const QColor& couleur);

// A caption, check box or option on a ground of the program's colour: its strip in that
// colour, its text in `encre`, the pair noted as intended (EncreVoulue).
void TexteSurFond(QWidget* w, const QColor& fond, const QColor& encre);

// A caption drawn in `encre` on the ground `fond` of its window (a theme's caption colour on
// the theme's window colour): its text in that ink, the pair noted as intended (EncreVoulue).
void EncreSurFond(QWidget* w, const QColor& encre, const QColor& fond);

// Notes on a widget that its texts in `encre` on `fond` are drawn so because a design or the
// parameter file names both colours: a firm's title colour on its title rows, a theme's
// caption colour on the theme's window colour. That pair stays as named in that widget,
// whatever its contrast; what checks a window's colours reads the note, and holds every
// other ink and ground, its children's included, to the contrast a reader needs.
void EncreVoulue(QWidget* w, const QColor& encre, const QColor& fond);
// The same for texts drawn over a picture a design or the theme names (a tab's, a keypad's):
// the ink noted on each colour the part `zone` of `image` shows under them.
void EncreVoulueSurImage(QWidget* w, const QColor& encre, const QImage& image, const QRect& zone);
// Whether that ink on that ground is noted on the widget (or, for the view port of a scroll
// area, a grid's, on the area).
bool EstEncreVoulue(const QWidget* w, const QColor& encre, const QColor& fond);

} // namespace Plateforme
