#pragma once

class QWidget;

namespace Plateforme {

// Each text box of the window shows the start of its value: a value the program sets leaves
// the cursor at its end, and a value longer than its box would then show only its end. The
// box that has the focus keeps its cursor.
void MontreDebuts(QWidget& fenetre);

} // namespace Plateforme
