#pragma once
// User, computer, locale and date-to-text services of the machine.
#include <QDate>
#include <QString>

namespace Plateforme::Systeme {

// The login name (USER), else the account's name; empty when neither is known.
QString NomUtilisateur();
// The variable "ComputerName" when set, else the host name.
QString NomOrdinateur();

// The user's short date format as a Qt pattern (e.g. "dd/MM/yyyy"): the settings store's
// "Regional/FormatDateCourte" when set, else the system locale's.
QString FormatDateCourte();
// A date written the way the platform writes a date value (the short date format).
QString DateEnTexte(const QDate& date);

// One regional setting of the user's locale.
enum class ParametreRegional { SeparateurDecimal, SeparateurMilliers, NomPays, NomLangueNatif, FormatDateCourte };
QString ParamRegional(ParametreRegional parametre);

// Sleep, letting nothing run.
void Pause(int millisecondes);

// The allocator set at the start where it settles after the first large table: blocks below
// 32 MB come from its heap and up to 64 MB freed stay there, so that each table opened or
// imported reuses the memory of the last instead of asking the system for it page by page.
void RegleAllocateur();

} // namespace Plateforme::Systeme
