/*
 * Exercises the users file password.dat through mot_de_passe: password checks, named rights, table
 * access, the list of users, the merge of default profiles and the writer. The fixture writes the
 * file from plain text, the first question loads it, and later answers come from a cache. A test
 * that changes the file afterwards has to call VideCache to see the new text, unless the kept
 * answers are what it checks. Messages are recorded by Repondeur, and the end of the program
 * arrives as an exception, so both can be tested in the same run.
 */
#include "core/modele/ClassTable.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/chryptage.h"
#include "core/services/mot_de_passe.h"
#include "tests/support/CasDroits.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using Plateforme::FinProgrammeDemandee;

namespace {

// An application folder holding a users file written from its plain text.
class Utilisateurs : public ::testing::Test {
protected:
    // The cache and G_AppPath outlive a test. The cache is emptied on both sides, so that no test
    // answers from another one's users, and the former path is kept for TearDown to put back.
    void SetUp() override {
        ancienApp = G_frmMain().G_AppPath;
        G_frmMain().G_AppPath = appli.Programme();
        mot_de_passe::VideCache();
    }
    void TearDown() override {
        mot_de_passe::VideCache();
        G_frmMain().G_AppPath = ancienApp;
    }
    // Stores the text as the program expects it: converted to ANSI bytes first, then shifted by
    // DecalageA. Contenu goes the opposite way, with the negative shift before the conversion. The
    // cache is not touched here.
    void Fichier(const QString& clair) const {
        appli.Ecrit("password.dat", chryptage::DecaleOctets(Codec::VersAnsi(clair), chryptage::DecalageA));
    }
    // Returns a marker when the file cannot be read, so that a missing file does not compare equal
    // to an empty one.
    QString Contenu() const {
        const auto octets = Disque::LitOctets(appli.Programme() + "\\password.dat");
        return octets ? Codec::DepuisAnsi(chryptage::DecaleOctets(*octets, -chryptage::DecalageA)) : "<absent>";
    }

    DossierTemporaire appli;
    QString ancienApp;
};

// Fields are separated by tabs: USER, the name, the password, a number, then the grants from the
// fifth field on. The lines are chosen for their edge cases: a user with only three fields, one
// name twice in different letter case, a lower-case keyword, a lower-case super-user mark and an
// empty password.
const QString Base = QString::fromUtf8(
    "PROFILS_OK_PAR_DEFAUT\tVENTES\r\n"
    "\r\n"
    "USER\tdupont\tSecret\t255\tVENTES\tachats\tStock\tSUPERUTILISATEUR\r\n"
    "USER\tTROIS\tmdp\r\n"
    "USER\tDOUBLE\tun\t0\tVENTES\r\n"
    "USER\tdouble\tdeux\t0\tACHATS\r\n"
    "user\tMINUS\tx\t0\tVENTES\r\n"
    "USER\tpetit\tp\t0\tsuperutilisateur\tcompta\tCOMPTA\r\n"
    "USER\tDEFAUT\t\t0\r\n");

} // namespace

TEST_F(Utilisateurs, PasswordCheckInBothForms) {
    // Hashing the same password again would give another text, so the result is kept for the file
    // line and for the last check of this test.
    const QString hache = mot_de_passe::HacheMotDePasse(QString::fromUtf8("Clé"));
    Fichier(Base + "USER\tHACHE\t" + hache + "\t0\r\n");
    struct Cas { const char* nom; const char* mdp; bool attendu; };
    // Letter case is ignored in names and passwords, accented letters included, so "CLÉ" matches
    // the hash of "Clé"; the accent itself counts, so "Cle" does not. An empty password is
    // accepted for DEFAUT, whose field is empty, but not for an unknown name.
    const Cas cas[] = {
        {"dupont", "Secret", true},   {"DUPONT", "SECRET", true},  {"Dupont", "secret", true},
        {"dupont", "autre", false},   {"TROIS", "mdp", false},     // three fields: no user
        {"DOUBLE", "un", true},       {"double", "DEUX", true},    // either of two lines
        {"MINUS", "x", false},        {"DEFAUT", "", true},        {"inconnu", "", false},
        {"HACHE", "Clé", true},       {"hache", "CLÉ", true},      {"HACHE", "clé", true},
        {"HACHE", "Cle", false},      {"HACHE", "", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(mot_de_passe::VerifieMotDePasse(QString::fromUtf8(c.nom), QString::fromUtf8(c.mdp)), c.attendu)
            << c.nom << " / " << c.mdp;
    // The stored hash itself is no password.
    EXPECT_FALSE(mot_de_passe::VerifieMotDePasse("HACHE", hache));
    // A failed check only returns false; it must not show a message itself.
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST(MotDePasse, HashIsSaltedMarkedAndOneWay) {
    const QString a = mot_de_passe::HacheMotDePasse("abc");
    const QString b = mot_de_passe::HacheMotDePasse("abc");
    EXPECT_TRUE(a.startsWith("$y$")) << a.toStdString();
    EXPECT_TRUE(mot_de_passe::IsMotDePasseHache(a));
    EXPECT_NE(a, b);  // a new salt each time
    // A password long enough that no random hash holds it by chance.
    EXPECT_FALSE(mot_de_passe::HacheMotDePasse("motdepassesecret").contains("motdepassesecret", Qt::CaseInsensitive));
    // The hash is stored as one field of a tab-separated ANSI line. A tab inside it would push the
    // following fields along, and a character outside ANSI would not survive the conversion.
    EXPECT_FALSE(a.contains('\t'));
    EXPECT_TRUE(Codec::EstAnsi(a));
    // Two hashes cannot be compared without regard to case, so the password has to be brought to
    // one case before hashing. That is why "ABC" matches a hash made from "abc". The salts of a
    // and b differ, yet each can be checked, because the stored text carries what the check needs.
    EXPECT_TRUE(mot_de_passe::MotDePasseCorrespond("ABC", a));
    EXPECT_TRUE(mot_de_passe::MotDePasseCorrespond("aBc", b));
    EXPECT_FALSE(mot_de_passe::MotDePasseCorrespond("abd", a));
    // Found by fuzzing: a users file whose password field asks for another cost than the
    // program's (one check would take gigabytes) matches nothing and is not computed.
    QFile fichier(QStringLiteral(QV_FIXTURES "/fuzz/utilisateurs_cout"));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    int couteux = 0;
    for (const QString& ligne : chryptage::DechrypteTexteA(Codec::DepuisAnsi(fichier.readAll())).split('\n')) {
        for (const QString& champ : ligne.split('\t')) {
            // Fields without the hash mark would be compared as plain text, which is not what this
            // loop is about.
            if (!mot_de_passe::IsMotDePasseHache(champ)) continue;
            ++couteux;
            EXPECT_FALSE(mot_de_passe::MotDePasseCorrespond("x", champ));
        }
    }
    // Without this count the loop would pass unnoticed if the fixture held no marked field at all.
    EXPECT_GT(couteux, 0);
    // An empty password is hashed like any other.
    const QString vide = mot_de_passe::HacheMotDePasse("");
    EXPECT_TRUE(mot_de_passe::MotDePasseCorrespond("", vide));
    // Passwords are not trimmed: a single space is different from an empty password.
    EXPECT_FALSE(mot_de_passe::MotDePasseCorrespond(" ", vide));
    // The earlier plain form.
    EXPECT_FALSE(mot_de_passe::IsMotDePasseHache("Secret"));
    // Text without the mark is compared directly, ignoring case but over its full length, so the
    // prefix "SECRE" fails.
    EXPECT_TRUE(mot_de_passe::MotDePasseCorrespond("SECRET", "Secret"));
    EXPECT_FALSE(mot_de_passe::MotDePasseCorrespond("SECRE", "Secret"));
    // A damaged hash matches nothing.
    EXPECT_FALSE(mot_de_passe::MotDePasseCorrespond("", "$y$"));
}

TEST_F(Utilisateurs, NamedRightsByLetterCase) {
    Fichier(Base);
    struct Cas { const char* nom; const char* droit; const char* mode; bool attendu; };
    // The letter case of the grant in the file sets the level: upper case allows writing and
    // reading, lower case reading only. The case of the right asked for does not matter, but that
    // of the mode does: "l" is refused where "L" passes. A leading "!" inverts the answer: dupont
    // can read ACHATS but not write it, so "!ACHATS" is false for "L" and true for "E". A user who
    // is not found holds no right, so the inverted question is true for him.
    const Cas cas[] = {
        {"dupont", "VENTES", "E", true},   {"dupont", "VENTES", "L", true},   {"DUPONT", "ventes", "E", true},
        {"dupont", "ACHATS", "L", true},   {"dupont", "ACHATS", "E", false},  {"dupont", "achats", "l", false},
        {"dupont", "Stock", "L", false},   {"dupont", "STOCK", "E", false},   // mixed case grants nothing
        {"dupont", "!COMPTA", "E", true},  {"dupont", "!VENTES", "L", false}, {"dupont", "!ACHATS", "L", false},
        {"dupont", "!ACHATS", "E", true},
        {"absent", "!VENTES", "E", true},  {"absent", "VENTES", "L", false},
        {"TROIS", "VENTES", "L", false},   {"TROIS", "!VENTES", "E", true},   // three fields: not a user
        {"DOUBLE", "VENTES", "E", true},   {"DOUBLE", "ACHATS", "L", false},  // the first line decides
        {"MINUS", "VENTES", "E", false},
    };
    // DOUBLE is where rights and passwords part: rights come from the first line with that name,
    // while the password of either line is accepted.
    for (const Cas& c : cas)
        EXPECT_EQ(mot_de_passe::IsDroit(c.nom, c.droit, c.mode), c.attendu) << c.nom << " " << c.droit << " " << c.mode;
}

TEST_F(Utilisateurs, SuperUserNeedsTheUpperCaseMark) {
    Fichier(Base);
    // The name is found whatever its case, but the mark is not: petit carries it in lower case and
    // is no super user.
    EXPECT_TRUE(mot_de_passe::IsSuperUtilisateur("Dupont"));
    EXPECT_FALSE(mot_de_passe::IsSuperUtilisateur("petit"));
    EXPECT_FALSE(mot_de_passe::IsSuperUtilisateur("absent"));
    EXPECT_FALSE(mot_de_passe::IsSuperUtilisateur("DEFAUT"));
}

TEST_F(Utilisateurs, TableAccessFromTheRightName) {
    Fichier(Base);
    struct Cas { const char* nom; const char* droit; bool multi; bool ecriture; bool lecture; };
    // Same letter-case rule as for IsDroit, with one restriction: when VisuMultiTable is set,
    // dupont's write grant on VENTES gives reading only. A user who is not found gets neither
    // mode.
    const Cas cas[] = {
        {"dupont", "VENTES", false, true, true},  {"dupont", "Ventes", true, false, true},
        {"dupont", "ACHATS", false, false, true}, {"dupont", "STOCK", false, false, false},
        {"absent", "VENTES", false, false, false}, {"TROIS", "VENTES", false, false, false},
        // The lower-case grant stands first in the line: read only.
        {"petit", "COMPTA", false, false, true},
    };
    for (const Cas& c : cas) {
        ClassTable table;
        table.AppliDroit = c.droit;
        table.VisuMultiTable = c.multi;
        // Both flags start at the opposite of the expected value, so a case fails if
        // InitDroitsTable leaves either of them unset.
        table.ModeEcriture = !c.ecriture;
        table.ModeLecture = !c.lecture;
        mot_de_passe::InitDroitsTable(c.nom, table);
        EXPECT_EQ(table.ModeEcriture, c.ecriture) << c.nom << " " << c.droit;
        EXPECT_EQ(table.ModeLecture, c.lecture) << c.nom << " " << c.droit;
    }
}

// The shared table of the rule, through the file: a user whose line holds the one field.
TEST_F(Utilisateurs, RightsRuleOfTheSharedTable) {
    using mot_de_passe::Acces;
    // Each case is judged by AccesDuChamp directly, then through a written file by InitDroitsTable
    // and IsDroit, so the three cannot drift apart. Writing includes reading, which is why the
    // read checks expect true for everything but Aucun.
    for (const cas_droits::CasDroit& c : cas_droits::Cas) {
        const QString champ = QString::fromUtf8(c.champ);
        const QString droit = QString::fromUtf8(c.droit);
        const std::string nom = std::string(c.champ) + " / " + c.droit;
        EXPECT_EQ(mot_de_passe::AccesDuChamp(champ, droit), c.attendu) << nom;
        Fichier("USER\tU\tp\t0\t" + champ + "\r\n");
        // Needed on each turn: the previous case has filled the cache, and its grant would
        // otherwise answer for this one.
        mot_de_passe::VideCache();
        ClassTable table;
        table.AppliDroit = droit;
        mot_de_passe::InitDroitsTable("U", table);
        EXPECT_EQ(table.ModeEcriture, c.attendu == Acces::Ecriture) << nom;
        EXPECT_EQ(table.ModeLecture, c.attendu != Acces::Aucun) << nom;
        EXPECT_EQ(mot_de_passe::IsDroit("U", droit, "E"), c.attendu == Acces::Ecriture) << nom;
        EXPECT_EQ(mot_de_passe::IsDroit("U", droit, "L"), c.attendu != Acces::Aucun) << nom;
    }
    for (const cas_droits::CasSuper& c : cas_droits::CasSuperUtilisateur) {
        Fichier("USER\tU\tp\t0\t" + QString::fromUtf8(c.champ) + "\r\n");
        mot_de_passe::VideCache();
        EXPECT_EQ(mot_de_passe::IsSuperUtilisateur("U"), c.super) << c.champ;
    }
}

TEST_F(Utilisateurs, ListOfUsers) {
    Fichier(Base);
    // TROIS has too few fields and MINUS a lower-case keyword, so both are left out. DOUBLE and
    // double both appear, because the list keeps repeated names. A line end follows each name, the
    // last one too.
    EXPECT_EQ(mot_de_passe::ListeUtilisateurs(), "dupont\r\nDOUBLE\r\ndouble\r\npetit\r\nDEFAUT\r\n");
    mot_de_passe::VideCache();
    Fichier("\r\nUSER\tDEFAUT\t\t0\r\n");
    EXPECT_EQ(mot_de_passe::ListeUtilisateurs(), "DEFAUT\r\n");
    mot_de_passe::VideCache();
    Fichier("PROFILS_OK_PAR_DEFAUT\tA\r\nUSER\tX\ty\r\n");
    // The file has content but its one USER line has only three fields. That gives an empty list
    // and a failed password check, not the error shown for a missing file.
    EXPECT_EQ(mot_de_passe::ListeUtilisateurs(), "");
    EXPECT_FALSE(mot_de_passe::VerifieMotDePasse("X", "y"));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Utilisateurs, AnswersComeFromTheFirstLoadOfTheRun) {
    Fichier(Base);
    EXPECT_TRUE(mot_de_passe::IsDroit("dupont", "VENTES", "E"));
    Fichier("USER\tdupont\tSecret\t0\r\n");  // saved by another program meanwhile
    EXPECT_TRUE(mot_de_passe::IsDroit("dupont", "VENTES", "E"));
    // DOUBLE is in the first text only, so an accepted password shows that the cache is answering.
    EXPECT_TRUE(mot_de_passe::VerifieMotDePasse("DOUBLE", "UN"));
    // One entry is kept for each piece of the split text, including the blank line and the empty
    // piece after the last line end: 10 for Base.
    EXPECT_EQ(mot_de_passe::LignesUtilisateurs().size(), Base.split("\r\n").size());
    mot_de_passe::VideCache();
    // The file now in place has a line for dupont without any grant, so the right is gone as soon
    // as the cache is emptied.
    EXPECT_FALSE(mot_de_passe::IsDroit("dupont", "VENTES", "E"));
}

TEST_F(Utilisateurs, EmptyFileIsReadAgainAtTheNextQuestion) {
    Fichier("");
    EXPECT_EQ(mot_de_passe::ListeUtilisateurs(), "");
    EXPECT_TRUE(mot_de_passe::LignesUtilisateurs().isEmpty());
    // VideCache is deliberately not called: an empty result does not count as loaded, so the next
    // question goes back to the disk and finds DEFAUT.
    Fichier("USER\tDEFAUT\t\t0\r\n");
    EXPECT_EQ(mot_de_passe::ListeUtilisateurs(), "DEFAUT\r\n");
}

TEST_F(Utilisateurs, MissingFileEndsTheProgramWithTheOperationsMessage) {
    const QString aucun = QString::fromUtf8("Aucun utilisateur n'a été créé (Abandon) !");
    ClassTable table;
    struct Cas { std::function<void()> appel; QString message; };
    // Fichier is never called in this test, so the folder has no password.dat. Questions about one
    // user report that no user was created, while listing and merging report a failed access, each
    // with its own text.
    const Cas cas[] = {
        {[] { mot_de_passe::VerifieMotDePasse("A", "B"); }, aucun},
        {[&] { mot_de_passe::InitDroitsTable("A", table); }, aucun},
        {[] { mot_de_passe::IsDroit("A", "B", "L"); }, aucun},
        {[] { mot_de_passe::IsSuperUtilisateur("A"); }, aucun},
        {[] { mot_de_passe::ListeUtilisateurs(); }, QString::fromUtf8("Erreur lors de l'accés au fichier des utilisateurs !")},
        {[] { mot_de_passe::MajListeProfilsOKparDefaut("A"); },
         QString::fromUtf8("MajListeProfilsOKparDefaut: Erreur lors de l'accés au fichier des utilisateurs !")},
    };
    for (const Cas& c : cas) {
        // Recorded calls pile up from case to case; the expected count of 1 holds only after
        // emptying them.
        Repondeur().Vide();
        EXPECT_THROW(c.appel(), FinProgrammeDemandee);
        ASSERT_EQ(Repondeur().appels.size(), 1);
        EXPECT_EQ(Repondeur().Dernier().demande.texte, c.message);
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "ERREUR");
        EXPECT_EQ(Repondeur().Dernier().demande.boutons, Plateforme::Boutons::OK);
    }
}

TEST_F(Utilisateurs, MergeWithNothingNewLeavesTheFile) {
    const QString texte = "PROFILS_OK_PAR_DEFAUT\tVENTES;ACHATS\r\nUSER\tA\tp\t0\tVENTES\r\n";
    Fichier(texte);
    // No entry here is new: names are compared without letter case and empty pieces between
    // semicolons are skipped. A shorter list such as "ACHATS" does not take VENTES out either.
    // With nothing to add, the merge returns normally, shows no message and leaves the text as it
    // was.
    for (const char* liste : {"", "ventes;Achats", "ACHATS", "VENTES;", "VENTES;;ACHATS"}) {
        EXPECT_NO_THROW(mot_de_passe::MajListeProfilsOKparDefaut(liste)) << liste;
        EXPECT_EQ(Contenu(), texte) << liste;
    }
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Utilisateurs, MergeGrantsNewProfilesToEveryUserThenEnds) {
    Fichier("\r\nPROFILS_OK_PAR_DEFAUT\tVENTES\r\n\r\nUSER\tA\tp\t0\tVENTES\r\n\r\nUSER\tB\tq\t0\r\nUSER\tC\tr\r\n");
    // Fills the cache with the old rights, so that the same question after the merge proves the
    // cache was replaced.
    EXPECT_FALSE(mot_de_passe::IsDroit("A", "STOCK", "E"));
    // A connected for writing: the merge takes A out of the connections file.
    MultiUser::G_CleApplication = "appli";
    MultiUser::G_Utilisateur = "A";
    MultiUser::ListeParamAppli.Clear();
    auto param = std::make_shared<MultiUser::ClassParamAppli>();
    param->ModeEcriture = true;
    // Disconnecting does nothing for an application key that is missing from this list, so without
    // the entry appli.cnx would keep the line of A.
    MultiUser::ListeParamAppli.Add(param, "appli");
    appli.Ecrit("appli.cnx", "USER\tA\r\nUSER\tB\r\n");

    EXPECT_THROW(mot_de_passe::MajListeProfilsOKparDefaut("VENTES;Stock;compta"), FinProgrammeDemandee);
    // The profiles line moves to the top and takes the new list as given, "Stock" and "compta"
    // included, while users receive the names in upper case, the form that allows writing. Only
    // the new profiles are added, so B does not get VENTES. The other lines keep their order. The
    // old text ends in a line end, which leaves an empty last piece when split; that piece is
    // written with its own line end, hence the extra blank line at the end.
    EXPECT_EQ(Contenu(), "PROFILS_OK_PAR_DEFAUT\tVENTES;Stock;compta\r\n"
                         "\r\n"
                         "\r\n"
                         "USER\tA\tp\t0\tVENTES\tSTOCK\tCOMPTA\r\n"
                         "\r\n"
                         "USER\tB\tq\t0\tSTOCK\tCOMPTA\r\n"
                         "USER\tC\tr\tSTOCK\tCOMPTA\r\n"
                         "\r\n");
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte,
              QString::fromUtf8("Votre logiciel vient d'être mis à jour..\r\n\r\nMerci de relancer le logiciel."));
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "");
    EXPECT_EQ(Disque::LitTexte(appli.Programme() + "\\appli.cnx").value_or("<absent>"), "USER\tB\r\n");
    // The cache holds the new file.
    EXPECT_TRUE(mot_de_passe::IsDroit("A", "STOCK", "E"));
    // With three fields C was not a user; the two added ones bring the line to five, so C is now
    // found.
    EXPECT_TRUE(mot_de_passe::IsDroit("C", "COMPTA", "E"));
    // The fixture's TearDown does not know these globals, so the test clears them before the next
    // one runs.
    MultiUser::ListeParamAppli.Clear();
    MultiUser::G_Utilisateur.clear();
    MultiUser::G_CleApplication.clear();
}

TEST_F(Utilisateurs, MergeKeepsUsersSavedByAnotherProgramMeanwhile) {
    Fichier("PROFILS_OK_PAR_DEFAUT\tVENTES\r\nUSER\tA\tp\t0\r\n");
    // Loads a cache that knows only A. A merge built on it would write the file back without
    // NOUVEAU, so the merge has to read the disk again.
    EXPECT_EQ(mot_de_passe::ListeUtilisateurs(), "A\r\n");
    Fichier("PROFILS_OK_PAR_DEFAUT\tVENTES\r\nUSER\tA\tp\t0\r\nUSER\tNOUVEAU\tn\t0\r\n");
    EXPECT_THROW(mot_de_passe::MajListeProfilsOKparDefaut("STOCK"), FinProgrammeDemandee);
    // The list given replaces the one on the profiles line, so VENTES disappears from it; it is
    // not a union of the two.
    EXPECT_EQ(Contenu(), "PROFILS_OK_PAR_DEFAUT\tSTOCK\r\nUSER\tA\tp\t0\tSTOCK\r\nUSER\tNOUVEAU\tn\t0\tSTOCK\r\n\r\n");
}

TEST_F(Utilisateurs, WriterReplacesTheFileScrambledAndLeavesTheCacheAlone) {
    Fichier("USER\tAVANT\ta\t0\r\n");
    EXPECT_TRUE(mot_de_passe::VerifieMotDePasse("AVANT", "a"));
    // Takes plain text and scrambles it itself, so callers must not do so beforehand.
    mot_de_passe::EcritFichierUtilisateurs("PROFILS_OK_PAR_DEFAUT\t\r\n\r\nUSER\tAPRES\tb\t0\r\n");
    EXPECT_EQ(Contenu(), "PROFILS_OK_PAR_DEFAUT\t\r\n\r\nUSER\tAPRES\tb\t0\r\n");
    // LitFichierUtilisateurs reads the disk and not the cache: it already returns the APRES text
    // while password checks still know only AVANT.
    EXPECT_EQ(mot_de_passe::LitFichierUtilisateurs(), Contenu());
    // The run keeps the users it read at start.
    EXPECT_TRUE(mot_de_passe::VerifieMotDePasse("AVANT", "a"));
    EXPECT_FALSE(mot_de_passe::VerifieMotDePasse("APRES", "b"));
}

TEST_F(Utilisateurs, FailedWriteKeepsTheOldFileAndSaysWhy) {
    const QString ancien = "USER\tAVANT\ta\t0\r\n";
    Fichier(ancien);
    {
        // The new text is 45 characters long and exceeds the limit of 30, so the write must fail;
        // the old one has 16. The limit object lives only in this block, before the checks on what
        // is left.
        LimiteTailleFichiers limite(30);
        try {
            mot_de_passe::EcritFichierUtilisateurs("USER\tAPRES\tun mot de passe bien trop long\t0\r\n");
            // Reached only if the write raised no error, which would otherwise let the test pass
            // without checking anything.
            ADD_FAILURE() << "l'écriture aurait dû échouer";
        } catch (const Divers::ErreurFichier& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QString::fromUtf8("Écriture impossible du fichier ")));
        }
    }
    EXPECT_EQ(Contenu(), ancien);
    // A partial or temporary file left behind by the failed write would show up in this listing.
    EXPECT_EQ(Disque::Liste(appli.Programme()), QStringList({"password.dat"}));
}
