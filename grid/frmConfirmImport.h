#pragma once
// "Remplacer l'élément existant ?": for one imported row that matches a row of the grid,
// replace it, create a new element, the same for every later match, or stop.
#include <QColor>
#include <QDialog>

class ClassUneAdresse;
class QLabel;
class QPushButton;

class frmConfirmImport : public QDialog {
    Q_OBJECT
public:
    explicit frmConfirmImport(QWidget* parent = nullptr);
    // Shows the element; zone_res.Selection is "ANNULER" until a button answers
    // "REMPLACER", "REMPLACER_TOUT", "CREER", "CREER_TOUT" or "ANNULER".
    void Initialisation(const QString& elt_trouve, ClassUneAdresse& zone_res);

    QLabel* LabElt = nullptr;
    QLabel* EltTrouve = nullptr;
    QLabel* LabRemplacer = nullptr;
    QPushButton* Remplacer = nullptr;
    QPushButton* RemplacerTout = nullptr;
    QPushButton* Creer = nullptr;
    QPushButton* CreerTout = nullptr;
    QPushButton* Annuler = nullptr;

protected:
    // LineG and LineD: from the question down towards the two pairs of buttons.
    void paintEvent(QPaintEvent* e) override;

private:
    void Repond(const QString& code);
    QColor m_encre = Qt::white;
    ClassUneAdresse* m_res = nullptr;
};
