// An 8000 x 6000 pixel plan with 10,000 drawings (markers, bands, hatched surfaces) shown
// at 1200 x 800: repaints at full view, zooms, pans, drag moves and hover moves of the plan
// zone, then the same view rectangles and hover points in a QGraphicsView of the same
// shapes. Prints the median and 95th-percentile frame times and the peak memory.
#include "core/EtatApplication.h"
#include "plans/ControlZoneCarto.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

struct Mesures {
    QList<double> ms;
    void Ajoute(const QElapsedTimer& t) { ms << t.nsecsElapsed() / 1e6; }
    // Sorts a copy, so the times keep their recorded order. The index is q times the count, cut to
    // an integer and capped at the last entry: with 10 times, 0.5 takes index 5 (the sixth) and
    // 0.95 takes index 9, the slowest. With no times it gives 0.
    double Rang(double q) const {
        QList<double> tri = ms;
        std::sort(tri.begin(), tri.end());
        return tri.isEmpty() ? 0 : tri[qMin(tri.size() - 1, int(q * tri.size()))];
    }
};

// Linux reports ru_maxrss in kilobytes, hence the division. It is a high-water mark that never
// goes down, so a later reading includes everything before it.
long PicMemoireMo() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

void Affiche(const char* quoi, const Mesures& zone, const Mesures& vue) {
    std::printf("%-22s zone: médiane %8.3f ms  p95 %8.3f ms   | QGraphicsView: médiane %8.3f ms  p95 %8.3f ms\n", quoi,
                zone.Rang(0.5), zone.Rang(0.95), vue.Rang(0.5), vue.Rang(0.95));
}

// Registers the type under its name, the same text the drawings put in their TypeDessin, so the
// names here and in main must agree.
TypeDessin Type(const QString& nom, const QString& mode, const QString& forme, const QString& remplissage) {
    auto t = std::make_shared<ClassTypeDessin>();
    t->Nom = nom;
    t->ModeSaisie = mode;
    t->Forme = forme;
    t->ModeRempl = remplissage;
    t->StyleContour = "Plein";
    t->CoulRempl = 0x0080FF;
    G_Cartographie().TypesDessins.Add(t, nom);
    return t;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dossier;
    const QString local = dossier.path();
    G_frmMain().G_AppPath = QString(local).replace('/', '\\');
    QDir().mkpath(local + "/Photos");
    {
        // At 4 bytes a pixel this image takes 192 MB. The block frees it before the zone is built,
        // but the peak memory printed at the end still counts it.
        QImage plan(8000, 6000, QImage::Format_RGB32);
        plan.fill(Qt::white);
        QPainter p(&plan);
        p.setPen(QPen(Qt::black, 3));
        for (int x = 0; x < 8000; x += 200) p.drawLine(x, 0, x, 6000);
        for (int y = 0; y < 6000; y += 200) p.drawLine(0, y, 8000, y);
        // The painter must let go of the image before it is written.
        p.end();
        QImageWriter(local + "/Photos/PL0000001.jpg", "jpeg").write(plan);
    }
    Type("Repere", "Points", "Rond", "Plein");
    Type("Bande", "Lignes", "", "Plein");
    Type("Hachure", "Surfaces", "", "Lignes_diagonales");

    ControlZoneCarto zone;
    zone.resize(1200, 800 + 40 + 33);
    zone.show();
    QApplication::processEvents();
    zone.Initialisation(G_frmMain().G_AppPath + "\\Photos", "0000001:jpg:800:600", nullptr, nullptr, QString(), true);
    // Plan units: 15 a pixel.
    QRandomGenerator hasard(42);
    struct Forme {
        int genre;
        QList<QPointF> points;  // plan units
    };
    QList<Forme> formes;
    for (int i = 0; i < 10000; ++i) {
        const int genre = i % 3;
        // The plan is 120000 x 90000 units (8000 x 6000 pixels at 15). Origins stay below 114000
        // and 84000, and the widest shape adds 4500 and 2400, so every shape lies wholly inside
        // it.
        const double x = hasard.bounded(112000.0) + 2000, y = hasard.bounded(82000.0) + 2000;
        Forme f{genre, {}};
        if (genre == 0) f.points = {{x, y}};
        else if (genre == 1) f.points = {{x, y}, {x + 3000, y + 600}, {x + 4500, y + 2400}};
        else f.points = {{x, y}, {x + 3000, y}, {x + 3000, y + 2000}, {x, y + 2000}};
        formes << f;
        auto d = std::make_shared<ClassUnDessin>();
        d->Id = QString::number(i);
        d->Libelle = d->Id;
        d->TypeDessin = genre == 0 ? "Repere" : genre == 1 ? "Bande" : "Hachure";
        d->EpaisseurDessin = genre == 1 ? 0.2 : 1;
        d->UnitEpaisDessin = genre == 1 ? "m" : "Pixels";
        for (const QPointF& p : f.points) {
            auto pt = std::make_shared<ClassPointCarte>();
            pt->X_carte_pixels = p.x();
            pt->Y_carte_pixels = p.y();
            d->ListePoints << pt;
        }
        zone.G_DL.Add(d, d->Id);
    }

    // The zone: each step is one frame; the window after it is kept for the view.
    QList<QRectF> fenetres;
    // Records the zone's current window in picture pixels, the scene's unit below. It is called
    // after Ajoute, so its cost stays out of the frame times.
    auto fenetre = [&] {
        const ClassEcran& e = zone.DescEcran_();
        fenetres << QRectF(e.Left_PixelCarte / 15.0, e.Top_PixelCarte / 15.0, e.Largeur_PixelCarte / 15.0,
                           e.Hauteur_PixelCarte / 15.0);
    };
    Mesures plein, zooms, pans, glisse, survol;
    QElapsedTimer t;
    for (int i = 0; i < 10; ++i) {
        t.start();
        zone.Refresh_Ecran(false);
        plein.Ajoute(t);
    }
    // The ten repaints share one window, so it is kept once.
    fenetre();
    // The windows are later found by position: 0 is the full view, 1 to 5 the zooms, 6 to 25 the
    // pans and 26 to 125 the drag. Adding or reordering steps here means changing the offsets in
    // the replay.
    const int n_plein = fenetres.size();
    for (int i = 0; i < 5; ++i) {
        t.start();
        zone.AgranditVue();
        zooms.Ajoute(t);
        fenetre();
    }
    for (int i = 0; i < 20; ++i) {
        t.start();
        // East and south alternate, beginning with east, so the window moves diagonally, ten steps
        // each way.
        if (i % 2) zone.Sud_Click();
        else zone.Est_Click();
        pans.Ajoute(t);
        fenetre();
    }
    // Mouse positions are also 15 units a pixel: 9000, 6000 is the middle of the 1200 x 800
    // surface. Each move shifts by 30 and 20 units, the first by none, and the last reaches 6030,
    // 4020, just short of the release point.
    zone.Ecran_MouseDown(1, 0, 9000, 6000);
    for (int i = 0; i < 100; ++i) {
        t.start();
        zone.Ecran_MouseMove(1, 0, 9000 - i * 30, 6000 - i * 20);
        glisse.Ajoute(t);
        fenetre();
    }
    zone.Ecran_MouseUp(1, 0, 6000, 4000);
    QList<QPointF> points_survol;
    for (int i = 0; i < 1000; ++i) {
        // 18000 x 12000 units cover the 1200 x 800 surface. The points are kept so that the view
        // is asked about the same ones.
        const QPointF p(hasard.bounded(18000.0), hasard.bounded(12000.0));
        points_survol << p;
        t.start();
        zone.Ecran_MouseMove(0, 0, p.x(), p.y());
        survol.Ajoute(t);
    }
    // Read before the scene exists, since the peak cannot be split afterwards.
    const long memoire_zone = PicMemoireMo();
    const QRectF derniere = fenetres.last();

    // The same shapes in a graphics view, its scene in picture pixels.
    QGraphicsScene scene;
    scene.addPixmap(QPixmap::fromImage(ChargeImagePlan(local + "/Photos/PL0000001.jpg")));
    for (const Forme& f : formes) {
        QPolygonF poly;
        for (const QPointF& p : f.points) poly << p / 15.0;
        if (f.genre == 0) scene.addEllipse(QRectF(poly[0] - QPointF(5, 5), QSizeF(10, 10)), QPen(Qt::black), QBrush(Qt::blue));
        else if (f.genre == 1) {
            QPainterPath chemin;
            chemin.addPolygon(poly);
            // Turns the open line into a filled outline 10 scene pixels wide, which scales with
            // the zoom like the other shapes.
            QPainterPathStroker bande;
            bande.setWidth(10);
            scene.addPath(bande.createStroke(chemin), QPen(Qt::black), QBrush(Qt::blue));
        } else
            scene.addPolygon(poly, QPen(Qt::black), QBrush(Qt::blue, Qt::BDiagPattern));
    }
    QGraphicsView vue(&scene);
    vue.resize(1200, 800);
    vue.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue.show();
    QApplication::processEvents();
    QImage cible(1200, 800, QImage::Format_RGB32);
    Mesures v_plein, v_zooms, v_pans, v_glisse, v_survol;
    // Times one frame of the view's side: fitting the view to the window, then drawing that part
    // of the scene into cible. The painter ends when the lambda returns, which frees cible for the
    // next call's painter.
    auto image = [&](const QRectF& source, Mesures& m) {
        t.start();
        QPainter p(&cible);
        vue.fitInView(source);
        scene.render(&p, QRectF(0, 0, 1200, 800), source, Qt::IgnoreAspectRatio);
        m.Ajoute(t);
    };
    for (int i = 0; i < 10; ++i) image(fenetres[0], v_plein);
    for (int i = 0; i < 5; ++i) image(fenetres[n_plein + i], v_zooms);
    for (int i = 0; i < 20; ++i) image(fenetres[n_plein + 5 + i], v_pans);
    // 25 skips the 5 zooms and 20 pans.
    for (int i = 0; i < 100; ++i) image(fenetres[n_plein + 25 + i], v_glisse);
    // Hovering in the zone took place at its last window, so the view is put there before the same
    // points are tried.
    vue.fitInView(derniere);
    for (const QPointF& p : points_survol) {
        t.start();
        // itemAt takes viewport pixels, hence the division: 9000, 6000 becomes 600, 400.
        volatile QGraphicsItem* sous = vue.itemAt((p / 15.0).toPoint());
        (void)sous;
        v_survol.Ajoute(t);
    }
    // Also covers the zone, which is still alive, so it cannot be below memoire_zone.
    const long memoire_vue = PicMemoireMo();

    std::printf("Plan 8000 x 6000 pixels, 10000 dessins, surface 1200 x 800\n");
    Affiche("pleine vue (10)", plein, v_plein);
    Affiche("zooms (5)", zooms, v_zooms);
    Affiche("déplacements (20)", pans, v_pans);
    Affiche("glisser (100)", glisse, v_glisse);
    Affiche("survol (1000)", survol, v_survol);
    std::printf("pic mémoire: %ld Mo après la zone, %ld Mo après la vue\n", memoire_zone, memoire_vue);
    return 0;
}
