#pragma once
// "Téléphone": dials a number through a modem on a serial port ("ATDT ", the prefix's
// digits, "," when there are some, the number's digits, CR), so that the user can pick up
// the telephone. The port and the prefix are kept in the application's settings.
#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSerialPort;

class frmTelephone : public QDialog {
    Q_OBJECT
public:
    explicit frmTelephone(QWidget* parent = nullptr);
    ~frmTelephone() override;

    void Initialisation(const QString& no_tel);

    // The digits of the prefix, "," when it has some, then the digits of the number.
    static QString ChaineNumerotation(const QString& prefixe, const QString& numero);
    // "1" to "8" name COM1 to COM8 (/dev/ttyS0 to /dev/ttyS7); any other text is a device path.
    static QString Peripherique(const QString& port_com);
    // Opens the port when it is not open yet and sends the command; "" when sent, else the
    // cause in French.
    QString Numerote(const QString& commande);

    QLineEdit* NoTelephone;
    QLineEdit* PrefixeNumerotation;
    QComboBox* PortCOM;
    QPushButton* Valider;
    QPushButton* Annuler;

private:
    void Valider_Click();
    QString Application() const;

    QSerialPort* MSCommunique;
};
