#pragma once
// The current table replaced whole by the files of a cabinet chosen by the user.
#include <QDialog>

class QLabel;
class QPushButton;

class frmImportTable : public QDialog {
    Q_OBJECT
public:
    explicit frmImportTable(QWidget* parent = nullptr);

    void Continuer_Click();

    // The grid's "IMPORT_TABLE".
    static void Ouvre();

    QLabel* LabTexte1 = nullptr;
    QLabel* LabTexte2 = nullptr;
    QLabel* LabTexte3 = nullptr;
    QPushButton* Continuer = nullptr;
    QPushButton* Annuler = nullptr;
};
