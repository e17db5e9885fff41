#pragma once
// The accounting export's settings dialog: the journal codes, default accounts, account
// lengths, format and default journals of "ParamsCompta.dat", saved by "OK" or by the
// question asked when the dialog closes with changes.
#include "business/compta/ParamsCompta.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class frmComptaParams : public QDialog {
    Q_OBJECT
public:
    explicit frmComptaParams(QWidget* parent = nullptr);

    // Writes the file from the controls; false (after a message) when a box holds a TAB or
    // the file cannot be written.
    bool SauveParamsCompta();
    ParamsCompta Valeurs() const;
    bool Modifies() const { return ParamsModifies; }

    void reject() override;

    QComboBox* FormatExport;
    QLineEdit *CodeVentes, *CodeAchats, *CodeBanque, *CpteTVA196C, *CpteTVA55C, *CpteTVA70C, *CpteTVAD, *Cpte512;
    QLineEdit *CpteProduit0, *CpteProduit1, *CpteImput, *LgCptesPrinc;
    QComboBox* LgCptesTiers;
    QCheckBox *Export1FichierParJournal, *ExportOpComptables, *ExportVentes, *ExportAchats, *ExportBanque;
    QPushButton *Valider, *Annuler;

private:
    void Charge();
    void Modifie();
    void RegleCegid();
    QList<QLineEdit*> Boites() const;

    bool EnChargement = false;
    bool ParamsModifies = false;
};
