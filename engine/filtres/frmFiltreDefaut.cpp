/*
 * Asks for confirmation, then stores a filter definition as the default of one user for one table.
 * Initialisation must run before the dialog is shown, as it brings the definition, the key's parts
 * and the button captions. ValiderClick builds the value, writes it, informs the grid and closes,
 * in that order; cancelling writes nothing.
 */
#include "engine/filtres/frmFiltreDefaut.h"

#include "controls/ControlBouton.h"
#include "core/services/DiversParametres.h"
#include "engine/filtres/FiltresTable.h"
#include "engine/filtres/LookFiltres.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QLabel>

frmFiltreDefaut::frmFiltreDefaut(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setWindowTitle(QStringLiteral("Enregistrement du filtre par defaut"));
    setFixedSize(Twips::TailleVersPixels(4800, 2300));
    LabQuestion = new QLabel(QStringLiteral("Enregistrer ce filtre par défaut ?"), this);
    QFont gras = LabQuestion->font();
    gras.setBold(true);
    LabQuestion->setFont(gras);
    LabComment = new QLabel(QStringLiteral("(Filtre à appliquer au démarrage)"), this);
    MemoColonnes = new QCheckBox(QStringLiteral("Mémoriser les colonnes affichées"), this);
    Valider = new ControlBouton(this);
    Annuler = new ControlBouton(this);
    for (QLabel* l : {LabQuestion, LabComment}) l->setAlignment(Qt::AlignCenter);
    LabQuestion->setGeometry(Twips::RectVersPixels(120, 120, 4560, 300));
    LabComment->setGeometry(Twips::RectVersPixels(120, 450, 4560, 300));
    MemoColonnes->setGeometry(Twips::RectVersPixels(900, 900, 3600, 300));
    Valider->setGeometry(Twips::RectVersPixels(700, 1500, 1500, 400));
    Annuler->setGeometry(Twips::RectVersPixels(2600, 1500, 1500, 400));
    connect(Valider, &ControlBouton::Click, this, &frmFiltreDefaut::ValiderClick);
    connect(Annuler, &ControlBouton::Click, this, &QDialog::reject);
}

// The columns are those shown when the dialog was opened and are not read again on "OK". They are
// kept whether or not the box is ticked, since the choice is only made later.
void frmFiltreDefaut::Initialisation(const QString& def_filtre, const QString& nom_table, const QString& Utilisateur,
                                     const QString& colonnes_affichees) {
    m_def_filtre = def_filtre;
    m_nom_table = nom_table;
    m_utilisateur = Utilisateur;
    m_colonnes = colonnes_affichees;
    LookFiltres::Applique(*this, {LabQuestion, LabComment, MemoColonnes});
    // Each use starts without the columns, so keeping them is a fresh choice every time.
    MemoColonnes->setChecked(false);
    Valider->TypeBouton(QStringLiteral("OK"));
    Valider->Caption(QStringLiteral("OK"));
    Annuler->TypeBouton(QStringLiteral("CANCEL"));
    Annuler->Caption(QStringLiteral("Annuler"));
}

void frmFiltreDefaut::ValiderClick() {
    bool avec_colonnes = false;
    const QString valeur =
        FiltresTable::ValeurFiltreDefaut(m_def_filtre, MemoColonnes->isChecked(), m_colonnes, avec_colonnes);
    // On failure the dialog stays open for another try, and the grid is not told of a default that
    // was not stored.
    if (!Divers::EcritParametre(FiltresTable::CleFiltreDefaut(m_utilisateur, m_nom_table), valeur)) {
        Plateforme::MsgBox(QStringLiteral("Impossible d'enregistrer le filtre par défaut !!"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        return;
    }
    // The grid receives the result of building the value, not the state of the box.
    if (PutInitColonnesDansFiltreDefaut) PutInitColonnesDansFiltreDefaut(avec_colonnes);
    accept();
}
