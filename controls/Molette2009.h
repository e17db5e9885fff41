#pragma once
// Mouse-wheel scrolling of the main grid: while installed, a wheel notch over the grid of
// the active window moves its first visible row by exactly one (Qt's own handling would
// move it by several). The grid is the scroll area inside the window's widget named
// "ControlTableur" (the grid control that a window hosts as its own; grids nested in other
// controls are named otherwise and keep Qt's scrolling). Installed by the main window's
// first table display, removed when it unloads.
#include <QPoint>

namespace Molette2009 {

// Installs the hook once per run: a later call, also after RetireMolette, does nothing.
void InstalleMolette();
void RetireMolette();
bool EstInstallee();

// One wheel message at a screen position (pixels) with its distance (positive away from
// the user). True when the cursor is strictly inside the active window's grid, which is
// then moved by one row at most; false leaves everything as it was.
bool HookMolette(const QPoint& position_ecran, int distance);

} // namespace Molette2009
