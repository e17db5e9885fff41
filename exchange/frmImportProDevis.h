#pragma once
// "Import Pro-Devis": the export folder of the quoting program, its "*.TXT" files listed
// and picked, each picked file read and added as one new row of the grid's table; the
// files are deleted, when asked, once the table is saved.
#include <QDialog>
#include <QString>
#include <memory>

class ClassTable;
class ControlTableur;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmImportProDevis : public QDialog {
    Q_OBJECT
public:
    frmImportProDevis(ControlTableur* tableur, QWidget* parent = nullptr);
    void Initialisation(std::shared_ptr<ClassTable> table_courante);
    void ParcourirPRODEVIS_Click();
    void Enregistrer_Click();
    void Valider_Click();

    QListWidget* Fichiers;
    QComboBox* PathPRODEVIS;
    QPushButton* ParcourirPRODEVIS;
    QPushButton* Enregistrer;
    QCheckBox* CheckSupprimer;
    QLabel* LabMessage;
    QPushButton* Valider;

private:
    void ListeFichiers(bool tout_selectionner);
    void ImporteFichiersSelectionnes();
    QString Parametres() const;
    ControlTableur* m_tableur;
    std::shared_ptr<ClassTable> m_table;
};
