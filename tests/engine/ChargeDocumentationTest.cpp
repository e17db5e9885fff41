// Documentation and video entries of the tool bar and the reports of the statistics window.
#include "tests/engine/ChargeAppliFixture.h"
#include "core/modele/ClassStatistique.h"

namespace {

using appli_test::ChargeAppli;
using Documentation = ChargeAppli;

// Flattens each entry to the "table;date;quantity" form used in the description, so expected
// values read like the input. An empty quantity leaves a trailing semicolon.
QStringList Tables(const ListePartagee<std::shared_ptr<ClassStatUneTable>>& liste) {
    QStringList l;
    for (const auto& t : liste) l << t->NomTable + ';' + t->NomAttrDate + ';' + t->NomAttrQte;
    return l;
}

} // namespace

// Entries are kept in line order and two may share the label "Aide". Width and height are optional
// fields 5 and 6, each 0 when missing, and a field after them, like the "x" of the video, is
// ignored.
TEST_F(Documentation, DocumentationAndVideoEntries) {
    ChargeTout({{"DOCUMENTATION", "Aide", "Aide en ligne", "images\\aide.gif", "aide\\index.htm", "800", "600"},
                {"DOCUMENTATION", "Aide", "Guide", "images\\guide.gif", "https://exemple.fr/guide", "640"},
                {"DOCUMENTATION", "Guide", "Manuel", "images\\manuel.gif", "manuel.pdf"},
                {"VIDEO", "Démo", "Vidéo de démonstration", "images\\video.gif", "videos\\demo.htm", "1024", "768", "x"}});
    EXPECT_TRUE(appli.Documentation);
    ASSERT_EQ(appli.ListeDocuments.Count(), 3);
    const ClassUneDocumentation& d1 = *appli.ListeDocuments.at(0);
    EXPECT_EQ(d1.LibCourt, "Aide");
    EXPECT_EQ(d1.Commentaire, "Aide en ligne");
    EXPECT_EQ(d1.PathIMAGE, "images\\aide.gif");
    EXPECT_EQ(d1.PathDocumentation, "aide\\index.htm");
    EXPECT_EQ(d1.Larg_fenetre, 800);
    EXPECT_EQ(d1.Haut_fenetre, 600);
    EXPECT_EQ(appli.ListeDocuments.at(1)->Larg_fenetre, 640);
    EXPECT_EQ(appli.ListeDocuments.at(1)->Haut_fenetre, 0);
    EXPECT_EQ(appli.ListeDocuments.at(2)->LibCourt, "Guide");
    EXPECT_EQ(appli.ListeDocuments.at(2)->Larg_fenetre, 0);
    ASSERT_EQ(appli.ListeVideos.Count(), 1);
    EXPECT_EQ(appli.ListeVideos.at(0)->PathDocumentation, "videos\\demo.htm");
    EXPECT_EQ(appli.ListeVideos.at(0)->Haut_fenetre, 768);
}

TEST_F(Documentation, VideoLeavesTheDocumentationSwitchAndShortLinesAreIgnored) {
    EXPECT_TRUE(Charge({"VIDEO", "Démo", "Vidéo", "v.gif", "v.htm"}));
    EXPECT_FALSE(appli.Documentation);
    // Four fields with the keyword, one fewer than these lines need. They are refused outright, so
    // the counts below come from the first video line alone.
    for (const char* motcle : {"DOCUMENTATION", "VIDEO", "STATISTIQUE"})
        EXPECT_FALSE(Charge({motcle, "a", "b", "c"})) << motcle;
    EXPECT_FALSE(appli.Documentation);
    EXPECT_EQ(appli.ListeDocuments.Count(), 0);
    EXPECT_EQ(appli.ListeVideos.Count(), 1);
    EXPECT_EQ(appli.ListeStatistiques.Count(), 0);
}

// A bad size fails the line before anything is added, even when the other size is readable, as
// with 640 here. "3000000000" is all digits but exceeds 2147483647, the largest 32-bit int, so
// range matters as well as form.
TEST_F(Documentation, WindowSizesMustBeWholeNumbers) {
    EchecChargement({"DOCUMENTATION", "Aide", "Aide", "a.gif", "a.htm", "abc"});
    EchecChargement({"VIDEO", "Démo", "Vidéo", "v.gif", "v.htm", "640", "3000000000"});
    EXPECT_TRUE(appli.ListeDocuments.isEmpty());
    EXPECT_TRUE(appli.ListeVideos.isEmpty());
    // A later pass keeps the entry without the size it could not read.
    etat.Passe = 2;
    EXPECT_TRUE(Charge({"VIDEO", "Démo", "Vidéo", "v.gif", "v.htm", "640", "haut"}));
    ASSERT_EQ(appli.ListeVideos.Count(), 1);
    EXPECT_EQ(appli.ListeVideos.at(0)->Larg_fenetre, 640);
    EXPECT_EQ(appli.ListeVideos.at(0)->Haut_fenetre, 0);
}

// Field 5 is either a switch or a right. Missing or "OUI" adds the entry and "NON" leaves it out.
// Other values are asked as a right, with "!" reversing the answer: "!COMPTA" passes because the
// user lacks COMPTA.
TEST_F(Documentation, StatisticsEntryPerSwitchAndRight) {
    droits = {"VENTES"};
    const std::pair<QStringList, bool> cas[] = {
        {{}, true}, {{"OUI"}, true}, {{"NON"}, false}, {{"VENTES"}, true}, {{"COMPTA"}, false}, {{"!COMPTA"}, true},
    };
    for (const auto& [visibilite, ajoute] : cas) {
        SCOPED_TRACE(visibilite.join(' ').toStdString());
        appli.ListeStatistiques.Nouvelle();
        QStringList champs = {"STATISTIQUE", "CA", "Chiffre d'affaires", "ca.gif",
                              "COMPARE_ANNEES:3:Vendeur::FACTURES;DateFact;TotalHT"};
        // Appends the list's elements, so the empty list adds no field at all and tests the line
        // that ends after its description.
        champs << visibilite;
        // True even when the entry is hidden: the line is recognised, it just adds nothing.
        EXPECT_TRUE(Charge(champs.join('\t')));
        EXPECT_EQ(appli.ListeStatistiques.Count(), ajoute ? 1 : 0);
    }
    // The right is asked in mode "E", the write form, so a read-only grant would not be enough.
    EXPECT_TRUE(questions.contains("VENTES/E"));
}

// The description is cut at colons into kind, years, two zoom fields, tables, compared tables and
// label. Bars separate the tables and semicolons their three pieces. The title is field 6, after
// the switch.
TEST_F(Documentation, StatisticsEntryTakesTooltipTitleAndDescription) {
    EXPECT_TRUE(Charge({"STATISTIQUE", "CA", "Chiffre d'affaires", "ca.gif",
                        "COMPARE_TABLES:2:Vendeur:Region:FACTURES;DateFact;TotalHT|AVOIRS;Date;Montant:DEVIS;DateDevis;:Devis",
                        "OUI", "Ventes et devis"}));
    // The three trailing colons matter: they make five parts, the fewest for which the year count
    // is read.
    EXPECT_TRUE(Charge({"STATISTIQUE", "Nb", "Nombre", "nb.gif", "COMPARE_ANNEES:1:::"}));
    ASSERT_EQ(appli.ListeStatistiques.Count(), 2);
    const ClassStatistique& s = *appli.ListeStatistiques.at(0);
    EXPECT_EQ(s.Commentaire, "Chiffre d'affaires");
    EXPECT_EQ(s.Titre, "Ventes et devis");
    EXPECT_EQ(s.NbAnnees, 2);
    EXPECT_EQ(s.NomAttrZoom, "Vendeur");
    EXPECT_EQ(s.NomAttrZoom2, "Region");
    EXPECT_EQ(Tables(s.ListeTables), QStringList({"FACTURES;DateFact;TotalHT", "AVOIRS;Date;Montant"}));
    EXPECT_EQ(Tables(s.ListeTablesCompare), QStringList({"DEVIS;DateDevis;"}));
    EXPECT_EQ(s.LibCompare, "Devis");
    EXPECT_EQ(appli.ListeStatistiques.at(1)->Titre, "");
    EXPECT_EQ(appli.ListeStatistiques.at(1)->NbAnnees, 1);
}

TEST_F(Documentation, StatisticsDescriptions) {
    struct Cas {
        const char* desc;
        short annees;
        QStringList tables;
        QStringList comparees;
        const char* lib;
    };
    // COMPARE_ANNEES ignores compared tables and label even when they are given. The kind is
    // matched in exact case: "compare_annees" and "AUTRE" still set the years but read no tables.
    // In the list "A;D|A;D;Q|A;D;Q;X||A;D;" the entries have 2, 3, 4, 1 and 3 pieces, so the
    // second and the last remain.
    const Cas cas[] = {
        // Fewer than five parts: no table, nothing read.
        {"COMPARE_ANNEES:3:Zoom:Zoom2", 0, {}, {}, ""},
        {"", 0, {}, {}, ""},
        {"COMPARE_ANNEES:3:::A;D;Q:B;D;Q:Lib", 3, {"A;D;Q"}, {}, ""},
        // Entries of another number of pieces are dropped; the same table may come twice.
        {"COMPARE_ANNEES:2:::A;D|A;D;Q|A;D;Q;X||A;D;", 2, {"A;D;Q", "A;D;"}, {}, ""},
        {"compare_annees:4:Z::A;D;Q", 4, {}, {}, ""},
        {"COMPARE_TABLES:2:::A;D;Q::Rien", 2, {"A;D;Q"}, {}, "Rien"},
        {"AUTRE:5:Z:Z2:A;D;Q", 5, {}, {}, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.desc);
        // A new object for each case, so a year count of 0 means that this description set none.
        ClassStatistique s;
        s.Initialisation(c.desc);
        EXPECT_EQ(s.NbAnnees, c.annees);
        EXPECT_EQ(Tables(s.ListeTables), c.tables);
        EXPECT_EQ(Tables(s.ListeTablesCompare), c.comparees);
        EXPECT_EQ(s.LibCompare, c.lib);
    }
}

TEST_F(Documentation, UnreadableStatisticsAreLoadErrorsButKeptOnLaterPasses) {
    // "trois" is no number, and 40000 is above 32767, the largest value of a short. The other two
    // have five and six parts, while COMPARE_TABLES needs a seventh for the label.
    const char* const descs[] = {
        "COMPARE_ANNEES:trois:::A;D;Q",
        "COMPARE_ANNEES:40000:::A;D;Q",
        "COMPARE_TABLES:2:::A;D;Q",
        "COMPARE_TABLES:2:::A;D;Q:B;D;Q",
    };
    for (const char* desc : descs) EchecChargement({"STATISTIQUE", "S", "Stat", "s.gif", desc});
    EXPECT_TRUE(appli.ListeStatistiques.isEmpty());

    etat.Passe = 2;
    // Six parts again, but on a later pass: the zoom field and compared table are kept and only
    // the missing label stays empty.
    EXPECT_TRUE(Charge({"STATISTIQUE", "S", "Stat", "s.gif", "COMPARE_TABLES:2:Zoom::A;D;Q:B;D;Q"}));
    ASSERT_EQ(appli.ListeStatistiques.Count(), 1);
    const ClassStatistique& s = *appli.ListeStatistiques.at(0);
    EXPECT_EQ(s.NomAttrZoom, "Zoom");
    EXPECT_EQ(Tables(s.ListeTablesCompare), QStringList({"B;D;Q"}));
    EXPECT_EQ(s.LibCompare, "");
}
