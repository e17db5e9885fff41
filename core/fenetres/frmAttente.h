#pragma once
// The wait window: starts an outside program (a document being edited, for instance) when
// it is shown, stays until that program ends, and lets the user give up waiting, which
// leaves the program running. Shown modal by its caller; the modal display returns when
// the program has ended or the user gave up.
#include <QDialog>
#include <QStringList>

class QEventLoop;
class QLabel;

class frmAttente : public QDialog {
    Q_OBJECT
public:
    explicit frmAttente(QWidget* parent = nullptr);

    // A whole command line, split into the program and its arguments (no shell runs it).
    void Initialisation(const QString& commande);
    // The program and its arguments as they are; dossier is its working folder (local
    // paths).
    void Initialisation(const QString& programme, const QStringList& arguments, const QString& dossier = QString());

    // The program has started and is waited for.
    bool EnCours() const { return m_EnCours; }
    // The user gave up waiting.
    bool Abandon() const { return m_Abandon; }
    // The process waited for; 0 before the start or when nothing was started to watch.
    qint64 ProcessusSuivi() const { return m_pid; }

    QLabel* LabMess = nullptr;

    // Every closing asks first while the program runs.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Attend();

    QString m_programme;
    QStringList m_arguments;
    QString m_dossier;
    bool m_EnCours = false;
    bool m_Abandon = false;
    bool m_demarre = false;
    qint64 m_pid = 0;
    QEventLoop* m_pause = nullptr;
};
