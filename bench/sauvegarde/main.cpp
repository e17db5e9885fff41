// Backup and restore of an application folder of 20,000 files (200 MB) in 50 table
// folders: the restore beside the backup of the same folder (its floor, with the ratio), and
// gcab -c and gcab -x of the same tree in the same run. Peak memory is the process's
// high-water mark after each step (a child's for gcab). An argument gives another number of
// files per folder (400 by default; 2000 makes 100,000 files, 1 GB).
#include "backup/RestaurationLocale.h"
#include "backup/SauvegardeLocale.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/MultiUser.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

double Secondes(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

long PicMoi() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

// Text-like content (half compressible) of 10 KB a file.
QByteArray Contenu(int n) {
    QByteArray b;
    QRandomGenerator alea{quint32(n)};
    while (b.size() < 10000) b += "Ligne " + QByteArray::number(n) + '\t' + QByteArray::number(alea.generate()) + "\r\n";
    b.truncate(10000);
    return b;
}

// Time and peak memory (MB) of an outside program; nothing when it failed.
std::optional<std::pair<double, long>> Lance(const QString& programme, const QStringList& args, const QString& dossier) {
    QProcess p;
    p.setWorkingDirectory(dossier);
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("/usr/bin/time"), QStringList{"-f", "%M", programme} + args);
    const bool fini = p.waitForFinished(-1);
    const double s = Secondes(t);
    const QList<QByteArray> lignes = p.readAllStandardError().trimmed().split('\n');
    if (!fini || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s a échoué: %s\n", qPrintable(programme), lignes.join(" / ").constData());
        return std::nullopt;
    }
    return std::pair{s, lignes.isEmpty() ? -1 : lignes.back().toLong() / 1024};
}

void Affiche(const char* etape, const std::optional<std::pair<double, long>>& r) {
    if (r) std::printf("%s %6.2f s, pic %ld Mo\n", etape, r->first, r->second);
    else std::printf("%s échec, pas de temps\n", etape);
}

struct Silencieux : Plateforme::ServiceMessages {
    Plateforme::Reponse Message(const Plateforme::DemandeMessage& d, QWidget*) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(d.texte));
        return Plateforme::Reponse::Oui;
    }
    std::optional<QString> Saisie(const QString&, const QString&, const QString& d, QWidget*) override { return d; }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int par_dossier = argc > 1 ? std::max(1, std::atoi(argv[1])) : 400;
    Silencieux messages;
    Plateforme::InstalleServiceMessages(&messages);
    QTemporaryDir dossier;
    const QString racine = dossier.path() + "/appli";
    const QString sauvegardes = dossier.path() + "/sauvegardes";
    QDir().mkpath(sauvegardes);
    EtatApplication& etat = G_frmMain();
    etat.G_AppPath = Disque::Programme(racine);
    etat.G_Application = std::make_shared<ClassApplication>();
    etat.G_Application->NomProduit = QStringLiteral("Banc");
    MultiUser::G_Utilisateur = QStringLiteral("BANC");
    QDir().mkpath(racine + "/BANC");
    QStringList dossiers;
    for (int d = 0; d < 50; ++d) {
        const QString nom = QString("Table%1").arg(d, 2, 10, QChar('0'));
        auto t = std::make_shared<ClassTable>();
        t->NomTable = nom;
        t->dossier = nom;
        t->NomFichier = nom + "\\" + nom + ".txt";
        etat.G_ListeTables.Add(t, nom);
        dossiers << nom;
        for (int i = 0; i < par_dossier; ++i) {
            const QString rel = nom + (i % 4 ? QString("/Documents/f%1.txt").arg(i) : QString("/f%1.txt").arg(i));
            QDir().mkpath(QFileInfo(racine + '/' + rel).path());
            QFile f(racine + '/' + rel);
            if (f.open(QIODevice::WriteOnly)) f.write(Contenu(d * 1000 + i));
        }
    }
    QFile(racine + "/nofileinstance").open(QIODevice::WriteOnly);
    std::printf("dossier: %d fichiers de 10 Ko, 50 dossiers de table\n", 50 * par_dossier);

    QElapsedTimer t;
    t.start();
    const SauvegardeLocale::Bilan bilan = SauvegardeLocale::CreeSauvegarde(Disque::Programme(sauvegardes), dossiers, false);
    const double s_sauvegarde = Secondes(t);
    std::printf("sauvegarde (plancher): %6.2f s, pic %ld Mo, %s (%.0f Mo)\n", s_sauvegarde, PicMoi(),
                bilan.ok ? "ok" : "ECHEC", double(QFileInfo(Disque::Local(bilan.archive)).size()) / 1e6);
    t.restart();
    const auto issue = RestaurationLocale::Restaure(bilan.archive, {});
    const double s_restauration = Secondes(t);
    const bool restauree = bilan.ok && issue == RestaurationLocale::Issue::Restauree;
    std::printf("restauration:          %6.2f s, pic %ld Mo, %s\n", s_restauration, PicMoi(), restauree ? "ok" : "ECHEC");
    if (restauree) std::printf("rapport restauration / sauvegarde: %.2f x\n", s_restauration / std::max(s_sauvegarde, 1e-9));

    // gcab on the same tree: the table folders (it takes each folder whole), one cabinet,
    // and back.
    const auto c = Lance("gcab", QStringList{"-c", "-z", sauvegardes + "/gcab.cab"} + dossiers, racine);
    Affiche("gcab -c:              ", c);
    if (c) {
        QDir().mkpath(dossier.path() + "/x");
        Affiche("gcab -x:              ",
                Lance("gcab", {"-x", "-C", dossier.path() + "/x", sauvegardes + "/gcab.cab"}, racine));
    }
    return restauree && c ? 0 : 1;
}
