#pragma once
// The local restore window: one button asks for a backup archive and restores it.
#include <QDialog>

class QLabel;
class QPushButton;

class frmRestaurer : public QDialog {
    Q_OBJECT
public:
    explicit frmRestaurer(QWidget* parent = nullptr);

    void Restaurer_Click();

    // The main window's menu entry "Restaurer".
    static void Ouvre();

    QLabel* LabTitre1 = nullptr;
    QLabel* LabTitre2 = nullptr;
    QPushButton* Restaurer = nullptr;
    QPushButton* Annuler = nullptr;
};
