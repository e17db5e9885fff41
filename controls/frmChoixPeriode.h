#pragma once
// The dialog that edits the main window's current period: the month chooser and, unless
// only months are offered, the week chooser beside an option button each. OK copies the
// choice into G_frmMain()'s period variables; "Enregistrer par défaut" saves it as the
// user's default period.
#include <QDialog>

class ControlBouton;
class ControlPeriode;
class ControlPeriodSemaine;
class QRadioButton;

// The user's saved default periods, read back into G_frmMain()'s period variables (the
// main window's start-up step). A month period is taken only as four TAB-separated fields
// whose first three are numeric, a week period only as three numeric fields; otherwise, or
// when the settings cannot be read, the variables keep their values. No message is shown.
void ChargePeriodes();

class frmChoixPeriode : public QDialog {
    Q_OBJECT
public:
    explicit frmChoixPeriode(QWidget* parent = nullptr);
    ~frmChoixPeriode() override;

    // Called before the dialog is shown modal; true offers the month period only.
    void Initialisation(bool Mode_MOIS_Seul);

    QRadioButton* OptionMOIS;
    QRadioButton* OptionSEMAINE;
    ControlPeriode* m_ControlPeriode;
    ControlPeriodSemaine* m_ControlPeriodSemaine;
    ControlBouton* SaveParDefaut;
    ControlBouton* Valider;
    ControlBouton* Annuler;

    // The buttons' actions.
    void EnregistreParDefaut();
    void Valide();

private:
    // The application's focus signal, cut first when the window goes: its widgets losing the
    // focus as they are deleted must not reach this half-destroyed window.
    QMetaObject::Connection m_focus;
    void FocusChange(QWidget* nouveau);

    bool InitEnCours = false;
    bool ModeMoisSeul = false;
};
