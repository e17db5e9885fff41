#include "backup/frmCompteMessagerie.h"

#include "backup/Courrier.h"
#include "core/services/Look.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

frmCompteMessagerie::frmCompteMessagerie(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Compte de messagerie"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    setPalette(p);
    setAutoFillBackground(true);
    const Courrier::Compte c = Courrier::CompteUtilisateur();
    ServeurSmtp = new QLineEdit(c.Smtp, this);
    ServeurSmtp->setPlaceholderText(QStringLiteral("smtp://serveur:587"));
    ServeurImap = new QLineEdit(c.Imap, this);
    ServeurImap->setPlaceholderText(QStringLiteral("imap://serveur:143"));
    Utilisateur = new QLineEdit(c.Utilisateur, this);
    MotDePasse = new QLineEdit(c.MotDePasse, this);
    MotDePasse->setEchoMode(QLineEdit::Password);
    Adresse = new QLineEdit(c.Adresse, this);
    SansChiffrement = new QCheckBox(QStringLiteral("Connexion non chiffrée autorisée"), this);
    SansChiffrement->setChecked(c.SansChiffrement);
    SansChiffrement->setToolTip(QStringLiteral("Pour un serveur sans TLS : l'identifiant et le mot de passe y passent en clair"));
    Valider = new QPushButton(QStringLiteral("OK"), this);
    Valider->setDefault(true);
    Quitter = new QPushButton(QStringLiteral("Annuler"), this);
    auto* formulaire = new QFormLayout(this);
    formulaire->addRow(QStringLiteral("Serveur d'envoi (SMTP)"), ServeurSmtp);
    formulaire->addRow(QStringLiteral("Serveur de réception (IMAP)"), ServeurImap);
    formulaire->addRow(QStringLiteral("Utilisateur"), Utilisateur);
    formulaire->addRow(QStringLiteral("Mot de passe"), MotDePasse);
    formulaire->addRow(QStringLiteral("Adresse de l'expéditeur"), Adresse);
    formulaire->addRow(QString(), SansChiffrement);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Valider);
    boutons->addWidget(Quitter);
    formulaire->addRow(boutons);
    connect(Valider, &QPushButton::clicked, this, &frmCompteMessagerie::Valider_Click);
    connect(Quitter, &QPushButton::clicked, this, &QDialog::reject);
}

void frmCompteMessagerie::Valider_Click() {
    const QString smtp = ServeurSmtp->text().trimmed(), imap = ServeurImap->text().trimmed();
    const auto schema = [](const QString& url, const char* a, const char* b) {
        return url.isEmpty() || url.startsWith(QLatin1String(a)) || url.startsWith(QLatin1String(b));
    };
    if (!schema(smtp, "smtp://", "smtps://") || !schema(imap, "imap://", "imaps://")) {
        Plateforme::MsgBox(QStringLiteral("Les serveurs commencent par smtp:// ou smtps://, imap:// ou imaps:// !!"),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return;
    }
    if (!Courrier::EnregistreCompte({smtp, imap, Utilisateur->text(), MotDePasse->text(), Adresse->text().trimmed(),
                                     SansChiffrement->isChecked()})) {
        Plateforme::MsgBox(QStringLiteral("Le compte de messagerie n'a pas pu être enregistré !!"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        return;
    }
    accept();
}

void frmCompteMessagerie::Ouvre(QWidget* parent) {
    frmCompteMessagerie f(parent);
    f.exec();
}
