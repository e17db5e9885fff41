// The DESC_GRAPHIQUE field value read and written back.
#include "charts/calcul/ValeurDescGraphique.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(ValeurDescGraphique, ReadAndWrittenBack) {
    const struct {
        const char* texte;
        QStringList items;  // date, amount, category, table, name, colour
        bool complete;
        const char* reecrit;  // with the table when it is complete
    } cas[] = {
        {"GRAPHIQUE:DATE;MONTANT;ETAT:CLIENTS;NOM;COULEUR",
         {"DATE", "MONTANT", "ETAT", "CLIENTS", "NOM", "COULEUR"},
         true,
         "GRAPHIQUE:DATE;MONTANT;ETAT:CLIENTS;NOM;COULEUR"},
        {"GRAPHIQUE:DATE;MONTANT;ETAT:CLIENTS;NOM;", {"DATE", "MONTANT", "ETAT", "CLIENTS", "NOM", ""}, false,
         "GRAPHIQUE:DATE;MONTANT;ETAT:;;"},
        {"GRAPHIQUE:;;:;;", {"", "", "", "", "", ""}, false, "GRAPHIQUE:;;:;;"},
        {"", {"", "", "", "", "", ""}, false, "GRAPHIQUE:;;:;;"},
        {"GRAPHIQUE:DATE;M;C", {"", "", "", "", "", ""}, false, "GRAPHIQUE:;;:;;"},
        {"GRAPHIQUE:A:B:C:D", {"", "", "", "", "", ""}, false, "GRAPHIQUE:;;:;;"},
        {"AUTRE:D;M:T;N;K", {"D", "M", "", "T", "N", "K"}, true, "GRAPHIQUE:D;M;:T;N;K"},
    };
    for (const auto& c : cas) {
        const auto v = ValeurDescGraphique::Lit(c.texte);
        EXPECT_EQ(QStringList({v.date, v.montant, v.categ, v.table, v.attr_nom, v.attr_couleur}), c.items) << c.texte;
        EXPECT_EQ(v.TableComplete(), c.complete) << c.texte;
        EXPECT_EQ(v.Ecrit(v.TableComplete()), c.reecrit) << c.texte;
    }
    EXPECT_EQ(ValeurDescGraphique::Lit("GRAPHIQUE:D;M;C:T;N;K").Ecrit(false), "GRAPHIQUE:D;M;C:;;");
}

} // namespace
