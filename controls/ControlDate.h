#pragma once
// The small date entry placed wherever one date is typed: three boxes (day, month,
// two-digit year) checked at every keystroke, a green button that opens the month
// calendar at the mouse pointer and a red one that empties the boxes. Each box takes one or
// two digits; the value handed on is "DD/MM/YY" or empty, never a day the calendar lacks.
#include <QDate>
#include <QWidget>
#include <optional>

class ChampSaisie;
class QPushButton;

class ControlDate : public QWidget {
    Q_OBJECT
public:
    explicit ControlDate(QWidget* parent = nullptr);

    // Its parts where they stand: layouts neither squeeze nor stretch it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Shows a date; raises no event. A real date of any form NormaliseDate reads shows
    // padded; otherwise the parts of a D/M/Y text in range show as they are and the others
    // leave their box empty.
    void InitDate(const QString& val_date);
    // True disables the three boxes (not the buttons).
    void Verrouillage(bool Etat);
    // "" when the three boxes are empty; "DD/MM/YY" when they make a real date; else the
    // boxes' texts joined by "/" (no date: a host that reads it must refuse it).
    QString GetDate() const;
    // Background of the widget itself (0x00BBGGRR).
    void PutBackColor(int back_color);
    // A box is shown refused (red): the date may not be left as it is.
    bool EstRefusee() const;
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
    // The day the three boxes make; nothing while one is empty or it is no real date.
    std::optional<QDate> DateSaisie() const;

    bool RemplissageEnCours = false;
    short LgJour = 0;
    short LgMois = 0;
};
