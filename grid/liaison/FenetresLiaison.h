#pragma once
// The windows of the binding that the grid opens through G_FenetresTableur(): the
// child-table window for the child-table cells and the pick lists of the side buttons.
namespace FenetresLiaison {

// Sets the grid's entries for the windows built here; the main window calls it once.
void BrancheFenetresTableur();

} // namespace FenetresLiaison
