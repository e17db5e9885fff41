/*
 * Puts a mandatory comment typed by the user into the caller's holder. Initialisation must run
 * before the dialog is shown: it keeps a pointer to the holder, which has to outlive the dialog,
 * and Archiver_Click later writes through that pointer and closes.
 */
#include "web/frmJournalModif.h"

#include "core/ClassUneAdresse.h"
#include "core/services/Look.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/fenetres/Fond.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmJournalModif::frmJournalModif(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Journal modifications"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* l = new QVBoxLayout(this);
    LabCommentaire = new QLabel(QStringLiteral("Veuillez entrer ci-dessous un commentaire pour cette modification"), this);
    Commentaire = new QLineEdit(this);
    Archiver = new QPushButton(QStringLiteral("Sauvegarder"), this);
    l->addWidget(LabCommentaire);
    l->addWidget(Commentaire);
    l->addWidget(Archiver);
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    const QString look = Look::LookEnCours();
    if (look == QLatin1String("2016") || look == QLatin1String("2014") || look == QLatin1String("2013"))
        LabCommentaire->setStyleSheet(QStringLiteral("color: black"));
    connect(Archiver, &QPushButton::clicked, this, &frmJournalModif::Archiver_Click);
}

void frmJournalModif::Initialisation(ClassUneAdresse& un_Commentaire) {
    m_commentaire = &un_Commentaire;
    // Emptied at once, so that closing by the title bar leaves an empty string and not the text of
    // an earlier entry.
    m_commentaire->str_valeur.clear();
}

void frmJournalModif::Archiver_Click() {
    // Only a text of no characters is refused, a single space passes. The dialog stays open after
    // the message.
    if (Commentaire->text().isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("Veuillez entrer un commentaire !"), Plateforme::Boutons::OK, QString(),
                           Plateforme::Icone::Aucune, this);
        return;
    }
    if (m_commentaire) m_commentaire->str_valeur = Commentaire->text();
    accept();
}
