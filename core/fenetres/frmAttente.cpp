#include "core/fenetres/frmAttente.h"

#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "core/fenetres/frmWait.h"
#include "platform/Messages.h"
#include "platform/Processus.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// How often the program's end is looked for.
constexpr int IntervalleMs = 500;
} // namespace

frmAttente::frmAttente(QWidget* parent) : QDialog(parent ? parent : G_frmMain().Fenetre) {
    setWindowTitle(QStringLiteral("Attente"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(Twips::TailleVersPixels(6270, 1305));
    LabMess = new QLabel(QStringLiteral("Modification d'un document en cours ..."), this);
    LabMess->setObjectName(QStringLiteral("LabMess"));
    LabMess->setAlignment(Qt::AlignCenter);
    QFont police = LabMess->font();
    police.setPointSizeF(13.5);
    police.setBold(true);
    LabMess->setFont(police);
    auto* mise = new QVBoxLayout(this);
    mise->addWidget(LabMess);
}

void frmAttente::Initialisation(const QString& commande) {
    // The command line comes whole: it is taken apart as a shell would quote it, but
    // handed to the program as an argument list, never to a shell.
    QStringList morceaux = QProcess::splitCommand(commande);
    const QString programme = morceaux.isEmpty() ? QString() : morceaux.takeFirst();
    Initialisation(programme, morceaux);
}

void frmAttente::Initialisation(const QString& programme, const QStringList& arguments, const QString& dossier) {
    HabilleFenetreAttente(this, LabMess);

    m_programme = programme;
    m_arguments = arguments;
    m_dossier = dossier;
    if (const QWidget* principale = G_frmMain().Fenetre) setWindowIcon(principale->windowIcon());
}

void frmAttente::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Started once: the window becoming active again during the wait starts nothing more.
    if (m_demarre) return;
    m_demarre = true;
    QTimer::singleShot(0, this, [this] { Attend(); });
}

void frmAttente::Attend() {
    m_EnCours = false;
    m_Abandon = false;
    if (m_programme.isEmpty()) return;
    m_EnCours = true;
    QCoreApplication::processEvents();

    QPointer<frmAttente> moi(this);
    if (!moi) return;
    m_pid = Plateforme::Processus::LanceSuivi(m_programme, m_arguments, m_dossier);
    // A program that did not start is not waited for.
    while (moi && !m_Abandon && Plateforme::Processus::EstActif(m_pid)) {
        QEventLoop pause;
        m_pause = &pause;
        QTimer::singleShot(IntervalleMs, &pause, &QEventLoop::quit);
        pause.exec();
        if (moi) m_pause = nullptr;
    }
    if (!moi) return;
    m_EnCours = false;
    if (isVisible()) accept();
    QCoreApplication::processEvents();
}

void frmAttente::reject() {
    if (m_EnCours) {
        const Plateforme::Reponse r = Plateforme::MsgBox(
            QStringLiteral("Vous êtes en cours de modification d'un document !!\r\n"
                           "Si vous continuez, les modifications ne seront pas prises en compte.\r\n"
                           "VOULEZ-VOUS CONTINUER ?"),
            Plateforme::Boutons::OuiNon, QStringLiteral("Attention"), Plateforme::Reponse::Non, Plateforme::Icone::Aucune, this);
        if (r != Plateforme::Reponse::Oui) return;
        // The program goes on running; only the wait stops.
        m_Abandon = true;
        if (m_pause) m_pause->quit();
    }
    QDialog::reject();
}
