#pragma once
// The table functions "INTERNET", "INTRANET" and "PIECES_JOINTES": the grid's table (all its
// rows, or those of one value) and its attachments sent to a MySQL database through the
// server's export page.
#include <QString>

class ControlTableur;
struct ArgsRappel;

namespace ExportMySql {

void CallbackEXPORT_INTERNET(ControlTableur& grille, const QString& desc_callback);
// Sets the grid's handler of these table functions; Retire takes it back.
void Installe();
void Retire();

} // namespace ExportMySql
