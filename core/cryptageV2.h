#pragma once
// The loader every reader of a possibly scrambled file goes through: plain text, the
// "CHRYPT:" form (pair B) and the "CRYPTV2:" form (a byte substitution, only read).
#include <QString>
#include <array>

class ControlFichier;

namespace cryptageV2 {

// The plain text of the file, decided by its first characters, its lines ended by CR LF
// (a file written with LF or CR alone reads alike); "" for a missing file.
// A file that cannot be read or decoded shows "ChargeFichierBD2: Erreur chargement "
// and the path (unless avec_message is false: a reader ahead of the one that says it), and
// gives ""; illisible, when given, tells it apart from a missing or empty file.
QString ChargeFichierBD2(const QString& chemin, ControlFichier& lecteur, bool avec_message = true,
                         bool* illisible = nullptr);
// Deciphers the body of a "CRYPTV2:" file (prefix removed).
QString DecrypteTexteV2(const QString& texte);
// The substitution table: byte c is enciphered as entry c (a permutation of 0 to 255).
const std::array<unsigned char, 256>& TableV2();

} // namespace cryptageV2
