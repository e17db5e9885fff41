#pragma once
// Reserved access: an operation that needs a right the logged-in user lacks may still run
// when a user who holds that right for writing gives name and password in the prompt.
// The prompt is a window of the program, which sets the entry at start; while it is unset
// nobody can identify and every request is refused.
#include <QString>
#include <functional>

class ClassUneAdresse;

namespace AccesReserve {

// Shows the prompt for the right named by str_valeur and leaves the answer in Valeur_bool.
std::function<void(ClassUneAdresse&)>& Invite();

// Asks the prompt at once: true when a user who holds droit for writing identified.
bool DemandeAcces(const QString& droit);
// True when the logged-in user holds droit for writing; otherwise asks the prompt.
bool AccesAccorde(const QString& droit);

} // namespace AccesReserve
