/*
 * Signs a user in before the main window opens: shows the edition's branding, checks name and
 * password, connects the user and creates the user's folder. Initialisation must come between
 * construction and display, because it reads the product's identity from the parameter file, hands
 * it to Look and only then picks colours and branding. Both the automatic login and the typed one
 * go through VerifieConnexion. The result is left in OK, true after an accepted password and false
 * after reject, and the product data stays in G_Application.
 */
#include "app/frmLogin.h"

#include "controls/SiteFabricant.h"
#include "controls/ControlBouton.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "core/services/MultiUser.h"
#include "core/cryptageV2.h"
#include "core/services/mot_de_passe.h"
#include "core/modele/ClassApplication.h"
#include "platform/FinProgramme.h"
#include "platform/fenetres/Fond.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStringList>

namespace {

QLabel* Etiquette(QWidget* parent, const QString& nom, const QString& texte, QRect zone) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setGeometry(zone);
    return l;
}

QLabel* Image(QWidget* parent, const QString& nom, const QString& firme, QRect zone) {
    auto* l = Etiquette(parent, nom, QString(), zone);
    l->setPixmap(SiteFabricant::Logo(firme, zone.size()));
    return l;
}

QRect Zone(int gauche, int haut, int largeur, int hauteur) {
    return Twips::RectVersPixels(gauche, haut, largeur, hauteur);
}

} // namespace

// What depends on the edition is left blank or hidden here: the parameter file has not been read
// yet.
frmLogin::frmLogin(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Connexion"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::TailleVersPixels(6300, 3900));
    setAutoFillBackground(true);

    // Branding groups, top left; Initialisation shows one of them.
    ImageMIRVAUD = Image(this, QStringLiteral("ImageMIRVAUD"), QStringLiteral("MIRVAUD"), Zone(150, 150, 1800, 900));
    // Two lines: the caption is wider than the room left of the product's name.
    LabelMIRVAUD = Etiquette(this, QStringLiteral("LabelMIRVAUD"),
                             QStringLiteral("Commercialisation de Maisons Individuelles"), Zone(150, 1080, 2700, 540));
    LabelMIRVAUD->setWordWrap(true);
    ImageTREVANNE = Image(this, QStringLiteral("ImageTREVANNE"), QStringLiteral("TREVANNE"), Zone(150, 150, 1800, 900));
    LabelTREVANNE = Etiquette(this, QStringLiteral("LabelTREVANNE"), QString::fromUtf8("Création de Sites Internet"),
                              Zone(150, 1080, 2700, 270));
    ImageOSTRELLE = Image(this, QStringLiteral("ImageOSTRELLE"), QStringLiteral("OSTRELLE"), Zone(150, 150, 1800, 900));
    LabelOSTRELLE = Etiquette(this, QStringLiteral("LabelOSTRELLE"), QString(), Zone(150, 1080, 2700, 270));
    ImageZELPHANE = Image(this, QStringLiteral("ImageZELPHANE"), QStringLiteral("ZELPHANE"), Zone(150, 150, 1800, 900));
    ImageZelphane2 = Image(this, QStringLiteral("ImageZelphane2"), QStringLiteral("ZELPHANE2"), Zone(2010, 150, 750, 900));
    LabelZelphane = Etiquette(this, QStringLiteral("LabelZelphane"), QStringLiteral("CREATION DE LOGICIELS"),
                              Zone(150, 1080, 2700, 270));
    SiteInternet = new LienSiteInternet(this);
    SiteInternet->setObjectName(QStringLiteral("SiteInternet"));
    SiteInternet->setGeometry(Zone(150, 1350, 2700, 270));
    for (QLabel* l : {LabelMIRVAUD, LabelTREVANNE, LabelOSTRELLE, LabelZelphane, static_cast<QLabel*>(SiteInternet)}) {
        QFont police = l->font();
        police.setBold(true);
        police.setPointSizeF(8.25);
        l->setFont(police);
    }
    connect(SiteInternet, &LienSiteInternet::Clic, this, &frmLogin::SiteInternet_Click);
    // One branding group shows, the edition's, once Initialisation knows it.
    for (QWidget* w : {static_cast<QWidget*>(ImageMIRVAUD), static_cast<QWidget*>(LabelMIRVAUD),
                       static_cast<QWidget*>(ImageTREVANNE), static_cast<QWidget*>(LabelTREVANNE),
                       static_cast<QWidget*>(ImageOSTRELLE), static_cast<QWidget*>(LabelOSTRELLE),
                       static_cast<QWidget*>(ImageZELPHANE), static_cast<QWidget*>(ImageZelphane2),
                       static_cast<QWidget*>(LabelZelphane), static_cast<QWidget*>(SiteInternet)})
        w->hide();

    // Starts past the branding column, whose captions end at 150 + 2700 = 2850 twips; the text
    // waits for Initialisation.
    NomProduit = Etiquette(this, QStringLiteral("NomProduit"), QString(), Zone(2900, 150, 3250, 1400));
    NomProduit->setAlignment(Qt::AlignCenter);
    NomProduit->setWordWrap(true);
    QFont grand(QStringLiteral("Arial"));
    grand.setBold(true);
    grand.setPointSizeF(14.25);
    NomProduit->setFont(grand);

    LigneRouge = new QFrame(this);
    LigneRouge->setObjectName(QStringLiteral("LigneRouge"));
    LigneRouge->setGeometry(Zone(150, 1740, 6000, 30));
    Plateforme::FondUni(LigneRouge, Qt::red);

    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtUserName->setGeometry(Zone(1950, 1980, 4050, 330));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setGeometry(Zone(1950, 2460, 4050, 330));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    QLabel* lblUtilisateur = Etiquette(this, QStringLiteral("lblLabels0"), QStringLiteral("&Utilisateur:"),
                                       Zone(300, 2010, 1600, 270));
    lblUtilisateur->setBuddy(txtUserName);
    QLabel* lblMotDePasse = Etiquette(this, QStringLiteral("lblLabels1"), QStringLiteral("&Mot de passe:"),
                                      Zone(300, 2490, 1600, 270));
    lblMotDePasse->setBuddy(txtPassword);

    cmdOK = new ControlBouton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Zone(1950, 3030, 1950, 495));
    cmdOK->TypeBouton(QStringLiteral("OK"));
    // ControlBouton holds the real button in its bouton member, so the default role and the tab
    // order below are given to that member and not to the control around it.
    cmdOK->bouton->setDefault(true);
    cmdCancel = new ControlBouton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(Zone(4050, 3030, 1950, 495));
    cmdCancel->TypeBouton(QStringLiteral("CANCEL"));
    connect(cmdOK, &ControlBouton::Click, this, &frmLogin::cmdOK_Click);
    connect(cmdCancel, &ControlBouton::Click, this, &frmLogin::cmdCancel_Click);

    setTabOrder(txtUserName, txtPassword);
    setTabOrder(txtPassword, cmdOK->bouton);
    setTabOrder(cmdOK->bouton, cmdCancel->bouton);
    txtUserName->setFocus();
}

// ConnexionAuto is only read, not changed; when it is set, the login is tried at once, without
// waiting for the window to show.
void frmLogin::Initialisation(bool& ConnexionAuto) {
    if (!G_Application) G_Application = std::make_shared<ClassApplication>();
    // Must precede DefinitApplicationLogin and the reading of the look, since the file's LOOK line
    // fills the Look field.
    ChargeIdProduit(*G_Application);
    // The theme colours read the look from here until the main window exists.
    Look::DefinitApplicationLogin(G_Application);

    NomProduit->setText(G_Application->NomProduit.toUpper());

    const QString look = Look::LookEnCours();
    // These three looks get a fixed mid grey (129 in each channel); the others use the theme's
    // window colour.
    const bool gris = look == QLatin1String("2016") || look == QLatin1String("2014") || look == QLatin1String("2013");
    QPalette fond = palette();
    fond.setColor(QPalette::Window, gris ? Couleurs::VersQColor(0x818181) : Couleurs::VersQColor(Look::CouleurFondFenetre()));
    setPalette(fond);
    // The buttons take their face from the look, which is known from here on.
    cmdOK->Caption(QStringLiteral("Connexion"));
    cmdCancel->Caption(QStringLiteral("Annuler"));

    const QString client = G_Application->NomClient;
    const bool mirvaud = client == QLatin1String("MIRVAUD");
    const bool trevanne = client == QLatin1String("TREVANNE");
    const bool ostrelle = client == QLatin1String("OSTRELLE");
    // Catches every other client name, including the empty one ChargeIdProduit starts from, so
    // exactly one group shows.
    const bool zelphane = !mirvaud && !trevanne && !ostrelle;
    LabelMIRVAUD->setVisible(mirvaud);
    ImageMIRVAUD->setVisible(mirvaud);
    LabelTREVANNE->setVisible(trevanne);
    ImageTREVANNE->setVisible(trevanne);
    LabelOSTRELLE->setVisible(ostrelle);
    ImageOSTRELLE->setVisible(ostrelle);
    ImageZELPHANE->setVisible(zelphane);
    ImageZelphane2->setVisible(zelphane);
    LabelZelphane->setVisible(zelphane);
    SiteInternet->setVisible(zelphane);

    if (ConnexionAuto) {
        // The password field is empty on a new window, so DEFAUT is tried with an empty password.
        // If it is refused, VerifieConnexion returns and the window can still be shown for a typed
        // login.
        txtUserName->setText(QStringLiteral("DEFAUT"));
        VerifieConnexion(true);
    }
}

// Sets defaults, then lets the lines of the parameter file replace them. A line is a keyword and
// its values separated by tabs, so "NOM_PRODUIT", tab, "Abc" sets NomProduit to "Abc". A keyword
// that comes twice keeps its last value. Look and the supplier's fields get no default here:
// without their line they stay as the caller passed them.
void frmLogin::ChargeIdProduit(ClassApplication& appli) {
    appli.Titre = QStringLiteral("Application");
    appli.NomProduit = QStringLiteral("Vellacorde");
    appli.NomClient.clear();
    appli.ZelphaneDansLogin = true;
    appli.ZelphaneDansSplash = true;

    const QString chemin = G_frmMain().G_AppPath + '\\' + G_PathBD2;
    // A file that cannot be read is said once, by the loading that follows the login: the
    // login keeps its default title and product.
    const QString texte = cryptageV2::ChargeFichierBD2(chemin, ControlFichier, false);
    // An empty text still gives one empty line, which the field count below skips.
    for (const QString& ligne : texte.split(QStringLiteral("\r\n"))) {
        const QStringList champs = ligne.split('\t');
        if (champs.size() < 2) continue;
        const QString& mot = champs.at(0);
        // Stopping here spares the rest of the file; an identity line placed after the first
        // CATEGORIE line has no effect.
        if (mot == QLatin1String("CATEGORIE")) break;
        if (mot == QLatin1String("TITRE_APPLI")) {
            appli.Titre = champs.at(1);
        } else if (mot == QLatin1String("NOM_PRODUIT")) {
            appli.NomProduit = champs.at(1);
        } else if (mot == QLatin1String("LOOK")) {
            appli.Look = champs.at(1);
        } else if (mot == QLatin1String("NOM_CLIENT")) {
            appli.NomClient = champs.at(1);
        } else if (mot == QLatin1String("FOURNISSEUR")) {
            // The keyword and five values make six fields. Fields past the sixth are ignored, and
            // a shorter line ends the program before champs.at(5) could go out of range.
            if (champs.size() < 6) {
                Plateforme::MsgBox(QStringLiteral("ERREUR ACCES BD2:") + chemin, Plateforme::Boutons::OK,
                                   QStringLiteral("ERREUR"));
                Plateforme::FinProgramme(0);
            }
            appli.Founisseur.Nom = champs.at(1);
            appli.Founisseur.Adresse1 = champs.at(2);
            appli.Founisseur.Adresse2 = champs.at(3);
            appli.Founisseur.CPetVille = champs.at(4);
            appli.Founisseur.TelSAV = champs.at(5);
        } else if (mot == QLatin1String("ZELPHANE_DANS_LOGIN")) {
            // Only the exact text OUI gives true; with no such line the flag keeps its default,
            // true.
            appli.ZelphaneDansLogin = champs.at(1) == QLatin1String("OUI");
        } else if (mot == QLatin1String("ZELPHANE_DANS_SPLASH")) {
            appli.ZelphaneDansSplash = champs.at(1) == QLatin1String("OUI");
        }
    }
}

// Checks the fields and completes the login. The two early returns leave the window and OK
// untouched so that the user can try again; past them the login counts as accepted, and a failed
// connection ends the program.
void frmLogin::VerifieConnexion(bool mode_ecriture) {
    // Upper case makes both entries independent of the letter case typed.
    const QString utilisateur = txtUserName->text().toUpper();
    const QString mot_de_passe = txtPassword->text().toUpper();
    // The name becomes a folder name: one that would leave its folder is refused here,
    // while the window can still take another.
    if (!MultiUser::VerifieNomUtilisateur(utilisateur)) return;
    if (!mot_de_passe::VerifieMotDePasse(utilisateur, mot_de_passe, mode_ecriture)) {
        // During the automatic login the window is not visible and the message gets no parent.
        Plateforme::MsgBox(QStringLiteral("Utilisateur ou Mot de passe invalide!"), Plateforme::Boutons::OK,
                           QStringLiteral("Connexion"), Plateforme::Icone::Aucune, isVisible() ? this : nullptr);
        return;
    }
    // Set before accept, so that it is true once exec returns. accept only asks the modal loop to
    // end: the connection and the folder below are still done before the caller goes on.
    OK = true;
    // Ends the modal display when there is one.
    if (isVisible()) accept();
    else hide();
    if (!MultiUser::ConnecteUtilisateur(MultiUser::G_CleApplication, utilisateur, mode_ecriture, true, true, true))
        Plateforme::FinProgramme(0);
    Disque::CreeDossier(Disque::DossierCourant() + '\\' + utilisateur);
}

void frmLogin::cmdOK_Click() { VerifieConnexion(true); }

void frmLogin::cmdCancel_Click() { reject(); }

// Cancel, Escape and the window's close button all arrive here, so each of them leaves OK false.
void frmLogin::reject() {
    OK = false;
    QDialog::reject();
}

void frmLogin::SiteInternet_Click() { SiteFabricant::Ouvre(); }

void frmLogin::keyPressEvent(QKeyEvent* e) {
    // Enter presses "Connexion" wherever the focus is but on a button (which takes it).
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Returns without calling the base class, whose own handling of Enter would press the
        // default button and check the login a second time.
        cmdOK_Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmLogin::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Centres the window at each display, in the part of the screen the taskbar leaves free.
    if (const QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
}
