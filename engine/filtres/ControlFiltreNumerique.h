#pragma once
// Entry of the two bounds of a numeric-range filter, read as one line: lower bound, "≤",
// the filter's title, "≤", upper bound. A box whose text is no number turns red and keeps
// the focus; every change that leaves two numbers is announced at once.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class ControlFiltreNumerique : public QWidget {
    Q_OBJECT
public:
    explicit ControlFiltreNumerique(QWidget* parent = nullptr);

    // Shows the title and the bounds (regional number form); the buttons only outside the
    // filter mode. Raises no event.
    void Initialisation(const QString& lib_attr, double val_min, double val_max, bool fonctionnement_filtre);

    // A box's text is a number (its background is white).
    bool EstValide(const QLineEdit* zone) const;

    QLineEdit* ValMin;
    QLabel* LibAttr;
    QLineEdit* ValMax;
    QPushButton* Valider;
    QPushButton* Quitter;

signals:
    void BornesValidees(double ValMin, double ValMax);
    void BornesModifiees(double ValMin, double ValMax);
    void SaisieAbandonnee();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Change(QLineEdit* zone, QLineEdit* autre);
    void Colore(QLineEdit* zone, bool valide);
    void Place();

    bool m_chargement = false;
};
