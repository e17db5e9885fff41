// Category and table lines, and the closing of per-user tables, through the keyword chain.
#include "core/modele/ClassTable.h"
#include "engine/ChargementBD2.h"
#include "core/modele/ClassApplication.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using Tables = Collection<std::shared_ptr<ClassTable>>;

// A plain struct instead of a test fixture, so that one test can hold several independent loads
// side by side.
struct Chargeur {
    // This member and the list must stay declared before the state, which is built from them and
    // works on them: members are constructed in the order of their declaration.
    ClassApplication appli;
    Tables tables;
    EtatChargement etat{appli, tables, QStringLiteral("BD2.bd2")};

    // Lines written with "|" in place of TAB, to keep the cases readable.
    bool Ligne(const QString& ligne) {
        QString texte = ligne;
        texte.replace('|', '\t');
        // The raw text goes in and ChargeLigne does the splitting itself. False means that no
        // handler took the line.
        return ChargementBD2::ChargeLigne(etat, texte);
    }
    // Results are dropped, so a line that nobody takes goes unnoticed here; an exception still
    // reaches the test.
    void Lignes(const QStringList& lignes) {
        for (const QString& l : lignes) Ligne(l);
    }
    // Takes the names from the tables themselves, in list order, and not from the keys of the
    // collection.
    QStringList Noms() const {
        QStringList n;
        for (const auto& t : tables) n << t->NomTable;
        return n;
    }
    ClassTable& Table(const QString& nom) { return *tables.Item(nom); }
};

// Only the name is set, which is enough for tests that count fields or look them up; the index is
// not filled in.
std::shared_ptr<ClassAttribut> Attribut(const QString& nom) {
    auto a = std::make_shared<ClassAttribut>();
    a->Nom = nom;
    return a;
}

} // namespace

// Field 1 is the label, 2 the path, 3 the name, 4 the kind and 5 the view mark. Without field 3
// the label is also the name. Without field 4 the table is a top table, but once the field is
// there only the exact "PERE" makes it one: an empty field or "pere" does not.
TEST(ChargeTables, TableLineSetsNameFolderFileAndKind) {
    struct Cas {
        const char* ligne;
        const char* nom;
        const char* fichier;
        const char* dossier;
        const char* base;
        bool pere;
        bool vue;
        bool multi;
    };
    // A table is read from several files when "$*" stands in its path, in the folder or in the
    // file name. The two characters must be adjacent and in that order: "F$.txt" and "F*$.txt" are
    // single files.
    const Cas cas[] = {
        {"TABLE|Clients|Clients.txt", "Clients", "Clients.txt", "", "Clients.txt", true, false, false},
        {"TABLE|Factures|Ventes\\2010\\fact.txt|FACT", "FACT", "Ventes\\2010\\fact.txt", "Ventes\\2010", "fact.txt", true,
         false, false},
        {"TABLE|Ventes|Ventes\\", "Ventes", "Ventes\\", "Ventes", "", true, false, false},
        {"TABLE|Vide|", "Vide", "", "", "", true, false, false},
        {"TABLE|Slash|a/b.txt", "Slash", "a/b.txt", "", "a/b.txt", true, false, false},
        {"TABLE|Archives|Archives\\F$*.txt", "Archives", "Archives\\F$*.txt", "Archives", "F$*.txt", true, false, true},
        {"TABLE|Dossiers|A$*\\f.txt", "Dossiers", "A$*\\f.txt", "A$*", "f.txt", true, false, true},
        {"TABLE|Dollar|F$.txt", "Dollar", "F$.txt", "", "F$.txt", true, false, false},
        {"TABLE|Inverse|F*$.txt", "Inverse", "F*$.txt", "", "F*$.txt", true, false, false},
        {"TABLE|Fils|f.txt|Fils|FILS", "Fils", "f.txt", "", "f.txt", false, false, false},
        {"TABLE|Minuscule|f.txt|Minuscule|pere", "Minuscule", "f.txt", "", "f.txt", false, false, false},
        {"TABLE|SansGenre|f.txt|SansGenre|", "SansGenre", "f.txt", "", "f.txt", false, false, false},
        {"TABLE|Pere|f.txt|Pere|PERE", "Pere", "f.txt", "", "f.txt", true, false, false},
        {"TABLE|Vue|v.txt|Vue|PERE|OUI", "Vue", "v.txt", "", "v.txt", true, true, false},
        {"TABLE|VueMin|v.txt|VueMin|PERE|oui", "VueMin", "v.txt", "", "v.txt", true, false, false},
    };
    for (const Cas& c : cas) {
        // A new load for each row, so that the list, the current table and the category start
        // empty.
        Chargeur ch;
        ASSERT_TRUE(ch.Ligne(c.ligne)) << c.ligne;
        ASSERT_EQ(ch.Noms(), QStringList{c.nom}) << c.ligne;
        const ClassTable& t = ch.Table(c.nom);
        // The listed table and the current one are the same object, which is how the keyword lines
        // that follow fill the table in the list.
        EXPECT_EQ(ch.etat.TableCourante.get(), &t) << c.ligne;
        // Together with the empty field list checked below: the table line itself creates no
        // field, not even the internal key.
        EXPECT_EQ(ch.etat.IndiceAttributSuivant, 1) << c.ligne;
        EXPECT_EQ(t.Libelle, QString(c.ligne).section('|', 1, 1)) << c.ligne;
        EXPECT_EQ(t.NomFichier, c.fichier) << c.ligne;
        EXPECT_EQ(t.dossier, c.dossier) << c.ligne;
        EXPECT_EQ(t.BasenameFichier, c.base) << c.ligne;
        // The prefix follows the name and not the label: for "TABLE|Factures|...|FACT" the label
        // is "Factures", the prefix "FACT".
        EXPECT_EQ(t.PrefixeFichierFiltre, c.nom) << c.ligne;
        EXPECT_EQ(t.IsPere, c.pere) << c.ligne;
        EXPECT_EQ(t.VisuMultiTable, c.vue) << c.ligne;
        EXPECT_EQ(t.ModeVisualisation, c.multi) << c.ligne;
        EXPECT_EQ(t.AffichageMultiFichier, c.multi) << c.ligne;
        // A view over several tables is never written.
        EXPECT_EQ(t.ModeEcriture, !c.vue) << c.ligne;
        EXPECT_EQ(t.Creation, !c.vue) << c.ligne;
        EXPECT_EQ(t.Suppression, !c.vue) << c.ligne;
        EXPECT_EQ(t.Modification, !c.vue) << c.ligne;
        // Reading stays allowed for a view too; only the writing flags are taken away.
        EXPECT_TRUE(t.ModeLecture) << c.ligne;
        EXPECT_TRUE(t.ListeAttribut.isEmpty()) << c.ligne;
    }
}

TEST(ChargeTables, NewTableStartsWithTheFileDefaults) {
    Chargeur ch;
    ch.Ligne("TABLE|Clients|Clients.txt");
    const ClassTable& t = ch.Table("Clients");
    EXPECT_EQ(t.ModeIhmFils, "NORMAL");
    EXPECT_EQ(t.LargeurFenetreOnglets, 8000);
    EXPECT_EQ(t.HauteurFenetreOnglets, 6000);
    EXPECT_TRUE(t.TriAutorise);
    EXPECT_TRUE(t.DesactiverTousLesFiltres);
    EXPECT_TRUE(t.Modification_tmp);
    EXPECT_EQ(t.CouleurTitresIHM, "&H000080");
    EXPECT_EQ(t.CouleurSeparateursHtm, "#C0C0C0");
    // Filled only on the copies made for a user from a "*USER" path.
    EXPECT_TRUE(t.EtoileUser.isEmpty());
    EXPECT_FALSE(t.FiltreDejaInitialise);

    // A folder that cannot be written makes every table unmodifiable.
    Chargeur lecture;
    // Set before the lines, because the table line reads it when it gives a new table its
    // defaults.
    lecture.etat.DossierLectureSeule = true;
    lecture.Lignes({"TABLE|A|a.txt", "TABLE|B|b.txt|B|PERE|OUI"});
    EXPECT_FALSE(lecture.Table("A").Modification);
    // Only Modification is taken away by the read-only folder. ModeEcriture stays true, so that
    // flag alone does not tell whether records can be changed.
    EXPECT_TRUE(lecture.Table("A").ModeEcriture);
    EXPECT_FALSE(lecture.Table("B").Modification);
}

// A category line only changes the state; each table line then copies that state into its table.
// Tables opened earlier keep what they had. Without field 3 the display is "ARBRE", but a field
// that is there and empty gives an empty display. Only the exact "OUI" in field 4 opens the
// folder.
TEST(ChargeTables, CategoriesCarryOverToTheFollowingTables) {
    Chargeur ch;
    ch.Lignes({
        "TABLE|Avant|avant.txt",
        "CATEGORIE|Fichiers|FICHIERS",
        "TABLE|Clients|clients.txt",
        "CATEGORIE|Ventes|VENTES|MENU|OUI",
        "TABLE|Devis|devis.txt",
        "TABLE|Factures|factures.txt",
        "CATEGORIE|Outils|OUTILS|ARBRE|oui",
        "TABLE|Notes|notes.txt",
        "CATEGORIE|Vide|VIDE||",
        "TABLE|Derniere|derniere.txt",
    });
    struct Attendu {
        const char* table;
        const char* libelle;
        const char* code;
        const char* affichage;
        bool ouverte;
    };
    const Attendu attendus[] = {
        {"Avant", "", "", "", false},
        {"Clients", "Fichiers", "FICHIERS", "ARBRE", false},
        {"Devis", "Ventes", "VENTES", "MENU", true},
        {"Factures", "Ventes", "VENTES", "MENU", true},
        {"Notes", "Outils", "OUTILS", "ARBRE", false},
        {"Derniere", "Vide", "VIDE", "", false},
    };
    for (const Attendu& a : attendus) {
        const ClassTable& t = ch.Table(a.table);
        EXPECT_EQ(t.lib_categorie, a.libelle) << a.table;
        EXPECT_EQ(t.categorie, a.code) << a.table;
        EXPECT_EQ(t.TypeIHMcategorie, a.affichage) << a.table;
        EXPECT_EQ(t.DossierCategOuvert, a.ouverte) << a.table;
    }
    // A category line leaves the current table as it is.
    EXPECT_EQ(ch.etat.TableCourante->NomTable, "Derniere");
    ch.Ligne("CATEGORIE|Autre|AUTRE");
    EXPECT_EQ(ch.etat.TableCourante->NomTable, "Derniere");
}

// Field 6 names the table to stand behind, whatever its case. From A, Z: B after A gives A, B, Z;
// C after A gives A, C, B, Z; D with an empty field goes to the end; E after Z gives A, C, B, Z,
// E, D.
TEST(ChargeTables, InsertionAfterANamedTable) {
    Chargeur ch;
    ch.Lignes({"TABLE|A|a.txt", "TABLE|Z|z.txt", "TABLE|B|b.txt|B|PERE||a", "TABLE|C|c.txt|C|PERE||A",
               "TABLE|D|d.txt|D|PERE||", "TABLE|E|e.txt|E|PERE||Z"});
    // Tables placed after the same table stand in the reverse order of their lines.
    EXPECT_EQ(ch.Noms(), (QStringList{"A", "C", "B", "Z", "E", "D"}));
}

// A keyword must match as a whole and with its exact case, and needs at least one field after it.
// Otherwise the line is turned down without an error and changes nothing.
TEST(ChargeTables, LinesTheTestsDoNotTake) {
    Chargeur ch;
    for (const char* ligne : {"TABLE", "CATEGORIE", "table|Clients|clients.txt", "Table|Clients|clients.txt",
                              "TABLES|Clients|clients.txt", "", "SURCHARGE_TABLE"}) {
        EXPECT_FALSE(ch.Ligne(ligne)) << ligne;
    }
    EXPECT_TRUE(ch.tables.isEmpty());
    // A category line that was taken would have put "ARBRE" here.
    EXPECT_EQ(ch.etat.CategorieAffichage, "");
    // A CR or LF inside a field is not there.
    EXPECT_TRUE(ch.Ligne("TA\rBLE|Cli\nents|cli\r\nents.txt\r"));
    // Both characters are dropped wherever they stand, even inside the keyword: the line reads as
    // "TABLE", "Clients" and "clients.txt".
    EXPECT_EQ(ch.Noms(), QStringList{"Clients"});
    EXPECT_EQ(ch.Table("Clients").NomFichier, "clients.txt");
}

// Missing fields behave differently here than for some table keywords: a category without its code
// or a table without its path is taken and then fails. Names clash whatever their case, and the
// name in field 3 counts, not the label.
TEST(ChargeTables, FirstPassFailuresReachTheCaller) {
    struct Cas {
        QStringList avant;
        const char* ligne;
    };
    const Cas cas[] = {
        {{}, "CATEGORIE|Ventes"},
        {{}, "TABLE|Clients"},
        {{"TABLE|Clients|clients.txt"}, "TABLE|CLIENTS|autre.txt"},
        {{"TABLE|Clients|c.txt"}, "TABLE|Autre|a.txt|Clients"},
        {{"TABLE|Clients|c.txt"}, "TABLE|B|b.txt|B|PERE||Inconnue"},
        {{"TABLE|Clients|c.txt"}, "SURCHARGE_TABLE|Inconnue"},
    };
    for (const Cas& c : cas) {
        Chargeur ch;
        ch.Lignes(c.avant);
        const qsizetype avant = ch.tables.Count();
        EXPECT_THROW(ch.Ligne(c.ligne), std::exception) << c.ligne;
        // A failing table line adds nothing to the list, even when the table was already filled in
        // by the time the step failed.
        EXPECT_EQ(ch.tables.Count(), avant) << c.ligne;
    }
}

TEST(ChargeTables, LaterPassesSkipTheFailingStep) {
    Chargeur ch;
    // The category set here is still in force for the tables opened in the second pass.
    ch.Lignes({"TABLE|Clients|clients.txt", "CATEGORIE|Ventes|VENTES|MENU|OUI"});
    const auto clients = ch.etat.TableCourante;
    ch.etat.Passe = 2;

    // A second table of the same name is not added but becomes the current table.
    EXPECT_TRUE(ch.Ligne("TABLE|CLIENTS|autres.txt"));
    EXPECT_EQ(ch.Noms(), QStringList{"Clients"});
    // The current table is a new object outside the list, not the existing "Clients". Lines that
    // follow fill this object, so the first definition is not altered by the second.
    ASSERT_NE(ch.etat.TableCourante, clients);
    EXPECT_EQ(ch.etat.TableCourante->NomFichier, "autres.txt");
    EXPECT_EQ(ch.etat.TableCourante->lib_categorie, "Ventes");

    // Without its path the table still gets its name and is added.
    EXPECT_TRUE(ch.Ligne("TABLE|SansChemin"));
    EXPECT_EQ(ch.Noms(), (QStringList{"Clients", "SansChemin"}));
    // Only the step that needs the path was skipped; naming the table and adding it went on as
    // usual.
    EXPECT_TRUE(ch.Table("SansChemin").NomFichier.isEmpty());

    // Placed after a table that does not exist: not added, still current.
    EXPECT_TRUE(ch.Ligne("TABLE|Perdue|p.txt|Perdue|PERE||Inconnue"));
    EXPECT_FALSE(ch.tables.Contains("Perdue"));
    EXPECT_EQ(ch.etat.TableCourante->NomTable, "Perdue");

    // A table that is not there leaves the current one, and the next index follows it.
    ch.etat.TableCourante = clients;
    // The fields are added directly, without touching the state's next index. The 3 checked below
    // must therefore be worked out again by the line, from the two fields in the list.
    clients->ListeAttribut.Add(Attribut(ClassTable::NomCleInterne), ClassTable::NomCleInterne);
    clients->ListeAttribut.Add(Attribut("Nom"), "Nom");
    EXPECT_TRUE(ch.Ligne("SURCHARGE_TABLE|Inconnue"));
    EXPECT_EQ(ch.etat.TableCourante, clients);
    EXPECT_EQ(ch.etat.IndiceAttributSuivant, 3);

    // A category without its code keeps the old code, the rest is set.
    EXPECT_TRUE(ch.Ligne("CATEGORIE|Outils"));
    EXPECT_EQ(ch.etat.CategorieLibelle, "Outils");
    EXPECT_EQ(ch.etat.CategorieCode, "VENTES");
    // The missing display field brings back the default in place of the earlier "MENU". Only the
    // step that failed keeps its old value.
    EXPECT_EQ(ch.etat.CategorieAffichage, "ARBRE");
    EXPECT_FALSE(ch.etat.CategorieOuverte);
}

// Reopening makes an existing table current again, in its place in the list. The next index is the
// number of its fields plus one, here 5 + 1 = 6, so new fields are numbered after the old ones.
TEST(ChargeTables, ReopenedTableKeepsItsFieldsAndMembers) {
    Chargeur ch;
    ch.Lignes({"CATEGORIE|Fichiers|FICHIERS", "TABLE|Clients|clients.txt", "TABLE|Devis|devis.txt"});
    auto& clients = ch.Table("Clients");
    for (const char* nom : {"ClE_InTeRnE", "Nom", "Ville", "Pays", "Tel"}) clients.ListeAttribut.Add(Attribut(nom), nom);
    clients.Icone = "clients.ico";
    // The category changes before the reopening, to show that only a table line gives a table its
    // category: "Clients" stays in "FICHIERS".
    ch.Lignes({"CATEGORIE|Ventes|VENTES", "SURCHARGE_TABLE|clients"});
    EXPECT_EQ(ch.etat.TableCourante.get(), &clients);
    EXPECT_EQ(ch.etat.IndiceAttributSuivant, 6);
    EXPECT_EQ(clients.Icone, "clients.ico");
    EXPECT_EQ(clients.categorie, "FICHIERS");
    EXPECT_EQ(clients.ListeAttribut.Count(), 5);
    EXPECT_EQ(ch.Noms(), (QStringList{"Clients", "Devis"}));
}

namespace {

// Supplies the users' names as one text with a name on each line, the form in which the loader
// asks for them. The text is captured by value, so it outlives the constructor's argument.
struct ChargeurUtilisateurs : Chargeur {
    explicit ChargeurUtilisateurs(const QString& utilisateurs) {
        etat.ListeUtilisateurs = [utilisateurs] { return utilisateurs; };
    }
};

} // namespace

// The copies are made when the table is closed, which the next table line does. Whatever was set
// on the template until then is what the copies start from.
TEST(ChargeTables, PerUserTableIsReplacedByOneCopyPerUser) {
    ChargeurUtilisateurs ch("Alice\r\nbob\r\n");
    ch.Lignes({"CATEGORIE|Perso|PERSO|MENU|OUI", "TABLE|Avant|avant.txt", "TABLE|Notes|Donnees\\*USER\\notes.txt|NOTES"});
    // Holds the template after it has left the list, so that its lists can still be compared with
    // those of the copies.
    auto modele = ch.etat.TableCourante;
    // Holds the marker twice in upper case and once in lower case. For Alice it becomes
    // "proprio='Alice' OR 'Alice'='*user'": every upper-case marker is replaced and the lower-case
    // one stays.
    modele->ClauseWhereMySql = "proprio='*USER' OR '*USER'='*user'";
    modele->GestionTitres = true;
    modele->Icone = "notes.ico";
    modele->LargeurFenetreOnglets = 9000;
    modele->AppliDroit = "NOTES";
    modele->ModeEcriture = false;
    // This value and the next two differ from those of a new table, so the checks can tell a
    // copied value from one set afresh.
    modele->FiltreDejaInitialise = true;
    modele->CouleurSeparateursHtm = "#FF0000";
    modele->Modification_tmp = false;
    modele->ListeAttribut.Add(Attribut("ClE_InTeRnE"), "ClE_InTeRnE");
    modele->ListeFormules.Add(std::make_shared<ClassFormule>());

    // This line closes the template before it opens its own table.
    ch.Ligne("TABLE|Apres|apres.txt");
    // The copies stand where the template stood, in the order of the users' list. The user's name
    // is put in upper case for the table's name only; label, path and clause keep its own
    // spelling.
    EXPECT_EQ(ch.Noms(), (QStringList{"Avant", "NOTESALICE", "NOTESBOB", "Apres"}));

    struct Attendu {
        const char* nom;
        const char* utilisateur;
        const char* fichier;
        const char* dossier;
    };
    const Attendu attendus[] = {
        {"NOTESALICE", "Alice", "Donnees\\Alice\\notes.txt", "Donnees\\Alice"},
        {"NOTESBOB", "bob", "Donnees\\bob\\notes.txt", "Donnees\\bob"},
    };
    for (const Attendu& a : attendus) {
        const ClassTable& c = ch.Table(a.nom);
        EXPECT_EQ(c.NomTable, a.nom);
        EXPECT_EQ(c.Libelle, QStringLiteral("Notes ") + a.utilisateur);
        EXPECT_EQ(c.EtoileUser, a.utilisateur);
        EXPECT_EQ(c.NomFichier, a.fichier);
        EXPECT_EQ(c.dossier, a.dossier);
        EXPECT_EQ(c.BasenameFichier, "notes.txt");
        EXPECT_EQ(c.ClauseWhereMySql,
                  QStringLiteral("proprio='%1' OR '%1'='*user'").arg(a.utilisateur));
        EXPECT_TRUE(c.Modification_tmp);
        // Copied.
        EXPECT_EQ(c.lib_categorie, "Perso");
        EXPECT_EQ(c.categorie, "PERSO");
        EXPECT_TRUE(c.GestionTitres);
        EXPECT_EQ(c.Icone, "notes.ico");
        EXPECT_EQ(c.LargeurFenetreOnglets, 9000);
        EXPECT_EQ(c.AppliDroit, "NOTES");
        EXPECT_FALSE(c.ModeEcriture);
        // The copies share the template's prefix and do not take one from their own name.
        EXPECT_EQ(c.PrefixeFichierFiltre, "NOTES");
        // Not carried over.
        EXPECT_EQ(c.TypeIHMcategorie, "");
        EXPECT_FALSE(c.DossierCategOuvert);
        EXPECT_FALSE(c.FiltreDejaInitialise);
        // Neither the template's "#FF0000" nor the "#C0C0C0" of a table opened by a line: a member
        // that is not copied stays empty, as no file defaults are applied to a copy.
        EXPECT_EQ(c.CouleurSeparateursHtm, "");
        EXPECT_TRUE(c.ListeFormules.isEmpty());
        // One field list for all: a field added through one copy is seen by the others.
        EXPECT_TRUE(c.ListeAttribut.MemeListe(modele->ListeAttribut));
        // The same holds for these lists: they are one and the same object, so changing one
        // through a copy changes it for every user.
        EXPECT_TRUE(c.ListeFonctions.MemeListe(modele->ListeFonctions));
        EXPECT_TRUE(c.ListeOngletsAutoEdit.MemeListe(modele->ListeOngletsAutoEdit));
        EXPECT_TRUE(c.FiltresPredefinis.MemeListe(modele->FiltresPredefinis));
        EXPECT_TRUE(c.ListeDesFiltres.MemeListe(modele->ListeDesFiltres));
        EXPECT_TRUE(c.ListeDesGraphiques.MemeListe(modele->ListeDesGraphiques));
    }

    // Reopening one copy extends every copy.
    ch.Ligne("SURCHARGE_TABLE|notesbob");
    // The shared list holds the internal key alone, so the next field gets 1 + 1 = 2.
    EXPECT_EQ(ch.etat.IndiceAttributSuivant, 2);
    ch.etat.Table().ListeAttribut.Add(Attribut("Texte"), "Texte");
    EXPECT_TRUE(ch.Table("NOTESALICE").ListeAttribut.Contains("Texte"));
    // The template's own name is gone.
    EXPECT_THROW(ch.Ligne("SURCHARGE_TABLE|Notes"), std::exception);
}

TEST(ChargeTables, PerUserMarkerAndUsersListEdgeCases) {
    // The marker is written in upper case only.
    ChargeurUtilisateurs minuscule("A\r\n");
    // Treated as an ordinary path, so the table stays a single one under its own name.
    minuscule.Lignes({"TABLE|Notes|d\\*user\\n.txt", "TABLE|Fin|fin.txt"});
    EXPECT_EQ(minuscule.Noms(), (QStringList{"Notes", "Fin"}));

    // No users: the table disappears.
    ChargeurUtilisateurs aucun("");
    aucun.Lignes({"TABLE|Notes|*USER.txt", "TABLE|Fin|fin.txt"});
    EXPECT_EQ(aucun.Noms(), QStringList{"Fin"});

    // Without a path separator the folder is empty and the base name is the path.
    ChargeurUtilisateurs sans_dossier("a\r\n\r\nb");
    // The users' text has an empty line, which gives no copy, and a last name without a line end,
    // which does.
    sans_dossier.Ligne("TABLE|Notes|n_*USER_*USER.txt");
    // Called directly because no further table line follows to close the template.
    ChargementBD2::FermeTableCourante(sans_dossier.etat);
    EXPECT_EQ(sans_dossier.Noms(), (QStringList{"NotesA", "NotesB"}));
    EXPECT_EQ(sans_dossier.Table("NotesA").NomFichier, "n_a_a.txt");
    EXPECT_EQ(sans_dossier.Table("NotesA").dossier, "");
    EXPECT_EQ(sans_dossier.Table("NotesA").BasenameFichier, "n_a_a.txt");

    // Nothing current: nothing to close.
    ChargeurUtilisateurs vide("A\r\n");
    ChargementBD2::FermeTableCourante(vide.etat);
    EXPECT_TRUE(vide.tables.isEmpty());
}

TEST(ChargeTables, ClosingAPerUserTableTwice) {
    // Names that differ only by case clash: a failure on the first pass.
    ChargeurUtilisateurs doublon("ann\r\nANN\r\n");
    doublon.Ligne("TABLE|Notes|*USER.txt");
    // Both users give the name "NotesANN", so the second copy cannot be added. The first one is
    // already in the list and stays there after the failure.
    EXPECT_THROW(ChargementBD2::FermeTableCourante(doublon.etat), std::exception);
    EXPECT_TRUE(doublon.tables.Contains("NotesANN"));

    // The template closed at the end of a pass is closed again by the next pass's first
    // table line: its copies stay as the first closing made them.
    ChargeurUtilisateurs ch("A\r\nB\r\n");
    ch.Ligne("TABLE|Notes|*USER.txt");
    ChargementBD2::FermeTableCourante(ch.etat);
    // Keeps the object itself, to show below that the second closing neither replaces nor rebuilds
    // the copy.
    const auto copie = ch.tables.Item("NotesA");
    // The template is still the current table after its closing, so the next table line closes it
    // again. On this pass a step that fails is skipped and the load goes on.
    ch.etat.Passe = 2;
    EXPECT_TRUE(ch.Ligne("TABLE|Autre|autre.txt"));
    EXPECT_EQ(ch.Noms(), (QStringList{"NotesA", "NotesB", "Autre"}));
    EXPECT_EQ(ch.tables.Item("NotesA"), copie);
}
