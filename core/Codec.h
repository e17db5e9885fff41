#pragma once
// Windows-1252 ("ANSI"), the encoding of every text file on disk. Nothing else converts.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <utility>
#include <optional>

namespace Codec {

QString DepuisAnsi(const QByteArray& octets);
// The n bytes at octets to the n characters at texte, one a byte.
void DepuisAnsi(const char* octets, qsizetype n, QChar* texte);
// ok is false when a character has no Windows-1252 byte; such a character becomes "?".
QByteArray VersAnsi(const QString& texte, bool* ok = nullptr);
// The same into octets, whose memory serves again from one piece of a text to the next;
// false when a character has no Windows-1252 byte (octets is then not the text).
bool VersAnsi(QStringView texte, QByteArray& octets);
// True when every character of the text has a Windows-1252 byte.
bool EstAnsi(const QString& texte);
// The first character the text holds that Windows-1252 cannot; a null QChar when none.
QChar PremierCaractereNonAnsi(const QString& texte);
QChar PremierCaractereNonAnsi(QStringView texte);

// What a writer does with a character that Windows-1252 cannot hold, decided here for all:
// - a page (HTML) writes it as a numeric character reference, "&#8594;" for "→", by its code
//   point (an emoji is one reference, a lone surrogate becomes U+FFFD's);
// - an XML file the same, and it drops what XML cannot hold: the control characters below
//   U+0020 but TAB, CR and LF, and U+FFFE and U+FFFF;
// - a script (JavaScript) writes it as "\u2192" (a pair of them beyond U+FFFF); a character
//   the script escapes itself ("\→") keeps that backslash as the escape's;
// - a page's script elements are a script's text, its style elements write "\002192" (CSS);
// - a peer's fixed format (take-off, accounting and text exports) refuses the whole file
//   with RefusFormat: nothing is written, and the message names where the character is.
enum class Forme { Page, Xml, Script };
// Which characters stay as they are: those of Windows-1252, or ASCII only for the files of a
// site, read right whatever charset their server announces.
enum class Jeu { Ansi, Ascii };
QString Transpose(const QString& texte, Forme forme, Jeu jeu = Jeu::Ansi);
QByteArray VersAnsi(const QString& texte, Forme forme);

// Where a value of a fixed-format file comes from.
struct Origine {
    QString table;
    QString champ;
    QString ligne;
    // The record the value belongs to, by the value that names it (a project's number).
    QString fiche = QString();
};

// The values of an export that hold a character Windows-1252 cannot, with their origin.
class OriginesNonAnsi {
public:
    // Kept only when the value holds such a character.
    void Note(const QString& valeur, const Origine& origine);
    // The refusal of a file text: "" when every character has its byte; otherwise the
    // message naming the first such character and the first noted value that holds it.
    QString Refus(const QString& texte) const;

private:
    QList<std::pair<QString, Origine>> m_valeurs;
};

// The message that refuses a file for one character (the origine's parts that are known).
QString RefusFormat(const QString& caractere, const Origine& origine);
// The message that refuses a value typed, pasted, imported or computed for a table, whose
// file could not hold some of its characters: each of them (the first five and their count
// past five), where they were, and what became of the value (suite; by default that the
// characters were not taken).
QString RefusSaisie(const QString& valeur, const Origine& origine, const QString& suite = QString());
// The first character, whole (a surrogate pair is one), that Windows-1252 cannot hold; "".
QString PremierNonAnsi(QStringView texte);
// Every character, whole and once, that Windows-1252 cannot hold, in the text's order.
QStringList NonAnsi(QStringView texte);
// The text without the characters Windows-1252 cannot hold (a pair goes whole); the first
// of them in premier ("" when none).
QString SansNonAnsi(QStringView texte, QString* premier = nullptr);
// The text of a file that comes from outside the program: Windows-1252, or UTF-8 when it
// begins with the UTF-8 byte-order mark (the mark dropped). Nothing, with the reason in
// raison, for a marked text that is not valid UTF-8 or a file marked UTF-16 or UTF-32.
std::optional<QString> DepuisTexteExterne(const QByteArray& octets, QString* raison = nullptr);
// The text of a file written by hand in any editor (a parameter file): as DepuisTexteExterne,
// and UTF-8 as well without the mark when it is valid UTF-8 holding a character beyond ASCII
// (a Windows-1252 text reads so only by a freak: "Ã©" for "é"). A text holding characters of
// UTF-8 and a byte that is none, marked or not, is refused, the reason naming that byte and
// its line; one without a character of UTF-8 is Windows-1252.
std::optional<QString> DepuisTexteEdite(const QByteArray& octets, QString* raison = nullptr);

} // namespace Codec
