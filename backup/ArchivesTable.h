#pragma once
// A table's archives of the day: its rows in a cabinet of the table's "Archives" folder,
// named after the table and the day, with the label typed beside it in a ".txt".
#include <QDate>
#include <QList>
#include <QString>

class ClassTable;
class ControlTableur;

namespace ArchivesTable {

// The archive's path without extension.
QString NomArchive(const QString& app, const ClassTable& table, const QDate& jour);

struct Archive {
    QString base;   // path without extension
    QString ligne;  // "DD/MM/YY: " + label, the file name when no label was stored
};
// The table's archives, in file-name order; other files of the folder are left out.
QList<Archive> Liste(const QString& app, const ClassTable& table);

// Archives the grid's rows under the label; the error shown, or "" when the archive and its
// label are written.
QString ArchiveGrille(ControlTableur& grille, const ClassTable& table, const QString& libelle, const QDate& jour);

// Deletes an archive and its label.
void Supprime(const QString& base);

} // namespace ArchivesTable
