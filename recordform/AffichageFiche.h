#pragma once
// How the record form shows its values: the plain parts of the display.
#include <QString>

class QScrollBar;
class QWidget;

namespace AffichageFiche {

// Francs per euro.
constexpr double TauxFranc = 6.55957;
// The franc figure of an amount: rounded to whole francs (halves to even), thousands
// grouped, " F" after it; "" for a value that is no number.
QString TexteFranc(const QString& valeur);
// The background of a widget (a BGR colour number).
void Fond(QWidget* w, int bgr);

// The one-pixel black border of a pane whose record form scrolls: drawn over the form, so
// that it shows whole, letting the mouse through; shown or hidden with Montre.
class CadrePanneau {
public:
    explicit CadrePanneau(QWidget* panneau);
    void Montre(bool visible);
    bool Visible() const;

private:
    QWidget* m_trait;
};

// The mouse wheel over a pane whose record form scrolls moves its window's scroll bars
// (either may be null): vertical turns the vertical bar, horizontal the other one.
void DefileALaRoue(QWidget* panneau, QScrollBar* horizontale, QScrollBar* verticale);

} // namespace AffichageFiche
