/*
 * Builds a frameless window that is dragged by its background picture and closed by its quit
 * picture. The three mouse handlers on the background share m_deplacement and m_decalage: a press
 * records them, moves use them, the release ends the drag. The constructor does not show the
 * window; PlaceFenetre does, and then gives it its final size and place.
 */
#include "tools/abaquine/FenetreFlottante.h"

#include "platform/fenetres/Fond.h"
#include "platform/Twips.h"
#include "tools/abaquine/Clavier.h"
#include "tools/abaquine/Divers.h"
#include "tools/abaquine/Widgets.h"
#include "tools/abaquine/frmMain.h"

#include <QMouseEvent>

namespace Abaquine {

FenetreFlottante::FenetreFlottante(frmMain& principale, const QString& nom, const QString& nomFond,
                                   QSize tailleFondTwips)
    : QWidget(&principale, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_principale(principale),
      m_tailleFond(tailleFondTwips) {
    setObjectName(nom);
    // Closing deletes the object, so a pointer kept elsewhere is no longer valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    Plateforme::FondUni(this, QColor(0, 0, 255));

    ImgFond = new ImageCliquable(this, QStringLiteral("ImgFond"));
    ImgFond->setCursor(Qt::SizeAllCursor);
    const QSize fond = Twips::TailleVersPixels(m_tailleFond.width(), m_tailleFond.height());
    ImgFond->setPixmap(ImagesBoutons::Decor(nomFond, fond));
    ImgFond->setGeometry(QRect(QPoint(0, 0), fond));
    connect(ImgFond, &ImageCliquable::appui, this, [this](QMouseEvent* e) {
        // Keeps the point where the window was grabbed. Pressed at (510, 320) with the window at
        // (500, 300), the offset is (10, 20); a move to (600, 400) then puts the window at (590,
        // 380).
        m_decalage = e->globalPosition().toPoint() - pos();
        m_deplacement = true;
    });
    connect(ImgFond, &ImageCliquable::deplace, this, [this](QMouseEvent* e) {
        if (m_deplacement) move(e->globalPosition().toPoint() - m_decalage);
    });
    connect(ImgFond, &ImageCliquable::relache, this, [this](QMouseEvent*) { m_deplacement = false; });

    Quitter = new ImageCliquable(this, QStringLiteral("Quitter"));
    Quitter->setCursor(Qt::PointingHandCursor);
    Quitter->MontreCle(QStringLiteral("quitter"));
    // 22 is the picture's 18 pixels plus a margin of 4. Created after the background, it lies
    // above it and gets its own clicks.
    Quitter->setGeometry(fond.width() - 22, 4, 18, 18);
    connect(Quitter, &ImageCliquable::appui, this, [this](QMouseEvent*) { Quitter->MontreCle(QStringLiteral("quitter_on")); });
    connect(Quitter, &ImageCliquable::relache, this, [this](QMouseEvent*) { Quitter->MontreCle(QStringLiteral("quitter")); });
    connect(Quitter, &ImageCliquable::clic, this, [this] { close(); });
}

void FenetreFlottante::PlaceFenetre() {
    Divers::PlaceAuPremierPlan(this, width(), Twips::VersPixels(Twips::DePixels(height()) + 450));
    const QSize fond = Twips::TailleVersPixels(m_tailleFond.width() + 30, m_tailleFond.height());
    // Replaces the size and the (100, 100) position set by the call above, which remains for its
    // stay-on-top flag and the showing.
    setFixedSize(fond);
    move(m_principale.x() + m_principale.width(), m_principale.y());
}

} // namespace Abaquine
