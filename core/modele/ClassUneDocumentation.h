#pragma once
// A documentation or video entry of the main window's tool bar ("DOCUMENTATION", "VIDEO").
#include <QString>

class ClassUneDocumentation {
public:
    // Short label; entries with the same label in a row make one button with sub-buttons.
    QString LibCourt;
    // Tooltip of the button.
    QString Commentaire;
    QString PathIMAGE;
    // What the button opens: a web address, a page, a program or a document.
    QString PathDocumentation;
    // Size of the window that shows a page; 0 keeps the window's own.
    int Larg_fenetre = 0;
    int Haut_fenetre = 0;
};
