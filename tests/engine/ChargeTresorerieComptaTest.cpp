// The treasury description and the tables of the accounting export.
#include "tests/engine/ChargeAppliFixture.h"

namespace {

using appli_test::ChargeAppli;
using Tresorerie = ChargeAppli;
using Compta = ChargeAppli;

using ListeTresorerie = ListePartagee<std::shared_ptr<ClassDescTresorerie>>;

// Each description as "table/date/label/amount/payments/number".
QStringList Descriptions(const ListeTresorerie& l) {
    // Empty fields keep their slash, so a value stored in the wrong field shows up:
    // "REMISES/Date//Montant//" has a date and an amount but no label, payments or number.
    QStringList t;
    for (const auto& d : l)
        t << QStringList({d->NomTable, d->AttrDate, d->AttrLib, d->AttrTTC, d->AttrReglements, d->AttrPiece}).join('/');
    return t;
}

// The copy keeps order, duplicates and empty names, so the comparisons below also catch an entry
// added for an empty piece of text.
QStringList Noms(const ListePartagee<QString>& l) {
    QStringList t;
    for (const QString& s : l) t << s;
    return t;
}

} // namespace

// After the title come receipts, expenses, deposits and statements, in that order. "|" separates
// the tables of one field and ":" the parts of one table.
TEST_F(Tresorerie, FourListsOfTablesAndTheirFields) {
    EXPECT_TRUE(Charge({"TRESORERIE", "Trésorerie 2024", "VENTES:DATE:CLIENT:TTC:REGL|AVOIRS:DATE:LIB:MONTANT:REGL:NUM:x",
                        "ACHATS:Date:Fournisseur:TTC:Reglements", "REMISES:Date:Montant:a:b:c",
                        "RELEVES:DateOp:Montant|BANQUE2:D:M"}));
    EXPECT_TRUE(appli.Tresorerie);
    EXPECT_EQ(appli.TitreTresorerie, "Trésorerie 2024");
    // The sixth part is optional and stays empty for VENTES. A seventh, the "x" of AVOIRS, is
    // ignored rather than refused.
    EXPECT_EQ(Descriptions(appli.DescTresRecette),
              QStringList({"VENTES/DATE/CLIENT/TTC/REGL/", "AVOIRS/DATE/LIB/MONTANT/REGL/NUM"}));
    EXPECT_EQ(Descriptions(appli.DescTresDepense), QStringList({"ACHATS/Date/Fournisseur/TTC/Reglements/"}));
    // Deposits and statements keep table, date and amount only.
    EXPECT_EQ(Descriptions(appli.DescDepots), QStringList({"REMISES/Date//Montant//"}));
    // The third part of a three-part entry is the amount, not the label: "BANQUE2:D:M" puts M
    // after the empty label.
    EXPECT_EQ(Descriptions(appli.DescReleveBanque), QStringList({"RELEVES/DateOp//Montant//", "BANQUE2/D//M//"}));
}

TEST_F(Tresorerie, SwitchFieldAndEmptyLists) {
    droits = {"TRESO"};
    // No switch field or OUI turns the module on and NON turns it off. Other values name a right
    // the user must hold, and a leading "!" reverses the test: with only TRESO held, COMPTA gives
    // false and !COMPTA true.
    const std::pair<QStringList, bool> cas[] = {
        {{}, true}, {{"OUI"}, true}, {{"NON"}, false}, {{"TRESO"}, true}, {{"COMPTA"}, false}, {{"!COMPTA", "x"}, true},
    };
    for (const auto& [interrupteur, attendu] : cas) {
        SCOPED_TRACE(interrupteur.join(' ').toStdString());
        QStringList champs = {"TRESORERIE", "Trésorerie", "", "", "", ""};
        // The first case appends nothing, so its line ends at the sixth field. That differs from a
        // switch field that is present.
        champs << interrupteur;
        EXPECT_TRUE(Charge(champs.join('\t')));
        EXPECT_EQ(appli.Tresorerie, attendu);
        for (const ListeTresorerie* l : {&appli.DescTresRecette, &appli.DescTresDepense, &appli.DescDepots,
                                         &appli.DescReleveBanque})
            EXPECT_TRUE(l->isEmpty());
    }
}

TEST_F(Tresorerie, SecondLineReplacesTheFirstsLists) {
    EXPECT_TRUE(Charge({"TRESORERIE", "Un", "A:D:L:T:R", "B:D:L:T:R", "C:D:T", "E:D:T"}));
    // Keeps hold of the first list across the second load. If loading emptied a shared list in
    // place, the count checked at the end would be 0 instead of 1.
    const ListeTresorerie ancienne = appli.DescTresRecette;
    EXPECT_TRUE(Charge({"TRESORERIE", "Deux", "", "F:D:L:T:R", "", ""}));
    EXPECT_EQ(appli.TitreTresorerie, "Deux");
    EXPECT_TRUE(appli.DescTresRecette.isEmpty());
    EXPECT_EQ(Descriptions(appli.DescTresDepense), QStringList({"F/D/L/T/R/"}));
    EXPECT_TRUE(appli.DescDepots.isEmpty());
    // The first line's list is left to whoever holds it.
    EXPECT_EQ(ancienne.Count(), 1);
}

TEST_F(Tresorerie, LoadErrors) {
    // Receipts and expenses need at least five parts, deposits and statements three, and all four
    // list fields must be present even when empty. A completely empty field is a valid empty list,
    // but "|E:D:T" splits into an empty entry followed by a good one and fails.
    const QStringList erreurs[] = {
        {"TRESORERIE", "T", "", "", ""},                      // field 5 missing
        {"TRESORERIE", "T", "A:D:L:T", "", "", ""},           // a receipt of four parts
        {"TRESORERIE", "T", "", "A:D:L:T:R||B:D:L:T:R", "", ""}, // an empty entry
        {"TRESORERIE", "T", "", "", "C:D", ""},               // a deposit of two parts
        {"TRESORERIE", "T", "", "", "", "|E:D:T"},
    };
    for (const QStringList& l : erreurs) EchecChargement(l);

    // The steps before the failure were carried out.
    EchecChargement({"TRESORERIE", "Titre", "A:D:L:T:R", "B:D:L"});
    // Fields are applied from left to right with no rollback: the title and the one receipt stay,
    // and "B:D:L", short of five parts, adds no expense.
    EXPECT_EQ(appli.TitreTresorerie, "Titre");
    EXPECT_EQ(appli.DescTresRecette.Count(), 1);
    EXPECT_TRUE(appli.DescTresDepense.isEmpty());
}

TEST_F(Tresorerie, LaterPassSkipsOnlyTheMissingItems) {
    // With this pass number, the short entry and the missing sixth field that would fail in the
    // test above are tolerated. "A:D:L" keeps its three parts and leaves the rest empty, and the
    // entry after it is still read.
    etat.Passe = 2;
    EXPECT_TRUE(Charge({"TRESORERIE", "Titre", "A:D:L|B:D:L:T:R", "", "C:D:T"}));
    EXPECT_EQ(Descriptions(appli.DescTresRecette), QStringList({"A/D/L///", "B/D/L/T/R/"}));
    EXPECT_EQ(Descriptions(appli.DescDepots), QStringList({"C/D//T//"}));
    EXPECT_TRUE(appli.DescReleveBanque.isEmpty());
}

TEST_F(Compta, SixListsAppendedInLineOrder) {
    // A wholly empty field adds no name, but a separator yields a name on both of its sides, so
    // "FOURNISSEURS|" gives two entries, the second empty.
    EXPECT_TRUE(Charge({"COMPTA", "Export comptable", "FACTURES|AVOIRS", "ACHATS", "", "CLIENTS", "FOURNISSEURS|", "IMPUT"}));
    EXPECT_TRUE(appli.Compta);
    EXPECT_EQ(appli.TitreCompta, "Export comptable");
    EXPECT_EQ(Noms(appli.ListeTablesRecettes), QStringList({"FACTURES", "AVOIRS"}));
    EXPECT_EQ(Noms(appli.ListeTablesDepenses), QStringList({"ACHATS"}));
    EXPECT_TRUE(appli.ListeTablesOpCompta.isEmpty());
    EXPECT_EQ(Noms(appli.ListeTablesClients), QStringList({"CLIENTS"}));
    EXPECT_EQ(Noms(appli.ListeTablesFourns), QStringList({"FOURNISSEURS", ""}));
    EXPECT_EQ(Noms(appli.ListeTablesImput), QStringList({"IMPUT"}));

    // A second line appends; title and switch are its own.
    EXPECT_TRUE(Charge({"COMPTA", "Compta 2", "|FACTURES2", "", "OD", "", "", "", "NON"}));
    EXPECT_FALSE(appli.Compta);
    EXPECT_EQ(appli.TitreCompta, "Compta 2");
    // Two names were there already, and "|FACTURES2" adds an empty one and FACTURES2, which makes
    // four.
    EXPECT_EQ(Noms(appli.ListeTablesRecettes), QStringList({"FACTURES", "AVOIRS", "", "FACTURES2"}));
    EXPECT_EQ(Noms(appli.ListeTablesOpCompta), QStringList({"OD"}));
    // The empty expenses field of the second line leaves the earlier ACHATS in place.
    EXPECT_EQ(appli.ListeTablesDepenses.Count(), 1);
}

TEST_F(Compta, SwitchPerUserRight) {
    droits = {"COMPTA"};
    // Right names match whatever their case, so "compta" finds COMPTA. The switch is the ninth
    // field here, after the title and six lists.
    const std::pair<const char*, bool> cas[] = {{"OUI", true}, {"NON", false}, {"compta", true}, {"!COMPTA", false}, {"PAIE", false}};
    for (const auto& [valeur, attendu] : cas) {
        SCOPED_TRACE(valeur);
        EXPECT_TRUE(Charge({"COMPTA", "C", "", "", "", "", "", "", valeur}));
        EXPECT_EQ(appli.Compta, attendu);
    }
}

TEST_F(Compta, MissingListIsALoadErrorAfterTheListsBeforeIt) {
    // Seven fields give five lists, so the load stops at the sixth.
    EchecChargement({"COMPTA", "C", "F", "A", "O", "C", "S"});
    EXPECT_EQ(Noms(appli.ListeTablesRecettes), QStringList({"F"}));
    EXPECT_EQ(Noms(appli.ListeTablesFourns), QStringList({"S"}));
    EXPECT_TRUE(appli.ListeTablesImput.isEmpty());
    // The module is on even though the load failed before reaching a switch field.
    EXPECT_TRUE(appli.Compta);
}
