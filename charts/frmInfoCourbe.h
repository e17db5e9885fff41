#pragma once
// The rows behind one element of a chart, in a locked grid.
#include <QDialog>
#include <memory>

class ClassTable;
class ControlTableur;

class frmInfoCourbe : public QDialog {
    Q_OBJECT
public:
    explicit frmInfoCourbe(QWidget* parent = nullptr);
    ~frmInfoCourbe() override;

    // Rows joined by CRLF, each the record's values joined by TAB.
    void Initialisation(std::shared_ptr<ClassTable> table, const QString& tab_lignes_valeurs);

    ControlTableur* Tableur = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
};
