/*
 * Asks for one value and stores it as text in the caller's object when OK is pressed. The input
 * box does not exist until Initialisation, which picks its kind from the field's type; it must
 * therefore run before the window is shown.
 */
#include "grid/frmReinitCol.h"

#include "controls/ChampSaisie.h"
#include "core/ClassUneAdresse.h"
#include "core/modele/ClassAttribut.h"
#include "grid/DialogueColonne.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>

frmReinitCol::frmReinitCol(QWidget* parent) : QDialog(parent) {
    DialogueColonne::Prepare(*this, QStringLiteral("Réinitialisation colonne"), 4785, 1605);
    labMess = DialogueColonne::Label(this, QStringLiteral("Réinitialisation de la colonne à"), 120, 270, 2895, 255);
    Valider = new QPushButton(QStringLiteral("OK"), this);
    Valider->setGeometry(Twips::RectVersPixels(2040, 870, 975, 375));
    Valider->setDefault(true);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    Annuler->setGeometry(Twips::RectVersPixels(3360, 870, 975, 375));
    Annuler->setAutoDefault(false);
    connect(Valider, &QPushButton::clicked, this, &frmReinitCol::Valider_Click);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

void frmReinitCol::Initialisation(ClassUneAdresse& val_init, const ClassAttribut& attr) {
    m_sortie = &val_init;
    // Allows a second call: the former box goes away before its replacement takes the same place.
    // On the first call the pointer is null and delete does nothing.
    delete ValReinit;
    if (attr.TypeAttr == QLatin1String("NUMERIQUE")) {
        auto* b = DialogueColonne::BoiteNombre(this, QString(), true, 3120, 240, 1215, 325);
        b->SortieLibreVers(Annuler);
        ValReinit = b;
    } else {
        ValReinit = new QLineEdit(this);
        ValReinit->setGeometry(Twips::RectVersPixels(3120, 240, 1215, 325));
    }
    // A child created after its window is visible stays hidden until shown explicitly.
    ValReinit->show();
    ValReinit->setFocus();
}

void frmReinitCol::Valider_Click() {
    // The cast gives null for the plain text box, so only a number box can be refused, and a
    // refusal keeps the window open.
    if (auto* b = qobject_cast<ChampSaisie*>(ValReinit); b && b->EstRefuse()) return;
    if (m_sortie && ValReinit) m_sortie->str_valeur = ValReinit->text();
    accept();
}
