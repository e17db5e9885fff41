// The file and colour choosers every window asks through the database control.
#include "engine/ControlBD.h"

#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "platform/Couleurs.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>

// Asks the user for a file or a colour in a modal Qt dialog and hands the answer back in the
// program's own form. The filter text is built here as "description|patterns", a non-empty list
// replacing the single suffix, and ChoisirUnFichier takes it apart again for Qt. Giving up returns
// an empty string for a file and -1 for a colour, so callers must test for these first.
QString ControlBD::FiltreFichiers(const QString& suff, const QString& liste_suff) {
    const QString motifs = liste_suff.isEmpty() ? QStringLiteral("*.") + suff : liste_suff;
    return QStringLiteral("Les fichiers (") + motifs + QStringLiteral(")|") + motifs;
}

QString ControlBD::ChoisirUnFichier(const QString& mode, const QString& suff, const QString& liste_suff,
                                    const QString& nom_fichier_par_defaut) {
    QString titre;
    if (mode == QLatin1String("OUVRIR")) titre = QStringLiteral("Ouvrir");
    else if (mode == QLatin1String("SAVE")) titre = QStringLiteral("Enregistrer");
    else if (mode == QLatin1String("SAVE_AS")) titre = QStringLiteral("Enregistrer sous");
    // Any mode other than OUVRIR, even an unknown one, gets the save behaviour below.
    const bool ouvrir = mode == QLatin1String("OUVRIR");

    // Qt reads the patterns of a filter between its parentheses, blank-separated.
    const QString filtre = FiltreFichiers(suff, liste_suff);
    const QString description = filtre.section('|', 0, 0);
    // The program separates patterns with semicolons: "*.bmp;*.jpg" becomes "*.bmp *.jpg".
    const QString motifs = filtre.section('|', 1).split(';', Qt::SkipEmptyParts).join(' ');
    // A title left empty stays blank (Qt would put an English one in its place).
    QFileDialog dialogue(G_frmMain().Fenetre, titre.isEmpty() ? QStringLiteral(" ") : titre);
    // A native dialog may ignore the French labels set below; Qt's own shows them.
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setLabelText(QFileDialog::LookIn, QStringLiteral("Regarder dans :"));
    dialogue.setLabelText(QFileDialog::FileName, QStringLiteral("Nom du fichier :"));
    dialogue.setLabelText(QFileDialog::FileType, QStringLiteral("Type de fichier :"));
    dialogue.setLabelText(QFileDialog::Accept, ouvrir ? QStringLiteral("Ouvrir") : QStringLiteral("Enregistrer"));
    dialogue.setLabelText(QFileDialog::Reject, QStringLiteral("Annuler"));
    dialogue.setAcceptMode(ouvrir ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Opening demands a file that exists, while saving must accept a new name.
    dialogue.setFileMode(ouvrir ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Cuts the description at its last parenthesis and puts the blank-separated patterns there
    // instead.
    dialogue.setNameFilter(description.left(description.lastIndexOf('(')) + '(' + motifs + ')');
    if (!nom_fichier_par_defaut.isEmpty()) {
        const QString propose = Disque::Local(nom_fichier_par_defaut);
        // A folder only sets where the dialog starts; any other path is also proposed as the file
        // name.
        if (QFileInfo(propose).isDir()) dialogue.setDirectory(propose);
        else dialogue.selectFile(propose);
    }
    if (dialogue.exec() != QDialog::Accepted) return QString();
    const QStringList choisis = dialogue.selectedFiles();
    if (choisis.isEmpty() || choisis.first().isEmpty()) return QString();
    const QString app = G_frmMain().G_AppPath;
    // Reached only after an accepted choice: the application folder becomes the current directory
    // again if it was not.
    if (!app.isEmpty() && Disque::DossierCourant() != app) QDir::setCurrent(Disque::Local(app));
    return Disque::Programme(choisis.first());
}

int ControlBD::ChoisirUneCouleur(int couleur_defaut) {
    QColorDialog dialogue(Couleurs::VersQColor(couleur_defaut), G_frmMain().Fenetre);
    dialogue.setWindowTitle(QStringLiteral("Choisir une couleur"));
    dialogue.setOption(QColorDialog::DontUseNativeDialog);
    if (dialogue.exec() != QDialog::Accepted) return -1;
    const QColor c = dialogue.selectedColor();
    if (!c.isValid()) return -1;
    return Couleurs::DeQColor(c);
}
