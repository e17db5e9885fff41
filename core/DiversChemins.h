#pragma once
// Paths taken apart and made absolute, file and folder tests, whole-file reads. Paths are
// program paths: "\" is the only separator; "/" is an ordinary character here (only
// UrlVersChemin turns it into "\"), except at the start, where it marks a path written in the
// system's form. Callers build further paths from these results without checking, so the
// results on empty texts and missing separators are kept exactly.
#include <QString>
#include <stdexcept>

namespace Divers {

// A whole-file read, write or copy that failed; raised to the caller.
struct ErreurFichier : std::runtime_error {
    ErreurFichier(const QString& message, const QString& chemin_)
        : std::runtime_error(message.toStdString()), chemin(chemin_) {}
    QString chemin;
};

// A relative web link as a relative file path: "/" -> "\", "%20" -> space, one leading ".\"
// dropped.
QString UrlVersChemin(const QString& url);
// The file name's extension without its dot; "" when none.
QString Extension(const QString& chemin);
// The text after the last "\".
QString NomDuFichier(const QString& chemin);
// The file name without its last extension.
QString BaseNom(const QString& chemin);
// The path without its last component; "." for a path without "\".
QString DossierDuFichier(const QString& chemin);
// The same, but "" for a path without "\".
QString DossierOuVide(const QString& chemin);
// True for a path that names its place on its own: from the root ("\...", a network path
// included), in the system's form ("/..."), or on a drive ("C:...").
bool EstCheminAbsolu(const QString& chemin);
// A relative path joined to the application folder; an absolute one is kept.
QString CheminAbsolu(const QString& chemin);
// The path with its "." parts, empty parts and ".." parts resolved in writing ("\" and "/"
// both separate; "\" joins the result); "" when a ".." would climb above its first part.
// Leading separators and a drive stay as they are.
QString CheminNormalise(const QString& chemin);
// True when chemin, normalised, is dossier or lies under it (letter case counts: a part
// spelt otherwise may be another folder). Data-made paths go through it before any use.
bool EstDansDossier(const QString& chemin, const QString& dossier);

// Deletes the folder with its whole content; every failure is ignored.
void SupprimeDossier(const QString& chemin);
// Deletes every file matching the path ("*" and "?" allowed in the file name); true when
// something matched and every match was deleted.
bool SupprimeFichier(const QString& chemin);
bool FichierExiste(const QString& chemin);
bool DossierExiste(const QString& chemin);
// Same size and modification times at most 30 seconds apart.
bool IsMemeFichier(const QString& chemin1, const QString& chemin2);
// The whole content as Windows-1252 text; "" when no file is there. Throws ErreurFichier
// when the file exists but cannot be read.
QString LitFichierTexte(const QString& chemin);
// Size in bytes; 0 when missing or on any error.
int TailleFichier(const QString& chemin);

// True when the application folder cannot be written (the probe "test_droit.txt" is left
// there when it can).
bool IsSupportLectureSeule();

QString NomOrdinateur();

} // namespace Divers
