#pragma once
// The one progress window of long operations. An operation opens it with its message and
// number of steps and keeps the answer: DebutAttente answers false when a window is
// already open, so an operation run inside another one updates the outer window but never
// closes it. Only a caller that got true calls FinAttente.
#include <QString>

class frmWait;

namespace ModuleWait {

bool DebutAttente(const QString& le_message, int nb_total_traitements);
void MajTitreAttente(const QString& le_message);
void MajProgressionAttente(int no_traitement);
void FinAttente();

// A progress window is open.
bool AttenteEnCours();
// The last opening failed: the operation runs without a window.
bool EchecAttente();
// The window open now; nullptr when none is.
frmWait* FenetreAttente();

} // namespace ModuleWait
