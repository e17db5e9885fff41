#pragma once
// The archive of the main grid's table for today, under a label.
#include <QDialog>
#include <memory>

class ClassTable;
class QLabel;
class QLineEdit;
class QPushButton;

class frmArchiverTable : public QDialog {
    Q_OBJECT
public:
    explicit frmArchiverTable(QWidget* parent = nullptr);

    void Initialisation();
    void Valider_Click();

    // The grid's "ARCHIVER_TABLE": the one window of the run, kept with its last label.
    static void Ouvre();

    QLineEdit* NomTableArchive = nullptr;
    QLineEdit* DateArchive = nullptr;
    QLineEdit* LibelleArchive = nullptr;
    QPushButton* Valider = nullptr;
    QPushButton* Quitter = nullptr;

private:
    QList<QLabel*> m_libelles;
    std::shared_ptr<ClassTable> m_table;
};
