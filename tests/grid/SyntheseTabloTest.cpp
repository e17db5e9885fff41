// The sub-table summary: plain rows, compositions multiplied out, merges on key columns and
// the details of where each quantity came from.
#include "grid/SyntheseTablo.h"

#include <gtest/gtest.h>

namespace {

// Tables are written with "/" between cells, "#" between rows, and "'" and "~" for the
// nested sub-table's cells and rows, then turned into the stored marks.
QString T(QString s) {
    // Each mark put in is never one that a later replace looks for, so the four replacements
    // cannot disturb one another. "1/vis#2" becomes three cells with ¤ between the first two and |
    // before the last. As a result, none of the four written signs can stand for itself in a test
    // text.
    s.replace('/', QChar(0x00A4)).replace('#', '|').replace('\'', QChar(0x00F3)).replace('~', QChar(0x00A6));
    return s;
}

// The sixth entry holds the key columns to merge on, and the tests overwrite it by position. Left
// empty, it means no merge: rows sharing a reference stay separate.
const QStringList Mots = {"Lignes", "Compo", "Ref", "Lieu", "Qte", ""};
const QString Entete = "EnTeTe:Cle/Ref/Compo/Lieu/Qte";
// Quantities here are for one unit of the row that carries the composition. For a row with
// quantity 2 they give 4 x 2 = 8, 2 x 2 = 4 and 0,5 x 2 = 1.
const QString Compo = "EnTeTe:Cle'Ref'Qte~1'vis'4~2'cheville'2~3'colle'0,5";

// A plain row keeps its key and is detailed under "Corps", while a line drawn from a composition
// has an empty key and is detailed under the location of the row it came from. Merging sums the
// quantities (3 + 2,0 = 5), but the details keep each one as it was written, so "2,0" stays "2,0".
TEST(SyntheseTablo, CaseTable) {
    struct Cas {
        const char* nom;
        QString source;
        QString cles;
        QString attendu;
    } cas[] = {
        {"plain rows, empty item or quantity dropped",
         Entete + "#0000001/vis//Cuisine/3#0000002///Salon/1#0000003/colle//Salon/",
         "",
         Entete + "/Details#0000001/vis//Cuisine/3/EnTeTe:Emplacement'Qte~Corps'3"},
        {"a three-component composition times 2",
         Entete + "#0000001/kit/" + Compo + "/Cuisine/2",
         "",
         // The location column is not in the composition: the line leaves it empty.
         Entete + "/Details#/vis///8/EnTeTe:Emplacement'Qte~Cuisine'8" +
             "#/cheville///4/EnTeTe:Emplacement'Qte~Cuisine'4" + "#/colle///1/EnTeTe:Emplacement'Qte~Cuisine'1"},
        {"an empty location is <Vide>",
         Entete + "#0000001/kit/EnTeTe:Cle'Ref'Qte~1'vis'4//2",
         "",
         Entete + "/Details#/vis///8/EnTeTe:Emplacement'Qte~<Vide>'8"},
        {"a key merge: sum, empty key, both contributions, moved last",
         Entete + "#0000001/vis//Cuisine/3#0000002/clou//Salon/1#0000003/vis//Salon/2,0",
         "Ref",
         Entete + "/Details#0000002/clou//Salon/1/EnTeTe:Emplacement'Qte~Corps'1" +
             "#/vis//Cuisine/5/EnTeTe:Emplacement'Qte~Corps'3~Corps'2,0"},
        {"keys compare as numbers, texts with case",
         "EnTeTe:Cle/Ref/Compo/Lieu/Qte#1/2//a/1#2/2,0//b/1#3/Vis//c/1#4/vis//d/1",
         "Ref",
         "EnTeTe:Cle/Ref/Compo/Lieu/Qte/Details#/2//a/2/EnTeTe:Emplacement'Qte~Corps'1~Corps'1" +
             QString("#3/Vis//c/1/EnTeTe:Emplacement'Qte~Corps'1#4/vis//d/1/EnTeTe:Emplacement'Qte~Corps'1")},
        {"a nested header lacking the item column drops the row",
         Entete + "#0000001/kit/EnTeTe:Cle'Nom'Qte~1'vis'4/Cuisine/2#0000002/clou//Salon/1",
         "",
         Entete + "/Details#0000002/clou//Salon/1/EnTeTe:Emplacement'Qte~Corps'1"},
        {"a nested table with only its header counts as a plain row",
         Entete + "#0000001/kit/EnTeTe:Cle'Ref'Qte/Cuisine/2",
         "",
         Entete + "/Details#0000001/kit/EnTeTe:Cle'Ref'Qte/Cuisine/2/EnTeTe:Emplacement'Qte~Corps'2"},
        {"an empty source", "", "", ""},
        {"no header", "0000001/vis//Cuisine/3", "", ""},
        {"a header without columns", "EnTeTe:Cle#0000001", "", ""},
        {"a named column missing", "EnTeTe:Cle/Ref/Lieu/Qte#0000001/vis/Cuisine/3", "", ""},
    };
    // A source that cannot be read as a table with all the named columns gives an empty text, not
    // an exception.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QStringList mots = Mots;
        mots[5] = c.cles;
        int formules = 0;
        EXPECT_EQ(SyntheseTablo::Calcule(T(c.source), mots, [&](QStringList&) { ++formules; }), T(c.attendu));
    }
}

// The callback runs once for the merged line, after the sum (3 + 2 = 5). It still sees the first
// row's key "1", which is empty in the result, and what it writes into a cell is kept.
TEST(SyntheseTablo, MergedLinesRunTheLineFormulasAndBadQuantitiesFail) {
    const QString source = T(Entete + "#1/vis//a/3#2/vis//b/2");
    QStringList mots = Mots;
    mots[5] = "Ref";
    QStringList vues;
    const QString r = SyntheseTablo::Calcule(source, mots, [&](QStringList& cellules) {
        vues << cellules.join(',');
        cellules[3] = "calculé";
    });
    EXPECT_EQ(vues, QStringList{"1,vis,,a,5"});
    EXPECT_EQ(r, T(Entete + "/Details#/vis//calculé/5/EnTeTe:Emplacement'Qte~Corps'3~Corps'2"));
    // A quantity that is a word throws, unlike an empty one, which only drops its row. A word list
    // that is too short throws as well.
    EXPECT_THROW(SyntheseTablo::Calcule(T(Entete + "#1/vis//a/3#2/vis//b/deux"), mots, {}), std::runtime_error);
    EXPECT_THROW(SyntheseTablo::Calcule(T(Entete + "#1/vis//a/3"), {"a", "b"}, {}), std::runtime_error);
}

} // namespace
