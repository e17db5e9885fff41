#pragma once
// The application's one file dialog (frmMain.dlgCommonDialog): every chooser of files goes
// through it, so that the tests answer one kind of window.
#include <QString>

class QWidget;

namespace DialogueFichier {

// Shows the open dialog (ouvrir) or the save dialog with a title (blank when empty), a
// filter "description|*.a;*.b" and a proposed name or folder (program form, may be empty).
// The local path chosen, "" when cancelled; the current folder is then the application
// folder again, whatever the dialog did.
QString Choisit(QWidget* parent, const QString& titre, bool ouvrir, const QString& filtre, const QString& propose);

} // namespace DialogueFichier
