#include "platform/fenetres/Fond.h"

#include <QCheckBox>
#include <QPalette>
#include <QRadioButton>
#include <QVariant>
#include <QWidget>

namespace Plateforme {

namespace {

const char* const Propriete = "encres_voulues";

// An ink and its ground in one number; a ground not valid is any ground.
qulonglong Paire(const QColor& encre, const QColor& fond) {
    const qulonglong sol = fond.isValid() ? fond.rgb() & 0xFFFFFFu : 0x1000000u;
    return (qulonglong(encre.rgb() & 0xFFFFFFu) << 32) | sol;
}

} // namespace

void FondUni(QWidget* w, const QColor& couleur) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, couleur);
    // A check box or an option fills its strip with its button role's colour.
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) p.setColor(w->backgroundRole(), couleur);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void TexteSurFond(QWidget* w, const QColor& fond, const QColor& encre) {
    FondUni(w, fond);
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, encre);
    w->setPalette(p);
    EncreVoulue(w, encre, fond);
}

void EncreVoulue(QWidget* w, const QColor& encre, const QColor& fond) {
    if (!w || !encre.isValid()) return;
    QVariantList paires = w->property(Propriete).toList();
    const QVariant paire = QVariant::fromValue(Paire(encre, fond));
    if (paires.contains(paire)) return;
    paires << paire;
    w->setProperty(Propriete, paires);
}

bool EstEncreVoulue(const QWidget* w, const QColor& encre, const QColor& fond) {
    const QVariant exacte = QVariant::fromValue(Paire(encre, fond));
    const QVariant partout = QVariant::fromValue(Paire(encre, QColor()));
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QVariantList paires = w->property(Propriete).toList();
        if (paires.contains(exacte) || paires.contains(partout)) return true;
    }
    return false;
}

} // namespace Plateforme
