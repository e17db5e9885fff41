// Files put in place all or none, and the journal that lets the next start finish or undo a
// run killed midway, whatever step each file had reached.
#include "core/Disque.h"
#include "core/Remplacement.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

pid_t PidTermine() {
    const pid_t p = ::fork();
    if (p == 0) ::_exit(0);
    ::waitpid(p, nullptr, 0);
    return p;
}

QString Machine() {
    const QString p = Disque::Proprietaire();
    return p.mid(p.indexOf('@') + 1);
}

class Remplacements : public ::testing::Test {
protected:
    QString P(const QString& relatif) const { return d.Programme() + '\\' + QString(relatif).replace('/', '\\'); }
    QString Lu(const QString& relatif) const {
        QFile f(d.Local() + '/' + relatif);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("<absent>");
    }
    bool Existe(const QString& relatif) const { return QFileInfo::exists(d.Local() + '/' + relatif); }
    // A journal left by a process of this computer that has ended.
    void Journal(const QList<Remplacement::Etape>& etapes, const QString& proprietaire = {}) const {
        QString t = "JOURNAL_REMPLACEMENT\r\nPROCESSUS\t" +
                    (proprietaire.isEmpty() ? QString::number(PidTermine()) + '@' + Machine() : proprietaire) +
                    "\r\nTRAVAIL\t" + P("travail") + "\r\nCREER\t" + P("app/Nouveau") + "\r\n";
        for (const auto& e : etapes) t += "ETAPE\t" + e.source + '\t' + e.cible + '\t' + e.ancien + "\r\n";
        d.Ecrit("journal", (t + "FIN\r\n").toUtf8());
    }
    DossierTemporaire d;
};

// Three files caught at each step of their replacement: not begun, old file moved aside,
// new file in place.
TEST_F(Remplacements, AKilledRunIsFinishedWhenEveryNewFileIsThere) {
    d.Ecrit("travail/prep/a", "nouveau a");
    d.Ecrit("travail/prep/b", "nouveau b");
    d.Ecrit("travail/cote/0/1", "ancien b");
    d.Ecrit("app/a", "ancien a");
    d.Ecrit("app/c", "nouveau c");
    d.Ecrit("travail/cote/0/2", "ancien c");
    Journal({{P("travail/prep/a"), P("app/a"), P("travail/cote/0/0")},
             {P("travail/prep/b"), P("app/b"), P("travail/cote/0/1")},
             {P("travail/prep/c"), P("app/c"), P("travail/cote/0/2")}});
    EXPECT_EQ(Remplacement::Reprend(P("journal")), Remplacement::Reprise::Terminee);
    EXPECT_EQ(Lu("app/a"), "nouveau a");
    EXPECT_EQ(Lu("app/b"), "nouveau b");
    EXPECT_EQ(Lu("app/c"), "nouveau c");
    EXPECT_TRUE(QFileInfo(d.Local() + "/app/Nouveau").isDir());
    EXPECT_FALSE(Existe("travail"));
    EXPECT_FALSE(Existe("journal"));
}

// A file to put in place that is gone from both places: the run cannot be finished, so
// every file goes back to what it was.
TEST_F(Remplacements, AKilledRunThatCannotBeFinishedIsUndone) {
    d.Ecrit("travail/prep/a", "nouveau a");
    d.Ecrit("app/a", "ancien a");
    d.Ecrit("app/b", "nouveau b");
    d.Ecrit("travail/cote/0/1", "ancien b");
    Journal({{P("travail/prep/a"), P("app/a"), P("travail/cote/0/0")},
             {P("travail/prep/b"), P("app/b"), P("travail/cote/0/1")},
             {P("travail/prep/c"), P("app/c"), QString()}});
    EXPECT_EQ(Remplacement::Reprend(P("journal")), Remplacement::Reprise::Annulee);
    EXPECT_EQ(Lu("app/a"), "ancien a");
    EXPECT_EQ(Lu("app/b"), "ancien b");
    EXPECT_FALSE(Existe("app/c"));
    EXPECT_FALSE(Existe("app/Nouveau"));
    EXPECT_FALSE(Existe("travail"));
    EXPECT_FALSE(Existe("journal"));
}

TEST_F(Remplacements, AJournalWithoutStepsOrOfALiveProcess) {
    d.Ecrit("travail/prep/a", "nouveau a");
    Journal({});
    EXPECT_EQ(Remplacement::Reprend(P("journal")), Remplacement::Reprise::AvantRemplacement);
    EXPECT_FALSE(Existe("travail"));
    EXPECT_FALSE(Existe("journal"));

    // The parent of this process still runs; another computer's process cannot be seen.
    for (const QString& vivant : {QString::number(::getppid()) + '@' + Machine(), QStringLiteral("12@autre-poste")}) {
        d.Ecrit("travail/prep/a", "nouveau a");
        Journal({{P("travail/prep/a"), P("app/a"), QString()}}, vivant);
        EXPECT_EQ(Remplacement::Reprend(P("journal")), Remplacement::Reprise::EnCours) << vivant.toStdString();
        EXPECT_TRUE(Existe("travail/prep/a"));
        EXPECT_TRUE(Existe("journal"));
        Remplacement::Journal j;
        EXPECT_FALSE(j.Ouvre(P("journal"), {P("travail")})) << vivant.toStdString();
    }
    EXPECT_EQ(Remplacement::Reprend(P("absent")), Remplacement::Reprise::Aucune);
}

// A run that fails puts everything back and leaves nothing for a start to finish; a folder
// standing where a file goes is never moved.
TEST_F(Remplacements, AFailedRunIsUndoneAndItsJournalHasNothingToFinish) {
    d.Ecrit("prep/a", "nouveau a");
    d.Ecrit("prep/b", "nouveau b");
    d.Ecrit("app/a", "ancien a");
    d.Ecrit("app/b/dedans", "du dossier");
    QDir(d.Local()).mkpath("cote");
    Remplacement::Journal j;
    ASSERT_TRUE(j.Ouvre(P("journal"), {P("cote")}));
    QList<Remplacement::Etape> etapes{{P("prep/a"), P("app/a"), {}}, {P("prep/b"), P("app/b"), {}}};
    EXPECT_EQ(Remplacement::Remplace(etapes, P("cote"), &j), P("app/b"));
    EXPECT_EQ(Lu("app/a"), "ancien a");
    EXPECT_EQ(Lu("app/b/dedans"), "du dossier");
    EXPECT_EQ(Lu("prep/a"), "nouveau a");
    EXPECT_TRUE(Lu("journal").startsWith("JOURNAL_REMPLACEMENT"));
    EXPECT_FALSE(Lu("journal").contains("ETAPE"));
    j.Ferme();
    EXPECT_FALSE(Existe("journal"));
    EXPECT_FALSE(Existe("cote"));
}

} // namespace
