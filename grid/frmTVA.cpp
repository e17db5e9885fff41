/*
 * Builds a small dialog that picks a VAT rate from a fixed list and puts its text in the
 * ClassUneAdresse received by Initialisation, which must be called before OK for a rate to go out.
 * Annuler leaves that object untouched.
 */
#include "grid/frmTVA.h"

#include "core/ClassUneAdresse.h"
#include "grid/DialogueColonne.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

frmTVA::frmTVA(QWidget* parent) : QDialog(parent) {
    DialogueColonne::Prepare(*this, QStringLiteral("TVA"), 5595, 1665);
    labMess = DialogueColonne::Label(this, QStringLiteral("Initialiser le taux TVA de toutes les lignes à"), 120, 360,
                                     4095, 255);
    TxTVA = new QComboBox(this);
    TxTVA->setGeometry(Twips::RectVersPixels(4320, 330, 855, 315));
    TxTVA->addItems({QStringLiteral("19,6"), QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("5,5"),
                     QStringLiteral("7"), QStringLiteral("0")});
    // Opens with no rate shown, so none is taken by default.
    TxTVA->setCurrentIndex(-1);
    Valider = new QPushButton(QStringLiteral("OK"), this);
    Valider->setGeometry(Twips::RectVersPixels(2640, 960, 1095, 375));
    Valider->setDefault(true);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    Annuler->setGeometry(Twips::RectVersPixels(4080, 960, 1095, 375));
    Annuler->setAutoDefault(false);
    connect(Valider, &QPushButton::clicked, this, &frmTVA::Valider_Click);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

void frmTVA::Initialisation(ClassUneAdresse& val_TVA_init) { m_sortie = &val_TVA_init; }

void frmTVA::Valider_Click() {
    // The text goes out as listed, decimal comma included ("5,5"); with nothing chosen it is an
    // empty string, and the dialog is still accepted.
    if (m_sortie) m_sortie->str_valeur = TxTVA->currentIndex() < 0 ? QString() : TxTVA->currentText();
    accept();
}
