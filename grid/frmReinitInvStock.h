#pragma once
// "Réinitialisation inventaire stock": the inventory date and the inventory quantity that
// the stock reset writes into every row (a typed quantity, or each row's stock quantity).
#include <QDialog>

class ChampSaisie;
class ClassUneAdresse;
class ControlDate;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

class frmReinitInvStock : public QDialog {
    Q_OBJECT
public:
    explicit frmReinitInvStock(QWidget* parent = nullptr);
    void Initialisation(ClassUneAdresse& val_init);
    void Valider_Click();

    QLabel* labMessDate = nullptr;
    ControlDate* ValReinitDateInv = nullptr;
    QLabel* LabReinit = nullptr;
    QFrame* Shape1 = nullptr;
    QRadioButton* OptionValeur = nullptr;
    ChampSaisie* ValReinitQte = nullptr;
    QRadioButton* OptionColDispo = nullptr;
    QLabel* LabColonne = nullptr;
    QPushButton* Valider = nullptr;
    QPushButton* Annuler = nullptr;
    QLabel* LabAttention = nullptr;
    QLabel* LabPenser = nullptr;

private:
    ClassUneAdresse* m_sortie = nullptr;
};
