#pragma once
// The calculator's picture controls and the edit boxes of its tape.
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

class QMouseEvent;
class QWheelEvent;

namespace Abaquine {

// A picture (or a text label) that reports its mouse events and its clicks: a click is a
// left press and release over it; a double click reports doubleClic instead of a second
// click. Its picture is a key of the button image list; a missing picture shows nothing.
class ImageCliquable : public QLabel {
    Q_OBJECT
public:
    explicit ImageCliquable(QWidget* parent, const QString& nom = QString());
    void MontreCle(const QString& cle);
    const QString& Cle() const { return m_cle; }

signals:
    void appui(QMouseEvent* evenement);
    void deplace(QMouseEvent* evenement);
    void relache(QMouseEvent* evenement);
    void clic();
    void doubleClic();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QString m_cle;
    bool m_appuye = false;
};

// One box of the tape. Keys that type a character (Enter and Backspace included) go to
// the tape as characters; moving keys and Delete keep the box's own behaviour; Tab,
// paste, cut and undo do nothing.
class BoiteBande : public QLineEdit {
    Q_OBJECT
public:
    BoiteBande(QWidget* parent, int ligne, bool operateur);
    int Ligne() const { return m_ligne; }
    bool EstOperateur() const { return m_operateur; }

signals:
    void touche(int ligne, QChar caractere);
    void focusRecu(int ligne);
    void clic(int ligne);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    int m_ligne;
    bool m_operateur;
    // The focus came with a mouse press not yet handled: the box selects its text after
    // the press has placed the caret, as it does when reached by the keyboard.
    bool m_focusParClic = false;
    // The box had the focus when its window stopped being the active one, and nothing was
    // typed into it since the window came back.
    bool m_fenetreQuittee = false;
};

// The black screen area holding the boxes: a click on it and the mouse wheel are reported.
class EcranBande : public QWidget {
    Q_OBJECT
public:
    explicit EcranBande(QWidget* parent);

signals:
    void clic();
    void molette(QWheelEvent* evenement);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
};

} // namespace Abaquine
