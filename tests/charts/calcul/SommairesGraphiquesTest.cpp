// What the chart window decides before drawing: buttons, tabs, kept rows, cell settings.
#include "charts/calcul/SommairesGraphiques.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/modele/ClassUnGraphique.h"

#include <gtest/gtest.h>

namespace {

// An omitted condition still goes through InitCondition, as a null string, so the charts without a
// filter take the same path as those with one.
std::shared_ptr<ClassUnGraphique> Graphique(const QString& sommaire, const QString& condition = QString()) {
    auto g = std::make_shared<ClassUnGraphique>();
    g->InitDescGraphique(sommaire, "GRAPHIQUE_MENSUEL:DATE");
    g->Sommaire = sommaire;
    g->InitCondition(condition);
    return g;
}

// Cells: 1 key, 2 DATE, 3 ETAT, 4 AGENT, 5 LIGNES (a sub-table), 6 MONTANT.
ClassTable Table() {
    // The position of a name in this list is the position of its cell in the tab-separated rows
    // used below. LIGNES is the one attribute of a TABLO type, which is why "LIGNES.Date" can be
    // resolved while "ETAT.X" is refused.
    ClassTable t;
    t.NomTable = "Factures";
    short i = 0;
    for (const char* nom : {"ClE_InTeRnE", "DATE", "ETAT", "AGENT", "LIGNES", "MONTANT"}) {
        auto a = std::make_shared<ClassAttribut>();
        a->Nom = nom;
        // Pre-increment numbers the cells from 1, so ETAT gets 3, AGENT 4 and LIGNES 5, the values
        // the last checks of this group expect.
        a->indice = ++i;
        a->TypeAttr = QString(nom) == "LIGNES" ? "TABLO:Lignes" : "CHAINE";
        t.ListeAttribut.Add(a, nom);
    }
    return t;
}

TEST(SommairesGraphiques, ButtonsHoldTheDistinctSummariesInOrder) {
    const struct {
        const char* nom;
        QStringList sommaires;
        QStringList boutons;
    } cas[] = {
        {"one summary", {"A", "A"}, {"A", "Vide", "Vide", "Vide", "Vide", "Vide"}},
        {"empty summary", {""}, {"", "Vide", "Vide", "Vide", "Vide", "Vide"}},
        {"two, first appearance", {"B", "A", "B"}, {"B", "A", "Vide", "Vide", "Vide", "Vide"}},
        {"seven", {"1", "2", "3", "4", "5", "6", "7"}, {"1", "2", "3", "4", "5", "6"}},
        {"Vide is a free button", {"Vide", "A"}, {"A", "Vide", "Vide", "Vide", "Vide", "Vide"}},
    };
    // The result has six entries in each case: free places read "Vide" and a seventh distinct
    // summary is dropped. A summary that is itself called "Vide" takes no place, so {"Vide", "A"}
    // puts A on the first button.
    for (const auto& c : cas) {
        ListeGraphiques liste;
        for (const QString& s : c.sommaires) liste << Graphique(s);
        EXPECT_EQ(BoutonsSommaires(liste), c.boutons) << c.nom;
    }
    const ListeGraphiques liste = {Graphique("A"), Graphique("B"), Graphique("A")};
    const auto onglets = OngletsDuSommaire(liste, "A");
    ASSERT_EQ(onglets.size(), 2);
    // This compares the shared pointers: the second tab must be the very chart at position 2 of
    // the list, not an equal copy.
    EXPECT_EQ(onglets.at(1), liste.at(2));
}

TEST(SommairesGraphiques, RowConditionsKeepExactlyTheListedValues) {
    // Each row tests one way of missing "Payé": row 2 differs in case, row 3 has a leading space,
    // row 4 has an empty ETAT, and row 6 stops before the ETAT cell.
    const QStringList lignes = {"1\t\tPayé\tNORD", "2\t\tpayé\tNORD", "3\t\t Payé\tSUD", "4\t\t\tSUD",
                                "5\t\tSoldé\tSUD", "6\t"};
    // An empty list after "=" keeps nothing, not even row 4, whereas "|Payé" lists the empty value
    // and so keeps rows 1 and 4, but not row 6, whose cell is missing. A part with no "=" or with
    // two lifts the whole filter: "ETAT&&AGENT=NORD" keeps all six rows, although AGENT=NORD alone
    // would match just 1 and 2. With two valid parts both must hold: Payé|Soldé leaves 1 and 5,
    // then SUD leaves 5.
    const struct {
        const char* condition;
        QStringList cles;
    } cas[] = {
        {"ETAT=Payé|Soldé", {"1", "5"}},
        {"ETAT=", {}},
        {"ETAT=|Payé", {"1", "4"}},
        {"ETAT", {"1", "2", "3", "4", "5", "6"}},
        {"A=1=2", {"1", "2", "3", "4", "5", "6"}},
        {"ETAT=Payé|Soldé&&AGENT=SUD", {"5"}},
        {"ETAT&&AGENT=NORD", {"1", "2", "3", "4", "5", "6"}},
    };
    const ClassTable t = Table();
    for (const auto& c : cas) {
        const auto g = Graphique("S", QString::fromUtf8(c.condition));
        QStringList cles;
        for (const QString& l : LignesDuGraphique(*g, t, lignes)) cles << l.section('\t', 0, 0);
        EXPECT_EQ(cles, c.cles) << c.condition;
    }
    EXPECT_FALSE(Graphique("S")->IsInListeValeurs(""));

    // An attribute the table lacks gives no rows at all, unlike a malformed condition, and the
    // error text names it.
    QString erreur;
    EXPECT_TRUE(LignesDuGraphique(*Graphique("S", "PAYS=FR"), t, lignes, &erreur).isEmpty());
    EXPECT_TRUE(erreur.contains("PAYS")) << erreur.toStdString();
}

TEST(SommairesGraphiques, CellSettingsOrTheMessageOfAFaultyReference) {
    // The sub-table cases turn on the amount: a date or category inside LIGNES is refused when the
    // amount is a main-table cell, but a date in LIGNES with no amount is accepted.
    const struct {
        const char *date, *montant, *categ, *zoom;
        const char* message;  // empty: accepted
    } cas[] = {
        {"DATE", "MONTANT", "ETAT", "AGENT", ""},
        {"LIGNES.Date", "LIGNES.Prix", "LIGNES.Type", "", ""},
        {"LIGNES.Date", "", "", "", ""},
        {"ETAT.X", "", "", "", "ERREUR: Graphique attr date: ETAT.X, ETAT n'est pas de type TABLO !!"},
        {"DATE", "ETAT.X", "", "", "ERREUR: Graphique attr montant: ETAT.X, ETAT n'est pas de type TABLO !!"},
        {"DATE", "", "AGENT.Y", "", "ERREUR: Graphique attr categ: AGENT.Y, AGENT n'est pas de type TABLO !!"},
        {"LIGNES.Date", "MONTANT", "", "",
         "Erreur utilisation GRAPHIQUE:\r\nLa date est dans le TABLO, mais pas le montant."},
        {"DATE", "MONTANT", "LIGNES.Type", "",
         "Erreur utilisation GRAPHIQUE:\r\nLa catégorie est dans le TABLO, mais pas le montant."},
        {"JOUR", "", "", "", "ERREUR: Graphique: l'attribut JOUR n'existe pas dans la table Factures !!"},
        {"DATE", "", "", "PAYS", "ERREUR: Graphique: l'attribut PAYS n'existe pas dans la table Factures !!"},
    };
    const ClassTable t = Table();
    for (const auto& c : cas) {
        QString message;
        const auto r = ResoudReglages(t, c.date, c.montant, c.categ, c.zoom, message);
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.date << " " << c.montant << " " << c.categ;
        // Settings are returned exactly when the message is empty, so a caller may test either
        // one.
        EXPECT_EQ(r.has_value(), message.isEmpty());
    }
    QString message;
    // A main-table category may go with a date and amount from the sub-table. For a dotted
    // reference the index is that of the TABLO cell, here 5, and the part after the dot is kept as
    // the column name.
    const auto r = ResoudReglages(t, "LIGNES.Date", "LIGNES.Prix", "ETAT", "AGENT", message);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->date.indice, 5);
    EXPECT_TRUE(r->date.dans_tablo);
    EXPECT_EQ(r->montant.colonne, "Prix");
    EXPECT_FALSE(r->categ.dans_tablo);
    EXPECT_EQ(r->categ.indice, 3);
    EXPECT_EQ(r->indice_zoom, 4);
}

} // namespace
