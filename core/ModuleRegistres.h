#pragma once
// Text values of the registry, read and written the way the program's callers expect:
// an empty value is stored as one space, values are ANSI texts of at most 1023 bytes.
#include "platform/Reglages.h"

#include <QString>

namespace ModuleRegistres {

// True when the value was written. An empty value text is written as " "; a text that
// Windows-1252 cannot hold is refused (false) rather than stored altered.
bool EcritRegistre(Plateforme::RacineRegistre racine, const QString& cle, const QString& nom_valeur,
                   const QString& valeur);
// The value as text, cut at its first zero character; "" when the key or the value is
// missing or when the value does not fit the 1024-byte buffer with its final zero.
QString LitRegistre(Plateforme::RacineRegistre racine, const QString& cle, const QString& nom_valeur);

} // namespace ModuleRegistres
