#pragma once
// The login window: reads the product identity from the head of the parameter file into
// its own settings object (which the theme colours and the splash window read until the
// main window exists), checks the user against the users file, connects the user and
// makes the user's folder. Shown modal by the program entry unless the login is automatic.
#include "core/ControlFichier.h"

#include <QDialog>
#include <QString>
#include <memory>

class ClassApplication;
class ControlBouton;
class LienSiteInternet;
class QFrame;
class QLabel;
class QLineEdit;

class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    // True once a user is logged in; false when the user gave up.
    bool OK = false;
    // Parameter-file name relative to the application folder; set before Initialisation.
    QString G_PathBD2;
    // The product identity read by ChargeIdProduit.
    std::shared_ptr<ClassApplication> G_Application;

    // Prepares the window and, when ConnexionAuto, logs the user "DEFAUT" in at once.
    // Does not show the window.
    void Initialisation(bool& ConnexionAuto);
    // Sets the identity's defaults and reads the head of the parameter file into appli
    // (up to its first "CATEGORIE" line).
    void ChargeIdProduit(ClassApplication& appli);

    QLineEdit* txtUserName;
    QLineEdit* txtPassword;
    ControlBouton* cmdOK;
    ControlBouton* cmdCancel;
    QLabel* NomProduit;
    QFrame* LigneRouge;
    QLabel* LabelMIRVAUD;
    QLabel* ImageMIRVAUD;
    QLabel* LabelTREVANNE;
    QLabel* ImageTREVANNE;
    QLabel* LabelOSTRELLE;
    QLabel* ImageOSTRELLE;
    QLabel* ImageZELPHANE;
    QLabel* ImageZelphane2;
    QLabel* LabelZelphane;
    LienSiteInternet* SiteInternet;

public slots:
    // Escape, the title-bar close button and "Annuler": the user gives up.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void VerifieConnexion(bool mode_ecriture);
    void cmdOK_Click();
    void cmdCancel_Click();
    void SiteInternet_Click();

    ::ControlFichier ControlFichier;
};
