#pragma once
// "Connexion en cours ...": asks the online backup service's authorisation page whether
// this user may back up or restore now, and stores its answer (the FTP access, the backup
// folder and date) in the settings of the run. In mode "RESTORE" it then lists the backups
// kept on the service's FTP server and lets the user pick the one to restore.
#include "backup/ServeurSauvegarde.h"

#include <QDialog>
#include <memory>

class QLabel;
class ClassTable;
class ControlTableur;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QFrame;
class ClassApplication;

class frmSauveAutorisation : public QDialog {
    Q_OBJECT
public:
    explicit frmSauveAutorisation(QWidget* parent = nullptr);

    void Initialisation(const QString& mode_SAVE_ou_RESTORE);
    // What both callers do: the settings of the run, their backup folder emptied first,
    // then the window shown modal over owner. Null without settings.
    static ClassApplication* Autorise(QWidget* owner, const QString& mode_SAVE_ou_RESTORE);
    // One text of the page (its title, or a status text).
    void TraiteTexte(const QString& texte);
    void Restaurer_Click();

    // A page that does not answer at all is given up after this delay.
    static int& DelaiMs();

    QLabel* LabMess = nullptr;
    QProgressBar* ProgressBarRecherche = nullptr;
    QFrame* FramePatientez = nullptr;
    // One row a backup date, the most recent first.
    ControlTableur* ListeSauvegardes = nullptr;
    std::shared_ptr<ClassTable> TableListe;
    QPushButton* Restaurer = nullptr;
    QPushButton* Annuler = nullptr;

    QString Email;
    QString Mode;
    bool Arret = false;
    // The server's files, as the last listing found them.
    QStringList Fichiers;

    // Closing: asks first while a command runs, then stops what runs.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Envoie();
    void PageRecue(QNetworkReply* reponse);
    void RechercheSauvegardes();
    void ChargeListeSauvegardes();
    void InitListeSauvegardes();
    static std::shared_ptr<ClassTable> CreeTableListeSauvegardes();

    QNetworkAccessManager* m_reseau = nullptr;
    std::unique_ptr<ServeurSauvegarde> m_serveur;
    bool m_verrou = false;
    bool m_envoye = false;
};
