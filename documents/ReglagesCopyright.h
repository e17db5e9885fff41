#pragma once
// "copyright_photo.dat": the burnt-in text dialog's last choices, shared by every user of
// the application folder. One setting a line, key TAB value, CRLF, Windows-1252.
#include <QString>
#include <QStringList>
#include <optional>

namespace ReglagesCopyright {

const QStringList& Positions();
const QStringList& Tailles();

// What a settings text gives; a missing key, or a value that cannot be applied (an entry
// not in its list, a colour or flag that is no number), stays unset.
struct Reglages {
    std::optional<QString> texte;
    std::optional<QString> position;
    std::optional<int> couleur;
    std::optional<QString> taille;
    std::optional<bool> gras, souligne, italique;
};
Reglages Lit(const QString& texte);

// The seven lines, in their order.
QString Texte(const QString& texte, const QString& position, int couleur, const QString& taille, bool gras,
              bool souligne, bool italique);

// The file of the application folder.
QString Chemin();

} // namespace ReglagesCopyright
