// Temporaries left by whole-file writes killed before their rename: removed by the next write
// of the file or the sweep of its folder when their process is gone from this computer,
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
    return n.isEmpty() ? QStringLiteral("_") : n;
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
    const QString d_un_autre_fichier = Temporaire("Produits.txt", mort);
    for (const QString& f : {du_mort, du_vivant, d_ailleurs}) d.Ecrit(f, "partiel");
    // The first write of the process into the folder sweeps it once; what comes after is
    // left to the writes of each file.
    ASSERT_TRUE(Disque::EcritOctets(d.Programme() + "\\Autre.txt", "x"));
    d.Ecrit(d_un_autre_fichier, "partiel");
    d.Ecrit(du_mort, "partiel");

    ASSERT_TRUE(Disque::EcritOctets(d.Programme() + "\\Clients.txt", "complet"));
    EXPECT_EQ(Caches(d), Trie({d_ailleurs, du_vivant, d_un_autre_fichier}));
    EXPECT_EQ(Disque::LitOctets(d.Programme() + "\\Clients.txt"), QByteArray("complet"));

    // The sweep at start reaches the data folders under the application folder.
    const QString sous_dossier = d.Ecrit("Donnees/" + Temporaire("Devis.txt", mort), "partiel");
    Disque::SupprimeTemporairesAbandonnes(d.Programme());
    EXPECT_EQ(Caches(d), Trie({d_ailleurs, du_vivant}));
    EXPECT_FALSE(QFileInfo::exists(sous_dossier));
}

TEST(DisqueTemporaires, TheFirstWriteIntoAFolderSweepsIt) {
    DossierTemporaire d;
    const QString abandonne = Temporaire("~Clients.txt.77.ecriture", PidTermine());
    const QString fichier_cache = ".Clients.txt.sauve";
    d.Ecrit(abandonne, "partiel");
    d.Ecrit(fichier_cache, "garde");
    ASSERT_TRUE(Disque::EcritOctets(d.Programme() + "\\Produits.txt", "x"));
    EXPECT_EQ(Caches(d), QStringList{fichier_cache});
}

} // namespace
