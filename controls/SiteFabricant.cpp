/*
 * Opens the maker's site in whichever program is associated with web pages, paints the firms'
 * pictures in code, and turns a label into a link. The label only reports a click through Clic; it
 * does not call Ouvre itself, so its host has to connect the two.
 */
#include "controls/SiteFabricant.h"

#include "core/DiversChemins.h"
#include "core/services/DiversParametres.h"
#include "core/fenetres/DiversProgrammes.h"
#include "core/EtatApplication.h"

#include <QFont>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace SiteFabricant {

QString Adresse() { return QStringLiteral("www.zelphane.fr"); }

void Ouvre() {
    const QString tmp = G_frmMain().G_AppPath + QStringLiteral("\\tmp.htm");
    // The association is looked up from a file, so one is created when absent; an existing file is
    // left as it is.
    if (!Divers::FichierExiste(tmp)) Divers::EcritFichierTexte(QString(), tmp);
    const QString programme = Divers::ProgrammeAssocie(tmp);
    if (programme.isEmpty()) return;
    bool attendre = false;
    Divers::LanceOutil(programme, Adresse(), false, attendre);
}

QPixmap Logo(const QString& firme, const QSize& taille) {
    struct Dessin { const char* texte; QColor haut; QColor bas; QColor encre; };
    // The default design, kept for every name not tested below.
    Dessin d{"Zelphane", QColor(0x1F, 0x4E, 0x9A), QColor(0x0B, 0x2A, 0x5C), Qt::white};
    if (firme == QLatin1String("ZELPHANE2")) d = {"Z", QColor(0xF2, 0x8C, 0x28), QColor(0xC8, 0x5A, 0x0A), Qt::white};
    else if (firme == QLatin1String("MIRVAUD")) d = {"Mirvaud", QColor(0x2E, 0x8B, 0x57), QColor(0x1B, 0x5E, 0x3A), Qt::white};
    else if (firme == QLatin1String("TREVANNE")) d = {"Trevanne", QColor(0x8E, 0x24, 0xAA), QColor(0x5A, 0x12, 0x6E), Qt::white};
    else if (firme == QLatin1String("OSTRELLE")) d = {"Ostrelle", QColor(0xB7, 0x1C, 0x1C), QColor(0x7F, 0x0F, 0x0F), Qt::white};

    // A painter cannot work on a null pixmap, so an empty size becomes a single pixel.
    QPixmap image(taille.isEmpty() ? QSize(1, 1) : taille);
    // A new pixmap has undefined content, which would show outside the rounded corners.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient degrade(0, 0, 0, image.height());
    degrade.setColorAt(0, d.haut);
    degrade.setColorAt(1, d.bas);
    p.setBrush(degrade);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(image.rect()).adjusted(1, 1, -1, -1), 8, 8);
    QFont police(QStringLiteral("Arial"));
    police.setBold(true);
    // A third of the height, but at least 8 pixels: 90 gives 30, while 20 would give 6 and is
    // raised to 8.
    police.setPixelSize(std::max(8, image.height() / 3));
    p.setFont(police);
    p.setPen(d.encre);
    p.drawText(image.rect(), Qt::AlignCenter, QString::fromLatin1(d.texte));
    return image;
}

} // namespace SiteFabricant

LienSiteInternet::LienSiteInternet(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    setText(SiteFabricant::Adresse());
    QFont police = font();
    police.setUnderline(true);
    setFont(police);
}

void LienSiteInternet::mousePressEvent(QMouseEvent* e) {
    m_appui = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void LienSiteInternet::mouseReleaseEvent(QMouseEvent* e) {
    // A click needs the left button pressed and released on the label; dragging off before the
    // release cancels it.
    const bool clic = m_appui && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    // Cleared before the signal goes out, so a slot that opens a window leaves no press pending.
    m_appui = false;
    QLabel::mouseReleaseEvent(e);
    if (clic) emit Clic();
}
