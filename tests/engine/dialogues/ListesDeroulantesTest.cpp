// Drop-down lists filled from texts, list types and tables.
#include "engine/dialogues/ChoixBD.h"
#include "tests/engine/LecteursFixture.h"

#include <QComboBox>

using namespace lecteurs_test;

namespace {

// Fills combo boxes through ChoixBD from a text, a list type, table columns and a table
// description, then compares all their items with a list. Items copies the texts in order, so one
// comparison covers content, order and count.
QStringList Items(const QComboBox& c) {
    QStringList l;
    for (int i = 0; i < c.count(); ++i) l << c.itemText(i);
    return l;
}

} // namespace

TEST_F(Lecteurs, ComboFromAChoiceTextAndFromAListType) {
    QComboBox combo;
    combo.addItem("ancien");
    ChoixBD(bd).InitComboBox(combo, "a\tcommentaire\r\n\r\nb\r\n");
    // Each line gives an item, cut at its tab. The blank line stays, and the final line break
    // leaves one more empty item.
    EXPECT_EQ(Items(combo), (QStringList{"a", "", "b", ""}));
    ChoixBD(bd).InitComboBox(combo, "");
    EXPECT_EQ(combo.count(), 0);

    struct Cas {
        const char* type;
        QStringList items;
    };
    const Cas cas[] = {
        {"DICO", {}},
        {"DICO:", {}},
        {"DICO:Oui;Non", {"Oui", "Non"}},
        {"AIDE:un;", {"un", ""}},
        {"DICO:x\tnote;;y", {"x", "", "y"}},
    };
    for (const Cas& c : cas) {
        // The old item is added again before each call, so the empty results for "DICO" and
        // "DICO:" prove that the list was cleared.
        combo.addItem("ancien");
        ChoixBD(bd).InitComboBoxWithType(combo, c.type);
        EXPECT_EQ(Items(combo), c.items) << c.type;
    }
}

TEST_F(Lecteurs, ComboFromTableColumns) {
    QComboBox combo;
    // Columns count from 1 with the key first, so "2:3" is Nom and Prenom. They are joined by a
    // space, which stays when the second is empty.
    ChoixBD(bd).InitComboBoxWithBD(combo, clients->NomFichier, "", "2:3", *clients);
    EXPECT_EQ(Items(combo), (QStringList{"Dupont Jean", QString::fromUtf8("Müller Léa"), QString::fromUtf8("Section é "),
                                         "Durand Paul", "<B>Total</B> "}));

    ChoixBD(bd).InitComboBoxWithTable(combo, "Clients:Nom;Ville");
    EXPECT_EQ(Items(combo).at(0), "Dupont Paris");
    EXPECT_EQ(combo.count(), 5);
    ChoixBD(bd).InitComboBoxWithTable(combo, "Clients");
    // Without field names the items are the keys, title and subtotal rows included.
    EXPECT_EQ(Items(combo), (QStringList{"0000012", "0000013", "TiTrE:", "0000014", "SsToTaUx:"}));
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    // An unknown table or field: the message, and the list as it was.
    for (const char* desc : {"Inconnue:Nom", "Clients:Nom;Pays"}) {
        Repondeur().Vide();
        ChoixBD(bd).InitComboBoxWithTable(combo, desc);
        EXPECT_EQ(combo.count(), 5) << desc;
        ASSERT_EQ(Repondeur().appels.size(), 1);
        EXPECT_EQ(Repondeur().Dernier().demande.texte,
                  "Erreur acces table " + QString::fromLatin1(desc).section(':', 0, 0));
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    }
}

