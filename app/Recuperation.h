#pragma once
// Edits the end of a run could not write to their table (nobody was there to answer whether
// to replace a file changed elsewhere, a full disk): they go to a copy of their own beside the
// table, never over its file, and the user's next start says where it is.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace Recuperation {

// Where the copy of the table file chemin (program form) goes: beside it, as
// "Recuperation_<user>_<date>_<time>_<name>", a number after the time when that name is taken.
QString CheminCopie(const QString& chemin_table, const QString& utilisateur, const QDateTime& moment);
// Notes a copy for the user's next start in the application folder; false when it cannot.
bool Note(const QString& dossier_appli, const QString& utilisateur, const QString& copie);
// The copies noted for the user, in their order; the note goes once read.
QStringList Notees(const QString& dossier_appli, const QString& utilisateur);
// What the next start says of them.
QString Message(const QStringList& copies);

} // namespace Recuperation
