#pragma once
// "Transfert FTP": sends one or two files to the FTP server of the Internet settings, or
// fetches them, as one modal step of its caller. Showing the window starts the transfer;
// it hides itself once done. G_frmMain().G_OK_tmp, set true by the caller, comes back false
// when the transfer was refused, failed or stopped: a failed CD, PUT or GET counts, so that
// no caller reads a missing or stale file. A GET lands under its name only once complete,
// and nothing is sent after a failed CD.
#include "web/SessionFTP.h"

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

class frmTransfertFTP : public QDialog {
    Q_OBJECT
public:
    explicit frmTransfertFTP(QWidget* parent = nullptr);

    void Initialisation(const QString& PUT_ou_GET, const QString& fichier_internet, const QString& rep_internet,
                        const QString& fichier_local, const QString& rep_local);
    void Initialisation2(const QString& PUT_ou_GET, const QString& fichier_internet, const QString& fichier_internet2,
                         const QString& rep_internet, const QString& fichier_local, const QString& fichier_local2,
                         const QString& rep_local);

    QPushButton* Annuler;
    QProgressBar* ProgressBar;
    QPushButton* Quitter;
    QLabel* mess_op;
    QListWidget* ListMessages;
    SessionFTP Session;
    bool ModeTrace = false;

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void DemarreTransfert();
    void GenereListeCommandes();
    void ExecuteCommandeSuivante();
    void SurEtat(short etat);
    void Trace(const QString& ligne);
    void Boutons(bool en_cours);
    bool AccepteFermeture();

    QString m_repertoireFTP;
    QString PUT_ou_GET, rep_local, rep_internet;
    QString fichier_local, fichier_internet, fichier_local2, fichier_internet2;
    bool m_demarre = false;
};
