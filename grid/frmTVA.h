#pragma once
// "TVA": the rate that the VAT command writes into every row.
#include <QDialog>

class ClassUneAdresse;
class QComboBox;
class QLabel;
class QPushButton;

class frmTVA : public QDialog {
    Q_OBJECT
public:
    explicit frmTVA(QWidget* parent = nullptr);
    void Initialisation(ClassUneAdresse& val_TVA_init);
    void Valider_Click();

    QLabel* labMess = nullptr;
    QComboBox* TxTVA = nullptr;
    QPushButton* Valider = nullptr;
    QPushButton* Annuler = nullptr;

private:
    ClassUneAdresse* m_sortie = nullptr;
};
