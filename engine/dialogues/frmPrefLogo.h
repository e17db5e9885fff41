#pragma once
// "Logo": the picture of one of the five logos (stored at once in "Params" by the picture
// control) and its print size in centimetres, one side fixed and the other following the
// picture's proportions. OK stores both sizes and saves the preferences file; the close
// box stores nothing.
#include <QDialog>

class ZoneLogo;
class ControlBD;
class ControlBouton;
class QLineEdit;
class QRadioButton;

class frmPrefLogo : public QDialog {
    Q_OBJECT
public:
    explicit frmPrefLogo(ControlBD& bd, QWidget* parent = nullptr);

    // path_logo: "LogoPref1" to "LogoPref5"; no_logo: 1 to 5.
    void Initialisation(const QString& path_logo, long no_logo);

    ZoneLogo* ControlPhoto;
    QRadioButton* OptionFixerL;
    QRadioButton* OptionFixerH;
    QLineEdit* LargLogo;
    QLineEdit* HautLogo;
    ControlBouton* Valider;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void CalculeAutreDimension();
    void Change(QLineEdit* zone);
    void ChoixOption();
    void Valider_Click();

    ControlBD& m_bd;
    long m_no_logo = 1;
    bool m_chargement = false;
};
