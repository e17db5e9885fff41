// The filter model: activity, the definition text written and read back, the quick-filter
// text, the descriptions of the parameter file and the copies of the filter dialog.
#include "tests/engine/filtres/FiltresFixture.h"

namespace {

using namespace filtres_test;
using FiltresTable::ListeFiltres;

// The list takes the shared pointers themselves, so a test goes on changing a filter through its
// own variable and the list sees the change.
ListeFiltres Liste(std::initializer_list<std::shared_ptr<ClassUnFiltre>> filtres) {
    ListeFiltres l;
    for (const auto& f : filtres) l.Add(f);
    return l;
}

// An entry is the kind, the field and the values, parted by ":", with ";" between values. A filter
// that is off leaves no empty entry behind.
TEST(DefinitionFiltres, WritesOneEntryPerActiveFilterEachEndedByATab) {
    auto date = FiltreDate("D"), prix = FiltreNumerique("P"), etat = Filtre("E"), ville = Filtre("V");
    ListeFiltres liste = Liste({date, prix, etat, ville});
    EXPECT_EQ(FiltresTable::GetDefinitionFiltres(liste), "");
    EXPECT_FALSE(FiltresTable::UnFiltreActif(liste));

    // Period and range set but not switched on write nothing.
    date->MoisDeb = 3;
    date->AnneeDeb = 24;
    date->Amplitude = 3;
    prix->ValMin = 10.5;
    prix->ValMax = 20;
    EXPECT_EQ(FiltresTable::GetDefinitionFiltres(liste), "");

    date->FiltrerLaDate = true;
    etat->ListeValeurs.Add("x");
    etat->ListeValeurs.Add("y");
    // For the date, 3;24;3 is first month, two-digit year and amplitude. The value filter needs no
    // switch of its own: having values is enough to make it active.
    EXPECT_EQ(FiltresTable::GetDefinitionFiltres(liste), "FILTRE_DATE:D:3;24;3\tFILTRE_VALS:E:x;y\t");
    prix->FiltrerNumerique = true;
    ville->ListeValeurs.Add("Lyon");
    // Entries follow the order of the list and not the order of activation: the price, switched on
    // last, comes second. Numbers are written with a decimal comma and without useless decimals,
    // so 10.5 gives 10,5 and 20 stays 20.
    EXPECT_EQ(FiltresTable::GetDefinitionFiltres(liste),
              "FILTRE_DATE:D:3;24;3\tFILTRE_NUMERIQUE:P:10,5;20\tFILTRE_VALS:E:x;y\tFILTRE_VALS:V:Lyon\t");
    EXPECT_TRUE(FiltresTable::UnFiltreActif(liste));

    // The kind decides which fields count: values picked in a date filter are not written.
    date->FiltrerLaDate = false;
    date->ListeValeurs.Add("z");
    EXPECT_EQ(FiltresTable::GetDefinitionFiltres(liste), "FILTRE_NUMERIQUE:P:10,5;20\tFILTRE_VALS:E:x;y\tFILTRE_VALS:V:Lyon\t");
    // EstActif and the written text can disagree. The date is switched off and writes nothing, yet
    // the value "z" it holds is enough to count it as active.
    EXPECT_TRUE(FiltresTable::EstActif(*date));
}

TEST(DefinitionFiltres, RoundTripGivesBackTheSameActiveFilters) {
    auto date = FiltreDate("D"), prix = FiltreNumerique("P"), etat = Filtre("E"), ville = Filtre("V");
    ListeFiltres liste = Liste({date, prix, etat, ville});
    date->FiltrerLaDate = true;
    date->MoisDeb = 11;
    date->AnneeDeb = 5;
    date->Amplitude = 14;
    prix->FiltrerNumerique = true;
    // Both bounds are exact in binary, so the comparisons after reading back can ask for equality
    // without a tolerance. They also cover a negative sign and a number of seven digits.
    prix->ValMin = -2.25;
    prix->ValMax = 1234567.5;
    // Mixed case and an accent must come back unchanged.
    for (const char* v : {"OUI", "NiL", "à payer"}) etat->ListeValeurs.Add(v);
    const QString texte = FiltresTable::GetDefinitionFiltres(liste);

    FiltresTable::DesactiveFiltres(liste);
    EXPECT_FALSE(FiltresTable::UnFiltreActif(liste));
    // Switching the filters off does not have to reset their fields, so two of them are given
    // other values here; finding 11 and -2.25 afterwards then proves that they came from the text.
    date->MoisDeb = 1;
    prix->ValMin = 0;
    QStringList colonnes;
    EXPECT_TRUE(FiltresTable::AppliqueDefinition(liste, texte, &colonnes));
    EXPECT_TRUE(colonnes.isEmpty());
    EXPECT_TRUE(date->FiltrerLaDate);
    EXPECT_EQ(date->MoisDeb, 11);
    EXPECT_EQ(date->AnneeDeb, 5);
    EXPECT_EQ(date->Amplitude, 14);
    EXPECT_TRUE(prix->FiltrerNumerique);
    EXPECT_EQ(prix->ValMin, -2.25);
    EXPECT_EQ(prix->ValMax, 1234567.5);
    EXPECT_EQ(Valeurs(*etat), QStringList({"OUI", "NiL", "à payer"}));
    // A filter that was inactive has no entry in the text, so reading leaves it empty.
    EXPECT_TRUE(ville->ListeValeurs.isEmpty());
    EXPECT_EQ(FiltresTable::GetDefinitionFiltres(liste), texte);
}

// Reading works entry by entry, and one that cannot be used does not stop those after it: "Prix"
// is passed over and the numeric entry behind it still applies.
TEST(DefinitionFiltres, ReadingSkipsWhatItDoesNotKnow) {
    // `applique` is the return value, which says that an entry was matched to a filter of the list
    // and not that something changed. That is why many cases expect true along with an empty
    // definition.
    struct Cas {
        const char* texte;
        bool applique;
        const char* attendu;  // definition written back afterwards
    };
    // An entry counts once it has three parts and names a field of the list, even under an unknown
    // FILTRE_ kind. Upper and lower case matter in both the kind and the field. Repeated entries
    // add up without removing duplicates, so "a" given twice is written back as a;a.
    const Cas cas[] = {
        {"", false, ""},
        {"\t\t", false, ""},
        {"FILTRE_DATE:Inconnu:1;24;2\t", false, ""},
        {"FILTRE_DATE:D\t", false, ""},
        // Wrong number of values: counted, nothing changed.
        {"FILTRE_DATE:D:1;24\t", true, ""},
        {"FILTRE_DATE:D:1;24;3;4\t", true, ""},
        {"FILTRE_NUMERIQUE:P:5\t", true, ""},
        {"FILTRE_NUMERIQUE:P:1;2;3\t", true, ""},
        {"FILTRE_DATE:D:a;b;c\tFILTRE_NUMERIQUE:P:x;2\t", true, ""},
        {"FILTRE_AUTRE:E:x\t", true, ""},
        {"FILTRE_VALS:E:\t", true, ""},
        // A value holding ":" is cut there and loses what follows in its entry.
        {"FILTRE_VALS:E:a:b;c\t", true, "FILTRE_VALS:E:a\t"},
        {"FILTRE_VALS:E:a\tFILTRE_VALS:E:a\t", true, "FILTRE_VALS:E:a;a\t"},
        {"filtre_vals:E:a\tFILTRE_VALS:e:a\t", false, ""},
        {"Prix\tFILTRE_NUMERIQUE:P:1,5;2\t", true, "FILTRE_NUMERIQUE:P:1,5;2\t"},
        // A date entry on a value filter sets its period, which its kind ignores.
        {"FILTRE_DATE:E:1;24;2\t", true, ""},
        // Found by fuzzing: a year beyond every integer type is no number.
        {"FILTRE_DATE:D:1;2422222222222222222222222222222222222222222;3\t", true, ""},
    };
    for (const Cas& c : cas) {
        // New filters for each case, since AppliqueDefinition adds to the values already present
        // and one case would otherwise show up in the next.
        ListeFiltres liste = Liste({FiltreDate("D"), FiltreNumerique("P"), Filtre("E")});
        EXPECT_EQ(FiltresTable::AppliqueDefinition(liste, QString::fromUtf8(c.texte), nullptr), c.applique) << c.texte;
        EXPECT_EQ(FiltresTable::GetDefinitionFiltres(liste), QString::fromUtf8(c.attendu)) << c.texte;
    }
}

// When two filters share a field, the last one in the list receives the entries, and both entries
// add to it.
TEST(DefinitionFiltres, TwoFiltersOnOneFieldAndTheShownColumns) {
    auto premier = Filtre("E"), dernier = Filtre("E");
    ListeFiltres liste = Liste({premier, dernier});
    QStringList colonnes;
    EXPECT_TRUE(FiltresTable::AppliqueDefinition(
        liste, "FILTRE_VALS:E:a\tFILTRE_VALS:E:b\t\tCOLONNES_AFFICHEES:Nom:1500|Prix:0", &colonnes));
    EXPECT_TRUE(premier->ListeValeurs.isEmpty());
    EXPECT_EQ(Valeurs(*dernier), QStringList({"a", "b"}));
    // The column text is kept whole after its first ":", inner colons included, unlike filter
    // values, which are cut at the next one. The empty entry before it is skipped.
    EXPECT_EQ(colonnes, QStringList({"Nom:1500|Prix:0"}));

    colonnes.clear();
    // Columns alone do not count as an applied filter, hence false. An entry without columns still
    // yields one empty string, which a caller can tell from the empty list left when there is no
    // such entry.
    EXPECT_FALSE(FiltresTable::AppliqueDefinition(liste, "COLONNES_AFFICHEES:", &colonnes));
    EXPECT_EQ(colonnes, QStringList({""}));
}

TEST(DefinitionFiltres, QuickFilterText) {
    auto ville = Filtre("Ville"), etat1 = Filtre("Etat"), etat2 = Filtre("Etat");
    ListeFiltres liste = Liste({ville, etat1, etat2});
    // Conditions are parted by "&", the field from its values by "=", and values by ";". An
    // unknown field or a condition without "=" is ignored, and "Ville=" adds no empty value. As
    // with definitions, the last filter on a field wins.
    FiltresTable::AppliqueFiltreRapide(liste, "Ville=Paris;Lyon&Etat=NiL&Inconnu=x&Ville&a=b=c&Ville=");
    EXPECT_EQ(Valeurs(*ville), QStringList({"Paris", "Lyon"}));
    EXPECT_TRUE(etat1->ListeValeurs.isEmpty());
    EXPECT_EQ(Valeurs(*etat2), QStringList({"NiL"}));
    // Values are added as they stand, after those already there.
    FiltresTable::AppliqueFiltreRapide(liste, "Ville=Paris; Nice");
    // No duplicate is removed and no space trimmed: the second "Paris" and the blank before "Nice"
    // both stay.
    EXPECT_EQ(Valeurs(*ville), QStringList({"Paris", "Lyon", "Paris", " Nice"}));
    FiltresTable::DesactiveFiltres(liste);
    EXPECT_FALSE(FiltresTable::UnFiltreActif(liste));
}

TEST(DefinitionFiltres, CopiesHaveListsOfTheirOwn) {
    auto f = Filtre("Ville", "FILTRE_TABLE:Ville:Clients:Ville");
    f->ListeChoix.Add("Lyon");
    // Makes both lists of the original one and the same, the state LitDescription leaves for a
    // table filter without a comment field. The copy has to separate them as well as detach from
    // the original.
    f->ListeCommentChoix = f->ListeChoix;
    f->ListeValeurs.Add("Lyon");
    f->FiltrerLaDate = true;
    f->MoisDeb = 7;
    ListeFiltres liste = Liste({f});
    auto copie = FiltresTable::CopieFiltres(liste);
    ASSERT_EQ(copie->Count(), 1);
    const auto& c = copie->at(0);
    EXPECT_NE(c.get(), f.get());
    EXPECT_FALSE(c->ListeChoix.MemeListe(c->ListeCommentChoix));
    EXPECT_FALSE(c->ListeValeurs.MemeListe(f->ListeValeurs));
    EXPECT_EQ(c->DescFiltre, f->DescFiltre);
    EXPECT_EQ(c->MoisDeb, 7);
    EXPECT_TRUE(c->FiltrerLaDate);
    // Changes made on the copy must reach neither the original nor the copy's other list: "Paris"
    // goes into the choices while the comments stay at one item.
    c->ListeValeurs.Clear();
    c->ListeChoix.Add("Paris");
    EXPECT_EQ(Valeurs(*f), QStringList({"Lyon"}));
    EXPECT_EQ(f->ListeChoix.Count(), 1);
    EXPECT_EQ(c->ListeCommentChoix.Count(), 1);

    // The table's list keeps its object and takes the working filters.
    const ListeFiltres* avant = &liste;
    FiltresTable::RemplaceFiltres(liste, *copie);
    EXPECT_EQ(&liste, avant);
    // The working filters are moved in as the same objects, not copied again, so a pointer taken
    // from the copy now refers to a filter of the table.
    EXPECT_EQ(liste.at(0).get(), c.get());
}

// The period is prepared with one month from today and a two-digit year, but it stays off until
// FiltrerLaDate is set.
TEST(DefinitionFiltres, NewFilterStartsAtTheCurrentMonth) {
    ClassUnFiltre f;
    const QDate d = QDate::currentDate();
    EXPECT_EQ(f.MoisDeb, d.month());
    EXPECT_EQ(f.AnneeDeb, d.year() % 100);
    EXPECT_EQ(f.Amplitude, 1);
    EXPECT_TRUE(f.FiltreVisible);
    EXPECT_FALSE(FiltresTable::EstActif(f));
}

// Needs the application folder and the database of the fixture, which the plain tests above do
// without.
class Descriptions : public Filtres {};

TEST_F(Descriptions, ReadsKindFieldAndOfferedValues) {
    auto clients = Table("Clients", {{"Nom"}, {"Ville"}, {"Region"}});
    // The data holds what the offered values must cope with: an empty Ville in record 2, Lyon
    // twice, a heading in odd case, and a last line without a line end.
    Pose("Donnees/Clients", Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tNom\tVille\tRegion\r\n"
                                            "0000001\tA\tLyon\tRhône\r\n0000002\tB\t\tNord\r\n"
                                            "0000003\tC\tLille\tNord\r\n0000004\tD\tLyon\tRhône"));
    struct Cas {
        const char* desc;
        FiltresTable::Lecture lecture;
        const char* attr;
        QStringList choix;
        QStringList comment;
        bool trier;
    };
    using L = FiltresTable::Lecture;
    // FILTRE takes value;label pairs, and a value without its label stops the reading after the
    // field name was set. FILTRE_TABLE offers the distinct non-empty values in file order, here
    // Lyon then Lille, each with the comment of its record. TrierValeurs is set even when the
    // table or its field does not exist. An unknown kind is passed over with Suite and sets
    // nothing.
    const Cas cas[] = {
        {"FILTRE:Etat:OUI;Payée:NON;À payer", L::Suite, "Etat", {"OUI", "NON"}, {"Payée", "À payer"}, false},
        {"FILTRE:Etat", L::ErreurFormat, "", {}, {}, false},
        {"FILTRE:Etat:OUI", L::Arret, "Etat", {}, {}, false},
        {"FILTRE_TABLE:Ville:Clients:Ville", L::Suite, "Ville", {"Lyon", "Lille"}, {"Lyon", "Lille"}, true},
        {"FILTRE_TABLE:Ville:Clients:Ville:Region", L::Suite, "Ville", {"Lyon", "Lille"}, {"Rhône", "Nord"}, true},
        {"FILTRE_TABLE:Ville:Clients", L::Arret, "", {}, {}, false},
        {"FILTRE_TABLE:Ville:Absente:Ville", L::Arret, "Ville", {}, {}, true},
        {"FILTRE_TABLE:Ville:Clients:Absent", L::Arret, "Ville", {}, {}, true},
        {"FILTRE_DATE:DateFacture", L::Suite, "DateFacture", {}, {}, false},
        {"FILTRE_DATE", L::Arret, "", {}, {}, false},
        {"FILTRE_NUMERIQUE:Prix", L::Suite, "Prix", {}, {}, false},
        {"AUTRE:Prix", L::Suite, "", {}, {}, false},
    };
    for (const Cas& c : cas) {
        ClassUnFiltre f;
        f.DescFiltre = QString::fromUtf8(c.desc);
        // A value left from earlier shows that reading empties the selection whatever the outcome,
        // errors included.
        f.ListeValeurs.Add("ancienne");
        EXPECT_EQ(FiltresTable::LitDescription(f, bd), c.lecture) << c.desc;
        EXPECT_EQ(f.NomAttribut, QString::fromUtf8(c.attr)) << c.desc;
        QStringList choix, comment;
        for (const QString& v : *f.ListeChoix) choix << v;
        for (const QString& v : *f.ListeCommentChoix) comment << v;
        EXPECT_EQ(choix, c.choix) << c.desc;
        EXPECT_EQ(comment, c.comment) << c.desc;
        EXPECT_EQ(f.TrierValeurs, c.trier) << c.desc;
        EXPECT_TRUE(f.ListeValeurs.isEmpty()) << c.desc;
        // The flag needs the ":" as well: FILTRE_DATE on its own stops the reading and leaves it
        // false.
        EXPECT_EQ(f.IsFiltreDate, QString::fromUtf8(c.desc).startsWith("FILTRE_DATE:")) << c.desc;
        EXPECT_EQ(f.IsFiltreNumerique, QString::fromUtf8(c.desc).startsWith("FILTRE_NUMERIQUE:")) << c.desc;
    }
    ClassUnFiltre f;
    f.DescFiltre = "FILTRE_TABLE:Ville:Clients:Ville";
    FiltresTable::LitDescription(f, bd);
    // Without a comment field both names refer to one list. Reading another description into the
    // same filter must part them again, or the label "Ville de Lyon" would land among the choices
    // and make the count 2.
    EXPECT_TRUE(f.ListeChoix.MemeListe(f.ListeCommentChoix));
    f.DescFiltre = "FILTRE:Ville:Lyon;Ville de Lyon";
    FiltresTable::LitDescription(f, bd);
    EXPECT_FALSE(f.ListeChoix.MemeListe(f.ListeCommentChoix));
    EXPECT_EQ(f.ListeChoix.Count(), 1);
}

TEST(FiltreDefaut, KeyAndValue) {
    EXPECT_EQ(FiltresTable::CleFiltreDefaut("DUPONT", "Factures"), "filtre_DUPONT_Factures");
    // Starts at true so that the false expected after the call must have been written by it.
    bool colonnes = true;
    EXPECT_EQ(FiltresTable::ValeurFiltreDefaut("FILTRE_VALS:E:a\t", false, "Nom:100", colonnes), "FILTRE_VALS:E:a\t");
    EXPECT_FALSE(colonnes);
    // The definition already ends with a tab and the columns are added behind another one. The
    // empty entry this makes is skipped by AppliqueDefinition, so the stored value reads back as
    // it is.
    EXPECT_EQ(FiltresTable::ValeurFiltreDefaut("FILTRE_VALS:E:a\t", true, "Nom:100", colonnes),
              "FILTRE_VALS:E:a\t\tCOLONNES_AFFICHEES:Nom:100");
    EXPECT_TRUE(colonnes);
    // No filter set: nothing but the empty text, columns or not.
    EXPECT_EQ(FiltresTable::ValeurFiltreDefaut("", true, "Nom:100", colonnes), "");
    EXPECT_FALSE(colonnes);
}

} // namespace
