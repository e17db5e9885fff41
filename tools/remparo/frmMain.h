#pragma once
// Remparo's window: the list of folders to back up, the target folder, and the progress of
// a run. The copying itself is MoteurSauvegarde's; this window shows what it reports.
#include "tools/remparo/Sauvegarde.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace Remparo {

class frmMain : public QWidget, private Observateur {
    Q_OBJECT
public:
    // dossierProgramme: where "desc_save.txt" lives (program form); ligneCommande: the
    // program's arguments as one text ("GO", in any case, runs the backup at once).
    frmMain(const QString& dossierProgramme, const QString& ligneCommande, QWidget* parent = nullptr);

    // The window's load: reads the settings, fills the window, shows it, and with "GO"
    // starts the run as soon as pending events have run.
    void Form_Load();

    void CopyFichier(const QString& source, const QString& dest);
    static bool DossierExist(const QString& path_fichier) { return Remparo::DossierExist(path_fichier); }
    static bool FichierExist(const QString& path_fichier) { return Remparo::FichierExist(path_fichier); }
    static QString BaseName(const QString& path_fichier) { return Remparo::BaseName(path_fichier); }

    void AddDossier_Click();
    void DelDossier_Click();
    void Parcourir_Click();
    void Valider_Click();
    void Sauvegarder_Click();
    void Annuler_Click();
    void Quitter_Click();

    // "GO" on the command line: no question is asked; what would have been shown goes
    // into the report (the trace box and the standard error), and the run ends the
    // program with its exit status.
    bool ModeAutomatique() const;
    QString FichierReglages() const;
    const QStringList& Sources() const { return m_sources; }
    const QString& Cible() const { return m_cible; }
    bool ParametresModifies() const { return m_modifies; }
    const Bilan& DernierBilan() const { return m_bilan; }

    // Opens the folder picker with an empty start folder; "" when nothing was chosen.
    // Tests replace it.
    std::function<QString()> ChoisitDossier;

    QLabel* Label1;
    QTableWidget* MSFlexGrid_TabSave;
    QPushButton* AddDossier;
    QPushButton* DelDossier;
    QLabel* FichierEnCours;
    QLabel* Label2;
    QLineEdit* NomDossierSave;
    QPushButton* Parcourir;
    QPushButton* Valider;
    QPushButton* Sauvegarder;
    QPushButton* Annuler;
    QGroupBox* FrameSaveEnCours;
    QLabel* MessOp;
    QLabel* TotalFichiers;
    QProgressBar* ProgressBarSave;
    QListWidget* ListFichiersCopies;
    QLabel* FichiersCrees;
    QLabel* FichiersModifies;
    QPushButton* Quitter;
    QPlainTextEdit* Trace;

signals:
    // An unattended run has ended: 0 when everything was backed up.
    void FinAutomatique(int code);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void AfficheListeDossiers();
    void ReprendListeDuTableau();
    void AjouteLigne(const QString& dossier);
    bool EnregistreReglages();
    void LanceSauvegarde();
    void Rapporte(const QString& texte);
    void Avertit(const QString& texte);

    // Observateur
    void Message(const QString& texte) override;
    bool Question(const QString& texte, const QString& titre) override;
    void Statut(const QString& texte, Etat etat) override;
    void DebutCopie() override;
    void AfficheProgression() override;
    void LabelTotal(const QString& texte) override;
    void Progression(int fait, int total) override;
    void LabelCrees(const QString& texte) override;
    void LabelModifies(const QString& texte) override;
    void MontreFichierEnCours(const QString& source) override;
    void FichierCopie(const QString& ligne) override;
    void AjouteTrace(const QString& ligne) override;
    bool Evenements() override;

    QString m_dossierProgramme;
    QString m_ligneCommande;
    QStringList m_sources;
    QString m_cible;
    bool m_modifies = false;
    bool m_enCours = false;
    bool m_arretDemande = false;
    bool m_sansQuestion = false;
    MoteurSauvegarde m_moteur;
    Bilan m_bilan;
};

// The program's start-up once its application object exists (Plateforme::PrepareOutil).
void PrepareApplication();

} // namespace Remparo
