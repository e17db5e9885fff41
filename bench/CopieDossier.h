#pragma once
// A folder copied with its hidden files and sub-folders (the demo, for the benchmarks that
// run the main window on a copy of it).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace {

inline bool CopieDossier(const QString& source, const QString& cible) {
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fichier = it.next();
        const QString vers = cible + '/' + QDir(source).relativeFilePath(fichier);
        QDir().mkpath(QFileInfo(vers).path());
        if (!QFile::copy(fichier, vers)) return false;
    }
    return true;
}

} // namespace
