#include "engine/dialogues/DialogueFichier.h"

#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "platform/fenetres/DialogueFichierQt.h"

#include <QDir>
#include <QFileDialog>

namespace DialogueFichier {

QString Choisit(QWidget* parent, const QString& titre, bool ouvrir, const QString& filtre, const QString& propose,
                bool remet_toujours) {
    const QString avant = QDir::currentPath();
    // Qt reads the patterns of a filter between its parentheses, blank-separated.
    const QString description = filtre.section('|', 0, 0);
    const QString motifs = filtre.section('|', 1).split(';', Qt::SkipEmptyParts).join(' ');
    // A title left empty stays blank (Qt would put an English one in its place).
    QFileDialog dialogue(parent, titre.isEmpty() ? QStringLiteral(" ") : titre);
    Plateforme::PrepareDialogueFichier(dialogue, ouvrir);
    dialogue.setAcceptMode(ouvrir ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialogue.setFileMode(ouvrir ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialogue.setNameFilter(description.left(description.lastIndexOf('(')) + '(' + motifs + ')');
    if (!propose.isEmpty()) {
        const QString local = Disque::Local(propose);
        // A bare name is a file name to propose, even where a folder bears it.
        const bool nom_seul = !propose.contains('\\') && !propose.contains('/');
        if (!nom_seul && QFileInfo(local).isDir()) dialogue.setDirectory(local);
        else dialogue.selectFile(local);
    }
    const bool choisi = dialogue.exec() == QDialog::Accepted;
    const QString app = G_frmMain().G_AppPath;
    if (!app.isEmpty() && (choisi || remet_toujours || QDir::currentPath() != avant) &&
        Disque::DossierCourant() != app)
        QDir::setCurrent(Disque::Local(app));
    if (!choisi) return QString();
    const QStringList choisis = dialogue.selectedFiles();
    return choisis.isEmpty() ? QString() : choisis.first();
}

} // namespace DialogueFichier
