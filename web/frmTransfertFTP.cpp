/*
 * Runs an FTP transfer as a queue of text commands, one at a time, while a modal window shows its
 * progress. The caller gives the direction and the files through Initialisation or
 * Initialisation2, then shows the window, which starts the work by itself. DemarreTransfert checks
 * the settings, builds the queue and launches the first command. After that the session's state
 * changes drive everything: a finished or failed command makes SurEtat launch the next one, until
 * the queue is empty or a stop is asked. The outcome goes back through G_OK_tmp, which this code
 * sets to false on trouble and never to true.
 */
#include "platform/Couleurs.h"
#include "platform/fenetres/Fond.h"
#include "web/frmTransfertFTP.h"

#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/services/DiversParametres.h"
#include "core/services/Look.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace Plateforme;
using namespace CommandesFTP;

namespace {
const QString Attention = QStringLiteral("Attention");
void Place(QWidget* w, int gauche, int haut, int largeur, int hauteur) {
    w->setGeometry(Twips::RectVersPixels(gauche, haut, largeur, hauteur));
}
// Lets pending events run, so that a new label is painted and a click on Annuler is taken into
// account between two steps.
void Cede() { QCoreApplication::processEvents(); }
} // namespace

frmTransfertFTP::frmTransfertFTP(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Transfert FTP"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::TailleVersPixels(5880, 6795));
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    Quitter = new QPushButton(QStringLiteral("Quitter"), this);
    for (QPushButton* b : {Annuler, Quitter}) {
        QPalette pal = b->palette();
        pal.setColor(QPalette::Button, Qt::white);
        b->setPalette(pal);
        // Keeps the Enter key from pressing one of these buttons by default.
        b->setAutoDefault(false);
    }
    ProgressBar = new QProgressBar(this);
    ProgressBar->setTextVisible(false);
    mess_op = new QLabel(this);
    mess_op->setAlignment(Qt::AlignCenter);
    mess_op->setFrameShape(QFrame::Box);
    mess_op->setAutoFillBackground(true);
    ListMessages = new QListWidget(this);
    // Positions are in twips. The right-hand buttons, the bar and the list share one right edge:
    // 4440 + 1215 = 120 + 5535 = 5655.
    Place(Annuler, 4440, 120, 1215, 375);
    Place(ProgressBar, 120, 600, 5535, 255);
    Place(Quitter, 4440, 960, 1215, 375);
    Place(mess_op, 120, 1000, 4155, 315);
    Place(ListMessages, 120, 1440, 5535, 4815);
    // Only raises a flag, which ExecuteCommandeSuivante reads before each command. The command
    // already running is not cut short.
    connect(Annuler, &QPushButton::clicked, this, [this] { Session.ArretDemande = true; });
    connect(Quitter, &QPushButton::clicked, this, &QDialog::close);
    connect(&Session.Internet, &InternetFTP::StateChanged, this, &frmTransfertFTP::SurEtat);
    connect(&Session.Internet, &InternetFTP::LoginEnClair, this, [this] { Trace(Session.TexteLoginEnClair()); });
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

void frmTransfertFTP::Initialisation(const QString& sens, const QString& f_internet, const QString& r_internet,
                                     const QString& f_local, const QString& r_local) {
    // The empty second local name is what tells GenereListeCommandes that there is a single file.
    Initialisation2(sens, f_internet, QString(), r_internet, f_local, QString(), r_local);
}

void frmTransfertFTP::Initialisation2(const QString& sens, const QString& f_internet, const QString& f_internet2,
                                      const QString& r_internet, const QString& f_local, const QString& f_local2,
                                      const QString& r_local) {
    // The settings are copied here, so a later change to them does not affect this window's
    // transfer.
    if (const auto& a = G_frmMain().G_Application) {
        Session.host = a->HostNameFTP;
        Session.port = a->PortFTP;
        Session.user = a->UserIdFTP;
        Session.password = a->PassWordFTP;
        m_repertoireFTP = a->RepertoireFTP;
        ModeTrace = a->ModeTraceFTP;
    }
    PUT_ou_GET = sens;
    fichier_internet = f_internet;
    fichier_internet2 = f_internet2;
    rep_internet = r_internet;
    fichier_local = f_local;
    fichier_local2 = f_local2;
    rep_local = r_local;
}

void frmTransfertFTP::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // One window makes one transfer: being shown again does not start another.
    if (m_demarre) return;
    m_demarre = true;
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    if (!ModeTrace) {
        ListMessages->hide();
        // Without the trace the window stops above the hidden list: Quitter ends at 960 + 375 =
        // 1335 twips and the list would begin at 1440, so a height of 2000 keeps the rest visible.
        setFixedSize(width(), Twips::VersPixels(2000));
    }
    Session.ArretDemande = false;
    Session.InitTexteEtats();
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    Boutons(false);
    // Waits for the event loop, so the window's showing is finished before any message box or
    // command starts.
    QTimer::singleShot(0, this, &frmTransfertFTP::DemarreTransfert);
}

void frmTransfertFTP::Boutons(bool en_cours) {
    Quitter->setEnabled(!en_cours);
    Annuler->setEnabled(en_cours);
}

void frmTransfertFTP::Trace(const QString& ligne) {
    // Inserted at the top: the latest line is read first.
    if (ModeTrace) ListMessages->insertItem(0, ligne);
}

void frmTransfertFTP::DemarreTransfert() {
    // The tests run in this order and the first one that applies gives the message, so one refusal
    // is reported at a time.
    const QString refus = fichier_internet.isEmpty()      ? QStringLiteral("Aucun fichier à transférer !!")
                          : Session.host.isEmpty()        ? QStringLiteral("Indiquer le HostName FTP dans les paramètres Internet !!")
                          : Session.user.isEmpty()        ? QStringLiteral("Indiquer le UserId FTP dans les paramètres Internet !!")
                          : Session.password.isEmpty()    ? QStringLiteral("Indiquer le PassWord FTP dans les paramètres Internet !!")
                                                          : QString();
    if (!refus.isEmpty()) {
        // Nothing was transferred: the caller must not go on as if it had been.
        G_frmMain().G_OK_tmp = false;
        MsgBox(refus, Boutons::OK, Attention, Icone::Aucune, this);
        Boutons(false);
        return;
    }
    Boutons(true);
    Session.ArretDemande = false;
    mess_op->setText(QStringLiteral("Préparation du transfert ..."));
    Cede();
    GenereListeCommandes();
    mess_op->setText(QStringLiteral("Transfert en cours ..."));
    Cede();
    // The range is the number of commands, taken before the queue is consumed. With both remote
    // folders set and one file, the queue is MKDIR, CD, CD and PUT or GET: four steps.
    ProgressBar->setRange(0, int(Session.ListeCommandesFTP.size()));
    ProgressBar->setValue(0);
    // An empty local folder is allowed and skips the existence test; a folder that is named must
    // exist.
    const QString dossier = rep_local.isEmpty() ? QString() : Divers::CheminAbsolu(rep_local);
    if (!rep_local.isEmpty() && !Divers::DossierExiste(dossier)) {
        G_frmMain().G_OK_tmp = false;
        MsgBox(QStringLiteral("Erreur lors du transfert FTP"), Boutons::OK, Attention, Icone::Aucune, this);
        Boutons(false);
        return;
    }
    // The folder and the session have to be ready before the first command, which uses them.
    Session.Internet.DossierLocal = dossier;
    Session.PrepareSessionFTP();
    ExecuteCommandeSuivante();
}

void frmTransfertFTP::GenereListeCommandes() {
    QStringList& l = Session.ListeCommandesFTP;
    l.clear();
    // MKDIR comes before CD so that the folder exists on a first transfer. The second CD starts
    // from where the first one led, so a relative rep_internet is taken inside the settings'
    // folder.
    if (!m_repertoireFTP.isEmpty()) l << Mkdir(m_repertoireFTP) << Cd(m_repertoireFTP);
    if (!rep_internet.isEmpty()) l << Cd(rep_internet);
    const bool envoi = PUT_ou_GET == QLatin1String("PUT");
    // Put takes the local name first and Get the remote one: source, then destination. Any
    // direction other than "PUT" is handled as a fetch.
    l << (envoi ? Put(fichier_local, fichier_internet) : Get(fichier_internet, fichier_local));
    if (!fichier_local2.isEmpty())
        l << (envoi ? Put(fichier_local2, fichier_internet2) : Get(fichier_internet2, fichier_local2));
}

// Launches at most one queued command and returns; SurEtat calls it again when that command ends.
void frmTransfertFTP::ExecuteCommandeSuivante() {
    // Tested before the empty queue, so a stop asked during the last command is still reported as
    // a stop and not as a completed transfer.
    if (Session.ArretDemande) {
        Session.Lance(QStringLiteral("CLOSE"));
        G_frmMain().G_OK_tmp = false;
        MsgBox(QStringLiteral("Transfert arrêté par l'utilisateur !!"), Boutons::OK, Attention, Icone::Aucune, this);
        Boutons(false);
        return;
    }
    if (Session.ListeCommandesFTP.isEmpty()) {
        Trace(QStringLiteral("CLOSE"));
        Session.Lance(QStringLiteral("CLOSE"));
        mess_op->setText(QStringLiteral("Transfert terminé ..."));
        Cede();
        Boutons(false);
        // Hiding ends the modal display: the caller goes on.
        hide();
        return;
    }
    // Stored before the launch because SurEtat reads it to know which command has failed.
    Session.CommandeEnCours = Session.ListeCommandesFTP.takeFirst();
    Trace(Session.CommandeEnCours);
    ProgressBar->setValue(ProgressBar->value() + 1);
    ProgressBar->repaint();
    Cede();
    Session.Lance(Session.CommandeEnCours);
}

// State 11 is treated as a failure and state 12 as a normal end; both move the queue on, while
// other states are only traced.
void frmTransfertFTP::SurEtat(short etat) {
    Trace(Session.Etat(etat));
    if (etat == 11) {
        const QString mot = Session.CommandeEnCours.section(' ', 0, 0);
        // An existing folder refuses its MKDIR: that one is expected.
        if (mot != QLatin1String("MKDIR")) {
            Trace(Session.TexteReponse());
            // A failed PUT or GET marks the whole transfer as failed, yet a second file is still
            // tried. After a failed CD the cleared queue makes the next call close the session and
            // hide the window, with this false value kept for the caller.
            G_frmMain().G_OK_tmp = false;
            // What follows a failed CD would land in another folder.
            if (mot == QLatin1String("CD")) Session.ListeCommandesFTP.clear();
        }
    }
    if (etat == 12 || etat == 11) ExecuteCommandeSuivante();
}

// Returns false only when a command is running and the user does not confirm the stop. A confirmed
// stop is recorded in G_OK_tmp before the session is closed, so the caller sees an incomplete
// transfer.
bool frmTransfertFTP::AccepteFermeture() {
    if (Session.Internet.StillExecuting()) {
        if (MsgBox(QStringLiteral("Transfert en cours ... Confirmez-vous l'arrêt du transfert FTP ?"), Boutons::OuiNon,
                   QStringLiteral("ATTENTION"), Icone::Aucune, this) != Reponse::Oui)
            return false;
        G_frmMain().G_OK_tmp = false;
        Session.Lance(QStringLiteral("CLOSE"));
    }
    // Reached by each accepted closing, even with nothing running. The normal end of a transfer
    // hides the window directly and does not pass through here.
    Divers::VaDossierAppli();
    return true;
}

void frmTransfertFTP::reject() {
    // Quitter is disabled during a transfer, but Escape and the title bar's close button still
    // lead here, hence the question. A refusal skips the base call and the window stays open.
    if (AccepteFermeture()) QDialog::reject();
}
