// Writes the demo edition's plan pictures: the sample project's scanned plan, the empty
// plan, the plan zone's tool-bar icons and a two-page PDF plan. Run by demo_plans.sh.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>

namespace {

// A GIF of at most four colours. Every third code is a clear code, so the codes stay three
// bits wide and no compression table is needed.
bool EcritGif(const QString& chemin, const QImage& image, const QList<QRgb>& palette) {
    QByteArray o("GIF89a");
    // GIF stores its sizes as 16 bits, low byte first: 600 is 0x0258 and goes out as 0x58, 0x02.
    // Larger values than 65535 do not fit.
    auto mot = [&](int v) { o.append(char(v & 0xFF)).append(char(v >> 8)); };
    mot(image.width());
    mot(image.height());
    // 0x81 announces a global colour table of 2^(1+1) = 4 entries, so exactly four must follow; a
    // shorter palette is filled up with black.
    o.append(char(0x81)).append('\0').append('\0');
    for (int i = 0; i < 4; ++i) {
        const QRgb c = palette.value(i, qRgb(0, 0, 0));
        o.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    }
    o.append(',');
    mot(0);
    mot(0);
    mot(image.width());
    mot(image.height());
    // No local colour table, then a minimum code size of 2: codes start at three bits, 0 to 3 are
    // colours, 4 clears the table and 5 ends the data.
    o.append('\0').append(char(2));
    QByteArray donnees;
    quint32 tampon = 0;
    int bits = 0;
    auto code = [&](int c) {
        // Codes are packed from the low bit up. The first three, 4, 0 and 4, make 4 + 0 + 256 =
        // 0x104 on nine bits: byte 0x04 goes out and one bit, 1, waits for the next code.
        tampon |= quint32(c) << bits;
        bits += 3;
        while (bits >= 8) {
            donnees.append(char(tampon & 0xFF));
            tampon >>= 8;
            bits -= 8;
        }
    };
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // After a clear, a decoder adds an entry only from the second code on. Two pixels per
            // clear thus reach entry 6 at most, short of the 8 that would widen the codes to four
            // bits.
            if (n % 2 == 0) code(4);
            const QRgb p = image.pixel(x, y);
            // A pixel whose colour is not in the palette becomes entry 0, so drawings must use the
            // palette's exact colours.
            int indice = 0;
            for (int i = 0; i < palette.size(); ++i)
                if (palette[i] == (p | 0xFF000000u)) indice = i;
            code(indice);
            ++n;
        }
    code(5);
    // The last code rarely ends on a byte boundary; the bits left over go out padded with zeros.
    if (bits > 0) donnees.append(char(tampon & 0xFF));
    // A block's length is a single byte, hence 255 at most. The 600 x 400 empty plan gives 135001
    // bytes: 529 full blocks and one of 106. The zero byte after the loop ends the list.
    for (int i = 0; i < donnees.size(); i += 255) {
        const QByteArray bloc = donnees.mid(i, 255);
        o.append(char(bloc.size())).append(bloc);
    }
    o.append('\0').append(';');
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(o) == o.size();
}

// A ground floor: outer walls, rooms with their names, a door and a north arrow.
void DessinePlan(QPainter& p, const QRectF& cadre, const QString& titre) {
    p.fillRect(cadre, Qt::white);
    // Everything is placed in units of 1/24 of the frame's width, so one drawing serves the image
    // and the PDF: at 1200 pixels a unit is 50. The title reaches down to 15.5 units, which the
    // frame's height must allow.
    const double u = cadre.width() / 24.0;
    auto r = [&](double x, double y, double l, double h) { return QRectF(cadre.x() + x * u, cadre.y() + y * u, l * u, h * u); };
    p.setPen(QPen(Qt::black, u * 0.25));
    p.drawRect(r(2, 2, 20, 12));
    p.setPen(QPen(Qt::black, u * 0.12));
    // Rectangles of no width or height serve as lines: on the 1200-pixel plan this wall runs from
    // (500, 100) to (500, 700).
    p.drawLine(r(10, 2, 0, 12).topLeft(), r(10, 2, 0, 12).bottomLeft());
    p.drawLine(r(10, 8, 12, 0).topLeft(), r(10, 8, 12, 0).topRight());
    p.drawLine(r(16, 2, 0, 6).topLeft(), r(16, 2, 0, 6).bottomLeft());
    QFont f = p.font();
    // Truncated to whole pixels, 30 on the 1200-pixel plan; a frame under 40 wide would give 0,
    // which Qt refuses.
    f.setPixelSize(int(u * 0.6));
    p.setFont(f);
    p.drawText(r(2, 2, 8, 12), Qt::AlignCenter, QStringLiteral("Séjour"));
    p.drawText(r(10, 2, 6, 6), Qt::AlignCenter, QStringLiteral("Salle de bains"));
    p.drawText(r(16, 2, 6, 6), Qt::AlignCenter, QStringLiteral("Cuisine"));
    p.drawText(r(10, 8, 12, 6), Qt::AlignCenter, QStringLiteral("Chambre"));
    p.drawText(r(2, 14.5, 20, 1), Qt::AlignLeft, titre);
    // Qt counts angles in sixteenths of a degree, so this is a quarter circle, from three o'clock
    // up to twelve.
    p.drawArc(r(9, 12, 2, 2), 0, 90 * 16);
    p.drawLine(r(22.5, 1, 0, 1.5).topLeft(), r(22.5, 1, 0, 1.5).bottomLeft());
    p.drawText(r(22, 0.2, 1, 0.8), Qt::AlignCenter, QStringLiteral("N"));
}

QImage Icone(int motif) {
    QImage i(24, 24, QImage::Format_RGB32);
    i.fill(Qt::white);
    QPainter p(&i);
    // Must stay equal to the second palette colour that main passes to EcritGif. Antialiasing
    // stays off, as blended edge pixels would match neither colour and turn white.
    p.setPen(QPen(QColor(0, 0, 160), 2));
    // The numbers follow the order of the icon names in main; the seventh name, number 6, takes
    // the default.
    switch (motif) {
    case 0: p.drawRect(4, 4, 16, 16); p.drawLine(4, 12, 20, 12); break;
    case 1: p.drawEllipse(3, 3, 13, 13); p.drawLine(15, 15, 21, 21); p.drawLine(6, 9, 13, 9); p.drawLine(9, 6, 9, 13); break;
    case 2: p.drawEllipse(3, 3, 13, 13); p.drawLine(15, 15, 21, 21); p.drawLine(6, 9, 13, 9); break;
    case 3: p.drawLine(3, 20, 21, 4); break;
    case 4: p.drawPolygon(QPolygon({QPoint(4, 20), QPoint(12, 4), QPoint(20, 20)})); break;
    case 5: p.drawRect(3, 3, 8, 8); p.drawRect(13, 13, 8, 8); break;
    default: p.drawLine(4, 20, 20, 4); p.drawRect(4, 4, 8, 8); break;
    }
    return i;
}

} // namespace

int main(int argc, char** argv) {
    // Drawing text needs Qt's font system, which a QGuiApplication sets up.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: demo_plans <dossier demo>\n");
        return 2;
    }
    const QString demo = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(demo + "/Donnees/Photos");
    QDir().mkpath(demo + "/Icones");
    QDir().mkpath(demo + "/Plans");
    bool ok = true;

    // 1200 x 800 pixels at 96 dpi: 18000 x 12000 plan units, 24 x 16 m at 1 m per 50 pixels.
    QImage plan(1200, 800, QImage::Format_RGB32);
    {
        // The block ends the painter before the picture is saved.
        QPainter p(&plan);
        p.setRenderHint(QPainter::Antialiasing);
        DessinePlan(p, QRectF(0, 0, 1200, 800), QStringLiteral("Rez-de-chaussée - Dupont/Martin"));
    }
    // 96 dots per inch over 0.0254 m is about 3780 dots per metre.
    plan.setDotsPerMeterX(3780);
    plan.setDotsPerMeterY(3780);
    QImageWriter jpeg(demo + "/Donnees/Photos/PL0000250.jpg", "jpeg");
    jpeg.setQuality(90);
    // The write stands on the left of && so that it still runs after an earlier failure; the same
    // order is kept below.
    ok = jpeg.write(plan) && ok;

    QImage vide(600, 400, QImage::Format_RGB32);
    vide.fill(Qt::white);
    ok = EcritGif(demo + "/Icones/PlanVide.gif", vide, {qRgb(255, 255, 255)}) && ok;
    const QStringList icones = {"choix_plan", "zoom_plus", "zoom_moins", "mesure_ligne",
                                "mesure_surface", "select_aff", "objets_dessins"};
    for (int i = 0; i < icones.size(); ++i)
        ok = EcritGif(demo + "/Icones/" + icones[i] + ".gif", Icone(i), {qRgb(255, 255, 255), qRgb(0, 0, 160)}) && ok;

    QPdfWriter pdf(demo + "/Plans/Plan étages.pdf");
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    // At 72 dots per inch one unit is one point. Size, orientation and resolution are set before
    // the width and height are read for the page frame.
    pdf.setResolution(72);
    {
        QPainter p(&pdf);
        const QRectF page(0, 0, pdf.width(), pdf.height());
        DessinePlan(p, page, QStringLiteral("Plan du rez-de-chaussée"));
        pdf.newPage();
        DessinePlan(p, page, QStringLiteral("Plan de l'étage"));
    }
    if (!ok) std::fprintf(stderr, "demo_plans: un fichier n'a pas pu être écrit\n");
    return ok ? 0 : 1;
}
