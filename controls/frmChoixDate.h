#pragma once
// A small "Calendrier" dialog around one calendar date picker. It starts from
// G_frmMain().G_Date_tmp ("DD/MM/YY", empty for today), opens the calendar when it is
// activated, and when a date is chosen writes it back there as "DD/MM/YY" and closes.
// Closing it otherwise leaves the variable as the caller set it.
#include <QDialog>

class ControlChoixDate;

class frmChoixDate : public QDialog {
    Q_OBJECT
public:
    explicit frmChoixDate(QWidget* parent = nullptr);

    // Takes the theme's window colour; the caller then shows the dialog modal.
    void Initialisation();

    ControlChoixDate* ControlChoixDate1;

protected:
    bool event(QEvent* e) override;

private:
    void Charge();
    void DateChoisie(const QDate& ToDate);

    bool m_chargement = false;
    bool m_charge = false;
};
