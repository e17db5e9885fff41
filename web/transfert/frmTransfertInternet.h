#pragma once
// The folder mirror window: sends a local folder tree to the FTP server, only the files
// changed since their last successful upload (ListeMiroir), one command per completion of
// the FTP session. Modes: "NORMAL" (the web site), "PJ" (attachments), "SAUVEGARDE" (the
// online backup). After a failed CD nothing of that visit is sent elsewhere: its uploads
// are skipped and counted as failed, and a run with failures says how many instead of
// reporting success (a backup then keeps its last date); a run whose connection or folder
// commands failed names their replies instead.
#include "web/ListeMiroir.h"
#include "web/SessionFTP.h"

#include <QDialog>

class ClassApplication;
class Navigateur;
class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

class frmTransfertInternet : public QDialog {
    Q_OBJECT
public:
    explicit frmTransfertInternet(QWidget* parent = nullptr);

    void Initialisation(const QString& dossier_a_transferer, const QString& mode_PJ_ou_NORMAL);

    QPushButton* Transferer;
    QRadioButton* OptionMAJ;
    QRadioButton* OptionAllTransfert;
    QCheckBox* CheckMajBD;
    QCheckBox* DetailsCommunication;
    QCheckBox* DetailsFichiers;
    QCheckBox* QueListeDossiers;
    QLabel* mess_op;
    QProgressBar* ProgressBar;
    QPushButton* Annuler;
    QPushButton* Enregistrer_dossiers;
    QPlainTextEdit* DossiersATransferer;
    QListWidget* ListCmdesExecute;
    QListWidget* ListMessages;
    QPushButton* Quitter;
    Navigateur* WebBrowser1 = nullptr;

    SessionFTP Session;
    QString DossierSource;
    QString ModeTransfert;
    // Uploads refused by the server or skipped after a failed CD, in the last run.
    int NbEchecs = 0;
    // The last run ended with every file sent, or with nothing to send: what the attachments'
    // caller waits for before it sends anything that names them.
    bool Complet = false;

    void Transferer_Click();
    void Layout();

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void ExecuteCommandeSuivante();
    void SurEtat(short etat);
    void FinDuMode();
    // Whether a failed command is only a folder that is already on the server.
    static bool DossierDejaLa(bool mkdir, int code);
    // The end message's list of the failed commands' replies.
    QString CommandesEchouees() const;
    void OuvrePageApresTransfert();
    void RetablitBoutons();
    void Statut(const QString& texte, const QColor& fond);
    QString FichierDossiers() const;
    // An end message of the run, with the notice of a login sent in plain text.
    QString Fin(const QString& message) const { return SessionFTP::FinAvecNotice(message, m_clair); }

    ListeMiroir m_liste;
    // The line said when a login of the run went in plain text; empty otherwise.
    QString m_clair;
    bool EnPreparation = false;
    bool m_active = false;
    // After a failed CD: the commands of that visit still to skip (CD in, CDUP out).
    int m_sautVisite = 0;
    // The replies of the commands of the run that failed without a file of their own (the
    // connection, a folder), each once.
    QStringList m_erreurs;
};
