#pragma once
// The program and the operating system: printing a file, the program associated with a
// file, the read-only medium test, the computer's name, the mouse position, keeping a
// window on top, opening documents with their tools, starting tools (optionally waiting
// for them), printing through the word processor or the spreadsheet, and running a
// program until it ends. Outside programs always get an argument list, never a shell.
#include <QString>
#include <QStringList>
#include <stdexcept>

class QWidget;

namespace Divers {

// A program that could not be started at all; raised by LanceEtAttend.
struct ErreurLancement : std::runtime_error {
    ErreurLancement(const QString& message, const QString& commande_)
        : std::runtime_error(message.toStdString()), commande(commande_) {}
    QString commande;
};

// Prints a file on the default printer ("lp"). A failure shows the message of its cause,
// titled "Erreur"; true when the file was handed to the printer.
bool ImprimeFichier(QWidget* fenetre, const QString& chemin);
// The message shown for a failure code of ImprimeFichier ("" for a code without one).
QString MessageEchecImpression(int code);

// The full path of the program that opens this file's type; "" when the path is empty,
// the file is missing or nothing is associated.
QString ProgrammeAssocie(const QString& chemin);



// The mouse pointer's position on the screen, in pixels.
int CurseurX();
int CurseurY();

// Keeps the window above the windows that are not kept on top, at that place (screen
// pixels, frame included) and outer size, and shows it without activating it.
void FenetreAuPremierPlan(QWidget* fenetre, int x, int y, int largeur, int hauteur);

// Opens chemin_sans_extension + "." + extension with the tool for its type ("DOC", "XLS",
// "PDF", "PPS", "FP3", any letter case); other types are ignored.
void OuvreDocument(const QString& chemin_sans_extension, const QString& extension);

// Starts a tool with one argument. Without sans_guillemets the argument goes as it is
// (after "/s" for "POWERPNT.EXE") and, with attendre, the wait window waits for the tool.
// With sans_guillemets the tool is never waited for and attendre is handed back false.
void LanceOutil(const QString& programme, const QString& argument, bool sans_guillemets, bool& attendre);

// Starts one of the small calculators built beside the program ("Monnexa", "Pretoval",
// "Tarivo": the executable of that name in lower case, in the application folder), without
// waiting, in that folder. A missing one: "Erreur: Outils inexistant: " and its path.
void LanceCalculette(const QString& nom, const QStringList& arguments = {});

// Prints a document through the word processor (logiciel "WORD") or the spreadsheet
// (anything else) on the printer chosen in the print dialog, or shows how it prints
// (apercu) without the dialog.
void ImprimeViaBureautique(const QString& logiciel, const QString& fichier, bool apercu);

// Runs a command line until it ends, letting events run every 100 ms, and returns its
// exit code (-1 when it crashed). Throws ErreurLancement when it cannot be started. The
// line is taken apart into a program and its arguments; no shell reads it.
int LanceEtAttend(const QString& commande);
// The same with the program and its arguments given apart (program path in the program's
// form), the form to use whenever an argument comes from data.
int LanceEtAttend(const QString& programme, const QStringList& arguments);

} // namespace Divers
