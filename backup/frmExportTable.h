#pragma once
// The main grid's table written whole into a cabinet: to a file the user picks, or mailed to
// the other installations, which integrate it from their mailbox.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmExportTable : public QDialog {
    Q_OBJECT
public:
    explicit frmExportTable(QWidget* parent = nullptr);

    void Initialisation();
    void Valider_Click();

    // The one window of the run: the options keep their state between uses.
    static void Ouvre();

    QLabel* NomTableExport = nullptr;
    QRadioButton* ExportComplet = nullptr;
    QRadioButton* ExportPartiel = nullptr;
    QRadioButton* DestFichier = nullptr;
    QRadioButton* DestInternet = nullptr;
    QLineEdit* AdresseExportInternet = nullptr;
    QPushButton* Compte = nullptr;
    QPushButton* Valider = nullptr;
    QPushButton* Quitter = nullptr;
};
