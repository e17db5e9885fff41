#pragma once
// The small date entry placed wherever one date is typed: three boxes (day, month,
// two-digit year) checked at every keystroke, a green button that opens the month
// calendar at the mouse pointer and a red one that empties the boxes. The value is the
// boxes' texts joined by "/", as typed.
#include <QWidget>

class ChampSaisie;
class QPushButton;

class ControlDate : public QWidget {
    Q_OBJECT
public:
    explicit ControlDate(QWidget* parent = nullptr);

    // Its parts where they stand: layouts neither squeeze nor stretch it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Shows a date; raises no event. Parts missing, not numeric or out of range leave their
    // box empty; nothing is padded.
    void InitDate(const QString& val_date);
    // True disables the three boxes (not the buttons).
    void Verrouillage(bool Etat);
    // "" when the three boxes are empty, else day "/" month "/" year as typed.
    QString GetDate() const;
    // Background of the widget itself (0x00BBGGRR).
    void PutBackColor(int back_color);
    // Focus in the day box, its text selected.
    void DebutSaisie();
    // Background of the three boxes, until the next typed change marks them.
    void SetBackColor(int Couleur);

    // True while the calendar window opened by this widget shows (the grid keeps its
    // editor up while the focus is in the calendar).
    bool G_ChoixDateEnCours = false;

    ChampSaisie* JJour;
    ChampSaisie* MMois;
    ChampSaisie* AAnnee;
    QPushButton* DateCourante;
    QPushButton* ClearDate;

    // The calendar button's action: opens the calendar modal and takes the day chosen.
    void ChoisitDansCalendrier();

signals:
    void Change();
    void ChampSuivant();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    enum class Boite { Jour, Mois, Annee };
    void Modifie(Boite b);
    void Efface();

    bool RemplissageEnCours = false;
    short LgJour = 0;
    short LgMois = 0;
};
