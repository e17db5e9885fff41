#pragma once
// A field's allowed values as a row of up to six option buttons; the value is the stored
// value (tag) of the chosen option.
#include <QWidget>
#include <array>

class QButtonGroup;
class QRadioButton;

class ControlOUINON : public QWidget {
    Q_OBJECT
public:
    static constexpr int NbOptions = 6;

    explicit ControlOUINON(QWidget* parent = nullptr);

    // Its parts where they stand: layouts neither squeeze nor stretch it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // liste_val: stored values separated by ";", optionally ":" and the captions in the
    // same order (without captions the stored values are shown). Builds the row, none
    // selected. Captions beyond the sixth are left out; a caption without a stored value
    // gets the empty tag.
    void Initialisation(const QString& liste_val);
    void PutBackColor(int Couleur);
    // Selects the option tagged val; the selection stays when none is.
    void PutVal(const QString& val);
    void PutAideEnLigne(const QString& val);
    void Verrouillage(bool Etat);
    // The selected option's tag, "" when none.
    QString GetVal() const;

    std::array<QRadioButton*, NbOptions> Options{};

signals:
    // An option was set on, by the user or through PutVal.
    void Change();
    // For hosts; never raised.
    void ChampSuivant();

private:
    QButtonGroup* m_groupe;
    std::array<QString, NbOptions> m_tags;
};
