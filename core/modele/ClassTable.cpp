#include "core/modele/ClassTable.h"
#include "core/modele/ClassDescAttrInternet.h"

void ClassTable::CreerCleInterne() {
    auto cle = std::make_shared<ClassAttribut>();
    cle->Nom = NomCleInterne;
    cle->Libelle = QStringLiteral("Clé interne");
    cle->TypeAttr = QStringLiteral("CHAINE");
    cle->Longueur = 0;
    cle->LargeurColonne = 0;
    cle->LargeurChamp = 0;
    cle->HauteurChamp = 0;
    cle->indice = 1;
    cle->Apparence = 1;
    cle->IsAttrOnglet = true;
    cle->GestionIHM = true;
    cle->CalculFormulesSiChange = true;
    cle->DansExportGene = true;
    // Never shown, filled in or changed by the user.
    cle->PolicePetite = false;
    cle->Obligatoire = false;
    cle->Creable = false;
    cle->Modifiable = false;
    cle->StyleModifiable = false;
    cle->OpenQdSuperDico = false;
    cle->Visible = false;
    cle->AffValFranc = false;
    cle->FixerPositionX = false;
    cle->FixerPositionY = false;
    cle->Etiquette = false;
    cle->CouleurImposee = false;
    cle->Couleur = QStringLiteral("&HFFFFFF");

    // Never published, searched or sent to MySQL.
    ClassAttribut::InitialiseDescInternet(*cle->DescInternet);
    cle->DescInternet->SurInternet = false;
    cle->DescInternet->IsMotCle = false;
    cle->DescInternet->DansBDscript = false;
    cle->DescInternet->DansBDMySql = false;

    if (!ListeAttribut.Add(cle, NomCleInterne))
        throw ErreurCollection("clé déjà présente: " + NomCleInterne.toStdString());
}

bool ClassTable::IsAttr(const QString& nom_attr) const {
    if (nom_attr == NomCleInterne) return false;
    return ListeAttribut.Contains(nom_attr);
}

void ClassTable::NouveauDossier(const QString& nom_dossier) {
    dossier = nom_dossier;
    NomFichier = nom_dossier + "\\" + BasenameFichier;
}

void ClassTable::InitListesDesFormules() {
    ListeFormules.Nouvelle();
    ListeFormulesFirst.Nouvelle();
    ListeFormulesLast.Nouvelle();
    ListeFormulesBckc.Nouvelle();
    ListeFormInd.Nouvelle();
    ListeFormIndFirst.Nouvelle();
    ListeFormIndLast.Nouvelle();
    ListeFormIndBckc.Nouvelle();

    int i = 0;
    for (const auto& attribut : ListeAttribut) {
        ++i;
        for (const auto& formule : attribut->ListeFormules) {
            if (formule->ExecuterLast) {
                ListeFormulesLast.Add(formule);
                ListeFormIndLast.Add(i);
            } else if (formule->ExecuterFirst) {
                ListeFormulesFirst.Add(formule);
                ListeFormIndFirst.Add(i);
            } else {
                ListeFormules.Add(formule);
                ListeFormInd.Add(i);
            }
            const auto contient = [&](const QString& mot) {
                return formule->Formule.contains(mot, Qt::CaseSensitive) ||
                       formule->FormuleFaux.contains(mot, Qt::CaseSensitive);
            };
            if (contient(QStringLiteral("BCKC")) || contient(QStringLiteral("IMAGE"))) {
                ListeFormulesBckc.Add(formule);
                ListeFormIndBckc.Add(i);
            }
        }
    }
}

void ClassTable::DonneValeursParDefaut(bool modification_possible) {
    EtoileUser.clear();
    ModeVisualisation = false;
    AffichageMultiFichier = false;
    AppliDroit.clear();
    ModeLecture = true;
    ModeEcriture = true;
    Creation = true;
    FaireApresCreation.clear();
    Suppression = true;
    SuppressionAttr.clear();
    SuppressionValAttr.clear();
    SuppressionAppliDemande.clear();
    Modification = modification_possible;
    Modification_tmp = true;
    identifiant.clear();
    Cle.clear();
    Impression = false;
    TitreImpression.clear();
    ImprNbLignes = false;
    ImpressionAdaptable = false;
    SaveDesQueModif = false;
    SaveApresCreation = false;
    SauvegardeAuto = false;
    GestionHistorique = false;
    JournalModif = false;
    JournalAppli.clear();
    JournalCateg.clear();
    JournalVue.clear();
    JournalClient.clear();
    Actualiser = false;
    TriAutorise = true;
    TriInitial = false;
    TriInitialAscendant = true;
    TableDansBaseMySql = false;
    IsOngletTableMySql = false;
    Base_INTRANET_ou_INTERNET.clear();
    GetMySqlQdAffTable = false;
    GetMySqlQdOpen = false;
    NomTableMySql.clear();
    ClauseWhereMySql.clear();
    DocumentsParDefaut.clear();
    NomFichierTableDansCAB.clear();
    ColonnesFixes.clear();
    Icone.clear();
    IsUneSeuleInstance = false;
    TitreInfoPresent = false;
    ModeIhmFils = QStringLiteral("NORMAL");
    LargeurFenetreOnglets = 8000;
    HauteurFenetreOnglets = 6000;
    CellulesAvecStyle = false;
    BoutonsStyles = false;
    PetitsIconesMenus = false;
    TurboAfficheTable = false;
    DesactiverFormulesChargement = false;
    ColonnesAdaptables = false;
    CopierColler = false;
    ListeAttrPasCopierColler.clear();
    ImportExport = false;
    AttrIdentImportExport.clear();
    AttrIdentNomExport.clear();
    GestionTitres = false;
    GestionSsTotaux = false;
    GestionSeparateurs = false;
    NomAttrRecherche.clear();
    NomAttrSaisiNew.clear();
    NomAttrSommaireTiTrE.clear();
    OngletDefaut.clear();
    AttrSaisieRefStock_present = false;
    FiltreInitial.clear();
    FiltreParDefaut.clear();
    DesactiverTousLesFiltres = true;
    DonneApparenceParDefaut();
}

void ClassTable::DonneApparenceParDefaut() {
    CouleurTitresIHM = CouleurLignesIhmDefaut;
    CouleurTitresInternet = CouleurLignesInternetDefaut;
    CouleurSsTotauxIHM = CouleurLignesIhmDefaut;
    CouleurSsTotauxInternet = CouleurLignesInternetDefaut;
    CouleurSeparateursHtm = QStringLiteral("#C0C0C0");
    TabInternetCouleurTitre = QStringLiteral("#000000");
    TabInternetTailleTitre = QStringLiteral("3");
    TabInternetGrasTitre = false;
    TabInternetItaliqueTitre = false;
    TabInternetPoliceTitre = QStringLiteral("Arial");
    TabInternetCouleurFondTitre.clear();
    TabInternetBorderTitre = QStringLiteral("1");
    TabInternetHauteur.clear();
    TabInternetSeparateurLigne = false;
    TabInternetSeparateurCouleur = QStringLiteral("#000000");
}
