#pragma once
// The restore window of an edition that offers the online service: the local restore from
// a backup archive and the online restore.
#include <QDialog>

class QPushButton;

class frmRestauration : public QDialog {
    Q_OBJECT
public:
    explicit frmRestauration(QWidget* parent = nullptr);

    void Restaurer_Click();
    void RetaureVellacorde_Click();

    // The main window's "Restaurer".
    static void Ouvre();

    QPushButton* Restaurer = nullptr;
    QPushButton* RetaureVellacorde = nullptr;
};
