#pragma once
#include <QColor>

class QWidget;

namespace Plateforme {

// Paints a widget's own background (the strip behind its children) in one colour.
void FondUni(QWidget* w, const QColor& couleur);

// A caption, check box or option on a ground of the program's colour: its strip in that
// colour, its text in `encre`, the pair noted as intended (EncreVoulue).
void TexteSurFond(QWidget* w, const QColor& fond, const QColor& encre);

// Notes on a widget that its texts in `encre` on `fond` (on any ground when `fond` is not
// valid) are drawn so because a design or the parameter file names both colours: a firm's
// title colour, a theme's caption colour. They stay as named, whatever their contrast; what
// checks a window's colours reads the note.
void EncreVoulue(QWidget* w, const QColor& encre, const QColor& fond = QColor());
// Whether that ink on that ground is noted on the widget or one of its parents in its window.
bool EstEncreVoulue(const QWidget* w, const QColor& encre, const QColor& fond);

} // namespace Plateforme
