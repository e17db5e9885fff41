#pragma once
// The reserved-access prompt: an operation refused for want of a right may still run when
// a user who holds that right for writing gives name and password here. The caller asks,
// then reads the answer in the result holder; the prompt shows no message of its own.
// Libraries below the program reach it through AccesReserve (core/AccesReserve.h).
#include <QDialog>

class ClassUneAdresse;
class QLabel;
class QLineEdit;
class QPushButton;

class frmAccesReserve : public QDialog {
    Q_OBJECT
public:
    explicit frmAccesReserve(QWidget* parent = nullptr);

    // param.str_valeur names the right needed; param.Valeur_bool is false until a user
    // who holds it for writing identifies.
    void Initialisation(ClassUneAdresse& param);
    // Makes AccesReserve::Invite() show this prompt, owned by the main window.
    static void Installe();

    QLabel* LabMess1;
    QLabel* LabMess2;
    QLabel* LabUser;
    QLabel* LabPass;
    QLineEdit* txtUserName;
    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void cmdOK_Click();

    ClassUneAdresse* G_param = nullptr;
};
