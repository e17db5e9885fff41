#pragma once
// "Connexion Base MySql": runs one request to a server PHP page, shown modal by its caller.
// The page is fetched once; its answer ("ID=", "RES=OK", "RES=KO") is read from its title,
// or, for a page that answers by script in its status text, from the texts its script writes
// there, read from the page and never run. G_frmMain().G_OK_tmp, set true by the caller, comes back false on
// "RES=KO", an interruption, a network or HTTP error, the time-out, or an awaited answer
// that never came; ControlBD's G_NewIdSql takes an "ID=" answer. A request with a body
// (the login and password) is posted.
#include "web/RequetesMySql.h"

#include <QDialog>
#include <QString>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;

class frmMySql : public QDialog {
    Q_OBJECT
public:
    explicit frmMySql(QWidget* parent = nullptr);
    ~frmMySql() override;

    void Initialisation(const RequetesMySql::Requete& path_php, bool attente_result);

    // The limit of one request (60 s); tests shorten it.
    static int& DelaiMs();
    // The answer texts handled, for the trace.
    const QString& Trace() const { return m_trace; }

    QLabel* LabMess;
    QPushButton* Annuler;
    QTextBrowser* Page;
    QPlainTextEdit* trace;

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void Demarre();
    void PageRecue(QNetworkReply* reponse);
    void StatusTextChange(const QString& texte);
    void Fin(bool succes_attendu);
    void Journal(const QString& ligne);

    QString RequetePhp;
    QByteArray CorpsPhp;
    bool AttenteReponse = true;
    bool NavigationEnCours = false;
    bool TraceMySql = false;
    bool AnalyseEnCours = false;
    bool m_repondu = false;
    bool m_demarre = false;
    QString m_trace;
    QNetworkAccessManager* m_reseau = nullptr;
    QNetworkReply* m_reponse = nullptr;
};
