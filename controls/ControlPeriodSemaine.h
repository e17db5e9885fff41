#pragma once
// Choice of a period in weeks: first week number, two-digit year and number of weeks, with
// a start date that sets the week and buttons that move one week back or on. Weeks begin
// on Monday and week 1 holds 1 January. The host reads the three public variables.
#include <QWidget>

class ControlDate;
class QComboBox;
class QPushButton;

class ControlPeriodSemaine : public QWidget {
    Q_OBJECT
public:
    explicit ControlPeriodSemaine(QWidget* parent = nullptr);

    // Its parts where they stand: layouts neither squeeze nor stretch it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Shows the week period; with a week or a number of weeks of 0 or less, the default
    // period: the current week and the three before it.
    void Initialisation(short no_semaine, short an_semaine, short nb_semaines);

    short G_NoSemaineCourant = 0;
    short G_AnSemaineCourant = 0;
    short G_NbSemainesCourant = 0;

    ControlDate* DateSemaineDebut;
    QComboBox* NoSemaine;
    QComboBox* AnSemaine;
    QComboBox* NbSemaines;
    QPushButton* MoisPrecedent;
    QPushButton* MoisSuivant;

private:
    void Montre();
    void ChangeDateDebut();
    void Precedente();
    void Suivante();

    bool MajEnCours = false;
};
