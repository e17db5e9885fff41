#pragma once
// The RTF tokenizer: the visible text of an RTF source, each character with the span of the
// source that gives it, so that a text found in the visible text can be replaced in the
// source without touching what surrounds it. Groups, control words and symbols, "\'hh",
// "\uN" with "\ucN", "\par", "\tab" are read; the font, colour and style tables, "{\*"
// destinations, pictures, objects, headers and footers give no visible text.
#include <QList>
#include <QString>

namespace TexteRiche {

// One token of an RTF source, spanning [debut, fin) (a control word with its delimiting
// space).
struct Jeton {
    enum Genre { Fin, Ouvre, Ferme, Mot, Symbole, Octet, Caractere } genre = Fin;
    qsizetype debut = 0;
    qsizetype fin = 0;
    QString mot;       // Mot
    int param = 0;     // Mot with a_param; Octet: the byte
    bool a_param = false;
    QChar c;           // Symbole, Caractere
    bool coupe = false;  // a cut escape
};

class LexiqueRtf {
public:
    explicit LexiqueRtf(const QString& source) : m_s(source) {}
    Jeton Suivant();
    qsizetype Position() const { return m_i; }
    void Saute(qsizetype n) { m_i = qMin(m_s.size(), m_i + qMax<qsizetype>(0, n)); }
    // Skips the fallback characters of a "\u" (n of them; braces end it).
    void SauteRepli(int n);

private:
    const QString& m_s;
    qsizetype m_i = 0;
};

struct CaractereVisible {
    QChar c;
    // Span of the source: [debut, fin).
    qsizetype debut = 0;
    qsizetype fin = 0;
    // The "\uc" in force: the fallback characters after a "\u".
    int uc = 1;
};

struct AnalyseRtf {
    QString texte;
    QList<CaractereVisible> caracteres;
    // Unbalanced groups, a cut escape, no "{\rtf" head: what was read is kept.
    bool endommage = false;
    // Headers, footers, fields or objects: a box showing the text would lose them.
    bool contenu_non_affiche = false;
};

bool EstRtf(const QString& source);
// The character a symbol or control word stands for ("\par" a line end, "\tab" a tab,
// "\~" a no-break space...); a null character for the others.
QChar SymboleVisible(const Jeton& j);
// Destinations whose text is not the document's (tables, pictures, headers...).
bool DestinationMasquee(const QString& mot);
AnalyseRtf Analyse(const QString& source);
// A text as RTF source: "\", "{" and "}" escaped, line ends as "\par", tabs as "\tab",
// characters beyond ASCII as "\uN" with their Windows-1252 byte ("?" when it has none) as
// "\'hh" fallback (wrapped in "{\uc1 }" when the "\uc" in force is not 1).
QString Echappe(const QString& texte, int uc = 1);
// True when the source ends with a control word that no space delimits, so that a letter,
// digit, "-" or space written after it would be read as part of it.
bool FinitParMotControle(QStringView source);

} // namespace TexteRiche
