#pragma once
// The options window: two or three decimals and the thousands separator, each click
// applied at once to the calculator's settings and written to its settings file.
#include "tools/abaquine/FenetreFlottante.h"

class QCheckBox;
class QLabel;

namespace Abaquine {

class frmOptions : public FenetreFlottante {
    Q_OBJECT
public:
    explicit frmOptions(frmMain& principale);
    void Form_Load();

    void Check2Chiffres_Click();
    void Check3Chiffres_Click();
    void CheckMilliers_Click();

private:
    void Enregistre();

    bool m_chargement = false;
    QCheckBox* Check2Chiffres = nullptr;
    QCheckBox* Check3Chiffres = nullptr;
    QCheckBox* CheckMilliers = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
};

} // namespace Abaquine
