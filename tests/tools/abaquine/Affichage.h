#pragma once
// Lets GoogleTest print the texts that an assertion compares.
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& texte, std::ostream* os) { *os << '"' << texte.toStdString() << '"'; }
inline void PrintTo(const QStringList& textes, std::ostream* os) { *os << textes.join('|').toStdString(); }
