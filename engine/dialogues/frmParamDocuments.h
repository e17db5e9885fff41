#pragma once
// "Paramètres Documents": the paths of the outside programs that open the edition's
// documents, one row per document kind the parameter file switched on. OK stores the
// seven paths (hidden rows keep theirs) and saves the application settings file.
#include <QDialog>
#include <array>

class ClassApplication;
class ControlBD;
class QComboBox;
class QLabel;
class QPushButton;

class frmParamDocuments : public QDialog {
    Q_OBJECT
public:
    // bd: the main window's database control, which saves the file.
    explicit frmParamDocuments(ControlBD& bd, QWidget* parent = nullptr);

    void Initialisation(ClassApplication& appli);

    QComboBox* PathDOC;
    QComboBox* PathXLS;
    QComboBox* PathPDF;
    QComboBox* PathPLAN;
    QComboBox* PathHTML;
    QComboBox* PathIMAGE;
    QComboBox* PathMAGICK;
    // The rows' captions, in the order of the combos above.
    std::array<QLabel*, 7> Libelles{};
    QPushButton* Valider;
    QPushButton* Annuler;

private:
    void Valider_Click();
    std::array<QComboBox*, 7> Combos() const;

    ControlBD& m_bd;
    ClassApplication* m_appli = nullptr;
};
