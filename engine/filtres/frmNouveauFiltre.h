#pragma once
// Saves the filter set in the filter dialog under a name, for the user alone or for every
// user, optionally with the columns shown at that moment.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmNouveauFiltre : public QDialog {
    Q_OBJECT
public:
    explicit frmNouveauFiltre(QWidget* parent = nullptr);

    // Set by the caller before showing.
    QString G_PrefixeFichiersFiltre;
    QString G_DefinitionNewFiltre;
    QString G_ColonnesAfficheesEnCours;

    // Run when the window is first shown: the public choice needs the public-filter right.
    void Form_Load();
    void ValiderClick();

    QLabel* LabNom;
    QLineEdit* NomNouveauFiltre;
    QCheckBox* MemoColonnes;
    QRadioButton* OptionPrive;
    QRadioButton* OptionPublic;
    QPushButton* GestionFiltres;
    QPushButton* Valider;
    QPushButton* Annuler;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void GestionFiltresClick();
    bool m_charge = false;
};
