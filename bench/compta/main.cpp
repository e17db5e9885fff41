// The accounting export at two sizes (invoices of five lines and two payments, as many
// expenses, 2,000 clients; the second ten times the first): the entries export (reading,
// building, checking, writing) beside the raw reading of the same files (the floor), its
// cost per written line at each size and their ratio, with the peak memory; then, at the
// larger size, the steps one by one. An argument sets the smaller count of invoices.
#include "business/compta/ExportCompta.h"
#include "core/Disque.h"
#include "bench/PicMemoire.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>

namespace {

// Invoices take their client as i % NbClients, so each one refers to a client that exists, from C0
// to C1999.
constexpr int NbClients = 2000;

// A day in 2025 as dd/mm/yy. Stopping at 28 keeps the date valid in February, and each date falls
// within the period set by Preparer.
QString Date(std::mt19937& a) {
    return QStringLiteral("%1/%2/25").arg(std::uniform_int_distribution<int>(1, 28)(a), 2, 10, QLatin1Char('0'))
        .arg(std::uniform_int_distribution<int>(1, 12)(a), 2, 10, QLatin1Char('0'));
}

// Amounts are counted in whole cents and written with a decimal comma: 12305 gives "123,05". The
// padding keeps the zero of the cents. Expects c to be zero or more.
QString Cents(long c) { return QString::number(c / 100) + ',' + QStringLiteral("%1").arg(c % 100, 2, 10, QLatin1Char('0')); }

using PicMemoire::Pic;

// The three tables of nb_factures invoices and as many expenses, written into dossier.
void EcritTables(const QString& dossier, int nb_factures) {
    const int nb_depenses = nb_factures;
    // A fixed seed makes the data the same at each run. As invoices are drawn first and in order,
    // those of the small size are also the first ones of the large size.
    std::mt19937 a(7);
    // Separates the fields inside the Articles sub-table, whose rows are separated by '|'. Tabs
    // and line ends are already taken by the outer table.
    const QChar s(0x00A4);
    QString clients = "EnTeTe:ClE_InTeRnE\tNomPrenom\tCompte\tComptA\tDateCreation\tPrefixe\tAdresse1\tAdresse2\tCP\tVille\tTel\tFax";
    for (int i = 0; i < NbClients; ++i)
        clients += QStringLiteral("\r\n%1\tClient %2\tC%2\t\t01/01/24\tM.\t%2 rue\t\t69000\tLyon\t04\t").arg(i + 1, 7, 10, QLatin1Char('0')).arg(i);
    QString factures = "EnTeTe:ClE_InTeRnE\tNoDocument\tDate\tNomPrenom\tNoClient\tTotalTTC\tRemise\tTVA196\tTVA20\tTVA55\t"
                       "Echeance\tArticles\tListePaiements";
    for (int i = 0; i < nb_factures; ++i) {
        QString articles = QStringLiteral("EnTeTe:ClE_InTeRnE") + s + "MontantHT" + s + "PF" + s + "Compte" + s + "TxTVA" + s + "MontantTVA";
        long ht = 0;
        for (int l = 0; l < 5; ++l) {
            const long c = std::uniform_int_distribution<long>(100, 99999)(a);
            ht += c;
            // PF alternates between 0 and 3, and only the fifth line names an account.
            articles += '|' + QString::number(l) + s + Cents(c) + s + (l % 2 ? "3" : "0") + s + (l == 4 ? "706" : "") + s + "20" + s + "0";
        }
        // VAT at 20% in whole cents: 1003 before tax gives 200 of tax and 1203 in all. The two
        // payments are 601 and 602; the second is what remains after the first, so an odd cent is
        // not lost.
        const long tva = ht / 5, ttc = ht + tva;
        const QString date = Date(a);
        factures += QStringLiteral("\r\n%1\t%2\t%3\tClient %4\tC%4\t%5\t0\t0\t%6\t0\t%3\t%7\t%3:%8:CHEQUE;%3:%9:CB")
                        .arg(i + 1, 7, 10, QLatin1Char('0')).arg(i).arg(date).arg(i % NbClients)
                        .arg(Cents(ttc), Cents(tva), articles, Cents(ttc / 2), Cents(ttc - ttc / 2));
    }
    QString depenses = "EnTeTe:ClE_InTeRnE\tDateF\tLibPiece\tMontTTC\tMontDTVA\tCpteFournisseur\tCpteImputation\tListePaiements\t"
                       "NoPiece\tEcheance";
    for (int i = 0; i < nb_depenses; ++i) {
        const long ttc = std::uniform_int_distribution<long>(100, 999999)(a);
        const QString date = Date(a);
        // A sixth of the total is the VAT contained in it at 20%: 1200 gives 200. One transfer on
        // the same date pays the whole expense, and the suppliers run from F0 to F299.
        depenses += QStringLiteral("\r\n%1\t%2\tAchat %3\t%4\t%5\tF%6\t601\t%2:%4:VIREMENT\t%3\t%2")
                        .arg(i + 1, 7, 10, QLatin1Char('0')).arg(date).arg(i).arg(Cents(ttc), Cents(ttc / 6)).arg(i % 300);
    }
    for (const auto& [nom, texte] : {std::pair{"Clients", clients}, std::pair{"Factures", factures}, std::pair{"Depenses", depenses}})
        Disque::EcritTexte(dossier + '\\' + nom + ".txt", texte);
}

void Preparer(ExportCompta& e, const QString& dossier) {
    // The lambda holds its own copy of the folder, so it does not depend on the caller's string.
    // The names it builds must match those EcritTables writes.
    e.FichierTable = [dossier](const QString& nom) { return dossier + '\\' + nom + ".txt"; };
    e.DossierAppli = dossier;
    ParamsComptaFichier::AppliqueDefauts(e.r.params);
    e.r.debut = "01/01/25";
    e.r.fin = "31/12/25";
}

// ecrit stays false until an export has succeeded; main tests it before dividing by the other
// values.
struct Taille {
    double brut = 0;
    double export_ms = 0;
    qsizetype lignes = 0;
    bool ecrit = false;
};

// The median of five exports of one size, with the floor read the same way.
Taille Mesure(const QString& dossier, int nb_factures) {
    EcritTables(dossier, nb_factures);
    Taille r;
    std::vector<double> bruts, exports;
    for (int n = 0; n < 5; ++n) {
        QElapsedTimer t;
        t.start();
        qsizetype lus = 0;
        for (const char* nom : {"Clients", "Factures", "Depenses"})
            lus += Disque::LitTexte(dossier + '\\' + nom + ".txt").value_or(QString()).split("\r\n").size();
        bruts.push_back(double(t.nsecsElapsed()) / 1e6);
        if (lus == 0) return r;
        // A new object for each round, so that nothing loaded by the previous one shortens the
        // next. It is prepared before the timer restarts.
        ExportCompta e;
        Preparer(e, dossier);
        t.restart();
        const IssueCompta issue =
            e.ExporteEcritures({{"Factures"}, {"Depenses"}, {}, {"Clients"}, {}, {}}, dossier + "\\ecritures.txt");
        exports.push_back(double(t.nsecsElapsed()) / 1e6);
        r.lignes = e.ListeEcritures.size();
        r.ecrit = issue.ecrit;
        if (!issue.ecrit) {
            std::printf("%s\n", qPrintable(issue.message));
            return r;
        }
    }
    // After sorting, index 2 is the middle of the five. The two medians are taken separately and
    // may come from different rounds.
    std::sort(bruts.begin(), bruts.end());
    std::sort(exports.begin(), exports.end());
    r.brut = bruts[2];
    r.export_ms = exports[2];
    return r;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    const QString dossier = Disque::Programme(tmp.path());
    // Without an argument the sizes are 1,250 and 12,500 invoices. atoi gives 0 for text that is
    // not a number, which is raised to 1.
    const int petit = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1250;
    std::printf("Export comptable: factures de 5 lignes et 2 paiements, autant de dépenses, %d clients"
                " (médianes de 5)\n\n", NbClients);
    Taille tailles[2];
    // The small size goes first for two reasons: the peak memory is that of the process and would
    // otherwise already include the large one, and the files left on disk must be the large ones
    // for the steps below.
    for (int k = 0; k < 2; ++k) {
        const int n = k == 0 ? petit : petit * 10;
        tailles[k] = Mesure(dossier, n);
        const Taille& m = tailles[k];
        if (!m.ecrit) return 1;
        std::printf("%d factures, %d dépenses\n", n, n);
        std::printf("  %-44s %9.1f ms\n", "lecture brute des trois fichiers (plancher)", m.brut);
        std::printf("  %-44s %9.1f ms   %6.2f µs/ligne   pic %7.1f Mo\n",
                    QByteArray("export des écritures (" + QByteArray::number(qlonglong(m.lignes)) + " lignes)").constData(),
                    m.export_ms, m.export_ms * 1000.0 / double(m.lignes), Pic());
        std::printf("  %-44s %9.2f\n", "export / plancher", m.export_ms / m.brut);
    }
    const double par_ligne[2] = {tailles[0].export_ms / double(tailles[0].lignes),
                                 tailles[1].export_ms / double(tailles[1].lignes)};
    // With 100 ms for 10,000 lines and 1,500 ms for 100,000, the costs are 0.010 and 0.015 ms a
    // line, a ratio of 1.50: above 1, time grows faster than the number of lines.
    std::printf("\ncoût par ligne, grande taille / petite: %.2f   (visé: 1, constant)\n", par_ligne[1] / par_ligne[0]);

    // Where the time goes at the larger size: the same steps one by one.
    ExportCompta p;
    Preparer(p, dossier);
    QElapsedTimer t;
    // Restarts the shared timer for each step, so the printing between steps is not counted.
    const auto etape = [&](const char* quoi, const std::function<void()>& f) {
        t.restart();
        f();
        std::printf("  %-44s %9.1f ms\n", quoi, double(t.nsecsElapsed()) / 1e6);
    };
    std::printf("\nétapes, grande taille:\n");
    // The steps share p and build on one another: the tables are loaded before the balance is
    // checked and the text made.
    etape("clients", [&] { p.ChargeUneTableClients("Clients", true); });
    etape("factures (lignes de ventes et de banque)", [&] { p.ChargeUneTableFactures("Factures"); });
    etape("dépenses (lignes d'achats et de banque)", [&] { p.ChargeUneTableDepenses("Depenses"); });
    etape("contrôle de l'équilibre", [&] { p.VerifieEquilibre("*"); });
    // Declared outside the steps because one fills it and the next writes it to disk.
    QString texte;
    etape("texte du fichier", [&] { texte = p.TexteEcritures("*"); });
    etape("écriture", [&] { Disque::EcritTexte(dossier + "\\ecritures2.txt", texte); });
    return 0;
}
