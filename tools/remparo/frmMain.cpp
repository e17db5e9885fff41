/*
 * Edits the list of folders to back up and its target, saves them, and runs the backup while
 * showing its progress. Form_Load must follow construction: it fills m_sources and m_cible, which
 * the grid and the target field mirror, and m_modifies records whether they differ from the
 * settings file. LanceSauvegarde passes both to m_moteur, which reports back through the
 * Observateur methods on the same thread. Evenements lets clicks in during the run, so
 * Quitter_Click and closeEvent then only set m_arretDemande, and the window closes once Execute
 * has returned. With "GO", messages and questions go to Rapporte instead of a message box.
 */
#include "tools/remparo/frmMain.h"

#include "platform/fenetres/DemarrageOutil.h"
#include "core/Codec.h"
#include "platform/fenetres/Fond.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "tools/remparo/frmChoixDossier.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

namespace Remparo {

namespace {

const QString EnTeteListe = QStringLiteral("Dossiers à sauvegarder");
// Columns are as wide as their grid less this much.
const int MargeColonne = Twips::VersPixels(500);

// A sunken, centred label for the counters and file names. The parent given here owns it.
QLabel* LabelCadre(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

// Builds the widgets but neither reads the settings nor shows the window; Form_Load does both. The
// engine receives this window as its Observateur, a private base that outside code cannot convert
// to.
frmMain::frmMain(const QString& dossierProgramme, const QString& ligneCommande, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_dossierProgramme(dossierProgramme),
      m_ligneCommande(ligneCommande),
      m_moteur(static_cast<Observateur&>(*this)) {
    setWindowTitle(QStringLiteral("Sauvegardes différentielles"));
    // "Annuler" leaves G_DossierChoisi untouched, so clearing it first is what makes a cancelled
    // choice come back as "", without looking at the result of exec(). A new picker is made for
    // each call, so none keeps the folder reached the time before.
    ChoisitDossier = [this] {
        frmChoixDossier choix(this);
        choix.G_DossierChoisi.clear();
        choix.exec();
        return choix.G_DossierChoisi;
    };

    Label1 = new QLabel(QStringLiteral("Sauvegarder les dossiers suivants:"), this);
    MSFlexGrid_TabSave = new QTableWidget(this);
    MSFlexGrid_TabSave->setFixedSize(Twips::TailleVersPixels(6600, 2400));
    MSFlexGrid_TabSave->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid_TabSave->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid_TabSave->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid_TabSave->verticalHeader()->hide();
    AddDossier = new QPushButton(QStringLiteral("Ajouter"), this);
    DelDossier = new QPushButton(QStringLiteral("Supprimer"), this);
    FichierEnCours = LabelCadre(this);
    FichierEnCours->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FichierEnCours->setMinimumHeight(Twips::VersPixels(300));
    Label2 = new QLabel(QStringLiteral("Dans le dossier:"), this);
    NomDossierSave = new QLineEdit(this);
    // Display only: the target changes through Parcourir_Click, which checks it first.
    NomDossierSave->setEnabled(false);
    Parcourir = new QPushButton(QStringLiteral("Parcourir"), this);
    Valider = new QPushButton(QStringLiteral("Valider"), this);
    Sauvegarder = new QPushButton(QStringLiteral("Sauvegarder"), this);
    Annuler = new QPushButton(QStringLiteral("Quitter"), this);

    FrameSaveEnCours = new QGroupBox(QStringLiteral("Sauvegarde en cours"), this);
    MessOp = new QLabel(FrameSaveEnCours);
    MessOp->setAlignment(Qt::AlignCenter);
    Plateforme::FondUni(MessOp, Qt::white);
    TotalFichiers = LabelCadre(FrameSaveEnCours);
    ProgressBarSave = new QProgressBar(FrameSaveEnCours);
    // A provisional range; Progression replaces it with the run's own total.
    ProgressBarSave->setRange(0, 100);
    ProgressBarSave->setValue(0);
    ProgressBarSave->setTextVisible(false);
    ListFichiersCopies = new QListWidget(FrameSaveEnCours);
    // Lets Qt measure one line instead of each, which matters when many files are copied.
    ListFichiersCopies->setUniformItemSizes(true);
    ListFichiersCopies->setFixedHeight(Twips::VersPixels(2000));
    FichiersCrees = LabelCadre(FrameSaveEnCours);
    FichiersModifies = LabelCadre(FrameSaveEnCours);
    Quitter = new QPushButton(QStringLiteral("Quitter"), FrameSaveEnCours);
    Trace = new QPlainTextEdit(FrameSaveEnCours);
    Trace->setReadOnly(true);
    Trace->setLineWrapMode(QPlainTextEdit::NoWrap);
    Trace->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Trace->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Trace->setFixedHeight(Twips::VersPixels(1200));

    auto* boutonsListe = new QVBoxLayout;
    boutonsListe->addWidget(AddDossier);
    boutonsListe->addWidget(DelDossier);
    boutonsListe->addStretch();
    auto* liste = new QHBoxLayout;
    liste->addWidget(MSFlexGrid_TabSave);
    liste->addLayout(boutonsListe);
    auto* cible = new QHBoxLayout;
    cible->addWidget(NomDossierSave, 1);
    cible->addWidget(Parcourir);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(Valider);
    boutons->addWidget(Sauvegarder);
    boutons->addWidget(Annuler);

    auto* compteurs = new QHBoxLayout;
    compteurs->addWidget(FichiersCrees);
    compteurs->addWidget(FichiersModifies);
    auto* cadre = new QVBoxLayout(FrameSaveEnCours);
    cadre->addWidget(MessOp);
    cadre->addWidget(TotalFichiers);
    cadre->addWidget(ProgressBarSave);
    cadre->addWidget(ListFichiersCopies);
    cadre->addLayout(compteurs);
    cadre->addWidget(Trace);
    cadre->addWidget(Quitter, 0, Qt::AlignRight);

    auto* tout = new QVBoxLayout(this);
    // The window keeps to the size its layout asks for. It grows by itself when AfficheProgression
    // shows the frame hidden below, and the user cannot resize it.
    tout->setSizeConstraint(QLayout::SetFixedSize);
    tout->addWidget(Label1);
    tout->addLayout(liste);
    tout->addWidget(FichierEnCours);
    tout->addWidget(Label2);
    tout->addLayout(cible);
    tout->addLayout(boutons);
    tout->addWidget(FrameSaveEnCours);
    FrameSaveEnCours->hide();

    connect(AddDossier, &QPushButton::clicked, this, &frmMain::AddDossier_Click);
    connect(DelDossier, &QPushButton::clicked, this, &frmMain::DelDossier_Click);
    connect(Parcourir, &QPushButton::clicked, this, &frmMain::Parcourir_Click);
    connect(Valider, &QPushButton::clicked, this, &frmMain::Valider_Click);
    connect(Sauvegarder, &QPushButton::clicked, this, &frmMain::Sauvegarder_Click);
    connect(Annuler, &QPushButton::clicked, this, &frmMain::Annuler_Click);
    connect(Quitter, &QPushButton::clicked, this, &frmMain::Quitter_Click);
}

// The whole text has to match: "go" and "Go" count, "GO" followed by another word does not.
bool frmMain::ModeAutomatique() const { return m_ligneCommande.toUpper() == QLatin1String("GO"); }

QString frmMain::FichierReglages() const { return Joint(m_dossierProgramme, NomFichierReglages); }

void frmMain::Form_Load() {
    const DescSauvegarde desc = ChargeListeDossiers(FichierReglages());
    m_sources = desc.sources;
    m_cible = desc.cible;
    AfficheListeDossiers();
    // What was just read is by definition unmodified, so closing at once asks nothing.
    m_modifies = false;
    show();
    if (ModeAutomatique()) {
        // The run waits for the event loop, so Form_Load returns first and its caller can still
        // connect FinAutomatique. The processEvents call gives the window a chance to be drawn
        // before the run takes over the thread.
        QTimer::singleShot(0, this, [this] {
            QCoreApplication::processEvents();
            LanceSauvegarde();
        });
    }
}

// Fills the grid from m_sources, the opposite of ReprendListeDuTableau. An empty list removes the
// column too, so that no heading stands over nothing; AjouteLigne looks for that state.
void frmMain::AfficheListeDossiers() {
    if (m_sources.isEmpty()) {
        MSFlexGrid_TabSave->setRowCount(0);
        MSFlexGrid_TabSave->setColumnCount(0);
    } else {
        MSFlexGrid_TabSave->setColumnCount(1);
        MSFlexGrid_TabSave->setHorizontalHeaderLabels({EnTeteListe});
        MSFlexGrid_TabSave->setColumnWidth(0, MSFlexGrid_TabSave->width() - MargeColonne);
        MSFlexGrid_TabSave->setRowCount(static_cast<int>(m_sources.size()));
        for (int i = 0; i < m_sources.size(); ++i)
            MSFlexGrid_TabSave->setItem(i, 0, new QTableWidgetItem(m_sources[i]));
    }
    NomDossierSave->setText(m_cible);
}

// Called after each change to the grid so that m_sources follows it row for row. A cell without an
// item gives an empty text rather than being skipped, which keeps row numbers and list indexes
// equal.
void frmMain::ReprendListeDuTableau() {
    m_sources.clear();
    for (int i = 0; i < MSFlexGrid_TabSave->rowCount(); ++i) {
        const QTableWidgetItem* item = MSFlexGrid_TabSave->item(i, 0);
        m_sources << (item ? item->text() : QString());
    }
}

void frmMain::AjouteLigne(const QString& dossier) {
    // No column means the list was empty: the column and its heading are made again before the
    // first row goes in.
    if (MSFlexGrid_TabSave->columnCount() == 0) {
        MSFlexGrid_TabSave->setColumnCount(1);
        MSFlexGrid_TabSave->setHorizontalHeaderLabels({EnTeteListe});
        MSFlexGrid_TabSave->setColumnWidth(0, MSFlexGrid_TabSave->width() - MargeColonne);
    }
    // The old row count is the index of the new row: with 2 rows, the count becomes 3 and the text
    // goes into row 2. The grid takes ownership of the item.
    const int ligne = MSFlexGrid_TabSave->rowCount();
    MSFlexGrid_TabSave->setRowCount(ligne + 1);
    MSFlexGrid_TabSave->setItem(ligne, 0, new QTableWidgetItem(dossier));
}

void frmMain::Avertit(const QString& texte) {
    Plateforme::MsgBox(texte, Plateforme::Boutons::OK, NomProgramme, Plateforme::Icone::Aucune, this);
}

void frmMain::AddDossier_Click() {
    const QString dossier = ChoisitDossier();
    if (dossier.isEmpty()) return;
    // The settings file is ANSI text: a name it cannot hold would be lost at the next save.
    if (!Codec::EstAnsi(dossier)) {
        Avertit(QStringLiteral("Le nom du dossier ") + dossier +
                QStringLiteral(" contient un caractère qui ne peut pas être enregistré !!"));
        return;
    }
    // An empty text means the folder is accepted; otherwise it is the reason to show. The checks
    // come before the grid is touched, so a refusal leaves nothing to undo.
    const QString refus = RefusNouvelleSource(m_sources, m_cible, dossier);
    if (!refus.isEmpty()) {
        Avertit(refus);
        return;
    }
    AjouteLigne(dossier);
    // Brings m_sources up to date at once, since the next addition, a new target and the run all
    // read it and not the grid.
    ReprendListeDuTableau();
    m_modifies = true;
}

void frmMain::DelDossier_Click() {
    if (m_sources.isEmpty()) {
        Avertit(QStringLiteral("Aucun dossier à supprimer !!"));
        return;
    }
    const int ligne = MSFlexGrid_TabSave->currentRow();
    // currentRow() is -1 when no line is current.
    if (ligne < 0 || ligne >= MSFlexGrid_TabSave->rowCount()) {
        Avertit(QStringLiteral("Veuillez choisir le dossier à supprimer !!"));
        return;
    }
    MSFlexGrid_TabSave->removeRow(ligne);
    // Back to the state without a column that AjouteLigne expects for an empty list.
    if (MSFlexGrid_TabSave->rowCount() == 0) MSFlexGrid_TabSave->setColumnCount(0);
    ReprendListeDuTableau();
    m_modifies = true;
}

// Same sequence as AddDossier_Click, but the candidate is checked against the sources alone, as it
// replaces the present target. On any refusal the old target stays.
void frmMain::Parcourir_Click() {
    const QString dossier = ChoisitDossier();
    if (dossier.isEmpty()) return;
    if (!Codec::EstAnsi(dossier)) {
        Avertit(QStringLiteral("Le nom du dossier ") + dossier +
                QStringLiteral(" contient un caractère qui ne peut pas être enregistré !!"));
        return;
    }
    const QString refus = RefusNouvelleCible(m_sources, dossier);
    if (!refus.isEmpty()) {
        Avertit(refus);
        return;
    }
    m_cible = dossier;
    NomDossierSave->setText(m_cible);
    m_modifies = true;
}

// m_modifies is cleared only after a successful write. After a failure it stays set, so closing
// the window still offers to save.
bool frmMain::EnregistreReglages() {
    if (SauveListeDossiers(FichierReglages(), DescSauvegarde{m_sources, m_cible})) {
        m_modifies = false;
        return true;
    }
    // Ending now would lose the user's changes without a word.
    Avertit(QStringLiteral("Les paramètres de sauvegarde n'ont pas pu être enregistrés dans le fichier ") +
            FichierReglages() + QStringLiteral(" !!"));
    return false;
}

void frmMain::Valider_Click() {
    // A failed save keeps the window open with the changes still in it. With nothing modified, the
    // file is not written at all.
    if (m_modifies && !EnregistreReglages()) return;
    m_sansQuestion = true;
    close();
}

void frmMain::Sauvegarder_Click() { LanceSauvegarde(); }

void frmMain::Annuler_Click() { close(); }

// One button with two roles: during a run it asks for a stop, which Evenements passes on to the
// engine, and outside a run it closes the window.
void frmMain::Quitter_Click() {
    if (m_enCours) {
        m_arretDemande = true;
        return;
    }
    close();
}

void frmMain::CopyFichier(const QString& source, const QString& dest) { m_moteur.CopyFichier(source, dest); }

void frmMain::LanceSauvegarde() {
    const bool automatique = ModeAutomatique();
    if (!automatique &&
        Plateforme::MsgBox(QStringLiteral("Lancer la sauvegarde différentielle ?"), Plateforme::Boutons::OuiNon,
                           QStringLiteral("Confirmation"), Plateforme::Icone::Aucune, this) != Plateforme::Reponse::Oui)
        return;
    Trace->clear();
    // The run does not depend on this save: Execute gets the lists held in memory, so it goes
    // ahead even when the file could not be written.
    if (m_modifies) EnregistreReglages();

    // The order matters. An old stop request would end the new run at its first Evenements, and
    // m_enCours has to be set before Execute so that a close during the run is put off.
    m_arretDemande = false;
    m_enCours = true;
    m_bilan = m_moteur.Execute(m_sources, m_cible);
    // Must come before the close() below, since closeEvent refuses to close as long as this flag
    // is set.
    m_enCours = false;

    // The user asked for this stop, by "Quitter" or by closing the window, so the pending close is
    // carried out now. FinAutomatique is not emitted on this path.
    if (m_bilan.issue == Issue::Arretee) {
        close();
        return;
    }
    // An ordinary run leaves the window open so that its result can be read. An unattended one
    // adds what was not backed up to the report, then gives its exit code: 0 if Reussie() holds,
    // else 1.
    if (automatique) {
        if (m_bilan.issue == Issue::ListeVide) Rapporte(QStringLiteral("Aucun dossier à sauvegarder."));
        for (const QString& s : std::as_const(m_bilan.sourcesAbsentes))
            Rapporte(QStringLiteral("Dossier non sauvegardé (introuvable): ") + s);
        emit FinAutomatique(m_bilan.Reussie() ? 0 : 1);
    }
}

// Writes to the trace box and the standard error. The latter gets each "\r\n" as a space, so
// "a\r\nb" comes out as "a b" on one line; the replacement works on a copy, and the box receives
// the text as it is. Qt::endl flushes, so the line is out even if the program ends soon after.
void frmMain::Rapporte(const QString& texte) {
    Trace->appendPlainText(texte);
    QTextStream(stderr) << NomProgramme << ": " << QString(texte).replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                        << Qt::endl;
}

void frmMain::closeEvent(QCloseEvent* e) {
    // Tested first: during a run even a close that needs no question has to wait.
    if (m_enCours) {
        // Taken between two files by the run itself, which then closes the window.
        m_arretDemande = true;
        e->ignore();
        return;
    }
    // No question when Valider_Click has dealt with the settings, when nothing has changed, or
    // when nobody is there to answer.
    if (m_sansQuestion || !m_modifies || ModeAutomatique()) {
        e->accept();
        return;
    }
    switch (Plateforme::MsgBox(
        QStringLiteral("Les paramètres de sauvegarde ont été modifiés ! Sauvegarder avec de quitter ?"),
        Plateforme::Boutons::OuiNonAnnuler, QStringLiteral("Attention"), Plateforme::Icone::Aucune, this)) {
    // "Oui" closes only if the settings were really written; EnregistreReglages has already told
    // the user otherwise.
    case Plateforme::Reponse::Oui:
        if (EnregistreReglages())
            e->accept();
        else
            e->ignore();
        break;
    case Plateforme::Reponse::Non:
        e->accept();
        break;
    // Any other answer, "Annuler" among them, keeps the window open and the changes pending.
    default:
        e->ignore();
        break;
    }
}

void frmMain::Message(const QString& texte) {
    if (ModeAutomatique())
        Rapporte(texte);
    else
        Avertit(texte);
}

bool frmMain::Question(const QString& texte, const QString& titre) {
    if (ModeAutomatique()) {
        // Nobody is there to answer: the other folders are still backed up, and the
        // missing one makes the run fail.
        Rapporte(texte + QStringLiteral(" Oui (sauvegarde automatique)"));
        return true;
    }
    return Plateforme::MsgBox(texte, Plateforme::Boutons::OuiNon, titre, Plateforme::Icone::Aucune, this) ==
           Plateforme::Reponse::Oui;
}

void frmMain::Statut(const QString& texte, Etat etat) {
    MessOp->setText(texte);
    switch (etat) {
    case Etat::EnCours: Plateforme::FondUni(MessOp, Qt::white); break;
    case Etat::Terminee: Plateforme::FondUni(MessOp, QColor(0x00, 0xFF, 0x00)); break;
    case Etat::Erreurs: Plateforme::FondUni(MessOp, QColor(0xFF, 0x00, 0x00)); break;
    }
    // Both final states sound a beep, success as well as errors.
    if (etat != Etat::EnCours) QApplication::beep();
    // Paints at once: the run holds the thread, and a normal update would wait until events are
    // next handled.
    MessOp->repaint();
}

// Locks the settings while the engine works from them. Nothing in this class shows or enables
// these buttons again, so after such a run "Quitter" in the progress frame is the button left to
// use.
void frmMain::DebutCopie() {
    Valider->hide();
    Sauvegarder->hide();
    Annuler->hide();
    Parcourir->setEnabled(false);
    AddDossier->setEnabled(false);
    DelDossier->setEnabled(false);
}

void frmMain::AfficheProgression() {
    FrameSaveEnCours->show();
    ListFichiersCopies->clear();
}

void frmMain::LabelTotal(const QString& texte) { TotalFichiers->setText(texte); }

// The bar counts in the engine's own units, not in percent. A total of 0 is ignored because Qt
// shows a range of 0 to 0 as a busy bar without end. The value is capped: 12 out of 10 is shown as
// 10, since QProgressBar ignores a value outside its range.
void frmMain::Progression(int fait, int total) {
    if (total <= 0) return;
    if (ProgressBarSave->maximum() != total) ProgressBarSave->setRange(0, total);
    ProgressBarSave->setValue(qMin(fait, total));
}

void frmMain::LabelCrees(const QString& texte) { FichiersCrees->setText(texte); }
void frmMain::LabelModifies(const QString& texte) { FichiersModifies->setText(texte); }
void frmMain::MontreFichierEnCours(const QString& source) { FichierEnCours->setText(source); }
void frmMain::FichierCopie(const QString& ligne) { ListFichiersCopies->addItem(ligne); }

void frmMain::AjouteTrace(const QString& ligne) {
    QString texte = ligne;
    // appendPlainText starts a new line itself, so a final "\r\n" would leave an empty one after
    // each entry. One line end is removed, and those inside the text stay.
    if (texte.endsWith(QStringLiteral("\r\n"))) texte.chop(2);
    if (ModeAutomatique())
        Rapporte(texte);
    else
        Trace->appendPlainText(texte);
}

// The engine's way to keep the window alive and to learn whether to go on; false means stop.
// Events are handled before the flag is read, so a click on "Quitter" that was waiting counts in
// this very answer.
bool frmMain::Evenements() {
    QCoreApplication::processEvents();
    return !m_arretDemande;
}

void PrepareApplication() { Plateforme::PrepareOutil(NomProgramme); }

} // namespace Remparo
