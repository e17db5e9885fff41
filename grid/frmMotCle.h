#pragma once
// "Mots clés": the keywords a table offers to document templates, by group, printed as an
// HTML page and copied one at a time for pasting into a template.
#include "grid/MotsCles.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmMotCle : public QDialog {
    Q_OBJECT
public:
    explicit frmMotCle(QWidget* parent = nullptr);
    void Initialisation(ClassTable& table_pere, const QList<std::shared_ptr<ClassAttribut>>& liste_attr);
    // The menu command "MOTS_CLES:" + table: shown modal over the main window.
    static void Ouvre(const QString& nom_table);

    QTreeWidget* TreeViewMotsCle = nullptr;
    QPushButton* PrintMotsCle = nullptr;
    QMenu* popup = nullptr;
    QGroupBox* ZoneAide = nullptr;
    QGroupBox* FramePreferences = nullptr;
    // The frames' title pictures, drawn for the look.
    QLabel* ImageTitrePreferences = nullptr;
    QLabel* ImageTitreAide = nullptr;

    // Writes "mots_cle.htm" in the user's folder and shows it.
    void PrintMotsCle_Click();
    // "COPIER": the selected keyword's tag to the clipboard.
    void ClicSurPopup(const QString& code);
    const ClassTable* TablePere() const { return table_pere; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    ClassTable* table_pere = nullptr;
    MotsCles::Arbre m_arbre;
};
