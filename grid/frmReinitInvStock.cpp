/*
 * Gathers an inventory date and a choice for the quantity column, either a typed number or the
 * stock column, and returns them in the caller's object. Valider_Click checks the quantity, then
 * the date, and writes only once both pass, so a refused entry leaves the object unchanged.
 * Initialisation must have supplied that object first, or OK closes without storing anything.
 */
#include "grid/frmReinitInvStock.h"

#include "controls/ChampSaisie.h"
#include "controls/ControlDate.h"
#include "core/ClassUneAdresse.h"
#include "core/Dates.h"
#include "core/Nombres.h"
#include "grid/DialogueColonne.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

frmReinitInvStock::frmReinitInvStock(QWidget* parent) : QDialog(parent) {
    using namespace DialogueColonne;
    Prepare(*this, QStringLiteral("Réinitialisation inventaire stock"), 7110, 3660);
    labMessDate = Label(this, QStringLiteral("Réinitialisation de la colonne \"Date Inv.\" à"), 0, 390, 3975, 255);
    ValReinitDateInv = new ControlDate(this);
    // As wide as its boxes and buttons need.
    ValReinitDateInv->setGeometry(Twips::RectVersPixels(4080, 360, 1215, 375));
    // As wide as its boxes and buttons are drawn in the program's face.
    ValReinitDateInv->resize(ValReinitDateInv->size().expandedTo(ValReinitDateInv->sizeHint()));
    LabReinit = Label(this, QStringLiteral("Réinitialisation de la colonne \"Qté Inv.\" à"), 0, 1200, 3975, 255);
    // Created before the options and the number box so that it lies beneath them; later siblings
    // are stacked on top.
    Shape1 = new QFrame(this);
    Shape1->setGeometry(Twips::RectVersPixels(4080, 840, 2775, 1095));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setStyleSheet(QStringLiteral("QFrame { border: 1px solid white; }"));
    // The caption is empty because the number box beside it plays that part; LabColonne does the
    // same for the second option.
    OptionValeur = Option(this, QString(), 4200, 960, 255, 375);
    ValReinitQte = BoiteNombre(this, QString(), true, 4560, 960, 615, 325);
    OptionColDispo = Option(this, QString(), 4200, 1440, 255, 375);
    // The stock column is the choice unless the user picks the typed value.
    OptionColDispo->setChecked(true);
    LabColonne = Label(this, QStringLiteral("Colonne \"Qté en stock\""), 4560, 1515, 2175, 255, Qt::AlignLeft);
    Valider = new QPushButton(QStringLiteral("OK"), this);
    Valider->setGeometry(Twips::RectVersPixels(4080, 2190, 1215, 375));
    Valider->setDefault(true);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    Annuler->setGeometry(Twips::RectVersPixels(5640, 2190, 1215, 375));
    Annuler->setAutoDefault(false);
    ValReinitQte->SortieLibreVers(Annuler);
    LabAttention = Label(this, QStringLiteral("Attention: Les valeurs actuelles des colonnes Inventaires seront perdues."),
                         240, 2760, 6615, 255, Qt::AlignHCenter);
    Colore(LabAttention, Qt::red);
    LabPenser = Label(this, QStringLiteral("Penser à faire une SAUVEGARDE avant de lancer cette fonction."), 240, 3120,
                      6615, 255, Qt::AlignHCenter);
    Colore(LabPenser, Qt::yellow);
    connect(Valider, &QPushButton::clicked, this, &frmReinitInvStock::Valider_Click);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

void frmReinitInvStock::Initialisation(ClassUneAdresse& val_init) { m_sortie = &val_init; }

void frmReinitInvStock::Valider_Click() {
    // Returning here leaves the window open with the entry still in place.
    if (ValReinitQte->EstRefuse()) return;
    // A date left half typed would be written into every article.
    if (const QString date = ValReinitDateInv->GetDate(); !date.isEmpty() && !Dates::LitDate(date)) {
        Plateforme::MsgBox(QString::fromUtf8("La date d'inventaire est incomplète ou n'existe pas !"));
        ValReinitDateInv->DebutSaisie();
        return;
    }
    if (m_sortie) {
        // An empty date passes the check above and is stored empty, so the receiver has to expect
        // it.
        m_sortie->str_valeur = ValReinitDateInv->GetDate();
        m_sortie->Valeur_bool = OptionValeur->isChecked();
        bool ok = false;
        const double q = Nombres::Lit(ValReinitQte->text(), &ok);
        // Reads as (Valeur_bool && ok) ? q : 0. With "12" typed, the value option gives 12 and the
        // stock option gives 0; a text that Lit does not accept also gives 0. Valeur_bool must
        // therefore be read first, as 0 alone does not say which case applies.
        m_sortie->Valeur_dbl = m_sortie->Valeur_bool && ok ? q : 0;
    }
    accept();
}
