#pragma once
// "Paramètres MySql": the settings of the INTRANET and INTERNET MySQL databases (server,
// account, interface folder, PHP pages) and the two trace switches, saved into the
// Internet settings file; each frame starts the schema update of its database.
#include <QDialog>

class ClassApplication;
class ControlBD;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class frmParamMySql : public QDialog {
    Q_OBJECT
public:
    frmParamMySql(ControlBD& bd, QWidget* parent = nullptr);
    void Initialisation(ClassApplication& appli);

    // Fields of one database, in the order of the frame: 0 INTRANET, 1 INTERNET.
    struct Champs {
        QLineEdit* Serveur;
        QComboBox* Type;
        QLineEdit *PathInterface, *Base, *Login, *MotDePasse, *PhpExtraction, *PhpMaj, *PhpExport, *PhpSchema,
            *PhpDump, *PathOutils;
    };
    Champs bd[2];
    QPushButton* MajSchema[2];
    QCheckBox* ModeTraceMySql;
    QCheckBox* ModeTraceFTP;
    QPushButton* Valider;
    QPushButton* Annuler;

    // The main window's entry "Paramètres MySql".
    static void Ouvre(ClassApplication& appli);

private:
    void EnregistreParametresMySql();
    void MajSchema_Click(int index);
    ControlBD& m_bd;
    ClassApplication* m_appli = nullptr;
};
