// A stock table of 20,000 articles and 100,000 article lines spread over invoice, entry and
// exit tables: the stock computation beside the reading and splitting of the same files
// alone (the floor), each with its time and its peak memory.
#include "business/ClassStock.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassDescStock.h"
#include "core/modele/ClassTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>

namespace {

constexpr int NbArticles = 20000;
// Integer division gives 33,333 lines per table, then 8,333 documents of 4 lines: 33,332 lines in
// each table and 99,996 over the three.
constexpr int NbLignesParTable = 100000 / 3;
constexpr int LignesParDocument = 4;

// Peak resident memory since the last reset, in MiB.
double PicMemoire() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    // The kernel writes this line as a count in kB: "VmHWM: 20480 kB" loses its 6-character label,
    // and 20480 / 1024 gives 20 MiB.
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

// Writing 5 to clear_refs lowers the recorded peak to the memory resident now. Where the file
// cannot be opened nothing changes, and PicMemoire goes on reporting the earlier peak.
void RemetPic() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

std::shared_ptr<ClassTable> Table(const QString& nom) {
    auto t = std::make_shared<ClassTable>();
    t->NomTable = nom;
    t->NomFichier = nom + ".txt";
    G_frmMain().G_ListeTables.Add(t, nom);
    return t;
}

// The stock file and the document lines both build their references here, so they match: 42 gives
// REF000042 in each.
QString Reference(int i) { return QStringLiteral("REF%1").arg(i, 6, 10, QLatin1Char('0')); }

void EcritDocuments(const QString& dossier, const QString& nom, unsigned graine) {
    // A fixed seed repeats the same draws from one run to the next, which keeps timings
    // comparable.
    std::mt19937 alea(graine);
    const QChar s(0x00A4);
    QString texte = QStringLiteral("EnTeTe:ClE_InTeRnE\tNo\tDate\tClient\tLignes");
    for (int d = 0; d < NbLignesParTable / LignesParDocument; ++d) {
        // The sub-table sits inside one cell of the document row: its header comes first, each row
        // starts with a bar, and this separator stands between fields, leaving tab and CR LF to
        // the outer file. The field names must match those main gives to AttrRef, InitDesQtes and
        // AttrIdStock.
        QString lignes = QStringLiteral("EnTeTe:ClE_InTeRnE") + s + "Reference" + s + "Designation" + s + "Qte" + s + "Stock";
        for (int l = 0; l < LignesParDocument; ++l)
            lignes += '|' + QString::number(l + 1) + s + Reference(std::uniform_int_distribution<int>(0, NbArticles - 1)(alea)) +
                      s + "Article" + s + QString::number(std::uniform_int_distribution<int>(1, 9)(alea)) + s +
                      QString::number(1 + l % 2);
        // Document d = 30 is dated 03/07/25 (1 + 30 % 28, 1 + 30 % 12). Days stop at 28, so the
        // date exists in every month. The sub-table is appended after the arg calls, so its text
        // is not searched for place markers.
        texte += QStringLiteral("\r\n%1\t%2\t%3/%4/25\tClient\t").arg(d + 1, 7, 10, QLatin1Char('0')).arg(d)
                     .arg(1 + d % 28, 2, 10, QLatin1Char('0')).arg(1 + d % 12, 2, 10, QLatin1Char('0')) + lignes;
    }
    Disque::EcritTexte(dossier + '\\' + nom + ".txt", texte);
}

// The floor: every file read and split into lines, cells and sub-table cells.
qsizetype LectureBrute(const QString& dossier, const QStringList& noms) {
    // The count gives the splitting a result that main prints. A plain cell adds 1 and an article
    // line of five fields adds 5. The views point into texte, which must outlive them.
    qsizetype n = 0;
    for (const QString& nom : noms) {
        const QString texte = Disque::LitTexte(dossier + '\\' + nom + ".txt").value_or(QString());
        for (QStringView ligne : QStringView(texte).split(u"\r\n"))
            for (QStringView cellule : ligne.split(u'\t'))
                for (QStringView rangee : cellule.split(u'|')) n += rangee.split(QChar(0x00A4)).size();
    }
    return n;
}

} // namespace

int main(int argc, char** argv) {
    // The platform is chosen while QApplication is being built, so the variable must be set before
    // that; a value already given is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    const QString dossier = Disque::Programme(tmp.path());
    auto& e = G_frmMain();
    e.G_AppPath = dossier;
    auto appli = std::make_shared<ClassApplication>();
    auto desc = std::make_shared<ClassDescStock>();
    appli->GestionStock = true;
    appli->DescStock = desc;
    e.G_Application = appli;
    desc->TableStock = QStringLiteral("Articles");
    desc->AttrRefStock = QStringLiteral("Reference");
    desc->AttrRefFournStock = QStringLiteral("RefFourn");
    desc->AttrDateInvS1 = QStringLiteral("DateInv");
    desc->InitDesQtes(QStringLiteral("QteInv"), QStringLiteral("Stock"), QString(), QString(), QString(), QString(),
                      QString(), QString());
    Table(QStringLiteral("Articles"));
    QString stock = QStringLiteral("EnTeTe:ClE_InTeRnE\tReference\tRefFourn\tDesignation\tDateInv\tQteInv\tStock");
    // Row i = 7 reads 0000008, REF000007, F7, Article 7, 01/01/25, 7, then an empty Stock cell
    // after the last tab.
    for (int i = 0; i < NbArticles; ++i)
        stock += QStringLiteral("\r\n%1\t%2\tF%3\tArticle %3\t01/01/25\t%4\t").arg(i + 1, 7, 10, QLatin1Char('0'))
                     .arg(Reference(i)).arg(i).arg(i % 50);
    Disque::EcritTexte(dossier + "\\Articles.txt", stock);
    const QStringList documents = {QStringLiteral("Factures"), QStringLiteral("Entrees"), QStringLiteral("Sorties")};
    // Same order as documents: index i ties each table name to the list that receives it, and i +
    // 1 seeds its draws so that the three files differ.
    ClassDescStock::ListeTables* listes[] = {&desc->TablesFactures, &desc->TablesEntrees, &desc->TablesSorties};
    for (int i = 0; i < documents.size(); ++i) {
        Table(documents.at(i));
        EcritDocuments(dossier, documents.at(i), unsigned(i + 1));
        auto t = std::make_shared<ClassTableImputStock>();
        t->table = documents.at(i);
        t->AttrDate = QStringLiteral("Date");
        t->AttrArticles = QStringLiteral("Lignes");
        t->AttrRef = QStringLiteral("Reference");
        t->InitDesQtes(QStringLiteral("Qte"));
        t->AttrIdStock = QStringLiteral("Stock");
        t->AttrNoPiece = QStringLiteral("No");
        listes[i]->Add(t);
    }

    RemetPic();
    // Read straight after the reset, this is the memory already in use, including texts still in
    // scope such as stock.
    const double base = PicMemoire();
    QElapsedTimer chrono;
    chrono.start();
    const qsizetype cellules = LectureBrute(dossier, QStringList{QStringLiteral("Articles")} + documents);
    const qint64 brut = chrono.elapsed();
    const double pic_brut = PicMemoire();

    ClassStock calcul;
    calcul.DescStock = desc;
    // Without this second reset the peak of the raw read would carry over into the figure for the
    // computation.
    RemetPic();
    chrono.restart();
    calcul.Initialisation();
    const qint64 duree = chrono.elapsed();
    const double pic_calcul = PicMemoire();
    qsizetype mouvements = 0;
    // The movements are counted after the time and the peak are taken, so this walk costs the
    // computation nothing. Stocks 1 and 2 are the two values that the lines alternate between (1 +
    // l % 2).
    for (const auto& a : *calcul.ListeArticles)
        for (int n = 1; n <= 2; ++n)
            mouvements += a->GetListeFactures(n).size() + a->GetListeEntrees(n).size() + a->GetListeSorties(n).size();

    std::printf("articles %d, lignes d'articles %lld (cellules %lld)\n", int(calcul.ListeArticles->Count()),
                static_cast<long long>(mouvements), static_cast<long long>(cellules));
    std::printf("lecture brute : %lld ms, pic %.1f MiB (base %.1f MiB)\n", static_cast<long long>(brut), pic_brut, base);
    std::printf("calcul du stock : %lld ms, pic %.1f MiB\n", static_cast<long long>(duree), pic_calcul);
    // elapsed counts whole milliseconds, so a very quick read can give 0; the minimum of 1 avoids
    // dividing by zero.
    std::printf("rapport au plancher : %.1f x\n", double(duree) / double(std::max<qint64>(brut, 1)));
    return 0;
}
