// The decisions of a cell click that need no widget.
#include "grid/ClicTableur.h"

#include <gtest/gtest.h>

using namespace ClicTableur;

namespace {

// Action and editor are separate expectations because one does not follow from the other:
// "TABLE:Lignes" has an action and no editor, while "CADI" has no action but the editor
// AjusteSeul.
struct CasAction {
    const char* type;
    Action action;
    Editeur editeur;
};

class ChaineDesTypes : public ::testing::TestWithParam<CasAction> {};

// Both functions get the same type text. Some types match as a whole word and others by prefix:
// "TEXTE:3" and "DATE_MAJ" match nothing, while "stock:a;b;c" is taken by its beginning.
TEST_P(ChaineDesTypes, PremierTestQuiConvientEtSonEditeur) {
    const CasAction& c = GetParam();
    EXPECT_EQ(ActionDuType(QString::fromUtf8(c.type)), c.action) << c.type;
    EXPECT_EQ(EditeurDuType(QString::fromUtf8(c.type)), c.editeur) << c.type;
}

// Several rows guard the order of the tests inside the functions. "AIDE_CADI:x" must end as Aide
// although it contains CADI, and "LIEN_DICO:T:a" must give LienDico, not Dico, while sharing the
// Dico editor. Lower case is accepted, as in "chaine" and "tablo:Lignes".
INSTANTIATE_TEST_SUITE_P(
    Types, ChaineDesTypes,
    ::testing::Values(CasAction{"TEXTE", Action::Texte, Editeur::Texte}, CasAction{"text2", Action::Texte, Editeur::Texte},
                      CasAction{"TEXTE:3", Action::Aucune, Editeur::Aucun},
                      CasAction{"chaine", Action::Chaine, Editeur::Chaine}, CasAction{"DATE", Action::Date, Editeur::Date},
                      CasAction{"DATE_MAJ", Action::Aucune, Editeur::Aucun},
                      CasAction{"stock:a;b;c", Action::Stock, Editeur::Stock},
                      CasAction{"SAISIE_REF_STOCK:x", Action::RefStock, Editeur::RefStock},
                      CasAction{"DICO:a;b", Action::Dico, Editeur::Dico}, CasAction{"POINT", Action::Point, Editeur::Point},
                      CasAction{"AIDE:a", Action::Aide, Editeur::Aide}, CasAction{"AIDE_CADI:x", Action::Aide, Editeur::Aide},
                      CasAction{"LIEN_DICO:T:a", Action::LienDico, Editeur::Dico},
                      CasAction{"LIEN_AIDE:T:a", Action::LienAide, Editeur::Aide},
                      CasAction{"USER_DICO", Action::UserDico, Editeur::Dico},
                      CasAction{"USER_AIDE", Action::UserAide, Editeur::Aide},
                      CasAction{"TABLE:Lignes", Action::Table, Editeur::Aucun},
                      CasAction{"TABLO:Lignes", Action::Tablo, Editeur::Aucun},
                      CasAction{"tablo:Lignes", Action::Tablo, Editeur::Aucun},
                      CasAction{"LISTE:x", Action::Liste, Editeur::Aucun},
                      CasAction{"INFOS:Clients", Action::Infos, Editeur::Aucun},
                      CasAction{"DOCUMENT:rtf", Action::Document, Editeur::Aucun},
                      CasAction{"HTML:VAL", Action::Aucune, Editeur::Aucun},
                      CasAction{"DESC_GRAPHIQUE:Ventes", Action::DescGraphique, Editeur::Aucun},
                      CasAction{"NUMERIQUE", Action::Numerique, Editeur::Numerique},
                      CasAction{"COULEUR", Action::Couleur, Editeur::Couleur},
                      CasAction{"SELECT", Action::Select, Editeur::Select},
                      CasAction{"CADI", Action::Aucune, Editeur::AjusteSeul},
                      CasAction{"FORMULE", Action::Aucune, Editeur::Aucun},
                      CasAction{"PHOTO:100;100", Action::Aucune, Editeur::Aucun}));

// The table covers each value from 0 to 7, since no single bit decides the result: 1 and 4 give
// SHIFT alone but CTRL together as 5, and 2 gives CTRL alone but SHIFT when 1 is added to make 3.
TEST(ClicModificateur, ChaqueCombinaisonDeTouches) {
    const std::pair<int, const char*> cas[] = {{0, "CLICK"}, {1, "SHIFT"}, {3, "SHIFT"}, {4, "SHIFT"},
                                               {2, "CTRL"},  {5, "CTRL"},  {6, "CTRL"},  {7, "CTRL"}};
    for (const auto& [shift, attendu] : cas) EXPECT_EQ(Modificateur(shift), QLatin1String(attendu)) << shift;
}

TEST(ClicModificateur, ModesQuiNeSelectionnentQuUneLigne) {
    for (const char* m : {"SUPER_DICO", "ARCHIVE", "GENE_FICHIER", "LISTE_AFTER_CLICK_GRAPHIQUE"})
        EXPECT_TRUE(SelectionSimpleSeule(QLatin1String(m))) << m;
    for (const char* m : {"NORMAL", "SELECT", "CADI", "MULTI_BASE"}) EXPECT_FALSE(SelectionSimpleSeule(QLatin1String(m))) << m;
}

// The first flag must be true and the second false for an ordinary column to be editable, and
// FORMULE is refused even then. The last argument overrides both flags, as the TABLE:L case shows
// with false and true.
TEST(ClicEditable, FormuleJamaisColonneTableToujours) {
    EXPECT_TRUE(CelluleEditable(true, false, QStringLiteral("CHAINE"), false));
    EXPECT_FALSE(CelluleEditable(true, true, QStringLiteral("CHAINE"), false));
    EXPECT_FALSE(CelluleEditable(false, false, QStringLiteral("CHAINE"), false));
    EXPECT_FALSE(CelluleEditable(true, false, QStringLiteral("FORMULE"), false));
    EXPECT_TRUE(CelluleEditable(false, true, QStringLiteral("TABLE:L"), EstColonneTable(QStringLiteral("TABLE:L"))));
    // Lower case does not profit from the exception.
    EXPECT_FALSE(EstColonneTable(QStringLiteral("tablo:L")));
    // Matching here depends on case, unlike ActionDuType, which gives Action::Tablo for
    // "tablo:Lignes" as well. A lower-case column therefore has its click action without the
    // editing exception.
    EXPECT_TRUE(EstColonneTable(QStringLiteral("TABLO:L")));
}

// The two toggles differ on "-": BasculeCadi leaves it as it is, BasculeCadiMode turns it into
// "1". Unexpected text also has a fixed result: "x" becomes "0" in the first, and an empty value
// becomes "1" in the second.
TEST(ClicCadi, BasculesDesCoches) {
    EXPECT_EQ(BasculeCadi(QStringLiteral("0")), QLatin1String("1"));
    EXPECT_EQ(BasculeCadi(QStringLiteral("1")), QLatin1String("0"));
    EXPECT_EQ(BasculeCadi(QStringLiteral("-")), QLatin1String("-"));
    EXPECT_EQ(BasculeCadi(QStringLiteral("x")), QLatin1String("0"));
    EXPECT_EQ(BasculeCadiMode(QStringLiteral("1")), QLatin1String("0"));
    EXPECT_EQ(BasculeCadiMode(QStringLiteral("-")), QLatin1String("1"));
    EXPECT_EQ(BasculeCadiMode(QString()), QLatin1String("1"));
}

// Prefixes are compared with their case, so "tel:" finds no button. Two different prefixes,
// DICO_TABLEUR and AIDE_CADI, lead to the same Dico button.
TEST(ClicBoutons, PrefixesCommeEcrits) {
    EXPECT_EQ(BoutonDuDescripteur(QStringLiteral("TEL:Telephone")), BoutonCote::Tel);
    EXPECT_EQ(BoutonDuDescripteur(QStringLiteral("NEW_EMAIL:Mail")), BoutonCote::Email);
    EXPECT_EQ(BoutonDuDescripteur(QStringLiteral("DICO_TABLEUR:a:b")), BoutonCote::Dico);
    EXPECT_EQ(BoutonDuDescripteur(QStringLiteral("AIDE_CADI:a:b")), BoutonCote::Dico);
    EXPECT_EQ(BoutonDuDescripteur(QStringLiteral("tel:Telephone")), BoutonCote::Aucun);
    EXPECT_EQ(BoutonDuDescripteur(QStringLiteral("IMPRIME")), BoutonCote::Aucun);
    EXPECT_EQ(ChampDuBouton(QStringLiteral("TEL:Telephone")), QStringLiteral("Telephone"));
    // The number of parts between colons decides. ChampDuBouton takes "TEL:Telephone", two parts,
    // and returns no value for three; TagDicoValide refuses two parts and accepts three.
    EXPECT_FALSE(ChampDuBouton(QStringLiteral("TEL:a:b")).has_value());
    EXPECT_FALSE(TagDicoValide(QStringLiteral("DICO_TABLEUR:a")));
    EXPECT_TRUE(TagDicoValide(QStringLiteral("DICO_TABLEUR:a:b")));
}

// An attribute name given as first argument wins over the CLICK_ATTR type. The type is read when
// that name is empty, in upper or lower case, and any other type, such as CHAINE, gives an empty
// string.
TEST(ClicRedirection, AttributNommeEtBoucleArretee) {
    EXPECT_EQ(AttributRedirection(QStringLiteral("Nom"), QStringLiteral("CLICK_ATTR:Autre")), QLatin1String("Nom"));
    EXPECT_EQ(AttributRedirection(QString(), QStringLiteral("click_attr:Autre")), QLatin1String("Autre"));
    EXPECT_EQ(AttributRedirection(QString(), QStringLiteral("CHAINE")), QString());

    // The path remembers the columns it has been through, so the order of these calls matters.
    // Column 3 counts as visited from being a starting point, which is why 7 to 3 is refused
    // later. The refused step from 3 to itself does not stop 3 to 5 from being accepted.
    CheminRedirection chemin;
    EXPECT_FALSE(chemin.Accepte(3, 3)) << "a column redirected to itself";
    EXPECT_TRUE(chemin.Accepte(3, 5));
    EXPECT_TRUE(chemin.Accepte(5, 7));
    EXPECT_FALSE(chemin.Accepte(7, 3)) << "back to the first column";
    EXPECT_FALSE(chemin.Accepte(7, 5));
    // Starting again forgets the visited columns: the step from 7 to 3, refused just before, is
    // now accepted. Without this call a second click would inherit the path of the first.
    chemin.Commence();
    EXPECT_TRUE(chemin.Accepte(7, 3));
}

struct CasSaisie {
    const char* type;
    const char* tape;
    const char* cellule;
};

class ValeursSaisies : public ::testing::TestWithParam<CasSaisie> {};

// Rows reach the grid as text with a tab between cells, so a typed tab kept in a value would read
// as the start of another cell. It becomes a space in the text types too.
TEST_P(ValeursSaisies, NiTabulationNiSautDeLigneBrutDansLaCellule) {
    const CasSaisie& c = GetParam();
    EXPECT_EQ(ValeurSaisie(QString::fromUtf8(c.type), QString::fromUtf8(c.tape)), QString::fromUtf8(c.cellule));
}

// A line break turns into a space, except in the text types, where each form of it becomes CR LF.
// CR LF counts as one break, so "a\r\nb" gives one space and not two. In the TEXT2 case the
// literal is cut before "c" because c is a hexadecimal digit and would otherwise be read as part
// of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cas, ValeursSaisies,
    ::testing::Values(CasSaisie{"CHAINE", "Dupont", "Dupont"}, CasSaisie{"CHAINE", "a\tb", "a b"},
                      CasSaisie{"CHAINE", "a\r\nb", "a b"}, CasSaisie{"CHAINE", "a\nb\rc", "a b c"},
                      CasSaisie{"DICO:x;y", "a\tb\n", "a b "}, CasSaisie{"TEXTE", "a\nb", "a\r\nb"},
                      CasSaisie{"TEXTE", "a\r\nb", "a\r\nb"}, CasSaisie{"texte", "a\rb", "a\r\nb"},
                      CasSaisie{"TEXT2", "a\tb\xe2\x80\xa9" "c", "a b\r\nc"},
                      CasSaisie{"TEXTE", "x;y", "x;y"}));

// An empty entry is valid, so a number can be erased. The comma is the decimal sign and may appear
// once, a space may group thousands, and a minus sign needs digits after it.
TEST(SaisieNumerique, TableDesCas) {
    const std::pair<const char*, bool> cas[] = {{"", true},     {"12", true},  {"12,5", true}, {"-3", true},
                                                {"12a", false}, {"a", false},  {"1 000,25", true},
                                                {"12,5,3", false}, {"-", false}};
    for (const auto& [texte, ok] : cas) EXPECT_EQ(SaisieNumeriqueValide(QString::fromUtf8(texte)), ok) << texte;
}

TEST(NomsDeFichiers, SeulsNumerosEtBaseNomsSimples) {
    // Letters, digits, underscores and inner spaces pass. A dot is refused wherever it stands,
    // which rules out "a.htm" as well as "..", and so are separators, a colon, a leading space and
    // an empty name.
    const std::pair<const char*, bool> cas[] = {
        {"0001234", true},  {"000123", true},   {"Dupont_2", true}, {"fiche client", true},
        {"..\\x", false},   {"a\\b", false},     {"a/b", false},     {"c:x", false},
        {"..", false},      {"a.htm", false},    {"", false},        {" a", false}};
    for (const auto& [texte, ok] : cas) EXPECT_EQ(NomFichierSur(QString::fromUtf8(texte)), ok) << texte;
    EXPECT_TRUE(EstNoInstance(QStringLiteral("0000001")));
    EXPECT_FALSE(EstNoInstance(QStringLiteral("00000a1")));
    // An instance number needs seven digits: "000123" has six and fails here, although
    // NomFichierSur accepts it as a plain name.
    EXPECT_FALSE(EstNoInstance(QStringLiteral("000123")));
    // The test looks at the part after the last "|", the one CleDeCellule returns. An empty cell
    // or an empty key passes, as does 0001234, but "..\\..\\etc" is refused whatever label stands
    // before it.
    EXPECT_TRUE(CelluleLienSure(QString()));
    EXPECT_TRUE(CelluleLienSure(QStringLiteral("  ........|")));
    EXPECT_TRUE(CelluleLienSure(QStringLiteral("Dupont ........|0001234")));
    EXPECT_FALSE(CelluleLienSure(QStringLiteral("Dupont|..\\..\\etc")));
    EXPECT_EQ(CleDeCellule(QStringLiteral("a|b|0000007")), QLatin1String("0000007"));
}

// Text that is not a number gives 0 instead of an error, the same as an empty cell.
TEST(ClicCouleur, NombreOuNoir) {
    EXPECT_EQ(CouleurBouton(QStringLiteral("255")), 255);
    EXPECT_EQ(CouleurBouton(QString()), 0);
    EXPECT_EQ(CouleurBouton(QStringLiteral("rouge")), 0);
}

TEST(ClicRefStock, TypeDecoupe) {
    const auto r = LitInfoRefStock(QStringLiteral("INFO_REF_STOCK:Reference:2"));
    // Reading an empty optional is undefined behaviour, so the test must stop here if the type was
    // not understood.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->attr, QLatin1String("Reference"));
    EXPECT_EQ(r->no_stock, 2);
    // The prefix is accepted in lower case, but without its attribute and number the type gives no
    // value.
    EXPECT_TRUE(LitInfoRefStock(QStringLiteral("info_ref_stock:R:1")).has_value());
    EXPECT_FALSE(LitInfoRefStock(QStringLiteral("INFO_REF_STOCK")).has_value());
}

TEST(ClicFenetres, CheminsEtPlacement) {
    EXPECT_EQ(CheminVignette(QStringLiteral("Data"), QStringLiteral("0000012")), QLatin1String("Data\\Photos\\P0000012T.jpg"));
    EXPECT_EQ(CheminPageHtml(QStringLiteral("Data"), QStringLiteral("0000012")), QLatin1String("Data\\Documents\\D0000012"));
    EXPECT_EQ(CheminPageHtmlTemporaire(QStringLiteral("PAUL")), QLatin1String("PAUL\\fiche_tmp"));
    // The folder given first wins; the second one is a fallback for when it is empty.
    EXPECT_EQ(DossierPhotos(QString(), QStringLiteral("Pere")), QLatin1String("Pere"));
    EXPECT_EQ(DossierPhotos(QStringLiteral("Images"), QStringLiteral("Pere")), QLatin1String("Images"));
    EXPECT_EQ(SuffixeDocument(QStringLiteral("DOCUMENT:rtf")), QLatin1String("rtf"));
    // Near the right and bottom edges the window is pulled back; near the left and top it stays.
    EXPECT_EQ(PlaceFenetre(QPoint(9000, 9000), 2250, 1580, 10000, 10000), QPoint(7750, 8420));
    // In the case above, a window 2250 wide placed at 9000 would end at 11250 in an area of 10000,
    // so it moves to 10000 - 2250 = 7750, and in height to 10000 - 1580 = 8420. From (10, 20) the
    // window fits and stays.
    EXPECT_EQ(PlaceFenetre(QPoint(10, 20), 2250, 1580, 10000, 10000), QPoint(10, 20));
    ASSERT_TRUE(CheminVerrouMySql(QStringLiteral("App"), QStringLiteral("clients"), QStringLiteral("42")).has_value());
    EXPECT_EQ(*CheminVerrouMySql(QStringLiteral("App"), QStringLiteral("clients"), QStringLiteral("42")),
              QLatin1String("App\\locks\\clients_42"));
    // A record key that would lead out of the locks folder gives no path, so a caller has to test
    // the optional before using it.
    EXPECT_FALSE(CheminVerrouMySql(QStringLiteral("App"), QStringLiteral("c"), QStringLiteral("..\\x")).has_value());
}

// With the last argument true, a tab named in the third argument comes first, then the one in the
// INFOS type. With false both are ignored and the current tab, "Général", is returned.
TEST(ClicDoubleClic, OngletEtTampons) {
    EXPECT_EQ(OngletAOuvrir(QStringLiteral("Général"), QStringLiteral("INFOS:Contacts"), QString(), true),
              QLatin1String("Contacts"));
    EXPECT_EQ(OngletAOuvrir(QStringLiteral("Général"), QStringLiteral("INFOS:Contacts"), QStringLiteral("Suivi"), true),
              QLatin1String("Suivi"));
    EXPECT_EQ(OngletAOuvrir(QStringLiteral("Général"), QStringLiteral("INFOS:Contacts"), QStringLiteral("Suivi"), false),
              QString::fromUtf8("Général"));
    // The attribute name picks which argument comes back: the second for DATE_MAJ, the fourth for
    // PC_MAJ. Names are matched with their case, so "date_maj" gives no value and the field is not
    // stamped.
    EXPECT_EQ(TamponModification(QStringLiteral("DATE_MAJ"), QStringLiteral("01/02/24"), QStringLiteral("PAUL"),
                                 QStringLiteral("paul")),
              QStringLiteral("01/02/24"));
    EXPECT_EQ(TamponModification(QStringLiteral("PC_MAJ"), QString(), QString(), QStringLiteral("paul")),
              QStringLiteral("paul"));
    EXPECT_FALSE(TamponModification(QStringLiteral("date_maj"), QString(), QString(), QString()).has_value());
}

// Columns are numbered from 1, and 0 means none. At 1500 the point lies between 1100 and 1100 +
// 1000, so the answer is 2. Both borders are excluded: 1100 ends the first column (100 + 1000) and
// starts the second, and belongs to neither. The last column ends at 2600, so 5000 is outside.
TEST(ClicInfobulle, ColonneSousLaSouris) {
    const QList<int> gauches{100, 1100, 2100};
    const QList<int> largeurs{1000, 1000, 500};
    EXPECT_EQ(ColonneSousX(gauches, largeurs, 500), 1);
    EXPECT_EQ(ColonneSousX(gauches, largeurs, 1500), 2);
    EXPECT_EQ(ColonneSousX(gauches, largeurs, 1100), 0) << "on an edge between two columns";
    EXPECT_EQ(ColonneSousX(gauches, largeurs, 5000), 0);
}

} // namespace
