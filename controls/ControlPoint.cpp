/*
 * Lays three entry boxes in a row and converts between their texts and one "x=..;y=..;z=.."
 * string. Each text change runs Modifie, which marks the box and passes numeric entries on as
 * Change. InitXYZ holds RemplissageEnCours during its own writes, so filling the boxes raises
 * nothing. Escape walks from XX to YY to ZZ, then leaves the control through ChampSuivant.
 */
#include "controls/ControlPoint.h"

#include "controls/EtendueControle.h"

#include "controls/ChampSaisie.h"
#include "core/Nombres.h"
#include "platform/Twips.h"

#include <QStringList>

ControlPoint::ControlPoint(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(Twips::TailleVersPixels(2115, 435));
    XX = new ChampSaisie(this);
    YY = new ChampSaisie(this);
    ZZ = new ChampSaisie(this);
    XX->setObjectName(QStringLiteral("XX"));
    YY->setObjectName(QStringLiteral("YY"));
    ZZ->setObjectName(QStringLiteral("ZZ"));
    XX->setGeometry(Twips::RectVersPixels(0, 0, 700, 315));
    YY->setGeometry(Twips::RectVersPixels(700, 0, 700, 315));
    // Three widths of 700 twips end at 2100, inside the 2115 of the control.
    ZZ->setGeometry(Twips::RectVersPixels(1400, 0, 700, 315));
    setTabOrder(XX, YY);
    setTabOrder(YY, ZZ);
    setFocusProxy(XX);

    // Under a decimal-comma regional format a typed "." is entered as ",".
    const bool virgule = Nombres::Format(0, QStringLiteral("0.0")) == QLatin1String("0,0");
    for (ChampSaisie* c : {XX, YY, ZZ}) {
        c->RemplacePointParVirgule(virgule);
        connect(c, &QLineEdit::textChanged, this, [this, c] { Modifie(c); });
    }
    connect(XX, &ChampSaisie::Echap, this, [this] { YY->setFocus(Qt::TabFocusReason); });
    connect(YY, &ChampSaisie::Echap, this, [this] { ZZ->setFocus(Qt::TabFocusReason); });
    connect(ZZ, &ChampSaisie::Echap, this, &ControlPoint::ChampSuivant);
}

void ControlPoint::InitXYZ(const QString& val_xyz) {
    RemplissageEnCours = true;
    const QStringList p = val_xyz.split(';');
    // The zeros go in first, so a box whose part is rejected keeps one: "x=12;y;z=3" shows 12, 0
    // and 3.
    XX->setText(QStringLiteral("0"));
    YY->setText(QStringLiteral("0"));
    ZZ->setText(QStringLiteral("0"));
    if (p.size() == 3) {
        ChampSaisie* boites[3] = {XX, YY, ZZ};
        for (int i = 0; i < 3; ++i) {
            if (p[i].size() < 2) continue;
            // Parts are taken by position; the two characters dropped are not compared with the
            // box's letter.
            const QString valeur = p[i].mid(2);
            if (Nombres::EstNumerique(valeur)) boites[i]->setText(valeur);
        }
    }
    RemplissageEnCours = false;
}

void ControlPoint::Verrouillage(bool Etat) {
    for (ChampSaisie* c : {XX, YY, ZZ}) c->setEnabled(!Etat);
}

QString ControlPoint::GetXYZ() const {
    return QStringLiteral("x=") + XX->text() + QStringLiteral(";y=") + YY->text() + QStringLiteral(";z=") + ZZ->text();
}

void ControlPoint::DebutSaisie() {
    XX->setFocus(Qt::OtherFocusReason);
    XX->selectAll();
}

void ControlPoint::Modifie(ChampSaisie* boite) {
    if (RemplissageEnCours) return;
    if (Nombres::EstNumerique(boite->text())) {
        boite->MarqueValide(true);
        // Sent for numeric text only: a host hears nothing when an entry turns invalid.
        emit Change();
    } else {
        boite->MarqueValide(false);
    }
}

QSize ControlPoint::sizeHint() const { return minimumSizeHint(); }
QSize ControlPoint::minimumSizeHint() const { return EtendueControle::Parties(*this, Twips::TailleVersPixels(2115, 315)); }
