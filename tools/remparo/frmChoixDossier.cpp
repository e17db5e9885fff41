/*
 * Lets the user walk the folder tree and hands back one folder in program form, with "\" as
 * separator. ListeDossiers::SetPath rebuilds the whole list around one folder, and each line keeps
 * its full path in Qt::UserRole, so no path is rebuilt from the indented text. A line opened by
 * the user goes through Ouvre, which emits Change so that the dialog can realign the volume list.
 * The other way round, a volume picked in LeDrive calls SetPath directly. G_DossierChoisi must be
 * set before the first show, when showEvent reads it, and Valider_Click is what writes it back.
 */
#include "tools/remparo/frmChoixDossier.h"

#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QStorageInfo>
#include <algorithm>

namespace Remparo {

namespace {

const QString Racine = QStringLiteral("\\");

// The folder in its on-disk spelling, program form, without a trailing "\" (the root
// keeps its own).
QString Canonique(const QString& chemin) { return Disque::Programme(QDir::cleanPath(Disque::Local(chemin))); }

// On Unix-like systems a folder needs the execute right to be entered as well as the read right to
// be listed, so both are asked for.
bool PeutOuvrir(const QString& chemin) {
    if (!Disque::EstDossier(chemin)) return false;
    const QFileInfo fi(Disque::Local(chemin));
    return fi.isReadable() && fi.isExecutable();
}

// DossierOuVide's empty answer becomes the root. SetPath's loop over the parents relies on this to
// end.
QString Parent(const QString& chemin) {
    const QString dossier = Divers::DossierOuVide(chemin);
    return dossier.isEmpty() ? Racine : dossier;
}

} // namespace

ListeDossiers::ListeDossiers(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemActivated, this, &ListeDossiers::Ouvre);
}

// The refusal comes before m_path or the list is touched, so a failed call leaves the old folder
// on show. Change is not emitted here: callers other than Ouvre realign the volume list themselves
// where needed.
bool ListeDossiers::SetPath(const QString& chemin) {
    if (chemin.isEmpty() || !PeutOuvrir(chemin)) return false;
    m_path = Canonique(chemin);
    clear();

    // The chain of parents from the root down to the folder itself.
    QStringList chaine;
    // For "\home\ana" the chain is "\", "\home", "\home\ana", indented by 0, 2 and 4 spaces. The
    // loop leaves niveau at 3, so the sub-folders are indented by 6.
    for (QString c = m_path; ; c = Parent(c)) {
        chaine.prepend(c);
        if (c == Racine) break;
    }
    int niveau = 0;
    for (const QString& c : std::as_const(chaine)) {
        const QString nom = c == Racine ? Racine : Divers::NomDuFichier(c);
        auto* item = new QListWidgetItem(QString(niveau * 2, ' ') + nom, this);
        item->setData(Qt::UserRole, c);
        ++niveau;
    }
    // The last line so far is the opened folder; the row must be taken before the sub-folders are
    // added below it.
    const int ligneCourante = count() - 1;
    QFont gras = item(ligneCourante)->font();
    gras.setBold(true);
    item(ligneCourante)->setFont(gras);

    QStringList enfants = Disque::Liste(m_path, QStringLiteral("*"), Disque::Entrees::Dossiers);
    // Names starting with a dot, hidden folders by Unix custom, are not offered.
    enfants.removeIf([](const QString& n) { return n.startsWith('.'); });
    for (const QString& nom : std::as_const(enfants)) {
        auto* item = new QListWidgetItem(QString(niveau * 2, ' ') + nom, this);
        // The root already ends with "\", so adding another would give "\\home" instead of
        // "\home".
        item->setData(Qt::UserRole, m_path == Racine ? Racine + nom : m_path + '\\' + nom);
    }
    // With the opened folder as current line, "OK" without any further choice returns that folder.
    setCurrentRow(ligneCourante);
    return true;
}

QString ListeDossiers::CheminLigne(int ligne) const {
    const QListWidgetItem* it = item(ligne);
    return it ? it->data(Qt::UserRole).toString() : QString();
}

void ListeDossiers::keyPressEvent(QKeyEvent* e) {
    // Entrée opens the line's folder; it does not also press the picker's OK button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Ouvre(currentItem());
        e->accept();
        return;
    }
    QListWidget::keyPressEvent(e);
}

// Works for parents and sub-folders alike. The path is copied out first because a successful
// SetPath clears the list, which deletes item; the pointer must not be used after that call.
void ListeDossiers::Ouvre(QListWidgetItem* item) {
    if (!item) return;
    const QString chemin = item->data(Qt::UserRole).toString();
    if (chemin == m_path) return;
    if (!SetPath(chemin)) {
        Plateforme::MsgBox(QStringLiteral("Dossier inaccessible !!"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"), Plateforme::Icone::Aucune, this);
        return;
    }
    emit Change();
}

frmChoixDossier::frmChoixDossier(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Choisir un dossier"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    setMinimumSize(Twips::TailleVersPixels(5000, 3000));

    LeDrive = new QComboBox(this);
    LeDrive->addItems(Volumes());
    LeDir = new ListeDossiers(this);
    Valider = new QPushButton(QStringLiteral("OK"), this);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    Valider->setDefault(true);
    LeDrive->setGeometry(Twips::RectVersPixels(120, 120, 4095, 315));
    LeDir->setGeometry(Twips::RectVersPixels(120, 480, 4095, 2565));
    Valider->resize(Twips::TailleVersPixels(1095, 340));
    Annuler->resize(Twips::TailleVersPixels(1095, 340));

    // activated is sent for a choice made by the user, not for setCurrentIndex, so
    // SelectionneVolume can move the list without coming back into LeDrive_Change.
    connect(LeDrive, &QComboBox::activated, this, &frmChoixDossier::LeDrive_Change);
    connect(Valider, &QPushButton::clicked, this, &frmChoixDossier::Valider_Click);
    connect(Annuler, &QPushButton::clicked, this, &frmChoixDossier::Annuler_Click);
    // The folder list's own line changes, not the volume list's, follow the user.
    connect(LeDir, &ListeDossiers::Change, this, [this] { SelectionneVolume(LeDir->Path()); });

    resize(Twips::TailleVersPixels(6450, 4785));
}

QString frmChoixDossier::DossierParDefaut() {
    const QString maison = Disque::Programme(QDir::homePath());
    return PeutOuvrir(maison) ? maison : Racine;
}

// The root is put in first and the sort starts after it, so index 0 stays the root whatever is
// mounted. Volumes that are not ready, are already listed or are not reachable as folders are left
// out.
QStringList frmChoixDossier::Volumes() {
    QStringList volumes{Racine};
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady()) continue;
        const QString racine = Disque::Programme(v.rootPath());
        if (!volumes.contains(racine) && Disque::EstDossier(racine)) volumes << racine;
    }
    std::sort(volumes.begin() + 1, volumes.end());
    return volumes;
}

// Picks the longest volume that contains the folder. With "\" and "\home" listed, "\home\ana"
// matches both, and "\home" wins with 5 characters against 1. The added "\" in the test keeps
// "\homes" from counting as part of "\home".
void frmChoixDossier::SelectionneVolume(const QString& chemin) {
    int meilleur = -1;
    qsizetype longueur = -1;
    for (int i = 0; i < LeDrive->count(); ++i) {
        const QString v = LeDrive->itemText(i);
        const bool contient = v == Racine || chemin == v || chemin.startsWith(v + '\\');
        if (contient && v.size() > longueur) {
            meilleur = i;
            longueur = v.size();
        }
    }
    if (meilleur >= 0) LeDrive->setCurrentIndex(meilleur);
}

// Tries the caller's folder, then the default one, then the root. The volume is chosen from
// Path(), the folder really shown, and not from the one asked for.
void frmChoixDossier::PositionneDossier() {
    const bool ok = LeDir->SetPath(G_DossierChoisi.isEmpty() ? DossierParDefaut() : G_DossierChoisi);
    if (!ok && !LeDir->SetPath(DossierParDefaut())) LeDir->SetPath(Racine);
    SelectionneVolume(LeDir->Path());
}

void frmChoixDossier::LeDrive_Change(int index) {
    if (LeDir->SetPath(LeDrive->itemText(index))) return;
    Plateforme::MsgBox(QStringLiteral("Lecteur indisponible !!"), Plateforme::Boutons::OK, QStringLiteral("Attention"),
                       Plateforme::Icone::Aucune, this);
    // LeDrive already shows the refused volume; this returns to the starting folder and puts the
    // volume list back in step with it.
    PositionneDossier();
}

void frmChoixDossier::Valider_Click() {
    // The line the user highlighted, by a click or the arrow keys, else the opened folder.
    const QString ligne = LeDir->CheminLigne(LeDir->currentRow());
    // A highlighted line that can no longer be opened falls back to the opened folder. Canonique
    // gives both cases the same spelling.
    G_DossierChoisi = !ligne.isEmpty() && PeutOuvrir(ligne) ? Canonique(ligne) : LeDir->Path();
    hide();
    accept();
}

void frmChoixDossier::Annuler_Click() {
    hide();
    reject();
}

void frmChoixDossier::showEvent(QShowEvent* e) {
    // Show events can come again, for instance when a minimised window is restored. The flag keeps
    // them from throwing away the folder the user has reached.
    if (!m_charge) {
        m_charge = true;
        PositionneDossier();
    }
    QDialog::showEvent(e);
}

void frmChoixDossier::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Positions are worked out in twips and turned back into pixels. At the initial 6450 x 4785
    // the list is 6050 x 3305 and ends at 3785, the buttons start at 3885, and "Annuler" runs from
    // 5050 to 6145.
    const int l = Twips::DePixels(width());
    const int h = Twips::DePixels(height());
    LeDir->setGeometry(Twips::RectVersPixels(120, 480, l - 400, qMax(0, h - 480 - 1000)));
    LeDrive->setGeometry(Twips::RectVersPixels(120, 120, l - 400, 315));
    Valider->move(Twips::VersPixels(l - 2800), Twips::VersPixels(h - 900));
    Annuler->move(Twips::VersPixels(l - 1400), Twips::VersPixels(h - 900));
}

} // namespace Remparo
