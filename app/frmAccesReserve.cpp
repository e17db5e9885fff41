/*
 * Asks for another user's name and password in a modal dialog and writes the verdict into the
 * caller's ClassUneAdresse. Installe registers a function that builds the prompt, calls
 * Initialisation, then runs it until it closes. Initialisation stores the address of the holder
 * and sets its answer to false; here only cmdOK_Click turns it to true. The holder must outlive
 * the prompt, which writes to it through a bare pointer.
 */
#include "app/frmAccesReserve.h"

#include "core/services/AccesReserve.h"
#include "core/ClassUneAdresse.h"
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "core/services/mot_de_passe.h"
#include "platform/fenetres/Fond.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// Position and size are in twips. The translucent background lets the dialog's plain colour show
// behind the text.
QLabel* Etiquette(QWidget* parent, const char* nom, const QString& texte, int left, int top, int width, int height) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setGeometry(Twips::RectVersPixels(left, top, width, height));
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

} // namespace

frmAccesReserve::frmAccesReserve(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAccesReserve"));
    setWindowTitle(QStringLiteral("Accés réservé"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::TailleVersPixels(5625, 3405));

    LabMess1 = Etiquette(this, "LabMess1", QStringLiteral("Vous n'avez pas les droits pour effectuer cette opération."),
                         240, 240, 4815, 255);
    LabMess2 = Etiquette(this, "LabMess2",
                         QStringLiteral("Veuillez entrer un utilisateur et mot de passe disposant de ces privilèges."),
                         240, 720, 4815, 495);
    LabMess2->setWordWrap(true);
    QFont gras = LabMess2->font();
    gras.setBold(true);
    LabMess2->setFont(gras);
    LabUser = Etiquette(this, "LabUser", QStringLiteral("&Utilisateur:"), 1185, 1470, 1080, 270);
    LabPass = Etiquette(this, "LabPass", QStringLiteral("&Mot de passe:"), 1200, 1860, 1080, 270);

    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtUserName->setGeometry(Twips::RectVersPixels(2280, 1440, 2085, 345));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setGeometry(Twips::RectVersPixels(2280, 1845, 2085, 345));
    txtPassword->setEchoMode(QLineEdit::Password);
    // 42 is the character code of "*", shown for each typed character.
    txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    // The buddies make the "&" letters work: Alt+U goes to the name, Alt+M to the password.
    LabUser->setBuddy(txtUserName);
    LabPass->setBuddy(txtPassword);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Twips::RectVersPixels(960, 2640, 1380, 375));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Annuler"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(Twips::RectVersPixels(3480, 2640, 1260, 375));
    // A button in a dialog is auto-default unless told otherwise and would take Enter when
    // focused; here Enter stays with OK.
    cmdCancel->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &frmAccesReserve::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(txtUserName, txtPassword);
    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    txtUserName->setFocus();
}

void frmAccesReserve::Initialisation(ClassUneAdresse& param) {
    const QColor fond = Couleurs::VersQColor(Look::CouleurFondFenetre());
    Plateforme::FondUni(this, fond);
    const QString look = Look::LookEnCours();
    const bool noir = look == QLatin1String("2016") || look == QLatin1String("2014") || look == QLatin1String("2013");
    for (QLabel* l : {LabMess1, LabMess2, LabUser, LabPass})
        Plateforme::EncreSurFond(l, noir ? QColor(Qt::black) : QColor(Qt::white), fond);
    G_param = &param;
    // Refused until proven otherwise: Cancel, Escape and closing the window leave this value as it
    // is.
    param.Valeur_bool = false;
    if (const QWidget* principale = G_frmMain().Fenetre) setWindowIcon(principale->windowIcon());
}

void frmAccesReserve::Installe() {
    // The main window is looked up at each call, not when Installe runs, so Installe may come
    // before that window exists. exec returns once the prompt closes, so the caller can read the
    // answer straight after.
    AccesReserve::Invite() = [](ClassUneAdresse& param) {
        frmAccesReserve invite(G_frmMain().Fenetre);
        invite.Initialisation(param);
        invite.exec();
    };
}

void frmAccesReserve::cmdOK_Click() {
    const QString utilisateur = txtUserName->text().toUpper();
    const QString mot_de_passe = txtPassword->text().toUpper();
    // The order of the tests matters: the right named by str_valeur is looked up only for a user
    // whose password was accepted.
    if (G_param && mot_de_passe::VerifieMotDePasse(utilisateur, mot_de_passe, true) &&
        mot_de_passe::IsDroit(utilisateur, G_param->str_valeur, QStringLiteral("E")))
        G_param->Valeur_bool = true;
    // The typed password does not outlive the answer.
    txtPassword->clear();
    // Closes on a wrong password as well; the caller then finds Valeur_bool still false.
    accept();
}

void frmAccesReserve::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (const QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
}
