/*
 * Returns the clock's date until a valid day is fixed.
 */
#include "controls/Aujourdhui.h"

namespace Aujourdhui {

namespace {
QDate g_fixe;
}

QDate Jour() { return g_fixe.isValid() ? g_fixe : QDate::currentDate(); }

void Fixe(const QDate& jour) { g_fixe = jour; }

} // namespace Aujourdhui
