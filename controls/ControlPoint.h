#pragma once
// Editor of a point given by three coordinates, exchanged as "x=X;y=Y;z=Z". Each box is
// checked at every keystroke like the date field's (white accepted, red refused and keeping
// the focus, Escape moving on, ChampSuivant from the last box), without range tests.
#include <QWidget>

class ChampSaisie;

class ControlPoint : public QWidget {
    Q_OBJECT
public:
    explicit ControlPoint(QWidget* parent = nullptr);

    // Its parts where they stand: layouts neither squeeze nor stretch it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Shows a point value; raises no event. A value that does not split into three parts,
    // or a part that is not a number after its two-letter prefix, leaves "0" in its box.
    void InitXYZ(const QString& val_xyz);
    void Verrouillage(bool Etat);
    // "x=" X ";y=" Y ";z=" Z, the boxes' texts as shown.
    QString GetXYZ() const;
    void DebutSaisie();

    ChampSaisie* XX;
    ChampSaisie* YY;
    ChampSaisie* ZZ;

signals:
    void Change();
    void ChampSuivant();

private:
    void Modifie(ChampSaisie* boite);

    bool RemplissageEnCours = false;
};
