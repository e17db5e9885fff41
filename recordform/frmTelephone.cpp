/*
 * Dials by writing one modem command to a serial port. The constructor builds the window and
 * reloads the port and prefix last used, and Initialisation puts in the number to call.
 * Valider_Click reduces the fields to a dialling string, stores the settings and hands the command
 * to Numerote, which opens the port on first use and returns a cause in French on failure. After a
 * successful send the port stays open for the next one; a failed send or the destructor closes it.
 */
#include "recordform/frmTelephone.h"

#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/services/Look.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/fenetres/Fond.h"
#include "platform/Reglages.h"
#include "platform/fenetres/Saisies.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QSerialPortInfo>

namespace {

// The port's failure as the user reads it, in French: what the port layer classed it as.
QString CausePort(QSerialPort::SerialPortError erreur) {
    // Causes without a sentence of their own fall to the default, which shows their numeric code
    // so that the user can still report it.
    switch (erreur) {
    case QSerialPort::DeviceNotFoundError: return QStringLiteral("Port introuvable");
    case QSerialPort::PermissionError: return QStringLiteral("Port déjà utilisé ou accès refusé");
    case QSerialPort::OpenError: return QStringLiteral("Port déjà ouvert");
    case QSerialPort::UnsupportedOperationError:
        return QStringLiteral("Ce périphérique n'est pas un port série ou refuse ses réglages");
    case QSerialPort::WriteError: return QStringLiteral("Envoi de la commande au port impossible");
    // A line cut while the command goes out reads as one or the other.
    case QSerialPort::ReadError:
    case QSerialPort::ResourceError: return QStringLiteral("Liaison avec le port interrompue (modem débranché ?)");
    case QSerialPort::TimeoutError: return QStringLiteral("Le port ne répond pas (délai dépassé)");
    case QSerialPort::NotOpenError: return QStringLiteral("Port non ouvert");
    default: return QStringLiteral("Erreur du port (code ") + QString::number(int(erreur)) + ')';
    }
}

} // namespace

frmTelephone::frmTelephone(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Téléphone"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* grille = new QGridLayout(this);
    NoTelephone = new QLineEdit(this);
    PrefixeNumerotation = new QLineEdit(this);
    PortCOM = new QComboBox(this);
    // A device path may be typed as well as chosen.
    PortCOM->setEditable(true);
    // These entries are the short numbers that Peripherique translates; the device paths added
    // next pass through it unchanged. The findText test keeps a path from being listed twice.
    for (int i = 1; i <= 8; ++i) PortCOM->addItem(QString::number(i));
    for (const QSerialPortInfo& p : QSerialPortInfo::availablePorts())
        if (PortCOM->findText(p.systemLocation()) < 0) PortCOM->addItem(p.systemLocation());
    Valider = new QPushButton(QStringLiteral("Numéroter"), this);
    // Enter dials, from the number field too.
    Valider->setDefault(true);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    // On the theme's window colour, the labels in white and the steps in yellow; all in black
    // on the later themes.
    const QColor fond = Couleurs::VersQColor(::Look::CouleurFondFenetre());
    // The same colour goes to the window and to each label's ink call below, so a change of
    // background must reach both.
    Plateforme::FondUni(this, fond);
    const bool clair = QStringList{"2013", "2014", "2016"}.contains(::Look::LookEnCours());
    const auto libelle = [&](const QString& texte, const QColor& encre) {
        auto* l = new QLabel(texte, this);
        Plateforme::EncreSurFond(l, encre, fond);
        return l;
    };
    const QColor encre = clair ? QColor(Qt::black) : QColor(Qt::white);
    grille->addWidget(libelle(QStringLiteral("Numéro à appeler:"), encre), 0, 0);
    grille->addWidget(NoTelephone, 0, 1);
    grille->addWidget(libelle(QStringLiteral("Préfixe:"), encre), 1, 0);
    grille->addWidget(PrefixeNumerotation, 1, 1);
    grille->addWidget(libelle(QStringLiteral("Port COM:"), encre), 2, 0);
    grille->addWidget(PortCOM, 2, 1);
    const QColor encre_aide = clair ? QColor(Qt::black) : QColor(Qt::yellow);
    // The three steps take rows 3 to 5 across both columns, which leaves ligne at 6 for the two
    // buttons.
    int ligne = 3;
    for (const char* aide : {"1 - Numéroter", "2 - Décrocher votre téléphone", "3 - Vous pouvez fermer cette fenêtre"})
        grille->addWidget(libelle(QString::fromUtf8(aide), encre_aide), ligne++, 0, 1, 2);
    grille->addWidget(Valider, ligne, 0);
    grille->addWidget(Annuler, ligne, 1);
    MSCommunique = new QSerialPort(this);
    connect(Valider, &QPushButton::clicked, this, &frmTelephone::Valider_Click);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
    // The box is editable, so a stored device path shows even when that device is not plugged in
    // and therefore not in the list. With nothing stored, "3" stands, which Peripherique turns
    // into /dev/ttyS2.
    PortCOM->setCurrentText(Plateforme::Reglages::Lit(Application(), QStringLiteral("Settings"),
                                                      QStringLiteral("PortCom"), QStringLiteral("3")));
    PrefixeNumerotation->setText(Plateforme::Reglages::Lit(Application(), QStringLiteral("Settings"),
                                                           QStringLiteral("PrefixeNumerotation")));
    Plateforme::MontreDebuts(*this);
}

frmTelephone::~frmTelephone() {
    if (MSCommunique->isOpen()) MSCommunique->close();
}

// The settings are filed under this name, so reading and writing must both go through here. It is
// empty when no application is loaded.
QString frmTelephone::Application() const {
    const auto& appli = G_frmMain().G_Application;
    return appli ? appli->NomClient : QString();
}

void frmTelephone::Initialisation(const QString& no_tel) {
    NoTelephone->setText(no_tel);
    Plateforme::MontreDebuts(*this);
}

QString frmTelephone::ChaineNumerotation(const QString& prefixe, const QString& numero) {
    const auto chiffres = [](const QString& t) {
        QString s;
        // Only the ASCII digits pass: spaces, dots, letters and line ends typed in a field cannot
        // get into the modem command. Prefix "0" and number "12.34 56" give "0,123456"; without a
        // prefix the result is "123456".
        for (QChar c : t)
            if (c >= '0' && c <= '9') s += c;
        return s;
    };
    QString s = chiffres(prefixe);
    // Modems take a comma as a pause, which leaves time to get an outside line before the number
    // follows.
    if (!s.isEmpty()) s += ',';
    return s + chiffres(numero);
}

QString frmTelephone::Peripherique(const QString& port_com) {
    bool ok = false;
    const int n = port_com.toInt(&ok);
    // "1" gives /dev/ttyS0 and "8" gives /dev/ttyS7, as Linux counts from zero. "9" is outside the
    // range and comes back as typed, like any path.
    if (ok && n >= 1 && n <= 8) return QStringLiteral("/dev/ttyS") + QString::number(n - 1);
    return port_com;
}

QString frmTelephone::Numerote(const QString& commande) {
    if (!MSCommunique->isOpen()) {
        // Name and line settings are set before the open, which applies them: 9600 baud, eight
        // data bits, no parity, one stop bit.
        MSCommunique->setPortName(Peripherique(PortCOM->currentText()));
        MSCommunique->setBaudRate(QSerialPort::Baud9600);
        MSCommunique->setParity(QSerialPort::NoParity);
        MSCommunique->setDataBits(QSerialPort::Data8);
        MSCommunique->setStopBits(QSerialPort::OneStop);
        if (!MSCommunique->open(QIODevice::ReadWrite)) return CausePort(MSCommunique->error());
    }
    const QByteArray octets = commande.toLatin1();
    // write only queues the bytes, so its count alone does not prove that they left; the wait of
    // up to three seconds does the sending, as no event loop runs in between.
    if (MSCommunique->write(octets) != octets.size() || !MSCommunique->waitForBytesWritten(3000)) {
        // Taken before the close, while the failed write is still the port's last operation.
        const QString cause = CausePort(MSCommunique->error());
        // The next try opens the port afresh.
        MSCommunique->close();
        return cause;
    }
    return QString();
}

void frmTelephone::Valider_Click() {
    const QString chaine = ChaineNumerotation(PrefixeNumerotation->text(), NoTelephone->text());
    // Empty only when neither field holds a digit; nothing is then stored or sent.
    if (chaine.isEmpty()) return;
    // Stored before dialling, so the choices are kept even when the port fails.
    Plateforme::Reglages::Ecrit(Application(), QStringLiteral("Settings"), QStringLiteral("PortCom"),
                                PortCOM->currentText());
    Plateforme::Reglages::Ecrit(Application(), QStringLiteral("Settings"), QStringLiteral("PrefixeNumerotation"),
                                PrefixeNumerotation->text());
    // With port "3", prefix "0" and number "12 34", "ATDT 0,1234" and a carriage return go to
    // /dev/ttyS2. The carriage return is what makes the modem carry out the line. The window stays
    // open afterwards, so the user can try again.
    const QString erreur = Numerote(QStringLiteral("ATDT ") + chaine + '\r');
    if (!erreur.isEmpty())
        Plateforme::MsgBox(QStringLiteral("Numérotation impossible sur le port ") + PortCOM->currentText() +
                               QStringLiteral(" : ") + erreur,
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
}
