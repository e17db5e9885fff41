// Instance numbers and business keys: counter files, formats, the lock shared by the
// programs of one folder, and counters that cannot be read or written.
#include "ControlBDFixture.h"

#include "platform/Systeme.h"
#include "tests/support/TestEnfant.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QTimer>
#include <gmock/gmock.h>

using namespace stockage_test;
using Plateforme::Boutons;
using Plateforme::Reponse;

namespace {

// Today's two-digit year and month, as the draws see them.
int AnneeCourante() { return QDate::currentDate().year() % 100; }
int MoisCourant() { return QDate::currentDate().month(); }
// Pads to two digits, so 3 becomes "03", as the year and month stand in a key. The counter files
// hold them unpadded.
QString Deux(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Builds the exact bytes of a counter file, used both as a starting state and as the expected
// result. Line order, tabs and CRLF endings therefore all count in the comparisons.
QByteArray Compteur(long no, int annee, int mois, const char* type) {
    return QStringLiteral("NO_CLE\t%1\r\nNO_ANNEE\t%2\r\nNO_MOIS\t%3\r\nTYPE_NUM\t%4\r\n")
        .arg(no)
        .arg(annee)
        .arg(mois)
        .arg(QString::fromLatin1(type))
        .toLatin1();
}

// Gives these tests their own suite name. The child process started further down is selected by
// that name in its filter.
class Compteurs : public Stockage {};

} // namespace

// The file holds the last number given, not the next one: it reads 1 after "0000001" was drawn.
TEST_F(Compteurs, FirstInstanceNumberAndCounterFile) {
    EXPECT_EQ(bd.GetNomFichierInstance(), "0000001");
    EXPECT_EQ(Octets("nofileinstance"), "NO_INSTANCE\t1\r\n");
    EXPECT_EQ(bd.GetNomFichierInstance(), "0000002");
    EXPECT_FALSE(Existe("nofileinstance.lck"));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Compteurs, InstanceFileLastNumericLineWinsAndNumbersGrowPastSevenDigits) {
    // 9999999 replaces 12, "abc" is not a number and changes nothing, and the other lines are
    // ignored. The draw then gives 9999999 + 1 with eight digits, and rewriting the file drops all
    // the old lines.
    Pose("nofileinstance", "NO_INSTANCE\t12\r\nautre ligne\r\nNO_INSTANCE\t9999999\r\nNO_INSTANCE\tabc\r\nX\t5\r\n");
    EXPECT_EQ(bd.GetNomFichierInstance(), "10000000");
    EXPECT_EQ(Octets("nofileinstance"), "NO_INSTANCE\t10000000\r\n");
}

TEST_F(Compteurs, KeyFormatsAndTheirRestarts) {
    const int a = AnneeCourante();
    const int m = MoisCourant();
    struct Cas {
        const char* type;
        QByteArray avant;  // empty: no counter file
        QString cle;
        QByteArray apres;
    };
    // NNNNNNN has no year or month part, so it never restarts and keeps the old 3 and 2 in its
    // file. (a + 99) % 100 is last year on two digits, and it also works in a year ending in 00,
    // where it gives 99.
    const Cas cas[] = {
        {"CLE", {}, "0000001", Compteur(1, a, m, "NNNNNNN")},
        {"CLE:NNNNNNN", Compteur(41, 3, 2, "NNNNNNN"), "0000042", Compteur(42, 3, 2, "NNNNNNN")},
        {"CLE:AANNNN", Compteur(57, a, m, "AANNNN"), Deux(a) + "0058", Compteur(58, a, m, "AANNNN")},
        // A new year restarts the sequence.
        {"CLE:AANNNN", Compteur(57, (a + 99) % 100, m, "AANNNN"), Deux(a) + "0001", Compteur(1, a, m, "AANNNN")},
        // Too large for its digits: written with all of them.
        {"CLE:AANNNN", Compteur(9999, a, m, "AANNNN"), Deux(a) + "10000", Compteur(10000, a, m, "AANNNN")},
        // A new year restarts at month 01, whatever the month of the draw.
        {"CLE:AAMMNNN", Compteur(12, (a + 99) % 100, 3, "AAMMNNN"), Deux(a) + "01001", Compteur(1, a, 1, "AAMMNNN")},
        {"CLE:AAMMNNN", Compteur(12, a, m, "AAMMNNN"), Deux(a) + Deux(m) + "013", Compteur(13, a, m, "AAMMNNN")},
        // The counter file's format wins over the field's.
        {"CLE:AANNNN", Compteur(41, a, m, "NNNNNNN"), "0000042", Compteur(42, a, m, "NNNNNNN")},
        // A value that is not a number leaves the earlier one.
        {"CLE", "NO_CLE\t5\r\nNO_CLE\tcinq\r\nsans tabulation\r\n", "0000006", Compteur(6, a, m, "NNNNNNN")},
    };
    for (const Cas& c : cas) {
        // The cases share one counter, so the file left by the previous case must go first.
        // Otherwise the case without a file would continue that sequence.
        QFile::remove(Local("nofilecle_Factures"));
        if (!c.avant.isEmpty()) Pose("nofilecle_Factures", c.avant);
        EXPECT_EQ(bd.GetCLE("Factures", QString::fromLatin1(c.type)), c.cle) << c.type << " " << c.avant.constData();
        EXPECT_EQ(Octets("nofilecle_Factures"), c.apres) << c.type << " " << c.avant.constData();
    }
    EXPECT_FALSE(Existe("nofilecle_Factures.lck"));
}

// Several keys or numbers drawn at once are those the same number of draws in turn give,
// restarts included, and the counter ends where they leave it.
TEST_F(Compteurs, ADrawOfSeveralIsThatManyDrawsInTurn) {
    const int a = AnneeCourante();
    const int m = MoisCourant();
    struct Cas {
        const char* type;
        QByteArray avant;  // empty: no counter file
    };
    // Adding 1, 2 and 3 to the number is not enough when a restart falls inside the block. From
    // last year, AAMMNNN first gives month 01 with 001. The second draw then finds month 1 in the
    // file and, in June, restarts as 06001, followed by 06002. The 9998 case runs out of its four
    // digits midway: 9999, 10000, 10001.
    const Cas cas[] = {
        {"CLE", {}},
        {"CLE:NNNNNNN", Compteur(41, 3, 2, "NNNNNNN")},
        {"CLE:AANNNN", Compteur(57, (a + 99) % 100, m, "AANNNN")},
        {"CLE:AANNNN", Compteur(9998, a, m, "AANNNN")},
        {"CLE:AAMMNNN", Compteur(12, (a + 99) % 100, 3, "AAMMNNN")},
        {"CLE:AAMMNNN", Compteur(12, a, m == 12 ? 11 : m + 1, "AAMMNNN")},
        {"CLE:AANNNN", Compteur(41, a, m, "NNNNNNN")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.type) + " " + c.avant.toStdString());
        QStringList une_a_une;
        QByteArray apres[2];
        // The first round draws three keys singly and records them as the expected result. The
        // second starts from the same file and draws them as one block.
        for (int bloc = 0; bloc < 2; ++bloc) {
            QFile::remove(Local("nofilecle_Factures"));
            if (!c.avant.isEmpty()) Pose("nofilecle_Factures", c.avant);
            if (bloc) {
                EXPECT_EQ(bd.GetCLEs("Factures", QString::fromLatin1(c.type), 3), une_a_une);
            } else {
                for (int i = 0; i < 3; ++i) une_a_une << bd.GetCLE("Factures", QString::fromLatin1(c.type));
            }
            apres[bloc] = Octets("nofilecle_Factures");
        }
        EXPECT_EQ(apres[1], apres[0]);
    }
    Pose("nofileinstance", "NO_INSTANCE\t9999998\r\n");
    // The block crosses from seven to eight digits, and the single draw after it continues at
    // 10000002.
    EXPECT_EQ(bd.GetNomsFichierInstance(3), (QStringList{"9999999", "10000000", "10000001"}));
    EXPECT_EQ(Octets("nofileinstance"), "NO_INSTANCE\t10000001\r\n");
    EXPECT_EQ(bd.GetNomFichierInstance(), "10000002");
    // A draw of zero numbers returns an empty list and leaves the counter where it was.
    EXPECT_TRUE(bd.GetNomsFichierInstance(0).isEmpty());
    EXPECT_EQ(Octets("nofileinstance"), "NO_INSTANCE\t10000002\r\n");
    EXPECT_FALSE(Existe("nofilecle_Factures.lck"));
    EXPECT_FALSE(Existe("nofileinstance.lck"));
}

TEST_F(Compteurs, MonthChangeWithinTheYearRestartsTheSequence) {
    const int a = AnneeCourante();
    const int m = MoisCourant();
    // A month other than the current one that stays within 1 to 12. It is usually a later month,
    // so the restart depends on the month being different, not on it being past.
    const int autre = m == 12 ? 11 : m + 1;
    Pose("nofilecle_Devis", Compteur(77, a, autre, "AAMMNNN"));
    EXPECT_EQ(bd.GetCLE("Devis", "CLE:AAMMNNN"), Deux(a) + Deux(m) + "001");
    // The first draw stored the current month, so the second one counts on instead of restarting
    // again.
    EXPECT_EQ(bd.GetCLE("Devis", "CLE:AAMMNNN"), Deux(a) + Deux(m) + "002");
}

TEST_F(Compteurs, FieldsNamingOneCounterShareIt) {
    // The third part of the type names the counter, so both tables draw from nofilecle_Pieces and
    // the second gets 2.
    EXPECT_EQ(bd.GetCLE("Factures", "CLE:NNNNNNN:Pieces"), "0000001");
    EXPECT_EQ(bd.GetCLE("Avoirs", "CLE:NNNNNNN:Pieces"), "0000002");
    // An empty counter part keeps the table's own counter.
    EXPECT_EQ(bd.GetCLE("Avoirs", "CLE:NNNNNNN:"), "0000001");
    EXPECT_TRUE(Existe("nofilecle_Pieces"));
    EXPECT_TRUE(Existe("nofilecle_Avoirs"));
}

TEST_F(Compteurs, NextKeyDialogReadsAndWritesTheFieldsCounter) {
    // Numero uses the shared counter Pieces. Interne has an empty counter part and so falls back
    // to the one named after its table, Factures.
    Table("Factures", {{"Numero", "CLE:AANNNN:Pieces"}, {"Interne", "CLE:NNNNNNN:"}});
    const int a = AnneeCourante();
    Pose("nofilecle_Pieces", Compteur(12, a, 4, "AANNNN"));

    QString type = "inchangé";
    // Returns the last number given, 12, not the next, and puts the file's format into type.
    EXPECT_EQ(bd.ReadCLE_NoCle("Factures", "Numero", type), 12);
    EXPECT_EQ(type, "AANNNN");

    // Only the number and format are replaced, while the stored year and month 4 stay. The next
    // draw gives 42 whatever the current month, since AANNNN restarts on the year alone.
    bd.WriteCLE_NoCle("Factures", "Numero", 41, "AANNNN");
    EXPECT_EQ(Octets("nofilecle_Pieces"), Compteur(41, a, 4, "AANNNN"));
    EXPECT_EQ(bd.GetCLE("Factures", "CLE:AANNNN:Pieces"), Deux(a) + "0042");

    // No file: 0, and the format stays as the caller had it; year and month are 0 once written.
    type = "inchangé";
    EXPECT_EQ(bd.ReadCLE_NoCle("Factures", "Interne", type), 0);
    EXPECT_EQ(type, QString::fromUtf8("inchangé"));
    bd.WriteCLE_NoCle("Factures", "Interne", 7, "NNNNNNN");
    EXPECT_EQ(Octets("nofilecle_Factures"), Compteur(7, 0, 0, "NNNNNNN"));
    // The zero year and month do not cause a restart, because NNNNNNN looks at neither: 7 is
    // followed by 8.
    EXPECT_EQ(bd.GetCLE("Factures", "CLE"), "0000008");
}

TEST_F(Compteurs, CounterNameThatWouldLeaveTheFolderIsRefused) {
    EXPECT_THROW(bd.GetCLE("Factures", "CLE:NNNNNNN:..\\..\\evasion"), ErreurCompteur);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, QStringLiteral("ERREUR: Nom de compteur invalide: ..\\..\\evasion"));
    // The name is refused before anything is created, so not even a lock file is left in the
    // folder.
    EXPECT_EQ(Fichiers(""), QStringList{});
}

TEST_F(Compteurs, UnreadableCounterFailsInsteadOfStartingAgainAtOne) {
    // A folder where the counter file should be: there, but not readable as a file.
    QDir().mkpath(Local("nofileinstance"));
    // Treating an unreadable counter as a missing one would start again at 1 and hand out numbers
    // already in use, so the draw throws.
    EXPECT_THROW(bd.GetNomFichierInstance(), ErreurCompteur);
    ASSERT_FALSE(Repondeur().appels.isEmpty());
    EXPECT_EQ(Repondeur().appels[0].demande.texte, "Erreur lors de la lecture du fichier: " + Chemin("nofileinstance"));
    // The lock is released on the failure path too, or later draws would find it still held.
    EXPECT_FALSE(Existe("nofileinstance.lck"));
}

TEST_F(Compteurs, CounterThatCannotBeWrittenGivesNoNumber) {
    // The lock file is small enough to be written, the counter file is not.
    const QByteArray ancien_nom = qgetenv("ComputerName");
    // The computer name is part of the lock's text, so a one-letter name keeps the lock under the
    // 32-byte limit. The full counter file needs more than 50 bytes and cannot fit.
    qputenv("ComputerName", "h");
    Pose("nofilecle_Factures", "NO_CLE\t5\r\n");
    {
        // The limit is confined to this block because the draw at the end of the test must be able
        // to write again.
        LimiteTailleFichiers limite(32);
        EXPECT_THROW(bd.GetCLE("Factures", "CLE"), ErreurCompteur);
    }
    // A null value means the variable was not set before, which is different from set but empty,
    // so it is removed rather than restored as an empty string.
    if (ancien_nom.isNull()) qunsetenv("ComputerName");
    else qputenv("ComputerName", ancien_nom);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte,
              QString::fromUtf8("Erreur lors de l'écriture du fichier: ") + Chemin("nofilecle_Factures"));
    EXPECT_FALSE(Existe("nofilecle_Factures.lck"));
    // No number was handed out: the next draw cannot repeat one.
    EXPECT_THAT(bd.GetCLE("Factures", "CLE").toStdString(), ::testing::AnyOf("0000006", "0000007"));
}

// ---- the lock ----

TEST_F(Compteurs, AbandonedLocksAreTakenOverAtOnce) {
    // A short-lived program supplies a process number that really existed and has ended. The
    // number is read before waiting for the end, because QProcess returns 0 once the process is no
    // longer running.
    QProcess fini;
    fini.start("true");
    ASSERT_TRUE(fini.waitForStarted());
    const qint64 pid = fini.processId();
    ASSERT_TRUE(fini.waitForFinished());
    const QByteArray ordinateur = Plateforme::Systeme::NomOrdinateur().toLatin1();
    // The second line of a lock is computer:process. Its process can be checked when the computer
    // is this one, which lets a lock of another user be taken over once its program has ended.
    const QByteArray abandonnes[] = {
        // The older one-line lock of this user counts as his own.
        "TESTEUR\r\n",
        // A program of this computer that has ended, whoever its user.
        "AUTRE\r\n" + ordinateur + ':' + QByteArray::number(pid) + "\r\n",
    };
    for (const QByteArray& verrou : abandonnes) {
        Pose("nofileinstance.lck", verrou);
        QElapsedTimer duree;
        duree.start();
        EXPECT_FALSE(bd.GetNomFichierInstance().isEmpty()) << verrou.constData();
        // Staying under one second shows that the lock was taken over directly and not after a
        // wait. The empty list of messages below shows that the user was not asked.
        EXPECT_LT(duree.elapsed(), 1000);
        EXPECT_FALSE(Existe("nofileinstance.lck"));
    }
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    // Only the counter remains, so taking over a lock leaves no working file behind.
    EXPECT_EQ(Fichiers(""), QStringList{"nofileinstance"});
}

TEST_F(Compteurs, LockHeldElsewhereAsksAndGivingUpDrawsNothing) {
    // Another user on another computer: process 4242 cannot be looked up from here, so the lock
    // has to be treated as held.
    const QByteArray autre = "AUTRE\r\nautre-poste:4242\r\n";
    Pose("nofilecle_Factures.lck", autre);
    Pose("nofilecle_Factures", "NO_CLE\t5\r\n");
    Repondeur().Repondra(Reponse::Annuler);
    EXPECT_THROW(bd.GetCLE("Factures", "CLE"), ErreurCompteur);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte,
              "ERREUR: Probleme de conflit sur le fichier " + Chemin("nofilecle_Factures"));
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    EXPECT_EQ(Repondeur().Dernier().demande.boutons, Boutons::ReessayerAnnuler);
    // Giving up changes nothing: the counter still reads 5, and the lock, which belongs to the
    // other program, is left byte for byte as it was.
    EXPECT_EQ(Octets("nofilecle_Factures"), "NO_CLE\t5\r\n");
    EXPECT_EQ(Octets("nofilecle_Factures.lck"), autre);
}

TEST_F(Compteurs, RetryAfterTheOtherProgramLetGoDraws) {
    Pose("nofileinstance.lck", "AUTRE\r\nautre-poste:4242\r\n");
    // The other program lets go while the question is shown: the wait after "Réessayer" draws.
    Repondeur().pendant_message = [this](const Plateforme::DemandeMessage&) { QFile::remove(Local("nofileinstance.lck")); };
    Repondeur().Repondra(Reponse::Reessayer);
    EXPECT_EQ(bd.GetNomFichierInstance(), "0000001");
    // One question is enough: after the retry the draw succeeds without asking again.
    EXPECT_EQ(Repondeur().appels.size(), 1);
    EXPECT_FALSE(Existe("nofileinstance.lck"));
}

// Run by TiragesSimultanesSansDoublon in two processes at once.
TEST_F_ENFANT(Compteurs, TirageEnfant, "QV_TIRAGE_DOSSIER") {
    const QString dossier = qEnvironmentVariable("QV_TIRAGE_DOSSIER");
    // Points this process at the parent test's folder, so that both children draw from the same
    // counter and meet the same lock.
    G_frmMain().G_AppPath = dossier;
    QStringList numeros;
    for (int i = 0; i < 200; ++i) numeros << bd.GetNomFichierInstance();
    QFile sortie(qEnvironmentVariable("QV_TIRAGE_SORTIE"));
    ASSERT_TRUE(sortie.open(QIODevice::WriteOnly));
    // Written without a final newline, so splitting on it in the parent gives exactly 200 entries
    // and no empty one.
    sortie.write(numeros.join('\n').toLatin1());
}

TEST_F(Compteurs, TiragesSimultanesSansDoublon) {
    // Separate processes are used because the lock is meant for programs sharing a folder, and it
    // identifies its holder by process number.
    QProcess programmes[2];
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QV_TIRAGE_DOSSIER", appli.Programme());
        // Each child writes its own result file, so only the counter and its lock are contended.
        env.insert("QV_TIRAGE_SORTIE", Local(QStringLiteral("tirage%1.txt").arg(i)));
        programmes[i].setProcessEnvironment(env);
        // Runs this same test program again, limited to the child test. Both are started before
        // either is waited for, so that their draws can overlap.
        programmes[i].start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Compteurs.TirageEnfant"});
    }
    QSet<QString> tires;
    int nb = 0;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(programmes[i].waitForFinished(120000));
        EXPECT_EQ(programmes[i].exitCode(), 0) << programmes[i].readAllStandardOutput().toStdString();
        QFile f(Local(QStringLiteral("tirage%1.txt").arg(i)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QByteArray& n : f.readAll().split('\n')) {
            // The set drops repeats while nb counts every line, so a number drawn twice makes the
            // two totals differ.
            tires.insert(QString::fromLatin1(n));
            ++nb;
        }
    }
    EXPECT_EQ(nb, 400);
    EXPECT_EQ(tires.size(), 400);
    // Two times 200 draws from a missing file must end at exactly 400. A lower number would mean
    // that one program had overwritten the other's update.
    EXPECT_EQ(Octets("nofileinstance"), "NO_INSTANCE\t400\r\n");
    EXPECT_FALSE(Existe("nofileinstance.lck"));
}
