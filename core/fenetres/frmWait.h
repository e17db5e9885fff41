#pragma once
// The progress window of long operations: a message and a bar. ModuleWait opens it (one
// at a time); a caller may also drive an instance of its own.
#include <QDialog>

class QLabel;
class QProgressBar;

// The colours both waiting windows take from the look: the window's background, and a
// message in black under the light looks, in white under the others.
void HabilleFenetreAttente(QWidget* fenetre, QLabel* message);

class frmWait : public QDialog {
    Q_OBJECT
public:
    explicit frmWait(QWidget* parent = nullptr);

    void Initialisation(const QString& le_message, int nb_total_traitements);
    // Each lets pending events run once.
    void MajTitre(const QString& le_message);
    // Steps count from 0.
    void MajProgression(int no_traitement);

    // Maximum of the bar: the number of treatments, at most 50 and at least 2.
    int NbUnites() const { return m_NbUnites; }
    // Treatments per bar unit, at least 1.
    double PasParUnite() const { return m_PasParUnite; }

    QLabel* MessageAttente = nullptr;
    QProgressBar* Progression = nullptr;

private:
    int m_NbUnites = 2;
    double m_PasParUnite = 1;
};
