// Receipt and expense tables of 50,000 rows with three payments each over four years: the
// reading of the tables and the bucketing of a 48-month period, beside the column readers
// alone on the same files (the floor) and a recomputation after a period change.
#include "business/tresorerie/ChiffresTresorerie.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescTresorerie.h"
#include "core/modele/ClassTable.h"
#include "engine/ControlBD.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

// Each table holds 50,000 lines with three payments, so 150,000 payments per table.
constexpr int NbLignes = 50000;
constexpr int Repetitions = 5;

// The day stops at 28 so that the date exists in each month. The year has two digits, 21 to 24:
// day 7, month 3, year 22 gives 07/03/22.
QString Date(std::mt19937& alea) {
    const int jour = std::uniform_int_distribution<int>(1, 28)(alea);
    const int mois = std::uniform_int_distribution<int>(1, 12)(alea);
    const int annee = std::uniform_int_distribution<int>(21, 24)(alea);
    return QStringLiteral("%1/%2/%3").arg(jour, 2, 10, QLatin1Char('0')).arg(mois, 2, 10, QLatin1Char('0')).arg(annee);
}

// Draws whole cents from 1,00 to 9999,99 and writes them with a decimal comma, the remainder
// padded to two digits: 12305 gives 123,05.
QString Montant(std::mt19937& alea) {
    const int centimes = std::uniform_int_distribution<int>(100, 999999)(alea);
    return QString::number(centimes / 100) + ',' + QStringLiteral("%1").arg(centimes % 100, 2, 10, QLatin1Char('0'));
}

// Writes the data to a file in dossier and returns only its description, names included. A given
// seed produces the same rows at each run of the same build, which keeps timings comparable.
std::shared_ptr<ClassTable> Table(const QString& dossier, const QString& nom, unsigned graine) {
    auto t = std::make_shared<ClassTable>();
    t->NomTable = nom;
    t->NomFichier = nom + ".txt";
    std::mt19937 alea(graine);
    const char* const modes[] = {"CHEQUE", "VIREMENT", "ESPECE", "CB"};
    // The column names must match those given to the readers and descriptions in main.
    QString texte = "EnTeTe:ClE_InTeRnE\tDate\tLibelle\tTTC\tReglements\tPiece";
    for (int i = 0; i < NbLignes; ++i) {
        QStringList paiements;
        for (int p = 0; p < 3; ++p) {
            const QString mode = modes[std::uniform_int_distribution<int>(0, 3)(alea)];
            paiements << Date(alea) + ':' + Montant(alea) + ':' + mode + ':' + (mode == "ESPECE" ? QString() : Date(alea)) +
                             ":" + QString::number(i);
        }
        // The line break comes before each line, so the file does not end with an empty one. The
        // key is i + 1 on seven digits: 0000001 for the first.
        texte += QStringLiteral("\r\n%1\t%2\tClient %3\t%4\t%5\tF%6")
                     .arg(i + 1, 7, 10, QLatin1Char('0'))
                     .arg(Date(alea))
                     .arg(i % 997)
                     .arg(Montant(alea), paiements.join(';'))
                     .arg(i);
    }
    Disque::EcritTexte(dossier + "\\" + t->NomFichier, texte);
    return t;
}

struct Mesure {
    double min = 1e300, mediane = 0;
};

// Sorts the run times, in milliseconds, and takes the first and the middle one. With five runs the
// median is index 2, the third fastest. Repetitions must be at least 1.
Mesure Mesure_(const std::function<void()>& f) {
    std::vector<double> t;
    for (int i = 0; i < Repetitions; ++i) {
        QElapsedTimer h;
        h.start();
        f();
        t.push_back(h.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return {t.front(), t[t.size() / 2]};
}

void Affiche(const char* quoi, const Mesure& m) { std::printf("%-52s min %9.1f ms   median %9.1f ms\n", quoi, m.min, m.mediane); }

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The folder and the generated files are removed when main returns.
    QTemporaryDir dir;
    EtatApplication& e = G_frmMain();
    // Set before the two calls of Table, which write into this folder.
    e.G_AppPath = Disque::Programme(dir.path());
    Collection<std::shared_ptr<ClassTable>> tables;
    tables.Add(Table(e.G_AppPath, "Recettes", 1), "Recettes");
    tables.Add(Table(e.G_AppPath, "Depenses", 2), "Depenses");
    const auto desc = [](const QString& nom) {
        auto d = std::make_shared<ClassDescTresorerie>();
        d->NomTable = nom;
        d->AttrDate = "Date";
        d->AttrLib = "Libelle";
        d->AttrTTC = "TTC";
        d->AttrReglements = "Reglements";
        d->AttrPiece = "Piece";
        return d;
    };
    DescsTresorerie recettes, depenses, vide;
    recettes.Add(desc("Recettes"));
    depenses.Add(desc("Depenses"));
    ControlBD bd;
    std::printf("Treasury: 2 tables x %d rows x 3 payments, period of 48 months\n", NbLignes);

    // The collections are created anew for each table, so each run does the whole reading again.
    // Libelle and Piece are read twice, once by each reader.
    Affiche("column readers alone (4 + 3 columns, both tables)", Mesure_([&] {
                for (const auto& t : tables) {
                    Collection<QString> a, b, c, d;
                    bd.Get4attributsTurboString(*t, "Date", "Libelle", "TTC", "Piece", a, b, c, d);
                    Collection<QString> r, l, p;
                    bd.Get3attributsTurboString(*t, "Reglements", "Libelle", "Piece", r, l, p);
                }
            }));
    // One object serves all the measures below: the reading must come first, as both Calcule runs
    // work on what it loaded.
    ChiffresTresorerie c;
    Affiche("reading (ChargeTablesTresorerie)",
            Mesure_([&] { c.ChargeTablesTresorerie(bd, tables, recettes, depenses, vide, vide); }));
    // January 2021 plus 48 months ends in December 2024, which covers all the dates that Date can
    // draw.
    Affiche("bucketing and balances, 01/21 over 48 months", Mesure_([&] { c.Calcule({1, 21, 48}, 2, true); }));
    Affiche("recomputation after a period change (07/22, 24)", Mesure_([&] { c.Calcule({7, 22, 24}, 2, true); }));
    std::printf("payments read: %lld receipts, %lld expenses\n", (long long)c.PaieRecettes.PaieDates.size(),
                (long long)c.PaieDepenses.PaieDates.size());
    return 0;
}
