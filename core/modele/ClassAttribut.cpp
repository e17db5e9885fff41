#include "core/modele/ClassAttribut.h"

#include "core/modele/ClassBouton.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassFormule.h"

#include <limits>

namespace {

// la_lg x 100 as the 16-bit arithmetic of the parameter-file language gives it.
int Largeur(short lg) {
    const int largeur = int(lg) * 100;
    if (largeur > std::numeric_limits<short>::max() || largeur < std::numeric_limits<short>::min())
        throw std::overflow_error("Dépassement de capacité");
    return largeur;
}

} // namespace

ClassAttribut::ClassAttribut() = default;
ClassAttribut::~ClassAttribut() = default;
ClassAttribut::ClassAttribut(const ClassAttribut&) = default;
ClassAttribut::ClassAttribut(ClassAttribut&&) noexcept = default;
ClassAttribut& ClassAttribut::operator=(const ClassAttribut&) = default;
ClassAttribut& ClassAttribut::operator=(ClassAttribut&&) noexcept = default;

void ClassAttribut::InitialiseDescInternet(ClassDescAttrInternet& desc) {
    desc.Couleur = QStringLiteral("#000000");
    desc.Taille = QStringLiteral("3");
    desc.Gras = false;
    desc.Italique = false;
    desc.Police = QStringLiteral("Arial");
    desc.Callback.clear();
    desc.CallbackIcone.clear();
    desc.CallbackIconeSelect.clear();
    desc.CallbackAttrRef.clear();
    desc.CouleurBack.clear();
    desc.Alignement.clear();
    desc.LibMotCle.clear();
    desc.FormatsMotCle.clear();
    desc.Style.clear();
    desc.AlignementTitre = QStringLiteral("center");
    desc.AlignementVertical = QStringLiteral("top");
    desc.SurInternet = true;
    desc.DetailTablo = false;
    desc.IsMotCle = true;
    desc.GeneMotCleFrancs = false;
    desc.ListeMotCleAlias = ClassDescAttrInternet::ListeAlias();
    desc.DansBDMySql = true;
    desc.DansBDscript = true;
    desc.SearchBDscript = false;
    desc.RienSiIdemPrecedent = false;
    desc.Representation = QStringLiteral("NORMAL");
}

void ClassAttribut::Initialisation(const QString& le_lib, const QString& le_nom, const QString& le_type,
                                   short la_lg, short le_ind) {
    Libelle = le_lib;
    Nom = le_nom;
    TypeAttr = le_type;
    Longueur = la_lg;
    const int largeur = Largeur(la_lg);
    LargeurColonne = largeur;
    LargeurChamp = largeur;

    CalculColonne.clear();
    CalculColonneImp.clear();
    CategColonne.clear();
    ValeurParDefaut.clear();
    CarInterdits.clear();
    ClickAttr.clear();
    DossierPerePhotos.clear();
    OngletParDefaut.clear();
    AideEnLigne.clear();
    CreableAppliDemande.clear();
    CreableAttrIsInitialise.clear();
    ModifiableAppliDemande.clear();
    ModifiableAttrIsInitialise.clear();
    unite.clear();
    HauteurChamp = 0;
    Apparence = 1;
    PolicePetite = false;
    Obligatoire = false;
    StyleModifiable = false;
    OpenQdSuperDico = false;
    AffValFranc = false;
    FixerPositionX = false;
    FixerPositionY = false;
    Etiquette = false;
    CouleurImposee = false;
    IsAttrOnglet = true;
    Creable = true;
    Modifiable = true;
    Visible = true;
    GestionIHM = true;
    CalculFormulesSiChange = true;
    DansExportGene = true;
    Couleur = QStringLiteral("&HFFFFFF");
    indice = le_ind;
    InitialiseDescInternet(*DescInternet);
}

void ClassAttribut::MajLg(short new_lg) {
    Longueur = new_lg;
    const int largeur = Largeur(new_lg);
    LargeurColonne = largeur;
    LargeurChamp = largeur;
}
