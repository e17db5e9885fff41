#pragma once
// "Compte comptable": the account part a client or supplier record carries after its
// "411" or "401", proposed from the record, filtered as typed and handed back in the
// program's G_CompteCompta_tmp by "Valider".
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmAlloueCpteCompta : public QDialog {
    Q_OBJECT
public:
    explicit frmAlloueCpteCompta(QWidget* parent = nullptr);

    // G_CompteCompta_tmp holds the record's account on entry.
    void Initialisation(const QString& val_NomPrenom);
    void Valider_Click();
    // The record form's entry: placed at the mouse cursor, kept on the screen, shown modal.
    static void Ouvre(const QString& nom_prenom);

    QLabel* LabMess1;
    QLabel* LabMess2;
    QLabel* LabPlus;
    QLineEdit* NoCompte;
    QPushButton* Valider;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
};
