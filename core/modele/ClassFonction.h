#pragma once
// A table function ("FONCTION" line): a tool-bar command of the grid, kept in the table's
// ListeFonctions.
#include <QString>

class ClassFonction {
public:
    QString LibBouton;
    // Kind word of the button: chooses its group and icon (upper-cased).
    QString Position;
    // Function descriptor run by the grid's callback dispatcher.
    QString DescBouton;
    // The tabbed record window also offers the function as a button.
    bool PresentInOngletsFils = false;
    // The main window runs the function when it closes.
    bool ExecuterQdEnd = false;
};
