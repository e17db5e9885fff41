// Whole parameter texts through the loader: table keywords, inherited fields, tabs,
// functions, filters and charts, with the rights of the logged-in user from the users file.
#include "core/modele/ClassTable.h"
#include "core/modele/ClassUnGraphique.h"
#include "core/Codec.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/chryptage.h"
#include "core/services/mot_de_passe.h"
#include "core/modele/ClassApplication.h"
#include "engine/ControlBD.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Texts written with "|" in place of TAB and "~" in place of CR LF.
QString Texte(const char* s) {
    QString t = QString::fromUtf8(s);
    t.replace('|', '\t');
    t.replace('~', QStringLiteral("\r\n"));
    return t;
}

// Keeps the two globals it changes, program path and logged-in user, and puts them back at the
// end, so tests that run later in the same process see their former values.
class SchemaTables : public ::testing::Test {
protected:
    DossierTemporaire dossier;
    QString ancien_dossier = G_frmMain().G_AppPath;
    // Read by its initialiser, before the constructor body puts MARTIN in its place.
    QString ancien_utilisateur = MultiUser::G_Utilisateur;
    ClassApplication appli;
    Collection<std::shared_ptr<ClassTable>> tables;
    ControlBD bd;

    SchemaTables() {
        G_frmMain().G_AppPath = dossier.Programme();
        MultiUser::G_Utilisateur = "MARTIN";
        // Makes the rights come from the file written below, not from what an earlier test left in
        // the cache.
        mot_de_passe::VideCache();
        // MARTIN may write COMPTA and only read GERANT.
        const QString utilisateurs =
            "PROFILS_OK_PAR_DEFAUT\t\r\n\r\nUSER\tMARTIN\t\t0\tCOMPTA\tgerant\r\nUSER\tDURAND\t\t0\tGERANT";
        // Letter case carries meaning in this file: a right in capitals, such as COMPTA, gives
        // writing, while MARTIN's lower-case gerant gives reading only. The keyword lines use the
        // same two spellings to ask for one or the other.
        dossier.Ecrit("password.dat", Codec::VersAnsi(chryptage::ChrypteTexteA(utilisateurs)));
    }
    ~SchemaTables() override {
        // The cache would otherwise outlive the folder its rights were read from.
        mot_de_passe::VideCache();
        G_frmMain().G_AppPath = ancien_dossier;
        MultiUser::G_Utilisateur = ancien_utilisateur;
    }

    void Charge(const char* texte) {
        dossier.Ecrit("BD2.bd2", Codec::VersAnsi(Texte(texte)));
        bd.ChargeSchemaBD(appli, tables, "BD2.bd2", Texte("~"));
    }
    // The load ends the program: the text of the one message it showed.
    QString ChargeEchoue(const char* texte) {
        // The count checked below must cover this load alone.
        Repondeur().Vide();
        EXPECT_THROW(Charge(texte), Plateforme::FinProgrammeDemandee) << texte;
        // Exactly one message is expected: the load must stop at the first error and not report it
        // again on the way out.
        EXPECT_EQ(Repondeur().appels.size(), 1) << texte;
        return Repondeur().appels.isEmpty() ? QString() : Repondeur().Dernier().demande.texte;
    }
    ClassTable& Table(const QString& nom) { return *tables.Item(nom); }
};

} // namespace

// One load covers three cases: a plain table used as a template, a table that inherits from it and
// takes most of the keywords, and a view. Expected values follow from MARTIN's rights, COMPTA for
// writing and GERANT for reading, so a change to the users file changes the results here.
TEST_F(SchemaTables, TableBlocksGetTheirKeywordsListsAndRights) {
    Repondeur().Vide();
    Charge("TABLE|Modèle|modele.txt~"
           "ATTRIBUT|Code|Code|CHAINE|10~"
           "ATTRIBUT|Date|Date|DATE|10~"
           "TABLE|Factures|Ventes\\fact.txt|FACT~"
           "HERITAGE_ATTR|modèle~"
           "ATTRIBUT|Montant|Montant|NUMERIQUE|10~"
           "IDENTIFIANT|Code~"
           "CREATION|GERANT~"
           "SUPPRESSION|DEMANDE:GERANT~"
           "DROIT_TABLE|gerant~"
           "TRI_INITIAL|Date|NON~"
           "ONGLET|Lignes|LIGNES|1|GERANT~"
           "ONGLET|Paiements|PAIEMENTS|2|COMPTA~"
           "ONGLET|Caché|CACHE|3|VENTES~"
           "FONCTION|OUTILS|Recalculer|CALCUL_FORMULES|OUI||!COMPTA~"
           "FONCTION|OUTILS|Relancer|RELANCE||GERANT~"
           "FILTRE|Etat|FILTRE_TABLE:ETATS:NOM|Suivi|INVISIBLE~"
           "FILTRE|Agent|FILTRE:AGENT||gerant~"
           "FILTRE_PREDEFINI|Payées|Etat=Payé~"
           "GRAPHIQUE|Ventes|GRAPHIQUE_MENSUEL:Date:Montant|255|Etat=Payé|gerant|Mensuel|Chiffre~"
           "GRAPHIQUE|Ratios|ANALYSE_RATIOS~"
           "TAB_INTERNET|#FFFFFF|2|OUI|NON|Verdana|#336699|COLS|NON~"
           "TABLE|Bilan|bilan.txt|Bilan|PERE|OUI~"
           "DROIT_TABLE|COMPTA~"
           "CREATION|OUI~");
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join('\n').toStdString();
    // The fourth field of a TABLE line, when present, is the key: "Factures" is stored as FACT,
    // while Modèle has no such field and is stored under its title.
    ASSERT_EQ(tables.Keys(), (QStringList{"Modèle", "FACT", "Bilan"}));

    const ClassTable& f = Table("FACT");
    // HERITAGE_ATTR finds Modèle although the line writes "modèle", and the inherited fields take
    // their places before the table's own. Montant therefore comes fourth, after ClE_InTeRnE, Code
    // and Date.
    EXPECT_EQ(f.ListeAttribut.Keys(), (QStringList{"ClE_InTeRnE", "Code", "Date", "Montant"}));
    EXPECT_EQ(f.ListeAttribut.Item("Montant")->indice, 4);
    EXPECT_EQ(f.identifiant, "Code");
    // GERANT is held for reading only.
    EXPECT_FALSE(f.Creation);
    // With the DEMANDE: prefix a missing write right does not turn deletion off, as it does for
    // CREATION. The flag stays on and the right is kept in SuppressionAppliDemande.
    EXPECT_TRUE(f.Suppression);
    EXPECT_EQ(f.SuppressionAppliDemande, "GERANT");
    // DROIT_TABLE asks for gerant in lower case, which MARTIN's reading right satisfies, so the
    // table opens for reading without writing.
    EXPECT_TRUE(f.ModeLecture);
    EXPECT_FALSE(f.ModeEcriture);
    // NON in TRI_INITIAL does not cancel the sort, it only makes it descending.
    EXPECT_TRUE(f.TriInitial);
    EXPECT_FALSE(f.TriInitialAscendant);

    // Three ONGLET lines give two tabs. A reading right is enough for Lignes, Paiements needs
    // COMPTA, and Caché is dropped because MARTIN has no VENTES right.
    ASSERT_EQ(f.ListeOngletsAutoEdit.Count(), 2);
    EXPECT_EQ(f.ListeOngletsAutoEdit.at(0)->NomTable, "LIGNES");
    EXPECT_EQ(f.ListeOngletsAutoEdit.at(1)->Rang, 2);
    ASSERT_EQ(f.ListeFonctions.Count(), 1);
    EXPECT_TRUE(f.ListeFonctions.at(0)->PresentInOngletsFils);
    EXPECT_FALSE(f.ListeFonctions.at(0)->ExecuterQdEnd);
    ASSERT_EQ(f.ListeDesFiltres.Count(), 1);
    EXPECT_TRUE(f.ListeDesFiltres.at(0)->TrierValeurs);
    EXPECT_FALSE(f.ListeDesFiltres.at(0)->FiltreVisible);
    ASSERT_EQ(f.FiltresPredefinis.Count(), 1);
    ASSERT_EQ(f.ListeDesGraphiques.Count(), 2);
    const ClassUnGraphique& g = *f.ListeDesGraphiques.at(0);
    // The id stored is not the keyword of the line. GRAPHIQUE_MENSUEL:Date:Montant is split at
    // ":", its last part becoming the quantity field, and the condition Etat=Payé is split at "=".
    EXPECT_EQ(g.IdGraphique, "MENSUEL_STANDARD");
    EXPECT_EQ(g.NomAttrQte, "Montant");
    EXPECT_EQ(g.CouleurTotal, 255);
    EXPECT_EQ(g.NomAttrCondition, "Etat");
    EXPECT_EQ(g.TitreGraphique, "Mensuel");
    EXPECT_EQ(g.Sommaire, "Chiffre");
    EXPECT_EQ(f.ListeDesGraphiques.at(1)->IdGraphique, "RATIO_MIRVAUD");
    EXPECT_EQ(f.TabInternetPoliceTitre, "Verdana");

    // A view over several tables stays unwritable whatever its later lines say.
    const ClassTable& b = Table("Bilan");
    // MARTIN can write COMPTA, so DROIT_TABLE alone would not explain the missing ModeEcriture.
    // CREATION|OUI still sets its own flag, so Creation being true does not mean the table is
    // writable.
    EXPECT_TRUE(b.ModeLecture);
    EXPECT_FALSE(b.ModeEcriture);
    EXPECT_TRUE(b.Creation);
    EXPECT_FALSE(b.Modification);
}

// The failures fall into three groups: a keyword before any table, an inheritance that cannot be
// done (source declared later, already gone, or bringing X where x exists), and a number that is
// empty or not numeric in ONGLET, GRAPHIQUE and MODE_IHM_FILS. When the failing line ends the text
// without CR LF, the message names no line.
TEST_F(SchemaTables, LoadErrorsOfTableKeywordsNameTheLine) {
    // The messages are compared as they stand, without going through Texte, so their separators
    // are written as real tabs.
    const struct {
        const char* texte;
        const char* message;
    } cas[] = {
        {"IDENTIFIANT|NOM~TABLE|A|a.txt", "Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:IDENTIFIANT\tNOM"},
        {"IDENTIFIANT|NOM", "Erreur lors du chargement du fichier BD2.bd2 (ChargeSchemaBD)"},
        {"TABLE|A|a.txt~HERITAGE_ATTR|B~TABLE|B|b.txt~",
         "Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:HERITAGE_ATTR\tB"},
        // The template of a per-user table is gone once its block is closed.
        {"TABLE|Notes|*USER.txt~ATTRIBUT|A|A|CHAINE|5~TABLE|T|t.txt~HERITAGE_ATTR|Notes~",
         "Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:HERITAGE_ATTR\tNotes"},
        {"TABLE|A|a.txt~ATTRIBUT|X|X|CHAINE|5~TABLE|B|b.txt~ATTRIBUT|x|x|CHAINE|5~HERITAGE_ATTR|A~",
         "Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:HERITAGE_ATTR\tA"},
        {"TABLE|A|a.txt~ONGLET|C|CONTACTS||GERANT~",
         "Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:ONGLET\tC\tCONTACTS\t\tGERANT"},
        {"TABLE|A|a.txt~GRAPHIQUE|V|ANALYSE_RATIOS||Etat=P~",
         "Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:GRAPHIQUE\tV\tANALYSE_RATIOS\t\tEtat=P"},
        {"TABLE|A|a.txt~MODE_IHM_FILS|ONGLETS|large|6000~",
         "Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:MODE_IHM_FILS\tONGLETS\tlarge\t6000"},
    };
    for (const auto& c : cas) {
        // Several cases declare a table A, which must not still be there from the case before.
        tables.Clear();
        EXPECT_EQ(ChargeEchoue(c.texte), c.message) << c.texte;
    }
}

// The value 1 makes the first pass succeed, and "deux" makes each numeric field fail on the
// second. A failing number keeps the value the object already had, and the rest of the same line
// is still read.
TEST_F(SchemaTables, LaterPassesSkipTheFailingStepOnly) {
    Repondeur().Vide();
    Charge("ECLATEUR|X|1;deux~"
           "TABLE|T*X|t*X.txt~"
           "MODE_IHM_FILS|ONGLETS|*X|7000~"
           "ONGLET|Contacts|CONTACTS|*X~"
           "GRAPHIQUE|V|ANALYSE_RATIOS|*X|Etat=P~");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    ASSERT_EQ(tables.Keys(), (QStringList{"T1", "Tdeux"}));
    const ClassTable& un = Table("T1");
    // On the first pass *X becomes 1, a valid number, so the same three lines load completely.
    EXPECT_EQ(un.LargeurFenetreOnglets, 1);
    EXPECT_EQ(un.ListeOngletsAutoEdit.at(0)->Rang, 1);
    EXPECT_EQ(un.ListeDesGraphiques.at(0)->CouleurTotal, 1);
    const ClassTable& deux = Table("Tdeux");
    EXPECT_EQ(deux.ModeIhmFils, "ONGLETS");
    // 8000 appears nowhere in the text and T1 has 1, so this is the value a new table starts with.
    // The height after it on the line is still read.
    EXPECT_EQ(deux.LargeurFenetreOnglets, 8000);
    EXPECT_EQ(deux.HauteurFenetreOnglets, 7000);
    ASSERT_EQ(deux.ListeOngletsAutoEdit.Count(), 1);
    // The tab is added even though its rank could not be read, and -1 stays as the rank.
    EXPECT_EQ(deux.ListeOngletsAutoEdit.at(0)->Rang, -1);
    ASSERT_EQ(deux.ListeDesGraphiques.Count(), 1);
    EXPECT_EQ(deux.ListeDesGraphiques.at(0)->CouleurTotal, 0);
    // The condition follows the unreadable colour on the line, so finding it here proves that the
    // line was not abandoned.
    EXPECT_EQ(deux.ListeDesGraphiques.at(0)->NomAttrCondition, "Etat");
}
