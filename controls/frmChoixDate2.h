#pragma once
// The date field's month calendar: a month list, a year list, two scroll bars and a grid of
// day cells. Double-clicking a day writes it ("DD/MM/YY") into G_frmMain().G_Date_tmp and
// closes the window; any other way of closing leaves that variable alone.
#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QScrollBar;

class frmChoixDate2 : public QDialog {
    Q_OBJECT
public:
    explicit frmChoixDate2(QWidget* parent = nullptr);

    // Called right after creation, before showing: loads the window on today's month and
    // lays the day cells out.
    void Initialisation();

    // Year of list position 0 of cmbAnnee.
    int PremiereAnnee() const { return m_premiereAnnee; }

    QComboBox* cmbMois;
    QComboBox* cmbAnnee;
    QScrollBar* HScrollMois;
    QScrollBar* HScrollAnnee;
    // Cell 0 is never shown; cell 1 stands in the Sunday column of the header row.
    std::array<QLabel*, 42> Calendar{};

    void AfficheMois();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Charge();
    void PlaceListes();
    void ChangeScrollMois(int valeur);

    bool m_charge = false;
    int m_premiereAnnee = 2000;
};
