#pragma once
// "Paramètres avancés": the sub-folders of the folder sent to the web server, as a tree
// with check boxes; the unticked ones become the folders the mirror leaves out, saved in
// "ParamInt.dat". Folders inside the web-site generation folder are shown in red.
#include <QDialog>
#include <QStringList>

class ClassApplication;
class ControlBD;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmParamIntAvance : public QDialog {
    Q_OBJECT
public:
    // bd saves the settings; appli is read on loading and written by "OK".
    frmParamIntAvance(ControlBD& bd, ClassApplication& appli, QWidget* parent = nullptr);

    // Adds the sub-folders of base + "\" + relatif to SousDossiers, every depth, a parent
    // always before its children.
    void ListeSousDossiers(QString& base, const QString& relatif);

    QLabel* LabCocher;
    QTreeWidget* ListeDossiers;
    QPushButton* Valider;
    QPushButton* Annuler;
    QStringList SousDossiers;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Charge();
    void Valider_Click();

    ControlBD& m_bd;
    ClassApplication& m_appli;
    // The nodes in the order they were added.
    QList<QTreeWidgetItem*> m_noeuds;
};
