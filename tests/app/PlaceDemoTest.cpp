// The demo as scripts/run.sh lays it out: copied at the first start, left as the user made
// it at the next ones, copied afresh once its folder is removed.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Octets(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

int Place(const QString& dossier) {
    QProcess p;
    p.start(QStringLiteral("bash"), {QStringLiteral(QV_SOURCE_DIR "/scripts/place_demo.sh"), dossier});
    if (!p.waitForFinished(60000)) return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

TEST(PlaceDemo, TheDemoIsCopiedOnlyWhenItsFolderHoldsNone) {
    QTemporaryDir d;
    const QString demo = d.path() + "/demo";
    const QString clients = demo + "/Donnees/Clients.txt";
    const QByteArray livre = Octets(QStringLiteral(QV_SOURCE_DIR "/demo/Donnees/Clients.txt"));
    ASSERT_EQ(Place(demo), 0);
    EXPECT_EQ(Octets(clients), livre);
    EXPECT_EQ(QFileInfo(demo + "/quorvantalis").symLinkTarget(), QFileInfo(d.path() + "/bin/quorvantalis").absoluteFilePath());
    // The user's work stays at the next start.
    QFile f(clients);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("travail de l'utilisateur");
    f.close();
    ASSERT_EQ(Place(demo), 0);
    EXPECT_EQ(Octets(clients), "travail de l'utilisateur");
    // Removed, the folder gets the shipped demo again.
    ASSERT_TRUE(QDir(demo).removeRecursively());
    ASSERT_EQ(Place(demo), 0);
    EXPECT_EQ(Octets(clients), livre);
}

} // namespace
