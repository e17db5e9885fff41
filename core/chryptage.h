#pragma once
// The two shift pairs that keep some text files unreadable in an editor. Pair A scrambles
// the users file whole; pair B the body of "CHRYPT:" files. Every byte of the text's
// Windows-1252 form is shifted, line ends and tabs included; a shift past 255 wraps round,
// so that every text comes back unchanged.
#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace chryptage {

// A text holding a character that Windows-1252 cannot hold cannot be scrambled.
struct ErreurChryptage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr int DecalageA = 17;
inline constexpr int DecalageB = 31;
inline constexpr char PrefixeChrypt[] = "CHRYPT:";

QString ChrypteTexteA(const QString& texte);
QString DechrypteTexteA(const QString& texte);
QString ChrypteTexteB(const QString& texte);
QString DechrypteTexteB(const QString& texte);

// The same shifts on bytes already in Windows-1252.
QByteArray DecaleOctets(const QByteArray& octets, int decalage);

// Scrambles a file in place into the "CHRYPT:" form; a missing file or one already
// scrambled is left as it is. The new content replaces the old in one atomic write.
// Throws Divers::ErreurFichier when the file cannot be read or written.
void ChrypteFichier(const QString& chemin);

} // namespace chryptage
