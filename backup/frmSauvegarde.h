#pragma once
// The backup window of an edition that offers the online service: the local backup into a
// chosen folder, the reminder settings and the online backup.
#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

class frmSauvegarde : public QDialog {
    Q_OBJECT
public:
    explicit frmSauvegarde(QWidget* parent = nullptr);

    void Parcourir_Click();
    void Archiver_Click();
    void SaveVellacorde_Click();
    // The folder, the reminder and its period into the settings file.
    void SaveParamSauvegarde();

    // The MySQL dumps brought into "Dumps" before a backup; what failed, empty when all went.
    QStringList SauveBasesMySql();

    // The main window's "Sauvegarder" and its reminder at closing.
    static void Ouvre();

    QLineEdit* PathDossierArchive = nullptr;
    QPushButton* Parcourir = nullptr;
    QPushButton* Archiver = nullptr;
    QProgressBar* ProgressBarEtape = nullptr;
    QListWidget* ListBases = nullptr;
    QPushButton* SaveVellacorde = nullptr;
    QRadioButton* OptionNePasAvertir = nullptr;
    QRadioButton* OptionAvertir = nullptr;
    QComboBox* NbJours = nullptr;
    // The account of the online backup service, kept in the settings file.
    QLineEdit* EmailSauvegarde = nullptr;

private:
    bool m_chargement = true;
};
