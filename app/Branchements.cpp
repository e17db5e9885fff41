#include "app/Branchements.h"

#include "app/FenetresPrincipales.h"
#include "app/MajMateriaux.h"
#include "app/frmAccesReserve.h"
#include "business/frmTresorerie.h"
#include "charts/ChoixGraphique.h"
#include "charts/frmDescGraphique.h"
#include "charts/frmGraphique.h"
#include "charts/frmStatistiques.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/FonctionsTableur.h"
#include "grid/HoteTableur.h"
#include "grid/liaison/ControlBDLiaison.h"
#include "grid/liaison/frmEditTableFils.h"
#include "web/frmParamInternet.h"
#include "web/transfert/frmTransfertInternet.h"

namespace Branchements {

namespace {

using Service = HoteTableur::Service;

// What a grid asks of the program: the child-table window and the immediate save of a
// sub-table are here; the other windows come with their areas.
class TableurProgramme : public HoteTableur {
public:
    bool Disponible(Service s) const override {
        return s == Service::TableFils || s == Service::EnregistreSousTable || s == Service::DescGraphique;
    }
    void TableFils(const ArgsTableFils& a, ClassUneAdresse& sortie) override { frmEditTableFils::Ouvre(a, sortie); }
    void DescGraphique(const QString& table, const QString& desc, ClassUneAdresse& sortie) override {
        frmDescGraphique::Ouvre(table, desc, sortie);
    }
    // The grid's rows into its table's file at once, under its parent record.
    void EnregistreSousTable(ControlTableur& grille, ClassTable& table_pere) override {
        ControlBD* bd = G_frmMain().ControlBD;
        if (!bd || !grille.G_Table) return;
        QString nb_objets;
        ControlBDLiaison(*bd).EnregistreTable(grille.G_Table->NomTable, grille.NoInstance(), &grille, nb_objets,
                                              &table_pere, QString(), table_pere.dossier);
    }
};

// The template filling reads the grid's rows; the web-site renderings come with their area.
class GabaritsProgramme : public Divers::HoteGabarits {
public:
    QString GetTabValeurs(ControlTableur* tableur, bool seulement_donnees) override {
        return tableur ? tableur->GetTabValeurs(seulement_donnees) : QString();
    }
};

TableurProgramme g_tableur;
GabaritsProgramme g_gabarits;

struct ServiceTableur {
    Service service;
    const char* nom;
    const char* fournisseur;
};
const ServiceTableur ServicesTableur[] = {
    {Service::PageHtml, "PageHtml", "documents/frmHTML.h"},
    {Service::TableFils, "TableFils", "grid/liaison/frmEditTableFils.h"},
    {Service::InfosFils, "InfosFils", "recordform/frmEditInfosFils.h"},
    {Service::Photo, "Photo", "documents/frmEditPhoto.h"},
    {Service::Lettre, "Lettre", "documents/frmLettre.h"},
    {Service::DescGraphique, "DescGraphique", "charts/frmDescGraphique.h"},
    {Service::InfoRefStock, "InfoRefStock", "business/frmInfoRefStock.h"},
    {Service::Onglets, "Onglets", "recordform/frmEditOnglets.h"},
    {Service::Telephone, "Telephone", "recordform/frmTelephone.h"},
    {Service::NouveauMessage, "NouveauMessage", "documents/Messagerie.h"},
    {Service::InstanceMySql, "InstanceMySql", "web/ControlBD_MySql.h"},
    {Service::EnregistreSousTable, "EnregistreSousTable", "grid/liaison/ControlBDLiaison.h"},
    {Service::EditeurStock, "EditeurStock", "business/ControlStock.h"},
    {Service::Stock, "Stock", "business/CalculStock.h"},
    {Service::SupprMySql, "SupprMySql", "web/ControlBD_MySql.h"},
};

} // namespace

QList<Branchement> Liste() {
    QList<Branchement> liste;
    for (const ServiceTableur& s : ServicesTableur)
        liste.append({"HoteTableur", s.nom, s.fournisseur, g_tableur.Disponible(s.service)});
    liste.append({"HoteLiaison", "MySql", "web/ControlBD_MySql.h", false});
    liste.append({"HoteLiaison", "Stock", "business/CalculStock.h", false});
    liste.append({"HoteBD", "CreationMySql", "web/ControlBD_MySql.h", false});
    liste.append({"HoteGabarits", "GetTabValeurs", "grid/ControlTableur.h", true});
    liste.append({"HoteGabarits", "TableVersHtml", "web/GenerationHtml.h", false});
    liste.append({"HoteGabarits", "ScriptPanier", "web/GenerationPanier.h", false});
    liste.append({"HoteGabarits", "ScriptMontantFranc", "web/GenerationPanier.h", false});

    const FenetresPrincipales& f = G_FenetresPrincipales();
    const auto fenetre = [&](const char* nom, const char* fournisseur, bool branche) {
        liste.append({"FenetresPrincipales", nom, fournisseur, branche});
    };
    fenetre("ParamMetre", "exchange/frmParamMetre.h", bool(f.ParamMetre));
    fenetre("ParamInternet", "web/frmParamInternet.h", bool(f.ParamInternet));
    fenetre("ParamMySql", "web/frmParamMySql.h", bool(f.ParamMySql));
    fenetre("Sauvegarde", "backup/frmSauvegarde.h", bool(f.Sauvegarde));
    fenetre("Restauration", "backup/frmRestauration.h", bool(f.Restauration));
    fenetre("Archiver", "backup/frmArchiver.h", bool(f.Archiver));
    fenetre("Restaurer", "backup/frmRestaurer.h", bool(f.Restaurer));
    fenetre("Tresorerie", "business/frmTresorerie.h", bool(f.Tresorerie));
    fenetre("Compta", "business/frmCompta.h", bool(f.Compta));
    fenetre("Statistiques", "charts/frmStatistiques.h", bool(f.Statistiques));
    fenetre("GenerationInternet", "web/frmGenerationInternet.h", bool(f.GenerationInternet));
    fenetre("TransfertInternet", "web/transfert/frmTransfertInternet.h", bool(f.TransfertInternet));
    fenetre("VoirInternet", "web/frmVoirInternet.h", bool(f.VoirInternet));
    fenetre("MotsCles", "grid/frmMotsCles.h", bool(f.MotsCles));
    fenetre("Export", "grid/frmExport.h", bool(f.Export));
    fenetre("ImportInternet", "web/frmImportInternet.h", bool(f.ImportInternet));
    fenetre("ProchaineCle", "engine/dialogues/frmProchaineCle.h", bool(f.ProchaineCle));
    fenetre("PageHtml", "documents/frmHTML.h", bool(f.PageHtml));
    // The table functions: the grid runs its own; the other areas' handlers are set here.
    const FonctionsTableur& fonctions = G_FonctionsTableur();
    const auto service = [&](const char* nom, const char* fournisseur, bool branche) {
        liste.append({"FonctionsTableur", nom, fournisseur, branche});
    };
    service("SyntheseTablo", "grid/RappelsTableur.h", bool(fonctions.SyntheseTablo));
    service("RemplaceAttrEntreCrochets", "grid/RappelsTableur.h", bool(fonctions.RemplaceAttrEntreCrochets));
    service("CopieDossierApresCreation", "grid/RappelsTableur.h", bool(fonctions.CopieDossierApresCreation));
    service("ImporteCab", "grid/EchangeTableur.h", bool(fonctions.ImporteCab));
    service("ExporteLigne", "grid/EchangeTableur.h", bool(fonctions.ExporteLigne));
    service("ImprimeListe", "grid/EchangeTableur.h", bool(fonctions.ImprimeListe));
    service("put_texte_actualise", "grid/EchangeTableur.h", bool(fonctions.put_texte_actualise));
    service("Graphiques", "charts/frmGraphique.h", bool(fonctions.Graphiques));
    service("OuvreUrl", "documents/frmHTML.h", bool(fonctions.OuvreUrl));
    const std::pair<const char*, const char*> rappels[] = {
        {"CallbackCADI", "grid/RappelsTableur.h"},
        {"CallbackTVA", "grid/RappelsTableur.h"},
        {"CallbackReinitCol", "grid/RappelsTableur.h"},
        {"CallbackReinitStock", "grid/RappelsTableur.h"},
        {"CallbackAugmentation", "grid/RappelsTableur.h"},
        {"CallbackInitialisation", "grid/RappelsTableur.h"},
        {"CallbackPROG_EXTERNE", "grid/RappelsTableur.h"},
        {"CallbackURL", "grid/RappelsTableur.h"},
        {"CallbackDOCUMENTATION", "grid/RappelsTableur.h"},
        {"CallbackCHOIX_FICHIER", "grid/RappelsTableur.h"},
        {"CallbackLISTE_ATTR_CADI", "grid/RappelsTableur.h"},
        {"CallbackCDROM", "grid/EchangeTableur.h"},
        {"CallbackIMPORT", "grid/EchangeTableur.h"},
        {"CallbackIMPORT_GENE", "grid/EchangeTableur.h"},
        {"CallbackFUSION", "grid/EchangeTableur.h"},
        {"CallbackEXPORT", "grid/EchangeTableur.h"},
        {"CallbackIMP_CODE_BARRE", "grid/EchangeTableur.h"},
        {"CallbackIMPRIMER_PJ", "grid/EchangeTableur.h"},
        {"CallbackCHOIX_GRAPHIQUE", "charts/ChoixGraphique.h"},
        {"CallbackPUBLI_INTERNET", "web/PublicationInternet.h"},
        {"CallbackEXPORT_INTERNET", "web/PublicationInternet.h"},
        {"CallbackPANIER_PEYROLADE", "web/PublicationInternet.h"},
        {"ExporteMetreGene", "exchange/ExportMetre.h"},
        {"ImportProDevis", "exchange/ImportDevis.h"},
        {"CallbackIMPORT_MB", "exchange/ImportDevis.h"},
    };
    for (const auto& [nom, fournisseur] : rappels) service(nom, fournisseur, fonctions.rappels.contains(nom));

    const Divers::ServicesMajMateriaux& maj = Divers::MajMateriaux();
    liste.append({"MajMateriaux", "MajMateriauxQZ", "exchange/MajMateriaux.h", bool(maj.MajMateriauxQZ)});
    liste.append({"MajMateriaux", "MajMateriauxWK", "exchange/MajMateriaux.h", bool(maj.MajMateriauxWK)});
    return liste;
}

// "Transf.Site": the folder the Internet settings name, sent in the normal mode.
void TransfertInternet() {
    const auto& a = G_frmMain().G_Application;
    frmTransfertInternet f(G_frmMain().Fenetre);
    f.Initialisation(a ? a->PathDossierATransferer : QString(), QStringLiteral("NORMAL"));
    f.exec();
}

// "Paramètres Internet".
void ParamInternet(ClassApplication& appli) {
    if (!G_frmMain().ControlBD) return;
    frmParamInternet d(*G_frmMain().ControlBD, G_frmMain().Fenetre);
    d.Initialisation(appli);
    d.exec();
}

void Installe() {
    frmAccesReserve::Installe();
    G_FenetresPrincipales().ParamInternet = &ParamInternet;
    G_FenetresPrincipales().TransfertInternet = &TransfertInternet;
    G_FonctionsTableur().Graphiques = frmGraphique::Ouvre;
    G_FenetresPrincipales().Statistiques = frmStatistiques::Ouvre;
    G_FenetresPrincipales().Tresorerie = frmTresorerie::Ouvre;
    G_FonctionsTableur().rappels[QStringLiteral("CallbackCHOIX_GRAPHIQUE")] = ChoixGraphique::CallbackCHOIX_GRAPHIQUE;
    HoteTableur::Installe(&g_tableur);
    Divers::HoteGabarits::Installe(&g_gabarits);
}

void Retire() {
    G_FenetresPrincipales().TransfertInternet = nullptr;
    G_FenetresPrincipales().ParamInternet = nullptr;
    G_FonctionsTableur().Graphiques = nullptr;
    G_FenetresPrincipales().Statistiques = nullptr;
    G_FenetresPrincipales().Tresorerie = nullptr;
    G_FonctionsTableur().rappels.remove(QStringLiteral("CallbackCHOIX_GRAPHIQUE"));
    if (&HoteTableur::Courant() == &g_tableur) HoteTableur::Installe(nullptr);
    if (&Divers::HoteGabarits::Courant() == &g_gabarits) Divers::HoteGabarits::Installe(nullptr);
}

} // namespace Branchements
