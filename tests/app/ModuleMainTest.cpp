/*
 * Checks how the program starts, from the path it was invoked by to the end of a session. The
 * plain tests call the start-up functions one at a time; the Demarrage tests run Main as a whole
 * on a temporary application folder. Those write the users file first, then set up a pilot for the
 * login window and a witness for the splash, because Main returns only when the session is over. A
 * start that is refused or given up throws FinProgrammeDemandee, and Repondeur keeps the messages
 * shown. Globals such as the current user outlive a run, so a test that starts the program again
 * calls NouveauProgramme first.
 */
#include "app/ModuleMain.h"
#include "core/modele/ClassTable.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "platform/Reglages.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

using Plateforme::FinProgrammeDemandee;

namespace {

const QString MessageDate = QString::fromUtf8(
    "Incompatibilité des paramètres régionaux (panneau de configuration): \r\n"
    "La date doit être sous la forme JJ/MM/AA ou JJ/MM/AAAA");

// Holds a short date format in the regional settings for as long as the object lives. The
// destructor deletes the key and does not put an earlier value back, so two of these must not
// overlap.
struct FormatDate {
    explicit FormatDate(const QString& f) {
        Plateforme::Reglages::Ecrit(QString(), "Regional", "FormatDateCourte", f);
    }
    ~FormatDate() { Plateforme::Reglages::Supprime(QString(), "Regional", "FormatDateCourte"); }
};

// True when the start goes on; false when it showed the date message and ended.
bool DateAcceptee(const QString& format, const QDate& jour) {
    // A named object, so the format stays set during the check; an unnamed temporary would be gone
    // at the end of its own statement.
    FormatDate f(format);
    // Several formats are tried in one test, and the result depends on the messages of this call
    // alone.
    Repondeur().Vide();
    try {
        ModuleMain::VerifieDateRegionale(jour);
        // A message shown without ending the program also counts as a refusal.
        return Repondeur().appels.isEmpty();
    } catch (const FinProgrammeDemandee&) {
        EXPECT_EQ(Repondeur().appels.size(), 1);
        EXPECT_EQ(Repondeur().Dernier().demande.texte, MessageDate);
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
        EXPECT_EQ(Repondeur().Dernier().demande.boutons, Plateforme::Boutons::OK);
        return false;
    }
}

} // namespace

TEST(ModuleMain, EditionTableChoosesTheParameterFile) {
    struct Cas { const char* exe; const char* args; const char* attendu; };
    // Without an argument the executable's name decides, whatever its letter case and with or
    // without ".exe". ORSEZRD_ACHATS still counts as ORSEZRD, but ORSEXJ2 is not taken for ORSEXJ
    // and gets the default BD2.bd2, as an unknown name does. An argument wins over the name and is
    // kept whole, spaces included.
    const Cas cas[] = {
        {"/opt/qv/orsezrd_demo", "", "BD2_ZRD.bd2"},     {"/opt/qv/ORSEZRD", "", "BD2_ZRD.bd2"},
        {"/opt/qv/OrseYlt.exe", "", "BD2_YLT.bd2"},      {"/opt/qv/ORSEXJ2.exe", "", "BD2.bd2"},
        {"/opt/qv/orsexj", "", "BD2_XJ.bd2"},            {"/opt/qv/Selvane", "", "selvane.bd2"},
        {"/opt/qv/glebanor", "", "glebanor.bd2"},        {"/opt/qv/OVRANDE.exe", "", "ovrande.bd2"},
        {"/opt/qv/cordalis", "", "cordalis.bd2"},        {"/opt/qv/quorvantalis", "", "BD2.bd2"},
        {"/opt/qv/ORSEZRD_ACHATS", "", "BD2_ZRD.bd2"},   {"/opt/qv/SELVANE.exe", "autre.bd2", "autre.bd2"},
        {"/opt/qv/x", "mon fichier.bd2", "mon fichier.bd2"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ModuleMain::NomFichierParametres(c.args, c.exe), c.attendu) << c.exe;
}

TEST(ModuleMain, ApplicationFolderIsTheExecutablesAsInvoked) {
    EXPECT_EQ(ModuleMain::DossierApplication("/opt/qv/orsezrd"), "\\opt\\qv");
    // Directly under the root the result is a lone backslash, the value VerifieDossierInstallation
    // refuses.
    EXPECT_EQ(ModuleMain::DossierApplication("/quorvantalis"), "\\");
    // A relative path is completed with the current folder, and "bin/.." cancels out, leaving the
    // demo folder.
    EXPECT_EQ(ModuleMain::DossierApplication("demo/bin/../quorvantalis"),
              QString(QDir::currentPath() + "/demo").replace('/', '\\'));
}

TEST(ModuleMain, RegionalDateFormat) {
    // The day makes the difference for a month-first format. The 21st is written 12/21/2026, where
    // 21 cannot be a month; the 5th is written 12/05/2026, which also reads as 12 May and passes.
    const QDate jour13(2026, 12, 21), jour5(2026, 12, 5);
    EXPECT_TRUE(DateAcceptee("dd/MM/yyyy", jour13));
    EXPECT_TRUE(DateAcceptee("dd/MM/yy", jour13));
    EXPECT_TRUE(DateAcceptee("dd.MM.yyyy", jour13));
    EXPECT_TRUE(DateAcceptee("d-M-yy", jour13));
    EXPECT_TRUE(DateAcceptee("yyyy-MM-dd", jour13));  // read year first
    EXPECT_FALSE(DateAcceptee("MM/dd/yyyy", jour13)); // month part above 12
    EXPECT_TRUE(DateAcceptee("MM/dd/yyyy", jour5));
    // A text the normaliser cannot read gives its fallback date, which passes.
    EXPECT_TRUE(DateAcceptee("d MMM yyyy", jour13));
}

TEST(ModuleMain, RootFolderIsRefused) {
    EXPECT_THROW(ModuleMain::VerifieDossierInstallation("\\"), FinProgrammeDemandee);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte,
              QString::fromUtf8("Erreur configuration: Le logiciel doit être installé dans un dossier "
                                "(et non directement sous un lecteur)"));
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    // Cleared so that the check after the accepted folder does not see the message of the refused
    // one.
    Repondeur().Vide();
    EXPECT_NO_THROW(ModuleMain::VerifieDossierInstallation("\\opt\\Appli"));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

class Demarrage : public EssaiAppli::DossierAppli {};

TEST_F(Demarrage, MainSetsThePathsThenChecks) {
    // A single user DEFAUT with an empty password lets Main go through without a login window.
    Utilisateurs("USER\tDEFAUT\t\t0\r\n");
    EXPECT_EQ(ModuleMain::Main({Executable("orseylt"), ""}), 0);
    // EXPECT_DOUBLE_EQ allows four units in the last place, about 1.8E-15 here. The full double
    // value of pi lies about 3.2E-15 away, so replacing the constant with it would fail.
    EXPECT_DOUBLE_EQ(ModuleMain::PI, 3.14159265358979);
    EXPECT_EQ(G_frmMain().G_PathBD2, "BD2_YLT.bd2");
    EXPECT_EQ(G_frmMain().G_AppPath, appli.Programme());
    EXPECT_EQ(MultiUser::G_CleApplication, "orseylt");
    // An executable directly under the root gives the refused folder, so Main stops at the
    // installation check.
    EXPECT_THROW(ModuleMain::Main({"/quorvantalis"}), FinProgrammeDemandee);
}

TEST(ModuleMain, ApplicationKeyIsTheBaseNameAsInvoked) {
    EXPECT_EQ(ModuleMain::CleApplication("/opt/qv/OrseYlt.exe"), "OrseYlt");
    EXPECT_EQ(ModuleMain::CleApplication("/opt/qv/quorvantalis"), "quorvantalis");
    // The dot belongs to a folder, so it must not be taken for the start of an extension.
    EXPECT_EQ(ModuleMain::CleApplication("/opt/v1.2/appli"), "appli");
}

namespace {

const QString Invalide = "Utilisateur ou Mot de passe invalide!";
// NOM_PRODUIT appears twice: the login and the splash are expected to show the value before the
// CATEGORIE line, not the one after it.
const QString Tete = QString::fromUtf8(
    "TITRE_APPLI\tGestion\r\n"
    "NOM_PRODUIT\tCommerce Plus\r\n"
    "LOOK\t2014\r\n"
    "CATEGORIE\tVentes\tVENTES\tARBRE\tOUI\r\n"
    "NOM_PRODUIT\tAprès\r\n");

} // namespace

TEST_F(Demarrage, LoginRefusesAWrongPasswordThenConnects) {
    // The hash is made from "Secret" and the login types "secret": letter case does not count in a
    // password. Nor does it in the user name, which ends up as ALICE.
    Utilisateurs("PROFILS_OK_PAR_DEFAUT\tVENTES\r\n\r\nUSER\tDEFAUT\t\t0\r\n\r\nUSER\tAlice\t" +
                 mot_de_passe::HacheMotDePasse("Secret") + "\t255\tVENTES\r\n");
    Parametres(Tete);
    EssaiAppli::TemoinSplash temoin;
    QString connexions;
    // The connections file has to be read while the session runs, since closing the main window
    // empties it before Main returns.
    temoin.aAffichage = [&] { connexions = Lit("quorvantalis.cnx"); };
    bool vue = false;
    EssaiAppli::PiloteConnexion pilote([&](frmLogin& login) {
        vue = login.isVisible();
        EXPECT_EQ(login.windowTitle(), "Connexion");
        EXPECT_EQ(login.NomProduit->text(), "COMMERCE PLUS");
        EssaiAppli::Saisit(login, "alice", "mauvais");
        EXPECT_EQ(Repondeur().Textes(), QStringList{Invalide});
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Connexion");
        EXPECT_TRUE(login.isVisible());
        EXPECT_FALSE(login.OK);
        EssaiAppli::Saisit(login, "alice", "secret");
    });
    EXPECT_EQ(ModuleMain::Main({Executable()}), 0);
    EXPECT_TRUE(vue);
    // The wrong password gave the one message of the run; the successful login adds none.
    EXPECT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(MultiUser::G_Utilisateur, "ALICE");
    EXPECT_EQ(connexions, "USER\tALICE\r\n");
    EXPECT_TRUE(Disque::EstDossier(appli.Programme() + "\\ALICE"));
    // Closing the main window takes the user out of the connections file.
    EXPECT_EQ(Lit("quorvantalis.cnx"), "");
    // The splash came after the login had gone, with the login's product identity.
    EXPECT_EQ(temoin.affichages, 1);
    EXPECT_FALSE(temoin.loginVisibleAuSplash);
    // The splash went away after the main window's last start-up line.
    EXPECT_EQ(temoin.message, QString::fromUtf8("Affichage du poste en cours ..."));
    EXPECT_EQ(temoin.nomProduit, "Commerce Plus");
    // The pointer is dereferenced on the next line, so a null one must end the test here.
    ASSERT_TRUE(Look::ApplicationLogin());
    EXPECT_EQ(Look::ApplicationLogin()->Titre, "Gestion");
    EXPECT_EQ(Look::LookEnCours(), "2014");
}

TEST_F(Demarrage, OnlyDefaultLogsInWithoutWindow) {
    Utilisateurs("PROFILS_OK_PAR_DEFAUT\t\r\n\r\nUSER\tDEFAUT\t\t0\r\n");
    EssaiAppli::TemoinSplash temoin;
    QString connexions;
    temoin.aAffichage = [&] { connexions = Lit("quorvantalis.cnx"); };
    // A guard: should the window appear after all, the test fails and the login is rejected, so
    // that the run does not wait for input.
    EssaiAppli::PiloteConnexion garde([](frmLogin& login) {
        ADD_FAILURE() << "fenêtre de connexion affichée";
        login.reject();
    }, false);
    EXPECT_EQ(ModuleMain::Main({Executable()}), 0);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    EXPECT_EQ(MultiUser::G_Utilisateur, "DEFAUT");
    EXPECT_EQ(connexions, "USER\tDEFAUT\r\n");
    EXPECT_TRUE(Disque::EstDossier(appli.Programme() + "\\DEFAUT"));
    EXPECT_EQ(temoin.affichages, 1);
    // No parameter file: the login's defaults.
    EXPECT_EQ(temoin.nomProduit, "Vellacorde");
}

TEST_F(Demarrage, FailedAutomaticLoginEndsAfterOneMessage) {
    // DEFAUT is again alone, but has a password, so the automatic login fails. The program then
    // ends without offering the window.
    Utilisateurs("USER\tDEFAUT\tmdp\t0\r\n");
    EssaiAppli::TemoinSplash temoin;
    EXPECT_THROW(ModuleMain::Main({Executable()}), FinProgrammeDemandee);
    EXPECT_EQ(Repondeur().Textes(), QStringList{Invalide});
    EXPECT_EQ(temoin.affichages, 0);
    EXPECT_FALSE(Existe("quorvantalis.cnx"));
}

TEST_F(Demarrage, AutomaticLoginOfAConnectedUserAsksFirst) {
    Utilisateurs("USER\tDEFAUT\t\t0\r\n");
    appli.Ecrit("quorvantalis.cnx", "USER\tDEFAUT\r\n");
    // Queued before Main, because the question comes up while Main is running.
    Repondeur().Repondra(Plateforme::Reponse::Annuler);
    EXPECT_THROW(ModuleMain::Main({Executable()}), FinProgrammeDemandee);
    EXPECT_EQ(Repondeur().Textes(),
              QStringList{QString::fromUtf8("L'utilisateur DEFAUT est déjà connecté à l'application quorvantalis; Connexion ?")});
    // The refusal neither adds a second line nor removes the one already there.
    EXPECT_EQ(Lit("quorvantalis.cnx"), "USER\tDEFAUT\r\n");
}

TEST_F(Demarrage, GivingUpEndsWithoutMessage) {
    // The second user is what makes the login window appear. Passwords may stand unhashed in this
    // file, as "b" does here.
    Utilisateurs("USER\tDEFAUT\t\t0\r\nUSER\tBOB\tb\t0\r\n");
    const std::function<void(frmLogin&)> abandons[] = {
        [](frmLogin& l) { QTest::keyClick(l.txtUserName, Qt::Key_Escape); },
        [](frmLogin& l) {
            Ecran::Clique(l.cmdCancel);
        },
        [](frmLogin& l) { l.close(); },
    };
    for (const auto& abandon : abandons) {
        // The three ways out run in the same process, so each round needs fresh program state;
        // otherwise one round could spoil the checks of the next.
        NouveauProgramme();
        Repondeur().Vide();
        EssaiAppli::TemoinSplash temoin;
        EssaiAppli::PiloteConnexion pilote([&](frmLogin& l) {
            QTest::keyClicks(l.txtUserName, "bob");
            abandon(l);
        });
        EXPECT_THROW(ModuleMain::Main({Executable()}), FinProgrammeDemandee);
        EXPECT_TRUE(Repondeur().appels.isEmpty());
        EXPECT_EQ(temoin.affichages, 0);
        EXPECT_FALSE(Existe("quorvantalis.cnx"));
        EXPECT_TRUE(MultiUser::G_Utilisateur.isEmpty());
    }
}

TEST_F(Demarrage, NameThatWouldLeaveTheFolderIsRefusedAtLogin) {
    Utilisateurs("USER\tDEFAUT\t\t0\r\nUSER\t..\\X\t\t0\r\nUSER\tbob\tb\t0\r\n");
    // Beside the application folder, in the shared temporary folder: a user folder is a folder.
    const QString dehors = appli.Programme() + "\\..\\X";
    // The shared folder may already hold an X from elsewhere. The last check therefore judges the
    // run only when the folder was absent before it.
    const bool deja = Disque::EstDossier(dehors);
    EssaiAppli::PiloteConnexion pilote([&](frmLogin& login) {
        EssaiAppli::Saisit(login, "..\\x", "");
        // The users file's reader refused the name first; the login refuses it again.
        ASSERT_EQ(Repondeur().appels.size(), 2);
        EXPECT_TRUE(Repondeur().appels.first().demande.texte.startsWith("Le fichier des utilisateurs"));
        EXPECT_TRUE(Repondeur().Dernier().demande.texte.startsWith("Nom d'utilisateur invalide"));
        EXPECT_TRUE(login.isVisible());
        // A valid login after the refusal lets Main finish, and shows that the bad line does not
        // keep the file's other users out.
        EssaiAppli::Saisit(login, "Bob", "B");
    });
    EXPECT_EQ(ModuleMain::Main({Executable()}), 0);
    EXPECT_EQ(MultiUser::G_Utilisateur, "BOB");
    EXPECT_TRUE(Disque::EstDossier(appli.Programme() + "\\BOB"));
    EXPECT_TRUE(deja || !Disque::EstDossier(dehors));
}

// A users file naming a user whose folder would be no folder of his own: the application
// folder itself ("." or an empty name, whose loan smoothing would then delete the
// application's Lissage.xls), or one outside it. The reader of the file refuses the name and
// says so once; that user cannot log in, another one can, and the application folder keeps
// its files. A name with dots inside it is a name like any other.
TEST_F(Demarrage, UsersWhoseFolderWouldBeNoneOfTheirOwnAreRefusedFromTheFile) {
    struct Cas {
        const char* nom;    // in the users file
        const char* tape;   // at the login
        bool refuse;
    };
    const Cas cas[] = {
        {".", ".", true},        {"..", "..", true},       {"", "", true},
        {"a\\b", "a\\b", true},  {"a/b", "a/b", true},     {"..\\X", "..\\x", true},
        {"J.P. MARTIN", "j.p. martin", false},
    };
    // Stands in the application folder during the whole loop. Its presence is checked after each
    // case, as a user folder equal to the application folder would put it at risk.
    appli.Ecrit("Lissage.xls", "classeur");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        NouveauProgramme();
        Repondeur().Vide();
        Utilisateurs(QString("USER\tDEFAUT\t\t0\r\nUSER\t") + c.nom + "\t\t0\r\nUSER\tbob\tb\t0\r\n");
        QStringList avant, a_la_connexion;
        bool refusee = false;
        EssaiAppli::PiloteConnexion pilote([&](frmLogin& login) {
            // The messages from reading the users file are set apart here, so that those of the
            // login attempt can be cut out by position afterwards.
            avant = Repondeur().Textes();
            EssaiAppli::Saisit(login, c.tape, "");
            refusee = login.isVisible() && !login.OK;
            a_la_connexion = Repondeur().Textes().mid(avant.size());
            // A refused name leaves the window open, so bob logs in to let Main end. After an
            // accepted name the login is over and must not be filled in again.
            if (refusee) EssaiAppli::Saisit(login, "Bob", "B");
        });
        EXPECT_EQ(ModuleMain::Main({Executable()}), 0);
        const QStringList textes = Repondeur().Textes();
        const QString lecture = QString::fromUtf8("Le fichier des utilisateurs ") + appli.Programme() +
                                "\\password.dat nomme un utilisateur refusé : \"" + c.nom + "\"";
        // One message per refused name, although the file's reader and the login both meet that
        // name.
        EXPECT_EQ(textes.filter("Le fichier des utilisateurs").size(), c.refuse ? 1 : 0) << textes.join(" | ").toStdString();
        if (c.refuse) {
            EXPECT_TRUE(textes.value(0).startsWith(lecture)) << textes.join(" | ").toStdString();
            EXPECT_TRUE(textes.value(0).contains(QString::fromUtf8("le dossier de cet utilisateur serait le dossier de "
                                                                   "l'application ou un dossier hors de celui-ci")));
            EXPECT_EQ(Repondeur().appels.value(0).demande.titre, "Attention");
            EXPECT_TRUE(refusee);
            ASSERT_EQ(a_la_connexion.size(), 1) << a_la_connexion.join(" | ").toStdString();
            // Either wording is accepted: the name may be judged invalid as such, or simply match
            // no user.
            EXPECT_TRUE(a_la_connexion.first().startsWith("Nom d'utilisateur invalide") ||
                        a_la_connexion.first() == Invalide)
                << a_la_connexion.first().toStdString();
            EXPECT_EQ(MultiUser::G_Utilisateur, "BOB");
        } else {
            EXPECT_FALSE(refusee);
            EXPECT_TRUE(textes.isEmpty()) << textes.join(" | ").toStdString();
            EXPECT_EQ(MultiUser::G_Utilisateur, QString(c.nom).toUpper());
        }
        EXPECT_TRUE(Existe("Lissage.xls"));
        EXPECT_TRUE(Existe("password.dat"));
    }
}

TEST_F(Demarrage, SecondProgramOnTheFolderMeetsTheFirstsTableLock) {
    Utilisateurs("USER\tALICE\ta\t0\tVENTES\r\nUSER\tBOB\tb\t0\tVENTES\r\n");
    const auto Connecte = [&](const QString& nom) {
        // The password is the first letter of the name, as in the users file: "a" for alice, "b"
        // for bob. The pilot lives until Main has returned.
        EssaiAppli::PiloteConnexion pilote([&](frmLogin& login) { EssaiAppli::Saisit(login, nom, nom.left(1)); });
        return ModuleMain::Main({Executable()});
    };
    // The first program has locked a table and is still running when the second starts.
    ClassTable table;
    EssaiAppli::TemoinSplash temoin;
    // The lock is taken at the splash, while ALICE is connected, so it is recorded under her name.
    temoin.aAffichage = [&] { ASSERT_TRUE(MultiUser::VerrouilleTable(table, "Donnees\\clients.txt", true, false)); };
    ASSERT_EQ(Connecte("alice"), 0);
    // The end of the first run removed ALICE's line. It is written back to stand for a program
    // that is still open.
    appli.Ecrit("quorvantalis.cnx", "USER\tALICE\r\n");

    // The second program starts afresh on the same folder.
    NouveauProgramme();
    QString connexions;
    temoin.aAffichage = [&] { connexions = Lit("quorvantalis.cnx"); };
    ASSERT_EQ(Connecte("bob"), 0);
    EXPECT_EQ(connexions, "USER\tALICE\r\nUSER\tBOB\r\n");
    // BOB's end takes out his own line and leaves ALICE's.
    EXPECT_EQ(Lit("quorvantalis.cnx"), "USER\tALICE\r\n");
    ClassTable meme;
    Repondeur().Repondra(Plateforme::Reponse::Oui);
    // True although the lock belongs to ALICE: answering Oui opens the table read-only, which the
    // Modification_tmp flag left false confirms.
    EXPECT_TRUE(MultiUser::VerrouilleTable(meme, "Donnees\\clients.txt", true, false));
    EXPECT_FALSE(meme.Modification_tmp);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte,
              QString::fromUtf8("Ouverture refusée !! Cette table est en cours de modification par l'utilisateur "
                                "ALICE.\r\nCONNEXION EN LECTURE SEULE ?"));
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Connexion en lecture seule ?");
    // The lock file takes its name from the table's path, with the backslash turned into an
    // underscore. It still names ALICE, so BOB's read-only opening did not take it over.
    EXPECT_EQ(Lit("Donnees_clients.txt.lck"), "ALICE\r\n");
}

TEST_F(Demarrage, SameUserAgainIsAskedTwice) {
    Utilisateurs("USER\tALICE\ta\t0\r\nUSER\tBOB\tb\t0\r\n");
    // ALICE is listed before the run starts, as if connected elsewhere. BOB's line is there to
    // show that the clean-up at the end is limited to her.
    appli.Ecrit("quorvantalis.cnx", "USER\tBOB\r\nUSER\tALICE\r\n");
    EssaiAppli::PiloteConnexion pilote([&](frmLogin& login) { EssaiAppli::Saisit(login, "alice", "a"); });
    EXPECT_EQ(ModuleMain::Main({Executable()}), 0);
    // Both questions get the responder's default reply, which lets the login go on.
    ASSERT_EQ(Repondeur().appels.size(), 2);
    EXPECT_EQ(Repondeur().appels.at(0).demande.titre, "Connexion");
    EXPECT_EQ(Repondeur().appels.at(1).demande.titre, "ATTENTION");
    // The end of the run takes ALICE's line out; BOB's stays.
    EXPECT_EQ(Lit("quorvantalis.cnx"), "USER\tBOB\r\n");
}
