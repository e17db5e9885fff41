#pragma once
// Files put in place of others by renames, all or none: each replaced file is kept aside
// until every rename went through, and put back should one fail.
#include <QList>
#include <QString>
#include <QStringList>

namespace Remplacement {

struct Etape {
    QString source;
    QString cible;
    QString ancien;  // where the replaced file went; "" when there was none
};

// Every file under a folder, as paths relative to it ("\" between parts).
QStringList Fichiers(const QString& dossier);

// One step per file under source_dir, onto the same place under cible_dir; the folders
// under source_dir are added to dossiers (as their places under cible_dir).
QList<Etape> Plan(const QString& source_dir, const QString& cible_dir, QStringList& dossiers);

// Renames each source over its target, the former files kept in cote (an empty folder of
// the same disk). At the first failure every step done is undone and the failed target
// answered; "" when all went through.
QString Remplace(QList<Etape>& etapes, const QString& cote);

} // namespace Remplacement
