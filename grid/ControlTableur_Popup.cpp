// The context menu's commands: cut, copy, paste and export of rows. Not carried out yet:
// a choice closes the menu and changes nothing.
#include "grid/ControlTableur.h"

void ControlTableur::popup_ClicSurPopup(short, const QString&) {}
