/*
 * Builds a form that takes a number and a scope for one named column, and on OK passes them to
 * DialogueColonne::ValideChoix with the caller's object. Initialisation supplies both the column's
 * caption and that object, so it must run before the form is shown; Annuler rejects without
 * writing.
 */
#include "grid/frmInitColonne.h"

#include "controls/ChampSaisie.h"
#include "controls/ControlBouton.h"
#include "grid/DialogueColonne.h"

#include <QLabel>
#include <QRadioButton>

frmInitColonne::frmInitColonne(QWidget* parent) : QDialog(parent) {
    using namespace DialogueColonne;
    Prepare(*this, QStringLiteral("Initialisation colonne"), 4965, 2850);
    LabCol = Label(this, QStringLiteral("Colonne :"), 600, 360, 1815, 255);
    // Left empty here; Initialisation fills in the caption.
    LibAttr = Label(this, QString(), 2520, 360, 2175, 255, Qt::AlignLeft);
    labVal = Label(this, QStringLiteral("Nouvelle valeur"), 600, 750, 1815, 255);
    Valeur = BoiteNombre(this, QStringLiteral("0"), false, 2520, 720, 855, 285);
    LabApp = Label(this, QStringLiteral("Appliquer à"), 600, 1350, 1695, 255);
    OptionTout = Option(this, QStringLiteral("toute la liste"), 2400, 1230, 1455, 255);
    OptionTout->setChecked(true);
    OptionSelection = Option(this, QStringLiteral("la sélection"), 2400, 1470, 1575, 255);
    Valider = Bouton(this, QStringLiteral("OK"), QStringLiteral("Valider"), 1200, 2040);
    Annuler = Bouton(this, QStringLiteral("CANCEL"), QStringLiteral("Annuler"), 2640, 2040);
    // Needs Annuler, so it follows the creation of the buttons.
    Valeur->SortieLibreVers(Annuler);
    connect(Valider, &ControlBouton::Click, this, &frmInitColonne::Valider_Click);
    connect(Annuler, &ControlBouton::Click, this, &QDialog::reject);
}

void frmInitColonne::Initialisation(const QString& lib_attr, ClassUneAdresse& val_initialisation) {
    LibAttr->setText(lib_attr);
    // Only the address is kept: the object must still exist when OK is pressed.
    m_sortie = &val_initialisation;
}

void frmInitColonne::Valider_Click() {
    if (m_sortie) DialogueColonne::ValideChoix(*m_sortie, *OptionTout, *Valeur);
    accept();
}
