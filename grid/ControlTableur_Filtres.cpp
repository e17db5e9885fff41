// The grid's side of the table's filters: preparing them at the first display, the
// "Filtrer" sub-menu, the filter dialog, quick and saved filters.
#include "grid/ControlTableur.h"

#include "controls/ControlMenuBar.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversParametres.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "engine/ControlBD.h"
#include "engine/filtres/FiltresTable.h"
#include "engine/filtres/FiltresUtilisateur.h"
#include "engine/filtres/frmFiltre.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include <QApplication>

namespace {

const QString CleFiltrer = QStringLiteral("Filtrer");

bool BoutonPresent(const ControlMenuBar& barre, const QString& cle) {
    for (int i = 0; i < barre.nb_boutons(); ++i)
        if (barre.Bouton(i).Cle == cle) return true;
    return false;
}

} // namespace

void ControlTableur::InitFiltres() {
    if (!G_Table || G_Table->FiltreDejaInitialise) return;
    ControlBD& bd = BD();
    for (const auto& filtre : *G_Table->ListeDesFiltres) {
        if (!filtre) continue;
        switch (FiltresTable::LitDescription(*filtre, bd, G_Table->NomTable)) {
        case FiltresTable::Lecture::Suite:
            break;
        case FiltresTable::Lecture::ErreurFormat:
            Plateforme::MsgBox(QStringLiteral("Erreur format Filtre !!"), Plateforme::Boutons::OK,
                               QStringLiteral("Attention"));
            return;
        case FiltresTable::Lecture::Arret:
            return;
        }
    }
    QString defaut;
    try {
        defaut = Divers::LitParametre(FiltresTable::CleFiltreDefaut(MultiUser::G_Utilisateur, G_Table->NomTable));
    } catch (...) {
        // An unreadable setting is no default filter.
    }
    if (!AppliqueFiltrePredefini(defaut, G_InitColonnesDansFiltreDefaut))
        FiltresTable::AppliqueFiltreRapide(*G_Table->ListeDesFiltres, G_Table->FiltreParDefaut);
    FiltresTable::AppliqueFiltreRapide(*G_Table->ListeDesFiltres, G_Table->FiltreInitial);
    G_Table->FiltreDejaInitialise = true;
}

void ControlTableur::InitFiltresPredefinis() {
    if (!G_Table || !MenuXP || !BoutonPresent(*MenuXP, CleFiltrer)) return;
    MenuXP->clear_ss_bouton(CleFiltrer);
    const auto ajoute = [&](const QString& cle, const QString& tag, const QString& libelle) {
        MenuXP->add_ss_bouton(cle, tag, libelle, QString(), CleFiltrer);
    };
    bool entrees_avant = false;
    int j = 0;
    if (G_Table->DesactiverTousLesFiltres) {
        ajoute(QStringLiteral("FILTRE_0"), QString(), QStringLiteral("Désactiver tous les filtres"));
        entrees_avant = true;
    }
    if (!G_Table->FiltresPredefinis.isEmpty()) {
        if (entrees_avant) ajoute(QStringLiteral("SEP_0"), QString(), QStringLiteral("-"));
        for (const auto& predefini : *G_Table->FiltresPredefinis) {
            ++j;
            if (predefini)
                ajoute(QStringLiteral("FILTRE_") + QString::number(j), predefini->DescFiltre, predefini->TitreFiltre);
        }
        ++j;
        entrees_avant = true;
    }
    const QString& prefixe = G_Table->PrefixeFichierFiltre;
    const QStringList fichiers = {FiltresUtilisateur::FichierPublic(prefixe),
                                  FiltresUtilisateur::FichierPrive(prefixe, MultiUser::G_Utilisateur)};
    for (int n = 0; n < fichiers.size(); ++n) {
        bool premiere = true;
        for (const QString& ligne : FiltresUtilisateur::LitLignes(fichiers.at(n))) {
            const auto entree = FiltresUtilisateur::LitEntreeMenu(ligne);
            if (!entree) continue;
            if (premiere && entrees_avant) ajoute(QStringLiteral("SEP_") + QString::number(n + 1), QString(), QStringLiteral("-"));
            premiere = false;
            ajoute(QStringLiteral("FILTRE_USER_") + QString::number(j), entree->definition, entree->libelle);
            ++j;
        }
    }
}

void ControlTableur::AfficheFiltre() {
    if (!G_Table || G_Table->ListeDesFiltres.isEmpty()) return;
    FiltresTable::LitChoix(*G_Table->ListeDesFiltres, BD());
    frmFiltre dialogue(window());
    // The shown columns and the filter menu are those of the grid whose filters are set.
    dialogue.ColonnesAffichees = [this] { return GetColonnesAfficheesEnCours(); };
    dialogue.RefaitMenuFiltres = [this] { InitFiltresPredefinis(); };
    dialogue.PutInitColonnesDansFiltreDefaut = [this](bool avec) { G_InitColonnesDansFiltreDefaut = avec; };
    const QString categorie = G_Table->ListeDesFiltres.at(0) ? G_Table->ListeDesFiltres.at(0)->CategFiltre : QString();
    dialogue.Initialisation(G_Table->NomTable, G_Table->PrefixeFichierFiltre, &*G_Table->ListeDesFiltres, categorie,
                            true);
    dialogue.exec();
    MSFlexGrid1->update();
    auto& etat = G_frmMain();
    if (etat.G_FiltreGeneralModifie)
        RechargePeriode(etat.G_MoisDebCourant, etat.G_AnneeDebCourante, etat.G_AmplitudeCourante);
}

void ControlTableur::FiltreRapide(const QString& texte) {
    if (!G_Table) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto& etat = G_frmMain();
    etat.G_FiltreGeneralModifie = true;
    DesactiveFiltres();
    FiltresTable::AppliqueFiltreRapide(*G_Table->ListeDesFiltres, texte);
    RechargePeriode(etat.G_MoisDebCourant, etat.G_AnneeDebCourante, etat.G_AmplitudeCourante);
    QApplication::restoreOverrideCursor();
}

void ControlTableur::DesactiveFiltres() {
    if (G_Table) FiltresTable::DesactiveFiltres(*G_Table->ListeDesFiltres);
}

bool ControlTableur::IsFiltreActif() const { return G_Table && FiltresTable::UnFiltreActif(*G_Table->ListeDesFiltres); }

bool ControlTableur::AppliqueFiltrePredefini(const QString& def_filtre, bool& colonnes_appliquees) {
    colonnes_appliquees = false;
    if (!G_Table) return false;
    QStringList colonnes;
    const bool applique = FiltresTable::AppliqueDefinition(*G_Table->ListeDesFiltres, def_filtre, &colonnes);
    for (const QString& valeurs : colonnes) {
        InitColonnesAvecValeurs(valeurs, QStringLiteral("|"));
        colonnes_appliquees = true;
    }
    return applique;
}
