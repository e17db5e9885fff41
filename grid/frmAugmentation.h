#pragma once
// "Augmentation": the percentage by which a numeric column rises, over the whole list or
// the selection.
#include <QDialog>

class ChampSaisie;
class ClassUneAdresse;
class ControlBouton;
class QLabel;
class QRadioButton;

class frmAugmentation : public QDialog {
    Q_OBJECT
public:
    explicit frmAugmentation(QWidget* parent = nullptr);
    void Initialisation(ClassUneAdresse& val_aug_init);
    void Valider_Click();

    QLabel* labMess1 = nullptr;
    ChampSaisie* Augmentation = nullptr;
    QLabel* LabPourc = nullptr;
    QLabel* LabMess2 = nullptr;
    QRadioButton* OptionTout = nullptr;
    QRadioButton* OptionSelection = nullptr;
    ControlBouton* Valider = nullptr;
    ControlBouton* Annuler = nullptr;

private:
    ClassUneAdresse* m_sortie = nullptr;
};
