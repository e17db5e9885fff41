#pragma once
// Windows-1252 ("ANSI"), the encoding of every text file on disk. Nothing else converts.
#include <QByteArray>
#include <QString>
#include <optional>

namespace Codec {

QString DepuisAnsi(const QByteArray& octets);
// ok is false when a character has no Windows-1252 byte; such a character becomes "?".
QByteArray VersAnsi(const QString& texte, bool* ok = nullptr);
// True when every character of the text has a Windows-1252 byte.
bool EstAnsi(const QString& texte);
// The first character the text holds that Windows-1252 cannot; a null QChar when none.
QChar PremierCaractereNonAnsi(const QString& texte);

// The text of a file that comes from outside the program: Windows-1252, or UTF-8 when it
// begins with the UTF-8 byte-order mark (the mark dropped). Nothing, with the reason in
// raison, for a marked text that is not valid UTF-8 or a file marked UTF-16 or UTF-32.
std::optional<QString> DepuisTexteExterne(const QByteArray& octets, QString* raison = nullptr);

} // namespace Codec
