#pragma once
// The pieces both period choosers are made of: labels, lists and arrow buttons placed in
// twips.
#include "controls/CouleursControles.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace ElementsPeriode {

// Selects the entry showing texte; the list keeps its selection when it has none.
inline void Montre(QComboBox* liste, const QString& texte) {
    const int i = liste->findText(texte, Qt::MatchExactly);
    if (i >= 0) liste->setCurrentIndex(i);
}

// A transparent label in black; a right-aligned one ends just before the list it names
// (fin, in twips).
inline QLabel* Libelle(QWidget* parent, const QString& texte, int left, int top, int fin = 0) {
    auto* l = new QLabel(texte, parent);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    l->adjustSize();
    l->move(Twips::VersPixels(left), Twips::VersPixels(top));
    if (fin > left) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->resize(Twips::VersPixels(fin - left), l->height());
    }
    return l;
}

// A label that follows a list on its line: a few pixels after its edge, never on it.
inline QLabel* LibelleApres(QWidget* parent, const QString& texte, const QWidget* liste, int top) {
    QLabel* l = Libelle(parent, texte, 0, top);
    l->move(liste->geometry().right() + 1 + Twips::VersPixels(30), l->y());
    return l;
}

inline QComboBox* Liste(QWidget* parent, int left, int top, int width, const QColor& fond) {
    auto* c = new QComboBox(parent);
    c->setEditable(false);
    c->setGeometry(Twips::RectVersPixels(left, top, width, 315));
    CouleursControles::FondSaisie(c, fond);
    return c;
}

inline QPushButton* Fleche(QWidget* parent, const QString& texte, const QString& aide, int left, int top) {
    auto* b = new QPushButton(texte, parent);
    b->setAutoDefault(false);
    b->setGeometry(Twips::RectVersPixels(left, top, 255, 315));
    b->setToolTip(aide);
    CouleursControles::FondSaisie(b, Qt::white);
    return b;
}

} // namespace ElementsPeriode
