// Whole parameter texts through the loader: field lines, field keywords, buttons and
// formulas as the main window gets them.
#include "core/modele/ClassTable.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassBouton.h"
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
    // Both marks are replaced wherever they stand, so a test text cannot contain a literal "|" or
    // "~" as data.
    QString t = QString::fromUtf8(s);
    t.replace('|', '\t');
    t.replace('~', QStringLiteral("\r\n"));
    return t;
}

// Each test gets its own folder, application, table collection and loader. The program path and
// the logged-in user are globals, and the password cache lives outside the fixture too, so the
// constructor sets all three before a test body runs.
class SchemaChamps : public ::testing::Test {
protected:
    DossierTemporaire dossier;
    // Initialised before the constructor body runs, so it holds the path from before the fixture
    // replaces it.
    QString ancien_dossier = G_frmMain().G_AppPath;
    ClassApplication appli;
    Collection<std::shared_ptr<ClassTable>> tables;
    ControlBD bd;

    SchemaChamps() {
        G_frmMain().G_AppPath = dossier.Programme();
        MultiUser::G_Utilisateur = "MARTIN";
        // Rights kept from an earlier test would hide the users file written just below.
        mot_de_passe::VideCache();
        // MARTIN holds COMPTA and DURAND holds no right. The tests get opposite results from the
        // same keyword lines by switching between the two names.
        const QString utilisateurs = "PROFILS_OK_PAR_DEFAUT\t\r\n\r\nUSER\tMARTIN\t\t0\tCOMPTA\r\nUSER\tDURAND\t\t0";
        dossier.Ecrit("password.dat", Codec::VersAnsi(chryptage::ChrypteTexteA(utilisateurs)));
    }
    ~SchemaChamps() override {
        mot_de_passe::VideCache();
        G_frmMain().G_AppPath = ancien_dossier;
    }

    void Ecrit(const QString& relatif, const char* texte) { dossier.Ecrit(relatif, Codec::VersAnsi(Texte(texte))); }
    void Charge(const char* texte) {
        Ecrit("BD2.bd2", texte);
        bd.ChargeSchemaBD(appli, tables, "BD2.bd2", Texte("~"));
    }
    // The load ends the program: the text of the one message it showed.
    QString ChargeEchoue(const char* texte) {
        // Earlier messages are dropped first, so the text returned can only come from this load.
        Repondeur().Vide();
        EXPECT_THROW(Charge(texte), Plateforme::FinProgrammeDemandee);
        // With no message shown, a null string comes back and the caller's comparison fails,
        // instead of Dernier() being asked for a call that does not exist.
        return Repondeur().appels.isEmpty() ? QString() : Repondeur().Dernier().demande.texte;
    }
    ClassTable& Table(const QString& nom) { return *tables.Item(nom); }
    ClassAttribut& Champ(const QString& table, const QString& nom) { return *Table(table).ListeAttribut.Item(nom); }
};

} // namespace

// LISTE_ATTR:Mois:Nom makes one field per name found in Mois.txt, and both FORMULE lines apply to
// that whole group. RANG_ATTR then moves the last field, Fev, in front of Client, OBLIGATOIRE acts
// on the moved field, and SURCHARGE_ATTR goes back to Client so that LG_ATTR changes its width.
TEST_F(SchemaChamps, TablesGetTheirFieldsButtonsFormulasAndRightsResolved) {
    // "jan" differs from "Jan" only by case and makes no third field.
    Ecrit("Mois.txt", "EnTeTe:ClE_InTeRnE|Nom~0000001|Jan~0000002|Fev~0000003|jan");
    Charge("TABLE|Mois|Mois.txt~"
           "ATTRIBUT|Nom|Nom|CHAINE|10~"
           "TABLE|Ventes|Ventes.txt~"
           "ATTRIBUT|Client|Client|TABLE:Clients:OUI|20~"
           "VISIBLE|COMPTA~"
           "LIB_ATTR|Acheteur|!COMPTA~"
           "BOUTON|A_LA_SUITE|Voir|OUVRIR:|GERANT~"
           "ATTRIBUT|Modèle|LISTE_ATTR:Mois:Nom|NUMERIQUE|8~"
           "FORMULE|FORMULE:Client*2||COMPTA~"
           "FORMULE|FORMULE:Client*3||GERANT~"
           "RANG_ATTR|Client~"
           "OBLIGATOIRE|OUI~"
           "SURCHARGE_ATTR|client~"
           "LG_ATTR|25~");

    ASSERT_EQ(tables.Keys(), QStringList({"Mois", "Ventes"}));
    EXPECT_EQ(Table("Ventes").ListeAttribut.Keys(), QStringList({"ClE_InTeRnE", "Fev", "Client", "Jan"}));
    // The move renumbers the fields: indice follows the final order 1 to 4, not the order of the
    // lines.
    QList<short> indices;
    for (const auto& a : Table("Ventes").ListeAttribut) indices << a->indice;
    EXPECT_EQ(indices, QList<short>({1, 2, 3, 4}));

    const ClassAttribut& client = Champ("Ventes", "Client");
    EXPECT_EQ(client.TypeAttr, "TABLE:Clients");
    EXPECT_TRUE(client.TableIncustree);
    EXPECT_TRUE(client.Visible);
    // MARTIN holds COMPTA, so the "!COMPTA" condition fails and the label of the ATTRIBUT line
    // stays.
    EXPECT_EQ(client.Libelle, "Client");
    // LG_ATTR 25 is stored as 25 * 100 = 2500 and replaces the 20 of the ATTRIBUT line.
    EXPECT_EQ(client.LargeurChamp, 2500);
    ASSERT_EQ(client.ListeBoutons.Count(), 1);
    // MARTIN does not hold GERANT, yet the button is loaded: its right is stored with it, whereas
    // a formula with a missing right is dropped during the load.
    EXPECT_EQ(client.ListeBoutons.at(0)->AppliDroit, "GERANT");
    // Client was second, after ClE_InTeRnE, when the BOUTON line was read. The later move puts
    // Client third, but the button keeps 2.
    EXPECT_EQ(client.ListeBoutons.at(0)->NoAttrAssocie, 2);

    // The moved field is a copy: its own formula list holding the formula that the
    // generated fields shared.
    const ClassAttribut& fev = Champ("Ventes", "Fev");
    const ClassAttribut& jan = Champ("Ventes", "Jan");
    // OBLIGATOIRE comes after RANG_ATTR, so it reaches the moved field and not Jan, although both
    // came from the same line.
    EXPECT_TRUE(fev.Obligatoire);
    EXPECT_FALSE(jan.Obligatoire);
    ASSERT_EQ(fev.ListeFormules.Count(), 1);
    ASSERT_EQ(jan.ListeFormules.Count(), 1);
    EXPECT_EQ(fev.ListeFormules.at(0)->Formule, "Client*2");
    EXPECT_EQ(fev.ListeFormules.at(0), jan.ListeFormules.at(0));
    EXPECT_FALSE(fev.DescInternet->SurInternet);
}

TEST_F(SchemaChamps, RightsFollowTheLoggedInUser) {
    // Must precede Charge, because rights are resolved while the lines are read.
    MultiUser::G_Utilisateur = "DURAND";
    Charge("TABLE|Ventes|Ventes.txt~"
           "ATTRIBUT|Client|Client|CHAINE|20~"
           "VISIBLE|COMPTA~"
           "LIB_ATTR|Acheteur|!COMPTA~"
           "MODIFIABLE|COMPTA|OUI~");
    const ClassAttribut& client = Champ("Ventes", "Client");
    EXPECT_FALSE(client.Visible);
    EXPECT_EQ(client.Libelle, "Acheteur");
    // MODIFIABLE carries two conditions: the first, COMPTA, decides Creable and fails for DURAND,
    // the second, OUI, decides Modifiable.
    EXPECT_FALSE(client.Creable);
    EXPECT_TRUE(client.Modifiable);
}

TEST_F(SchemaChamps, FieldLinesAndKeywordsThatCannotBeLoadedEndTheProgram) {
    struct Cas {
        const char* texte;
        const char* message;
    };
    // In order: a field keyword before any field, a field before any table, a name already taken
    // apart from case, an IF formula with too few parts, and a width of 328, which times 100 gives
    // 32800, above the 32767 a 16-bit short can hold. The last text has no final CR LF, and its
    // message names no line.
    const Cas cas[] = {
        {"TABLE|T|t.txt~VISIBLE|NON~ATTRIBUT|A|A|CHAINE|5~",
         "Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:VISIBLE|NON"},
        {"ATTRIBUT|A|A|CHAINE|5~TABLE|T|t.txt~", "Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:ATTRIBUT|A|A|CHAINE|5"},
        {"TABLE|T|t.txt~ATTRIBUT|A|A|CHAINE|5~ATTRIBUT|B|a|CHAINE|5~",
         "Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:ATTRIBUT|B|a|CHAINE|5"},
        {"TABLE|T|t.txt~ATTRIBUT|A|A|CHAINE|5~FORMULE|IF:A:B~",
         "Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:FORMULE|IF:A:B"},
        {"TABLE|T|t.txt~ATTRIBUT|A|A|CHAINE|328", "Erreur lors du chargement du fichier BD2.bd2 (ChargeSchemaBD)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        // The cases share one collection and reuse the table name T, so tables left by one load
        // must not reach the next.
        tables.Clear();
        EXPECT_EQ(ChargeEchoue(c.texte), Texte(c.message));
    }
}

// ECLATEUR repeats the block once per value, replacing *X by 10, then by 400. A line that fails on
// the second pass is passed over without a message, and the lines after it still apply.
TEST_F(SchemaChamps, LinesThatFailOnALaterPassOnlyAreSkipped) {
    Charge("ECLATEUR|X|10;400~"
           "TABLE|T*X|t*X.txt~"
           "ATTRIBUT|Prix|Prix|NUMERIQUE|5~"
           "LARGEUR_COLONNE|*X~"
           "UNITE|kg~"
           "UNITE|€~");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    ASSERT_EQ(tables.Keys(), QStringList({"T10", "T400"}));
    EXPECT_EQ(Champ("T10", "Prix").LargeurColonne, 1000);
    EXPECT_EQ(Champ("T10", "Prix").unite, "€");
    // 400 * 100 = 40000 does not fit a 16-bit short, so the LARGEUR_COLONNE line is skipped and
    // the width stays at the 5 * 100 of the ATTRIBUT line.
    EXPECT_EQ(Champ("T400", "Prix").LargeurColonne, 500);
    // The second UNITE line replaces the first, which also shows that reading went on after the
    // failed width.
    EXPECT_EQ(Champ("T400", "Prix").unite, "€");
}
