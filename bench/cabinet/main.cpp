// MakeCAB and ExtractCAB of 5,000 files (200 MB) in 50 folders, next to gcab -c -z and
// cabextract on the same tree in the same run.
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/cabinet/ControlCAB.h"
#include "core/services/MultiUser.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace {

double Secondes(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

// Text-like content (half compressible) of 40 KB a file.
QByteArray Contenu(int n) {
    QByteArray b;
    b.reserve(40000);
    // Seeded with the file number: file 12 has the same bytes at each run, and the files differ
    // from one another.
    QRandomGenerator alea{quint32(n)};
    while (b.size() < 40000) {
        b += "Ligne " + QByteArray::number(n) + '\t' + QByteArray::number(alea.generate()) + "\r\n";
        b += char('a' + alea.bounded(26));
    }
    // The last line added usually overshoots. Cutting it gives each file exactly 40,000 bytes, on
    // which the total printed by main relies (5,000 × 40,000 = 200 MB).
    b.truncate(40000);
    return b;
}

// The time covers the start of the process as well as its work. There is no time limit, and a
// failure is reported on stderr while the elapsed time is still returned.
double Lance(const QString& programme, const QStringList& args, const QString& dossier) {
    QProcess p;
    p.setWorkingDirectory(dossier);
    QElapsedTimer t;
    t.start();
    p.start(programme, args);
    if (!p.waitForFinished(-1) || p.exitCode() != 0) std::fprintf(stderr, "%s a échoué\n", qPrintable(programme));
    return Secondes(t);
}

// Answers without a window. Messages go to stderr, so that standard output holds only the results.
struct Silencieux : Plateforme::ServiceMessages {
    Plateforme::Reponse Message(const Plateforme::DemandeMessage& d, QWidget*) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(d.texte));
        return Plateforme::Reponse::OK;
    }
    std::optional<QString> Saisie(const QString&, const QString&, const QString& d, QWidget*) override { return d; }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Silencieux messages;
    Plateforme::InstalleServiceMessages(&messages);
    QTemporaryDir dossier;
    const QString racine = dossier.path();
    G_frmMain().G_AppPath = Disque::Programme(racine);
    // The same name as the BANC folder just below, where the sources are written and where
    // nous.cab is looked for at the end.
    MultiUser::G_Utilisateur = QStringLiteral("BANC");
    const QString utilisateur = racine + "/BANC";
    const QString source = utilisateur + "/EXPORT";
    QStringList noms;
    for (int i = 0; i < 5000; ++i) {
        // A hundred files to a folder: 1234 gives d12/f1234.txt, and the last, 4999, gives
        // d49/f4999.txt.
        const QString rel = QString("d%1/f%2.txt").arg(i / 100, 2, 10, QChar('0')).arg(i, 4, 10, QChar('0'));
        QDir().mkpath(source + '/' + rel.section('/', 0, 0));
        QFile f(source + '/' + rel);
        if (f.open(QIODevice::WriteOnly)) f.write(Contenu(i));
        noms << rel;
    }
    // gcab names its entries by the paths it is given: the same flat names with "%".
    const QString plat = racine + "/plat";
    QDir().mkpath(plat);
    QStringList noms_plats;
    for (const QString& n : noms) {
        QString p = n;
        // d12/f1234.txt becomes d12%f1234.txt: the folder stays in the name, so two files cannot
        // collide in the flat directory.
        p.replace('/', '%');
        // A symbolic link, so the 200 MB are not written a second time.
        QFile::link(source + '/' + n, plat + '/' + p);
        noms_plats << p;
    }
    QDir::setCurrent(utilisateur);
    std::printf("5000 fichiers, %.0f Mo\n", 5000 * 40000 / 1e6);

    ControlCAB cab;
    QElapsedTimer t;
    t.start();
    cab.MakeCAB("EXPORT", "nous.cab", true);
    const double nous_make = Secondes(t);
    t.restart();
    // Unpacks the archive just made, so it has to follow MakeCAB.
    cab.ExtractCAB("nous.cab", "DEST");
    const double nous_extract = Secondes(t);

    const QString gcab = QStandardPaths::findExecutable("gcab");
    const QString cabextract = QStandardPaths::findExecutable("cabextract");
    if (gcab.isEmpty() || cabextract.isEmpty()) {
        std::fprintf(stderr, "gcab et cabextract sont nécessaires : lancez scripts/setup.sh\n");
        return 1;
    }
    QStringList args = {"-c", "-z", utilisateur + "/gcab.cab"};
    args += noms_plats;
    // Run from the flat folder, because the names passed are relative to it.
    const double gcab_make = Lance(gcab, args, plat);
    QDir().mkpath(racine + "/X");
    // Unpacks gcab's archive, not nous.cab: the two extraction times come from the same files but
    // from different archives.
    const double cabextract_extract = Lance(cabextract, {"-q", "-d", racine + "/X", utilisateur + "/gcab.cab"}, racine);

    // QFileInfo gives a size of 0 for a file that does not exist, so 0 bytes here means no archive
    // was written.
    std::printf("MakeCAB            %7.2f s   (%lld octets)\n", nous_make, QFileInfo(utilisateur + "/nous.cab").size());
    std::printf("gcab -c -z         %7.2f s   (%lld octets)\n", gcab_make, QFileInfo(utilisateur + "/gcab.cab").size());
    std::printf("ExtractCAB         %7.2f s\n", nous_extract);
    std::printf("cabextract         %7.2f s\n", cabextract_extract);
    return 0;
}
