#include "core/ControlFichier.h"

#include "core/Disque.h"
#include "core/DiversChemins.h"

QString ControlFichier::LectureFichier(const QString& path_fichier) {
    Buffer.clear();
    if (!Divers::FichierExiste(path_fichier)) return QString();
    auto texte = Disque::LitTexte(path_fichier);
    if (!texte) throw Divers::ErreurFichier(QStringLiteral("Lecture impossible du fichier ") + path_fichier, path_fichier);
    Buffer = std::move(*texte);
    return Buffer;
}
