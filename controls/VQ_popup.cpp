/*
 * Keeps the items in a list and mirrors the first 30 in menu actions created once and reused from
 * menu to menu. The host calls Clear, adds items, sets ticks and enabled states, then shows the
 * result. Affiche chooses between the menu and the list window, and both end in ClicSurPopup with
 * the item's position counted from 1 and its key. Ticks and enabled states live in the menu
 * actions alone, while the window is filled from the list.
 */
#include "controls/VQ_popup.h"

#include "controls/frmChoixDansListe.h"
#include "core/ClassUneAdresse.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QCursor>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

// Bits add up: left 1, right 2, middle 4, so left and right together give 3.
short BoutonSouris(Qt::MouseButtons boutons) {
    short b = 0;
    if (boutons & Qt::LeftButton) b |= 1;
    if (boutons & Qt::RightButton) b |= 2;
    if (boutons & Qt::MiddleButton) b |= 4;
    return b;
}

short TouchesSouris(Qt::KeyboardModifiers touches) {
    short s = 0;
    if (touches & Qt::ShiftModifier) s |= 1;
    if (touches & Qt::ControlModifier) s |= 2;
    if (touches & Qt::AltModifier) s |= 4;
    return s;
}

VQ_popup::VQ_popup(QWidget* parent) : QWidget(parent) {
    popup = new QMenu(this);
    for (int i = 0; i < NbSlots; ++i) {
        QAction* a = popup->addAction(QString());
        // The unused actions exist from the start but stay hidden until AddItem fills them.
        a->setVisible(i == 0);
        m_slots[i] = a;
    }
}

QAction* VQ_popup::choix(int i) const { return i >= 1 && i <= NbSlots ? m_slots[i - 1] : nullptr; }

bool VQ_popup::IsSeparateur(const QString& libelle) {
    return !libelle.isEmpty() && libelle.startsWith(QLatin1Char('-')) && libelle.endsWith(QLatin1Char('-'));
}

void VQ_popup::Clear() {
    m_items.clear();
    for (int i = 0; i < NbSlots; ++i) {
        QAction* a = m_slots[i];
        a->setChecked(false);
        a->setCheckable(false);
        // Slot 1 stays visible: a menu keeps one entry. Enabling it too keeps a disabled
        // first item of an earlier menu from carrying over.
        a->setEnabled(true);
        if (i > 0) a->setVisible(false);
    }
}

// Works on copies, so the caller's constants stay untouched when an empty label is replaced.
void VQ_popup::AddItem(const QString& Libelle, const QString& MotCle) {
    QString l = Libelle, m = MotCle;
    AddItem(l, m);
}

void VQ_popup::AddItem(QString& Libelle, QString& MotCle) {
    if (Libelle.isEmpty()) {
        Libelle = QStringLiteral("-");
        MotCle.clear();
    }
    m_items.append({Libelle, MotCle});
    const int n = m_items.size();
    // Items past the last slot are kept in the list only, which is enough because the window shows
    // them.
    if (n > NbSlots) return;
    QAction* a = m_slots[n - 1];
    // The size test leaves out "-" and "--", which have no text between the dashes. With
    // TitresChoisissables set, "-Plans-" with a key is a bold entry; without a key it is a plain
    // separator.
    const bool titre = TitresChoisissables && IsSeparateur(Libelle) && Libelle.size() > 2 && !MotCle.isEmpty();
    QFont police = popup->font();
    police.setBold(titre);
    a->setFont(police);
    if (IsSeparateur(Libelle) && !titre) {
        // The style would print a separator's caption beside its line.
        a->setText(QString());
        a->setData(QString());
        a->setSeparator(true);
    } else {
        // The slot may have been a separator in an earlier menu.
        a->setSeparator(false);
        a->setText(Libelle);
        a->setData(MotCle);
    }
    a->setVisible(true);
    a->setChecked(false);
    a->setCheckable(false);
}

void VQ_popup::RemoveItem(int) {
    Plateforme::MsgBox(QStringLiteral("VQuorn_popup: RemoveItem => Fonction non implantée"), Plateforme::Boutons::OK);
}

void VQ_popup::CheckItem(const QString& Libelle) {
    const int remplis = std::min<int>(m_items.size(), NbSlots);
    for (int i = 0; i < remplis; ++i) {
        QAction* a = m_slots[i];
        if (!a->isSeparator() && a->text() == Libelle) {
            a->setCheckable(true);
            a->setChecked(true);
        }
    }
}

// To be called after the item is added, since AddItem unticks the slot it fills.
void VQ_popup::CheckItemIndex(int Index, bool is_checked) {
    QAction* a = choix(Index);
    if (!a) return;
    a->setCheckable(is_checked);
    a->setChecked(is_checked);
}

// AddItem leaves this state alone, so it lasts until the next call for that slot or the next
// Clear.
void VQ_popup::EnableItemIndex(int Index, bool is_actif) {
    if (QAction* a = choix(Index)) a->setEnabled(is_actif);
}

void VQ_popup::aff_popup(bool ForcerFenetre) {
    // ClicSurPopup is emitted while aff_popup_sous still holds its button, so a handler that calls
    // this needs the place cleared to open at the pointer.
    m_bouton.reset();
    Affiche(ForcerFenetre);
}

void VQ_popup::aff_popup_sous(const QRect& bouton, bool ForcerFenetre) {
    m_bouton = bouton;
    Affiche(ForcerFenetre);
    m_bouton.reset();
}

void VQ_popup::Affiche(bool ForcerFenetre) {
    if (!ForcerFenetre && m_items.size() < NbSlots)
        AfficheMenu();
    else
        AfficheFenetre();
}

QPoint VQ_popup::Place(const QSize& taille) const {
    if (!m_bouton) return QCursor::pos();
    const QRect& b = *m_bouton;
    QPoint coin = b.bottomLeft() + QPoint(0, 1);
    const QScreen* ecran = QGuiApplication::screenAt(b.center());
    if (!ecran) ecran = QGuiApplication::primaryScreen();
    if (!ecran) return coin;
    const QRect zone = ecran->availableGeometry();
    // bottom() is the last row inside, hence the + 1. On a screen of rows 0 to 1079, a button on
    // rows 1040 to 1059 and a menu 200 high: 1060 + 200 passes 1080, so the menu opens at 1040 -
    // 200 = 840. If it fits neither way, it stays below.
    if (coin.y() + taille.height() > zone.bottom() + 1 && b.top() - taille.height() >= zone.top())
        coin.setY(b.top() - taille.height());
    // The left edge wins when the window is wider than the screen.
    coin.setX(std::max(zone.left(), std::min(coin.x(), zone.right() + 1 - taille.width())));
    return coin;
}

void VQ_popup::AfficheMenu() {
    // With no item the menu would only show a stale first slot.
    if (m_items.isEmpty()) return;
    QAction* choisi = popup->exec(Place(popup->sizeHint()));
    if (!choisi) return;
    for (int i = 0; i < NbSlots; ++i) {
        if (m_slots[i] != choisi) continue;
        const QString cle = choisi->data().toString();
        // An item without a key closes the menu and sends nothing.
        if (!cle.isEmpty()) emit ClicSurPopup(static_cast<short>(i + 1), cle);
        return;
    }
}

void VQ_popup::AfficheFenetre() {
    ClassUneAdresse retour;
    frmChoixDansListe fenetre(window());
    fenetre.Initialisation(&retour);
    for (const auto& item : m_items) fenetre.AddItem(item.Libelle, TitresChoisissables && !item.MotCle.isEmpty());
    // Moved before InitHauteurMax, which picks the screen from the window's position.
    fenetre.move(Place(fenetre.frameGeometry().size()));
    fenetre.InitHauteurMax();
    fenetre.exec();
    // Valeur stays 0 when the window is closed without a choice.
    if (retour.Valeur <= 0 || retour.Valeur > m_items.size()) return;
    const QString cle = m_items.at(retour.Valeur - 1).MotCle;
    if (cle == QLatin1String("-") || cle.isEmpty()) return;
    emit ClicSurPopup(static_cast<short>(retour.Valeur), cle);
}

void VQ_popup::mousePressEvent(QMouseEvent* e) {
    const QPointF p = e->position();
    // Pixels times the twips in one pixel, as the hosts receive positions in twips.
    emit MouseDown(BoutonSouris(e->button()), TouchesSouris(e->modifiers()), float(Twips::DePixels(1) * p.x()),
                   float(Twips::DePixels(1) * p.y()));
    aff_popup(false);
}

void VQ_popup::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF p = e->position();
    emit MouseUp(BoutonSouris(e->button()), TouchesSouris(e->modifiers()), float(Twips::DePixels(1) * p.x()),
                 float(Twips::DePixels(1) * p.y()));
}

QSize VQ_popup::sizeHint() const { return minimumSizeHint(); }

QSize VQ_popup::minimumSizeHint() const { return Twips::TailleVersPixels(480, 480); }
