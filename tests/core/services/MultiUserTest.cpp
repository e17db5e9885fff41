/*
 * Tests how users of a shared application folder are kept apart by three kinds of files: the
 * appli.cnx list of connected writers, the table locks and the path locks. ConnecteUtilisateur
 * sets G_Utilisateur and an entry in ListeParamAppli, which the disconnection relies on later. The
 * locks write G_Utilisateur into a .lck file as the holder, so one process can play several users
 * by changing that global between calls. Answers to questions are queued in Repondeur before the
 * call, and the messages shown are read back from it.
 */
#include "core/modele/ClassTable.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using Plateforme::Boutons;
using Plateforme::Reponse;

namespace {

// A shared application folder; each test starts with no user connected.
class Connexions : public ::testing::Test {
protected:
    // The connected user and the application list are global, so they are cleared before and after
    // each test. Without that, a lock could be taken in the name of a user from an earlier test.
    void SetUp() override {
        ancienApp = G_frmMain().G_AppPath;
        G_frmMain().G_AppPath = appli.Programme();
        MultiUser::G_Utilisateur.clear();
        MultiUser::ListeParamAppli.Clear();
    }
    void TearDown() override {
        MultiUser::G_Utilisateur.clear();
        MultiUser::ListeParamAppli.Clear();
        G_frmMain().G_AppPath = ancienApp;
    }
    QString Lit(const QString& nom) const {
        return Disque::LitTexte(appli.Programme() + '\\' + nom).value_or("<absent>");
    }
    bool Existe(const QString& nom) const { return Disque::Existe(appli.Programme() + '\\' + nom); }
    // Connects as the login does: write mode, every option on.
    bool Connecte(const QString& nom, bool accepte_autres = true, bool confirme = true) {
        return MultiUser::ConnecteUtilisateur("appli", nom, true, accepte_autres, confirme, true);
    }
    // Dereferences the entry without a check, so it may be used only once a connection has
    // registered "appli".
    bool ModeEcriture() const { return MultiUser::ListeParamAppli.Item("appli")->ModeEcriture; }

    DossierTemporaire appli;
    QString ancienApp;
};

const QString DejaConnecte = QString::fromUtf8("L'utilisateur BOB est déjà connecté à l'application appli; Connexion ?");
const QString Attention = QString::fromUtf8(
    "ATTENTION: Avez-vous vérifié que l'utilisateur BOB n'est pas actuellement connecté ??\r\n"
    "(La multi-connexion d'un même utilisateur peut provoquer des disfonctionnements graves: pertes de données, ...)");

} // namespace

TEST_F(Connexions, ReadOnlyConnectionTouchesNoFile) {
    EXPECT_TRUE(MultiUser::ConnecteUtilisateur("appli", "bob", false, true, true, true));
    // The name is stored in upper case, so "bob" and "BOB" are the same user for the connections
    // file and the locks.
    EXPECT_EQ(MultiUser::G_Utilisateur, "BOB");
    EXPECT_FALSE(ModeEcriture());
    EXPECT_FALSE(Existe("appli.cnx"));
    // Leaving after a read-only connection must not create an empty appli.cnx either.
    MultiUser::DeconnecteUtilisateur("appli", "BOB");
    EXPECT_FALSE(Existe("appli.cnx"));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Connexions, WritersAddTheirLinesWithoutQuestion) {
    EXPECT_TRUE(Connecte("bob"));
    EXPECT_EQ(Lit("appli.cnx"), "USER\tBOB\r\n");
    EXPECT_TRUE(ModeEcriture());
    // The second writer is added below the first. No question is asked because accepte_autres is
    // on by default in Connecte; the next test turns it off.
    EXPECT_TRUE(Connecte("Alice"));
    EXPECT_EQ(MultiUser::G_Utilisateur, "ALICE");
    EXPECT_EQ(Lit("appli.cnx"), "USER\tBOB\r\nUSER\tALICE\r\n");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    // The serialising lock is gone once the file is written.
    EXPECT_FALSE(Existe("appli.cnx.lck"));
}

TEST_F(Connexions, AnotherWriterOffersReadOnly) {
    appli.Ecrit("appli.cnx", "USER\tCAROLE\r\nUSER\tBOB\r\n");
    Repondeur().Repondra(Reponse::OK);
    // The question names BOB, the last line of the file, not CAROLE, the first. Accepting it
    // returns true but gives a read-only connection, so no line is added for ALICE; cancelling
    // refuses the connection.
    EXPECT_TRUE(Connecte("alice", false));
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte,
              "L'utilisateur BOB est connecté à l'application appli => Connection en LECTURE SEULE ?");
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Connexion");
    EXPECT_EQ(Repondeur().Dernier().demande.boutons, Boutons::OKAnnuler);
    EXPECT_FALSE(ModeEcriture());
    EXPECT_EQ(Lit("appli.cnx"), "USER\tCAROLE\r\nUSER\tBOB\r\n");
    Repondeur().Repondra(Reponse::Annuler);
    EXPECT_FALSE(Connecte("alice", false));
}

TEST_F(Connexions, SameUserTwice) {
    struct Cas { std::vector<Reponse> reponses; bool confirme; bool attendu; QStringList textes; };
    const QString refus = QString::fromUtf8("Chargement refusé: L'utilisateur BOB est actuellement connecté !");
    // Row by row: accepting both questions connects, cancelling the first ends there, and
    // cancelling the second refuses after both were shown. With confirme off there is nothing to
    // answer, only a refusal message.
    const Cas cas[] = {
        {{Reponse::OK, Reponse::OK}, true, true, {DejaConnecte, Attention}},
        {{Reponse::Annuler}, true, false, {DejaConnecte}},
        {{Reponse::OK, Reponse::Annuler}, true, false, {DejaConnecte, Attention}},
        {{}, false, false, {refus}},
    };
    for (const Cas& c : cas) {
        appli.Ecrit("appli.cnx", "USER\tBOB\r\n");
        Repondeur().Vide();
        for (Reponse r : c.reponses) Repondeur().Repondra(r);
        EXPECT_EQ(Connecte("BOB", true, c.confirme), c.attendu);
        EXPECT_EQ(Repondeur().Textes(), c.textes);
        // The line of BOB is already there, and even the accepted second connection does not add
        // it again.
        EXPECT_EQ(Lit("appli.cnx"), "USER\tBOB\r\n");
        if (c.attendu) {
            EXPECT_TRUE(ModeEcriture());
        }
    }
    ASSERT_FALSE(Repondeur().appels.isEmpty());
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Connexion");
}

TEST_F(Connexions, DisconnectRemovesEveryLineOfTheUser) {
    // Registers "appli" first: a disconnection for a key that was never connected leaves the file
    // alone, as the end of this test shows.
    ASSERT_TRUE(Connecte("bob"));
    // The name is compared without letter case, so "USER\tbob" goes as well. The file is rebuilt
    // from valid lines only, which also drops the blank line, "bruit" and the line with the
    // lower-case keyword. What is kept stays whole, such as the extra field of CAROLE.
    appli.Ecrit("appli.cnx", "USER\tBOB\r\n\r\nUSER\tALICE\r\nbruit\r\nuser\tZOE\r\nUSER\tbob\r\nUSER\tCAROLE\tx\r\n");
    MultiUser::DeconnecteUtilisateur("appli", "bob");
    EXPECT_EQ(Lit("appli.cnx"), "USER\tALICE\r\nUSER\tCAROLE\tx\r\n");
    // The last one leaves an empty file.
    appli.Ecrit("appli.cnx", "USER\tBOB\r\n");
    MultiUser::DeconnecteUtilisateur("appli", "BOB");
    EXPECT_EQ(Lit("appli.cnx"), "");
    // An unknown application key: nothing happens.
    appli.Ecrit("autre.cnx", "USER\tBOB\r\n");
    MultiUser::DeconnecteUtilisateur("autre", "BOB");
    EXPECT_EQ(Lit("autre.cnx"), "USER\tBOB\r\n");
}

TEST_F(Connexions, LineWithoutLineEndIsNotJoined) {
    // Appending straight to this text would give "USER\tBOBUSER\tALICE", and both users would be
    // lost; a line end has to go in first.
    appli.Ecrit("appli.cnx", "USER\tBOB");
    ASSERT_TRUE(Connecte("alice"));
    EXPECT_EQ(Lit("appli.cnx"), "USER\tBOB\r\nUSER\tALICE\r\n");
}

TEST_F(Connexions, NameThatWouldLeaveItsFolderIsRefused) {
    // Refused are a lone dot, two dots in a row wherever they stand, and both kinds of slash.
    // Single dots inside, before or after a name are accepted, as the list at the end shows, and
    // so is an empty name.
    for (const char* nom : {"..", ".", "../autre", "a\\b", "a/b", "x..y"}) {
        Repondeur().Vide();
        EXPECT_FALSE(Connecte(nom)) << nom;
        ASSERT_EQ(Repondeur().appels.size(), 1);
        EXPECT_TRUE(Repondeur().Dernier().demande.texte.startsWith("Nom d'utilisateur invalide"));
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Connexion");
        // The refusal comes before anything is stored: no user is set and no connections file is
        // created.
        EXPECT_TRUE(MultiUser::G_Utilisateur.isEmpty());
    }
    EXPECT_FALSE(Existe("appli.cnx"));
    for (const char* nom : {"DUPONT", "J.P. MARTIN", "", ".X", "X."}) EXPECT_TRUE(MultiUser::IsNomUtilisateurValide(nom)) << nom;
}

TEST_F(Connexions, StaleSerialisingLockIsTakenOver) {
    const QString verrou = appli.Ecrit("appli.cnx.lck", "ZOE\r\n");
    QFile f(verrou);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The age of a lock is taken from its modification time, so setting it back by 60 s makes it
    // stale without any waiting.
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_TRUE(Connecte("bob"));
    EXPECT_EQ(Lit("appli.cnx"), "USER\tBOB\r\n");
    EXPECT_FALSE(Existe("appli.cnx.lck"));
}

TEST_F(Connexions, LiveSerialisingLockIsWaitedForUntilItIsStale) {
    // Held for 8 s already: younger than a holder may keep it, so the login waits for it
    // (it would lose a line going on without it), then takes it over once it is too old.
    const QString verrou = appli.Ecrit("appli.cnx.lck", "ZOE\r\n");
    QFile f(verrou);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Starting at 8 s leaves only the rest of the allowed time to wait, which shortens the test.
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-8), QFileDevice::FileModificationTime));
    f.close();
    appli.Ecrit("appli.cnx", "USER\tZOE\r\n");
    EXPECT_TRUE(Connecte("bob"));
    // Taking over the lock concerns the .lck file only; the connection line of ZOE must survive.
    EXPECT_EQ(Lit("appli.cnx"), "USER\tZOE\r\nUSER\tBOB\r\n");
    EXPECT_FALSE(Existe("appli.cnx.lck"));
}

TEST_F(Connexions, TableLockBetweenTwoUsers) {
    const QString question = QString::fromUtf8(
        "Ouverture refusée !! Cette table est en cours de modification par l'utilisateur ALICE.\r\n"
        "CONNEXION EN LECTURE SEULE ?");
    ClassTable table;
    MultiUser::G_Utilisateur = "ALICE";
    // The folder separator becomes an underscore in the lock's name, so the lock lies directly in
    // the application folder: "Donnees\\clients.txt" gives Donnees_clients.txt.lck.
    EXPECT_TRUE(MultiUser::VerrouilleTable(table, "Donnees\\clients.txt", true, false));
    EXPECT_TRUE(table.Modification_tmp);
    EXPECT_EQ(Lit("Donnees_clients.txt.lck"), "ALICE\r\n");
    // Taken again by its holder.
    EXPECT_TRUE(MultiUser::VerrouilleTable(table, "Donnees\\clients.txt", true, false));

    MultiUser::G_Utilisateur = "BOB";
    struct Cas { bool sans_message; std::optional<Reponse> reponse; bool attendu; bool modification_tmp; };
    // ALICE holds the lock in all three cases. Without messages the call refuses at once, Non
    // refuses after the question, and Oui succeeds with Modification_tmp false, which means read
    // only. After a refusal Modification_tmp is true although no lock was obtained, so a caller
    // must look at the return value first.
    const Cas cas[] = {
        {true, std::nullopt, false, true},
        {false, Reponse::Non, false, true},
        {false, Reponse::Oui, true, false},
    };
    for (const Cas& c : cas) {
        // Removes the calls recorded for the previous case, so that the checks below see only this
        // one.
        Repondeur().Vide();
        if (c.reponse) Repondeur().Repondra(*c.reponse);
        ClassTable autre;
        EXPECT_EQ(MultiUser::VerrouilleTable(autre, "Donnees\\clients.txt", true, c.sans_message), c.attendu);
        EXPECT_EQ(autre.Modification_tmp, c.modification_tmp);
        if (c.sans_message) {
            EXPECT_TRUE(Repondeur().appels.isEmpty());
        } else {
            ASSERT_EQ(Repondeur().appels.size(), 1);
            EXPECT_EQ(Repondeur().Dernier().demande.texte, question);
            EXPECT_EQ(Repondeur().Dernier().demande.titre, "Connexion en lecture seule ?");
            EXPECT_EQ(Repondeur().Dernier().demande.boutons, Boutons::OuiNon);
        }
    }
    // Not opened for modification: no lock at all.
    ClassTable lecture;
    EXPECT_TRUE(MultiUser::VerrouilleTable(lecture, "produits.txt", false, false));
    EXPECT_FALSE(lecture.Modification_tmp);
    EXPECT_FALSE(Existe("produits.txt.lck"));

    // Only the holder unlocks.
    EXPECT_TRUE(MultiUser::DeverrouilleTable("Donnees\\clients.txt", true));
    EXPECT_TRUE(Existe("Donnees_clients.txt.lck"));
    MultiUser::G_Utilisateur = "ALICE";
    // With false as the second argument the lock stays, even for its holder.
    EXPECT_TRUE(MultiUser::DeverrouilleTable("Donnees\\clients.txt", false));
    EXPECT_TRUE(Existe("Donnees_clients.txt.lck"));
    EXPECT_TRUE(MultiUser::DeverrouilleTable("Donnees\\clients.txt", true));
    EXPECT_FALSE(Existe("Donnees_clients.txt.lck"));
    // The lock file is already gone here, and unlocking once more still succeeds.
    EXPECT_TRUE(MultiUser::DeverrouilleTable("Donnees\\clients.txt", true));
}

TEST_F(Connexions, EmptyTableLockIsHeldByAnUnnamedUser) {
    // A lock file without content still counts as held. Its holder is the empty name, which is not
    // BOB, so the question is asked with nothing between "utilisateur " and the full stop.
    appli.Ecrit("stock.txt.lck", "");
    MultiUser::G_Utilisateur = "BOB";
    Repondeur().Repondra(Reponse::Non);
    ClassTable table;
    EXPECT_FALSE(MultiUser::VerrouilleTable(table, "stock.txt", true, false));
    EXPECT_TRUE(Repondeur().Dernier().demande.texte.contains("par l'utilisateur .\r\n"));
}

TEST_F(Connexions, TableLockThatCanBeNeitherMadeNorReadFails) {
    // In a folder that does not exist no lock can be created and no holder can be read. That is an
    // error and not a lock held by someone else, so an exception is raised where a question would
    // have no name to show. Unlocking in the same place still returns true.
    G_frmMain().G_AppPath = appli.Programme() + "\\absent";
    MultiUser::G_Utilisateur = "BOB";
    ClassTable table;
    EXPECT_THROW(MultiUser::VerrouilleTable(table, "stock.txt", true, false), Divers::ErreurFichier);
    EXPECT_TRUE(MultiUser::DeverrouilleTable("stock.txt", true));
}

TEST_F(Connexions, PathLocks) {
    const QString chemin = appli.Programme() + "\\locks\\client_12";
    // A path lock is written beside the path given, with .lck added, so its folder must exist
    // beforehand.
    Disque::CreeDossier(appli.Programme() + "\\locks");
    // Starts with a value that is no user's name, so the empty result below proves that the call
    // resets it on success.
    QString detenteur = "x";
    MultiUser::G_Utilisateur = "ALICE";
    EXPECT_TRUE(MultiUser::VerrouilleFichier(chemin, detenteur));
    EXPECT_EQ(detenteur, "");
    EXPECT_EQ(Lit("locks\\client_12.lck"), "ALICE\r\n");
    EXPECT_TRUE(MultiUser::VerrouilleFichier(chemin, detenteur));

    MultiUser::G_Utilisateur = "BOB";
    EXPECT_FALSE(MultiUser::VerrouilleFichier(chemin, detenteur));
    // The holder comes back without the line end stored in the file.
    EXPECT_EQ(detenteur, "ALICE");
    EXPECT_TRUE(MultiUser::DeverrouilleFichier(chemin));
    EXPECT_TRUE(Existe("locks\\client_12.lck"));
    MultiUser::G_Utilisateur = "ALICE";
    EXPECT_TRUE(MultiUser::DeverrouilleFichier(chemin));
    EXPECT_FALSE(Existe("locks\\client_12.lck"));

    // Only that file goes, whatever its name holds.
    appli.Ecrit("locks\\a1.lck", "ALICE\r\n");
    // "?" is a wildcard in file patterns: deleting by pattern would take a1.lck along with a?.lck.
    appli.Ecrit("locks\\a?.lck", "ALICE\r\n");
    EXPECT_TRUE(MultiUser::DeverrouilleFichier(appli.Programme() + "\\locks\\a?"));
    EXPECT_TRUE(Existe("locks\\a1.lck"));
    EXPECT_FALSE(Existe("locks\\a?.lck"));

    // A folder that does not exist: refused, no holder, even before any login.
    MultiUser::G_Utilisateur.clear();
    detenteur = "x";
    EXPECT_FALSE(MultiUser::VerrouilleFichier(appli.Programme() + "\\absent\\client", detenteur));
    EXPECT_EQ(detenteur, "");
    EXPECT_TRUE(MultiUser::DeverrouilleFichier(appli.Programme() + "\\absent\\client"));
}
