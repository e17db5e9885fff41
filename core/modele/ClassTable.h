#pragma once
// A table descriptor: names, data file and folder, rights, display, sorting, printing,
// import and export, title, sub-total and separator rows, history and change log, MySQL
// binding, web-page style, and the ordered lists of its fields, tabs, tool-bar functions,
// filters, charts and formulas.
// A new descriptor holds the plain empty values (empty text, false, 0, empty lists); the
// parameter-file loader gives a table of the file its defaults with DonneValeursParDefaut.
// A table the program builds for itself takes the look of those with DonneApparenceParDefaut,
// so that its grid and its printed page show its rows as they show any table's.
#include "core/modele/ClassAttribut.h"
#include "core/ListePartagee.h"
#include "core/modele/ClassFonction.h"
#include "core/modele/ClassFormule.h"
#include "core/modele/ClassUnFiltre.h"
#include "core/modele/ClassUnFiltrePredefini.h"
#include "core/modele/ClassUnOnglet.h"

#include <QString>
#include <memory>

class ClassUnGraphique;

class ClassTable {
public:
    // Name of the internal key field, the first field of every table of the parameter file.
    static inline const QString NomCleInterne = QStringLiteral("ClE_InTeRnE");
    // Colours of title and sub-total rows until a line of the table gives others.
    static inline const QString CouleurLignesIhmDefaut = QStringLiteral("&H000080");
    static inline const QString CouleurLignesInternetDefaut = QStringLiteral("#800000");

    QString Libelle;
    // Key in the table list.
    QString NomTable;
    // The name a message gives the table: its caption, else its key.
    const QString& NomAffiche() const { return Libelle.isEmpty() ? NomTable : Libelle; }
    bool TableDansBaseMySql = false;
    bool IsOngletTableMySql = false;
    // "INTRANET" selects the intranet server settings, anything else the Internet ones.
    QString Base_INTRANET_ou_INTERNET;
    bool GetMySqlQdAffTable = false;
    bool GetMySqlQdOpen = false;
    // Empty: NomTable.
    QString NomTableMySql;
    QString ClauseWhereMySql;
    // Folder part of NomFichier, without the last backslash.
    QString dossier;
    // Data file relative to the application folder: dossier + "\" + BasenameFichier.
    QString NomFichier;
    QString BasenameFichier;
    bool GestionHistorique = false;
    bool JournalModif = false;
    QString JournalAppli;
    QString JournalCateg;
    QString JournalVue;
    QString JournalClient;
    QString DocumentsParDefaut;
    QString NomFichierTableDansCAB;
    // For a per-user copy, the user standing in place of "*USER".
    QString EtoileUser;
    bool AttrSaisieRefStock_present = false;
    QString PrefixeFichierFiltre;
    QString ColonnesFixes;
    // Side-menu category of the table.
    QString categorie;
    QString lib_categorie;
    QString TypeIHMcategorie;
    bool DossierCategOuvert = false;
    // Read-only view over several tables.
    bool VisuMultiTable = false;
    QString AttrSuffixeNomTable;
    bool SaveDesQueModif = false;
    bool SaveApresCreation = false;
    bool SauvegardeAuto = false;
    QString identifiant;
    QString Cle;
    QString Icone;
    bool IsPere = false;
    bool IsUneSeuleInstance = false;
    // Right the table needs.
    QString AppliDroit;
    bool Creation = false;
    QString FaireApresCreation;
    bool Suppression = false;
    QString SuppressionAttr;
    QString SuppressionValAttr;
    QString SuppressionAppliDemande;
    bool Modification = false;
    // False for this opening when the user accepted read-only access to a locked table.
    bool Modification_tmp = false;
    bool Actualiser = false;
    bool TriAutorise = false;
    bool TriInitial = false;
    QString TriInitialAttr;
    bool TriInitialAscendant = false;
    bool Impression = false;
    QString TitreImpression;
    bool ImprNbLignes = false;
    bool ImpressionAdaptable = false;
    bool ColonnesAdaptables = false;
    bool CopierColler = false;
    QString ListeAttrPasCopierColler;
    bool ImportExport = false;
    QString AttrIdentImportExport;
    QString AttrIdentNomExport;
    bool GestionTitres = false;
    QString CouleurTitresIHM;
    QString CouleurTitresInternet;
    bool GestionSsTotaux = false;
    QString NomAttrSsTotaux;
    QString NomAttrLibSsTotaux;
    QString CouleurSsTotauxIHM;
    QString CouleurSsTotauxInternet;
    bool GestionSeparateurs = false;
    QString CouleurSeparateursHtm;
    QString NomAttrRecherche;
    QString NomAttrSommaireTiTrE;
    QString NomAttrSaisiNew;
    bool AffichageMultiFichier = false;
    bool ModeVisualisation = false;
    QString ModeIhmFils;
    // Size of the tabbed record window, twips.
    int LargeurFenetreOnglets = 0;
    int HauteurFenetreOnglets = 0;
    QString OngletDefaut;
    bool CellulesAvecStyle = false;
    bool BoutonsStyles = false;
    bool PetitsIconesMenus = false;
    bool TurboAfficheTable = false;
    bool DesactiverFormulesChargement = false;
    // Title band of the record form.
    bool TitreInfoPresent = false;
    QString TitreInfoType;
    QString TitreInfoCouleur;
    QString TitreInfoCouleurBack;
    QString TitreInfoVal;
    // Look of the table on web pages.
    QString TabInternetCouleurTitre;
    QString TabInternetTailleTitre;
    bool TabInternetGrasTitre = false;
    bool TabInternetItaliqueTitre = false;
    QString TabInternetPoliceTitre;
    QString TabInternetCouleurFondTitre;
    QString TabInternetBorderTitre;
    bool TabInternetSeparateurLigne = false;
    QString TabInternetSeparateurCouleur;
    QString TabInternetHauteur;
    // The current user's rights on the table.
    bool ModeLecture = false;
    bool ModeEcriture = false;
    bool ConvertisseurEuro = false;
    bool Pretoval = false;
    QString FiltreInitial;
    bool FiltreDejaInitialise = false;
    QString FiltreParDefaut;
    bool DesactiverTousLesFiltres = false;

    ListePartagee<std::shared_ptr<ClassUnFiltrePredefini>> FiltresPredefinis;
    ListePartagee<std::shared_ptr<ClassUnFiltre>> ListeDesFiltres;
    ListePartagee<std::shared_ptr<ClassUnGraphique>> ListeDesGraphiques;
    ListePartagee<std::shared_ptr<ClassFonction>> ListeFonctions;
    ListePartagee<std::shared_ptr<ClassUnOnglet>> ListeOngletsAutoEdit;
    // The fields in parameter-file order keyed by Nom, the internal key first.
    ListePartagee<std::shared_ptr<ClassAttribut>> ListeAttribut;
    // Built by InitListesDesFormules: the formulas in evaluation order, and for each the
    // 1-based position of its field in ListeAttribut.
    ListePartagee<std::shared_ptr<ClassFormule>> ListeFormules;
    ListePartagee<std::shared_ptr<ClassFormule>> ListeFormulesFirst;
    ListePartagee<std::shared_ptr<ClassFormule>> ListeFormulesLast;
    ListePartagee<std::shared_ptr<ClassFormule>> ListeFormulesBckc;
    ListePartagee<int> ListeFormInd;
    ListePartagee<int> ListeFormIndFirst;
    ListePartagee<int> ListeFormIndLast;
    ListePartagee<int> ListeFormIndBckc;

    // Adds the hidden internal key field "ClE_InTeRnE" (position 1). Throws ErreurCollection
    // when the table already holds it.
    void CreerCleInterne();
    // True when the table has a field of that name (any letter case); false for the
    // internal key written exactly "ClE_InTeRnE".
    bool IsAttr(const QString& nom_attr) const;
    // Moves the data file into another folder (nothing is done on disk).
    void NouveauDossier(const QString& nom_dossier);
    // Files every formula of every field into the first, ordinary or last list ("Last"
    // winning), and also into the colour list when it holds "BCKC" or "IMAGE".
    void InitListesDesFormules();

    // The fixed defaults that a "TABLE" line of the parameter file gives a new table before
    // its own fields are read; modification_possible is false when the application folder
    // cannot be written.
    void DonneValeursParDefaut(bool modification_possible);
    // The part of those defaults that draws the table: the colours of its title, sub-total and
    // separator rows on screen and on pages, and the look of its pages' header and rows.
    void DonneApparenceParDefaut();
};
