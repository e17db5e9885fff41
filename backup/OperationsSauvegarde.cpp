/*
 * Builds the common parts of the backup and restore windows and carries their two main actions
 * through with the user. PrepareListe fills the folder list and Coches reads it back;
 * SauvegardeLocale takes such a list, checks the target folder, remembers it, asks for
 * confirmation, runs the optional preliminary step and has the archive written under a progress
 * display. RestaureLocal picks an archive, hands it to RestaurationLocale::Restaure and ends the
 * program after a completed restore. The application path, the table list and the settings come
 * from the shared state given by G_frmMain().
 */
#include "backup/OperationsSauvegarde.h"

#include "backup/RestaurationLocale.h"
#include "backup/SauvegardeLocale.h"
#include "controls/frmChoixDossier.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/fenetres/ModuleWait.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/Look.h"
#include "core/services/MultiUser.h"
#include "engine/ControlBD.h"
#include "engine/dialogues/ChoixBD.h"
#include "platform/Couleurs.h"
#include "platform/FinProgramme.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>

namespace OperationsSauvegarde {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Adds the separator when it is missing: "C:\" and "Data" give "C:\Data", and so do "C:" and
// "Data". An empty dossier still gets one: "\Data".
QString Joint(const QString& dossier, const QString& nom) {
    return dossier.endsWith('\\') ? dossier + nom : dossier + '\\' + nom;
}

// The hourglass for a scope.
struct Sablier {
    // Qt keeps override cursors on a stack, so each set needs its restore; the destructor sees to
    // it on every way out of the scope.
    Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sablier() { QApplication::restoreOverrideCursor(); }
};

} // namespace

void PrepareFenetre(QDialog& fenetre, const QString& titre) {
    fenetre.setWindowTitle(titre);
    // Belongs before the window is shown, since changing the flags of a visible widget makes Qt
    // hide it.
    fenetre.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    if (G_frmMain().Fenetre) fenetre.setWindowIcon(G_frmMain().Fenetre->windowIcon());
    QPalette p = fenetre.palette();
    p.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    fenetre.setPalette(p);
    fenetre.setAutoFillBackground(true);
}

QLabel* Texte(QGridLayout& grille, QWidget* fenetre, const QString& texte, int ligne, int colonne) {
    // The window is the label's parent and deletes it; the returned pointer is not the caller's to
    // delete.
    auto* l = new QLabel(texte, fenetre);
    l->setWordWrap(true);
    grille.addWidget(l, ligne, colonne);
    return l;
}

void ColoreLibelles(const QList<QLabel*>& libelles, const QString& couleur_sinon) {
    const QString look = Look::LookEnCours();
    const bool noir = look == QLatin1String("2013") || look == QLatin1String("2014") || look == QLatin1String("2016");
    const QString couleur = noir ? QStringLiteral("black") : couleur_sinon;
    // Tested after the theme: a light theme turns the labels black even when couleur_sinon is
    // empty.
    if (couleur.isEmpty()) return;
    for (QLabel* l : libelles) l->setStyleSheet(QStringLiteral("color: ") + couleur);
}

void PrepareListe(QListWidget& liste) {
    liste.clear();
    const EtatApplication& etat = G_frmMain();
    for (const QString& d : SauvegardeLocale::DossiersTables(etat.G_ListeTables)) {
        // The item adds itself to the list through its parent argument, which also makes the list
        // its owner, so no addItem follows.
        auto* item = new QListWidgetItem(d, &liste);
        // Without ItemIsSelectable a row can be ticked but not selected, so the tick is the one
        // choice a row holds.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    for (qsizetype i = 0; i < etat.G_ListeTables.Count(); ++i) {
        const ClassTable& t = *etat.G_ListeTables.at(i);
        // A table without a folder is passed over here, its data file included.
        if (!t.IsPere || t.dossier.isEmpty()) continue;
        const QString dossier = Joint(etat.G_AppPath, t.dossier);
        if (!Disque::EstDossier(dossier)) Disque::CreeDossier(dossier);
        const QString fichier = Joint(etat.G_AppPath, t.NomFichier);
        // An empty NomFichier would make the path that of the application folder itself. The
        // Existe test keeps a data file already there from being overwritten with nothing.
        if (!t.NomFichier.isEmpty() && !Disque::Existe(fichier)) Disque::EcritOctets(fichier, QByteArray());
    }
}

// Gives the texts in row order; for a list filled by PrepareListe they are the folder names.
QStringList Coches(const QListWidget& liste) {
    QStringList coches;
    for (int i = 0; i < liste.count(); ++i)
        if (liste.item(i)->checkState() == Qt::Checked) coches << liste.item(i)->text();
    return coches;
}

QLineEdit* BoiteDossier(QWidget* fenetre) {
    auto* boite = new QLineEdit(fenetre);
    boite->setEnabled(false);
    QPalette p = boite->palette();
    // Qt paints a disabled box with the Disabled colour group, so the colours have to be set
    // there.
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x40, 0x40, 0x40));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
    boite->setPalette(p);
    return boite;
}

void Parcourir(QWidget* parent, QLineEdit& boite) {
    frmChoixDossier choix(parent);
    choix.G_DossierChoisi = boite.text();
    // The result of exec is not looked at: whatever G_DossierChoisi holds afterwards goes back
    // into the box, so a cancel has to leave that field as it was.
    choix.exec();
    boite.setText(choix.G_DossierChoisi);
}

void SauveDossier(const QString& dossier) {
    EtatApplication& etat = G_frmMain();
    if (!etat.G_Application) return;
    // Set in memory first, since SaveParamAppli is given the application object; without a
    // ControlBD the folder stays in memory and is not written.
    etat.G_Application->PathDossierArchive = dossier;
    if (etat.ControlBD) etat.ControlBD->SaveParamAppli(*etat.G_Application);
}

// A false return covers a missing folder, a cancel, a failed avant and a failed write alike. The
// user has been told of each but the cancel, so the caller needs no message of its own.
bool SauvegardeLocale(QWidget* fenetre, const QString& dossier, const QStringList& coches, bool tirets,
                      const QString& question, QProgressBar* barre,
                      const std::function<QStringList()>& avant) {
    using Plateforme::Boutons;
    if (dossier.isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("Vous devez préalablement choisir (parcourir) un dossier pour sauvegarder !!"),
                           Boutons::OK, QStringLiteral("Attention"), Plateforme::Icone::Aucune, fenetre);
        return false;
    }
    if (!Disque::EstDossier(dossier)) {
        Plateforme::MsgBox(QStringLiteral("Le dossier destiné à la sauvegarde n'existe pas !!"), Boutons::OK,
                           QStringLiteral("Attention"), Plateforme::Icone::Aucune, fenetre);
        return false;
    }
    // Remembered before the confirmation, so the folder stays chosen even when the user then
    // cancels.
    SauveDossier(dossier);
    const EtatApplication& etat = G_frmMain();
    const QString produit = etat.G_Application ? etat.G_Application->NomProduit : QString();
    const QString titre = etat.G_Application ? etat.G_Application->Titre : QString();
    // Before "::" C++ looks up namespaces and types but not functions, so SauvegardeLocale is the
    // namespace here although this function bears the same name. The result serves the question
    // below; CreeSauvegarde is not given it, but gets the same folder and tirets.
    const QString base = SauvegardeLocale::GetNomSauvegarde(dossier, produit, QDate::currentDate(), tirets);
    if (Plateforme::MsgBox(question + CRLF + CRLF + QStringLiteral("(création du fichier: ") + base +
                               QStringLiteral(".CAB)"),
                           Boutons::OKAnnuler, QStringLiteral("Confirmation"), Plateforme::Icone::Aucune,
                           fenetre) != Plateforme::Reponse::OK)
        return false;
    // An archive without the MySQL dumps would not bring those tables back.
    if (avant && !AucunEchec(fenetre, avant(), QStringLiteral("Aucun fichier de sauvegarde n'a été créé.")))
        return false;

    SauvegardeLocale::Bilan bilan;
    {
        Sablier sablier;
        // One step for each ticked folder and each fixed one, and three more: 4 ticked and 2 fixed
        // give a range of 9.
        const int total = int(coches.size() + SauvegardeLocale::DossiersFixes().size()) + 3;
        // DebutAttente is not called when there is a bar; attente keeps its answer, so that
        // FinAttente follows only a start that was accepted.
        const bool attente = !barre && ModuleWait::DebutAttente(QStringLiteral("Sauvegarde en cours ..."), total);
        if (barre) {
            barre->setRange(0, total);
            barre->setValue(0);
            barre->setVisible(true);
        }
        int etape = 0;
        // The callback holds references to locals of this block, so it must not be kept beyond the
        // call.
        bilan = SauvegardeLocale::CreeSauvegarde(dossier, coches, tirets, [&] {
            ++etape;
            if (barre) barre->setValue(etape);
            else ModuleWait::MajProgressionAttente(etape);
        });
        if (attente) ModuleWait::FinAttente();
        // Fills the bar even when fewer steps were reported than counted, or when the archive
        // failed.
        if (barre) barre->setValue(total);
    }
    // The block above has closed, so the normal cursor is back before a message is shown.
    if (bilan.ok) {
        Plateforme::MsgBox(QStringLiteral("Sauvegarde terminée !"), Boutons::OK, titre, Plateforme::Icone::Aucune,
                           fenetre);
        return true;
    }
    // Nothing claims success: the earlier archive of the day, if any, is still in place.
    Plateforme::MsgBox(QStringLiteral("ERREUR lors de la sauvegarde:") + CRLF + bilan.echecs.join(CRLF) + CRLF + CRLF +
                           QStringLiteral("Vérifiez que vous avez les droits d'écriture dans le dossier choisi."),
                       Boutons::OK, QStringLiteral("ATTENTION"), Plateforme::Icone::Aucune, fenetre);
    return false;
}

// An empty list shows nothing and answers true, so the call can stand directly in a condition, as
// it does in SauvegardeLocale.
bool AucunEchec(QWidget* fenetre, const QStringList& echecs, const QString& conclusion) {
    if (echecs.isEmpty()) return true;
    Plateforme::MsgBox(QStringLiteral("ERREUR lors de la sauvegarde:") + CRLF + echecs.join(CRLF) + CRLF + CRLF + conclusion,
                       Plateforme::Boutons::OK, QStringLiteral("ATTENTION"), Plateforme::Icone::Aucune, fenetre);
    return false;
}

void RestaureLocal(QWidget* fenetre) {
    using Plateforme::Boutons;
    const QString archive = ChoixBD::ChoisirUnFichier(QStringLiteral("OUVRIR"), QStringLiteral("cab"), QString(), QString());
    if (archive.isEmpty()) return;
    if (Plateforme::MsgBox(QStringLiteral("Restaurer la sauvegarde: ") + archive, Boutons::OuiNon,
                           QStringLiteral("Confirmation"), Plateforme::Reponse::Non, Plateforme::Icone::Aucune,
                           fenetre) != Plateforme::Reponse::Oui)
        return;
    RestaurationLocale::Issue issue;
    {
        Sablier sablier;
        // Restaure asks this when the archive's product differs from the running one; an answer
        // other than Oui makes it give up before a file is replaced.
        issue = RestaurationLocale::Restaure(archive, [fenetre](const QString& produit) {
            return Plateforme::MsgBox(QStringLiteral("Ce fichier est la sauvegarde d'un autre logiciel (") + produit +
                                          QStringLiteral(") !") + CRLF + CRLF +
                                          QStringLiteral("Restaurer quand même cette sauvegarde ?"),
                                      Boutons::OuiNon, QStringLiteral("Attention"), Plateforme::Reponse::Non,
                                      Plateforme::Icone::Aucune, fenetre) == Plateforme::Reponse::Oui;
        });
    }
    // The program goes on with the data it had; Restaure has dealt with the messages.
    if (issue != RestaurationLocale::Issue::Restauree) return;
    // The files under the running program have changed, so it must not go on with the tables it
    // holds in memory. The current table is unlocked and the user signed off first, because
    // FinProgramme ends the program.
    const EtatApplication& etat = G_frmMain();
    if (const auto& t = etat.G_TableCourante)
        MultiUser::DeverrouilleTable(t->NomFichier, t->Modification && t->Modification_tmp && t->ModeEcriture);
    MultiUser::DeconnecteUtilisateur(MultiUser::G_CleApplication, MultiUser::G_Utilisateur);
    Plateforme::FinProgramme(0);
}

} // namespace OperationsSauvegarde
