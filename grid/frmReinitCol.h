#pragma once
// "Réinitialisation colonne": the text written into every row of a column.
#include <QDialog>

class ChampSaisie;
class ClassAttribut;
class ClassUneAdresse;
class QLabel;
class QLineEdit;
class QPushButton;

class frmReinitCol : public QDialog {
    Q_OBJECT
public:
    explicit frmReinitCol(QWidget* parent = nullptr);
    // A NUMERIQUE field gets a number box (an empty one is accepted).
    void Initialisation(ClassUneAdresse& val_init, const ClassAttribut& attr);
    void Valider_Click();

    QLabel* labMess = nullptr;
    QLineEdit* ValReinit = nullptr;
    QPushButton* Valider = nullptr;
    QPushButton* Annuler = nullptr;

private:
    ClassUneAdresse* m_sortie = nullptr;
};
