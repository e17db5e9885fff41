#include "documents/BarreMailing.h"

#include "platform/Couleurs.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QScrollBar>

BarreMailing::BarreMailing(QWidget* fenetre, int x, int y) {
    ScrollMailing = new QScrollBar(Qt::Horizontal, fenetre);
    ScrollMailing->setGeometry(Twips::RectVersPixels(x, y, 2535, 135));
    ScrollMailing->hide();
    LabMailing = new QLabel(fenetre);
    LabMailing->setGeometry(Twips::RectVersPixels(x + 240, y + 120, 2055, 255));
    LabMailing->setAlignment(Qt::AlignCenter);
    LabMailing->setAutoFillBackground(true);
    QPalette p = LabMailing->palette();
    p.setColor(QPalette::Window, Couleurs::VersQColor(0x0080FFFF));
    LabMailing->setPalette(p);
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPointSizeF(8.25);
    police.setBold(true);
    LabMailing->setFont(police);
    LabMailing->hide();
}

void BarreMailing::Prepare(const QStringList& liste) {
    if (liste.size() < 2) return;
    ScrollMailing->setMinimum(1);
    // The scroll bar's range holds 32767 documents at most.
    ScrollMailing->setMaximum(int(qMin<qsizetype>(liste.size(), 32767)));
    ScrollMailing->setValue(1);
    LabMailing->setText(QStringLiteral("MAILING: ") + QString::number(liste.size()));
    ScrollMailing->show();
    LabMailing->show();
}

void BarreMailing::Place(int y_pixels) {
    ScrollMailing->move(ScrollMailing->x(), y_pixels);
    LabMailing->move(LabMailing->x(), ScrollMailing->y() + ScrollMailing->height());
}

void BarreMailing::Cache() {
    ScrollMailing->hide();
    LabMailing->hide();
}
