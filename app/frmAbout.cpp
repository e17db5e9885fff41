/*
 * Lays out a fixed-size dialog in the constructor and fills it in when it is first shown. The
 * constructor places the labels from twip coordinates; showEvent then calls Form_Load, which takes
 * colours from the current look and texts from G_appli. G_appli must therefore be set between
 * construction and the first display, as a later change is not picked up.
 */
#include "app/frmAbout.h"

#include "controls/SiteFabricant.h"
#include "app/VersionProgramme.h"
#include "core/services/Look.h"
#include "core/modele/ClassApplication.h"
#include "platform/Twips.h"
#include "platform/fenetres/Fond.h"

#include <QLabel>
#include <QScreen>

namespace {

// A points value of 0 keeps the inherited size and an empty police the inherited font; the
// supplier labels rely on both.
QLabel* Etiquette(QWidget* parent, const QString& nom, QRect zone, double points, bool gras, Qt::Alignment alignement,
                  const QString& police = QString()) {
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    l->setGeometry(zone);
    l->setAlignment(alignement | Qt::AlignVCenter);
    QFont f = police.isEmpty() ? l->font() : QFont(police);
    if (points > 0) f.setPointSizeF(points);
    f.setBold(gras);
    l->setFont(f);
    return l;
}

QRect Zone(int gauche, int haut, int largeur, int hauteur) {
    return Twips::RectVersPixels(gauche, haut, largeur, hauteur);
}

// The designed colour of a text, on the theme's window colour.
void Couleur(QLabel* l, int couleur, const QColor& fond) {
    // Works on a copy of the label's palette, which only takes effect once set back.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Couleurs::VersQColor(couleur));
    l->setPalette(p);
    Plateforme::EncreVoulue(l, Couleurs::VersQColor(couleur), fond);
}

constexpr int Blanc = 0xFFFFFF;
constexpr int Orange = 0x0080FF;
constexpr int Marge = 240;  // twips each side of the product name

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("A propos"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::TailleVersPixels(8220, 4785));
    setAutoFillBackground(true);

    NomProduit = Etiquette(this, QStringLiteral("NomProduit"), Zone(Marge, 240, 8220 - 2 * Marge, 600), 15.75, true,
                           Qt::AlignHCenter, QStringLiteral("Arial"));
    version = Etiquette(this, QStringLiteral("version"), Zone(Marge, 900, 8220 - 2 * Marge, 420), 13.5, false,
                        Qt::AlignHCenter);
    Fournisseur = Etiquette(this, QStringLiteral("Fournisseur"), Zone(240, 2520, 3900, 300), 0, true, Qt::AlignLeft);
    Adresse1 = Etiquette(this, QStringLiteral("Adresse1"), Zone(240, 2850, 3900, 300), 0, false, Qt::AlignLeft);
    CPVille = Etiquette(this, QStringLiteral("CPVille"), Zone(240, 3180, 3900, 300), 0, false, Qt::AlignLeft);
    LabTelFournisseur = Etiquette(this, QStringLiteral("LabTelFournisseur"), Zone(4320, 2520, 600, 300), 0, true,
                                  Qt::AlignLeft);
    LabTelFournisseur->setText(QString::fromUtf8("Tél.:"));
    TelFournisseur = Etiquette(this, QStringLiteral("TelFournisseur"), Zone(4920, 2520, 3000, 300), 0, true,
                               Qt::AlignLeft);
    SiteInternet = new LienSiteInternet(this);
    SiteInternet->setObjectName(QStringLiteral("SiteInternet"));
    SiteInternet->setGeometry(Zone(4320, 2880, 3600, 300));
    QFont gras = SiteInternet->font();
    gras.setBold(true);
    SiteInternet->setFont(gras);
    connect(SiteInternet, &LienSiteInternet::Clic, this, &frmAbout::SiteInternet_Click);
}

// Without G_appli an empty ClassApplication stands in, so the box still opens with whatever that
// class holds by default.
void frmAbout::Form_Load() {
    const ClassApplication vide;
    const ClassApplication& a = G_appli ? *G_appli : vide;

    const QColor fond = Couleurs::VersQColor(Look::CouleurFondFenetre());
    QPalette p = palette();
    p.setColor(QPalette::Window, fond);
    setPalette(p);
    const QString look = Look::LookEnCours();
    // These three looks get black text throughout; with the others the texts are white, the
    // telephone and the link orange.
    const bool noir = look == QLatin1String("2016") || look == QLatin1String("2014") || look == QLatin1String("2013");
    for (QLabel* l : {NomProduit, version, Fournisseur, Adresse1, CPVille}) Couleur(l, noir ? 0 : Blanc, fond);
    for (QLabel* l : {LabTelFournisseur, TelFournisseur, static_cast<QLabel*>(SiteInternet)})
        Couleur(l, noir ? 0 : Orange, fond);

    NomProduit->setText(a.NomProduit);
    version->setText(VersionProgramme::Texte());
    SiteInternet->setVisible(a.ZelphaneDansLogin);
    Fournisseur->setText(a.Founisseur.Nom);
    Adresse1->setText(a.Founisseur.Adresse1);
    CPVille->setText(a.Founisseur.CPetVille);
    TelFournisseur->setText(a.Founisseur.TelSAV);
    // Without a number the "Tél.:" caption would stand alone.
    if (a.Founisseur.TelSAV.isEmpty()) LabTelFournisseur->setVisible(false);

    // Both widths are taken again from the real pixel width, so the margins left and right of the
    // name are equal whatever the twip conversion rounded; version keeps its own left edge and
    // takes the name's width.
    const int marge = Twips::VersPixels(Marge);
    NomProduit->setGeometry(marge, NomProduit->y(), width() - 2 * marge, NomProduit->height());
    version->setGeometry(version->x(), version->y(), NomProduit->width(), version->height());
}

void frmAbout::SiteInternet_Click() { SiteFabricant::Ouvre(); }

// m_charge limits the filling to the first display, while the centring is done at each one. For a
// 1920 x 1040 area at 0,0 and a 600 x 400 box, the centres 959,519 and 299,199 put the corner at
// 660,320.
void frmAbout::showEvent(QShowEvent* e) {
    if (!m_charge) {
        m_charge = true;
        Form_Load();
    }
    QDialog::showEvent(e);
    if (const QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
}
