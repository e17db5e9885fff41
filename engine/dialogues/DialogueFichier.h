#pragma once
// The application's one file dialog (frmMain.dlgCommonDialog): every chooser of files goes
// through it, so that the tests answer one kind of window.
#include <QString>

class QWidget;

namespace DialogueFichier {

// Shows the open dialog (ouvrir) or the save dialog with a title (blank when empty), a
// filter "description|*.a;*.b" and a proposed name or folder (program form, may be empty;
// a name without "\" or "/" is always a file name).
// The local path chosen, "" when cancelled. After a choice, or when the dialog moved it, or
// always with remet_toujours, the application folder is the current folder again.
QString Choisit(QWidget* parent, const QString& titre, bool ouvrir, const QString& filtre, const QString& propose,
                bool remet_toujours = false);

} // namespace DialogueFichier
