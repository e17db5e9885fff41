// The chart computations (by month, by week, with the amount in the sub-table) and the
// statistics reading on the generated 100,000 rows, beside the file's raw read-and-split
// (the floor) and sqlite3's month x category GROUP BY on the same rows (the peer, query
// only); then the peak memory.
#include "bench/GenerateurTable.h"
#include "charts/calcul/CalculGraphique.h"
#include "charts/calcul/CumulsStatistiques.h"
#include "charts/calcul/SommairesGraphiques.h"
#include "core/modele/ClassStatistique.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <sys/resource.h>

// banc.lu is the one text behind every measure. It is split into lignes once, for the charts and
// for the sqlite3 file, and goes whole, under a header line, to the statistics. The split is done
// here, before the chart timings, so they don't include it.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dossier;
    const QString racine = PrepareProgramme(dossier);
    ControlBD bd;
    auto table = TableClientsTypee();
    FichierBanc banc;
    if (!PrepareEtLit(bd, *table, racine + QStringLiteral("\\Clients"), dossier.path() + "/Clients", banc)) return 1;
    const QStringList lignes = banc.lu.split(QStringLiteral("\r\n"));

    QString message;
    // Turns the column names into chart settings. The amount's name is read as UTF-8 because
    // "Lignes.Quantité" has an accent, which Latin-1 decoding would turn into two characters. The
    // result can be empty, with the reason sent to stderr, so callers test it before using it.
    const auto reglages = [&](const char* date, const char* montant) {
        auto r = ResoudReglages(*table, QString::fromLatin1(date), QString::fromUtf8(montant),
                                QStringLiteral("Categorie"), QString(), message);
        if (!r) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return r;
    };
    PeriodeGraphique mois;
    mois.mois = 1;
    mois.annee = 20;
    mois.amplitude = 120;
    double total = 0;
    // Listing the categories, filling the periods and the calculation are all timed together. Each
    // run overwrites total, so it must be printed before the next chart is measured. A category
    // count other than 5 is reported on stderr but doesn't stop the run.
    const auto graphique = [&](const ReglagesPeriodes& r, const PeriodeGraphique& p) {
        QStringList categories = GetListeCategories(lignes, r);
        const auto c = Calcule(RemplitPeriodes(lignes, r), categories, p);
        total = c.total;
        if (c.categories.size() != 5) std::fprintf(stderr, "catégories: %lld\n", static_cast<long long>(c.categories.size()));
    };
    const auto par_mois = reglages("DateFacture", "MontantHT");
    if (!par_mois) return 1;
    Affiche("graphique 120 mois x 5 catégories", Chronometre([&] { graphique(*par_mois, mois); }));
    std::printf("  total de la fenêtre: %.2f\n", total);
    // A copy, so that the monthly settings stay as they are. The weekly choice is set twice: here
    // for RemplitPeriodes, and in semaines for Calcule.
    auto par_semaine = *par_mois;
    par_semaine.par_mois = false;
    PeriodeGraphique semaines;
    semaines.par_mois = false;
    semaines.semaine = 1;
    semaines.an_semaine = 24;
    semaines.nb_semaines = 52;
    Affiche("graphique 52 semaines x 5 catégories", Chronometre([&] { graphique(par_semaine, semaines); }));
    const auto sous_table = reglages("DateFacture", "Lignes.Quantité");
    if (!sous_table) return 1;
    Affiche("graphique 120 mois, quantité de la sous-table", Chronometre([&] { graphique(*sous_table, mois); }));

    ClassStatistique stat;
    stat.Initialisation(QStringLiteral("COMPARE_ANNEES:10:Categorie::Clients;DateFacture;MontantHT"));
    const QString contenu = bd.GetEnteteUneBD(*table) + QStringLiteral("\r\n") + banc.lu;
    double annee = 0;
    // cumuls is created inside the timed function, so each run starts from new sums instead of
    // adding to those of the run before.
    Affiche("statistiques: lecture du fichier en cellules", Chronometre([&] {
                CumulsStatistiques cumuls;
                ChargeUneTable(cumuls, stat, *stat.ListeTables.at(0), contenu, false);
                annee = cumuls.Somme(2024, 12, 12, false, FiltreTous, FiltreTous);
            }));
    std::printf("  total 2024: %.2f\n", annee);

    // The peer: the same rows in sqlite3, only its query timed.
    QFile csv(dossier.path() + "/lignes.csv");
    if (csv.open(QIODevice::WriteOnly)) {
        QByteArray sortie;
        for (const QString& l : lignes) {
            const QStringList c = l.split('\t');
            const QString montant = c.value(10).remove(QChar(0x00A0)).replace(',', '.');
            // With the date 15/03/24, mid(3, 5) keeps 03/24, the month and year. An amount of 1
            // 234,56 loses its no-break space and comma to become 1234.56, which sqlite3 can store
            // as a REAL.
            sortie += (c.value(9).mid(3, 5) + ';' + c.value(15) + ';' + montant + '\n').toUtf8();
        }
        csv.write(sortie);
        // Closed before sqlite3 starts, so that everything buffered is on disk when .import reads
        // it.
        csv.close();
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral(":memory:")});
        if (sqlite.waitForStarted()) {
            // The table exists before .import, so the first line is taken as data and not as
            // column names. The timer is turned on only after the import. The outer count(*) makes
            // each query print one number instead of all its groups.
            const QByteArray script = "CREATE TABLE t(mois TEXT, categ TEXT, montant REAL);\n.mode csv\n.separator ;\n"
                                      ".import " + csv.fileName().toUtf8() +
                                      " t\n.mode list\n.timer on\n"
                                      "SELECT count(*) FROM (SELECT mois, categ, sum(montant) FROM t GROUP BY mois, categ);\n"
                                      "SELECT count(*) FROM (SELECT mois, categ, sum(montant) FROM t GROUP BY mois, categ);\n"
                                      "SELECT count(*) FROM (SELECT mois, categ, sum(montant) FROM t GROUP BY mois, categ);\n";
            sqlite.write(script);
            // The end of its input makes sqlite3 quit; otherwise the wait below would last its
            // full two minutes.
            sqlite.closeWriteChannel();
            sqlite.waitForFinished(120000);
            const QString texte = QString::fromUtf8(sqlite.readAllStandardOutput());
            QList<double> ms;
            auto it = QRegularExpression(QStringLiteral("Run Time: real ([0-9.]+)")).globalMatch(texte);
            while (it.hasNext()) ms << it.next().captured(1).toDouble() * 1000;
            // Once sorted, the first time is the minimum and, of three, the one at index 1 is the
            // median.
            std::sort(ms.begin(), ms.end());
            if (ms.isEmpty())
                std::printf("sqlite3: pas de mesure\n%s\n", texte.toLocal8Bit().constData());
            else
                std::printf("%-50s min %8.1f ms   médiane %8.1f ms\n", "sqlite3 GROUP BY mois x catégorie (pair)",
                            ms.first(), ms.at(ms.size() / 2));
        }
    }
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    // Linux gives ru_maxrss in kilobytes. RUSAGE_SELF leaves out the sqlite3 process.
    std::printf("mémoire de pointe: %.1f Mo\n", double(r.ru_maxrss) / 1024.0);
    return 0;
}
