/*
 * Shows one attachment in a modal window sized after its picture control. Ouvre stores the
 * arguments, loads the picture through Charge, then runs the dialog. Later size changes of the
 * control reach PhotoRedimensionnee, which resizes the window with another rule than the opening
 * one. The size rules work in twips, and the window converts to and from pixels around them.
 */
#include "documents/frmEditPhoto.h"

#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "documents/AffichagePhoto.h"
#include "documents/ControlPhoto.h"
#include "grid/FenetresTableur.h"
#include "platform/Couleurs.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScreen>

namespace TaillesEditPhoto {

QSize Ouverture(QSize champ) { return QSize(champ.width() + 200, champ.height() + 400); }

// Each side is worked out alone: 5000 x 2000 gives 5300 x 3000, as the width takes its margin and
// the height falls back to the floor of 3000.
QSize ApresAffichage(QSize champ) {
    const auto cote = [](int c, int plafond, int marge) { return c >= plafond ? plafond : c >= 3000 ? c + marge : 3000; };
    return QSize(cote(champ.width(), 15000, 300), cote(champ.height(), 12000, 700));
}

// Corrects one side per call, width first. From 1800 x 1200 it gives 2000 x 1200; the resize that
// follows brings a new resizeEvent, which gives 2000 x 1500.
QSize Minimale(QSize fenetre) {
    if (fenetre.width() < 2000) return QSize(2000, fenetre.height());
    if (fenetre.height() < 1500) return QSize(fenetre.width(), 1500);
    return fenetre;
}

} // namespace TaillesEditPhoto

namespace {

QSize EnTwips(QSize pixels) { return QSize(Twips::DePixels(pixels.width()), Twips::DePixels(pixels.height())); }
// Whole pixels holding at least the size, so that a minimum stays met once in pixels.
QSize EnPixels(QSize twips) {
    const auto p = [](int t) { return (t + Twips::ParPixel - 1) / Twips::ParPixel; };
    return QSize(p(twips.width()), p(twips.height()));
}

} // namespace

frmEditPhoto::frmEditPhoto(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("PDF ou photo"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(Twips::TailleVersPixels(4455, 4110));
    Photo = new ControlPhoto(this);
    Photo->move(0, 0);
    PictureTmp = new QLabel(this);
    PictureTmp->hide();
    connect(Photo, &ControlPhoto::Resize, this, &frmEditPhoto::PhotoRedimensionnee);
}

void frmEditPhoto::Initialisation(const QString& nom_table, const QString& taille_zone, const QString& no_instances,
                                  const QString& rep_photo, const QString& dossier_pere, bool Modifiable) {
    m_nom_table = nom_table;
    m_taille_zone = taille_zone;
    m_no_instances = no_instances;
    m_rep_photo = rep_photo;
    m_dossier_pere = dossier_pere;
    m_modifiable = Modifiable;
}

void frmEditPhoto::Ouvre(const ArgsPhoto& a) {
    frmEditPhoto f(G_frmMain().Fenetre);
    f.Initialisation(a.nom_table, a.taille_zone, a.no_instances, a.rep_photo, a.dossier_pere, a.Modifiable);
    // Loading before exec gives the window its size and place before it appears. The call from
    // showEvent then returns at once on m_charge.
    f.Charge();
    f.exec();
}

void frmEditPhoto::showEvent(QShowEvent* e) {
    Charge();
    QDialog::showEvent(e);
}

void frmEditPhoto::Charge() {
    if (m_charge) return;
    m_charge = true;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondPanneau()));
    setPalette(pal);
    setAutoFillBackground(true);
    // The control may signal Resize while it loads. The flag makes PhotoRedimensionnee ignore it,
    // so the opening size comes from Ouverture alone.
    m_chargement = true;
    AffichagePhoto::AffichePhoto(m_nom_table, m_taille_zone, m_no_instances, m_rep_photo, m_modifiable, *Photo,
                                 m_dossier_pere);
    m_chargement = false;
    if (!isMinimized() && !isMaximized()) resize(EnPixels(TaillesEditPhoto::Ouverture(EnTwips(Photo->size()))));
    // Opened centred on the screen.
    if (const QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
}

void frmEditPhoto::PhotoRedimensionnee() {
    if (m_chargement || isMinimized()) return;
    resize(EnPixels(TaillesEditPhoto::ApresAffichage(EnTwips(Photo->size()))));
}

void frmEditPhoto::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (isMinimized()) return;
    const QSize t = TaillesEditPhoto::Minimale(EnTwips(size()));
    // Resizes again only when a minimum was missed, which ends the chain of resize events.
    if (t != EnTwips(size())) resize(EnPixels(t));
}
