/*
 * Reads a whole file through Disque, as bytes or decoded text; a missing file and an empty one
 * give the same empty result.
 */
#include "core/ControlFichier.h"

#include "core/Codec.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"

QString ControlFichier::LectureFichier(const QString& path_fichier) {
    const QByteArray octets = LectureOctets(path_fichier);
    Buffer = Codec::DepuisAnsi(octets);
    return Buffer;
}

QByteArray ControlFichier::LectureOctets(const QString& path_fichier) {
    // Cleared before anything can return or throw, so the previous file's text never outlives a
    // failed read.
    Buffer.clear();
    if (!Divers::FichierExiste(path_fichier)) return QByteArray();
    auto octets = Disque::LitOctets(path_fichier);
    if (!octets) throw Divers::ErreurFichier(QStringLiteral("Lecture impossible du fichier ") + path_fichier, path_fichier);
    return std::move(*octets);
}
