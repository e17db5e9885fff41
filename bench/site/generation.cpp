// The demo's site generated from the main window's command with its Produits table grown to
// 10,000 products (an argument gives another number), beside the same file work done
// plainly: the site's folders made and its files written again, once as they come and once
// flushed to the disk in one go at its end, as the generation does; each also in processor
// time, steadier on a shared disk. A folder given after the number keeps a copy of the
// generated site, to compare the pages of two builds.
#include "app/ModuleMain.h"
#include "app/frmMain.h"
#include "core/Codec.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "platform/Messages.h"
#include "platform/Reglages.h"
#include "web/frmGenerationInternet.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

double Secondes(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

// The processor time of the whole process (every thread), in seconds.
double Processeur() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

struct Oui : Plateforme::ServiceMessages {
    Plateforme::Reponse Message(const Plateforme::DemandeMessage& d, QWidget*) override {
        if (!d.texte.startsWith(QStringLiteral("Lancer la génération"))) std::fprintf(stderr, "message: %s\n", qPrintable(d.texte));
        return Plateforme::Reponse::Oui;
    }
    std::optional<QString> Saisie(const QString&, const QString&, const QString& d, QWidget*) override { return d; }
};

bool CopieArbre(const QString& source, const QString& cible) {
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString c = cible + f.mid(source.size());
        QDir().mkpath(QFileInfo(c).path());
        if (!QFile::copy(f, c)) return false;
    }
    return true;
}

// The demo's products repeated under new keys and references until there are n.
bool AgranditProduits(const QString& fichier, int n) {
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QList<QByteArray> lignes = f.readAll().split('\n');
    f.close();
    while (!lignes.isEmpty() && lignes.last().trimmed().isEmpty()) lignes.removeLast();
    if (lignes.size() < 2) return false;
    const QByteArray entete = lignes.takeFirst();
    QByteArray texte = entete + '\n';
    for (int i = 0; i < n; ++i) {
        QList<QByteArray> cellules = lignes.at(i % lignes.size()).split('\t');
        cellules[0] = QByteArray::number(i + 1).rightJustified(7, '0');
        cellules[1] = "P" + QByteArray::number(i + 1).rightJustified(5, '0');
        texte += cellules.join('\t');
        if (!texte.endsWith('\r')) texte += '\r';
        texte += '\n';
    }
    texte.chop(2);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(texte) == texte.size();
}

struct Fichier {
    QString relatif;
    QByteArray octets;
};

// The plain file work: the site's folders made and each file written into them, then, with
// flush, the whole written to the disk at once (syncfs), as the generation ends. The folders
// count: the generation has to make them too.
double EcritPlainement(const QList<Fichier>& fichiers, const QString& dossier, bool flush, double& processeur) {
    const double processeur_debut = Processeur();
    QSet<QString> dossiers;
    for (const Fichier& f : fichiers)
        if (f.relatif.contains('/')) dossiers.insert(QFileInfo(f.relatif).path());
    QStringList ordre(dossiers.begin(), dossiers.end());
    ordre.sort();  // a parent before its children
    QElapsedTimer t;
    t.start();
    if (::mkdir(QFile::encodeName(dossier).constData(), 0755) != 0) return -1;
    for (const QString& d : ordre) {
        QString chemin = dossier;
        for (const QString& partie : d.split('/')) {
            chemin += '/' + partie;
            if (::mkdir(QFile::encodeName(chemin).constData(), 0755) != 0 && errno != EEXIST) return -1;
        }
    }
    for (const Fichier& f : fichiers) {
        const QByteArray chemin = QFile::encodeName(dossier + '/' + f.relatif);
        const int fd = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return -1;
        const bool ok = ::write(fd, f.octets.constData(), size_t(f.octets.size())) == f.octets.size();
        ::close(fd);
        if (!ok) return -1;
    }
    if (flush) {
        const int fd = ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool ok = fd >= 0 && ::syncfs(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!ok) return -1;
    }
    processeur = Processeur() - processeur_debut;
    return Secondes(t);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir tmp;
    // The run's own settings, so that the user's are never touched.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.path() + "/config"));
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int produits = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    Oui messages;
    Plateforme::InstalleServiceMessages(&messages);
    ModuleMain::PrepareApplication();
    const QString appli = tmp.path() + "/appli";
    if (!CopieArbre(QStringLiteral(QV_SOURCE_DIR "/demo"), appli) ||
        !AgranditProduits(appli + "/Donnees/Produits.txt", produits)) {
        std::fprintf(stderr, "la démo n'a pas pu être préparée\n");
        return 1;
    }
    QDir::setCurrent(appli);
    Plateforme::Reglages::Ecrit(QString(), "Regional", "FormatDateCourte", "dd/MM/yyyy");

    double s_generation = -1, p_generation = 0;
    ModuleMain::AuDemarrage = [&](frmMain& f) {
        QTimer::singleShot(0, &f, [&f, &s_generation, &p_generation] {
            // The index page would open a browser window: the run stops at the files.
            if (G_frmMain().G_Application) G_frmMain().G_Application->PageIndexInternetLocal.clear();
            QElapsedTimer t;
            t.start();
            const double debut = Processeur();
            GenerationInternet::LanceGenerationInternet();
            s_generation = Secondes(t);
            p_generation = Processeur() - debut;
            f.close();
        });
    };
    ModuleMain::Main({appli + "/quorvantalis"});
    if (s_generation < 0) {
        std::fprintf(stderr, "la génération n'a pas eu lieu\n");
        return 1;
    }

    const QString site = appli + "/SiteInternet/Dynamique";
    if (argc > 2 && !CopieArbre(site, QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "le site n'a pas pu être gardé\n");
        return 1;
    }
    QList<Fichier> fichiers;
    qint64 octets = 0;
    QDirIterator it(site, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly)) continue;
        fichiers.append({chemin.mid(site.size() + 1), f.readAll()});
        octets += fichiers.last().octets.size();
    }
    double p_plain = 0, p_flush = 0;
    const double s_plain = EcritPlainement(fichiers, tmp.path() + "/plain", false, p_plain);
    const double s_flush = EcritPlainement(fichiers, tmp.path() + "/flush", true, p_flush);

    std::printf("%d produits: %lld fichiers générés, %.1f Mo\n", produits, qlonglong(fichiers.size()), double(octets) / 1e6);
    std::printf("plancher, mêmes dossiers et fichiers, simplement  %7.2f s\n", s_plain);
    std::printf("plancher, la même, mise sur disque en une fois    %7.2f s\n", s_flush);
    std::printf("génération du site (commande de la fenêtre)       %7.2f s\n", s_generation);
    std::printf("rapport à l'écriture simple: %.1f x, à l'écriture mise sur disque en une fois: %.1f x\n",
                s_generation / std::max(s_plain, 1e-9), s_generation / std::max(s_flush, 1e-9));
    std::printf("en temps processeur: génération %.2f s, planchers %.2f s et %.2f s: %.1f x et %.1f x\n", p_generation,
                p_plain, p_flush, p_generation / std::max(p_plain, 1e-9), p_generation / std::max(p_flush, 1e-9));
    return s_plain < 0 || s_flush < 0 ? 1 : 0;
}
