#pragma once
// "Recherche": the find-next dialog of a grid. Each press of "Suivant" (or Enter) asks the
// bound grid for the next row holding the text; the dialog itself searches nothing and
// stays open until "Annuler".
#include <QDialog>
#include <QPointer>

class ControlTableur;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmRecherche : public QDialog {
    Q_OBJECT
public:
    explicit frmRecherche(QWidget* parent = nullptr);

    void Initialisation(ControlTableur* control_tableur);
    void Suivant_Click();
    void Annuler_Click();
    ControlTableur* Tableur() const { return m_tableur; }

    QLabel* LabRechercher = nullptr;
    QLineEdit* Rechercher = nullptr;
    QPushButton* Suivant = nullptr;
    QPushButton* Annuler = nullptr;
    QCheckBox* CheckRespecterCasse = nullptr;

private:
    void AppliqueLook();
    // A grid that goes away leaves the dialog bound to nothing.
    QPointer<ControlTableur> m_tableur;
};
