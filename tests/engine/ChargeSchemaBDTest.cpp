// The parameter-file loader as the main window calls it: prelude, variables, includes,
// lookups, repetitions, the line loop, the application defaults and the load errors.
#include "core/modele/ClassTable.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/chryptage.h"
#include "core/services/mot_de_passe.h"
#include "core/modele/ClassApplication.h"
#include "engine/ControlBD.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using Plateforme::Boutons;

// Texts written with "|" in place of TAB and "~" in place of CR LF.
QString T(const QString& s) {
    QString t = s;
    t.replace('|', '\t');
    t.replace('~', QStringLiteral("\r\n"));
    return t;
}

class ChargeSchema : public ::testing::Test {
protected:
    void SetUp() override {
        G_frmMain().G_AppPath = dossier.Programme();
        MultiUser::G_Utilisateur = "MARTIN";
        mot_de_passe::VideCache();
    }
    void TearDown() override { mot_de_passe::VideCache(); }

    void Ecrit(const QString& relatif, const QString& texte) const { dossier.Ecrit(relatif, Codec::VersAnsi(T(texte))); }
    // Users with their rights after the name ("Alice|COMPTA|ventes").
    void EcritUtilisateurs(const QStringList& utilisateurs) const {
        QString clair = "PROFILS_OK_PAR_DEFAUT\t\r\n";
        for (const QString& u : utilisateurs) {
            QStringList champs = T(u).split('\t');
            champs.insert(1, QString());
            champs.insert(2, QStringLiteral("0"));
            clair += "\r\nUSER\t" + champs.join('\t') + "\r\n";
        }
        dossier.Ecrit("password.dat", Codec::VersAnsi(chryptage::ChrypteTexteA(clair)));
    }
    // Loads "BD2.bd2" holding texte, after the prelude.
    void Charge(const QString& texte, const QString& prelude = "~") {
        Ecrit("BD2.bd2", texte);
        bd.ChargeSchemaBD(appli, tables, "BD2.bd2", T(prelude));
    }
    // The load ends the program: the message it showed.
    Plateforme::DemandeMessage ChargeEchoue(const QString& texte, const QString& prelude = "~") {
        Repondeur().Vide();
        EXPECT_THROW(Charge(texte, prelude), Plateforme::FinProgrammeDemandee) << texte.toStdString();
        if (Repondeur().appels.isEmpty()) return {};
        EXPECT_EQ(Repondeur().appels.size(), 1);
        return Repondeur().Dernier().demande;
    }
    QStringList Noms() const {
        QStringList n;
        for (const auto& t : tables) n << t->NomTable;
        return n;
    }
    QStringList Libelles() const {
        QStringList n;
        for (const auto& t : tables) n << t->Libelle;
        return n;
    }

    DossierTemporaire dossier;
    ClassApplication appli;
    Collection<std::shared_ptr<ClassTable>> tables;
    ControlBD bd;
};

const QString Introuvable = "Erreur: Fichier BD2.bd2 (ChargeSchemaBD) INTROUVABLE !!";

} // namespace

TEST_F(ChargeSchema, DefaultsHoldWhenTheFileSetsNothing) {
    appli.Titre = "Ancien";
    appli.NbLogos = 2;
    appli.MenuBar_Main = false;
    appli.Tresorerie = true;
    appli.panier.PanierPresent = true;
    appli.AppliDroitFiltresPublic = "X";
    appli.Look = "2012";
    appli.TitreCompta = "Compta";
    appli.GestionStock = true;
    Charge("");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    EXPECT_EQ(appli.NomProduit, "Vellacorde");
    EXPECT_EQ(appli.NomClient, "");
    EXPECT_EQ(appli.Titre, "Application");
    EXPECT_EQ(appli.TableDemarrage, "");
    EXPECT_EQ(appli.FonctionnementBD, "NORMAL");
    EXPECT_EQ(appli.FondPage, "fond_page");
    EXPECT_TRUE(appli.MenuBar_Main);
    EXPECT_TRUE(appli.MenuDossier_Main);
    for (bool module : {appli.Archivage, appli.Archivage_EnLigne, appli.CalculettePrix, appli.InternetParams,
                        appli.InternetTransfert, appli.Tresorerie, appli.Compta, appli.Documentation,
                        appli.Preferences, appli.BaseMySql, appli.panier.PanierPresent})
        EXPECT_FALSE(module);
    EXPECT_FALSE(appli.GestionStock);
    EXPECT_EQ(appli.PathIcone, "");
    EXPECT_EQ(appli.NbLogos, 5);
    EXPECT_EQ(appli.ListeFichiersATranferer, "");
    EXPECT_EQ(appli.DistanceVChamps, 100);
    EXPECT_EQ(appli.LargeurFenetreDossiers, 1700);
    EXPECT_EQ(appli.AmplitudeDefautGraphique, 6);
    EXPECT_EQ(appli.ListeProfils, "");
    EXPECT_EQ(appli.ProfilsOKparDefaut, "");
    EXPECT_EQ(appli.AppliDroitFiltresPublic, "SuperUtilisateur");
    // Members the defaults do not name keep their values.
    EXPECT_EQ(appli.Look, "2012");
    EXPECT_EQ(appli.TitreCompta, "Compta");
    // The write probe stays in the folder.
    EXPECT_EQ(Disque::LitOctets(dossier.Programme() + "\\test_droit.txt").value_or("?"), " ");
}

TEST_F(ChargeSchema, PreludeFilesPlainOrScrambled) {
    EXPECT_EQ(bd.ChargeIntroBD2(), "\r\n");
    Ecrit("Params.txt", "VARIABLE|A|1~");
    dossier.Ecrit("variables.bd2", "CHRYPT:" + Codec::VersAnsi(chryptage::ChrypteTexteB(T("VARIABLE|B|2~"))));
    EXPECT_EQ(bd.ChargeIntroBD2(), T("VARIABLE|A|1~~VARIABLE|B|2~"));
    QFile::remove(dossier.Local() + "/Params.txt");
    EXPECT_EQ(bd.ChargeIntroBD2(), T("~VARIABLE|B|2~"));

    // The prelude is loaded before the file; a file that does not exist loads it alone.
    bd.ChargeSchemaBD(appli, tables, "Absent.bd2", T("VARIABLE|NOM|Clients~TABLE|$NOM|c.txt"));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    EXPECT_EQ(Noms(), QStringList{"Clients"});
}

TEST_F(ChargeSchema, VariablesAreSubstitutedInTableOrder) {
    struct Cas {
        const char* texte;
        const char* libelle;
    };
    const Cas cas[] = {
        {"VARIABLE|NOM|Dupont~VARIABLE|NOMBRE|12~TABLE|$NOMBRE|t.txt", "DupontBRE"},
        {"VARIABLE|NOM|Dupont~TABLE|$nom et $Nom|t.txt", "Dupont et Dupont"},
        {"VARIABLE|X~TABLE|$X|t.txt", "$X"},
        {"VARIABLE|X|1|2~TABLE|$X|t.txt", "1"},
        {"VARIABLE|A|<$B>~VARIABLE|B|b~TABLE|$A|t.txt", "<b>"},
        {"VARIABLE|A|a~VARIABLE|B|<$A$B>~TABLE|$B|t.txt", "<$A$B>"},
        {"TABLE|$USER|t.txt", "MARTIN"},
        {"VARIABLE|USER|moi~TABLE|$USER|t.txt", "moi"},
        // Each occurrence once: what a value brings in is not searched again.
        {"VARIABLE|D|$D$D~TABLE|$D|t.txt", "$D$D"},
        // The directive lines stay in the text; the parser has no test for them.
        {"VARIABLE|NOM|x~INCLUDE_OPT|absent.bd2~ECLATEUR|E~TABLE|T|t.txt", "T"},
    };
    for (const Cas& c : cas) {
        tables.Clear();
        Repondeur().Vide();
        Charge(c.texte);
        EXPECT_TRUE(Repondeur().appels.isEmpty()) << c.texte;
        EXPECT_EQ(Libelles(), QStringList{c.libelle}) << c.texte;
    }
}

TEST_F(ChargeSchema, AtMostOneHundredAndOneDirectivesOfAKind) {
    Ecrit("vide.bd2", "");
    const auto numerote = [](const QString& ligne, int i) { return ligne.contains("%1") ? ligne.arg(i) : ligne; };
    for (const char* ligne : {"VARIABLE|V%1|x", "INCLUDE|vide.bd2", "INCLUDE_OPT|absent%1.bd2"}) {
        QString texte;
        for (int i = 0; i < 101; ++i) texte += numerote(ligne, i) + "~";
        tables.Clear();
        Repondeur().Vide();
        Charge(texte + "TABLE|T|t.txt");
        EXPECT_TRUE(Repondeur().appels.isEmpty()) << ligne;
        EXPECT_EQ(Noms(), QStringList{"T"}) << ligne;

        const auto m = ChargeEchoue(texte + numerote(ligne, 101) + "~TABLE|T|t.txt");
        EXPECT_EQ(m.texte, Introuvable) << ligne;
        EXPECT_EQ(m.titre, "Attention");
        EXPECT_EQ(m.boutons, Boutons::OK);
    }
    // The prelude counts too.
    QString prelude;
    for (int i = 0; i < 60; ++i) prelude += QString("VARIABLE|P%1|x~").arg(i);
    QString texte;
    for (int i = 0; i < 42; ++i) texte += QString("VARIABLE|F%1|x~").arg(i);
    EXPECT_EQ(ChargeEchoue(texte, prelude).texte, Introuvable);
}

TEST_F(ChargeSchema, TextOfMoreThan32767LinesIsRefused) {
    // The prelude (one CR LF here) and the CR LF after it come before the file's lines.
    const QString lignes = QString("~").repeated(32764);
    Charge(lignes + "TABLE|T|t.txt");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    EXPECT_EQ(Noms(), QStringList{"T"});
    tables.Clear();
    EXPECT_EQ(ChargeEchoue(lignes + "~TABLE|T|t.txt").texte, Introuvable);
    // Also when the includes make it too long.
    Ecrit("long.bd2", QString("~").repeated(20000));
    EXPECT_EQ(ChargeEchoue("INCLUDE|long.bd2~INCLUDE|long.bd2~").texte, Introuvable);
}

TEST_F(ChargeSchema, IncludedFilesAreSplicedInPlace) {
    Ecrit("clients.bd2", "TABLE|Clients|c.txt~");
    dossier.Ecrit("secret.bd2", "CHRYPT:" + Codec::VersAnsi(chryptage::ChrypteTexteB(T("TABLE|Secret|s.txt"))));
    Ecrit("Sous\\Dossier\\devis.bd2", "TABLE|Devis|d.txt");
    Ecrit("soi.bd2", "TABLE|Soi|s.txt~INCLUDE|soi.bd2~");
    Ecrit("var.bd2", "VARIABLE|Z|z~TABLE|$Z|z.txt~");
    struct Cas {
        const char* texte;
        QStringList noms;
    };
    const Cas cas[] = {
        {"TABLE|A|a.txt~INCLUDE|clients.bd2~TABLE|B|b.txt", {"A", "Clients", "B"}},
        {"INCLUDE|secret.bd2", {"Secret"}},
        {"VARIABLE|DOS|Sous\\Dossier~INCLUDE|$DOS\\devis.bd2", {"Devis"}},
        {"VARIABLE|DOS|Sous\\Dossier~INCLUDE_OPT|$DOS\\devis.bd2", {"Devis"}},
        // The file is found whatever the case of its name; the directive word is exact.
        {"INCLUDE|CLIENTS.BD2", {"Clients"}},
        {"include|clients.bd2", {}},
        // A file that includes itself is spliced once; its own line stays and is ignored.
        {"INCLUDE|soi.bd2", {"Soi"}},
        // Variables of included files define nothing, but their "$" references are filled.
        {"VARIABLE|Z|zz~INCLUDE|var.bd2", {"zz"}},
        {"INCLUDE|var.bd2", {"$Z"}},
        // Further fields stay right after the inserted text.
        {"INCLUDE|clients.bd2|TABLE|x~", {"Clients"}},
        {"INCLUDE_OPT|absent.bd2~TABLE|A|a.txt", {"A"}},
        {"INCLUDE_OPT|clients.bd2", {"Clients"}},
    };
    for (const Cas& c : cas) {
        tables.Clear();
        Repondeur().Vide();
        Charge(c.texte);
        EXPECT_TRUE(Repondeur().appels.isEmpty()) << c.texte;
        EXPECT_EQ(Noms(), c.noms) << c.texte;
    }
    // The same file named twice is inserted at both places by the first splice.
    Ecrit("deux.bd2", "CATEGORIE|C|C~");
    tables.Clear();
    Charge("CATEGORIE|Avant|AVANT~INCLUDE|deux.bd2~TABLE|A|a.txt~CATEGORIE|Milieu|MILIEU~INCLUDE|deux.bd2~TABLE|B|b.txt");
    EXPECT_EQ(tables.Item("A")->categorie, "C");
    EXPECT_EQ(tables.Item("B")->categorie, "C");
}

TEST_F(ChargeSchema, MissingIncludeEndsTheProgram) {
    const auto m = ChargeEchoue("TABLE|A|a.txt~INCLUDE|absent.bd2~");
    EXPECT_EQ(m.texte, "ERREUR: Fichier " + dossier.Programme() + "\\absent.bd2 absent !!");
    EXPECT_EQ(m.titre, "Attention");
    EXPECT_EQ(m.boutons, Boutons::OK);
    EXPECT_TRUE(tables.isEmpty());
    // The name is the expanded one.
    EXPECT_EQ(ChargeEchoue("VARIABLE|D|Ailleurs~INCLUDE|$D\\f.bd2").texte,
              "ERREUR: Fichier " + dossier.Programme() + "\\Ailleurs\\f.bd2 absent !!");
}

TEST_F(ChargeSchema, FilesOutsideTheApplicationFolderAreNotRead) {
    // A file beside the application folder, and a folder of it that links outside.
    DossierTemporaire dehors;
    dehors.Ecrit("dehors.bd2", Codec::VersAnsi(T("TABLE|Dehors|d.txt")));
    dehors.Ecrit("Profond\\x", "");
    dehors.Ecrit("table.txt", Codec::VersAnsi(T("EnTeTe:ClE_InTeRnE|Cle|Valeur~0000001|MARTIN|Dehors")));
    ASSERT_TRUE(QFile::link(dehors.Local() + "/Profond", dossier.Local() + "/Lien"));
    const QString relatif = QDir(dossier.Local()).relativeFilePath(dehors.Local()).replace('/', '\\');
    Ecrit("Sous\\dedans.bd2", "TABLE|Dedans|d.txt");

    for (const QString& nom : QStringList{relatif + "\\dehors.bd2", dehors.Programme() + "\\dehors.bd2",
                                          "Lien\\..\\dehors.bd2"}) {
        const auto m = ChargeEchoue("INCLUDE|" + nom);
        EXPECT_EQ(m.texte, "ERREUR: Fichier " + dossier.Programme() + "\\" + nom + " absent !!") << nom.toStdString();
        EXPECT_EQ(m.titre, "Attention");
        EXPECT_EQ(ChargeEchoue("INCLUDE_OPT|" + nom).texte, Introuvable) << nom.toStdString();
        EXPECT_EQ(ChargeEchoue("VARIABLE|V|TABLE:" + QString(nom).replace("dehors.bd2", "table.txt") +
                               ":Cle:$USER:Valeur")
                      .texte,
                  Introuvable)
            << nom.toStdString();
    }
    EXPECT_TRUE(tables.isEmpty());
    // Climbing back inside is allowed.
    Repondeur().Vide();
    Charge("INCLUDE|Sous\\..\\Sous\\dedans.bd2");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    EXPECT_EQ(Noms(), QStringList{"Dedans"});
}

TEST_F(ChargeSchema, VariableValueLookedUpInATableFile) {
    Ecrit("Params\\acces.txt", "EnTeTe:ClE_InTeRnE|Login|Dossier|Login~"
                               "0000001|x|Dupont|dupont~"
                               "0000002|y|Martin|Martin~"
                               "0000003|z|Second|martin~");
    struct Cas {
        const char* valeur;
        const char* libelle;
    };
    const Cas cas[] = {
        // The key column is the last header field of its name.
        {"TABLE:Params\\acces.txt:Login:$USER:Dossier", "Martin"},
        {"TABLE:Params\\acces.txt:Dossier:SECOND:Login", "martin"},
        {"TABLE:params\\ACCES.TXT:Dossier:dupont:Login", "dupont"},
        {"TABLE:Params\\acces.txt:Dossier:Martin:Login:x", "TABLE:Params\\acces.txt:Dossier:Martin:Login:x"},
        {"TABLE:Params\\acces.txt:Dossier:Personne:Login", "TABLE:Params\\acces.txt:Dossier:Personne:Login"},
        {"TABLE:Params\\acces.txt:Absent:Martin:Login", "TABLE:Params\\acces.txt:Absent:Martin:Login"},
        {"TABLE:Params\\absent.txt:Dossier:Martin:Login", "TABLE:Params\\absent.txt:Dossier:Martin:Login"},
        {"table:Params\\acces.txt:Dossier:Martin:Login", "table:Params\\acces.txt:Dossier:Martin:Login"},
    };
    for (const Cas& c : cas) {
        tables.Clear();
        Repondeur().Vide();
        Charge(QStringLiteral("VARIABLE|V|%1~TABLE|$V|t.txt").arg(c.valeur));
        EXPECT_TRUE(Repondeur().appels.isEmpty()) << c.valeur;
        EXPECT_EQ(Libelles(), QStringList{c.libelle}) << c.valeur;
    }
    // A data row without the column read is a preprocessing error.
    Ecrit("Params\\court.txt", "EnTeTe:ClE_InTeRnE|Login|Dossier~0000001|martin~");
    EXPECT_EQ(ChargeEchoue("VARIABLE|V|TABLE:Params\\court.txt:Login:$USER:Dossier").texte, Introuvable);
}

TEST_F(ChargeSchema, RepetitionRunsOnePassPerValue) {
    struct Cas {
        const char* texte;
        QStringList noms;
    };
    const Cas cas[] = {
        {"ECLATEUR|X|A;B~TABLE|T*X|t*X.txt", {"TA", "TB"}},
        {"TABLE|T*x|t.txt~ECLATEUR|x|A;B", {"TA", "TB"}},
        {"ECLATEUR|X|A;~TABLE|T*X|t.txt", {"TA", "T"}},
        {"ECLATEUR|X|~TABLE|T*X|t.txt", {"T*X"}},
        {"ECLATEUR|X~TABLE|T*X|t.txt", {"T*X"}},
        {"ECLATEUR|X|A;B~ECLATEUR|Y|C;D~TABLE|T*X*Y|t.txt", {"TA*Y", "TB*Y"}},
        // "$" references are filled once, before the passes.
        {"VARIABLE|V|v~ECLATEUR|X|$V;A~TABLE|T*X|t.txt", {"Tv", "TA"}},
        {"ECLATEUR|X|$V;A~VARIABLE|V|v~TABLE|T*X|t.txt", {"Tv", "TA"}},
        // A value that still holds "$" + a name after them keeps it.
        {"VARIABLE|V|v~VARIABLE|W|$V~ECLATEUR|X|$W;B~TABLE|T*X|t.txt", {"T$V", "TB"}},
    };
    for (const Cas& c : cas) {
        tables.Clear();
        Repondeur().Vide();
        Charge(c.texte);
        EXPECT_TRUE(Repondeur().appels.isEmpty()) << c.texte;
        EXPECT_EQ(Noms(), c.noms) << c.texte;
    }
}

TEST_F(ChargeSchema, LaterPassesSkipFailuresWithoutAMessage) {
    // On the second pass the table line is a duplicate and the reopened table is missing.
    Charge("TABLE|A|a.txt~CATEGORIE|C|C~ECLATEUR|X|A;Z~SURCHARGE_TABLE|*X~TABLE|T*X|t.txt~");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    EXPECT_EQ(Noms(), (QStringList{"A", "TA", "TZ"}));
    // Failing on the first pass ends the load.
    tables.Clear();
    const auto m = ChargeEchoue("TABLE|A|a.txt~ECLATEUR|X|Z;A~SURCHARGE_TABLE|*X~");
    EXPECT_EQ(m.texte, T("Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:SURCHARGE_TABLE|Z"));
}

TEST_F(ChargeSchema, LoadErrorNamesTheLineOrTheFile) {
    struct Cas {
        const char* texte;
        const char* message;
    };
    const Cas cas[] = {
        {"TABLE|A|a.txt~TABLE|B~TABLE|C|c.txt", "Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:TABLE|B"},
        {"TABLE|A|a.txt~TABLE|B~", "Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:TABLE|B"},
        // A lone CR ends a line as CR LF does.
        {"TABLE|A|a.txt\rTABLE|B\r~", "Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:TABLE|B"},
        {"TABLE|Clients|c.txt~TABLE|CLIENTS|d.txt~", "Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:TABLE|CLIENTS|d.txt"},
        {"CATEGORIE|Ventes~", "Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:CATEGORIE|Ventes"},
        // The line after the last CR LF.
        {"TABLE|A|a.txt~TABLE|B", "Erreur lors du chargement du fichier BD2.bd2 (ChargeSchemaBD)"},
        {"SURCHARGE_TABLE|Inconnue", "Erreur lors du chargement du fichier BD2.bd2 (ChargeSchemaBD)"},
    };
    for (const Cas& c : cas) {
        tables.Clear();
        const auto m = ChargeEchoue(c.texte);
        EXPECT_EQ(m.texte, T(c.message)) << c.texte;
        EXPECT_EQ(m.titre, "Attention") << c.texte;
        EXPECT_EQ(m.boutons, Boutons::OK) << c.texte;
    }
    // A line of the prelude is named too, and the file name as passed.
    Ecrit("Sous\\Mon.bd2", "TABLE|A|a.txt");
    Repondeur().Vide();
    EXPECT_THROW(bd.ChargeSchemaBD(appli, tables, "Sous\\Mon.bd2", T("TABLE|P~")), Plateforme::FinProgrammeDemandee);
    EXPECT_EQ(Repondeur().Textes(),
              QStringList{T("Erreur chargement fichier Sous\\Mon.bd2 (ChargeSchemaBD), ligne:TABLE|P")});
}

TEST_F(ChargeSchema, PerUserTablesFromTheUsersFile) {
    EcritUtilisateurs({"Alice", "DEFAUT"});
    Charge("TABLE|Notes|Perso\\*USER\\notes.txt|Notes~TABLE|Fin|fin.txt~TABLE|Agenda|*USER.txt");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    // The last table is replicated at the end of the pass like the others.
    EXPECT_EQ(Noms(), (QStringList{"NotesALICE", "NotesDEFAUT", "Fin", "AgendaALICE", "AgendaDEFAUT"}));
    EXPECT_EQ(tables.Item("AgendaALICE")->NomFichier, "Alice.txt");
    EXPECT_EQ(tables.Item("NotesDEFAUT")->dossier, "Perso\\DEFAUT");

    // A copy whose name is taken: the closing at the end of the pass fails.
    tables.Clear();
    EXPECT_EQ(ChargeEchoue("TABLE|AgendaAlice|a.txt~TABLE|Agenda|*USER.txt").texte,
              "Erreur lors du chargement du fichier BD2.bd2 (ChargeSchemaBD)");
    // ... and at a table line it names that line.
    tables.Clear();
    EXPECT_EQ(ChargeEchoue("TABLE|AgendaAlice|a.txt~TABLE|Agenda|*USER.txt~TABLE|Fin|f.txt~").texte,
              T("Erreur chargement fichier BD2.bd2 (ChargeSchemaBD), ligne:TABLE|Fin|f.txt"));
}

TEST_F(ChargeSchema, TwoColumnsOfATableFile) {
    Ecrit("Donnees\\villes.txt", "EnTeTe:ClE_InTeRnE|Nom|Ville|Pays|Nom~"
                                 "0000001|Dupont|Paris|FR|Dupont2~"
                                 "TiTrE:|Titre|||T2~"
                                 "~"
                                 "seul~"
                                 "0000002|Martin|Lyon|FR|Martin2");
    ClassTable table;
    table.NomFichier = "Donnees\\villes.txt";
    struct Cas {
        const char* nom1;
        const char* nom2;
        QStringList attendu1;
        QStringList attendu2;
    };
    const Cas cas[] = {
        {"Ville", "Pays", {"Paris", "", "Lyon"}, {"FR", "", "FR"}},
        {"Nom", "Ville", {"Dupont2", "T2", "Martin2"}, {"Paris", "", "Lyon"}},
        {"Ville", "", {"Paris", "", "Lyon"}, {"", "", ""}},
        {"", "", {"", "", ""}, {"", "", ""}},
        {"Ville", "Absent", {}, {}},
        {"ville", "Pays", {}, {}},
        // The first header field ("EnTeTe:" and the key) is never compared.
        {"EnTeTe:ClE_InTeRnE", "", {}, {}},
    };
    const auto valeurs = [](const Collection<QString>& c) {
        QStringList l;
        for (const QString& v : c) l << v;
        return l;
    };
    for (const Cas& c : cas) {
        Collection<QString> l1;
        Collection<QString> l2;
        l1.Add("avant");
        bd.Get2attributsTurboString(table, c.nom1, c.nom2, l1, l2);
        EXPECT_EQ(valeurs(l1), QStringList{"avant"} + c.attendu1) << c.nom1 << " " << c.nom2;
        EXPECT_EQ(valeurs(l2), c.attendu2) << c.nom1 << " " << c.nom2;
    }
    Collection<QString> l1;
    Collection<QString> l2;
    table.NomFichier = "Donnees\\absent.txt";
    bd.Get2attributsTurboString(table, "Ville", "", l1, l2);
    EXPECT_TRUE(l1.isEmpty());
    Ecrit("Donnees\\court.txt", "EnTeTe:ClE_InTeRnE|Nom|Ville~0000001|Dupont~");
    table.NomFichier = "Donnees\\court.txt";
    EXPECT_THROW(bd.Get2attributsTurboString(table, "Nom", "Ville", l1, l2), std::out_of_range);
}

TEST_F(ChargeSchema, RightsAreThoseOfTheLoggedInUser) {
    EcritUtilisateurs({"Alice|PAIE", "martin|COMPTA|ventes"});
    Charge("TABLE|T|t.txt~"
           "ATTRIBUT|A|A|CHAINE|10~VISIBLE|COMPTA~"
           "ATTRIBUT|B|B|CHAINE|10~VISIBLE|PAIE~"
           "ATTRIBUT|C|C|CHAINE|10~VISIBLE|VENTES~"
           "ATTRIBUT|D|D|CHAINE|10~VISIBLE|!PAIE~");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    const ClassTable& t = *tables.Item("T");
    EXPECT_TRUE(t.ListeAttribut.Item("A")->Visible);
    EXPECT_FALSE(t.ListeAttribut.Item("B")->Visible);
    // Seeing needs only the read grant (the right in lower case).
    EXPECT_TRUE(t.ListeAttribut.Item("C")->Visible);
    EXPECT_TRUE(t.ListeAttribut.Item("D")->Visible);
}

// Found by fuzzing: a file whose variables and includes are replaced many thousand times in
// a long text (it once took minutes). Its pieces are the file, its include and the prelude.
TEST_F(ChargeSchema, ManyReplacementsInALongTextEnd) {
    QFile f(QStringLiteral(QV_FIXTURES "/fuzz/chargement_remplacements"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> morceaux = f.readAll().split('\n');
    QByteArray pieces[3];
    int n = 0;
    for (const QByteArray& l : morceaux) {
        if (l == "---" && n < 2) {
            ++n;
            continue;
        }
        if (!pieces[n].isEmpty()) pieces[n] += '\n';
        pieces[n] += l;
    }
    dossier.Ecrit("BD2.bd2", pieces[0]);
    dossier.Ecrit("inclus.bd2", pieces[1]);
    dossier.Ecrit("Params.txt", pieces[2]);
    try {
        bd.ChargeSchemaBD(appli, tables, "BD2.bd2", bd.ChargeIntroBD2());
    } catch (const Plateforme::FinProgrammeDemandee&) {
        // A refusal is an answer too.
    }
    SUCCEED();
}

// Found by fuzzing: a variable replaced so many times that the text would pass 64 million
// characters is refused with the loader's message rather than asking for the memory.
TEST_F(ChargeSchema, ATextGrownBeyondReasonIsRefused) {
    const QString valeur(1000, 'v');
    const QString texte = "VARIABLE|X|" + valeur + "~" + QString("$X").repeated(70000) + "~";
    const Plateforme::DemandeMessage m = ChargeEchoue(texte);
    EXPECT_EQ(m.texte, "Erreur: Fichier BD2.bd2 (ChargeSchemaBD) INTROUVABLE !!");
    EXPECT_EQ(m.titre, "Attention");
}
