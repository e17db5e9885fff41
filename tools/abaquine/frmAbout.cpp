/*
 * Builds the about window from centred labels plus two clickable controls, the address text and a
 * picture, which share one click handler. The constructor sets up what does not depend on the
 * language; Form_Load then fills in the title and the version, so it has to run before the window
 * is shown. The click handler finds the program associated with an .htm page and starts it on the
 * site's address, passing the current language along.
 */
#include "tools/abaquine/frmAbout.h"

#include "platform/Twips.h"
#include "tools/abaquine/Clavier.h"
#include "tools/abaquine/Divers.h"
#include "tools/abaquine/Identite.h"
#include "tools/abaquine/Widgets.h"
#include "tools/abaquine/frmMain.h"

#include <QLabel>

namespace Abaquine {

namespace {

// Labels share the same left edge and the same width of 200 pixels, so their centred texts line up
// on one axis; a caller picks the top and the height.
QLabel* Texte(QWidget* parent, const QString& nom, const QString& texte, int haut, int hauteur, bool gras,
              const QColor& couleur = QColor(0xC0, 0xC0, 0xC0)) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(gras);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, couleur);
    l->setPalette(p);
    l->setGeometry(0, haut, 200, hauteur);
    return l;
}

} // namespace

// The match on "EN" is exact, and other codes give the French wording. Numbers 2, 10 and 3 give
// "Release 2.10.3" for "EN" and "Version 2.10.3" for "FR".
QString TexteVersion(const QString& langue) {
    const QString debut = langue == QLatin1String("EN") ? QStringLiteral("Release ") : QStringLiteral("Version ");
    return debut + QString::number(Identite::VersionMajeure) + '.' + QString::number(Identite::VersionMineure) + '.' +
           QString::number(Identite::VersionRevision);
}

frmAbout::frmAbout(frmMain& principale)
    : FenetreFlottante(principale, QStringLiteral("frmAbout"), QStringLiteral("fond_about"), QSize(3000, 3900)) {
    Label1 = Texte(this, QStringLiteral("Label1"), Identite::NomProgramme, 28, 40, true);
    QFont grand = Label1->font();
    grand.setPointSize(24);
    Label1->setFont(grand);
    Version = Texte(this, QStringLiteral("Version"), QString(), 70, 18, false);

    SiteVellacorde = new ImageCliquable(this, QStringLiteral("SiteVellacorde"));
    SiteVellacorde->setText(Identite::SiteInternet);
    SiteVellacorde->setAlignment(Qt::AlignCenter);
    SiteVellacorde->setCursor(Qt::PointingHandCursor);
    QFont lien = SiteVellacorde->font();
    lien.setUnderline(true);
    SiteVellacorde->setFont(lien);
    QPalette p = SiteVellacorde->palette();
    p.setColor(QPalette::WindowText, QColor(255, 128, 0));
    SiteVellacorde->setPalette(p);
    SiteVellacorde->setGeometry(0, 96, 200, 18);
    connect(SiteVellacorde, &ImageCliquable::clic, this, &frmAbout::SiteVellacorde_Click);

    SiteInternet = new ImageCliquable(this, QStringLiteral("SiteInternet"));
    SiteInternet->setCursor(Qt::PointingHandCursor);
    SiteInternet->setPixmap(ImagesBoutons::Decor(QStringLiteral("site"), QSize(48, 48)));
    SiteInternet->setGeometry(76, 120, 48, 48);
    connect(SiteInternet, &ImageCliquable::clic, this, &frmAbout::SiteVellacorde_Click);

    Fournisseur = Texte(this, QStringLiteral("Fournisseur"), Identite::Fournisseur, 180, 18, true);
    Adresse1 = Texte(this, QStringLiteral("Adresse1"), Identite::Adresse, 198, 18, false);
    CPVille = Texte(this, QStringLiteral("CPVille"), Identite::CodePostalVille, 216, 18, false);
    Pays = Texte(this, QStringLiteral("Pays"), Identite::Pays, 234, 18, true);
    // New child widgets stack above older ones, so Quitter is brought back over the labels just
    // built and still gets its clicks where they overlap.
    Quitter->raise();
}

void frmAbout::Form_Load() {
    // The about window is in English only for "EN".
    const bool en = m_principale.G_Langue() == QLatin1String("EN");
    setWindowTitle(en ? QStringLiteral("About") : QStringLiteral("A propos"));
    Version->setText(TexteVersion(m_principale.G_Langue()));
    PlaceFenetre();
}

void frmAbout::SiteVellacorde_Click() {
    const QString page = m_principale.Dossier() + QStringLiteral("\\tmp.htm");
    // An empty page is enough here: it exists so that the lookup below has an .htm file to ask
    // about, and an existing one is left alone.
    if (!Divers::IsFichierPresent(page)) Divers::CreeFichierTexte(QString(), page);
    const QString navigateur = Divers::ProgrammeAssocie(page);
    // With no associated program the click does nothing.
    if (navigateur.isEmpty()) return;
    Divers::LanceProgramme(navigateur, Identite::SiteInternet + QStringLiteral("?langue=") + m_principale.G_Langue());
}

} // namespace Abaquine
