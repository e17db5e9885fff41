#pragma once
// The application settings object: identity and look, start table and home page, menus and
// module switches, profiles, treasury and accounting lists, document programs, company
// preferences and logos, backup, web site, FTP and MySQL settings.
// A new object holds empty texts, false flags, zero numbers, empty lists and empty objects;
// the parameter-file loader and the settings-file loaders give the defaults that differ.
// Members are read directly; only the logo sizes go through methods (ClassApplication.cpp,
// which core code never needs).
#include "core/Collection.h"
#include "core/ListePartagee.h"
#include "core/modele/ClassDescTresorerie.h"
#include "core/modele/ClassFournisseurProduit.h"
#include "core/modele/ClassMenu.h"
#include "core/modele/ClassUneDocumentation.h"
#include "core/modele/ClassZoneClic.h"
#include "core/modele/ClassDescPanier.h"

#include <QString>
#include <array>
#include <memory>

class ClassDescStock;
class ClassStatistique;
class ClassUneGeneInternet;

class ClassApplication {
public:
    // Identity, look and layout.
    QString Titre;
    QString NomProduit;
    // Also the application name of the per-application settings store.
    QString NomClient;
    // "2009" to "2014" and "2016"; any other value is the default look.
    QString Look;
    QString PathIcone;
    bool MenuBar_Main = false;
    bool MenuDossier_Main = false;
    // Twips.
    int LargeurFenetreDossiers = 0;
    int DistanceVChamps = 0;
    // Months.
    int AmplitudeDefautGraphique = 0;
    ClassFournisseurProduit Founisseur;
    QString IhmCateg;
    bool mode_multi_projet = false;
    bool Impressions = false;
    // The maker's partner shown at login and on the splash window.
    bool ZelphaneDansLogin = false;
    bool ZelphaneDansSplash = false;

    // Start table and home page.
    QString TableDemarrage;
    QString FondPage;
    ListePartagee<std::shared_ptr<ClassZoneClic>> ListeZonesClics;

    // Menus, modules and their switches.
    ListePartagee<std::shared_ptr<ClassMenu>> ListMenus;
    ListePartagee<std::shared_ptr<ClassMenu>> ListTablesMotsCles;
    ListePartagee<std::shared_ptr<ClassMenu>> ListTablesProchainNo;
    bool Documentation = false;
    ListePartagee<std::shared_ptr<ClassUneDocumentation>> ListeDocuments;
    ListePartagee<std::shared_ptr<ClassUneDocumentation>> ListeVideos;
    ListePartagee<std::shared_ptr<ClassStatistique>> ListeStatistiques;
    bool CalculettePrix = false;
    // Table, price field and two fields joined by ":", handed to the price calculator.
    QString ParamsTarivo;
    bool ParamMetre = false;
    bool Preferences = false;
    bool InternetTransfert = false;
    bool InternetParams = false;
    bool BaseMySql = false;
    bool Archivage = false;
    bool Archivage_EnLigne = false;

    // Profiles and rights.
    QString ListeProfils;
    QString ProfilsOKparDefaut;
    QString AppliDroitFiltresPublic;

    // Treasury and accounting.
    bool Tresorerie = false;
    QString TitreTresorerie;
    ListePartagee<std::shared_ptr<ClassDescTresorerie>> DescTresRecette;
    ListePartagee<std::shared_ptr<ClassDescTresorerie>> DescTresDepense;
    ListePartagee<std::shared_ptr<ClassDescTresorerie>> DescDepots;
    ListePartagee<std::shared_ptr<ClassDescTresorerie>> DescReleveBanque;
    bool Compta = false;
    QString TitreCompta;
    ListePartagee<QString> ListeTablesRecettes;
    ListePartagee<QString> ListeTablesDepenses;
    ListePartagee<QString> ListeTablesOpCompta;
    ListePartagee<QString> ListeTablesClients;
    ListePartagee<QString> ListeTablesFourns;
    ListePartagee<QString> ListeTablesImput;

    // Storage of records read and written by key: "NORMAL", "UN_FICHIER_PAR_FILS", "PASSAGE_NORMAL".
    QString FonctionnementBD;

    // Document programs and materials update.
    bool DocumentsWORD = false;
    QString PathWORD;
    bool DocumentsEXCEL = false;
    QString PathEXCEL;
    bool DocumentsPDF = false;
    QString PathPDF;
    bool DocumentsPLAN = false;
    QString PathPLAN;
    bool DocumentsHTML = false;
    QString PathHTML;
    bool DocumentsIMAGE = false;
    QString PathIMAGE;
    bool DocumentsMAGICK = false;
    QString PathMAGICK;
    QString FormatFichierMajMat;
    QString PathFichierMajMat;
    QString PathDossierMajMat;

    // Company preferences and logos.
    short NbLogos = 0;
    QString SteNom, SteNomTaille, SteNomCoul;
    QString SteAdresse, SteAdresseTaille, SteAdresseCoul;
    QString SteCP, SteCPTaille, SteCPCoul;
    QString SteVille, SteVilleTaille, SteVilleCoul;
    QString SteTel, SteTelTaille, SteTelCoul;
    QString SteFax, SteFaxTaille, SteFaxCoul;
    QString SteEmail, SteEmailTaille, SteEmailCoul;
    QString SteActivite, SteActiviteTaille, SteActiviteCoul;
    QString SteActivit2, SteActivit2Taille, SteActivit2Coul;
    QString SteMention, SteMentionTaille, SteMentionCoul;
    QString SteMentFact, SteMentFactTaille, SteMentFactCoul;
    QString StePiedLigne1, StePiedLigne1Taille, StePiedLigne1Coul;
    QString StePiedLigne2, StePiedLigne2Taille, StePiedLigne2Coul;
    QString SteMonnaie;
    QString SteLibMonnaie;
    QString SteCentMonnaie;
    int SteNbDecMonnaie = 0;
    QString StePolice;
    // Colours of generated HTML tables (red in the low byte; -1: the table's own).
    int Pref_BackColorTitres = 0;
    int Pref_ForeColorTitres = 0;
    int Pref_BackColorLigTitre = 0;
    int Pref_ForeColorLigTitre = 0;

    // Backup, archives and export by e-mail.
    QString PathDossierArchive;
    bool Avertir_Archivage = false;
    int Frequence_Archivage = 0;
    // "DD/MM/YY".
    QString DateDerniereSauvegarde;
    QString AdresseExportInternet;
    QString Archivage_URL_autorisation;
    QString Archivage_Dossier;
    QString Archivage_Date;
    QString Archivage_IP;
    QString Archivage_Date_a_restaurer;
    QString Archivage_HostFTP;
    QString Archivage_UserFTP;
    // Held in memory only.
    QString Archivage_PassFTP;
    QString Archivage_RepFTP;
    // Absent until the backup server has first been searched.
    std::shared_ptr<Collection<QString>> Archivage_Liste_fichiers_FTP;
    // The user's address for the online backup service ("EMAIL_SAUVEGARDE" of ParamAppli).
    QString Archivage_Email;

    // Web site and FTP transfer.
    QString PathGeneInternetLocal;
    QString PageIndexInternetLocal;
    QString PathDossierATransferer;
    ListePartagee<QString> ListeSsDossiersPasTransferer;
    QString HostNameFTP;
    QString PortFTP;
    QString UserIdFTP;
    QString PassWordFTP;
    QString HostNameFTP2;
    QString PortFTP2;
    QString UserIdFTP2;
    QString PassWordFTP2;
    QString RepertoireFTP;
    QString DossierPJ;
    QString PathPhpApresTransfert;
    QString AdresseSiteInternet;
    QString PathNavigateurInternet;
    // Files copied into the generated site, joined by ";".
    QString ListeFichiersATranferer;
    ListePartagee<std::shared_ptr<ClassUneGeneInternet>> ListGenerationInternet;
    ListePartagee<std::shared_ptr<ClassUneGeneInternet>> ListGenerationScript;
    ListePartagee<std::shared_ptr<ClassUneGeneInternet>> ListGenerationPhp;
    ClassDescPanier panier;

    // Stock management is on: cleared by the loader before it parses, set by its
    // "GESTION_STOCK" line, which also replaces the description.
    bool GestionStock = false;
    std::shared_ptr<ClassDescStock> DescStock;
    // The tables of the two libraries of drawing types ("GESTION_CARTO"); empty: none.
    QString NomTable_TypesDessins;
    QString NomTable_TypesDessinsMEP;

    // MySQL servers reached through server PHP pages: intranet, then Internet ("Int").
    QString ServeurSql, ServeurSqlInt;
    // "LOCAL" or "DISTANT".
    QString TypeServeur, TypeServeurInt;
    QString PathInterface, PathInterfaceInt;
    QString BaseSql, BaseSqlInt;
    QString LoginSql, LoginSqlInt;
    QString PasswordSql, PasswordSqlInt;
    QString PhpExtraction, PhpExtractionInt;
    QString PhpMaj, PhpMajInt;
    QString PhpExport, PhpExportInt;
    QString PhpSchema, PhpSchemaInt;
    QString PhpDump, PhpDumpInt;
    QString PathOutils, PathOutilsInt;
    bool ModeTraceMySql = false;
    bool ModeTraceFTP = false;

    // Sizes of logos 1 to 5 (pixels of the HTML attributes; 0: not fixed). A number outside
    // 1 to 5 throws std::out_of_range and changes nothing.
    void PutLargLogo(int ind, int val);
    int GetLargLogo(int ind) const;
    void PutHautLogo(int ind, int val);
    int GetHautLogo(int ind) const;
    // " width='w'" and " height='h'" for the sizes above 0, each with its leading blank.
    QString GetDimensionsLogoHtm(int ind) const;

private:
    std::array<int, 5> m_LargLogo{};
    std::array<int, 5> m_HautLogo{};
};
