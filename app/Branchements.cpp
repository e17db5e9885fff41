/*
 * Connects program-wide tables of entry points to the windows and functions that serve them. Four
 * host objects of namespace scope answer calls from the grid, the template filling, the table
 * binding and the database control, mostly by passing them to static functions of the providing
 * areas. Installe registers those objects and fills the shared tables, and Retire withdraws the
 * connections; between the two, callers reach the windows through the tables. Liste reads the same
 * tables back and returns one row per connection, so its result depends on when it is called. The
 * handlers find the main window, its application and its database through G_frmMain at call time,
 * and several return early when one of these is absent.
 */
#include "app/Branchements.h"

#include "app/FenetresPrincipales.h"
#include "app/MajMateriaux.h"
#include "app/frmAccesReserve.h"
#include "backup/frmArchiver.h"
#include "backup/frmArchiverTable.h"
#include "backup/frmExportTable.h"
#include "backup/frmImportInternet.h"
#include "backup/frmImportTable.h"
#include "backup/frmRestaurer.h"
#include "backup/frmRestauration.h"
#include "backup/frmSauvegarde.h"
#include "backup/frmVisuArchive.h"
#include "business/frmAlloueCpteCompta.h"
#include "business/CalculStock.h"
#include "business/ControlStock.h"
#include "business/frmInfoRefStock.h"
#include "business/frmCompta.h"
#include "business/frmTresorerie.h"
#include "charts/ChoixGraphique.h"
#include "charts/ControlCourbe.h"
#include "charts/frmDescGraphique.h"
#include "charts/frmGraphique.h"
#include "charts/frmStatistiques.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "documents/ControlPhoto.h"
#include "documents/Messagerie.h"
#include "documents/GeneFichier.h"
#include "grid/ChoixFichier.h"
#include "web/PublicationInternet.h"
#include "documents/ZoneLogoPhoto.h"
#include "documents/frmEditPhoto.h"
#include "documents/frmHTML.h"
#include "documents/frmLettre.h"
#include "engine/ControlBD.h"
#include "engine/dialogues/ZoneLogo.h"
#include "engine/dialogues/frmProchaineCle.h"
#include "exchange/ExportMetre.h"
#include "exchange/ImportDevis.h"
#include "exchange/MajMateriaux.h"
#include "exchange/frmImportGene.h"
#include "exchange/frmParamMetre.h"
#include "grid/Actualisation.h"
#include "grid/ChoixCadi.h"
#include "grid/ControlTableur.h"
#include "grid/EchangeCab.h"
#include "grid/FenetresTableur.h"
#include "grid/frmMotCle.h"
#include "grid/FonctionsTableur.h"
#include "grid/HoteTableur.h"
#include "grid/ImportsTableur.h"
#include "grid/RappelsTableur.h"
#include "grid/liaison/ControlBDLiaison.h"
#include "grid/liaison/frmEditTableFils.h"
#include "controls/ControlCheckList.h"
#include "controls/navigateur/ControlWebBrowser.h"
#include "recordform/ControlInfo.h"
#include "recordform/frmEditInfosFils.h"
#include "recordform/frmEditOnglets.h"
#include "plans/ClassCartographie.h"
#include "plans/ControlZoneCarto.h"
#include "plans/DessinsZoneCarto.h"
#include "plans/FicheZoneCarto.h"
#include "web/GenerationHtml.h"
#include "web/RenduTableHtml.h"
#include "recordform/frmTelephone.h"
#include "controls/navigateur/frmWeb.h"
#include "web/ControlBD_MySql.h"
#include "web/transfert/ExportMySql.h"
#include "web/frmParamInternet.h"
#include "web/frmParamMySql.h"
#include "web/transfert/frmTransfertInternet.h"
// The generated web site: its run, its display and its basket blocks.
#include "web/GenerationPanier.h"
#include "web/frmGenerationInternet.h"
#include "web/frmVoirInternet.h"
#include "web/frmCDROM.h"

namespace Branchements {

namespace {

using Service = HoteTableur::Service;

// What a grid asks of the program: the child-table window, the child-record dialog, the
// picture, letter and page windows and the immediate save of a sub-table are here; the other
// windows come with their areas.
class TableurProgramme : public HoteTableur {
public:
    // Says which grid services this object answers, by comparing against a fixed list. A service
    // missing from both tests gives false, so an override added to this class must also be named
    // here to be reported as available. Liste calls this method for its HoteTableur rows.
    bool Disponible(Service s) const override {
        if (s == Service::InfoRefStock || s == Service::EditeurStock || s == Service::Stock) return true;
        return s == Service::TableFils || s == Service::EnregistreSousTable || s == Service::DescGraphique ||
               s == Service::Photo || s == Service::InfosFils || s == Service::Lettre || s == Service::PageHtml ||
               s == Service::Onglets || s == Service::NouveauMessage || s == Service::Telephone ||
               s == Service::InstanceMySql || s == Service::SupprMySql || s == Service::Mailing;
    }
    // Opens a mailing in a modal window: the first document is loaded, then the whole list is
    // handed over so that the user can move through it. rtf chooses the letter window, otherwise
    // the page window is used. With no documents nothing opens, which also keeps the calls to
    // first() valid, since QStringList::first() needs a non-empty list.
    void Mailing(const QStringList& documents, bool rtf) override {
        if (documents.isEmpty()) return;
        if (rtf) {
            // The letter window's Initialisation takes the application by reference, so a null
            // G_Application has to be turned away before it is dereferenced.
            if (!G_frmMain().G_Application) return;
            frmLettre f(G_frmMain().Fenetre);
            // The letters of a mailing stay editable; moving to another one asks to save.
            f.Initialisation(*G_frmMain().G_Application, documents.first(), QStringLiteral("RTF"), false, false);
            // The list is given after Initialisation, so the window already holds its first
            // document when it learns of the others.
            f.InitListeMailing(documents);
            f.exec();
        } else {
            // The window lives on the stack: exec() blocks until the user closes it, and the
            // window is destroyed when this block ends.
            frmHTML f(G_frmMain().Fenetre);
            // A local copy, because documents is const while Initialisation is given a modifiable
            // string.
            QString page = documents.first();
            // Merged pages come from the tables: record pages, running nothing.
            f.Initialisation(page, false, QString(), false, true);
            f.InitListeMailing(documents);
            f.exec();
        }
    }
    QString InstanceMySql(ClassTable& table, const QString& id) override {
        // The grid handed on is the main window's own, since this service receives no grid as an
        // argument.
        return ControlBD_MySql::GetUneInstanceMySql(table, id, G_frmMain().ControlTableur);
    }
    // The MySQL side takes identifiers as text, so the numbers are first written in decimal in the
    // same order: 12 and 7 become "12" and "7". An empty list is passed on as an empty list.
    void SupprInstanceDansTableMySql(ClassTable& table, const QList<long long>& ids) override {
        QStringList liste;
        for (const long long id : ids) liste << QString::number(id);
        ControlBD_MySql::SupprInstanceDansTableMySql(table, liste);
    }
    // The stock: its editors, the reference detail window and the quantities of its columns.
    EditeurStockCellule* CreeEditeurStock(QWidget* parent, bool reference) override {
        // The editor is created by the stock area and returned as the grid's interface type, so
        // the grid needs no knowledge of the concrete control. The reference flag goes through
        // unchanged.
        return ControlStock::Cree(parent, reference);
    }
    void InfoRefStock(int no_stock, const QString& reference) override { frmInfoRefStock::Ouvre(no_stock, reference); }
    bool ArticleExiste(const QString& reference) override { return CalculStock::ArticleExiste(reference); }
    double Quantite(const QString& reference, QuantiteStock quoi, int no_stock, int no_ss_qte) override {
        return CalculStock::Quantite(reference, quoi, no_stock, no_ss_qte);
    }
    void ChargeStock(ControlTableur& grille) override {
        // The grid keeps its reference editor under a general type, so the cast checks that it is
        // a ControlRefStock. An editor of another type, or none at all, gives a null pointer and
        // the call does nothing.
        if (auto* ref = qobject_cast<ControlRefStock*>(grille.ZoneSaisieRefStock)) ref->ChargeStock();
    }
    // Builds the telephone window over the main window, gives it the number and waits in exec()
    // until it is closed, so the grid resumes afterwards.
    void Telephone(const QString& no_tel) override {
        frmTelephone f(G_frmMain().Fenetre);
        f.Initialisation(no_tel);
        f.exec();
    }
    // Unlike its neighbours that return nothing, this call hands the window's bool result back to
    // the grid, which can act on it.
    bool Onglets(const ArgsOnglets& a) override { return frmEditOnglets::Ouvre(a); }
    void NouveauMessage(const QString& destinataire) override { Messagerie::New_message(destinataire); }
    void Lettre(const ArgsLettre& a) override { frmLettre::Ouvre(a); }
    void PageHtml(const QString& page, bool modifiable, const QString& type_attr, bool nue) override {
        frmHTML::OuvrePage(page, modifiable, type_attr, nue);
    }
    void Photo(const ArgsPhoto& a) override { frmEditPhoto::Ouvre(a); }
    // The outcome comes back through sortie, which belongs to the caller and must outlive the
    // call; the same holds for InfosFils and DescGraphique.
    void TableFils(const ArgsTableFils& a, ClassUneAdresse& sortie) override { frmEditTableFils::Ouvre(a, sortie); }
    void InfosFils(const ArgsInfosFils& a, ClassUneAdresse& sortie) override { frmEditInfosFils::Ouvre(a, sortie); }
    // The grid argument is unnamed because the text is worked out from the table alone. Installe
    // wires put_texte_actualise in the same way, dropping the grid it receives.
    QString AfficheActualisation(ControlTableur&, const ClassTable& table) override {
        return Actualisation::AfficheActualisation(table);
    }
    void DescGraphique(const QString& table, const QString& desc, ClassUneAdresse& sortie) override {
        frmDescGraphique::Ouvre(table, desc, sortie);
    }
    // The grid's rows into its table's file at once, under its parent record.
    void EnregistreSousTable(ControlTableur& grille, ClassTable& table_pere) override {
        // Saving needs both an open database and a grid attached to a table. If either is missing
        // the method returns without a message, and the caller is not told that nothing was
        // written.
        ControlBD* bd = G_frmMain().ControlBD;
        if (!bd || !grille.G_Table) return;
        QString nb_objets;
        // A temporary binding object is built on the open database for this one save. The table
        // name and instance number come from the grid, while the parent table and its folder tie
        // the rows to their parent record. nb_objets receives an output that is not used here.
        ControlBDLiaison(*bd).EnregistreTable(grille.G_Table->NomTable, grille.NoInstance(), &grille, nb_objets,
                                              &table_pere, QString(), table_pere.dossier);
    }
};

// The template filling reads the grid's rows; the web-site renderings come with their area.
class GabaritsProgramme : public Divers::HoteGabarits {
public:
    QString GetTabValeurs(ControlTableur* tableur, bool seulement_donnees) override {
        // A null grid is accepted and gives an empty string, so the template filling may ask for
        // rows when it has no grid.
        return tableur ? tableur->GetTabValeurs(seulement_donnees) : QString();
    }
    QString TableVersHtml(const QString& nom_table, const QString& lignes, short mode, Collection<QString>& vignettes,
                          ClassUneGeneInternet* generation) override {
        // The interface carries a short mode but the rendering takes a flag, so any non-zero mode
        // counts as true: 0 gives false, 1 and 2 both give true. The thumbnails collection is
        // passed by address, so the renderer works on the caller's collection and not on a copy.
        return ModuleControleSaisie::TableVersHtml(nom_table, lignes, mode != 0, &vignettes, nullptr, false, generation,
                                                   false, false);
    }
    QString FiltreLignesNotice(const QString& nom_table, const QString& lignes, const QString& partie,
                               const QString& modele, const QString& caract, const QString& prix,
                               const QString& qte) override {
        return ModuleControleSaisie::FiltreLignesNotice(nom_table, lignes, partie, modele, caract, prix, qte);
    }
    QString GetLignesNT_supl(const QString& nom_table, const QString& nom_supl, const QString& tablo,
                             bool compris) override {
        return OutilsHTML::GetLignesNT_supl(nom_table, nom_supl, tablo, compris);
    }
    // Both basket scripts are plain text returned by the web area; this one passes on whether
    // deletion is included.
    QString ScriptPanier(bool avec_suppression) override { return OutilsHTML::ScriptPanier(avec_suppression); }
    QString ScriptMontantFranc() override { return OutilsHTML::ScriptMontantFranc(); }
};

// The MySQL copies of tables kept in MySQL: read, sent and created through the server's pages.
class LiaisonProgramme : public HoteLiaison {
public:
    // Names the two services this object answers to the binding. Liste asks the currently
    // installed host the same question, so its HoteLiaison rows follow whatever host is in place
    // at that moment, unlike the HoteTableur rows, which ask g_tableur directly.
    bool Disponible(Service s) const override { return s == Service::MySql || s == Service::Stock; }
    // Lets the binding start the stock calculation through its host, without including the
    // business area's header.
    void InitialisationStock() override { CalculStock::Initialisation(); }
    // This method and the three after it change nothing on the way: arguments go to
    // ControlBD_MySql in the same order. The table is passed by reference, so the callee works on
    // the caller's object.
    void GetTableMySql(ClassTable& t, const QString& no_instance, const QString& filtre, bool creer,
                       const QString& id_pere) override {
        ControlBD_MySql::GetTableMySql(t, no_instance, filtre, creer, id_pere);
    }
    void MajTableMySqlWithTableur(ClassTable& t, ControlTableur& grille) override {
        ControlBD_MySql::MajTableMySqlWithTableur(t, grille);
    }
    void GetTableMySqlAvecFils(ClassTable& t, const QString& valeurs, bool creer) override {
        ControlBD_MySql::GetTableMySqlAvecFils(t, valeurs, creer);
    }
    // The one update here that returns a result: the bool from the MySQL side goes back unchanged,
    // so the binding can tell the two outcomes apart.
    bool MajTableMySqlWithInfos(ClassTable& t, const QString& texte) override {
        return ControlBD_MySql::MajTableMySqlWithInfos(t, texte);
    }
};
// Gives the database control its way to create a record in a table kept in MySQL. It is a separate
// host from LiaisonProgramme because the two interfaces are installed and withdrawn independently.
class BDProgramme : public HoteBD {
public:
    // Returns the text given by the MySQL side as it is; id_pere names the parent record the new
    // one is created under.
    QString CreationMySql(ClassTable& t, const QString& id_pere) override {
        return ControlBD_MySql::CreerInstanceDansTableMySql(t, id_pere);
    }
};
// The hosts are registered by address, so they must outlive their registration. At namespace scope
// they last as long as the program, and their addresses also serve Retire and Liste to recognise
// this program's own hosts.
LiaisonProgramme g_liaison;
BDProgramme g_bd_mysql;

// An address in the browser window, until the HTML window of the documents area takes it.
TableurProgramme g_tableur;
// Holds no data of its own, like the other hosts, so one shared instance serves every caller.
GabaritsProgramme g_gabarits;

// One line of the grid services table: the enum value that Disponible is asked about, the name
// shown by Liste, and the header of the providing area. The two texts point to string literals, so
// nothing has to be freed.
struct ServiceTableur {
    Service service;
    const char* nom;
    const char* fournisseur;
};
// The order here is the order of the first rows returned by Liste. The name is written out beside
// the enum value because C++ gives no text for an enumerator, so a renamed service must be changed
// in both places.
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

// Builds the list afresh at each call from the live tables, so a row can be false before Installe,
// true after it and false again after Retire. It connects nothing itself. Rows come out grouped by
// host, in a fixed order.
QList<Branchement> Liste() {
    QList<Branchement> liste;
    // For Service::Photo this appends "HoteTableur", "Photo", "documents/frmEditPhoto.h" and true,
    // because Photo is in the list tested by Disponible. The object is asked directly, so these
    // rows tell what it offers whether or not it is the installed host.
    for (const ServiceTableur& s : ServicesTableur)
        liste.append({"HoteTableur", s.nom, s.fournisseur, g_tableur.Disponible(s.service)});
    liste.append({"HoteLiaison", "MySql", "web/ControlBD_MySql.h",
                  HoteLiaison::Courant().Disponible(HoteLiaison::Service::MySql)});
    liste.append({"HoteLiaison", "Stock", "business/CalculStock.h",
                  HoteLiaison::Courant().Disponible(HoteLiaison::Service::Stock)});
    // HoteBD is judged by identity: the row is true while the installed host is this very object,
    // and another host in its place makes it false.
    liste.append({"HoteBD", "CreationMySql", "web/ControlBD_MySql.h", &HoteBD::Courant() == &g_bd_mysql});
    // The HoteGabarits rows are written as true because GabaritsProgramme implements these methods
    // at compile time; they do not consult the installed host.
    liste.append({"HoteGabarits", "GetTabValeurs", "grid/ControlTableur.h", true});
    // An entry holding no function converts to false. The same conversion decides the rows below
    // that test a table's member.
    liste.append({"ZoneLogo", "Fabrique", "documents/ZoneLogoPhoto.h", bool(ZoneLogo::FabriqueCourante())});
    liste.append({"HoteGabarits", "TableVersHtml", "web/GenerationHtml.h", true});
    liste.append({"HoteGabarits", "FiltreLignesNotice", "web/GenerationHtml.h", true});
    liste.append({"HoteGabarits", "GetLignesNT_supl", "web/RenduTableHtml.h", true});
    liste.append({"HoteGabarits", "ScriptPanier", "web/GenerationPanier.h", true});
    liste.append({"HoteGabarits", "ScriptMontantFranc", "web/GenerationPanier.h", true});

    const FenetresPrincipales& f = G_FenetresPrincipales();
    // Shortens the rows that share one host name. It captures liste by reference and appends to it
    // directly, so the order of the calls below is the order of the rows.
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
    fenetre("MotsCles", "grid/frmMotCle.h", bool(f.MotsCles));
    fenetre("Export", "backup/frmExportTable.h", bool(f.Export));
    fenetre("ImportInternet", "backup/frmImportInternet.h", bool(f.ImportInternet));
    fenetre("ProchaineCle", "engine/dialogues/frmProchaineCle.h", bool(f.ProchaineCle));
    fenetre("PageHtml", "documents/frmHTML.h", bool(f.PageHtml));
    // The table functions: the grid runs its own; the other areas' handlers are set here.
    const FonctionsTableur& fonctions = G_FonctionsTableur();
    // Same helper for the FonctionsTableur rows, used both for the named members just below and
    // for the callbacks looked up by name.
    const auto service = [&](const char* nom, const char* fournisseur, bool branche) {
        liste.append({"FonctionsTableur", nom, fournisseur, branche});
    };
    service("SyntheseTablo", "grid/RappelsTableur.h", bool(fonctions.SyntheseTablo));
    service("RemplaceAttrEntreCrochets", "grid/RappelsTableur.h", bool(fonctions.RemplaceAttrEntreCrochets));
    service("CopieDossierApresCreation", "grid/RappelsTableur.h", bool(fonctions.CopieDossierApresCreation));
    service("ImporteCab", "grid/EchangeCab.h", bool(fonctions.ImporteCab));
    service("ExporteLigne", "grid/EchangeCab.h", bool(fonctions.ExporteLigne));
    service("ImprimeListe", "web/GenerationHtml.h", bool(fonctions.ImprimeListe));
    service("put_texte_actualise", "grid/Actualisation.h", bool(fonctions.put_texte_actualise));
    service("Graphiques", "charts/frmGraphique.h", bool(fonctions.Graphiques));
    service("OuvreUrl", "documents/frmHTML.h", bool(fonctions.OuvreUrl));
    service("OuvrePageFiche", "documents/frmHTML.h", bool(fonctions.OuvrePageFiche));
    // These functions are not members but entries of a map keyed by name. A name must match the
    // key used at installation letter for letter, otherwise its row shows false although the
    // function is set.
    const std::pair<const char*, const char*> rappels[] = {
        {"CallbackCADI", "grid/ChoixCadi.h"},
        {"CallbackTVA", "grid/ControlTableur.h"},
        {"CallbackReinitCol", "grid/ControlTableur.h"},
        {"CallbackReinitStock", "grid/ControlTableur.h"},
        {"CallbackAugmentation", "grid/ControlTableur.h"},
        {"CallbackInitialisation", "grid/ControlTableur.h"},
        {"CallbackPROG_EXTERNE", "grid/RappelsTableur.h"},
        {"CallbackURL", "grid/RappelsTableur.h"},
        {"CallbackDOCUMENTATION", "grid/RappelsTableur.h"},
        {"CallbackCHOIX_FICHIER", "grid/ChoixFichier.h"},
        {"CallbackLISTE_ATTR_CADI", "grid/ChoixCadi.h"},
        {"CallbackCDROM", "grid/ImportsTableur.h"},
        {"CallbackIMPORT", "grid/ImportsTableur.h"},
        {"CallbackIMPORT_GENE", "grid/ImportsTableur.h"},
        {"CallbackFUSION", "grid/ImportsTableur.h"},
        {"CallbackEXPORT", "grid/ImportsTableur.h"},
        {"CallbackIMP_CODE_BARRE", "grid/ImportsTableur.h"},
        {"CallbackIMPRIMER_PJ", "grid/ImportsTableur.h"},
        {"CallbackCHOIX_GRAPHIQUE", "charts/ChoixGraphique.h"},
        {"CallbackPUBLI_INTERNET", "web/PublicationInternet.h"},
        {"CallbackEXPORT_INTERNET", "web/transfert/ExportMySql.h"},
        {"CallbackPANIER_PEYROLADE", "grid/ImportsTableur.h"},
        {"ExporteMetreGene", "grid/EchangeCab.h"},
        {"ImportProDevis", "exchange/ImportDevis.h"},
        {"CallbackIMPORT_MB", "grid/ImportsTableur.h"},
    };
    // Presence of the key is what counts here, not the value stored under it.
    // CallbackCHOIX_GRAPHIQUE, for example, is true once Installe has stored it and false after
    // Retire has removed the key.
    for (const auto& [nom, fournisseur] : rappels) service(nom, fournisseur, fonctions.rappels.contains(nom));
    // The windows the import and export functions open.
    const FenetresEchange& echange = G_FenetresEchange();
    // These entries live in a table of their own, apart from FenetresPrincipales, so a window
    // reached from both places needs an entry in each.
    liste.append({"FenetresEchange", "ImportGene", "exchange/frmImportGene.h", bool(echange.ImportGene)});
    liste.append({"FenetresEchange", "ImportTable", "backup/frmImportTable.h", bool(echange.ImportTable)});
    liste.append({"FenetresEchange", "VisuArchive", "backup/frmVisuArchive.h", bool(echange.VisuArchive)});
    liste.append({"FenetresEchange", "ArchiverTable", "backup/frmArchiverTable.h", bool(echange.ArchiverTable)});
    liste.append({"FenetresEchange", "CDROM", "web/frmCDROM.h", bool(echange.CDROM)});

    // The record form's controls of other areas.
    const CrochetsFiche& fiche = ControlInfo::Crochets();
    // The creating function stands for the whole control: the photo row tests CreePhoto and not
    // AffichePhoto, and the curve row tests CreeCourbe and not AfficheCourbe or EnregistreCourbe.
    liste.append({"CrochetsFiche", "Photo", "documents/ControlPhoto.h", bool(fiche.CreePhoto)});
    liste.append({"CrochetsFiche", "Courbe", "charts/ControlCourbe.h", bool(fiche.CreeCourbe)});
    liste.append({"CrochetsFiche", "ZoneCarto", "plans/ControlZoneCarto.h", bool(fiche.CreeZoneCarto)});
    liste.append({"CrochetsFiche", "ValideZoneCarto", "plans/ControlZoneCarto.h", bool(fiche.ValideZoneCarto)});
    liste.append({"CrochetsFiche", "ZoneWeb", "controls/navigateur/ControlWebBrowser.h", bool(fiche.CreeZoneWeb)});
    liste.append({"CrochetsFiche", "VerrouZoneWeb", "controls/navigateur/ControlWebBrowser.h", bool(fiche.VerrouZoneWeb)});
    liste.append({"CrochetsFiche", "AlloueCpteCompta", "business/frmAlloueCpteCompta.h", bool(fiche.AlloueCpteCompta)});
    liste.append({"CrochetsFiche", "GeneFichier", "documents/GeneFichier.h", bool(fiche.GeneFichier)});
    liste.append({"CrochetsFiche", "PageWeb", "controls/navigateur/frmWeb.h", bool(fiche.PageWeb)});
    liste.append({"CrochetsFiche", "VisuArchive", "backup/frmVisuArchive.h", bool(fiche.VisuArchive)});

    const Divers::ServicesMajMateriaux& maj = Divers::MajMateriaux();
    // Both price updates are tested separately, since Installe sets them one by one; Retire
    // empties them together by replacing the whole structure.
    liste.append({"MajMateriaux", "MajMateriauxQZ", "exchange/MajMateriaux.h", bool(maj.MajMateriauxQZ)});
    liste.append({"MajMateriaux", "MajMateriauxWK", "exchange/MajMateriaux.h", bool(maj.MajMateriauxWK)});
    return liste;
}

// "Transf.Site": the folder the Internet settings name, sent in the normal mode.
void TransfertInternet() {
    // The application may be absent: the window then opens with an empty folder path instead of
    // not opening. The reference avoids copying the holder of the application.
    const auto& a = G_frmMain().G_Application;
    frmTransfertInternet f(G_frmMain().Fenetre);
    f.Initialisation(a ? a->PathDossierATransferer : QString(), QStringLiteral("NORMAL"));
    f.exec();
}

// "Paramètres Internet".
void ParamInternet(ClassApplication& appli) {
    // The settings window is built on a reference to the database, so without an open one there is
    // nothing to build it on and the command ends silently.
    if (!G_frmMain().ControlBD) return;
    frmParamInternet d(*G_frmMain().ControlBD, G_frmMain().Fenetre);
    d.Initialisation(appli);
    d.exec();
}

// A record form's web zone: a browser built again and sent to the address at each build.
void BrancheZonesWeb() {
    // Crochets() returns the record form's shared table by reference, so the assignments below
    // take effect at once for forms that call through it.
    CrochetsFiche& c = ControlInfo::Crochets();
    // The browser is handed its parent, and by Qt's ownership rule a widget is deleted with its
    // parent; the hook does not keep the pointer. The other creating hooks follow the same
    // pattern.
    c.CreeZoneWeb = [](QWidget* parent) -> QWidget* { return new ControlWebBrowser(parent); };
    c.NaviguerZoneWeb = [](QWidget& zone, const QString& adresse) {
        // The form holds the zone as a plain QWidget, so each hook first checks the real type. A
        // widget of another class is left alone.
        auto* nav = qobject_cast<ControlWebBrowser*>(&zone);
        if (!nav) return;
        // Initialisation comes before navigation because the address must go to the rebuilt
        // browser. With an empty address the zone is still rebuilt but is sent nowhere.
        nav->Initialisation();
        if (!adresse.isEmpty()) nav->Navigate2(adresse);
    };
    c.VerrouZoneWeb = [](QWidget& zone, bool verrou) {
        if (auto* nav = qobject_cast<ControlWebBrowser*>(&zone)) nav->PutVerrouille(verrou);
    };
    // A record form's INTERNET button that keeps the page inside the application.
    c.PageWeb = [](const QString& titre, const QString& adresse) {
        // The page opens in a modal window over the main one, and the record form gets control
        // back when it is closed.
        frmWeb f(G_frmMain().Fenetre);
        f.Initialisation(titre, adresse);
        f.exec();
    };
}

// A record form's pictures and curves: the controls of their areas, shown from what the form
// read of the field's description and the record.
void BrancheControlesFiche() {
    CrochetsFiche& c = ControlInfo::Crochets();
    c.CreePhoto = [](QWidget* parent) -> QWidget* { return new ControlPhoto(parent, 1095, 855); };
    // A function assigned as it stands, with no wrapper, so its signature must stay compatible
    // with the hook's type; otherwise this line stops compiling.
    c.GeneFichier = GeneFichier::GeneFichierFiche;
    // Display is apart from creation: the control is made first with fixed arguments, and the
    // path, sizes, editing right and text of the current record arrive here in a PhotoFiche.
    c.AffichePhoto = [](QWidget& controle, const PhotoFiche& p) {
        if (auto* photo = qobject_cast<ControlPhoto*>(&controle))
            photo->Initialisation(p.chemin, p.rep_photo, p.largeur_zone, p.hauteur_zone, p.largeur_vignette,
                                  p.hauteur_vignette, p.modifiable, p.texte_sur_photo);
    };
    c.CreeCourbe = [](QWidget* parent) -> QWidget* { return new ControlCourbe(parent, 2055, 975); };
    // A drawing past the limits throws: the form says "Erreur COURBE".
    c.AfficheCourbe = [](QWidget& controle, const CourbeFiche& k) {
        // The steps below run in a set order: empty the control, give it labels, size, colour and
        // maxima, add the points, then redraw. The control is emptied first so that showing a
        // second record does not start from the points of the previous one.
        auto* courbe = qobject_cast<ControlCourbe*>(&controle);
        if (!courbe) return;
        courbe->Clear();
        courbe->Initialisation(k.libelle_x, k.libelle_y, k.largeur, k.hauteur, k.couleur, k.max_x, k.max_y,
                               k.nom_image, k.dossier_images);
        // Each point carries three values, and the points are added in the order the form supplies
        // them. If one of these calls throws, the exception leaves the function before Refresh and
        // reaches the form.
        for (const auto& [x, y, amplitude] : k.points) courbe->AddNouvelleValeur(x, y, amplitude);
        courbe->Refresh();
    };
    // Has the control write its curve image. Where the image goes was settled earlier by the name
    // and folder given to Initialisation, so the curve must have been displayed first.
    c.EnregistreCourbe = [](QWidget& controle) {
        if (auto* courbe = qobject_cast<ControlCourbe*>(&controle)) courbe->GeneImageCourbe();
    };
}

// A record form's plan field: the zone set up from the field's value with the drawing types
// read again and the record's drawings loaded; a new plan or scale goes back to the field.
void BrancheZonesCarto() {
    CrochetsFiche& c = ControlInfo::Crochets();
    c.CreeZoneCarto = [](QWidget* parent) -> QWidget* {
        auto* zone = new ControlZoneCarto(parent);
        // The signals are wired when the parent is a record form. Under any other parent the zone
        // is still created and returned, but its changes are reported to nobody.
        if (auto* fiche = qobject_cast<ControlInfo*>(parent)) {
            // One handler serves both a new plan and a new scale: it reads the zone's complete
            // value again and gives it to the form, so it does not matter which of the two
            // changed.
            auto stocke = [fiche, zone] { fiche->ValeurZoneCartoChangee(*zone, zone->GetValAttr()); };
            // The form is the context object of these connections, so Qt drops them when either
            // the zone or the form is destroyed. The raw pointers captured by the lambdas are
            // therefore not used after that through these signals.
            QObject::connect(zone, &ControlZoneCarto::ChangePlan, fiche, stocke);
            QObject::connect(zone, &ControlZoneCarto::ChangeEchelle, fiche, stocke);
            // The zone's drawings go into the record's drawings list and graphic sub-quote.
            QObject::connect(zone, &ControlZoneCarto::NewDessin, fiche, [fiche, zone] { FicheZoneCarto::NewDessin(*fiche, *zone); });
            // The drawing is passed on as the pointer received from the signal, with its lines;
            // this code neither copies nor deletes it.
            QObject::connect(zone, &ControlZoneCarto::MajDessin, fiche, [fiche, zone](ClassUnDessin* d, const QString& lignes) {
                FicheZoneCarto::MajDessin(*fiche, *zone, d, lignes);
            });
            QObject::connect(zone, &ControlZoneCarto::SupprDessin, fiche,
                             [fiche, zone](ClassUnDessin* d) { FicheZoneCarto::SupprDessin(*fiche, *zone, d); });
            // The form's flag is worked out again from the form as a whole instead of being taken
            // from the signal, so it does not simply follow the zone that spoke last.
            QObject::connect(zone, &ControlZoneCarto::SaisieDessinChangee, fiche,
                             [fiche] { fiche->G_SaisieDessinEnCours = FicheZoneCarto::SaisieDessinEnCours(*fiche); });
        }
        return zone;
    };
    c.InitZoneCarto = [](QWidget& controle, const QString& dossier, const QString& valeur, ClassTable& table,
                         ClassAttribut& attr, const QString& tab_valeurs) {
        auto* zone = qobject_cast<ControlZoneCarto*>(&controle);
        if (!zone) return;
        // The order matters: the drawing types are refreshed first, then the zone is set up with
        // its folder, value, table and field, and the drawings are loaded last into a zone that is
        // ready for them.
        G_Cartographie().Initialisation();
        zone->Initialisation(dossier, valeur, &table, &attr, tab_valeurs, true);
        DessinsZoneCarto::ChargeDL_ZoneCarto(*zone, attr, table, tab_valeurs);
    };
    c.VerrouZoneCarto = [](QWidget& controle, bool verrou) {
        if (auto* zone = qobject_cast<ControlZoneCarto*>(&controle)) zone->PutVerrouille(verrou);
    };
    // Lets the form ask the zone to confirm its plan without knowing the control's class. Liste
    // has a row for this hook as well as for the one that creates the zone.
    c.ValideZoneCarto = [](QWidget& controle) {
        if (auto* zone = qobject_cast<ControlZoneCarto*>(&controle)) zone->ValidePlan();
    };
}

// A check list offers the values of another table's field, without repeats or blanks.
QStringList ValeursCheckList(const QString& nom_table, const QString& nom_attr) {
    QStringList valeurs;
    ControlBD* bd = G_frmMain().ControlBD;
    if (!bd) return valeurs;
    const Collection<QString> liste = bd->GetListeValAttr(nom_table, nom_attr, false, false, QString(), nullptr);
    for (qsizetype i = 0; i < liste.Count(); ++i) valeurs << liste.at(i);
    return valeurs;
}

// Fills the shared tables and registers the hosts. Most steps are plain assignments, so calling it
// again sets the same values; the areas with an Installe of their own add their entries
// themselves. A connection added here needs its counterpart in Retire and a row in Liste.
void Installe() {
    frmAccesReserve::Installe();
    // These three functions fill different members of the same ControlInfo table, and the lines
    // further down add AlloueCpteCompta and VisuArchive to it. None of them may replace the whole
    // table, or the hooks set earlier would be lost.
    BrancheZonesWeb();
    BrancheControlesFiche();
    BrancheZonesCarto();
    ControlCheckList::InstalleSource(ValeursCheckList);
    G_FenetresPrincipales().ParamInternet = &ParamInternet;
    G_FenetresPrincipales().TransfertInternet = &TransfertInternet;
    G_FonctionsTableur().Graphiques = frmGraphique::Ouvre;
    EchangeCab::Installe();
    G_FenetresPrincipales().MotsCles = frmMotCle::Ouvre;
    // The grid's entry expects a function taking a grid and a table, while Actualisation needs the
    // table alone; the lambda bridges the two signatures.
    G_FonctionsTableur().put_texte_actualise = [](ControlTableur&, ClassTable& table) {
        Actualisation::put_texte_actualise(table);
    };
    G_FenetresPrincipales().Statistiques = frmStatistiques::Ouvre;
    G_FenetresPrincipales().PageHtml = frmHTML::OuvrePageAppli;
    G_FonctionsTableur().OuvreUrl = frmHTML::OuvreUrl;
    G_FonctionsTableur().OuvrePageFiche = frmHTML::OuvrePageFiche;
    G_FenetresPrincipales().Tresorerie = frmTresorerie::Ouvre;
    G_FenetresPrincipales().Compta = frmCompta::Ouvre;
    ControlInfo::Crochets().AlloueCpteCompta = frmAlloueCpteCompta::Ouvre;
    // Stored under a text key instead of in a member. Liste looks up this same spelling and Retire
    // removes it, so the three must change together.
    G_FonctionsTableur().rappels[QStringLiteral("CallbackCHOIX_GRAPHIQUE")] = ChoixGraphique::CallbackCHOIX_GRAPHIQUE;
    // FabriqueCourante() returns a reference to the stored factory, which is why a call can stand
    // on the left of the assignment.
    ZoneLogo::FabriqueCourante() = ZoneLogoPhoto::Cree;
    ExportMetre::Installe();
    G_FenetresPrincipales().ProchaineCle = frmProchaineCle::Ouvre;
    RappelsTableur::Installe();
    ImportsTableur::Installe();
    // The table export window is the main window's export entry, once its area sets it.
    G_FenetresEchange().ExportTable = [] {
        // The Export entry is read when the user asks for it, not now: it is assigned further down
        // in this same function, and Retire empties it. A copy taken here would miss both changes.
        // When the entry is empty the user gets the unavailable message instead of a call through
        // an empty function.
        if (const auto& f = G_FenetresPrincipales().Export) f();
        else MessageIndisponible();
    };
    ChoixCadi::Installe();
    // From here the grid's requests go to g_tableur. The host is given by address and stays owned
    // by this namespace, so it must not be deleted by whoever holds it.
    HoteTableur::Installe(&g_tableur);
    Divers::HoteGabarits::Installe(&g_gabarits);
    G_FonctionsTableur().ImprimeListe = ModuleControleSaisie::ImprimeListe;
    HoteLiaison::Installe(&g_liaison);
    HoteBD::Installe(&g_bd_mysql);
    G_FenetresPrincipales().ParamMySql = frmParamMySql::Ouvre;
    ExportMySql::Installe();
    // The materials price update at start-up, its settings, and the quote and text imports.
    Divers::MajMateriaux().MajMateriauxWK = &Divers::MajMateriauxWK;
    // The two price updates share a table with no other member tested by Liste; resetting the
    // structure in Retire is enough to clear both.
    Divers::MajMateriaux().MajMateriauxQZ = &Divers::MajMateriauxQZ;
    G_FenetresPrincipales().ParamMetre = &frmParamMetre::Ouvre;
    ImportDevis::Installe();
    G_FenetresEchange().ImportGene = &frmImportGene::Ouvre;
    ChoixFichier::Installe();
    PublicationInternet::Installe();
    G_FenetresPrincipales().GenerationInternet = GenerationInternet::LanceGenerationInternet;
    G_FenetresPrincipales().VoirInternet = GenerationInternet::VoirSiteInternet;
    G_FenetresEchange().CDROM = frmCDROM::Ouvre;
    // Backups and restores, table archives and table imports.
    G_FenetresPrincipales().Archiver = frmArchiver::Ouvre;
    // Restaurer and Restauration are two separate entries served by two different windows, as are
    // Archiver and Sauvegarde; the near names make them easy to swap.
    G_FenetresPrincipales().Restaurer = frmRestaurer::Ouvre;
    G_FenetresPrincipales().Sauvegarde = frmSauvegarde::Ouvre;
    G_FenetresPrincipales().Restauration = frmRestauration::Ouvre;
    G_FenetresEchange().ArchiverTable = frmArchiverTable::Ouvre;
    G_FenetresEchange().VisuArchive = frmVisuArchive::Ouvre;
    G_FenetresEchange().ImportTable = frmImportTable::Ouvre;
    // The archive viewer is registered a second time, for the record form, because the form calls
    // through its own table and does not look at FenetresEchange.
    ControlInfo::Crochets().VisuArchive = frmVisuArchive::Ouvre;
    // Whole tables exchanged by cabinet and e-mail.
    G_FenetresPrincipales().Export = frmExportTable::Ouvre;
    G_FenetresPrincipales().ImportInternet = frmImportInternet::Ouvre;
}

// Withdraws connections made by Installe, so that later calls find empty entries instead of
// windows that rely on the main window. Entries are reset directly, by the Retire of their area,
// or by replacing a whole structure.
void Retire() {
    ControlCheckList::InstalleSource(nullptr);
    // Assigning a default-built table clears every record form hook at once, including
    // AlloueCpteCompta and VisuArchive, so a hook added later needs no line of its own here. It
    // also clears hooks that other code may have set.
    ControlInfo::Crochets() = CrochetsFiche();
    G_FenetresPrincipales().TransfertInternet = nullptr;
    G_FenetresPrincipales().ParamInternet = nullptr;
    G_FonctionsTableur().Graphiques = nullptr;
    // ExporteLigne and ImporteCab are not assigned by name in Installe; Liste gives EchangeCab as
    // their provider, and they are emptied here directly.
    G_FonctionsTableur().ExporteLigne = nullptr;
    G_FonctionsTableur().ImporteCab = nullptr;
    G_FonctionsTableur().put_texte_actualise = nullptr;
    G_FenetresPrincipales().Statistiques = nullptr;
    G_FenetresPrincipales().PageHtml = nullptr;
    G_FonctionsTableur().OuvreUrl = nullptr;
    G_FonctionsTableur().OuvrePageFiche = nullptr;
    G_FenetresPrincipales().MotsCles = nullptr;
    G_FenetresPrincipales().Tresorerie = nullptr;
    G_FenetresPrincipales().Compta = nullptr;
    // The key is removed and not merely set to an empty function, because Liste tests whether the
    // key exists: an empty value left in the map would still read as connected.
    G_FonctionsTableur().rappels.remove(QStringLiteral("CallbackCHOIX_GRAPHIQUE"));
    ZoneLogo::FabriqueCourante() = nullptr;
    ExportMetre::Retire();
    G_FenetresPrincipales().ProchaineCle = nullptr;
    RappelsTableur::Retire();
    ImportsTableur::Retire();
    ChoixCadi::Retire();
    G_FonctionsTableur().ImprimeListe = nullptr;
    // Each of the four hosts is withdrawn only if it is still the current one. If another host,
    // such as one put in place by a test, was installed after ours, the addresses differ and that
    // host stays.
    if (&HoteTableur::Courant() == &g_tableur) HoteTableur::Installe(nullptr);
    if (&Divers::HoteGabarits::Courant() == &g_gabarits) Divers::HoteGabarits::Installe(nullptr);
    if (&HoteLiaison::Courant() == &g_liaison) HoteLiaison::Installe(nullptr);
    if (&HoteBD::Courant() == &g_bd_mysql) HoteBD::Installe(nullptr);
    G_FenetresPrincipales().ParamMySql = nullptr;
    ExportMySql::Retire();
    // Replaced as a whole like the record form's hooks, which empties both price updates in one
    // step.
    Divers::MajMateriaux() = Divers::ServicesMajMateriaux();
    G_FenetresPrincipales().ParamMetre = nullptr;
    ImportDevis::Retire();
    G_FenetresEchange().ImportGene = nullptr;
    ChoixFichier::Retire();
    PublicationInternet::Retire();
    G_FenetresPrincipales().GenerationInternet = nullptr;
    G_FenetresPrincipales().VoirInternet = nullptr;
    G_FenetresEchange().CDROM = nullptr;
    G_FenetresPrincipales().Archiver = nullptr;
    G_FenetresPrincipales().Restaurer = nullptr;
    G_FenetresPrincipales().Sauvegarde = nullptr;
    G_FenetresPrincipales().Restauration = nullptr;
    G_FenetresEchange().ArchiverTable = nullptr;
    G_FenetresEchange().VisuArchive = nullptr;
    G_FenetresEchange().ImportTable = nullptr;
    G_FenetresPrincipales().Export = nullptr;
    G_FenetresPrincipales().ImportInternet = nullptr;
}

} // namespace Branchements
