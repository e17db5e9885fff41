#pragma once
// "Paramètres Métré": the format of the materials update file, the WK file's path and the
// QZ files' folder, saved in the application settings; they apply at the next start.
#include <QDialog>

class ClassApplication;
class QComboBox;
class QLabel;
class QPushButton;

class frmParamMetre : public QDialog {
    Q_OBJECT
public:
    explicit frmParamMetre(QWidget* parent = nullptr);
    void Initialisation(ClassApplication& appli);
    void Valider_Click();

    // The main window's entry, modal over it.
    static void Ouvre(ClassApplication& appli);

    QLabel* LabFormatFichierMajMat;
    QComboBox* FormatFichierMajMat;
    QLabel* LabPathFichierMajMat;
    QComboBox* PathFichierMajMat;
    QLabel* LabPathDossierMajMat;
    QComboBox* PathDossierMajMat;
    QPushButton* Valider;
    QPushButton* Annuler;

private:
    void Visibilite();
    ClassApplication* m_appli = nullptr;
    bool m_remplissage = false;
};
