#pragma once
// A table's archives by date and label; one clicked is shown read-only in a grid, and the
// one shown can be deleted.
#include <QDialog>
#include <QStringList>
#include <memory>

class ClassTable;
class ControlTableur;
class QPushButton;
class QTreeWidget;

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

    // One line an archive, in its one column "Libellé"; empty when there is none.
    QTreeWidget* ListArchives = nullptr;
    ::ControlTableur* ControlTableur = nullptr;
    QPushButton* Supprimer = nullptr;

private:
    std::shared_ptr<ClassTable> m_table;
    QStringList m_bases;
    QString m_affichee;
};
