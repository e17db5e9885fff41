#pragma once
// The hosts a library calls upward through are installed by the program at start. Each
// installation point registers how to put its default back, so that a test program can
// start every test from the defaults.
namespace Plateforme {

void EnregistreRemise(void (*remise)());
// Puts every registered host back to its default.
void RemetHotes();

} // namespace Plateforme
