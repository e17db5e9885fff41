/*
 * Displays one picture from the application folder inside a fixed zone and lets the user replace
 * or delete it on disk. Initialisation records the base path and the zone; from then on Affiche
 * searches the disk afresh each time, and PrendFichier and SupprimeImage both end with it after
 * changing files, so the remembered file and size describe what was last found. While the base
 * path is empty, nothing is stored or deleted.
 */
#include "engine/dialogues/ApercuLogo.h"

#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "platform/Messages.h"

#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

namespace {

// The order is the search order: with both a .jpg and a .gif present, the .jpg is shown. The same
// list drives the deletions, so an extension added here is also one that gets removed.
const char* const Extensions[] = {"jpg", "gif"};

} // namespace

ApercuLogo::ApercuLogo(QWidget* parent) : ZoneLogo(parent) {
    Image = new QLabel(this);
    Image->setAlignment(Qt::AlignCenter);
    BoutonChoisir = new QToolButton(this);
    BoutonChoisir->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    BoutonSupprimer = new QToolButton(this);
    BoutonSupprimer->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    connect(BoutonChoisir, &QToolButton::clicked, this, &ApercuLogo::Choisir);
    connect(BoutonSupprimer, &QToolButton::clicked, this, &ApercuLogo::SupprimeImage);
}

QString ApercuLogo::CheminBase() const { return G_frmMain().G_AppPath + '\\' + m_path; }

// An empty path returns before anything changes, so an earlier picture stays and no Resize is
// raised.
void ApercuLogo::Initialisation(const QString& path_fichier, int larg_zone, int haut_zone) {
    if (path_fichier.isEmpty()) return;
    m_path = path_fichier;
    m_zone = QSize(larg_zone, haut_zone);
    Affiche();
}

void ApercuLogo::Affiche() {
    // Cleared before the search, so that finding no picture leaves an empty file name and a ratio
    // of 0 instead of the previous ones.
    m_fichier.clear();
    m_taille_image = QSize();
    QPixmap image;
    for (const char* ext : Extensions) {
        const QString chemin = CheminBase() + '.' + QLatin1String(ext);
        if (!Disque::EstFichier(chemin)) continue;
        QImage lue(Disque::Local(chemin));
        // A file that exists but cannot be decoded is passed over, so an unreadable .jpg still
        // lets the .gif be shown.
        if (lue.isNull()) continue;
        m_fichier = chemin;
        m_taille_image = lue.size();
        image = QPixmap::fromImage(lue);
        break;
    }
    const int bouton = BoutonChoisir->sizeHint().height();
    // The buttons sit below the zone, so the widget is taller than asked: a zone of 200 x 100 with
    // buttons 22 high gives 200 x 122.
    resize(m_zone.width(), m_zone.height() + bouton);
    Image->setGeometry(0, 0, m_zone.width(), m_zone.height());
    // The ratio is kept within the zone: a 400 x 100 picture in a 200 x 100 zone is drawn 200 x
    // 50. m_taille_image keeps the unscaled size.
    Image->setPixmap(image.isNull() ? QPixmap()
                                    : image.scaled(m_zone, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    BoutonChoisir->move(0, m_zone.height());
    BoutonSupprimer->move(BoutonChoisir->sizeHint().width() + 4, m_zone.height());
    // Raised last, so a listener that calls GetRapportHL or reads the widget's size gets the new
    // values.
    emit Resize();
}

double ApercuLogo::GetRapportHL() const {
    // isEmpty holds when either side is zero or less, which also rules out a division by zero. A
    // 400 x 100 picture gives 0.25.
    if (m_taille_image.isEmpty()) return 0;
    return double(m_taille_image.height()) / double(m_taille_image.width());
}

void ApercuLogo::Choisir() {
    const QString choisi = QFileDialog::getOpenFileName(this, QStringLiteral("Choisir une image (JPG)"), QString(),
                                                        QStringLiteral("Les fichiers image (*.jpg)"));
    if (!choisi.isEmpty()) PrendFichier(choisi);
}

bool ApercuLogo::PrendFichier(const QString& chemin_local) {
    if (m_path.isEmpty()) return false;
    const QString source = Disque::Programme(chemin_local);
    // Lower case makes the target match the names searched by Affiche: "PHOTO.JPG" is stored as
    // the base name plus ".jpg". A file without extension is taken as a JPEG.
    QString extension = Divers::Extension(source).toLower();
    if (extension.isEmpty()) extension = QStringLiteral("jpg");
    const QString cible = CheminBase() + '.' + extension;
    const QString dossier = Divers::DossierDuFichier(cible);
    if (!Disque::EstDossier(dossier)) Disque::CreeDossier(dossier);
    // Copied beside the target first: the earlier picture goes only once the new one is there.
    const QString temporaire = cible + QStringLiteral(".nouveau");
    // The sizes are compared as well, so a copy that reports success but came out short is also
    // refused.
    if (!Disque::Copie(source, temporaire, true) || Disque::Taille(temporaire) != Disque::Taille(source)) {
        if (Disque::Existe(temporaire)) Disque::Supprime(temporaire);
        Plateforme::MsgBox(QStringLiteral("Erreur copie fichier: \r\nSource: ") + source + QStringLiteral("\r\nDest.: ") +
                               cible,
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return false;
    }
    // The other extension has to go: after choosing a .gif, a .jpg left behind would still be
    // found first and shown.
    for (const char* ext : Extensions) {
        const QString ancien = CheminBase() + '.' + QLatin1String(ext);
        if (ancien != cible && Disque::Existe(ancien)) Disque::Supprime(ancien);
    }
    if (Disque::Existe(CheminBase() + QStringLiteral("T.jpg"))) Disque::Supprime(CheminBase() + QStringLiteral("T.jpg"));
    Disque::Renomme(temporaire, cible);
    Affiche();
    return true;
}

void ApercuLogo::SupprimeImage() {
    if (m_path.isEmpty()) return;
    for (const char* ext : Extensions) {
        const QString ancien = CheminBase() + '.' + QLatin1String(ext);
        if (Disque::Existe(ancien)) Disque::Supprime(ancien);
    }
    if (Disque::Existe(CheminBase() + QStringLiteral("T.jpg"))) Disque::Supprime(CheminBase() + QStringLiteral("T.jpg"));
    Affiche();
}
