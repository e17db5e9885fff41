/*
 * Draws a text as Code 39 bars made of SVG rectangles. Svg refuses what Encodable rejects, frames
 * the text with the "*" symbol, then moves a position x from the left margin through each pattern
 * that Motif returns, adding a rectangle for a bar and only moving on for a space.
 */
#include "grid/Code39.h"

namespace Code39 {

namespace {

// With three wide and six narrow elements, a symbol is 3*5 + 6*2 = 27 units wide. "A" drawn as
// "*A*" takes 3*27 + 2*2 = 85, or 125 with both margins.
constexpr int Etroit = 2;
constexpr int Large = 5;
constexpr int Marge = 20;

// Nine elements a symbol, bar first, "1" for a wide one.
const char* Motif(QChar c) {
    static const struct {
        char c;
        const char* motif;
    } table[] = {
        {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"}, {'4', "000110001"},
        {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"}, {'8', "100100100"}, {'9', "001100100"},
        {'A', "100001001"}, {'B', "001001001"}, {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"},
        {'F', "001011000"}, {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
        {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"}, {'O', "100010010"},
        {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"}, {'S', "001000110"}, {'T', "000010110"},
        {'U', "110000001"}, {'V', "011000001"}, {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"},
        {'Z', "011010000"}, {'-', "010000101"}, {'.', "110000100"}, {' ', "011000100"}, {'*', "010010100"},
        {'$', "010101000"}, {'/', "010100010"}, {'+', "010001010"}, {'%', "000101010"},
    };
    for (const auto& e : table)
        if (QLatin1Char(e.c) == c) return e.motif;
    return nullptr;
}

} // namespace

// Lower case is refused, as the patterns cover capitals only. An empty code passes and Svg then
// draws just the two "*".
bool Encodable(const QString& code) {
    for (const QChar c : code)
        if (c == QLatin1Char('*') || !Motif(c)) return false;
    return true;
}

QString Svg(const QString& code, int hauteur) {
    if (!Encodable(code)) return QString();
    const QString symboles = QLatin1Char('*') + code + QLatin1Char('*');
    QString barres;
    int x = Marge;
    for (qsizetype i = 0; i < symboles.size(); ++i) {
        const char* motif = Motif(symboles.at(i));
        for (int e = 0; e < 9; ++e) {
            const int largeur = motif[e] == '1' ? Large : Etroit;
            if (e % 2 == 0)
                barres += QStringLiteral("<rect x='%1' width='%2' height='%3'/>").arg(x).arg(largeur).arg(hauteur);
            x += largeur;
        }
        // A symbol starts and ends with a bar, so without this narrow gap two neighbouring bars
        // would merge.
        if (i + 1 < symboles.size()) x += Etroit;
    }
    const int total = x + Marge;
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2' viewBox='0 0 %1 %2'>"
                          "<rect width='%1' height='%2' fill='#ffffff'/><g fill='#000000'>")
               .arg(total)
               .arg(hauteur) +
           barres + QStringLiteral("</g></svg>");
}

} // namespace Code39
