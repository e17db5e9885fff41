/*
 * Combines a standard push button with a picture surface and shows one of them, depending on the
 * look read in Caption. The hidden button remains the holder of the text and the enabled state,
 * which Peint reads to draw the face. Changes of text, type, state, size or font go through
 * Dispose, which lays out both children and repaints. Mouse signals from the surface switch the
 * face between pressed and normal, and both children end in the same Click signal.
 */
#include "controls/ControlBouton.h"

#include "controls/ImagesControles.h"
#include "core/services/Look.h"
#include "platform/Twips.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>
#include <stdexcept>

SurfaceImageBouton::SurfaceImageBouton(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void SurfaceImageBouton::PutImage(const QPixmap& image) {
    m_image = image;
    update();
}

void SurfaceImageBouton::paintEvent(QPaintEvent*) {
    // Nothing is drawn until a first picture has been put.
    if (m_image.isNull()) return;
    QPainter p(this);
    p.drawPixmap(0, 0, m_image);
}

void SurfaceImageBouton::mousePressEvent(QMouseEvent* e) {
    // Any button gives the pressed look, but only the left one can lead to a click.
    if (e->button() == Qt::LeftButton) m_gaucheEnfoncee = true;
    emit Appui();
}

void SurfaceImageBouton::mouseReleaseEvent(QMouseEvent* e) {
    // Sent before Clic, so the face is back to normal before the click's handler runs, which may
    // take long or open a window. A release outside the surface restores the face without a click.
    emit Relache();
    if (e->button() == Qt::LeftButton && m_gaucheEnfoncee) {
        m_gaucheEnfoncee = false;
        if (rect().contains(e->position().toPoint())) emit Clic();
    }
}

namespace {

// The platform's pointer numbers as Qt shapes.
Qt::CursorShape FormeCurseur(int pointeur) {
    switch (pointeur) {
    case 1: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
    }
}

// Greys a face and lightens it halfway to white, keeping its transparency.
void Palit(QImage& face) {
    // The pixels are premultiplied by their alpha, so they are undone before averaging and redone
    // after; otherwise half-transparent edges would come out wrong. A grey of 100 becomes (100 +
    // 255) / 2 = 177, black becomes 127 and white stays 255.
    for (int y = 0; y < face.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(face.scanLine(y));
        for (int x = 0; x < face.width(); ++x) {
            const QColor c = QColor::fromRgba(qUnpremultiply(ligne[x]));
            const int gris = (qGray(c.rgb()) + 255) / 2;
            ligne[x] = qPremultiply(qRgba(gris, gris, gris, c.alpha()));
        }
    }
}

} // namespace

ControlBouton::ControlBouton(QWidget* parent) : QWidget(parent) {
    bouton = new QPushButton(this);
    bouton->setAutoFillBackground(true);
    QPalette pal = bouton->palette();
    pal.setColor(QPalette::Button, Qt::white);
    bouton->setPalette(pal);
    PictureBouton = new SurfaceImageBouton(this);
    PictureBouton->setCursor(ImagesControles::CurseurMain());
    PictureBouton->hide();

    connect(bouton, &QPushButton::clicked, this, [this] { emit Click(); });
    connect(PictureBouton, &SurfaceImageBouton::Appui, this, [this] { AfficheImageBoutonCLK(); });
    connect(PictureBouton, &SurfaceImageBouton::Relache, this, [this] { AfficheImageBouton(); });
    connect(PictureBouton, &SurfaceImageBouton::Clic, this, [this] {
        // The surface itself is never disabled and still receives the mouse, so the enabled state
        // has to be tested here.
        if (bouton->isEnabled()) emit Click();
    });
}

bool ControlBouton::IsLookImage(const QString& look) {
    return look == QLatin1String("2010") || look == QLatin1String("2011") || look == QLatin1String("2012") ||
           look == QLatin1String("2013") || look == QLatin1String("2014") || look == QLatin1String("2016");
}

QString ControlBouton::Caption() const { return bouton->text(); }

void ControlBouton::Caption(const QString& une_caption) {
    // The look is kept from this moment: a later change of look shows only when the caption is set
    // again.
    m_look = Look::LookEnCours();
    m_captionDefinie = true;
    // The text is set before Dispose, because painting the face reads it back from the button.
    bouton->setText(une_caption);
    updateGeometry();
    const bool image = IsLookImage(m_look);
    PictureBouton->setVisible(image);
    bouton->setVisible(!image);
    Dispose();
}

bool ControlBouton::Enabled() const { return bouton->isEnabled(); }

void ControlBouton::Enabled(bool un_enabled) {
    bouton->setEnabled(un_enabled);
    // Repaints the face, which is greyed when disabled; the picture does not follow the button's
    // state by itself.
    Dispose();
}

void ControlBouton::TypeBouton(const QString& un_type_OK_CANCEL) {
    m_type = un_type_OK_CANCEL;
    Dispose();
}

void ControlBouton::SetMousePointer(int pointeur) {
    // Checked before the narrowing cast, which would otherwise turn 32768 into a negative number.
    if (pointeur < -32768 || pointeur > 32767) throw std::overflow_error("Dépassement de capacité");
    const short p = static_cast<short>(pointeur);
    if (p == 0)
        unsetCursor();
    else if (p == 99)
        setCursor(ImagesControles::CurseurMain());
    else
        setCursor(FormeCurseur(p));
}

void ControlBouton::AideEnLigne(const QString& str_aide) {
    PictureBouton->setToolTip(str_aide);
    bouton->setToolTip(str_aide);
}

void ControlBouton::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Dispose();
}

void ControlBouton::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        // The hidden button needs the font too, since sizeHint is taken from it.
        bouton->setFont(font());
        updateGeometry();
        Dispose();
    }
}

QSize ControlBouton::sizeHint() const { return bouton->sizeHint().expandedTo(minimumSizeHint()); }

// The caption within the bevel's margins, a little air either side.
QSize ControlBouton::minimumSizeHint() const {
    QStyleOptionButton opt;
    opt.initFrom(bouton);
    const int marge = style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, bouton) +
                      2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, bouton);
    const QFontMetrics fm(font());
    QString texte = bouton->text();
    // A doubled ampersand is parked as character 1 while the single ones, which only mark
    // shortcuts, are removed, then comes back as one: "A && &B" is measured as "A & B".
    texte.replace(QLatin1String("&&"), QString(QChar(1)));
    texte.remove(QLatin1Char('&'));
    texte.replace(QChar(1), QLatin1Char('&'));
    return QSize(fm.horizontalAdvance(texte) + marge + 8, fm.height() + 8);
}

void ControlBouton::Dispose() {
    // Nothing before the first caption (the empty look, once captured, still lays out).
    if (!m_captionDefinie) return;
    bouton->setGeometry(0, 0, width(), height());
    if (!IsLookImage(m_look)) return;
    PictureBouton->setGeometry(0, 0, width(), height());
    // Always repaints the normal face, even if it is already showing, because the size, caption or
    // enabled state may have changed; the ON and CLK versions return early when their state is
    // already painted.
    AfficheImageBouton();
}

void ControlBouton::AfficheImageBouton() { Peint(QStringLiteral("OFF")); }

void ControlBouton::AfficheImageBoutonON() {
    if (m_etat == QLatin1String("ON")) return;
    Peint(QStringLiteral("ON"));
}

void ControlBouton::AfficheImageBoutonCLK() {
    if (m_etat == QLatin1String("CLK")) return;
    Peint(QStringLiteral("CLK"));
}

void ControlBouton::Peint(const QString& etat) {
    if (!IsLookImage(m_look)) return;
    const QString famille = m_type == QLatin1String("OK")       ? QStringLiteral("ImageValider")
                            : m_type == QLatin1String("CANCEL") ? QStringLiteral("ImageAnnuler")
                                                                : QStringLiteral("ImageBouton");
    const QString suffixe = etat == QLatin1String("OFF") ? QString() : etat;
    // Type "OK" in state "CLK" gives "ImageValiderCLK_2010", and in state "OFF"
    // "ImageValider_2010". All picture looks share the same ending.
    m_imagePeinte = famille + suffixe + QStringLiteral("_2010");

    const QSize taille = PictureBouton->size();
    // An image without width or height cannot be painted on, so an empty surface gets a single
    // pixel.
    QImage face(taille.isEmpty() ? QSize(1, 1) : taille, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    {
        // The inner block ends this painter before Palit changes the pixels directly and the image
        // is converted.
        QPainter f(&face);
        ImagesControles::Dessine(f, QRectF(QPointF(0, 0), QSizeF(taille)), m_imagePeinte);
    }
    const bool actif = bouton->isEnabled();
    // A disabled button must not look like one that answers: its face goes grey and pale.
    if (!actif) Palit(face);
    QPixmap image = QPixmap::fromImage(face);
    QPainter p(&image);
    m_etat = etat;

    const QString texte = bouton->text();
    if (!texte.isEmpty()) {
        // Centred in twips, as the caption is measured in the control's font.
        const QFontMetrics fm(font());
        const double largeur = Twips::DePixels(taille.width());
        const double hauteur = Twips::DePixels(taille.height());
        const double lt = Twips::DePixels(fm.horizontalAdvance(texte));
        const double ht = Twips::DePixels(fm.height());
        // A face of 1500 twips with a caption of 600 starts the text at 750 - 300 = 450. The
        // result is rounded to a whole twip, then divided back into pixels for drawing.
        const long gauche = std::lround(largeur / 2 - lt / 2);
        const long haut = std::lround(hauteur / 2 - ht / 2);
        p.setFont(font());
        p.setPen(actif ? QColor(Qt::black) : QColor(110, 110, 110));
        // drawText places the baseline, not the top of the text, hence the added ascent.
        p.drawText(QPointF(gauche / double(Twips::ParPixel), haut / double(Twips::ParPixel) + fm.ascent()), texte);
    }
    // The painter must let go of the pixmap before it is handed to the surface.
    p.end();
    PictureBouton->PutImage(image);
    ++m_nbPeintures;
}
