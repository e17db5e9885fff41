/*
 * Uploads a local folder over FTP as a chain of commands driven by the session's state changes.
 * Transferer_Click checks the settings, has Miroir build and shorten the command list, then
 * launches the first command and returns. From there SurEtat records the outcome of each command
 * and calls ExecuteCommandeSuivante for the next, until the list is empty and FinDuMode reports by
 * mode. The steps share Session, m_liste and the failure records, which each run resets. Annuler
 * only raises Session.ArretDemande, which is tested between steps, and Initialisation has to come
 * before the window is shown, as two modes start on their own.
 */
#include "platform/Couleurs.h"
#include "web/transfert/frmTransfertInternet.h"

#include "core/Dates.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversParametres.h"
#include "core/services/Look.h"
#include "core/services/MultiUser.h"
#include "engine/ControlBD.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/navigateur/Navigateur.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

using namespace Plateforme;

namespace {
const QString Attention = QStringLiteral("Attention");
// Positions and sizes are in twips (1440 to the inch), relative to the widget's parent.
void Place(QWidget* w, int gauche, int haut, int largeur, int hauteur) {
    w->setGeometry(Twips::RectVersPixels(gauche, haut, largeur, hauteur));
}
// Lets a click on Annuler be handled in the middle of a long step, which is why the callers test
// Session.ArretDemande after it.
void Cede() { QCoreApplication::processEvents(); }
// A child widget does not paint its own background by default: without setAutoFillBackground the
// white would not show.
void Blanc(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Button, Qt::white);
    pal.setColor(QPalette::WindowText, Couleurs::VersQColor(0x800000));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}
} // namespace

frmTransfertInternet::frmTransfertInternet(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Transfert sur Internet ..."));
    resize(Twips::TailleVersPixels(8745, 9735));
    auto* cadre = new QWidget(this);
    Place(cadre, 120, 120, 8415, 4695);
    Blanc(cadre);
    Transferer = new QPushButton(QStringLiteral("Transférer"), cadre);
    Transferer->setCursor(Qt::PointingHandCursor);
    Place(Transferer, 6120, 480, 1725, 645);
    OptionMAJ = new QRadioButton(QStringLiteral("Transférer seulement les mises à jour"), cadre);
    Place(OptionMAJ, 360, 1440, 3375, 255);
    // Both radio buttons have the same parent, so Qt lets only one be checked. Transferer_Click
    // reads OptionAllTransfert alone.
    OptionMAJ->setChecked(true);
    OptionAllTransfert = new QRadioButton(QStringLiteral("Tout retransférer"), cadre);
    Place(OptionAllTransfert, 360, 1680, 2655, 255);
    CheckMajBD = new QCheckBox(QStringLiteral("Mettre à jour la base\nde données suite\nau transfert"), cadre);
    Place(CheckMajBD, 3840, 1320, 2175, 615);
    DetailsCommunication = new QCheckBox(QStringLiteral("Détail communication"), cadre);
    // The right column takes the frame's width left of its edge, so its captions show whole.
    Place(DetailsCommunication, 6030, 1440, 2385, 255);
    DetailsFichiers = new QCheckBox(QStringLiteral("Détail des fichiers transmis"), cadre);
    Place(DetailsFichiers, 6030, 1680, 2385, 255);
    QueListeDossiers = new QCheckBox(QStringLiteral("Uniquement liste dossiers"), cadre);
    Place(QueListeDossiers, 6030, 1920, 2385, 255);
    for (QWidget* w : std::initializer_list<QWidget*>{OptionMAJ, OptionAllTransfert, CheckMajBD, DetailsCommunication,
                                                      DetailsFichiers, QueListeDossiers})
        Blanc(w);
    mess_op = new QLabel(cadre);
    mess_op->setAlignment(Qt::AlignCenter);
    mess_op->setFrameShape(QFrame::Box);
    mess_op->setAutoFillBackground(true);
    Place(mess_op, 960, 2040, 4455, 315);
    ProgressBar = new QProgressBar(cadre);
    ProgressBar->setTextVisible(false);
    Place(ProgressBar, 360, 2520, 5775, 375);
    Annuler = new QPushButton(QStringLiteral("Annuler"), cadre);
    Place(Annuler, 6240, 2520, 1215, 375);
    auto* label1 = new QLabel(QStringLiteral("Liste des dossiers à transférer"), cadre);
    Place(label1, 360, 3000, 2355, 255);
    Enregistrer_dossiers = new QPushButton(QStringLiteral("Enregistrer par défaut les dossiers ci-dessous"), cadre);
    Place(Enregistrer_dossiers, 2760, 3000, 3735, 255);
    DossiersATransferer = new QPlainTextEdit(cadre);
    Place(DossiersATransferer, 360, 3240, 7695, 1335);
    ListCmdesExecute = new QListWidget(this);
    Place(ListCmdesExecute, 120, 4920, 8415, 1815);
    ListMessages = new QListWidget(this);
    Place(ListMessages, 120, 6840, 8415, 1815);
    Quitter = new QPushButton(QStringLiteral("Quitter"), this);
    Place(Quitter, 7320, 8760, 1215, 375);
    for (QPushButton* b : {Annuler, Enregistrer_dossiers, Quitter}) {
        Blanc(b);
        // In a dialog, push buttons are auto-default unless told otherwise, and the Enter key
        // could press one of them.
        b->setAutoDefault(false);
    }
    Transferer->setAutoDefault(false);

    connect(Transferer, &QPushButton::clicked, this, &frmTransfertInternet::Transferer_Click);
    connect(Annuler, &QPushButton::clicked, this, [this] {
        // Nothing is stopped here: the run sees the flag at its next test, and the coloured text
        // covers the wait until then.
        Session.ArretDemande = true;
        Statut(QStringLiteral("ANNULATION en cours: veuillez patienter ..."), Couleurs::VersQColor(0x00FFFF));
    });
    // close() on a visible dialog goes through reject(), which asks before it breaks off a
    // transfer.
    connect(Quitter, &QPushButton::clicked, this, &QDialog::close);
    connect(DetailsCommunication, &QCheckBox::clicked, this, &frmTransfertInternet::Layout);
    connect(DetailsFichiers, &QCheckBox::clicked, this, &frmTransfertInternet::Layout);
    // The edit box uses "\n" and the file "\r\n"; Initialisation turns them back when it reads the
    // list.
    connect(Enregistrer_dossiers, &QPushButton::clicked, this,
            [this] { Divers::EcritFichierTexte(DossiersATransferer->toPlainText().replace('\n', "\r\n"), FichierDossiers()); });
    // This connection keeps the run going: without it no command after the first would be
    // launched.
    connect(&Session.Internet, &InternetFTP::StateChanged, this, &frmTransfertInternet::SurEtat);
    // The notice is kept for the whole run, because Fin() adds it to the end message.
    connect(&Session.Internet, &InternetFTP::LoginEnClair, this, [this] {
        m_clair = Session.TexteLoginEnClair();
        ListCmdesExecute->insertItem(0, m_clair);
    });

    // Load.
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    setPalette(fond);
    setAutoFillBackground(true);
    Session.ArretDemande = false;
    Session.InitTexteEtats();
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    Annuler->setEnabled(false);
    // Replaces the size set above by the one that fits the unchecked boxes. It comes before the
    // centring, which uses the final size.
    Layout();
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

// The user's name is part of the file name, so each user keeps a separate default folder list.
QString frmTransfertInternet::FichierDossiers() const {
    return G_frmMain().G_AppPath + QStringLiteral("\\ParamDossiers_") + MultiUser::G_Utilisateur;
}

// To be called before the window is shown, since showEvent reads the mode to decide on an
// automatic start. An empty folder returns before the mode is set, and Transferer_Click refuses to
// run without a folder.
void frmTransfertInternet::Initialisation(const QString& dossier, const QString& mode) {
    DossierSource = dossier;
    if (DossierSource.isEmpty()) {
        MsgBox(QStringLiteral("le dossier à transférer n'est pas initialisé"), Boutons::OK, QString(), Icone::Aucune, this);
        return;
    }
    // A relative name is taken from the application's folder: "SITE" becomes AppPath\SITE. An
    // absolute path, or a name that ends with '\', is kept as it stands.
    if (!DossierSource.endsWith('\\') && !Divers::EstCheminAbsolu(DossierSource))
        DossierSource = G_frmMain().G_AppPath + '\\' + DossierSource;
    ModeTransfert = mode;
    setWindowTitle(mode == QLatin1String("PJ")           ? QStringLiteral("Transfert des pièces jointes sur Internet ...")
                   : mode == QLatin1String("SAUVEGARDE") ? QStringLiteral("Sauvegarde sur un serveur Vellacorde ...")
                                                         : QStringLiteral("Transfert sur Internet ..."));
    const auto& a = G_frmMain().G_Application;
    // The box can be ticked only when the application has a page to open after the transfer, and
    // never for a backup.
    const bool page = a && !a->PathPhpApresTransfert.isEmpty() && mode != QLatin1String("SAUVEGARDE");
    CheckMajBD->setChecked(page);
    CheckMajBD->setEnabled(page);
    if (mode == QLatin1String("SAUVEGARDE")) {
        CheckMajBD->hide();
        DetailsCommunication->hide();
    }
    // If the user's list cannot be read, for instance because none was saved yet, the box keeps
    // its content and the window opens all the same.
    try {
        DossiersATransferer->setPlainText(Divers::LitFichierTexte(FichierDossiers()).replace("\r\n", "\n"));
    } catch (const Divers::ErreurFichier&) {
    }
}

// A show event can come again after the window was hidden, so m_active keeps the automatic start
// to the first one. The zero timer puts the run after the display, inside the event loop: a run
// with nothing to send may close the dialog at once.
void frmTransfertInternet::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (m_active) return;
    m_active = true;
    if (ModeTransfert == QLatin1String("SAUVEGARDE") || ModeTransfert == QLatin1String("PJ"))
        QTimer::singleShot(0, this, &frmTransfertInternet::Transferer_Click);
}

// Heights are added up in twips from the lists shown. With no list the window is 4920 + 1000 =
// 5920 high, with one 4920 + 1815 + 1100 = 7835, with both 9750. When only the messages are shown
// they move up to 4920, where the file log would be.
void frmTransfertInternet::Layout() {
    const int haut_fichiers = 4920, h_liste = 1815;
    int h = 0;
    // The page shown after a run takes the file log's room, which it covers.
    const bool page = WebBrowser1 && !WebBrowser1->isHidden();
    const bool c = DetailsCommunication->isChecked(), f = DetailsFichiers->isChecked() || page;
    if (c && f) {
        Place(ListMessages, 120, haut_fichiers + h_liste + 100, 8415, h_liste);
        h = haut_fichiers + h_liste + 100 + h_liste + 1100;
    } else if (f) {
        h = haut_fichiers + h_liste + 1100;
    } else if (c) {
        Place(ListMessages, 120, haut_fichiers, 8415, h_liste);
        h = haut_fichiers + h_liste + 1100;
    } else {
        h = haut_fichiers + 1000;
    }
    ListCmdesExecute->setVisible(f && !page);
    ListMessages->setVisible(c);
    // The file log keeps its geometry while hidden, so it can still give the page its place.
    if (page) WebBrowser1->setGeometry(ListCmdesExecute->geometry());
    Place(Quitter, 7320, h - 375 - 600, 1215, 375);
    setFixedSize(Twips::TailleVersPixels(8745, h));
}

void frmTransfertInternet::Statut(const QString& texte, const QColor& fond) {
    mess_op->setText(texte);
    QPalette pal = mess_op->palette();
    pal.setColor(QPalette::Window, fond);
    mess_op->setPalette(pal);
}

// Enabling Transferer is what allows another run, since Transferer_Click returns while it is
// disabled.
void frmTransfertInternet::RetablitBoutons() {
    for (QWidget* w : std::initializer_list<QWidget*>{Transferer, Quitter, OptionMAJ, OptionAllTransfert}) w->setEnabled(true);
    Annuler->setEnabled(false);
    Statut(QString(), Qt::white);
}

// Prepares a run and launches its first command; the transfer itself goes on after the return,
// through SurEtat. EnPreparation covers the preparation, during which events are let through, and
// each early return has to clear it or no later run could start.
void frmTransfertInternet::Transferer_Click() {
    // A run under way keeps Transferer disabled: a second start (activation, click) waits.
    if (EnPreparation || !Transferer->isEnabled()) return;
    EnPreparation = true;
    if (WebBrowser1 && !WebBrowser1->isHidden()) {
        WebBrowser1->hide();
        Layout();
    }
    const auto fin = [this] {
        Statut(QString(), Qt::white);
        EnPreparation = false;
    };
    if (DossierSource.isEmpty()) {
        MsgBox(QStringLiteral("Indiquer le dossier à transférer dans les paramètres Internet !!"), Boutons::OK, Attention,
               Icone::Aucune, this);
        EnPreparation = false;
        return;
    }
    // With no application loaded a default one stands in, so the settings can be read below
    // without a null test.
    static const ClassApplication vide;
    const ClassApplication& a = G_frmMain().G_Application ? *G_frmMain().G_Application : vide;
    const bool sauvegarde = ModeTransfert == QLatin1String("SAUVEGARDE");
    Session.host = sauvegarde ? a.Archivage_HostFTP : a.HostNameFTP;
    Session.port = sauvegarde ? QString() : a.PortFTP;
    Session.user = sauvegarde ? a.Archivage_UserFTP : a.UserIdFTP;
    Session.password = sauvegarde ? a.Archivage_PassFTP : a.PassWordFTP;
    // Only the first missing setting is named, in the order host, user, password. The test comes
    // before the buttons change, so a refusal has none to restore.
    const QString refus = Session.host.isEmpty()       ? QStringLiteral("HostName FTP absent !!")
                          : Session.user.isEmpty()     ? QStringLiteral("User FTP absent !!")
                          : Session.password.isEmpty() ? QStringLiteral("PassWord FTP absent !!")
                                                       : QString();
    if (!refus.isEmpty()) {
        MsgBox(refus, Boutons::OK, Attention, Icone::Aucune, this);
        EnPreparation = false;
        return;
    }
    Transferer->setEnabled(false);
    Quitter->setEnabled(false);
    Annuler->setEnabled(true);
    OptionMAJ->setEnabled(false);
    OptionAllTransfert->setEnabled(false);
    Session.ArretDemande = false;
    NbEchecs = 0;
    // Goes false before anything is prepared, so a run that is cancelled or refused later on is
    // not taken for a complete one.
    Complet = false;
    m_clair.clear();
    m_sautVisite = 0;
    m_erreurs.clear();

    // The list is a member because SurEtat and ExecuteCommandeSuivante still need its folders
    // after this method has returned. It starts afresh so that nothing of the last run remains.
    ListeMiroir& l = m_liste;
    l = ListeMiroir();
    l.ModeTransfert = ModeTransfert;
    l.DossierSource = DossierSource;
    l.DossierMiroir = Miroir::DossierMiroirDe(ModeTransfert, DossierSource);
    l.RepertoireBase = sauvegarde ? a.Archivage_RepFTP : a.RepertoireFTP;
    l.DossierPJ = a.DossierPJ;
    l.ArchivageDossier = a.Archivage_Dossier;
    l.ArchivageDate = a.Archivage_Date;
    for (const QString& p : a.ListeSsDossiersPasTransferer) l.PasTransferer << p;
    // Tables without a folder are passed over and a shared folder is listed once: two tables in
    // "VENTES" give one entry.
    for (const auto& t : G_frmMain().G_ListeTables)
        if (t && !t->dossier.isEmpty() && !l.DossiersTables.contains(t->dossier)) l.DossiersTables << t->dossier;
    l.QueListeDossiers = QueListeDossiers->isChecked();
    l.DossiersATransferer = DossiersATransferer->toPlainText().replace('\n', "\r\n");
    l.ToutRetransferer = OptionAllTransfert->isChecked();
    // A pointer rather than a copy, so that the list building sees a cancel that arrives while it
    // runs.
    l.ArretDemande = &Session.ArretDemande;
    l.Cede = [this] {
        repaint();
        Cede();
    };
    l.Statut = [this](const QString& t) { Statut(t, Qt::white); };
    l.Progres = [this](int v, int m) {
        // The maximum is at least 1: with a range of 0 to 0 Qt would show a busy indicator instead
        // of a progress.
        ProgressBar->setRange(0, std::max(m, 1));
        ProgressBar->setValue(v);
    };

    Disque::CreeDossier(l.DossierMiroir);
    if (!sauvegarde) Disque::CreeDossier(DossierSource + QStringLiteral("_INTERNET2"));
    Cede();
    // For a cancel before the first command: the FTP session has not been started yet, so there is
    // no CLOSE to send, unlike in ExecuteCommandeSuivante.
    const auto annule = [&] {
        MsgBox(QStringLiteral("Le transfert a été annulé !"), Boutons::OK, Attention, Icone::Aucune, this);
        RetablitBoutons();
        fin();
    };
    if (Session.ArretDemande) return annule();
    // save.dat lies under the source folder, so it is written before the command list is built
    // from that folder.
    if (sauvegarde) {
        Disque::CreeDossier(G_frmMain().G_AppPath + QStringLiteral("\\Saves"));
        Divers::EcritFichierTexte(Miroir::TexteSaveDat(a.Archivage_Date, MultiUser::G_Utilisateur, Divers::NomOrdinateur(),
                                                       a.Archivage_IP),
                                  DossierSource + QStringLiteral("\\Saves\\save.dat"));
    }
    ListCmdesExecute->clear();
    ListMessages->clear();
    // The result is looked at after the cancel test, so that a cancelled run says so whatever the
    // list building returned.
    const bool ok = Miroir::GenereListeCommandes(l);
    Cede();
    for (const QString& j : l.JournalFichiers) ListCmdesExecute->insertItem(0, j);
    if (Session.ArretDemande) return annule();
    if (!ok) {
        // A backup without its folder or date: refused, nothing sent.
        RetablitBoutons();
        fin();
        return;
    }
    Miroir::OptimiseListeCommandes(l);
    if (Session.ArretDemande) return annule();
    // The session gets a list of its own, which the run empties command by command.
    Session.ListeCommandesFTP = l.ListeCommandesFTP;
    if (Session.ListeCommandesFTP.isEmpty()) {
        Divers::VaDossierAppli();
        // Nothing to send counts as a complete run, so the export that waits for the attachments
        // can continue.
        Complet = true;
        // The attachments are already on the server: the export goes on without a word.
        if (ModeTransfert == QLatin1String("PJ")) {
            fin();
            return accept();
        }
        MsgBox(QStringLiteral("Il n'y a rien à transférer !!"), Boutons::OK, Attention, Icone::Aucune, this);
        RetablitBoutons();
        fin();
        return;
    }
    Statut(QStringLiteral("Etape 4/4: Transfert en cours ..."), Qt::white);
    ProgressBar->setRange(0, int(Session.ListeCommandesFTP.size()));
    ProgressBar->setValue(0);
    repaint();
    Cede();
    if (Session.ArretDemande) return annule();
    Session.PrepareSessionFTP();
    ExecuteCommandeSuivante();
    // From here the disabled Transferer button alone holds back a second start.
    EnPreparation = false;
}

// Turns until one command is really launched, then returns; SurEtat calls it again when that
// command ends. Commands that are skipped just take another turn, so a long series of them does
// not nest calls.
void frmTransfertInternet::ExecuteCommandeSuivante() {
    for (;;) {
        if (Session.ArretDemande) {
            Session.Lance(QStringLiteral("CLOSE"));
            MsgBox(Fin(QStringLiteral("Le transfert a été annulé !")), Boutons::OK, Attention, Icone::Aucune, this);
            RetablitBoutons();
            return;
        }
        if (Session.ListeCommandesFTP.isEmpty()) break;
        // Kept in the session because SurEtat reads it later to know which command the state
        // belongs to.
        Session.CommandeEnCours = Session.ListeCommandesFTP.takeFirst();
        const QString& c = Session.CommandeEnCours;
        // Skipped commands advance the bar too, since its range is the number of commands in the
        // list.
        ProgressBar->setValue(ProgressBar->value() + 1);
        Cede();
        // Annuler may have been clicked during Cede(): the command just taken is not sent, and the
        // top of the loop closes the session.
        if (Session.ArretDemande) continue;
        const QString r = Miroir::FichierDeCommande(m_liste, c);
        // Counts the folder levels left to skip. A failed CD sets 1; a "CD" inside it gives 2, its
        // "CDUP" 1, and the failed folder's own "CDUP" 0. That last CDUP is skipped as well,
        // because the folder was never entered and going up would leave the wrong place.
        if (m_sautVisite > 0) {
            // The folder of this visit was not entered: nothing of it may land elsewhere.
            if (c.startsWith(QLatin1String("CD "))) ++m_sautVisite;
            if (c == QLatin1String("CDUP")) --m_sautVisite;
            if (!r.isEmpty()) {
                ++NbEchecs;
                ListCmdesExecute->insertItem(0, r + QStringLiteral(": non transféré (dossier distant inaccessible)"));
            }
            continue;
        }
        if (!r.isEmpty()) {
            qint64 taille = 0;
            // The file is checked once more just before it is sent. One that is turned down here
            // is passed over without counting as a failure.
            if (!Miroir::IsFichierATransferer(m_liste, r, taille)) continue;
            // The size is in units of 1024 bytes with one decimal: 1536 bytes show as 1.5, with
            // the decimal sign of the system's locale.
            ListCmdesExecute->insertItem(0, r + QStringLiteral(": ") + QLocale::system().toString(double(taille) / 1024, 'f', 1) +
                                                QStringLiteral(" Ko"));
        }
        Session.Lance(c);
        return;
    }
    Session.Lance(QStringLiteral("CLOSE"));
    // Set before the page and the end message, as both can close the dialog in "PJ" mode and the
    // caller reads it once exec() has returned.
    Complet = NbEchecs == 0 && m_erreurs.isEmpty();
    OuvrePageApresTransfert();
    Statut(QStringLiteral("Transfert terminé !"), Qt::white);
    Cede();
    FinDuMode();
}

// State 12 is handled as the success of the current command and state 11 as its failure; other
// states are only logged. Both launch the next command, so one failure does not stop the run.
void frmTransfertInternet::SurEtat(short etat) {
    ListMessages->insertItem(0, Session.Etat(etat));
    const QString& c = Session.CommandeEnCours;
    if (etat == 12) {
        const QString r = Miroir::FichierDeCommande(m_liste, c);
        // The mirror receives a file only after its upload succeeded. A failed one keeps its old
        // mirror copy, or none, and so still counts as changed on the next run.
        if (!r.isEmpty()) Divers::CopieFichier(DossierSource + r, m_liste.DossierMiroir + r);
    } else if (etat == 11) {
        const QString reponse = Session.TexteReponse();
        const bool mkdir = c.startsWith(QLatin1String("MKDIR "));
        // A refused MKDIR stays out of this log, as the folder often exists already; a real
        // failure still reaches m_erreurs below.
        if (!mkdir) ListCmdesExecute->insertItem(0, reponse);
        // A failure is recorded in one of two ways: an upload adds to NbEchecs, another command
        // leaves its reply in m_erreurs, where the same text is kept once.
        if (!Miroir::FichierDeCommande(m_liste, c).isEmpty()) ++NbEchecs;
        else if (!DossierDejaLa(mkdir, Session.Internet.ResponseCode()) && !m_erreurs.contains(reponse))
            m_erreurs << reponse;
        // The commands up to the matching CDUP are now skipped, or the files would land in the
        // folder above.
        if (c.startsWith(QLatin1String("CD "))) m_sautVisite = 1;
    }
    if (etat == 12 || etat == 11) ExecuteCommandeSuivante();
}

void frmTransfertInternet::OuvrePageApresTransfert() {
    const auto& a = G_frmMain().G_Application;
    if (ModeTransfert == QLatin1String("SAUVEGARDE") || !CheckMajBD->isChecked() || !a || a->PathPhpApresTransfert.isEmpty())
        return;
    // fromUserInput also accepts an address typed without its scheme.
    const QUrl adresse = QUrl::fromUserInput(a->PathPhpApresTransfert);
    // Created at the first need and reused by later runs; as a child of the dialog it is destroyed
    // with it.
    if (!WebBrowser1) WebBrowser1 = new Navigateur(this);
    // The server's answer shows, but runs nothing and reaches no other host.
    WebBrowser1->ModeServeur(adresse);
    // The page takes the log's place until the next run.
    WebBrowser1->show();
    // Comes after show(), because Layout gives the page its room only when it is not hidden.
    Layout();
    WebBrowser1->Navigue(adresse);
    if (ModeTransfert == QLatin1String("PJ")) accept();
}

// A MKDIR answered by 550 or 521 is thus no error, while a CD answered by 550 is one and goes to
// m_erreurs.
bool frmTransfertInternet::DossierDejaLa(bool mkdir, int code) {
    // A folder made on an earlier run: the server refuses to make it again.
    return mkdir && (code == 550 || code == 521);
}

QString frmTransfertInternet::CommandesEchouees() const {
    return QStringLiteral("des commandes ont échoué :\r\n") + m_erreurs.join(QStringLiteral("\r\n"));
}

// Files that failed take precedence over failed commands: with 3 files and one folder error the
// message gives the 3 files and leaves the reply out.
void frmTransfertInternet::FinDuMode() {
    const bool echecs = NbEchecs > 0;
    // A failed connection or folder command, without any file counted: never a success.
    const bool erreurs = !echecs && !m_erreurs.isEmpty();
    const QString nombre = QString::number(NbEchecs);
    // A complete run says nothing here. The dialog is accepted in either case, so the caller has
    // to look at Complet and not at the result of exec().
    if (ModeTransfert == QLatin1String("PJ")) {
        if (echecs)
            MsgBox(Fin(nombre + QStringLiteral(" fichier(s) n'ont pas pu être transférés !!")), Boutons::OK, Attention,
                   Icone::Aucune, this);
        else if (erreurs)
            MsgBox(Fin(QStringLiteral("Le transfert des pièces jointes a échoué : ") + CommandesEchouees()), Boutons::OK,
                   Attention, Icone::Aucune, this);
        accept();
    } else if (ModeTransfert == QLatin1String("SAUVEGARDE")) {
        if (echecs || erreurs) {
            // The last backup date stays: this one is not complete.
            MsgBox(Fin(QStringLiteral("La sauvegarde est incomplète : ") +
                       (echecs ? nombre + QStringLiteral(" fichier(s) n'ont pas pu être transférés !!")
                               : CommandesEchouees())),
                   Boutons::OK, Attention, Icone::Aucune, this);
        } else {
            if (auto& a = G_frmMain().G_Application) {
                // On 5 March 2024 the text given to NormaliseDate is "05/03/24". The new date is
                // also saved with the application's settings when the database control exists.
                a->DateDerniereSauvegarde = Dates::NormaliseDate(QDate::currentDate().toString("dd/MM/yy"));
                if (G_frmMain().ControlBD) G_frmMain().ControlBD->SaveParamAppli(*a);
            }
            MsgBox(Fin(QStringLiteral("La sauvegarde s'est terminée avec succès !!")), Boutons::OK, QStringLiteral(" "),
                   Icone::Aucune, this);
        }
        accept();
    } else {
        if (echecs)
            MsgBox(Fin(QStringLiteral("Le transfert s'est terminé avec ") + nombre +
                       QStringLiteral(" fichier(s) non transféré(s) !!")),
                   Boutons::OK, Attention, Icone::Aucune, this);
        else if (erreurs)
            MsgBox(Fin(QStringLiteral("Le transfert a échoué : ") + CommandesEchouees()), Boutons::OK, Attention,
                   Icone::Aucune, this);
        else
            MsgBox(Fin(QStringLiteral("Le transfert s'est terminé avec succès !!")), Boutons::OK, QStringLiteral(" "),
                   Icone::Aucune, this);
        // Only this mode leaves the window open after the message, ready for another run.
        RetablitBoutons();
    }
}

// Reached by Quitter, the Escape key and the window's close button. Answering no leaves the dialog
// open and the transfer running; yes closes the FTP session before the dialog goes.
void frmTransfertInternet::reject() {
    if (Session.Internet.StillExecuting()) {
        if (MsgBox(QStringLiteral("Transfert en cours ... Confirmez-vous l'arrêt du transfert ?"), Boutons::OuiNon,
                   QStringLiteral("ATTENTION"), Icone::Aucune, this) != Reponse::Oui)
            return;
        Session.Lance(QStringLiteral("CLOSE"));
    }
    Divers::VaDossierAppli();
    QDialog::reject();
}
