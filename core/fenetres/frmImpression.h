#pragma once
// "Impression": the printer and its orientation, before anything is printed. It acts on the
// program's current printer at once; "Imprimer" sets G_frmMain().G_OK_tmp, which the dialog
// clears when it opens.
#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QRadioButton;
class QPushButton;

class frmImpression : public QDialog {
    Q_OBJECT
public:
    explicit frmImpression(QWidget* parent = nullptr);

    // Lists these printers and selects the current one (the installed printers at
    // construction).
    void RemplitListe(const QStringList& imprimantes);

    QLabel* LabImp = nullptr;
    QComboBox* Imprimantes = nullptr;
    QRadioButton* OptionPortrait = nullptr;
    QRadioButton* OptionPaysage = nullptr;
    QPushButton* Valider = nullptr;
    QPushButton* Annuler = nullptr;

private:
    void AfficheOrientation();
    void ImprimanteChoisie();
    void OrientationChoisie();

    // Set while the dialog writes its own options, so that it does not read them back.
    bool m_majEnCours = false;
};
