/*
 * Fetches the files of one online backup into a working folder, then swaps them into the
 * application folder in one operation. Restaurer_Click does the whole run in three stages (choose
 * the versions, fetch them, replace) and is started by the first showing of the window.
 * Annuler_Click and reject do not end the run themselves: they set m_arret, which the server
 * object holds by pointer, and Restaurer_Click leaves when the fetch returns. The list of files
 * and the date come from the application object, so they must be filled before the window opens.
 */
#include "backup/frmRestaureInternet.h"

#include "backup/OperationsSauvegarde.h"
#include "backup/RestaurationLocale.h"
#include "backup/SauvegardeLocale.h"
#include "core/Remplacement.h"
#include "backup/ServeurSauvegarde.h"
#include "core/Collection.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "engine/ControlBD.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Plateforme;
using namespace SauvegardeEnLigne;

frmRestaureInternet::frmRestaureInternet(QWidget* parent) : QDialog(parent) {
    OperationsSauvegarde::PrepareFenetre(*this, QStringLiteral("Restauration d'une sauvegarde"));
    auto* l = new QVBoxLayout(this);
    Restaurer = new QPushButton(QStringLiteral("Restaurer"), this);
    mess_op = new QLabel(this);
    mess_op->setAutoFillBackground(true);
    ProgressBar = new QProgressBar(this);
    Annuler = new QPushButton(this);
    DetailsFichiers = new QCheckBox(QStringLiteral("Détail des fichiers transmis"), this);
    ListCmdesExecute = new QListWidget(this);
    ListCmdesExecute->hide();
    ListMessages = new QListWidget(this);
    ListMessages->hide();
    Quitter = new QPushButton(this);
    for (QWidget* w : std::initializer_list<QWidget*>{Restaurer, mess_op, ProgressBar, Annuler, DetailsFichiers,
                                                      ListCmdesExecute, ListMessages, Quitter})
        l->addWidget(w);
    connect(Restaurer, &QPushButton::clicked, this, &frmRestaureInternet::Restaurer_Click);
    connect(Annuler, &QPushButton::clicked, this, &frmRestaureInternet::Annuler_Click);
    connect(Quitter, &QPushButton::clicked, this, &frmRestaureInternet::reject);
    connect(DetailsFichiers, &QCheckBox::toggled, ListCmdesExecute, &QWidget::setVisible);
    Repos();
}

// The constructor leaves Annuler and Quitter without text. Call this before the window is shown,
// since the first showing starts a run.
void frmRestaureInternet::Initialisation(const QString&, const QString&) {
    Annuler->setText(QStringLiteral("Annuler"));
    Quitter->setText(QStringLiteral("Quitter"));
    m_arret = false;
}

void frmRestaureInternet::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only the first showing starts a run, even if the window is hidden and shown again. The zero
    // timer lets showEvent return before the run, which keeps control inside Restaurer_Click until
    // it ends.
    if (m_active) return;
    m_active = true;
    QTimer::singleShot(0, this, &frmRestaureInternet::Restaurer_Click);
}

void frmRestaureInternet::Statut(const QString& texte, const QColor& fond) {
    mess_op->setText(texte);
    QPalette p = mess_op->palette();
    p.setColor(QPalette::Window, fond);
    mess_op->setPalette(p);
}

// Once m_enCours is set, each way out of Restaurer_Click passes here; an exit without it would
// leave Restaurer disabled and later clicks ignored.
void frmRestaureInternet::Repos() {
    Restaurer->setEnabled(true);
    Quitter->setEnabled(true);
    Annuler->setEnabled(false);
    m_enCours = false;
    m_miseAJour = false;
}

void frmRestaureInternet::Avance() {
    if (ProgressBar->value() < ProgressBar->maximum()) ProgressBar->setValue(ProgressBar->value() + 1);
}

void frmRestaureInternet::Restaurer_Click() {
    EtatApplication& etat = G_frmMain();
    if (!etat.G_Application) return;
    ClassApplication& a = *etat.G_Application;
    const QString date = a.Archivage_Date_a_restaurer;
    // The line said when the login went in plain text, once the server is reached; the
    // messages after that end with it.
    QString clair;
    const auto message = [this, &clair](const QString& t) {
        MsgBox(SessionFTP::FinAvecNotice(t, clair), Boutons::OK, QString(), Icone::Aucune, this);
    };
    // The date goes into a folder name and picks the versions, so one that cannot be shown as a
    // date stops the run before anything is created.
    if (DateAffichee(date).isEmpty()) return message(QStringLiteral("Date de restauration invalide (") + date + ") !");
    if (!a.Archivage_Liste_fichiers_FTP || a.Archivage_Liste_fichiers_FTP->isEmpty())
        return message(QStringLiteral("Aucun fichier à restaurer !"));
    if (a.Archivage_Dossier.isEmpty()) return message(QStringLiteral("Aucun dossier d'archivage !"));
    // The checks above change nothing, so they may return directly; m_enCours turns away a second
    // start while the first run is still in progress.
    if (m_enCours) return;
    m_enCours = true;
    m_arret = false;
    Echecs.clear();
    Annuler->setEnabled(true);
    Restaurer->setEnabled(false);
    ListCmdesExecute->clear();
    ListMessages->clear();
    Statut(QStringLiteral("Etape 1/3: Recherche des fichiers ..."), Qt::white);
    ProgressBar->setRange(0, 10);
    ProgressBar->setValue(0);

    // With a stored date of 240315 the files go to G_AppPath\RESTORE_240315. A folder left by an
    // earlier run for the same date is reused, not emptied.
    const QString R = etat.G_AppPath + QStringLiteral("\\RESTORE_") + date;
    if (!Disque::EstDossier(R) && !Disque::CreeDossier(R)) {
        message(QStringLiteral("Erreur à la création du dossier de restauration !\r\n") + R);
        return Repos();
    }
    QStringList chemins;
    for (qsizetype i = 0; i < a.Archivage_Liste_fichiers_FTP->Count(); ++i)
        chemins << a.Archivage_Liste_fichiers_FTP->at(i);
    // Only safe names make local paths, whatever list was stored; and only what a backup of
    // this application sends is restored (never the program, its parameter file or a file
    // the server adds): the others are named at the end.
    chemins.removeIf([](const QString& c) { return !CheminSur(c); });
    // A name of the server that differs from a table's only by case restores that table.
    QStringList tables, ecartes;
    // Table files are given to Versions with forward slashes: data\x becomes data/x.
    for (const QString& t : SauvegardeLocale::FichiersTables(etat.G_ListeTables)) tables << QString(t).replace('\\', '/');
    QList<Version> versions = Versions(chemins, date, tables, &ecartes);
    const QStringList dossiers = SauvegardeLocale::DossiersTables(etat.G_ListeTables);
    const QStringList fichiers = SauvegardeLocale::FichiersTablesALaRacine(etat.G_ListeTables);
    QStringList laisses;
    versions.removeIf([&](const Version& v) {
        if (CheminDeSauvegarde(v.local, dossiers, fichiers)) return false;
        laisses << v.distant;
        return true;
    });
    const QList<Etape> etapes = Commandes(versions);
    // Two steps of ten are spent here; the other eight are left to the server's progress calls,
    // and Avance stops at the maximum when there are more.
    Avance();
    Avance();

    ServeurSauvegarde serveur(a);
    // Lets reject see whether a command is running. It points to a local object, so it is set back
    // to null as soon as the fetch is over.
    m_serveur = &serveur;
    serveur.Arret = &m_arret;
    serveur.SurEtat = [this, &serveur](short e) {
        ListMessages->insertItem(0, serveur.Session.Etat(e));
        if (e == 11) ListCmdesExecute->addItem(serveur.Session.TexteReponse());
    };
    serveur.Progression = [this] { Avance(); };
    // Both captured objects are locals: clair is declared before serveur, so it is still there as
    // long as serveur can send the signal.
    connect(&serveur.Session.Internet, &InternetFTP::LoginEnClair, this, [this, &serveur, &clair] {
        clair = serveur.Session.TexteLoginEnClair();
        ListCmdesExecute->addItem(clair);
    });
    Statut(QStringLiteral("Etape 2/3: Restauration en cours .."), Qt::white);
    QStringList echecs;
    const QList<Etape> recus = serveur.Recupere(etapes, R, echecs);
    const QString erreur = serveur.Erreur;
    serveur.Ferme();
    m_serveur = nullptr;
    // A stop by the user is tested before the error, so it ends the run without a message. No file
    // of the application has been replaced up to here.
    if (m_arret) {
        Statut(QString(), Qt::white);
        return Repos();
    }
    if (!erreur.isEmpty()) {
        message(erreur);
        Statut(QString(), Qt::white);
        return Repos();
    }
    for (const Etape& e : recus) ListCmdesExecute->addItem(e.fichier_local);

    Statut(QStringLiteral("Etape 3/3: Mise à jour des données .."), Qt::white);
    Annuler->setEnabled(false);
    // While this is set reject returns at once, so the window cannot be closed in the middle of
    // the replacement.
    m_miseAJour = true;
    // Only what came whole, and all of it or nothing. The secrets came their owner's alone.
    QList<Remplacement::Etape> remplacements;
    // Built from what was received in this run, not from the folder's content, so files left in R
    // by an earlier run are not put in place. For a local name data\x, R\data\x replaces
    // G_AppPath\data\x.
    for (const Etape& e : recus) remplacements.append({R + '\\' + e.fichier_local, etat.G_AppPath + '\\' + e.fichier_local, {}});
    const QString cote = R + QStringLiteral("\\.anciens");
    Remplacement::Journal journal;
    if (!RestaurationLocale::OuvreJournal(journal, {cote})) {
        m_miseAJour = false;
        Statut(QString(), Qt::white);
        return Repos();
    }
    Disque::SupprimeDossier(cote);
    Disque::CreeDossier(cote);
    const QString refus = Remplacement::Remplace(remplacements, cote, &journal);
    journal.Ferme();
    m_miseAJour = false;
    // The program reads its tables and settings again from what is now on disk, so that
    // nothing kept from before is written back over the restored files.
    if (etat.ControlBD) {
        // The cache is emptied even when the replacement was refused; the settings are read again
        // only when at least one file was put in place.
        etat.ControlBD->VideCacheTables();
        if (refus.isEmpty() && !recus.isEmpty()) {
            etat.ControlBD->ChargeParamAppli(a);
            etat.ControlBD->ChargeParametres(a);
        }
    }
    Repos();
    if (!refus.isEmpty()) {
        Statut(QString(), Qt::white);
        return message(QStringLiteral("Erreur lors de la restauration : ") + refus +
                       QStringLiteral("\r\nAucun fichier n'a été remplacé."));
    }
    // Filled only after a successful replacement: a stop, an error or a refusal leaves the list
    // empty, as it was cleared at the start.
    Echecs = echecs;
    QString non_restaures =
        laisses.isEmpty() ? QString()
                          : QStringLiteral("\r\n\r\nNon restaurés (ils ne font partie d'aucune sauvegarde de ce logiciel) :\r\n") +
                                laisses.join(QStringLiteral("\r\n"));
    if (!ecartes.isEmpty())
        non_restaures += QStringLiteral("\r\n\r\nNon restaurés (leur nom ne diffère que par la casse de celui d'un fichier "
                                        "restauré) :\r\n") +
                         ecartes.join(QStringLiteral("\r\n"));
    // Files that failed do not undo the others: those received are in place, and the window closes
    // as after a full restore.
    if (!echecs.isEmpty()) {
        Statut(QStringLiteral("Restauration incomplète"), Qt::white);
        MsgBox(SessionFTP::FinAvecNotice(QStringLiteral("Restauration incomplète : ") + QString::number(echecs.size()) +
                                             QStringLiteral(" fichier(s) n'ont pas pu être récupérés et sont restés "
                                                            "inchangés :\r\n") +
                                             echecs.join(QStringLiteral("\r\n")),
                                         clair) +
                   non_restaures,
               Boutons::OK, QStringLiteral("Attention"), Icone::Aucune, this);
        return accept();
    }
    Statut(QStringLiteral("Restauration terminée"), Qt::white);
    MsgBox(SessionFTP::FinAvecNotice(QStringLiteral("Restauration terminée !"), clair) + non_restaures, Boutons::OK,
           QStringLiteral("Confirmation"), Icone::Aucune, this);
    accept();
}

void frmRestaureInternet::Annuler_Click() {
    // Only raises the flag; the buttons come back through Repos once Recupere has returned.
    m_arret = true;
    Statut(QStringLiteral("ANNULATION en cours: veuillez patienter ..."), Qt::yellow);
}

void frmRestaureInternet::reject() {
    if (m_miseAJour) return;
    if (m_serveur && m_serveur->Session.Internet.StillExecuting() &&
        MsgBox(QStringLiteral("Transfert en cours ... Confirmez-vous l'arrêt du transfert ?"), Boutons::OuiNon,
               QStringLiteral("ATTENTION"), Icone::Aucune, this) != Reponse::Oui)
        return;
    // A running restore stops at its next command, then the window's loop ends.
    m_arret = true;
    QDir::setCurrent(Disque::Local(G_frmMain().G_AppPath));
    QDialog::reject();
}
