#pragma once
// "Initialisation colonne": the number written into a column, over the whole list or the
// selection.
#include <QDialog>

class ChampSaisie;
class ClassUneAdresse;
class ControlBouton;
class QLabel;
class QRadioButton;

class frmInitColonne : public QDialog {
    Q_OBJECT
public:
    explicit frmInitColonne(QWidget* parent = nullptr);
    void Initialisation(const QString& lib_attr, ClassUneAdresse& val_initialisation);
    void Valider_Click();

    QLabel* LabCol = nullptr;
    QLabel* LibAttr = nullptr;
    QLabel* labVal = nullptr;
    ChampSaisie* Valeur = nullptr;
    QLabel* LabApp = nullptr;
    QRadioButton* OptionTout = nullptr;
    QRadioButton* OptionSelection = nullptr;
    ControlBouton* Valider = nullptr;
    ControlBouton* Annuler = nullptr;

private:
    ClassUneAdresse* m_sortie = nullptr;
};
