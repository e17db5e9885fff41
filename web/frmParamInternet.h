#pragma once
// "Paramètres Internet": where the web site is generated and which test page follows, the
// folder sent by FTP and to which server, user and remote folder, the attachments folder,
// the page run after a transfer, the site's address and the browser that opens it. Saved
// in "ParamInt.dat" by the database control; the passwords are masked.
#include <QDialog>
#include <QList>

class ClassApplication;
class ControlBD;
class QComboBox;
class QLineEdit;
class QPushButton;

class frmParamInternet : public QDialog {
    Q_OBJECT
public:
    explicit frmParamInternet(ControlBD& bd, QWidget* parent = nullptr);

    void Initialisation(ClassApplication& appli);
    void EnregistreParametresInternet();
    // The fixed entries of the combo boxes: Linux paths; an empty browser is the desktop's.
    static QStringList ProposesGeneration();
    static QStringList ProposesPageIndex();
    static QStringList ProposesNavigateur();

    QComboBox* PathGeneInternetLocal;
    QComboBox* PageIndexInternetLocal;
    QLineEdit* PathDossierATransferer;
    QLineEdit* HostNameFTP;
    QLineEdit* PortFTP;
    QLineEdit* UserIdFTP;
    QLineEdit* PassWordFTP;
    QLineEdit* HostNameFTP2;
    QLineEdit* PortFTP2;
    QLineEdit* UserIdFTP2;
    QLineEdit* PassWordFTP2;
    QLineEdit* RepertoireFTP;
    QLineEdit* DossierPJ;
    QLineEdit* PathPhpApresTransfert;
    QLineEdit* AdresseSiteInternet;
    QComboBox* PathNavigateurInternet;
    QPushButton* Avance;
    QPushButton* Valider;
    QPushButton* Annuler;
    bool ParametresModifies = false;

    void Avance_Click();

private:
    ControlBD& m_bd;
    ClassApplication* m_appli = nullptr;
};
