// The demo edition loads as shipped, and its data files match its parameter file.
// QV_REGENERE_DEMO=1 rewrites the demo's users file before the checks.
#include "core/modele/ClassTable.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/chryptage.h"
#include "core/services/mot_de_passe.h"
#include "core/modele/ClassApplication.h"
#include "engine/ControlBD.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The demo in the source tree. The tests load copies of it; only the regeneration writes here.
const QString DossierDemo = QStringLiteral(QV_SOURCE_DIR "/demo");

// Builds the whole clear text of the users file around one password field. The regeneration and
// the check both use it, so a change of layout here requires the shipped file to be regenerated.
QString TexteUtilisateurs(const QString& champ_mot_de_passe) {
    return "PROFILS_OK_PAR_DEFAUT\t\r\n\r\nUSER\tDEFAUT\t" + champ_mot_de_passe + "\t16777215\tSUPERUTILISATEUR\r\n";
}

// The demo's users file: the one user "DEFAUT", super user, with an empty password.
void RegenereUtilisateurs() {
    const QString clair = TexteUtilisateurs(mot_de_passe::HacheMotDePasse(QString()));
    QFile f(DossierDemo + "/password.dat");
    // A failed assertion leaves only this function, before anything is written.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Encrypted first, then turned into Windows-1252 bytes; a reader has to undo the two steps in
    // the opposite order.
    f.write(Codec::VersAnsi(chryptage::ChrypteTexteA(clair)));
}

// Each test gets its own copy of the demo, its own application object and its own table list, and
// loads the schema itself through Charge when it needs it. The application folder, the current
// user and the password cache are global and are set before each test.
class Demo : public ::testing::Test {
protected:
    // GoogleTest runs this once, before the first copy is made, so the tests already see the
    // rewritten users file. An unset variable reads as 0 and leaves the file alone.
    static void SetUpTestSuite() {
        if (qEnvironmentVariableIntValue("QV_REGENERE_DEMO") == 1) RegenereUtilisateurs();
    }
    void SetUp() override {
        // The load writes its probe file into the application folder: work on a copy.
        ASSERT_TRUE(dossier.CopieDossier(DossierDemo));
        G_frmMain().G_AppPath = dossier.Programme();
        MultiUser::G_Utilisateur = "DEFAUT";
        // The cache outlives a test, so it is emptied on both sides: this test must not answer
        // from users read earlier, nor leave its own to the next one.
        mot_de_passe::VideCache();
    }
    void TearDown() override { mot_de_passe::VideCache(); }

    // The introduction is loaded first, because its result is an argument of the schema load. Both
    // fill the fixture's own objects, not the global table list.
    void Charge() { bd.ChargeSchemaBD(appli, tables, "BD2.bd2", bd.ChargeIntroBD2()); }
    // A missing file reads as an empty array, so the emptiness checks below catch absent and empty
    // files alike.
    QByteArray Octets(const QString& relatif) const {
        return Disque::LitOctets(dossier.Programme() + "\\" + relatif).value_or(QByteArray());
    }

    DossierTemporaire dossier;
    ClassApplication appli;
    Collection<std::shared_ptr<ClassTable>> tables;
    ControlBD bd;
};

} // namespace

TEST_F(Demo, LoadsWithoutAMessage) {
    Charge();
    // The load reports its problems as messages, so none may have been asked; if there are any,
    // their texts are printed with the failure.
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join('\n').toStdString();
    struct Attendu {
        const char* nom;
        const char* libelle;
        const char* fichier;
        const char* base;
        const char* categorie;
        bool pere;
    };
    // Listed in load order and compared by position: a table added to the demo needs its line at
    // the same place. File names may be shared, as by Clients and FichesClients, or differ from
    // the table name, as LivraisonDevis with LivraisonsDevis.
    const Attendu attendus[] = {
        {"Clients", "Clients", "Donnees\\Clients.txt", "Clients.txt", "FICHIERS", true},
        {"FichesClients", "Fiches clients", "Donnees\\Clients.txt", "Clients.txt", "FICHIERS", true},
        {"Produits", "Produits", "Donnees\\Produits.txt", "Produits.txt", "FICHIERS", true},
        {"FichesProduits", "Fiches produits", "Donnees\\Produits.txt", "Produits.txt", "FICHIERS", true},
        {"FichesProduit", "Fiches produit", "Donnees\\FichesProduit", "FichesProduit", "FICHIERS", false},
        {"Entreprise", "Entreprise", "Donnees\\Entreprise", "Entreprise", "FICHIERS", true},
        {"Modeles", "Modèles", "Donnees\\Modeles.txt", "Modeles.txt", "FICHIERS", true},
        {"Devis", "Devis", "Donnees\\Devis.txt", "Devis.txt", "VENTES", true},
        {"AchatsDevis", "Achats de devis", "Donnees\\AchatsDevis", "AchatsDevis", "VENTES", false},
        {"ComposantsAchat", "Composants d'achat", "Donnees\\ComposantsAchat", "ComposantsAchat", "VENTES", false},
        {"SyntheseAchats", "Synthèse des achats", "Donnees\\SyntheseAchats", "SyntheseAchats", "VENTES", false},
        {"ProvenancesAchat", "Provenances d'achat", "Donnees\\ProvenancesAchat", "ProvenancesAchat", "VENTES", false},
        {"Commandes", "Commandes", "Donnees\\Commandes.txt", "Commandes.txt", "VENTES", true},
        {"LignesCommande", "Lignes de commande", "Donnees\\LignesCommande", "LignesCommande", "VENTES", false},
        {"NoticeStandard", "Notice standard", "Donnees\\NoticeStandard.txt", "NoticeStandard.txt", "VENTES", true},
        {"LignesDevis", "Lignes de devis", "Donnees\\LignesDevis", "LignesDevis", "VENTES", false},
        {"OptionsLigne", "Options de ligne", "Donnees\\OptionsLigne", "OptionsLigne", "VENTES", false},
        {"FicheDevis", "Fiche devis", "Donnees\\FicheDevis", "FicheDevis", "VENTES", false},
        {"LivraisonDevis", "Livraison", "Donnees\\LivraisonsDevis", "LivraisonsDevis", "VENTES", false},
        {"Factures", "Factures", "Donnees\\Factures.txt", "Factures.txt", "VENTES", true},
        {"Reglements", "Règlements", "Donnees\\Reglements.txt", "Reglements.txt", "VENTES", true},
        {"Contacts", "Contacts", "Donnees\\Contacts", "Contacts", "VENTES", false},
        {"AppelsContact", "Appels", "Donnees\\AppelsContact", "AppelsContact", "VENTES", false},
        {"ProjetsMetres", "Projets métrés", "Donnees\\ProjetsMetres.txt", "ProjetsMetres.txt", "METRES", true},
        {"UnArticleDevisMetre", "Articles métrés", "Donnees\\UnArticleDevisMetre", "UnArticleDevisMetre", "METRES", false},
        {"UnDessinPlan", "Dessins du projet", "Donnees\\UnDessinPlan", "UnDessinPlan", "METRES", false},
        {"TypesDessins", "Types de dessins", "Donnees\\TypesDessins", "TypesDessins", "METRES", true},
        {"TypesDessinsMEP", "Types de dessins MEP", "Donnees\\TypesDessinsMEP", "TypesDessinsMEP", "METRES", true},
        {"MateriauxMetresFiltre", "Matériaux métrés", "Donnees\\MateriauxMetresFiltre.txt", "MateriauxMetresFiltre.txt", "METRES", true},
        {"MateriauxMEPFiltre", "Matériaux MEP", "Donnees\\MateriauxMEPFiltre.txt", "MateriauxMEPFiltre.txt", "METRES", true},
        {"UnArticleADeduire", "Articles à déduire", "Donnees\\UnArticleADeduire", "UnArticleADeduire", "METRES", false},
        {"Depenses", "Dépenses", "Donnees\\Depenses.txt", "Depenses.txt", "TRESO", true},
        {"RemisesBanque", "Remises en banque", "Donnees\\RemisesBanque.txt", "RemisesBanque.txt", "TRESO", true},
        {"SoldesBanque", "Soldes banque", "Donnees\\SoldesBanque.txt", "SoldesBanque.txt", "TRESO", true},
        {"JournalCaisse", "Journal de caisse", "TRESORERIE:CAISSE", "TRESORERIE:CAISSE", "TRESO", true},
        {"LignesArticles", "Lignes d'articles", "Donnees\\LignesArticles", "LignesArticles", "COMPTA", false},
        {"Fournisseurs", "Fournisseurs", "Donnees\\Fournisseurs.txt", "Fournisseurs.txt", "COMPTA", true},
        {"Imputations", "Imputations", "Donnees\\Imputations.txt", "Imputations.txt", "COMPTA", true},
        {"OpComptables", "Opérations comptables", "Donnees\\OpComptables.txt", "OpComptables.txt", "COMPTA", true},
        {"SuiviCommercial", "Suivi commercial", "Donnees\\SuiviCommercial.txt", "SuiviCommercial.txt", "SUIVI", true},
        {"CatalogueWeb", "Catalogue web", "Donnees\\CatalogueWeb.txt", "CatalogueWeb.txt", "WEB", true},
        {"EntreesStock", "Entrées de stock", "Donnees\\EntreesStock.txt", "EntreesStock.txt", "STOCK", true},
        {"SortiesStock", "Sorties de stock", "Donnees\\SortiesStock.txt", "SortiesStock.txt", "STOCK", true},
        {"DevisArticles", "Devis d'articles", "Donnees\\DevisArticles.txt", "DevisArticles.txt", "STOCK", true},
        {"LignesStock", "Lignes de stock", "Donnees\\LignesStock", "LignesStock", "STOCK", false},
        {"MateriauxMetres", "Matériaux", "Donnees\\MateriauxMetres.txt", "MateriauxMetres.txt", "IMPORTS", true},
        {"DevisProDevis", "Devis Pro-Devis", "Donnees\\DevisProDevis.txt", "DevisProDevis.txt", "IMPORTS", true},
    };
    // Has to stop the test on a difference, since the loop below indexes the expected list with
    // the position in the loaded one.
    ASSERT_EQ(tables.Count(), std::size(attendus));
    for (qsizetype i = 0; i < tables.Count(); ++i) {
        const Attendu& a = attendus[i];
        const ClassTable& t = *tables.at(i);
        EXPECT_EQ(t.NomTable, a.nom);
        EXPECT_EQ(t.Libelle, a.libelle) << a.nom;
        EXPECT_EQ(t.NomFichier, a.fichier) << a.nom;
        // A treasury entry names a tab of the treasury window, not a file.
        EXPECT_EQ(t.dossier, t.NomFichier.startsWith("TRESORERIE:") ? "" : "Donnees") << a.nom;
        EXPECT_EQ(t.BasenameFichier, a.base) << a.nom;
        EXPECT_EQ(t.categorie, a.categorie) << a.nom;
        EXPECT_EQ(t.TypeIHMcategorie, "ARBRE") << a.nom;
        EXPECT_TRUE(t.DossierCategOuvert) << a.nom;
        EXPECT_EQ(t.IsPere, a.pere) << a.nom;
        EXPECT_TRUE(t.Modification) << a.nom;
    }
    EXPECT_EQ(tables.Item("Clients")->lib_categorie, "Fichiers");
    EXPECT_EQ(tables.Item("Factures")->lib_categorie, "Ventes");
}

TEST_F(Demo, DataFilesMatchTheTables) {
    Charge();
    // With no tables the loops below would check nothing and the test would pass.
    ASSERT_FALSE(tables.isEmpty());
    const QRegularExpression cle(QStringLiteral("^\\d{7}$"));
    const QString compteur = Codec::DepuisAnsi(Octets("nofileinstance"));
    ASSERT_TRUE(compteur.startsWith("NO_INSTANCE\t")) << compteur.toStdString();
    // The prefix "NO_INSTANCE" and its tab take 12 characters; what follows is the last number
    // given out. A text that is no number would read as 0, and every positive number found would
    // then exceed it.
    const int dernier = compteur.mid(12).trimmed().toInt();
    // One set for the whole demo: a number may be used once across all tables, attachments and
    // child files, not once per table.
    QSet<QString> instances;
    // Takes a number as used: seven digits, not above the counter, not met before. With a counter
    // of 0000120, "0000121" fails, and so does a second "0000045". It goes on after a failure, so
    // one run reports every bad number.
    const auto numero = [&](const QString& n, const QString& ou) {
        EXPECT_TRUE(cle.match(n).hasMatch()) << ou.toStdString() << ": " << n.toStdString();
        EXPECT_LE(n.toInt(), dernier) << ou.toStdString();
        EXPECT_FALSE(instances.contains(n)) << ou.toStdString() << ": " << n.toStdString();
        instances.insert(n);
    };

    // A table file: the header of its table's fields, then rows of as many values, keyed.
    // The records of a child-record table are keyed by the numbers their parents' cells
    // hold (cles_comptees); the one record of a one-record table by "0000001".
    QStringList tables_infos;
    // Declared before it is assigned because the function calls itself for child tables and needs
    // a name to capture.
    std::function<void(const ClassTable&, const QString&, bool)> verifie;
    verifie = [&](const ClassTable& table, const QString& relatif, bool cles_comptees) {
        const QByteArray octets = Octets(relatif);
        // Inside this function a failed assertion ends only the current file; the walk goes on
        // with the next one.
        ASSERT_FALSE(octets.isEmpty()) << relatif.toStdString();
        // A table that child-record cells link to is written back whole from its copy in
        // memory, each row ending with CRLF: shipped so, a walk that saves it leaves it as it
        // was. The other tables end on their last row.
        EXPECT_EQ(octets.endsWith("\r\n"), cles_comptees) << relatif.toStdString();
        // Equal counts mean that no line ends with a bare LF, which the split on CRLF below would
        // leave inside a value.
        EXPECT_EQ(octets.count('\n'), octets.count("\r\n")) << relatif.toStdString();
        QStringList lignes = Codec::DepuisAnsi(octets).split("\r\n");
        // The final CRLF makes the split yield an empty last piece, which is no row. The header is
        // kept even if it stands alone.
        if (cles_comptees && lignes.size() > 1 && lignes.last().isEmpty()) lignes.removeLast();
        QStringList noms;
        for (const auto& a : table.ListeAttribut) noms << a->Nom;
        // The names come in field order and start with the internal key, so the header also fixes
        // the column in which each value is looked up.
        EXPECT_EQ(lignes.at(0), "EnTeTe:" + noms.join('\t')) << relatif.toStdString();
        EXPECT_GT(lignes.size(), 1) << relatif.toStdString();
        for (qsizetype i = 1; i < lignes.size(); ++i) {
            const QStringList valeurs = lignes.at(i).split('\t');
            // Must stop here when the count is wrong, as the cells below are read by field
            // position.
            ASSERT_EQ(valeurs.size(), noms.size()) << relatif.toStdString() << " ligne " << i;
            // Title and sub-total rows carry their marker instead of a number.
            if (table.GestionTitres && valeurs.at(0) == "TiTrE:") continue;
            if (table.GestionSsTotaux && valeurs.at(0) == "SsToTaUx:") continue;
            // Three kinds of key: the fixed one repeats from file to file and is therefore not
            // entered in the set; a linked record's key must already be there from its parent's
            // cell; any other key is new and is entered now.
            if (table.IsUneSeuleInstance) EXPECT_EQ(valeurs.at(0), "0000001") << relatif.toStdString();
            else if (cles_comptees) EXPECT_TRUE(instances.contains(valeurs.at(0))) << relatif.toStdString();
            else numero(valeurs.at(0), relatif);
            for (const auto& a : table.ListeAttribut) {
                if (a->TypeAttr.startsWith("INFOS:")) {
                    // A child-record cell names its record by the number after its "|".
                    const QString valeur = valeurs.at(a->indice - 1);
                    ASSERT_TRUE(valeur.contains('|')) << valeur.toStdString();
                    // Takes what follows the last pipe, so the label before it may hold pipes too:
                    // "Martin|0000012" gives 0000012.
                    numero(valeur.section('|', -1), relatif);
                    // Cuts the six characters of "INFOS:" to get the table name, and lists each
                    // table once however many cells link to it.
                    if (!tables_infos.contains(a->TypeAttr.mid(6))) tables_infos << a->TypeAttr.mid(6);
                }
                if (a->TypeAttr.startsWith("COURBE")) {
                    // A curve cell names the picture its record's curve is drawn into.
                    if (!valeurs.at(a->indice - 1).isEmpty()) numero(valeurs.at(a->indice - 1), relatif);
                    continue;
                }
                if (a->TypeAttr.startsWith("PHOTO")) {
                    // A picture cell names its attachment (a picture or a PDF) and its thumbnail
                    // in the folder's Photos.
                    const QString valeur = valeurs.at(a->indice - 1);
                    if (valeur.isEmpty()) continue;
                    numero(valeur, relatif);
                    // Number 0000123 in a table of Donnees gives the base Donnees\Photos\P0000123.
                    const QString base = table.dossier + "\\Photos\\P" + valeur;
                    // Fails only when both forms are missing; one of the two is enough. The
                    // thumbnail below is a jpg in either case.
                    EXPECT_FALSE(Octets(base + ".jpg").isEmpty() && Octets(base + ".pdf").isEmpty()) << valeur.toStdString();
                    EXPECT_FALSE(Octets(base + "T.jpg").isEmpty()) << valeur.toStdString();
                    continue;
                }
                if (a->TypeAttr.startsWith("ZONE_CARTO")) {
                    // A plan cell names its plan picture, "PL" and its number, in the folder's Photos.
                    const QStringList plan = valeurs.at(a->indice - 1).split(':');
                    // A cell without a number or without an extension names no plan and is
                    // accepted.
                    if (plan.size() < 2 || plan.at(0).isEmpty()) continue;
                    numero(plan.at(0), relatif);
                    EXPECT_FALSE(Octets(table.dossier + "\\Photos\\PL" + plan.at(0) + '.' + plan.at(1)).isEmpty());
                    continue;
                }
                if (!a->TypeAttr.startsWith("TABLE:")) continue;
                // A child-table cell names the file of its rows beside the parent's file.
                const QString valeur = valeurs.at(a->indice - 1);
                ASSERT_TRUE(valeur.startsWith('|')) << valeur.toStdString();
                numero(valeur.mid(1), relatif);
                // Takes only the second part of the type, so anything after a further colon does
                // not disturb the table name.
                const auto& fils = *tables.Item(a->TypeAttr.section(':', 1, 1));
                // The child's file name is its table's base name with the number appended, as in
                // Donnees\AchatsDevis0000012. The call repeats the whole check on that file and so
                // reaches the children of children; its keys are new numbers, hence the false.
                verifie(fils, table.dossier + "\\" + fils.BasenameFichier + valeur.mid(1), false);
            }
        }
    };
    // Two tables may show the rows of one file (the clients' grid and their record windows):
    // the file is checked once.
    QSet<QString> fichiers_vus;
    for (const auto& table : tables) {
        // Every table must have at least one field besides the internal key.
        ASSERT_GT(table->ListeAttribut.Count(), 1) << table->NomTable.toStdString();
        // A treasury entry opens the treasury window on a tab: it has no file.
        if (table->IsPere && !table->NomFichier.startsWith("TRESORERIE:") && !fichiers_vus.contains(table->NomFichier)) {
            fichiers_vus.insert(table->NomFichier);
            verifie(*table, table->NomFichier, false);
        }
    }
    // Has to come after the walk above: the keys of these records are looked up among the numbers
    // that their parents' cells entered.
    for (const QString& nom : tables_infos) verifie(*tables.Item(nom), tables.Item(nom)->NomFichier, true);
}

TEST_F(Demo, UsersFileHoldsOnlyTheDefaultUser) {
    // Undoes the two steps of the writing in reverse: bytes to text, then decryption.
    const QString clair = chryptage::DechrypteTexteA(Codec::DepuisAnsi(Octets("password.dat")));
    const QStringList lignes = clair.split("\r\n");
    // The text has three lines, the second one empty, and its final CRLF adds an empty fourth
    // piece.
    ASSERT_EQ(lignes.size(), 4) << clair.toStdString();
    // The third line reads USER, DEFAUT, then the password field, which is number 2 when counting
    // from 0.
    const QString champ = lignes.at(2).section('\t', 2, 2);
    EXPECT_TRUE(mot_de_passe::IsMotDePasseHache(champ));
    // The hash found in the file is put back into the expected text, so everything around it is
    // compared exactly without knowing the hash beforehand.
    EXPECT_EQ(clair, TexteUtilisateurs(champ));
    // From here on the password functions read the copied file themselves, through the application
    // folder set in SetUp.
    EXPECT_EQ(mot_de_passe::ListeUtilisateurs(), "DEFAUT\r\n");
    EXPECT_TRUE(mot_de_passe::VerifieMotDePasse("DEFAUT", ""));
    EXPECT_TRUE(mot_de_passe::IsSuperUtilisateur("DEFAUT"));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}
