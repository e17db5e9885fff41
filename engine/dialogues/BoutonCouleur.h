#pragma once
// A button that shows a colour (0x00BBGGRR, red in the low byte) as its background and
// keeps its number. A number outside 0 to 16777215 is kept as given and shown black.
#include <QPushButton>

class BoutonCouleur : public QPushButton {
    Q_OBJECT
public:
    explicit BoutonCouleur(QWidget* parent = nullptr);
    int Couleur() const { return m_couleur; }
    void PutCouleur(int couleur);

private:
    int m_couleur = 0;
};
