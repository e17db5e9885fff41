#pragma once
// The accounting export window: the period, the export settings as read from
// "ParamsCompta.dat", and three exports (entries, client and supplier accounts, general
// accounts), each written in the layout of the configured accounting program.
#include "business/compta/ExportCompta.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class ControlDate;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmCompta : public QDialog {
    Q_OBJECT
public:
    explicit frmCompta(QWidget* parent = nullptr);

    void Initialisation(const QString& titre, const QStringList& tables_recettes, const QStringList& tables_depenses,
                        const QStringList& tables_opcompta, const QStringList& tables_clts,
                        const QStringList& tables_fourns, const QStringList& tables_imput);
    // The main window's entry: the tables the parameter file declares, shown modal.
    static void Ouvre();

    // Fills the setting labels and journal boxes from the settings file.
    void ChargeParamsCompta();
    void ModifParamsExport_Click();
    void ExportEcritures_Click();
    void ExportTiers_Click();
    void ExportCptesGene_Click();

    // The settings as the window shows them, the period and the options.
    ReglagesCompta Reglages() const;
    const ExportCompta& Export() const { return export_; }

    ControlDate* DateDebPeriode;
    ControlDate* DateFinPeriode;
    QLabel* FormatExport;
    QLabel *CodeVentes, *CodeAchats, *CodeBanque;
    QLabel *CpteTVA196C, *CpteTVA70C, *CpteTVA55C, *CpteTVAD, *Cpte512;
    QLabel *CpteProduit0, *CpteProduit1, *CpteImput, *LgCptesPrinc, *LgCptesTiers;
    QPushButton* ModifParamsExport;
    QCheckBox *ExportVentes, *ExportAchats, *ExportBanque, *Export1FichierParJournal, *ExportOpComptables;
    QPushButton* ExportEcritures;
    QRadioButton *OptionTousLesTiers, *OptionTiersPeriode;
    QPushButton* ExportTiers;
    QRadioButton *OptionTousLesGene, *OptionGenePeriode;
    QPushButton* ExportCptesGene;

private:
    void Affiche(const ParamsCompta& p);
    // The refusals that come before the file dialog; "" when the export may go on.
    QString Refus(bool longueur_ebp, bool periode) const;
    // The file chosen (with ".txt"), "" when cancelled.
    QString ChoisitFichier(const QString& propose) const;
    void Montre(const IssueCompta& issue);
    // One export: the refusals, the file dialog, the overwrite question, then the run.
    void Lance(bool longueur_ebp, bool periode, const QString& propose, const QString& titre_ecrase,
               const std::function<std::pair<QString, QString>(const QString&)>& chemins,
               const std::function<IssueCompta(const QString&)>& exporte);

    QString titre_;
    TablesCompta tables_;
    ExportCompta export_;
    bool initialise_ = false;
    bool opcompta_coche_ = false;
};
