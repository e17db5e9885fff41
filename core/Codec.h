#pragma once
// Windows-1252 ("ANSI"), the encoding of every text file on disk. Nothing else converts.
#include <QByteArray>
#include <QString>

namespace Codec {

QString DepuisAnsi(const QByteArray& octets);
// ok is false when a character has no Windows-1252 byte; such a character becomes "?".
QByteArray VersAnsi(const QString& texte, bool* ok = nullptr);
// True when every character of the text has a Windows-1252 byte.
bool EstAnsi(const QString& texte);
// The first character the text holds that Windows-1252 cannot; a null QChar when none.
QChar PremierCaractereNonAnsi(const QString& texte);

} // namespace Codec
