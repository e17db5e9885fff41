#include "platform/fenetres/DialogueFichierQt.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>

namespace Plateforme {

namespace {

class TypesEnFrancais : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        if (info.isDir()) return QStringLiteral("Dossier");
        return QFileIconProvider::type(info);
    }
};

// The places down the side as wide as their names ("Ordinateur").
void AjusteCote(QFileDialog& dialogue) {
    auto* cote = dialogue.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* separation = dialogue.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (!cote || !cote->model() || !separation || separation->count() < 2) return;
    const int besoin = cote->sizeHintForColumn(0) + 2 * cote->frameWidth() + 8;
    QList<int> tailles = separation->sizes();
    if (tailles.at(0) >= besoin) return;
    tailles[1] = std::max(0, tailles.at(1) - (besoin - tailles.at(0)));
    tailles[0] = besoin;
    separation->setSizes(tailles);
}

// Each column as wide as its header and the texts of the rows read, and the window as wide
// as the list then needs, within the screen.
void AjusteColonnes(QFileDialog& dialogue) {
    AjusteCote(dialogue);
    auto* liste = dialogue.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!liste || !liste->model()) return;
    int besoin = 0;
    for (int c = 0; c < liste->header()->count(); ++c) {
        if (liste->isColumnHidden(c)) continue;
        liste->resizeColumnToContents(c);
        besoin += liste->columnWidth(c);
    }
    const int manque = besoin + liste->frameWidth() * 2 + 24 - liste->viewport()->width();
    if (manque <= 0) return;
    int largeur = dialogue.width() + manque;
    if (const QScreen* ecran = dialogue.screen() ? dialogue.screen() : QGuiApplication::primaryScreen())
        largeur = std::min(largeur, ecran->availableGeometry().width() * 9 / 10);
    dialogue.resize(largeur, dialogue.height());
}

// Once the dialog shows (it then takes back the splitter it kept), and after each folder read.
class Ajustement : public QObject {
public:
    explicit Ajustement(QFileDialog& dialogue) : QObject(&dialogue), dialogue_(dialogue) { dialogue.installEventFilter(this); }
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (objet == &dialogue_ && e->type() == QEvent::Show)
            QTimer::singleShot(0, &dialogue_, [this] { AjusteColonnes(dialogue_); });
        return false;
    }

private:
    QFileDialog& dialogue_;
};

} // namespace

void PrepareDialogueFichier(QFileDialog& dialogue, bool ouvrir) {
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setLabelText(QFileDialog::LookIn, QStringLiteral("Regarder dans :"));
    dialogue.setLabelText(QFileDialog::FileName, QStringLiteral("Nom du fichier :"));
    dialogue.setLabelText(QFileDialog::FileType, QStringLiteral("Type de fichier :"));
    dialogue.setLabelText(QFileDialog::Accept, ouvrir ? QStringLiteral("Ouvrir") : QStringLiteral("Enregistrer"));
    dialogue.setLabelText(QFileDialog::Reject, QStringLiteral("Annuler"));
    // The dialog does not own its provider, and its reader thread may still ask it while the
    // dialog goes: one provider serves every dialog of the run.
    static auto* const types = new TypesEnFrancais;
    dialogue.setIconProvider(types);
    // Qt's own size cuts the list's last column.
    dialogue.resize(std::max(dialogue.width(), 760), std::max(dialogue.height(), 460));
    new Ajustement(dialogue);
    auto* liste = dialogue.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (liste && liste->model())
        if (auto* modele = qobject_cast<QFileSystemModel*>(liste->model()))
            QObject::connect(modele, &QFileSystemModel::directoryLoaded, &dialogue, [&dialogue] { AjusteColonnes(dialogue); });
}

} // namespace Plateforme
