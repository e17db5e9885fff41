#pragma once
// Today's date as the controls see it. Tests fix the day so that the ready-made periods,
// default week periods and calendar marks can be checked on known dates.
#include <QDate>

namespace Aujourdhui {

// Today, or the day fixed by Fixe.
QDate Jour();
// Fixes the day the controls take as today; an invalid date goes back to the clock.
void Fixe(const QDate& jour);

} // namespace Aujourdhui
