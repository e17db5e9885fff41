#pragma once
// Reads a whole file as text for the scrambled-file loader. Each window that loads such
// files (the main window, the login window) keeps its own reader.
#include <QByteArray>
#include <QString>

class ControlFichier {
public:
    // The whole text of the file, byte for byte through Windows-1252, line ends unchanged;
    // "" when no file is there. Throws Divers::ErreurFichier when the file exists but
    // cannot be read.
    QString LectureFichier(const QString& path_fichier);
    // The same file's bytes as they are stored, for a reader that decides their encoding.
    QByteArray LectureOctets(const QString& path_fichier);

private:
    QString Buffer;
};
