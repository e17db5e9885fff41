// The crash trial: a child saves the 100,000-row benchmark table through SaveContenuUneBD
// in a loop, switching between two contents, and is killed with SIGKILL at a random moment
// of a save, 200 times. After each kill the file is byte for byte the old content or the
// new one and reads back through GetContenuUneBD; the temporaries the kills leave do not
// block the next saves and are gone once a later save ran.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include "bench/GenerateurTable.h"
#pragma GCC diagnostic pop

#include "tests/essais/Enfants.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TestEnfant.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <random>

namespace {

constexpr int NbArrets = 200;

// The second content: every amount of the first moved, so that a mix shows.
QString Variante(const QString& enregistrements) {
    QString v = enregistrements;
    v.replace(QStringLiteral("20,00"), QStringLiteral("5,50"));
    return v;
}

QStringList Temporaires(const QString& dossier) {
    return QDir(dossier).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^\\."));
}

// The table writer's own copy, renamed over the file after the whole-file write.
QStringList CopiesDuRedacteur(const QString& dossier) {
    return QDir(dossier).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^\\..*\\.ecriture$"));
}

} // namespace

// Started by the trial: saves the two contents in turn until killed, and says on its
// output when the first save begins.
TEST_ENFANT(EssaiArrets, EnfantSauvegarde, "QV_ESSAI_DOSSIER") {
    const QString racine = qEnvironmentVariable("QV_ESSAI_DOSSIER");
    G_frmMain().G_AppPath = racine;
    MultiUser::G_Utilisateur = QStringLiteral("DEFAUT");
    auto table = TableClientsTypee();
    ControlBD bd;
    const QString contenus[2] = {*Disque::LitTexte(racine + "\\a.txt"), *Disque::LitTexte(racine + "\\b.txt")};
    const QString chemin = racine + "\\Donnees\\Clients.txt";
    std::fputs("pret\n", stdout);
    std::fflush(stdout);
    for (int i = 0;; ++i) ASSERT_TRUE(bd.SaveContenuUneBD(contenus[i % 2], chemin, *table));
}

TEST(EssaiArrets, DeuxCentsArretsPendantDesSauvegardes) {
    DossierTemporaire dossier;
    G_frmMain().G_AppPath = dossier.Programme();
    MultiUser::G_Utilisateur = QStringLiteral("DEFAUT");
    Disque::CreeDossier(dossier.Programme() + "\\Donnees");
    auto table = TableClientsTypee();
    ControlBD bd;
    const QString a = Enregistrements();
    const QString b = Variante(a);
    ASSERT_NE(a, b);
    ASSERT_TRUE(Disque::EcritTexte(dossier.Programme() + "\\a.txt", a));
    ASSERT_TRUE(Disque::EcritTexte(dossier.Programme() + "\\b.txt", b));
    const QString chemin = dossier.Programme() + "\\Donnees\\Clients.txt";
    const QString entete = bd.GetEnteteUneBD(*table) + QStringLiteral("\r\n");
    const QByteArray fichier_a = Codec::VersAnsi(entete + a);
    const QByteArray fichier_b = Codec::VersAnsi(entete + b);

    // How long one save takes here sets the range of the kill moments.
    QElapsedTimer chrono;
    chrono.start();
    ASSERT_TRUE(bd.SaveContenuUneBD(a, chemin, *table));
    const qint64 duree = std::max<qint64>(chrono.elapsed(), 1);

    std::mt19937 alea(20260601);
    int coupes = 0, illisibles = 0, restes_max = 0;
    const QString donnees = dossier.Local() + "/Donnees";
    for (int n = 0; n < NbArrets; ++n) {
        auto enfant = essais::LanceEnfant("EssaiArrets.EnfantSauvegarde", {{"QV_ESSAI_DOSSIER", dossier.Programme()}});
        ASSERT_TRUE(enfant->waitForReadyRead(60000)) << "the child did not start";
        // Within the first three saves, anywhere in them.
        QThread::msleep(std::uniform_int_distribution<qint64>(0, 3 * duree)(alea));
        essais::Tue(*enfant);
        ASSERT_TRUE(enfant->waitForFinished(60000));
        EXPECT_EQ(enfant->exitStatus(), QProcess::CrashExit) << "the child stopped before its kill";

        const QByteArray sur_disque = Disque::LitOctets(chemin).value_or(QByteArray());
        if (sur_disque != fichier_a && sur_disque != fichier_b) ++coupes;
        const QString lu = bd.GetContenuUneBD(chemin, *table, true);
        if (lu != a && lu != b) ++illisibles;
        restes_max = std::max<int>(restes_max, int(Temporaires(donnees).size()));
    }
    std::printf("%d kills, %d cut or mixed files\n", NbArrets, coupes);
    std::printf("%d unreadable files, at most %d temporaries left at once, %d copies of the table writer left\n",
                illisibles, restes_max, int(CopiesDuRedacteur(donnees).size()));
    EXPECT_EQ(coupes, 0);
    EXPECT_EQ(illisibles, 0);
    // Every child began with a save: the leftovers of the earlier kills never piled up.
    EXPECT_LE(restes_max, 2);
    ASSERT_TRUE(bd.SaveContenuUneBD(b, chemin, *table));
    EXPECT_EQ(Temporaires(donnees), QStringList{});
    EXPECT_EQ(Disque::LitOctets(chemin), fichier_b);
}
