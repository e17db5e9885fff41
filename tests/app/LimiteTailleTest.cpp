// The program started under a file-size limit (ulimit -f), its signal for a write past the
// limit left as the shell leaves it: the save of the demo's clients, which no longer fit,
// fails and says why; the program goes on with the edit on screen, and the file stays whole.
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/TestEnfant.h"

#include <QProcess>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

constexpr rlim_t Limite = 1024;

class LimiteTaille : public EssaiAppli::DossierAppli {};

} // namespace

// Run by the test below in a process of its own, under the limit: "Brest" typed over the
// first client's town, then "Enregistrer", its retry question answered "Non".
TEST_F_ENFANT(LimiteTaille, Enfant, "QV_LIMITE_TAILLE_DOSSIER") {
    const QString dossier = qEnvironmentVariable("QV_LIMITE_TAILLE_DOSSIER");
    QDir::setCurrent(dossier);
    ModuleMain::AuDemarrage = [](frmMain& f) {
        QTimer::singleShot(0, &f, [&f] {
            const auto fin = qScopeGuard([&f] { f.close(); });
            ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
            ControlTableur& t = *f.ControlTableur1;
            const int ville = t.G_Table->ListeAttribut.Item("Ville")->indice;
            ASSERT_TRUE(EssaiAppli::TapeCellule(t, 1, ville, "Brest"));
            Repondeur().Vide();
            Repondeur().Repondra(Plateforme::Reponse::Non);
            Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
            std::printf("QV-MESSAGES %s\n", Repondeur().Textes().join(" | ").toUtf8().constData());
            std::printf("QV-GRILLE %s %d\n", t.FlexGrid->TextMatrix(1, ville).toUtf8().constData(),
                        int(t.G_DonneesModifies));
            std::fflush(stdout);
            // The close tries the save again: given up, and the edit left.
            Repondeur().Repondra(Plateforme::Reponse::Non);
            Repondeur().Repondra(Plateforme::Reponse::OK);
            Repondeur().Repondra(Plateforme::Reponse::Oui);
        });
    };
    EXPECT_EQ(ModuleMain::Main({dossier + "/quorvantalis"}), 0);
}

TEST_F(LimiteTaille, ASaveStoppedByTheLimitIsAFailedWriteThatKeepsTheEdit) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QFile f(appli.Local() + "/Donnees/Clients.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray avant = f.readAll();
    f.close();
    ASSERT_GT(avant.size(), qsizetype(Limite));
    QProcess enfant;
    // As "ulimit -f" in a shell: the limit, and the signal that ends a process past it.
    ASSERT_TRUE(EssaiEnfant::DemarreEnfant(enfant, "LimiteTaille.Enfant", {{"QV_LIMITE_TAILLE_DOSSIER", appli.Local()}}, [] {
        ::signal(SIGXFSZ, SIG_DFL);
        rlimit l{Limite, Limite};
        ::setrlimit(RLIMIT_FSIZE, &l);
    }));
    ASSERT_TRUE(enfant.waitForFinished(120000));
    const QString sortie = QString::fromUtf8(enfant.readAll());
    ASSERT_EQ(enfant.exitStatus(), QProcess::NormalExit) << sortie.toStdString();
    EXPECT_EQ(enfant.exitCode(), 0) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains(QString::fromUtf8("erreur n°27: Fichier trop volumineux")) ||
                sortie.contains(QString::fromUtf8("taille fichier incorrecte: 1024")))
        << sortie.toStdString();
    EXPECT_TRUE(sortie.contains(QString::fromUtf8("Enregistrement abandonné"))) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains("QV-GRILLE Brest 1")) << sortie.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), avant);
}
