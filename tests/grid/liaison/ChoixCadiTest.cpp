// Rows picked in another table through the real chooser window: added below the current
// row, their unmapped fields given a new row's defaults and their child tables copied, or,
// in the check mode, the grid rebuilt from the ticks.
#include "tests/grid/liaison/LiaisonFixture.h"

#include "core/ClassUneAdresse.h"
#include "grid/ChoixCadi.h"
#include "grid/HoteTableur.h"
#include "grid/liaison/frmEditTableFils.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/support/Modales.h"
#include "controls/ControlBouton.h"
#include "tests/support/Ecran.h"

#include <QDir>

using namespace liaison_test;

namespace {

class HoteChoix : public HoteTableur {
public:
    bool Disponible(Service s) const override { return s == Service::TableFils; }
    void TableFils(const ArgsTableFils& a, ClassUneAdresse& sortie) override { frmEditTableFils::Ouvre(a, sortie); }
};

class Cadi : public Liaison {
protected:
    void SetUp() override {
        Liaison::SetUp();
        G_frmMain().ControlBD = &bd;
        HoteTableur::Installe(&hote);
        ChoixCadi::Installe();
        commande = Table("Commande", {{"Nom"}, {"Prix", "NUMERIQUE"}, {"Lignes", "TABLE:Lignes"}, {"Note", "CHAINE", "à voir"}});
        grille.Initialisation(bd, commande, "", false, false, "SELECT", nullptr, "", -1);
        grille.AddLignes("0000901\tStylo\t3\t|\tancien\r\n0000902\tAgrafe\t1\t|\t\r\n0000903\tStylo\t3\t|\tdouble", false,
                         false, true, true);
        grille.G_DonneesModifies = false;
    }
    void TearDown() override {
        ChoixCadi::Retire();
        HoteTableur::Installe(nullptr);
        G_frmMain().ControlBD = nullptr;
        Liaison::TearDown();
    }
    // Ticks the chooser's rows whose Nom is listed (and unticks the others), then "OK".
    void Coche(const QStringList& noms, QStringList* cochees_avant = nullptr) {
        QuandModale<frmEditTableFils>(&grille, [this, noms, cochees_avant](frmEditTableFils& f) {
            GrilleFlex& g = *f.Tableur->FlexGrid;
            const int nom = articles->ListeAttribut.Item("Nom")->indice;
            for (int r = 1; r < g.Rows(); ++r) {
                if (cochees_avant && g.TextMatrix(r, f.Tableur->ColCadi()) == "1") *cochees_avant << g.TextMatrix(r, nom);
                g.SetTextMatrix(r, f.Tableur->ColCadi(), noms.contains(g.TextMatrix(r, nom)) ? "1" : "0");
            }
            Ecran::Clique(f.Valider);
        });
    }
    QStringList Rangs() {
        QStringList l;
        for (int r = 1; r < grille.FlexGrid->Rows(); ++r) {
            QStringList c;
            for (int k = 2; k <= 5; ++k) c << grille.FlexGrid->TextMatrix(r, k);
            l << c.join(';');
        }
        return l;
    }

    HoteChoix hote;
    std::shared_ptr<ClassTable> commande;
};

TEST_F(Cadi, PickedRowsGoBelowTheCurrentRowWithNewDefaultsAndTheirOwnChildTables) {
    Mode("UN_FICHIER_PAR_FILS");
    grille.FlexGrid->SetRow(1);
    Coche({"Stylo", "Gomme"});
    grille.Callback("CADI:Articles:Nom>Nom;Prix>Prix;Lignes>Lignes");
    const QStringList r = Rangs();
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(r.at(1).section(';', 0, 1), "Stylo;2,5");
    EXPECT_EQ(r.at(2).section(';', 0, 1), "Gomme;1");
    // An unmapped field takes the default a new row takes.
    EXPECT_EQ(r.at(1).section(';', 3), "à voir");
    // The child table is a copy under a new number: the two rows share no file.
    const QString lien = r.at(1).section(';', 2, 2);
    ASSERT_TRUE(lien.contains('|')) << lien.toStdString();
    const QString instance = lien.section('|', 1);
    EXPECT_NE(instance, "0000123");
    // Its rows are the source's, renumbered.
    const QList<QByteArray> copie = Octets("Donnees\\Lignes" + instance).split('\n');
    const QList<QByteArray> origine = Octets("Donnees\\Lignes0000123").split('\n');
    ASSERT_EQ(copie.size(), origine.size());
    EXPECT_EQ(copie.at(1).mid(copie.at(1).indexOf('\t')), origine.at(1).mid(7));
    EXPECT_TRUE(grille.G_DonneesModifies);
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    // Cancel, or nothing ticked: nothing changes.
    grille.G_DonneesModifies = false;
    Coche({});
    grille.Callback("CADI:Articles:Nom>Nom");
    QuandModale<frmEditTableFils>(&grille, [](frmEditTableFils& f) { Ecran::Clique(f.Quitter); });
    grille.Callback("CADI:Articles:Nom>Nom");
    grille.Callback("cadi:Articles:Nom>Nom");
    grille.Callback("CADI:Articles");
    EXPECT_EQ(Rangs().size(), 5);
    EXPECT_FALSE(grille.G_DonneesModifies);

    grille.Callback("CADI:Inconnue:Nom>Nom");
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Erreur Callback Fonction");
}

TEST_F(Cadi, CheckModeRebuildsTheGridFromTheTicks) {
    QStringList cochees;
    Coche({"Stylo", "Cahier"}, &cochees);
    grille.Callback("CADI_CHECK:Articles:Nom>Nom");
    // The rows present came up ticked; Stylo's two rows both come back with their own texts,
    // Agrafe (no source row) goes, Cahier comes in.
    EXPECT_EQ(cochees, QStringList{"Stylo"});
    const QStringList r = Rangs();
    ASSERT_EQ(r.size(), 3);
    EXPECT_TRUE(r.at(0).startsWith("Stylo;3;") && r.at(0).endsWith(";ancien")) << r.at(0).toStdString();
    EXPECT_TRUE(r.at(1).startsWith("Stylo;3;") && r.at(1).endsWith(";double")) << r.at(1).toStdString();
    // A new row: its unmapped fields as a new row has them.
    EXPECT_EQ(r.at(2).section(';', 0, 0), "Cahier");
    EXPECT_EQ(r.at(2).section(';', 3), "à voir");
    EXPECT_TRUE(grille.G_DonneesModifies);

    // OK with nothing ticked empties the grid.
    Coche({});
    grille.Callback("CADI_CHECK:Articles:Nom>Nom");
    EXPECT_EQ(grille.GetNbLignes(), 0);
}

} // namespace

// A picture taken along with a picked row: its value names a file only when it is a plain
// name; one that climbs out of the pictures' folder brings nothing along.
TEST_F(Cadi, APictureValueThatIsNoPlainNameBringsNoFile) {
    auto images = Table("Images", {{"Nom"}, {"Photo", "PHOTO"}});
    auto album = Table("Album", {{"Nom"}, {"Photo", "PHOTO"}});
    Pose("Donnees/Images", "EnTeTe:ClE_InTeRnE\tNom\tPhoto\r\n0000001\tStylo\t0000007\r\n"
                           "0000002\tGomme\t/../../../dehors\r\n");
    Pose("Donnees/Photos/P0000007.jpg", "photo 7");
    Pose("dehors.jpg", "SECRET");
    // A folder of that name lets "P" and a climbing value reach the disk.
    ASSERT_TRUE(QDir().mkpath(Local("Donnees/Photos/P")));
    grille.Initialisation(bd, album, "", false, false, "SELECT", nullptr, "", -1);
    QuandModale<frmEditTableFils>(&grille, [](frmEditTableFils& f) {
        GrilleFlex& g = *f.Tableur->FlexGrid;
        for (int r = 1; r < g.Rows(); ++r) g.SetTextMatrix(r, f.Tableur->ColCadi(), "1");
        Ecran::Clique(f.Valider);
    });
    grille.Callback("CADI:Images:Nom>Nom;Photo>Photo");
    ASSERT_EQ(grille.FlexGrid->Rows(), 3) << Repondeur().Textes().join('|').toStdString();
    QStringList copies;
    for (const QString& f : Fichiers("Donnees/Photos")) copies << QString::fromLatin1(Octets("Donnees/Photos/" + f));
    copies.sort();
    EXPECT_EQ(copies, QStringList({"photo 7", "photo 7"}));
}
