#pragma once
// The mailing bar of the letter and page windows: a scroll bar over the documents of a
// mailing and the label "MAILING: " with their count, both hidden for fewer than two.
#include <QStringList>

class QLabel;
class QScrollBar;
class QWidget;

struct BarreMailing {
    // x and y (twips) of the scroll bar; the label sits under it, 240 further right.
    BarreMailing() = default;
    BarreMailing(QWidget* fenetre, int x, int y);
    // Shows the list's count and puts the bar on its first document.
    void Prepare(const QStringList& liste);
    // The label follows the bar.
    void Place(int y_pixels);
    void Cache();

    QScrollBar* ScrollMailing = nullptr;
    QLabel* LabMailing = nullptr;
};
