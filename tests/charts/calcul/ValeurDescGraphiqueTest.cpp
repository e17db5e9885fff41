// The DESC_GRAPHIQUE field value read and written back.
#include "charts/calcul/ValeurDescGraphique.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(ValeurDescGraphique, ReadAndWrittenBack) {
    // Reading needs exactly three parts between colons, otherwise all six items stay empty, as
    // with one part too few or two too many. The leading word is not checked: "AUTRE:..." is read
    // normally and written back as GRAPHIQUE. A missing colour leaves CLIENTS and NOM readable,
    // but the table no longer counts as complete.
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
        // Writing without the table drops its three items together, so the incomplete CLIENTS;NOM;
        // comes back as ";;" and the separators keep the three-part form that reading requires.
        EXPECT_EQ(v.Ecrit(v.TableComplete()), c.reecrit) << c.texte;
    }
    // The argument decides, not the content: a complete table is left out too when the caller
    // passes false.
    EXPECT_EQ(ValeurDescGraphique::Lit("GRAPHIQUE:D;M;C:T;N;K").Ecrit(false), "GRAPHIQUE:D;M;C:;;");
}

TEST(ValeurDescGraphique, TheEditorOffersAttributesByType) {
    // Case matters for some types and not for others: "date" and "couleur" are accepted like their
    // capitals, but "date_maj" is not. A formula or an inherited value is offered as an amount and
    // a category but not as an associated name. In these cases each type offered as a name is also
    // offered as a category, while date and colour types serve for nothing else. TABLO and
    // DESC_GRAPHIQUE types are offered nowhere.
    const struct {
        const char* type;
        bool date, montant, categ, nom, couleur;
    } cas[] = {
        {"DATE", true, false, false, false, false},
        {"date", true, false, false, false, false},
        {"DATE_MAJ", true, false, false, false, false},
        {"date_maj", false, false, false, false, false},
        {"DATE_OPEN", true, false, false, false, false},
        {"NUMERIQUE", false, true, true, true, false},
        {"FORMULE:[A]*2", false, true, true, false, false},
        {"heritage:Clients.Nom", false, true, true, false, false},
        {"CHAINE", false, false, true, true, false},
        {"DICO:Villes", false, false, true, true, false},
        {"LIEN_AIDE:X", false, false, true, true, false},
        {"IF:A", false, false, true, false, false},
        {"USER_MAJ", false, false, true, false, false},
        {"PC_MAJ", false, false, true, false, false},
        {"COULEUR", false, false, false, false, true},
        {"couleur", false, false, false, false, true},
        {"TABLO:Lignes", false, false, false, false, false},
        {"DESC_GRAPHIQUE:Factures", false, false, false, false, false},
    };
    // All five predicates run on each type, so a type that starts to be offered in a second place
    // fails here as well.
    for (const auto& c : cas) {
        EXPECT_EQ(EstAttrDateGraphique(c.type), c.date) << c.type;
        EXPECT_EQ(EstAttrMontantGraphique(c.type), c.montant) << c.type;
        EXPECT_EQ(EstAttrCategGraphique(c.type), c.categ) << c.type;
        EXPECT_EQ(EstAttrNomAssocie(c.type), c.nom) << c.type;
        EXPECT_EQ(EstAttrCouleurAssocie(c.type), c.couleur) << c.type;
    }
}

} // namespace
