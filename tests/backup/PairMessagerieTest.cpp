// The mail peer that the README's online set-up runs beside the demo: however it is told to
// stop (its script ending, Ctrl-C, a kill), it stops both its servers and prints nothing.
#include "tests/backup/PairMessagerie.h"
#include "tests/support/Attente.h"

#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <signal.h>

namespace {

TEST(PairMessagerieArret, StopsBothServersWithoutATraceback) {
    const struct {
        const char* comment;
        int signal;  // 0: the end of its input
    } cas[] = {{"fin de l'entrée", 0}, {"SIGTERM", SIGTERM}, {"Ctrl-C", SIGINT}};
    for (const auto& c : cas) {
        PairMessagerie pair;
        ASSERT_TRUE(pair.Erreur().isEmpty()) << pair.Erreur().toStdString();
        const int imap = QUrl(pair.Compte().Imap).port();
        QProcess& p = pair.Processus();
        if (c.signal) ::kill(pid_t(p.processId()), c.signal);
        else p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(30000)) << c.comment;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << c.comment;
        EXPECT_EQ(p.exitCode(), 0) << c.comment;
        const QString erreurs = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_TRUE(erreurs.isEmpty()) << c.comment << "\n" << erreurs.toStdString();
        // Dovecot goes with it: soon nothing answers on its port.
        const auto repond = [imap] {
            QTcpSocket s;
            s.connectToHost(QStringLiteral("127.0.0.1"), quint16(imap));
            return s.waitForConnected(3000);
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return !repond(); }, DelaiAttente)) << c.comment;
    }
}

} // namespace
