#pragma once
// What the options and about windows share: no border or title bar, kept above the others,
// out of the task bar, sized to their background picture, moved by dragging it, and closed
// by their quit key.
#include <QWidget>

class QMouseEvent;

namespace Abaquine {

class ImageCliquable;
class frmMain;

class FenetreFlottante : public QWidget {
    Q_OBJECT
public:
    FenetreFlottante(frmMain& principale, const QString& nom, const QString& nomFond, QSize tailleFondTwips);
    void Initialisation(const QString& langue) { m_langue = langue; }
    const QString& Langue() const { return m_langue; }

protected:
    // Above the others, then the size of the background and the place against the main
    // window's right edge.
    void PlaceFenetre();
    frmMain& m_principale;
    ImageCliquable* ImgFond = nullptr;
    ImageCliquable* Quitter = nullptr;

private:
    QString m_langue;
    QSize m_tailleFond;
    bool m_deplacement = false;
    QPoint m_decalage;
};

} // namespace Abaquine
