/*
 * A line edit that keeps the focus while its text is refused. The refusal is held in m_refuse, set
 * by the marks. Three barriers enforce it: focusNextPrevChild stops Tab, an application-wide event
 * filter swallows clicks, and focusOutEvent takes back a focus that has already left. MajGarde
 * must run after each change of mark or focus, as it switches the filter on and off.
 */
#include "controls/ChampSaisie.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>

ChampSaisie::ChampSaisie(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFrame(true);
    FixeFond(Qt::white);
}

void ChampSaisie::FixeFond(const QColor& couleur) {
    QPalette p = palette();
    p.setColor(QPalette::Base, couleur);
    setPalette(p);
}

QColor ChampSaisie::Fond() const { return palette().color(QPalette::Base); }

void ChampSaisie::MarqueValide(bool valide) {
    // Dropping the neighbours here ends an earlier permission at each new mark; RefuseSaufVers
    // therefore marks first and adds its widgets afterwards.
    m_voisins.clear();
    m_refuse = !valide;
    FixeFond(valide ? QColor(255, 255, 255) : QColor(255, 0, 0));
    MajGarde();
}

void ChampSaisie::RefuseSaufVers(const QList<QWidget*>& voisins) {
    MarqueValide(false);
    for (QWidget* w : voisins) m_voisins.append(w);
}

void ChampSaisie::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        emit Echap();
        return;
    }
    if (m_pointEnVirgule && e->text() == QLatin1String(".")) {
        // A rebuilt key event goes through the normal path, so the comma replaces a selection and
        // obeys any validator just as a typed one does.
        QKeyEvent virgule(e->type(), Qt::Key_Comma, e->modifiers(), QStringLiteral(","), e->isAutoRepeat(),
                          static_cast<ushort>(e->count()));
        QLineEdit::keyPressEvent(&virgule);
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void ChampSaisie::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // After the mouse press has placed the cursor, so that a click selects all too.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) selectAll();
    });
    MajGarde();
}

void ChampSaisie::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    const Qt::FocusReason r = e->reason();
    // Other reasons, such as another window becoming active or a popup opening, let the focus go,
    // so the user can leave the application with a red box.
    const bool versUnAutreControle = r == Qt::TabFocusReason || r == Qt::BacktabFocusReason ||
                                     r == Qt::MouseFocusReason || r == Qt::OtherFocusReason ||
                                     r == Qt::ShortcutFocusReason;
    QWidget* nouveau = QApplication::focusWidget();
    if (m_refuse && versUnAutreControle && nouveau && nouveau != this && nouveau->window() == window() &&
        !EstLibre(nouveau)) {
        // Taking the focus back runs focusInEvent, which selects the text and updates the guard,
        // so MajGarde is not needed here.
        setFocus(Qt::OtherFocusReason);
        return;
    }
    MajGarde();
}

bool ChampSaisie::focusNextPrevChild(bool next) {
    // True tells Qt the key is dealt with, though the focus has not moved. With neighbours
    // allowed, the move goes ahead and focusOutEvent judges where it landed.
    if (m_refuse && m_voisins.isEmpty()) return true;
    return QLineEdit::focusNextPrevChild(next);
}

bool ChampSaisie::EstLibre(const QWidget* w) const {
    for (const QList<QPointer<QWidget>>* liste : {&m_libres, &m_voisins})
        for (const QPointer<QWidget>& libre : *liste)
            if (libre && (libre == w || libre->isAncestorOf(w))) return true;
    // A free widget that has been deleted leaves a null QPointer, which the loop skips.
    return false;
}

// Mirrors how a press gives the focus: the first widget from the target up to its window
// that takes the focus on a click.
bool ChampSaisie::ClicPrendraitLeFocus(QWidget* cible) const {
    for (QWidget* w = cible; w; w = w->parentWidget()) {
        if (w == this || EstLibre(w)) return false;
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) return true;
        if (w->isWindow()) return false;
    }
    return false;
}

// While the box is red and holds the focus, presses on the window's other controls are
// eaten so that they neither take the focus nor act.
void ChampSaisie::MajGarde() {
    const bool voulu = m_refuse && hasFocus();
    // Acting only on a change keeps installs and removals paired.
    if (voulu == m_garde) return;
    m_garde = voulu;
    if (voulu)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool ChampSaisie::eventFilter(QObject* objet, QEvent* e) {
    if (m_garde && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)) {
        auto* cible = qobject_cast<QWidget*>(objet);
        if (cible && cible->window() == window() && ClicPrendraitLeFocus(cible)) return true;
    }
    return QLineEdit::eventFilter(objet, e);
}
