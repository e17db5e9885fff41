// Benchmark of the flex grid with a table of 100,000 rows by 20 data columns (a marker
// column 0 before them, a header row above): fill from text, first paint, scroll to the
// middle, sorts on a text, a numeric and a date column, reading every row back, and the
// same table loaded row by row. Prints each time, the data fetches of each paint and the
// peak memory. Runs offscreen unless a platform is given.
#include "platform/grille/GrilleFlex.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int Lignes = 100000;
constexpr int Colonnes = 20;

// Column 1 the key, 2 a name, 3 an amount with a decimal comma, 4 a date dd/mm/yy, the
// others short codes; a fixed pseudo-random sequence so that every run sorts the same.
QString Table() {
    quint32 graine = 12345;
    const auto hasard = [&graine](quint32 n) {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 8) % n;
    };
    static const char* const noms[] = {"Dupont", "Martin", "Bernard", "Durand", "Lefèvre", "Moreau", "Garnier", "Roux",
                                       "Fournier", "Girard", "Lambert", "Bonnet", "François", "Mercier", "Blanc"};
    QString texte;
    texte.reserve(Lignes * 160);
    for (int r = 1; r <= Lignes; ++r) {
        if (r > 1) texte += QLatin1String("\r\n");
        texte += QStringLiteral("%1").arg(r, 7, 10, QChar(u'0'));
        texte += u'\t';
        texte += QString::fromUtf8(noms[hasard(15)]) + QString::number(hasard(1000));
        texte += u'\t';
        texte += QString::number(hasard(100000)) + u',' + QStringLiteral("%1").arg(hasard(100), 2, 10, QChar(u'0'));
        texte += u'\t';
        texte += QStringLiteral("%1/%2/%3")
                     .arg(1 + hasard(28), 2, 10, QChar(u'0'))
                     .arg(1 + hasard(12), 2, 10, QChar(u'0'))
                     .arg(hasard(100), 2, 10, QChar(u'0'));
        for (int c = 5; c <= Colonnes; ++c) {
            texte += u'\t';
            texte += QStringLiteral("C%1-%2").arg(c).arg(hasard(10000));
        }
    }
    return texte;
}

long MemoireCouranteKo() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> champs = statm.readAll().split(' ');
    return champs.size() > 1 ? champs[1].toLong() * 4 : -1;
}

long MemoireMaxKo() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void Affiche(const char* quoi, const QElapsedTimer& t) {
    std::printf("%-46s %9.1f ms\n", quoi, double(t.nsecsElapsed()) / 1e6);
    std::fflush(stdout);
}

void Prepare(GrilleFlex& g) {
    g.SetRows(1);
    g.SetCols(Colonnes + 1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetColWidth(0, 200);
    for (int c = 1; c <= Colonnes; ++c) {
        g.SetTextMatrix(0, c, QStringLiteral("Colonne %1").arg(c));
        g.SetColWidth(c, 1200);
    }
}

// Shows a paint of the whole grid and its fetches.
void Peint(GrilleFlex& g, const char* quoi) {
    g.RemetAppelsDonnees();
    QElapsedTimer t;
    t.start();
    (void)g.grab();
    Affiche(quoi, t);
    std::printf("%-46s %9lld\n", "  cell data fetches of that paint", static_cast<long long>(g.AppelsDonnees()));
}

double Nombre(QStringView s) {
    bool ok = false;
    const double v = s.toString().replace(u',', u'.').toDouble(&ok);
    return ok ? v : 0;
}

// The date key of the grid's sort: years 00 to 50 after 51 to 99.
qint64 CleDate(QStringView s) {
    const auto p = s.split(u'/');
    if (p.size() != 3) return -1;
    const int an = p[2].toInt();
    return (an <= 50 ? 1000000 : 0) + an * 10000 + p[1].toInt() * 100 + p[0].toInt();
}

template <typename T>
int Compare(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("Flex grid, %d rows x %d data columns\n", Lignes, Colonnes);

    QElapsedTimer t;
    t.start();
    const QString texte = Table();
    Affiche("building the text (not the grid's)", t);
    std::printf("%-46s %9.1f MB\n", "  text size", double(texte.size()) * 2 / 1e6);
    const long avant = MemoireCouranteKo();

    GrilleFlex g;
    Prepare(g);
    t.restart();
    g.SetRedraw(false);
    const int chargees = g.AjouteLignes(texte, -1, 1);
    g.SetRedraw(true);
    const double en_un_appel = double(t.nsecsElapsed()) / 1e6;
    Affiche("fill from text (one call)", t);
    std::printf("%-46s %9d\n", "  rows loaded", chargees);
    std::printf("%-46s %9.1f MB\n", "  memory taken by the cells", double(MemoireCouranteKo() - avant) / 1024);

    g.resize(1200, 800);
    t.restart();
    g.show();
    QApplication::processEvents();
    Affiche("show", t);
    Peint(g, "first paint");

    t.restart();
    g.SetTopRow(Lignes / 2);
    Affiche("scroll to the middle", t);
    Peint(g, "paint in the middle");

    g.SetRow(1);  // Row and RowSel the same: every row is sorted
    t.restart();
    g.Sort([&](int r) { return g.VueTextMatrix(r, 2).toString().toUpper(); },
           [](const QString& a, const QString& b) { return Compare(a, b); });
    Affiche("sort on a text column", t);
    t.restart();
    g.Sort([&](int r) { return Nombre(g.VueTextMatrix(r, 3)); }, [](double a, double b) { return Compare(a, b); });
    Affiche("sort on a numeric column", t);
    t.restart();
    g.Sort([&](int r) { return CleDate(g.VueTextMatrix(r, 4)); }, [](qint64 a, qint64 b) { return Compare(a, b); });
    Affiche("sort on a date column", t);
    Peint(g, "paint after the sorts");

    t.restart();
    const QString relu = g.TexteLignes(1, g.Rows() - 1, 1);
    Affiche("read every row back (one call)", t);
    std::printf("%-46s %9.1f MB\n", "  text read", double(relu.size()) * 2 / 1e6);
    t.restart();
    qsizetype total = 0;
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = 1; c <= Colonnes; ++c) total += g.TextMatrix(r, c).size();
    Affiche("read every cell with TextMatrix", t);
    std::printf("%-46s %9lld\n", "  characters", static_cast<long long>(total));

    // The same table row by row, as a grid control adds its rows, with redraw off.
    GrilleFlex parLigne;
    Prepare(parLigne);
    const QStringList lignes = texte.split(QStringLiteral("\r\n"));
    t.restart();
    parLigne.SetRedraw(false);
    for (const QString& ligne : lignes) parLigne.AddItem(u'\t' + ligne);
    parLigne.SetRedraw(true);
    const double ligne_par_ligne = double(t.nsecsElapsed()) / 1e6;
    Affiche("load row by row with AddItem", t);
    t.restart();
    parLigne.SetRedraw(false);
    for (int r = 1; r < parLigne.Rows(); ++r) parLigne.SetRowHeight(r, 300 + (r % 3) * 15);
    parLigne.SetRedraw(true);
    Affiche("a height on every row, redraw off", t);
    parLigne.resize(1200, 800);
    parLigne.show();
    QApplication::processEvents();
    t.restart();
    for (int r = 1; r < parLigne.Rows(); ++r) parLigne.SetRowHeight(r, 330 + (r % 2) * 15);
    QApplication::processEvents();
    Affiche("a height on every row, redraw on", t);
    t.restart();
    parLigne.SetRedraw(false);
    for (int r = 1; r < parLigne.Rows(); ++r) {
        for (int c = 1; c <= Colonnes; ++c) parLigne.SetTextMatrix(r, c, QString());
    }
    parLigne.SetRedraw(true);
    Affiche("empty every cell with SetTextMatrix, redraw off", t);
    t.restart();
    for (int r = 1; r < parLigne.Rows(); ++r) {
        for (int c = 1; c <= Colonnes; ++c) parLigne.SetTextMatrix(r, c, QStringLiteral("x"));
    }
    QApplication::processEvents();
    Affiche("fill every cell with SetTextMatrix, redraw on", t);
    parLigne.SetRows(1);

    std::printf("%-46s %9.1f MB\n", "peak memory (whole run)", double(MemoireMaxKo()) / 1024);
    std::printf("\nrow by row with AddItem / fill from text in one call: %.2f\n",
                en_un_appel > 0 ? ligne_par_ligne / en_un_appel : 0.0);
    return relu.size() > 0 ? 0 : 1;
}
