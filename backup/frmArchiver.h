#pragma once
// The local backup window: the backup folder, the data folders to keep, "Sauvegarder".
#include <QDialog>

class ControlBouton;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmArchiver : public QDialog {
    Q_OBJECT
public:
    explicit frmArchiver(QWidget* parent = nullptr);

    void Parcourir_Click();
    void Archiver_Click();

    // The main window's menu entry "Sauvegarder".
    static void Ouvre();

    QLabel* LabDossier = nullptr;
    QLineEdit* PathDossierArchive = nullptr;
    QPushButton* Parcourir = nullptr;
    QLabel* LabBases = nullptr;
    QListWidget* ListBases = nullptr;
    QLabel* LabTexteL1 = nullptr;
    QLabel* LabTexteL2 = nullptr;
    ControlBouton* Archiver = nullptr;
    ControlBouton* Annuler = nullptr;
};
