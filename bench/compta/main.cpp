// 20,000 invoices of five lines and two payments, 20,000 expenses and 2,000 clients: the
// entries export (reading, building, checking, writing) beside the raw reading of the same
// files (the floor), with the peak memory of each.
#include "business/compta/ExportCompta.h"
#include "core/Disque.h"
#include "bench/PicMemoire.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <random>

namespace {

constexpr int NbFactures = 20000, NbDepenses = 20000, NbClients = 2000;

QString Date(std::mt19937& a) {
    return QStringLiteral("%1/%2/25").arg(std::uniform_int_distribution<int>(1, 28)(a), 2, 10, QLatin1Char('0'))
        .arg(std::uniform_int_distribution<int>(1, 12)(a), 2, 10, QLatin1Char('0'));
}

QString Cents(long c) { return QString::number(c / 100) + ',' + QStringLiteral("%1").arg(c % 100, 2, 10, QLatin1Char('0')); }

using PicMemoire::Pic;

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    const QString dossier = Disque::Programme(tmp.path());
    std::mt19937 a(7);
    const QChar s(0x00A4);
    QString clients = "EnTeTe:ClE_InTeRnE\tNomPrenom\tCompte\tComptA\tDateCreation\tPrefixe\tAdresse1\tAdresse2\tCP\tVille\tTel\tFax";
    for (int i = 0; i < NbClients; ++i)
        clients += QStringLiteral("\r\n%1\tClient %2\tC%2\t\t01/01/24\tM.\t%2 rue\t\t69000\tLyon\t04\t").arg(i + 1, 7, 10, QLatin1Char('0')).arg(i);
    QString factures = "EnTeTe:ClE_InTeRnE\tNoDocument\tDate\tNomPrenom\tNoClient\tTotalTTC\tRemise\tTVA196\tTVA20\tTVA55\t"
                       "Echeance\tArticles\tListePaiements";
    for (int i = 0; i < NbFactures; ++i) {
        QString articles = QStringLiteral("EnTeTe:ClE_InTeRnE") + s + "MontantHT" + s + "PF" + s + "Compte" + s + "TxTVA" + s + "MontantTVA";
        long ht = 0;
        for (int l = 0; l < 5; ++l) {
            const long c = std::uniform_int_distribution<long>(100, 99999)(a);
            ht += c;
            articles += '|' + QString::number(l) + s + Cents(c) + s + (l % 2 ? "3" : "0") + s + (l == 4 ? "706" : "") + s + "20" + s + "0";
        }
        const long tva = ht / 5, ttc = ht + tva;
        const QString date = Date(a);
        factures += QStringLiteral("\r\n%1\t%2\t%3\tClient %4\tC%4\t%5\t0\t0\t%6\t0\t%3\t%7\t%3:%8:CHEQUE;%3:%9:CB")
                        .arg(i + 1, 7, 10, QLatin1Char('0')).arg(i).arg(date).arg(i % NbClients)
                        .arg(Cents(ttc), Cents(tva), articles, Cents(ttc / 2), Cents(ttc - ttc / 2));
    }
    QString depenses = "EnTeTe:ClE_InTeRnE\tDateF\tLibPiece\tMontTTC\tMontDTVA\tCpteFournisseur\tCpteImputation\tListePaiements\t"
                       "NoPiece\tEcheance";
    for (int i = 0; i < NbDepenses; ++i) {
        const long ttc = std::uniform_int_distribution<long>(100, 999999)(a);
        const QString date = Date(a);
        depenses += QStringLiteral("\r\n%1\t%2\tAchat %3\t%4\t%5\tF%6\t601\t%2:%4:VIREMENT\t%3\t%2")
                        .arg(i + 1, 7, 10, QLatin1Char('0')).arg(date).arg(i).arg(Cents(ttc), Cents(ttc / 6)).arg(i % 300);
    }
    for (const auto& [nom, texte] : {std::pair{"Clients", clients}, std::pair{"Factures", factures}, std::pair{"Depenses", depenses}})
        Disque::EcritTexte(dossier + '\\' + nom + ".txt", texte);

    QElapsedTimer t;
    t.start();
    qsizetype lignes = 0;
    for (const char* nom : {"Clients", "Factures", "Depenses"})
        lignes += Disque::LitTexte(dossier + '\\' + nom + ".txt").value_or(QString()).split("\r\n").size();
    const double brut = double(t.nsecsElapsed()) / 1e6, pic_brut = Pic();

    ExportCompta e;
    e.FichierTable = [&](const QString& nom) { return dossier + '\\' + nom + ".txt"; };
    e.DossierAppli = dossier;
    ParamsComptaFichier::AppliqueDefauts(e.r.params);
    e.r.debut = "01/01/25";
    e.r.fin = "31/12/25";
    t.restart();
    const IssueCompta issue = e.ExporteEcritures({{"Factures"}, {"Depenses"}, {}, {"Clients"}, {}, {}}, dossier + "\\ecritures.txt");
    const double export_ms = double(t.nsecsElapsed()) / 1e6;
    std::printf("Accounting export: %d invoices x 5 lines x 2 payments, %d expenses, %d clients\n", NbFactures, NbDepenses,
                NbClients);
    std::printf("raw reading of the three files (%lld lines)   %9.1f ms   peak %7.1f MiB\n", (long long)lignes, brut, pic_brut);
    std::printf("entries export (%lld lines written)          %9.1f ms   peak %7.1f MiB\n",
                (long long)e.ListeEcritures.size(), export_ms, Pic());
    if (!issue.ecrit) std::printf("%s\n", qPrintable(issue.message));
    // Where the time goes: the same steps one by one.
    ExportCompta p;
    p.FichierTable = e.FichierTable;
    p.r = e.r;
    const auto etape = [&](const char* quoi, const std::function<void()>& f) {
        t.restart();
        f();
        std::printf("  %-40s %9.1f ms\n", quoi, double(t.nsecsElapsed()) / 1e6);
    };
    etape("clients", [&] { p.ChargeUneTableClients("Clients", true); });
    etape("invoices (sales and bank lines)", [&] { p.ChargeUneTableFactures("Factures"); });
    etape("expenses (purchase and bank lines)", [&] { p.ChargeUneTableDepenses("Depenses"); });
    etape("balance check", [&] { p.VerifieEquilibre("*"); });
    QString texte;
    etape("file text", [&] { texte = p.TexteEcritures("*"); });
    etape("write", [&] { Disque::EcritTexte(dossier + "\\ecritures2.txt", texte); });
    return issue.ecrit ? 0 : 1;
}
