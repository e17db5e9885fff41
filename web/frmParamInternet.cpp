/*
 * Edits the web settings of a ClassApplication in fields that are copies: Initialisation fills
 * them, EnregistreParametresInternet writes them back and saves through ControlBD, and leaving by
 * cancel writes nothing more. The constructor builds the whole layout and connects the fields to
 * ParametresModifies. Avance_Click relies on that flag to save pending edits before opening the
 * sub-folder dialog, which reads the application object and not these fields. Initialisation must
 * come before any saving, as it supplies the object.
 */
#include "platform/Couleurs.h"
#include "platform/fenetres/Fond.h"
#include "web/frmParamInternet.h"

#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/services/Look.h"
#include "engine/ControlBD.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "web/frmParamIntAvance.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using namespace Plateforme;

namespace {

// Positions are in twips and relative to the parent widget, so fields placed in a frame count from
// that frame's corner.
void Place(QWidget* w, int gauche, int haut, int largeur, int hauteur) {
    w->setGeometry(Twips::RectVersPixels(gauche, haut, largeur, hauteur));
}

// Joins the home folder and the relative part with "/", as Qt does, and leaves the change to the
// program's own path form to Disque::Programme.
QString Maison(const QString& relatif) { return Disque::Programme(QDir::homePath() + '/' + relatif); }

} // namespace

// These lists only fill the drop-down parts of editable boxes: another path can be typed, and
// Initialisation replaces the text shown first with the stored setting.
QStringList frmParamInternet::ProposesGeneration() {
    return {QStringLiteral("SiteInternet\\Dynamique"), Maison(QStringLiteral("Sites Web/MonProjet/Dynamique"))};
}
QStringList frmParamInternet::ProposesPageIndex() {
    return {QStringLiteral("SiteInternet\\accueil"), Maison(QStringLiteral("Sites Web/MonProjet/index"))};
}
// The empty first entry lets the user go back to no browser path by choosing from the list.
QStringList frmParamInternet::ProposesNavigateur() {
    return {QString(), QStringLiteral("\\usr\\bin\\firefox-esr"), QStringLiteral("\\usr\\bin\\chromium")};
}

frmParamInternet::frmParamInternet(ControlBD& bd, QWidget* parent) : QDialog(parent), m_bd(bd) {
    setWindowTitle(QStringLiteral("Paramètres Internet"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::TailleVersPixels(7800, 8400));
    // Frames are stacked with gaps of 120: the first covers 120 to 1680, the second 1800 to 6360,
    // the third 6480 to 7680, which leaves the bottom of the 8400 for the buttons at 7860. A
    // change of height means moving everything below it.
    const auto cadre = [this](const QString& titre, int haut, int hauteur) {
        auto* f = new QFrame(this);
        Place(f, 120, haut, 7560, hauteur);
        // Without this the frame would not paint the Window colour that Initialisation puts in its
        // palette.
        f->setAutoFillBackground(true);
        auto* t = new QLabel(titre, f);
        Place(t, 120, 60, 6000, 255);
        QFont gras = t->font();
        gras.setBold(true);
        t->setFont(gras);
        return f;
    };
    QFrame* gene = cadre(QStringLiteral("Génération sur l'ordinateur local"), 120, 1560);
    QFrame* ftp = cadre(QStringLiteral("Tranfert Internet FTP"), 1800, 4560);
    QFrame* site = cadre(QStringLiteral("Site Internet"), 6480, 1200);
    const auto libelle = [](QWidget* p, const QString& t, int g, int h, int l) {
        auto* lab = new QLabel(t, p);
        Place(lab, g, h, l, 255);
    };
    const auto combo = [](QWidget* p, const QStringList& liste, int g, int h, int l) {
        auto* c = new QComboBox(p);
        c->setEditable(true);
        c->addItems(liste);
        Place(c, g, h, l, 315);
        return c;
    };
    const auto texte = [](QWidget* p, int g, int h, int l, bool masque = false) {
        auto* e = new QLineEdit(p);
        Place(e, g, h, l, 315);
        if (masque) {
            e->setEchoMode(QLineEdit::Password);
            // 42 is the character code of "*", shown in place of each character typed.
            e->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
        }
        return e;
    };
    libelle(gene, QStringLiteral("Générer dans le dossier local:"), 120, 360, 6000);
    PathGeneInternetLocal = combo(gene, ProposesGeneration(), 120, 600, 7200);
    libelle(gene, QStringLiteral("Suite à la génération, afficher la page de test (vide si pas d'affichage)(sans suffixe)"), 120, 960,
            7300);
    PageIndexInternetLocal = combo(gene, ProposesPageIndex(), 120, 1200, 7200);

    libelle(ftp, QStringLiteral("Transferer le dossier local:"), 120, 360, 6000);
    PathDossierATransferer = texte(ftp, 120, 600, 7200);
    Avance = new QPushButton(QStringLiteral("Avancé ..."), ftp);
    Place(Avance, 120, 960, 1335, 315);
    libelle(ftp, QStringLiteral("Vers"), 120, 1320, 1000);
    // Builds the two rows of one server and returns its four fields through the pointer
    // references, so the same code serves both sets of members. The second row is 380 lower: the
    // first server takes 1600 to 2295, the second 2440 to 3135, just above the line at 3300.
    const auto frontal = [&](const QString& titre, int haut, QLineEdit*& host, QLineEdit*& port, QLineEdit*& user,
                             QLineEdit*& pass) {
        libelle(ftp, titre, 120, haut, 1000);
        libelle(ftp, QStringLiteral("Host FTP"), 1200, haut, 1000);
        host = texte(ftp, 2200, haut, 3000);
        libelle(ftp, QStringLiteral("Port"), 5400, haut, 500);
        port = texte(ftp, 6000, haut, 1000);
        libelle(ftp, QStringLiteral("Utilisateur"), 1200, haut + 380, 1000);
        user = texte(ftp, 2200, haut + 380, 2000);
        libelle(ftp, QStringLiteral("Mot de passe"), 4400, haut + 380, 1100);
        pass = texte(ftp, 5500, haut + 380, 1800, true);
    };
    frontal(QStringLiteral("Frontal 1"), 1600, HostNameFTP, PortFTP, UserIdFTP, PassWordFTP);
    frontal(QStringLiteral("Frontal 2"), 2440, HostNameFTP2, PortFTP2, UserIdFTP2, PassWordFTP2);
    libelle(ftp, QStringLiteral("Répertoire distant (facultatif)"), 120, 3300, 3000);
    RepertoireFTP = texte(ftp, 3200, 3300, 4100);
    libelle(ftp, QStringLiteral("Dossier pièces jointes (facultatif)"), 120, 3700, 3000);
    DossierPJ = texte(ftp, 3200, 3700, 4100);
    libelle(ftp, QStringLiteral("Page à exécuter après transfert"), 120, 4100, 3000);
    PathPhpApresTransfert = texte(ftp, 3200, 4100, 4100);

    libelle(site, QStringLiteral("Adresse du Site Internet"), 120, 360, 3000);
    AdresseSiteInternet = texte(site, 3200, 360, 4100);
    libelle(site, QStringLiteral("Chemin d'accés à votre navigateur"), 120, 760, 3000);
    PathNavigateurInternet = combo(site, ProposesNavigateur(), 3200, 760, 4100);

    Valider = new QPushButton(QStringLiteral("OK"), this);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    Place(Valider, 4800, 7860, 1335, 375);
    Place(Annuler, 6300, 7860, 1335, 375);
    for (QPushButton* b : {Avance, Valider, Annuler}) {
        QPalette pal = b->palette();
        pal.setColor(QPalette::Button, Qt::white);
        b->setPalette(pal);
        // Push buttons in a dialog otherwise become the default when they get the focus; with this
        // off, Enter keeps going to Valider, even from Avance or Annuler.
        b->setAutoDefault(false);
    }
    Valider->setDefault(true);
    const auto modifie = [this] { ParametresModifies = true; };
    // Must follow the creation of all the fields, as it connects those that exist now. The search
    // goes through every depth and so also finds the line edits inside the editable boxes.
    for (QLineEdit* e : findChildren<QLineEdit*>()) connect(e, &QLineEdit::textChanged, this, modifie);
    for (QComboBox* c : {PathGeneInternetLocal, PageIndexInternetLocal, PathNavigateurInternet}) {
        connect(c, &QComboBox::currentTextChanged, this, modifie);
        // activated also fires when the user picks the entry already shown, which changes no text
        // but still counts as an edit.
        connect(c, &QComboBox::activated, this, modifie);
    }
    connect(Valider, &QPushButton::clicked, this, [this] {
        EnregistreParametresInternet();
        accept();
    });
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(Avance, &QPushButton::clicked, this, &frmParamInternet::Avance_Click);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

// Keeps a pointer to appli, which must outlive the dialog, and loads every field from it. Calling
// it again discards whatever was typed and not saved.
void frmParamInternet::Initialisation(ClassApplication& appli) {
    m_appli = &appli;
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    // Direct children only: QLabel derives from QFrame, so a deeper search would recolour the
    // labels inside the frames as well.
    for (QFrame* f : findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
        QPalette p = f->palette();
        p.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondPanneau()));
        f->setPalette(p);
    }
    PathGeneInternetLocal->setEditText(appli.PathGeneInternetLocal);
    PageIndexInternetLocal->setEditText(appli.PageIndexInternetLocal);
    PathDossierATransferer->setText(appli.PathDossierATransferer);
    HostNameFTP->setText(appli.HostNameFTP);
    PortFTP->setText(appli.PortFTP);
    UserIdFTP->setText(appli.UserIdFTP);
    PassWordFTP->setText(appli.PassWordFTP);
    HostNameFTP2->setText(appli.HostNameFTP2);
    PortFTP2->setText(appli.PortFTP2);
    UserIdFTP2->setText(appli.UserIdFTP2);
    PassWordFTP2->setText(appli.PassWordFTP2);
    RepertoireFTP->setText(appli.RepertoireFTP);
    DossierPJ->setText(appli.DossierPJ);
    PathPhpApresTransfert->setText(appli.PathPhpApresTransfert);
    AdresseSiteInternet->setText(appli.AdresseSiteInternet);
    PathNavigateurInternet->setEditText(appli.PathNavigateurInternet);
    // Has to come last, since filling the fields fires their change signals and would leave the
    // flag raised with nothing typed.
    ParametresModifies = false;
}

// Copies the fields as typed into the application object, then saves it. Without a prior
// Initialisation it does nothing and the flag stays as it was. A setting added to the dialog needs
// its line both here and in Initialisation, or it would be shown and not saved, or the reverse.
void frmParamInternet::EnregistreParametresInternet() {
    if (!m_appli) return;
    ClassApplication& a = *m_appli;
    // currentText gives what stands in the edit part, so a path typed by hand is kept even if it
    // is not in the list.
    a.PathGeneInternetLocal = PathGeneInternetLocal->currentText();
    a.PageIndexInternetLocal = PageIndexInternetLocal->currentText();
    a.PathDossierATransferer = PathDossierATransferer->text();
    a.HostNameFTP = HostNameFTP->text();
    a.PortFTP = PortFTP->text();
    a.UserIdFTP = UserIdFTP->text();
    a.PassWordFTP = PassWordFTP->text();
    a.HostNameFTP2 = HostNameFTP2->text();
    a.PortFTP2 = PortFTP2->text();
    a.UserIdFTP2 = UserIdFTP2->text();
    a.PassWordFTP2 = PassWordFTP2->text();
    a.RepertoireFTP = RepertoireFTP->text();
    a.DossierPJ = DossierPJ->text();
    a.PathPhpApresTransfert = PathPhpApresTransfert->text();
    a.AdresseSiteInternet = AdresseSiteInternet->text();
    a.PathNavigateurInternet = PathNavigateurInternet->currentText();
    m_bd.SaveParametres(a);
    // The fields and the application object now agree, so Avance_Click can open its dialog without
    // asking again.
    ParametresModifies = false;
}

void frmParamInternet::Avance_Click() {
    // The next dialog takes the folder to transfer and the generation folder from the application
    // object: with an unsaved edit it would list the old folder. Refusing to save therefore
    // cancels the opening. What is saved here remains, even if this dialog is then closed by
    // Annuler.
    if (ParametresModifies) {
        if (MsgBox(QStringLiteral("Enregistrement des paramètres Internet ?"), Boutons::OKAnnuler,
                   QStringLiteral("Confirmation"), Icone::Question, this) != Reponse::OK)
            return;
        EnregistreParametresInternet();
    }
    if (!m_appli) return;
    // Built anew at each click, so its tree reflects the folders on disk and the exclusions at
    // that moment; exec blocks until it is closed, which keeps the borrowed references valid.
    frmParamIntAvance avance(m_bd, *m_appli, this);
    avance.exec();
}
