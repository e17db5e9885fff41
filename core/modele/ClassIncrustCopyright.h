#pragma once
// A text burnt into a picture: what to print, where, and in which colour and font.
#include <QString>

class ClassIncrustCopyright {
public:
    // The text to burn; empty means nothing is to be burnt.
    QString LeCopyright;
    // An entry of the position list ("9 - En bas à droite"); its first character, "1" to
    // "9", is the place in reading order.
    QString Position;
    // Colour value: red in the low byte, then green, then blue.
    qint32 Couleur = 0;
    // Font size in points; 0 or less keeps the picture's own size.
    double Taille = 0;
    bool Gras = false;
    bool Souligne = false;
    bool Italique = false;
};
