#pragma once
// Our reader and writer of the RTF that letters use: paragraphs with their alignment,
// indents, spacing and tabs; bold, italic, underline and struck characters, fonts, sizes
// and colours; simple tables; JPEG and PNG pictures; page breaks; any Unicode character.
// What the box cannot keep (headers, footers, fields, objects, other pictures) is dropped by
// the reader and reported, so that the caller asks before saving over it.
#include <QString>

class QTextDocument;

namespace RtfLettre {

struct Lecture {
    // Unbalanced groups or a cut escape: what was read is shown.
    bool endommage = false;
    // Content the box cannot keep was dropped.
    bool contenu_perdu = false;
};

Lecture Lis(const QString& rtf, QTextDocument& document);
QString Ecris(const QTextDocument& document);

} // namespace RtfLettre
