// A 24-megapixel JPEG stored with optimisation (reduction, thumbnail, two JPEG writes)
// beside a plain load and save of the same picture, and a curve spanning a billion
// positions beside an 18-position one. Prints milliseconds, best of a few runs.
#include "charts/ControlCourbe.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "documents/PhotosFichiers.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

// Runs f the given number of times and returns the shortest run in milliseconds, so a run slowed
// by other work on the machine does not count. The huge start value is replaced by the first run,
// but would come back unchanged if fois were 0.
double Meilleur(int fois, const std::function<void()>& f) {
    double meilleur = 1e300;
    for (int i = 0; i < fois; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        meilleur = std::min(meilleur, t.nsecsElapsed() / 1e6);
    }
    return meilleur;
}

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication is built, which reads it then; the run needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dossier;
    const QString prog = Disque::Programme(dossier.path());
    G_frmMain().G_AppPath = prog;
    QDir().mkpath(dossier.path() + "/Icones");
    QDir().mkpath(dossier.path() + "/Photos");

    // A photograph-like picture: gradients and detail, so that JPEG has work to do.
    QImage image(6000, 4000, QImage::Format_RGB32);
    {
        QPainter p(&image);
        QLinearGradient g(0, 0, 6000, 4000);
        g.setColorAt(0, QColor(30, 80, 140));
        g.setColorAt(1, QColor(230, 190, 90));
        p.fillRect(image.rect(), g);
        for (int i = 0; i < 4000; ++i) {
            // The products stay within int: at i = 3999 the largest is 418,811,271.
            p.setPen(QColor::fromHsv((i * 37) % 360, 160, 200));
            p.drawEllipse(QPoint((i * 7919) % 6000, (i * 104729) % 4000), 20 + i % 90, 10 + i % 60);
        }
    }
    const QString source = dossier.path() + "/source.jpg";
    image.save(source, "JPG", 90);
    const QString base = prog + "\\Photos\\P0000001";

    // Decodes from disk on each run, encodes in memory, then writes the bytes in one call, so
    // decoding, encoding and writing are all timed.
    const double simple = Meilleur(3, [&] {
        QImage lue(source);
        QByteArray octets;
        QBuffer b(&octets);
        b.open(QIODevice::WriteOnly);
        lue.save(&b, "JPG", 100);
        Disque::EcritOctets(prog + "\\copie.jpg", octets);
    });
    const double stockage = Meilleur(3, [&] {
        PhotosFichiers::EnregistreFichier(base, Disque::Programme(source), prog + "\\Icones", 800, 600, 100, 70, true);
    });
    std::printf("24 Mpx JPEG, QImage load + save q100: %8.1f ms\n", simple);
    std::printf("24 Mpx JPEG, store with optimisation:  %8.1f ms (800 x 600 picture and 100 x 70 thumbnail)\n",
                stockage);

    ControlCourbe courbe;
    // Clearing first keeps the points of the 20 runs from piling up; the setup of the curve is
    // therefore part of each time.
    const auto trace = [&](std::initializer_list<ClassValeurCourbe> points) {
        return Meilleur(20, [&] {
            courbe.Clear();
            courbe.Initialisation("X", "Y", 6270, 2940, 0xFF0000, 0, 0, "0000001", QString());
            for (const ClassValeurCourbe& v : points) courbe.AddNouvelleValeur(v.X, v.Y, v.Amplitude);
            courbe.Refresh();
        });
    };
    // The last position is X + amplitude - 1: 7 + 12 - 1 = 18 here, and 1 + 1e9 - 1 = 1e9 for the
    // large curve, whose second point lies inside the first one's span.
    const double petite = trace({{1, 100, 12}, {7, 50, 12}});
    const double large = trace({{1, 100, 1e9}, {5e8, 50, 12}});
    std::printf("curve of 18 positions:                 %8.3f ms\n", petite);
    std::printf("curve of 1 000 000 000 positions:      %8.3f ms\n", large);
    return 0;
}
