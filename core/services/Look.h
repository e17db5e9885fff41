#pragma once
// Theme colours: the look in force (the parameter file's "LOOK" line) and the colour each
// kind of surface takes in it. Colours are 32-bit values 0x00BBGGRR (red in the low byte).
// Nothing is cached: every call reads the look again. Couleurs::VersQColor turns one into a
// QColor.
#include "platform/Couleurs.h"

#include <QString>
#include <memory>

class ClassApplication;

namespace Look {

// The login window's settings object, which holds the look for the whole run (it stays
// after the login window has closed). Set by the login window before it shows anything.
void DefinitApplicationLogin(std::shared_ptr<ClassApplication> appli);
std::shared_ptr<ClassApplication> ApplicationLogin();

// The look name: that of the login window's settings object, or, when there is none, that
// of the main window's (G_frmMain().G_Application); empty when neither exists.
QString LookEnCours();

int CouleurFondFenetre();
int CouleurFondFenetrePrincipale();
int CouleurTexteTable();
int CouleurTexteCategorie();
int CouleurTexteSurvol();
int CouleurTexteTableMarquee();
int CouleurFondTableMarquee();
int CouleurFondTableur();
int CouleurFondGrilleVide();
int CouleurFondEntete();
int CouleurFondPanneau();

} // namespace Look
