#pragma once
// The chart description of a record (a DESC_GRAPHIQUE field): the described table's date,
// amount and category attributes and, optionally, the table giving the categories' names
// and colours, chosen in lists; the dialog "Graphique" holds the control.
#include <QDialog>
#include <QColor>
#include <QWidget>

class ClassTable;
class ClassUneAdresse;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class ControlDescGraphique : public QWidget {
    Q_OBJECT
public:
    explicit ControlDescGraphique(QWidget* parent = nullptr);

    void Initialisation(const ClassTable& table, const QString& desc_graphique);
    QString GetDescGraphique() const;
    // The design's inks noted on the ground its host gives it.
    void EncresSur(const QColor& fond);

    bool G_DocumentModifie = false;

    QLabel* LibTable;
    QComboBox* ChoixAttrDate;
    QComboBox* ChoixAttrMontant;
    QComboBox* ChoixAttrCategorie;
    QCheckBox* CheckTableAssocie;
    QLabel* LabTableAssocie;
    QComboBox* ChoixTableAssocie;
    QLabel* LabAttrNomAssocie;
    QComboBox* ChoixAttrCategAssocie;
    QLabel* LabCouleurAssocie;
    QComboBox* ChoixAttrCouleurAssocie;

private:
    void ChargeAttributsTableAssociee();
    void CheckTableAssocie_Click();

    bool init_en_cours = false;
};

class frmDescGraphique : public QDialog {
    Q_OBJECT
public:
    explicit frmDescGraphique(QWidget* parent = nullptr);

    void Initialisation(const QString& nom_table, const QString& desc_graphique, ClassUneAdresse& identifiant_sortie);
    void Valider_Click();

    // The grid's and the record form's entry: the dialog on a value, shown modal.
    static void Ouvre(const QString& nom_table, const QString& desc_graphique, ClassUneAdresse& sortie);

    ControlDescGraphique* m_ControlDescGraphique;
    QPushButton* Valider;
    QPushButton* Annuler;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    ClassUneAdresse* sortie_ = nullptr;
};
