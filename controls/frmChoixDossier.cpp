/*
 * Browses local folders in a tree and converts paths at its two ends: PositionneDossier turns
 * G_DossierChoisi into a local path, and Valide turns the choice back into program form.
 * Double-clicks, drive changes and the first positioning all go through OuvreDossier, which sets
 * m_ouvert, the tree's root and the highlight. As the model reads folders in the background,
 * SuitDossier keeps centring the highlight until eventFilter sees the user act. m_majEnCours marks
 * changes of the drive list made by the code, which must not open a drive.
 */
#include "controls/frmChoixDossier.h"

#include "controls/ControlBouton.h"
#include "controls/CouleursControles.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "platform/fenetres/Fond.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>

namespace {

// Listing a folder needs the read right and entering it the execute right, so both are required.
bool Lisible(const QString& dossier) {
    const QFileInfo f(dossier);
    return f.isDir() && f.isReadable() && f.isExecutable();
}

} // namespace

ModeleDossiers::ModeleDossiers(QObject* parent) : QFileSystemModel(parent) {
    setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // Keeps folders from being renamed through the tree.
    setReadOnly(true);
    // The model reads nothing until it has a root path; with "/" it covers whatever drive the tree
    // is later rooted at.
    setRootPath(QStringLiteral("/"));
}

void ModeleDossiers::FixeOuvert(const QString& chemin) {
    // The old row is looked up before m_ouvert is overwritten, and the signal goes out after, so
    // that the repaint finds it no longer bold.
    const QModelIndex ancien = m_ouvert.isEmpty() ? QModelIndex() : index(m_ouvert);
    m_ouvert = chemin;
    if (ancien.isValid()) emit dataChanged(ancien, ancien, {Qt::FontRole});
    const QModelIndex nouveau = index(m_ouvert);
    if (nouveau.isValid()) emit dataChanged(nouveau, nouveau, {Qt::FontRole});
}

QVariant ModeleDossiers::data(const QModelIndex& i, int role) const {
    // Paths are compared as text, so FixeOuvert needs an absolute path without a trailing slash,
    // the form OuvreDossier gives it.
    if (role == Qt::FontRole && i.column() == 0 && !m_ouvert.isEmpty() && filePath(i) == m_ouvert) {
        QFont f;
        f.setBold(true);
        return f;
    }
    return QFileSystemModel::data(i, role);
}

frmChoixDossier::frmChoixDossier(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Choisir un dossier"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    // Smaller than 5000 x 3000 twips snaps back.
    setMinimumSize(Twips::TailleVersPixels(5000, 3000));
    resize(Twips::TailleVersPixels(5265, 4365));

    LeDrive = new QComboBox(this);
    LeDrive->setObjectName(QStringLiteral("LeDrive"));
    LeDrive->move(Twips::VersPixels(120), Twips::VersPixels(120));
    Modele = new ModeleDossiers(this);
    LeDir = new QTreeView(this);
    LeDir->setObjectName(QStringLiteral("LeDir"));
    LeDir->setModel(Modele);
    // Only the name column stays visible.
    for (int c = 1; c < Modele->columnCount(); ++c) LeDir->hideColumn(c);
    LeDir->header()->hide();
    // OuvreDossier expands the folder itself on a double-click; the tree's own reaction would
    // toggle it as well.
    LeDir->setExpandsOnDoubleClick(false);
    LeDir->setSelectionMode(QAbstractItemView::SingleSelection);
    LeDir->setGeometry(Twips::RectVersPixels(120, 480, 4095, 2565));
    Valider = new ControlBouton(this);
    Valider->setGeometry(Twips::RectVersPixels(2400, 3720, 1215, 375));
    Annuler = new ControlBouton(this);
    Annuler->setGeometry(Twips::RectVersPixels(3840, 3720, 1215, 375));

    RemplitLecteurs();

    connect(LeDir, &QTreeView::doubleClicked, this, [this](const QModelIndex& i) { OuvreDossier(Modele->filePath(i)); });
    connect(LeDrive, &QComboBox::currentIndexChanged, this, &frmChoixDossier::ChangeLecteur);
    connect(Valider, &ControlBouton::Click, this, &frmChoixDossier::Valide);
    // The tree reads folders as it goes: rows come, then sort and move, above the highlighted
    // folder too.
    connect(Modele, &QFileSystemModel::directoryLoaded, this, &frmChoixDossier::SuitDossier);
    connect(Modele, &QAbstractItemModel::rowsInserted, this, &frmChoixDossier::SuitDossier);
    connect(Modele, &QAbstractItemModel::layoutChanged, this, &frmChoixDossier::SuitDossier);
    connect(Annuler, &ControlBouton::Click, this, &QDialog::reject);
    // What the user does in the tree: Enter says OK; a key, a click or the wheel ends the
    // following of the highlighted folder.
    for (QObject* o : {static_cast<QObject*>(LeDir), static_cast<QObject*>(LeDir->viewport()),
                       static_cast<QObject*>(LeDir->verticalScrollBar()), static_cast<QObject*>(LeDir->horizontalScrollBar())})
        o->installEventFilter(this);
}

// The dialog writes G_DossierChoisi here and nowhere else, which is why Annuler leaves the
// caller's value alone.
void frmChoixDossier::Valide() {
    G_DossierChoisi = Disque::Programme(DossierChoisi());
    accept();
}

void frmChoixDossier::SuitDossier() {
    // Reading one folder can raise several signals in a row; m_suiviPrevu makes them share one
    // pending scroll.
    if (!m_suivi || m_suiviPrevu) return;
    m_suiviPrevu = true;
    // After the view has laid the new rows out.
    QTimer::singleShot(0, this, [this] {
        m_suiviPrevu = false;
        // m_suivi is tested again, as the user may have pressed a key or clicked between the
        // request and this call.
        if (m_suivi && LeDir->currentIndex().isValid())
            LeDir->scrollTo(LeDir->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
}

bool frmChoixDossier::eventFilter(QObject* objet, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress: {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        m_suivi = false;
        // Returning true keeps Enter from the tree, which would otherwise handle it after the
        // dialog has been accepted.
        if (objet == LeDir && (touche == Qt::Key_Return || touche == Qt::Key_Enter)) {
            Valide();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        // The filter sees the event before the tree does: a double-click ends the old following
        // here, and the OuvreDossier it triggers starts a new one.
        m_suivi = false;
        break;
    default:
        break;
    }
    return QDialog::eventFilter(objet, e);
}

void frmChoixDossier::RemplitLecteurs() {
    // The first entry added becomes current; the flag keeps that from counting as a drive chosen
    // by the user.
    m_majEnCours = true;
    LeDrive->clear();
    QStringList racines{QStringLiteral("/")};
    const QString maison = QDir::homePath();
    if (!racines.contains(maison)) racines << maison;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady()) continue;
        const QString r = v.rootPath();
        // The root and the home folder may be mount points themselves, so a path already listed is
        // not added again.
        if (!racines.contains(r)) racines << r;
    }
    for (const QString& r : racines) {
        const QStorageInfo info(r);
        const QString nom = info.isValid() ? info.displayName() : QString();
        // The label may carry a volume name, as in "/media/usb [PHOTOS]"; the bare path is kept as
        // item data, and the other methods read only that.
        LeDrive->addItem(nom.isEmpty() || nom == r ? r : r + QStringLiteral(" [") + nom + ']', r);
    }
    m_majEnCours = false;
}

QStringList frmChoixDossier::Lecteurs() const {
    QStringList l;
    for (int i = 0; i < LeDrive->count(); ++i) l << LeDrive->itemData(i).toString();
    return l;
}

// The drive of a folder: the entry whose root is the longest one that holds it.
int frmChoixDossier::LecteurDe(const QString& local) const {
    int meilleur = -1;
    qsizetype longueur = -1;
    for (int i = 0; i < LeDrive->count(); ++i) {
        const QString r = LeDrive->itemData(i).toString();
        // The added '/' keeps "/media/usb" from claiming "/media/usb2/x". The root is tested
        // apart, since adding '/' to it would give "//". For "/media/usb/photos", "/" has length 1
        // and "/media/usb" length 10, so the second wins.
        const bool contient = r == QLatin1String("/") || local == r || local.startsWith(r + '/');
        if (contient && r.size() > longueur) {
            meilleur = i;
            longueur = r.size();
        }
    }
    return meilleur;
}

bool frmChoixDossier::OuvreDossier(const QString& local) {
    // A refusal comes before anything is changed, so the tree, m_ouvert and the highlight stay as
    // they were.
    if (local.isEmpty() || !Lisible(local)) return false;
    m_ouvert = QDir::cleanPath(QFileInfo(local).absoluteFilePath());
    Modele->FixeOuvert(m_ouvert);
    const int lecteur = LecteurDe(m_ouvert);
    const QString racine = lecteur >= 0 ? LeDrive->itemData(lecteur).toString() : QStringLiteral("/");
    LeDir->setRootIndex(Modele->index(racine));
    const QModelIndex i = Modele->index(m_ouvert);
    // Expands the folder and each of its parents, without which its row would not be visible.
    for (QModelIndex p = i; p.isValid(); p = p.parent()) LeDir->expand(p);
    LeDir->setCurrentIndex(i);
    LeDir->scrollTo(i, QAbstractItemView::PositionAtCenter);
    m_suivi = true;
    // The scroll above works on the rows known so far; this one is repeated once the pending
    // layout is done.
    SuitDossier();
    return true;
}

QString frmChoixDossier::DossierChoisi() const {
    const QModelIndex i = LeDir->currentIndex();
    // The current row can exist without being selected, and a selected folder may be unreadable;
    // both cases fall back on the opened folder.
    if (i.isValid() && LeDir->selectionModel()->isSelected(i)) {
        const QString dossier = QDir::cleanPath(Modele->filePath(i));
        if (Lisible(dossier)) return dossier;
    }
    return m_ouvert;
}

void frmChoixDossier::PositionneDossier() {
    // With no folder of its own, the caller's choice starts at the application's folder.
    const QString voulu = Disque::Local(G_DossierChoisi.isEmpty() ? G_frmMain().G_AppPath : G_DossierChoisi);
    // A folder that cannot be opened leaves the tree where it is: at the first positioning
    // the process's current folder.
    if (!OuvreDossier(voulu) && m_ouvert.isEmpty()) OuvreDossier(QDir::currentPath());
    // Matching the drive list must not open the drive over the folder just opened.
    m_majEnCours = true;
    LeDrive->setCurrentIndex(LecteurDe(m_ouvert));
    m_majEnCours = false;
}

void frmChoixDossier::ChangeLecteur() {
    if (m_majEnCours || LeDrive->currentIndex() < 0) return;
    if (!OuvreDossier(LeDrive->currentData().toString())) {
        Plateforme::MsgBox(QStringLiteral("Lecteur indisponible !!"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"), Plateforme::Icone::Exclamation, this);
        // Goes back to the folder in G_DossierChoisi rather than the one open before the attempt,
        // and matches the drive list again.
        PositionneDossier();
    }
}

void frmChoixDossier::Construit() {
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    Valider->TypeBouton(QStringLiteral("OK"));
    Valider->Caption(QStringLiteral("OK"));
    Annuler->TypeBouton(QStringLiteral("CANCEL"));
    Annuler->Caption(QStringLiteral("Annuler"));
    PositionneDossier();
    // The keys move in the tree: in the drive list they would change the drive at once.
    LeDir->setFocus(Qt::OtherFocusReason);
}

// Waits for the first show because the caller sets G_DossierChoisi after creating the dialog.
// Later shows do not position the tree again.
void frmChoixDossier::showEvent(QShowEvent* e) {
    if (!m_construit) {
        m_construit = true;
        Construit();
    }
    QDialog::showEvent(e);
}

void frmChoixDossier::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // A minimised window keeps its last layout.
    if (isMinimized()) return;
    const int w = Twips::DePixels(width()), h = Twips::DePixels(height());
    // 480 is the tree's top and 1000 the strip kept below it. At 5265 x 4365 twips the tree gets
    // 4865 x 2885 and ends at 3365, and the buttons sit at 3465.
    LeDir->resize(Twips::VersPixels(w - 400), Twips::VersPixels(h - 480 - 1000));
    LeDrive->resize(Twips::VersPixels(w - 400), LeDrive->sizeHint().height());
    Valider->move(Twips::VersPixels(w - 2800), Twips::VersPixels(h - 900));
    Annuler->move(Twips::VersPixels(w - 1400), Twips::VersPixels(h - 900));
}
