#pragma once
// What a modal dialog hands back: the caller creates one, passes it to the dialog's
// Initialisation, shows the dialog and reads the members once it has closed.
#include <QString>

class ClassUneAdresse {
public:
    // A chosen index (the choice list writes the 1-based line, 0 for none).
    int Valeur = 0;
    double Valeur_dbl = 0;
    double Valeur_dbl2 = 0;
    bool Valeur_bool = false;
    // An identifier (record key, chart identifier).
    QString str_id;
    // A text result; some dialogs also read their input from it.
    QString str_valeur;
    // One item, or several joined by CR LF.
    QString Selection;
};
