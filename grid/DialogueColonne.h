#pragma once
// What the small dialogs of the column commands share: a fixed window on the theme's
// background, bold labels drawn white (black under the light looks), and number boxes that
// turn red while their text is no number and then keep the focus.
#include <QString>
#include <Qt>

class ChampSaisie;
class ClassUneAdresse;
class ControlBouton;
class QDialog;
class QLabel;
class QRadioButton;
class QWidget;

namespace DialogueColonne {

// Fixed client area in twips, no minimise or maximise button.
void Prepare(QDialog& d, const QString& titre, int largeur, int hauteur);
QLabel* Label(QWidget* parent, const QString& texte, int x, int y, int l, int h,
              Qt::Alignment alignement = Qt::AlignRight);
QRadioButton* Option(QWidget* parent, const QString& texte, int x, int y, int l, int h);
// The theme's colour of a label or option (the design colour unless the look is a light one).
void Colore(QWidget* w, Qt::GlobalColor couleur_design = Qt::white);
// vide_valide: an empty box counts as a number.
ChampSaisie* BoiteNombre(QWidget* parent, const QString& texte, bool vide_valide, int x, int y, int l, int h);
// Red or white for the box's text.
bool TexteValide(const QString& texte, bool vide_valide);

// The program's button of that kind ("OK", "CANCEL") and caption, 1095 x 375 twips.
ControlBouton* Bouton(QWidget* parent, const QString& type, const QString& caption, int x, int y);
// OK of the two percentage and value dialogs: "TOUT" or "SELECTION", and the box's number
// when it reads as one.
void ValideChoix(ClassUneAdresse& sortie, const QRadioButton& tout, const ChampSaisie& boite);

} // namespace DialogueColonne
