#pragma once
// A table's archives by date and label; one clicked is shown read-only in a grid, and the
// one shown can be deleted.
#include <QDialog>
#include <QStringList>
#include <memory>

class ClassTable;
class ControlTableur;
class QLabel;
class QListWidget;
class QPushButton;

class frmVisuArchive : public QDialog {
    Q_OBJECT
public:
    explicit frmVisuArchive(QWidget* parent = nullptr);
    ~frmVisuArchive() override;

    void Initialisation(ClassTable& la_table, bool avec_supprimer);
    void ListArchives_Click();
    void Supprimer_Click();
    // The archive shown, without extension; "" when none.
    const QString& ArchiveAffichee() const { return m_affichee; }

    // The grid's and the record form's "VISU_ARCHIVE_TABLE".
    static void Ouvre(ClassTable& la_table, bool avec_supprimer);

    // Above the list: what it holds, or that there is no archive.
    QLabel* LabArchives = nullptr;
    QListWidget* ListArchives = nullptr;
    ::ControlTableur* ControlTableur = nullptr;
    QPushButton* Supprimer = nullptr;

private:
    std::shared_ptr<ClassTable> m_table;
    QStringList m_bases;
    QString m_affichee;
};
