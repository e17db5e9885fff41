// Concurrency trials on one shared folder, each process a real child: two and then eight
// processes draw instance numbers and key counters, 10,000 draws in all, none twice; eight
// processes log in and out 500 times each on one connections file, no line lost or
// doubled; two users save filters to the public filter file, neither loses the other's.
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/services/MultiUser.h"
#include "engine/ControlBD.h"
#include "engine/filtres/FiltresUtilisateur.h"
#include "tests/essais/Enfants.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TestEnfant.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

using essais::LanceEnfant;

// Starts n children on the test, child i with QV_ESSAI_NUMERO=i, and waits for them all.
void LanceEtAttend(const QString& test, int n, const DossierTemporaire& dossier,
                   const std::vector<std::pair<QString, QString>>& autres = {}) {
    // The list owns the processes. It has to outlive the waits below, because destroying a
    // QProcess that is still running kills it.
    std::vector<std::unique_ptr<QProcess>> enfants;
    for (int i = 0; i < n; ++i) {
        // Each child gets a fresh copy, so one child's number never reaches the next. LanceEnfant
        // inserts the pairs in order, so the folder and number added here win over a pair of the
        // same name in autres.
        auto env = autres;
        env.push_back({"QV_ESSAI_DOSSIER", dossier.Programme()});
        env.push_back({"QV_ESSAI_NUMERO", QString::number(i)});
        enfants.push_back(LanceEnfant(test, env));
    }
    // Waiting starts once all the children are launched; waiting inside the first loop would run
    // them one after the other, with no concurrency left to test. The 900,000 ms are for each
    // child, not for the group.
    for (auto& e : enfants) {
        ASSERT_TRUE(e->waitForFinished(900000)) << test.toStdString();
        // The exit code means something only after a normal exit, so a crash is checked on its
        // own. A failed assertion in the child gives a non-zero code, and its report is on the
        // standard output printed here.
        EXPECT_EQ(e->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(e->exitCode(), 0) << e->readAllStandardOutput().toStdString();
    }
}

// The folder and number of a child; false when the test runs by itself.
bool Enfant(QString& dossier, int& numero) {
    // Both outputs are written even when the answer is false; an unset number reads as 0.
    dossier = qEnvironmentVariable("QV_ESSAI_DOSSIER");
    numero = qEnvironmentVariableIntValue("QV_ESSAI_NUMERO");
    if (dossier.isEmpty()) return false;
    // Each child is a process with globals of its own, so this state has to be set again in each
    // one. What the children share is the folder.
    G_frmMain().G_AppPath = dossier;
    G_frmMain().G_Application = std::make_shared<ClassApplication>();
    G_frmMain().G_Application->FonctionnementBD = QStringLiteral("NORMAL");
    return true;
}

// The lines of a CRLF file without the empty ones: "A\r\nB\r\n" gives two. A file that cannot be
// opened gives an empty list, the same as an empty file.
QStringList Lignes(const QString& local) {
    QFile f(local);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return l;
}

// The total over all the processes, split evenly: 5,000 each for two, 1,250 each for eight. A
// process count that does not divide it would draw fewer and fail the check on the total.
constexpr int NbTirages = 10000;
// Per process, unlike NbTirages: eight children make 4,000 logins.
constexpr int NbConnexions = 500;

} // namespace

TEST_ENFANT(EssaiConcurrence, EnfantTirages, "QV_ESSAI_DOSSIER") {
    QString dossier;
    int numero = 0;
    ASSERT_TRUE(Enfant(dossier, numero));
    MultiUser::G_Utilisateur = QStringLiteral("U%1").arg(numero);
    ControlBD bd;
    const int nb = qEnvironmentVariableIntValue("QV_ESSAI_NOMBRE");
    QByteArray sortie;
    for (int i = 0; i < nb; ++i) {
        // Even turns draw an instance number, odd ones a key. The letter in front keeps the two
        // series apart, so the same number in both does not count as drawn twice.
        if (i % 2 == 0)
            sortie += "I" + bd.GetNomFichierInstance().toLatin1() + '\n';
        else
            sortie += "C" + bd.GetCLE("Clients", "CLE").toLatin1() + '\n';
    }
    // Written once, after the last draw, and closed when the test ends; the parent therefore reads
    // it only after the child has finished.
    QFile f(qEnvironmentVariable("QV_ESSAI_SORTIE"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sortie);
}

TEST(EssaiConcurrence, TiragesSansDoublon) {
    for (const int n : {2, 8}) {
        // A new folder for each round, so the eight processes do not go on from the counters of
        // the two.
        DossierTemporaire dossier;
        std::vector<std::unique_ptr<QProcess>> enfants;
        for (int i = 0; i < n; ++i) {
            enfants.push_back(LanceEnfant("EssaiConcurrence.EnfantTirages",
                                          {{"QV_ESSAI_DOSSIER", dossier.Programme()},
                                           {"QV_ESSAI_NUMERO", QString::number(i)},
                                           {"QV_ESSAI_NOMBRE", QString::number(NbTirages / n)},
                                           {"QV_ESSAI_SORTIE", dossier.Local() + QStringLiteral("/tirage%1").arg(i)}}));
        }
        // The set keeps one copy of each value while nb counts them all; the difference is the
        // number of repeats. A value drawn three times counts as two.
        QSet<QString> tires;
        int nb = 0;
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(enfants[i]->waitForFinished(900000));
            EXPECT_EQ(enfants[i]->exitCode(), 0);
            QFile f(dossier.Local() + QStringLiteral("/tirage%1").arg(i));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            for (const QByteArray& t : f.readAll().split('\n')) {
                // Each draw ends with a newline, so the split leaves an empty piece at the end.
                if (t.isEmpty()) continue;
                tires.insert(QString::fromLatin1(t));
                ++nb;
            }
        }
        std::printf("%d processes: %d numbers drawn, %d drawn twice\n", n, nb, nb - int(tires.size()));
        EXPECT_EQ(nb, NbTirages);
        EXPECT_EQ(int(tires.size()), nb);
    }
}

// Logs in and out; counts the times its line was not there once after logging in, or was
// still there after logging out.
TEST_ENFANT(EssaiConcurrence, EnfantConnexions, "QV_ESSAI_DOSSIER") {
    QString dossier;
    int numero = 0;
    ASSERT_TRUE(Enfant(dossier, numero));
    const QString nom = QStringLiteral("U%1").arg(numero);
    const QString ligne = QStringLiteral("USER\t") + nom;
    const QString fichier = Disque::Local(MultiUser::CheminConnexions("appli"));
    int perdues = 0, doublees = 0;
    for (int i = 0; i < NbConnexions; ++i) {
        ASSERT_TRUE(MultiUser::ConnecteUtilisateur("appli", nom, true, true, false, true));
        // The whole line is compared, and the file is read while the other children change it. A
        // line missing just at this moment counts as lost, even if it would come back later.
        const auto n = Lignes(fichier).count(ligne);
        if (n == 0) ++perdues;
        if (n > 1) ++doublees;
        MultiUser::DeconnecteUtilisateur("appli", nom);
        if (Lignes(fichier).contains(ligne)) ++doublees;
    }
    // The parent scans this exact text; the two formats must change together.
    std::printf("comptes %d %d\n", perdues, doublees);
}

TEST(EssaiConcurrence, ConnexionsSansPerte) {
    DossierTemporaire dossier;
    constexpr int n = 8;
    std::vector<std::unique_ptr<QProcess>> enfants;
    for (int i = 0; i < n; ++i)
        enfants.push_back(LanceEnfant("EssaiConcurrence.EnfantConnexions",
                                      {{"QV_ESSAI_DOSSIER", dossier.Programme()}, {"QV_ESSAI_NUMERO", QString::number(i)}}));
    int perdues = 0, doublees = 0;
    for (auto& e : enfants) {
        ASSERT_TRUE(e->waitForFinished(900000));
        const QString texte = QString::fromLatin1(e->readAllStandardOutput());
        EXPECT_EQ(e->exitCode(), 0) << texte.toStdString();
        // The child's counts are the last line of its output.
        const QStringList sortie = texte.split('\n', Qt::SkipEmptyParts);
        // Stays at -1 when no line matches, which tells a child that reported nothing from one
        // that reported zeros. The loop goes through gtest's own lines until one yields both
        // numbers.
        int p = -1, d = -1;
        for (const QString& l : sortie)
            if (std::sscanf(l.toLatin1().constData(), "comptes %d %d", &p, &d) == 2) break;
        ASSERT_GE(p, 0) << "no counts from a child";
        perdues += p;
        doublees += d;
    }
    // Every child has logged out by now, so a line of whatever kind still in the file is a
    // leftover.
    const QStringList restantes = Lignes(Disque::Local(dossier.Programme() + "\\appli.cnx"));
    std::printf("%d processes, %d logins and logouts each: %d lines lost, %d doubled, %d left\n", n, NbConnexions,
                perdues, doublees, int(restantes.size()));
    EXPECT_EQ(perdues, 0);
    EXPECT_EQ(doublees, 0);
    EXPECT_TRUE(restantes.isEmpty()) << restantes.join(' ').toStdString();
}

TEST_ENFANT(EssaiConcurrence, EnfantFiltres, "QV_ESSAI_DOSSIER") {
    QString dossier;
    int numero = 0;
    ASSERT_TRUE(Enfant(dossier, numero));
    // The parent tells the two users apart by how the lines begin, and the number added below
    // makes each of a user's 200 names different. Two equal lines can then only be one filter
    // saved twice.
    MultiUser::G_Utilisateur = numero == 0 ? QStringLiteral("ALICE") : QStringLiteral("BRUNO");
    const QString fichier = FiltresUtilisateur::FichierPublic("Clients");
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(FiltresUtilisateur::AjouteLigne(
            fichier, FiltresUtilisateur::NouvelleLigne(MultiUser::G_Utilisateur + QString::number(i), false, {},
                                                       "FILTRE_VALS:Ville:Paris")));
}

TEST(EssaiConcurrence, FiltresPublicsSansPerte) {
    DossierTemporaire dossier;
    LanceEtAttend("EssaiConcurrence.EnfantFiltres", 2, dossier);
    const QStringList lignes = Lignes(dossier.Local() + "/FiltresUser/Clients_public.dat");
    QSet<QString> distinctes(lignes.begin(), lignes.end());
    int alice = 0, bruno = 0;
    for (const QString& l : lignes) {
        if (l.startsWith("ALICE")) ++alice;
        if (l.startsWith("BRUNO")) ++bruno;
    }
    std::printf("2 users, 200 public filters each: %d and %d saved, %d lost, %d doubled\n", alice, bruno,
                400 - int(distinctes.size()), int(lignes.size() - distinctes.size()));
    EXPECT_EQ(alice, 200);
    EXPECT_EQ(bruno, 200);
    // The counts per user do not suffice: with one filter lost and another of the same user
    // doubled, they still give 200. The file would then hold 400 lines but 399 distinct ones,
    // which fails here.
    EXPECT_EQ(distinctes.size(), lignes.size());
}
