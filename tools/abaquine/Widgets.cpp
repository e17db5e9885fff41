#include "tools/abaquine/Widgets.h"

#include "platform/fenetres/Fond.h"
#include "tools/abaquine/Clavier.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace Abaquine {

ImageCliquable::ImageCliquable(QWidget* parent, const QString& nom) : QLabel(parent) {
    if (!nom.isEmpty()) setObjectName(nom);
    setFocusPolicy(Qt::NoFocus);
}

void ImageCliquable::MontreCle(const QString& cle) {
    m_cle = cle;
    const QPixmap image = ImagesBoutons::Image(cle);
    if (image.isNull()) clear();
    else setPixmap(image);
}

void ImageCliquable::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) m_appuye = true;
    emit appui(e);
}

void ImageCliquable::mouseMoveEvent(QMouseEvent* e) { emit deplace(e); }

void ImageCliquable::mouseReleaseEvent(QMouseEvent* e) {
    const bool clique = m_appuye && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton) m_appuye = false;
    emit relache(e);
    if (clique) emit clic();
}

void ImageCliquable::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit doubleClic();
}

BoiteBande::BoiteBande(QWidget* parent, int ligne, bool operateur)
    : QLineEdit(parent), m_ligne(ligne), m_operateur(operateur) {
    setObjectName((operateur ? QStringLiteral("Op_") : QStringLiteral("Nombre_")) + QString::number(ligne));
    setFocusPolicy(Qt::ClickFocus);
    setFrame(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    setAlignment(operateur ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
}

bool BoiteBande::event(QEvent* e) {
    // Tab moves nowhere: rows are reached by Enter and the operator keys.
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            e->accept();
            return true;
        }
    }
    if (e->type() == QEvent::ShortcutOverride) {
        // Keeps editing shortcuts from reaching the box's own handling.
        e->accept();
        return true;
    }
    return QLineEdit::event(e);
}

void BoiteBande::keyPressEvent(QKeyEvent* e) {
    // Typing into the box the window came back to: the user works in it.
    m_fenetreQuittee = false;
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo) ||
        e->matches(QKeySequence::Redo) || e->matches(QKeySequence::SelectAll)) {
        e->accept();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit touche(m_ligne, QChar('\r'));
        e->accept();
        return;
    case Qt::Key_Backspace:
        emit touche(m_ligne, QChar('\b'));
        e->accept();
        return;
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
        QLineEdit::keyPressEvent(e);
        return;
    default:
        break;
    }
    const QString texte = e->text();
    if (texte.size() == 1 && texte[0].unicode() >= 32 && texte[0].unicode() != 127 &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        emit touche(m_ligne, texte[0]);
        e->accept();
        return;
    }
    if (texte.isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        // Keys that type nothing (shift, function keys...) keep the box's behaviour.
        QLineEdit::keyPressEvent(e);
        return;
    }
    e->accept();
}

void BoiteBande::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Coming back to the window is no new focus of the box: a click that brought the window
    // back is seen by the press itself.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    if (e->reason() == Qt::MouseFocusReason) {
        m_focusParClic = true;
        return;
    }
    emit focusRecu(m_ligne);
}

void BoiteBande::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (e->reason() == Qt::ActiveWindowFocusReason) m_fenetreQuittee = true;
}

void BoiteBande::mousePressEvent(QMouseEvent* e) {
    // A press reaches a box the user was not typing in: another box had the focus, or the
    // window was not the active one (the window system may say so before the press or
    // after it). Such a click selects the whole number once it has placed the caret.
    const bool atteinte = m_focusParClic || m_fenetreQuittee || !hasFocus();
    m_focusParClic = m_fenetreQuittee = false;
    QLineEdit::mousePressEvent(e);
    if (atteinte) emit focusRecu(m_ligne);
    emit clic(m_ligne);
}

EcranBande::EcranBande(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Ecran"));
    Plateforme::FondUni(this, Qt::black);
}

void EcranBande::mousePressEvent(QMouseEvent* e) {
    emit clic();
    e->accept();
}

void EcranBande::wheelEvent(QWheelEvent* e) {
    emit molette(e);
    e->accept();
}

} // namespace Abaquine
