/*
 * Builds a small form that takes a percentage and a scope, then passes both to
 * DialogueColonne::ValideChoix along with an object the caller owns. Initialisation must come
 * before the form is shown, because it stores the address that Valider_Click hands over; Annuler
 * only rejects and leaves that object as it was.
 */
#include "grid/frmAugmentation.h"

#include "controls/ChampSaisie.h"
#include "controls/ControlBouton.h"
#include "core/ClassUneAdresse.h"
#include "grid/DialogueColonne.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QRadioButton>

frmAugmentation::frmAugmentation(QWidget* parent) : QDialog(parent) {
    using namespace DialogueColonne;
    Prepare(*this, QStringLiteral("Augmentation"), 4245, 2190);
    labMess1 = Label(this, QStringLiteral("Appliquer une augmentation de"), 0, 270, 3015, 255);
    Augmentation = BoiteNombre(this, QStringLiteral("0"), false, 3120, 240, 495, 285);
    LabPourc = Label(this, QStringLiteral("%"), 3720, 270, 375, 255, Qt::AlignLeft);
    LabMess2 = Label(this, QStringLiteral("à"), 960, 720, 255, 255, Qt::AlignLeft);
    OptionTout = Option(this, QStringLiteral("toute la liste"), 1320, 600, 2175, 255);
    OptionTout->setChecked(true);
    OptionSelection = Option(this, QStringLiteral("la sélection"), 1320, 840, 2175, 255);
    Valider = Bouton(this, QStringLiteral("OK"), QStringLiteral("Valider"), 1080, 1440);
    Annuler = Bouton(this, QStringLiteral("CANCEL"), QStringLiteral("Annuler"), 2520, 1440);
    // Placed after the buttons because it needs Annuler to exist; any earlier it would pass a null
    // pointer.
    Augmentation->SortieLibreVers(Annuler);
    connect(Valider, &ControlBouton::Click, this, &frmAugmentation::Valider_Click);
    connect(Annuler, &ControlBouton::Click, this, &QDialog::reject);
}

void frmAugmentation::Initialisation(ClassUneAdresse& val_aug_init) { m_sortie = &val_aug_init; }

void frmAugmentation::Valider_Click() {
    // Only OptionTout is passed: unchecked, it stands for the selection. Without a prior
    // Initialisation the form still closes as accepted.
    if (m_sortie) DialogueColonne::ValideChoix(*m_sortie, *OptionTout, *Augmentation);
    accept();
}
