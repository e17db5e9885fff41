#pragma once
// "Restauration d'une sauvegarde": brings the application folder back to the online backup
// chosen in the list. For each saved file the version valid at that date is fetched into
// "RESTORE_" + YYMMDD; only files that came whole are put in place, all in one atomic
// replacement, and what could not be fetched is reported. The program's table cache and
// settings are then read again from the restored files.
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class ServeurSauvegarde;

class frmRestaureInternet : public QDialog {
    Q_OBJECT
public:
    explicit frmRestaureInternet(QWidget* parent = nullptr);

    // Neither parameter is used.
    void Initialisation(const QString& dossier_a_Restaurer, const QString& mode_PJ_ou_NORMAL);
    void Restaurer_Click();
    void Annuler_Click();

    QPushButton* Restaurer = nullptr;
    QLabel* mess_op = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QPushButton* Annuler = nullptr;
    QCheckBox* DetailsFichiers = nullptr;
    QListWidget* ListCmdesExecute = nullptr;
    QListWidget* ListMessages = nullptr;
    QPushButton* Quitter = nullptr;

    // The files that could not be fetched in the last run.
    QStringList Echecs;

    // Closing: asks first while a command runs, then stops what runs.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Statut(const QString& texte, const QColor& fond);
    void Repos();
    void Avance();

    bool m_arret = false;
    bool m_miseAJour = false;
    bool m_enCours = false;
    bool m_active = false;
    ServeurSauvegarde* m_serveur = nullptr;
};
