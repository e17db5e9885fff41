#pragma once
// The printed ticket: the tape as one HTML table, written to "ticket.htm" and printed.
#include <QString>

class QPrinter;

namespace Abaquine {

class Bande;

inline const QString NomFichierTicket = QStringLiteral("ticket.htm");

// The table of the filled rows, a filler row for each run of empty rows, numbers in the
// current formats (results in bold dark red).
QString ConstruitTicket(const Bande& bande);

// Renders the ticket's HTML on a printer already set up (by the print dialog, or as a PDF
// file); false when the printer is not usable.
bool ImprimeTicket(QPrinter& imprimante, const QString& html);

} // namespace Abaquine
