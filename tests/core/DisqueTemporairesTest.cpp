// Temporaries left by whole-file writes killed before their rename: removed by the next write
// into their folder or the sweep at start when their process is gone from this computer,
// kept while it runs or when another computer wrote them.
#include "core/Disque.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString Machine() {
    QString n = QSysInfo::machineHostName();
    for (QChar& c : n)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != '-' && c != '_') c = '_';
    return n.isEmpty() ? QStringLiteral("_") : n.left(16);
}

QString Temporaire(const QString& nom, pid_t pid, const QString& machine = Machine()) {
    return "." + nom + "." + QString::number(pid) + "@" + machine + ".aB3xYz";
}

// A process that has ended and been reaped.
pid_t PidTermine() {
    const pid_t p = ::fork();
    if (p == 0) ::_exit(0);
    ::waitpid(p, nullptr, 0);
    return p;
}

// A process running until the object goes.
struct EnfantVivant {
    pid_t pid = ::fork();
    EnfantVivant() {
        if (pid == 0) {
            ::pause();
            ::_exit(0);
        }
    }
    ~EnfantVivant() {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
};

QStringList Caches(const DossierTemporaire& d) {
    QStringList l = QDir(d.Local()).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^\\."));
    l.sort();
    return l;
}

QStringList Trie(QStringList l) {
    l.sort();
    return l;
}

TEST(DisqueTemporaires, TheNextWriteRemovesOnlyThoseOfEndedProcessesOfThisComputer) {
    DossierTemporaire d;
    EnfantVivant vivant;
    const pid_t mort = PidTermine();
    const QString du_mort = Temporaire("Clients.txt", mort);
    const QString du_vivant = Temporaire("Clients.txt", vivant.pid);
    const QString d_ailleurs = Temporaire("Clients.txt", mort, "autre-poste");
    // The table writer's own copy, named after the process that was killed.
    const QString d_une_copie = Temporaire("~Clients.txt.77.ecriture", mort);
    const QString cache = ".Clients.txt.sauve";
    for (const QString& f : {du_mort, du_vivant, d_ailleurs, d_une_copie, cache}) d.Ecrit(f, "partiel");

    ASSERT_TRUE(Disque::EcritOctets(d.Programme() + "\\Clients.txt", "complet"));
    EXPECT_EQ(Caches(d), Trie({d_ailleurs, du_vivant, cache}));
    EXPECT_EQ(Disque::LitOctets(d.Programme() + "\\Clients.txt"), QByteArray("complet"));

    // Each later write sweeps again.
    d.Ecrit(du_mort, "partiel");
    ASSERT_TRUE(Disque::EcritOctets(d.Programme() + "\\Produits.txt", "x"));
    EXPECT_EQ(Caches(d), Trie({d_ailleurs, du_vivant, cache}));
}

// An operation writing many files into a folder sweeps it at its first write only.
TEST(DisqueTemporaires, AnOperationSweepsAFolderAtItsFirstWrite) {
    DossierTemporaire d;
    const pid_t mort = PidTermine();
    const QString du_mort = Temporaire("Page.htm", mort);
    d.Ecrit(du_mort, "partiel");
    {
        Disque::Operation operation;
        ASSERT_TRUE(Disque::EcritOctets(d.Programme() + "\\P1.htm", "1"));
        EXPECT_EQ(Caches(d), QStringList());
        d.Ecrit(du_mort, "partiel");
        ASSERT_TRUE(Disque::EcritOctets(d.Programme() + "\\P2.htm", "2"));
        EXPECT_EQ(Caches(d), QStringList{du_mort});
    }
    ASSERT_TRUE(Disque::EcritOctets(d.Programme() + "\\P3.htm", "3"));
    EXPECT_EQ(Caches(d), QStringList());
}

TEST(DisqueTemporaires, TheSweepAtStartReachesTheDataFolders) {
    DossierTemporaire d;
    const pid_t mort = PidTermine();
    const QString ici = d.Ecrit(Temporaire("Clients.txt", mort), "partiel");
    const QString dessous = d.Ecrit("Donnees/" + Temporaire("Devis.txt", mort), "partiel");
    Disque::SupprimeTemporairesAbandonnes(d.Programme());
    EXPECT_FALSE(QFileInfo::exists(ici));
    EXPECT_FALSE(QFileInfo::exists(dessous));
}

} // namespace
