// The users file and the connections file (unscrambled, then read by the questions about
// users and by a connection and disconnection), the filter definition and quick-filter
// texts, the filter menu lines and the style tags of cells. Pieces cut at "\n---\n".
#include "core/DiversChemins.h"
#include "core/chryptage.h"
#include "core/services/MultiUser.h"
#include "core/services/mot_de_passe.h"
#include "engine/filtres/FiltresTable.h"
#include "engine/filtres/FiltresUtilisateur.h"
#include "grid/BalisesStyle.h"
#include "platform/FinProgramme.h"
#include "tests/fuzz/SupportFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    Fuzz::Prepare();
    const auto m = Fuzz::Morceaux(QByteArray(reinterpret_cast<const char*>(donnees), qsizetype(taille)), 4);
    Fuzz::VideDossierAppli();
    // The users file as stored (scrambled) and the same text scrambled by us.
    Fuzz::Ecrit("password.dat", m[0]);
    mot_de_passe::VideCache();
    try {
        mot_de_passe::ChargeFichierUtilisateurs();
        mot_de_passe::ListeUtilisateurs();
        mot_de_passe::IsSuperUtilisateur("DEFAUT");
        mot_de_passe::IsDroit("DEFAUT", "COMPTA", "L");
        mot_de_passe::VerifieMotDePasse("DEFAUT", "x");
    } catch (const chryptage::ErreurChryptage&) {
    } catch (const Divers::ErreurFichier&) {
    }
    try {
        chryptage::DechrypteTexteA(QString::fromLatin1(m[0]));
        chryptage::DechrypteTexteB(QString::fromLatin1(m[0]));
    } catch (const chryptage::ErreurChryptage&) {
    }

    Fuzz::Ecrit("appli.cnx", m[1]);
    try {
        MultiUser::ConnecteUtilisateur("appli", "MARTIN", true, true, false, true);
        MultiUser::DeconnecteUtilisateur("appli", "MARTIN");
    } catch (const Divers::ErreurFichier&) {
    } catch (const Plateforme::FinProgrammeDemandee&) {
    }

    FiltresTable::ListeFiltres filtres;
    for (const char* nom : {"Ville", "Montant", "Date"}) {
        auto f = std::make_shared<ClassUnFiltre>();
        f->NomAttribut = nom;
        f->TitreFiltre = nom;
        f->ListeChoix.Add("Paris");
        f->ListeValeurs.Add("Paris");
        filtres.Add(f);
    }
    const QString definition = QString::fromUtf8(m[2]);
    QStringList colonnes;
    FiltresTable::AppliqueDefinition(filtres, definition, &colonnes);
    FiltresTable::GetDefinitionFiltres(filtres);
    FiltresTable::AppliqueFiltreRapide(filtres, definition);
    for (const QString& ligne : definition.split('\n')) {
        FiltresUtilisateur::LitEntreeMenu(ligne);
        FiltresUtilisateur::LitItemGestion(ligne);
    }

    StylesBalises styles;
    const QString cellule = QString::fromUtf8(m[3]);
    BalisesStyle::Lit(cellule, styles);
    BalisesStyle::CouleurDeTexte(cellule);
    BalisesStyle::RemplaceRetoursLigne(cellule, true, false);
    return 0;
}
