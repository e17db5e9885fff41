// A quote of the demo in a record form: its totals come from its lines, its validity from
// its date, and both follow a change of the values.
#include "core/Disque.h"
#include "core/modele/ClassAttribut.h"
#include "grid/ControlTableur.h"
#include "recordform/ControlInfo.h"
#include "tests/support/DemoChargee.h"

#include <QLabel>

namespace {

class FicheDevisDemo : public DemoChargee {
protected:
    QString Texte(const QString& champ) const {
        return f->attribut.value(table->ListeAttribut.Item(champ)->NoWidget)->text();
    }
    int No(const QString& champ) const { return table->ListeAttribut.Item(champ)->indice; }

    std::shared_ptr<ClassTable> table;
    std::unique_ptr<ControlInfo> f;
};

} // namespace

TEST_F(FicheDevisDemo, TheFormulasAndTheDisplayFollowAChange) {
    e.ControlBD = &bd;
    table = *e.G_ListeTables.Find("Devis");
    const auto lu = Disque::LitTexte(dossier.Programme() + "\\Donnees\\Devis.txt");
    ASSERT_TRUE(lu.has_value());
    QString ligne = lu->split("\r\n").value(1);
    ASSERT_TRUE(ligne.startsWith("0000011\t"));
    QString cle = "0000011";
    f = std::make_unique<ControlInfo>();
    f->Initialisation(table, table, QString(), table->dossier);
    f->InitChamps(ligne, true, cle, 12000, 8000);
    ASSERT_FALSE(f->Refusee());

    // The totals from the embedded lines, the validity thirty days after the date.
    EXPECT_EQ(Texte("TotalHT"), "1\u00A0148,00");
    EXPECT_EQ(Texte("TotalTVA"), "229,60");
    EXPECT_EQ(Texte("TotalTTC"), "1\u00A0377,60");
    EXPECT_EQ(Texte("Validite"), "05/02/25");
    EXPECT_EQ(f->GetValAttrGeneral("Lignes.Reference", "STRING", QString()).toString(), "P001, P003, P005");

    f->ChangeValeurAttribut(No("DateDevis"), "10/01/25");
    f->CalculeFormules();
    EXPECT_EQ(Texte("Validite"), "09/02/25");
    EXPECT_TRUE(f->G_DonneesModifies());
    const QStringList valeurs = f->GetChamps().split('\t');
    EXPECT_EQ(valeurs.value(No("Validite") - 1), "09/02/25");
    EXPECT_EQ(valeurs.value(No("Lignes") - 1), "|0000014");
    f.reset();
}

// The quote's record tab has a title band; the delivery record shown next in the same form has
// none, and shows none.
TEST_F(FicheDevisDemo, ARecordWithoutATitleHidesTheBandOfTheOneBefore) {
    e.ControlBD = &bd;
    const auto devis = *e.G_ListeTables.Find("Devis");
    const auto fiche = *e.G_ListeTables.Find("FicheDevis");
    const auto livraison = *e.G_ListeTables.Find("LivraisonDevis");
    const auto lu = Disque::LitTexte(dossier.Programme() + "\\Donnees\\Devis.txt");
    ASSERT_TRUE(lu.has_value());
    QString ligne = lu->split("\r\n").value(1);
    QString cle = "0000011";
    f = std::make_unique<ControlInfo>();
    f->Initialisation(fiche, devis, ligne, devis->dossier);
    f->InitChamps(ligne, true, cle, 12000, 8000);
    EXPECT_TRUE(f->TitreQuillaro->isVisibleTo(f.get()));
    f->ToutEffacer();
    QString vide, instance;
    f->Initialisation(livraison, devis, ligne, devis->dossier);
    f->InitChamps(vide, true, instance, 12000, 8000);
    EXPECT_FALSE(f->TitreQuillaro->isVisibleTo(f.get()));
    EXPECT_FALSE(f->TitreQuillaroShape->isVisibleTo(f.get()));
    f.reset();
}
