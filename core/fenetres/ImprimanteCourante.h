#pragma once
// The program's current printer: the printer chosen in the print dialog and the
// orientation set for it, for the whole run. Everything that prints through QPrinter
// takes them from here.
#include <QPageLayout>
#include <QString>
#include <QStringList>

class QPrinter;

namespace ImprimanteCourante {

// Names of the installed printers.
QStringList Installees();

// The current printer's name; the system's default printer until one is chosen ("" when
// there is none).
QString Nom();
// Makes a printer current; it takes the orientation last set for it in this run
// (portrait the first time).
void Choisit(const QString& nom);

QPageLayout::Orientation Orientation();
// Sets the current printer's orientation.
void FixeOrientation(QPageLayout::Orientation orientation);

// The page layout chosen in "Mise en page" (paper, orientation, margins) for the current
// printer: kept for the prints that follow in this run.
void FixeMiseEnPage(const QPageLayout& mise_en_page);

// Sets a printer up for the current printer and orientation, or its page layout once one
// was chosen. A printer writing to a file (PDF) keeps its output.
void Applique(QPrinter& imprimante);
// Only the page layout chosen, when one was (a printer given by the program itself).
void AppliqueMiseEnPage(QPrinter& imprimante);

// Back to the start of the run: no printer chosen, no orientation set.
void Reinitialise();

} // namespace ImprimanteCourante
