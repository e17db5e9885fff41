#pragma once
// A subtitle of the record form: a centred bold caption on a coloured panel. Under the flat
// looks the panel is a plain rectangle with a grey border; under the others a rounded one
// with a dark shadow.
#include <QColor>
#include <QWidget>

class QLabel;

class ControlSousTitre : public QWidget {
    Q_OBJECT
public:
    explicit ControlSousTitre(QWidget* parent = nullptr);

    // Its parts where they stand: layouts neither squeeze nor stretch it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void Initialisation(const QString& sous_titre, int couleur_fore, int couleur_back);

    QLabel* SousTitre;
    // What is drawn, for the host and tests.
    bool OmbreVisible() const { return m_ombre; }
    bool PanneauArrondi() const { return m_arrondi; }
    QColor CouleurPanneau() const { return m_fond; }
    QColor CouleurBordure() const { return m_bordure; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor m_fond{255, 255, 192};
    QColor m_bordure{Qt::black};
    bool m_ombre = true;
    bool m_arrondi = true;
};
