// Benchmark of the grid's text exchanges on the 100,000 generated records written as an
// import text (attribute names as titles): in one run, the import as ten files of 10,000
// lines (four times, each counted, the first from the program's start), the merge of the whole file without key, the merge by the unique Email over the
// loaded rows and the export of every row, each beside the raw read-and-split of its files
// (the floor: the ten files imported, for the import) and sqlite3's TAB import of the same
// text (the peer); the peak memory of each step. Checks the row counts and a merged cell. Runs offscreen unless told.
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/ImportsTableur.h"
#include "grid/LignesTableur.h"
#include "platform/Messages.h"
#include "platform/Systeme.h"
#include "platform/grille/GrilleFlex.h"

#include "bench/GenerateurTable.h"
#include "bench/PicMemoire.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

// Says yes to every question and records the other messages.
class Reponses : public Plateforme::ServiceMessages {
public:
    QStringList textes;
    Plateforme::Reponse Message(const Plateforme::DemandeMessage& d, QWidget*) override {
        textes << d.texte;
        return d.boutons == Plateforme::Boutons::OK ? Plateforme::Reponse::OK : Plateforme::Reponse::Oui;
    }
    std::optional<QString> Saisie(const QString&, const QString&, const QString&, QWidget*) override {
        return std::nullopt;
    }
};

double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// The main thread's processor time: on a loaded machine the elapsed time of one import
// says more about the neighbours than about the import.
double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

void Ligne(const char* quoi, double ms, long lignes) {
    std::printf("%-52s %9.1f ms   %7.2f µs/ligne   pic %7.1f Mo\n", quoi, ms,
                lignes > 0 ? ms * 1000.0 / double(lignes) : 0.0, PicMemoire::Pic());
}

// Page faults of the process so far: fresh memory the system hands out page by page.
long DefautsDePage() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// The plain fields of the generated records (the sub-table column left out: its cells
// would create child records, which is no part of the text exchange).
constexpr int NbChamps = 18;

// The import text: the titles, then the records without their internal key and sub-table.
QStringList LignesImport(const QString& enregistrements) {
    QStringList titres;
    for (int k = 0; k < NbChamps; ++k) titres << QString::fromLatin1(Champs[k].nom);
    QStringList lignes{titres.join('\t')};
    for (const QString& l : enregistrements.split(QStringLiteral("\r\n")))
        lignes << l.section('\t', 1, NbChamps);
    return lignes;
}

bool Ecrit(const QString& local, const QString& texte, bool ansi) {
    QFile f(local);
    return f.open(QIODevice::WriteOnly) && f.write(ansi ? Codec::VersAnsi(texte) : texte.toUtf8()) >= 0;
}

// sqlite3's import of the UTF-8 text in TAB mode into a table in memory, the process included.
double Sqlite(const QString& local) {
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("sqlite3"), {QStringLiteral(":memory:"), QStringLiteral(".mode tabs"),
                                        QStringLiteral(".import ") + local + QStringLiteral(" t"),
                                        QStringLiteral("select count(*) from t;")});
    if (!p.waitForFinished(600000) || p.exitCode() != 0) return -1;
    return Ms(t);
}

// The texts the benchmark imports, written into the folder: the whole file (ANSI and UTF-8)
// and its ten parts.
bool EcritTextes(const QString& local) {
    const QStringList lignes = LignesImport(Enregistrements());
    const QString tout = lignes.join(QStringLiteral("\r\n"));
    bool ok = Ecrit(local + "/tout.txt", tout, true) && Ecrit(local + "/tout_utf8.txt", tout, false);
    for (int n = 0; n < 10; ++n)
        ok = ok && Ecrit(local + QStringLiteral("/partie%1.txt").arg(n), QStringList(lignes.mid(0, 1) + lignes.mid(1 + n * 10000, 10000)).join(QStringLiteral("\r\n")), true);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArrayView(argv[1]) == "--textes") {
        QCoreApplication app(argc, argv);
        return EcritTextes(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The allocator as the program sets it at its start.
    Plateforme::Systeme::RegleAllocateur();
    Reponses messages;
    Plateforme::InstalleServiceMessages(&messages);
    QTemporaryDir dossier;
    PrepareProgramme(dossier);
    LignesTableur::FixeCapaciteCellules(qsizetype(NbLignes * 1.1) * 30);
    static ControlBD bd;
    G_frmMain().ControlBD = &bd;
    const QString local = dossier.path();

    // The texts made by a process of their own: this one imports with the memory of a program
    // just started, not with the room that making 100,000 records here would leave free.
    QProcess ecriture;
    ecriture.setProcessChannelMode(QProcess::ForwardedChannels);
    ecriture.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--textes"), local});
    if (!ecriture.waitForFinished(-1) || ecriture.exitStatus() != QProcess::NormalExit || ecriture.exitCode() != 0) {
        std::fprintf(stderr, "écriture impossible\n");
        return 1;
    }
    bool ok = true;
    std::printf("Texte: %d lignes de %d champs, %.1f Mo\n\n", NbLignes, NbChamps,
                double(QFileInfo(local + "/tout.txt").size()) / 1048576.0);

    PicMemoire::Remet();
    const Mesure brut10 = Chronometre([&] { CompteChampsBruts(local + "/partie0.txt"); });
    Ligne("lecture et découpage bruts, 10 000 lignes", brut10.min, 10000);
    const auto plancher_dix = [&] {
        for (int n = 0; n < 10; ++n) CompteChampsBruts(local + QStringLiteral("/partie%1.txt").arg(n));
    };
    const Mesure brut = Chronometre([&] { CompteChampsBruts(local + "/tout.txt"); });
    Ligne("lecture et découpage bruts du fichier de 100 000 lignes", brut.min, NbLignes);
    const double sqlite = Sqlite(local + "/tout_utf8.txt");
    Ligne("sqlite3 .import en mode TAB, 100 000 lignes (pair)", sqlite, NbLignes);
    std::printf("\n");

    // The ten imports, into a new grid each time, four times, each series counted: the first
    // is what a user gets after starting the program, each import taking its rows' memory from
    // the system; the next ones find the memory the grid before them left, which their first
    // imports take again (their tenth then costs more than their first, by its page faults).
    // Each series beside the floor of the ten imports (each of the ten files read and split
    // once), measured just before it; each import of the first series printed.
    auto table = TableClientsTypee();
    constexpr int Series = 4;
    std::vector<double> totaux, cpu_totaux, planchers, cpu_planchers;
    double rapport_premiere = 0, rapport_cpu_premiere = 0;
    for (int serie = 1; serie <= Series; ++serie) {
        const double plancher = Chronometre(plancher_dix, 3).min;
        double cpu_plancher = CpuMs();
        plancher_dix();
        cpu_plancher = CpuMs() - cpu_plancher;
        ControlTableur grille;
        grille.Initialisation(bd, table, QString(), false, false, QStringLiteral("NORMAL"), nullptr, QString(), 0);
        QElapsedTimer t;
        double premier = 0, dixieme = 0, cpu_premier = 0, cpu_dixieme = 0, total = 0, cpu_total = 0;
        long defauts_premier = 0, defauts_dixieme = 0;
        PicMemoire::Remet();
        for (int n = 0; n < 10; ++n) {
            const double cpu_debut = CpuMs();
            const long defauts_avant = DefautsDePage();
            t.restart();
            ImportsTableur::CallbackIMPORT(grille, QStringLiteral("IMPORT:partie%1.txt").arg(n), QString());
            const double ms = Ms(t);
            const double cpu = CpuMs() - cpu_debut;
            const long defauts = DefautsDePage() - defauts_avant;
            total += ms;
            cpu_total += cpu;
            if (n == 0) premier = ms, cpu_premier = cpu, defauts_premier = defauts;
            if (n == 9) dixieme = ms, cpu_dixieme = cpu, defauts_dixieme = defauts;
            if (serie == 1) {
                const QByteArray quoi = QStringLiteral("IMPORT du fichier %1 (10 000 lignes)").arg(n + 1).toUtf8();
                Ligne(quoi.constData(), ms, 10000);
                std::printf("%-52s %9.1f ms   %ld défauts de page\n", "  temps processeur", cpu, defauts);
            }
        }
        if (grille.FlexGrid->Rows() - 1 != NbLignes) {
            std::printf("ERREUR: %d rangs importés\n", grille.FlexGrid->Rows() - 1);
            ok = false;
        }
        std::printf("série %d: les 10 IMPORT %.1f ms, plancher %.1f ms, rapport %.2f; dixième / premier %.2f (temps "
                    "processeur %.2f, défauts de page %ld / %ld)\n",
                    serie, total, plancher, total / plancher, dixieme / premier, cpu_dixieme / cpu_premier,
                    defauts_dixieme, defauts_premier);
        totaux.push_back(total);
        cpu_totaux.push_back(cpu_total);
        planchers.push_back(plancher);
        cpu_planchers.push_back(cpu_plancher);
        if (serie == 1) rapport_premiere = dixieme / premier, rapport_cpu_premiere = cpu_dixieme / cpu_premier;
    }
    const Mesure imports = DeMesures(totaux), brut_dix = DeMesures(planchers);
    Ligne("les 10 IMPORT ensemble (100 000 lignes), médiane", imports.mediane, NbLignes);
    Ligne("lecture et découpage bruts des 10 fichiers importés (plancher)", brut_dix.mediane, NbLignes);
    std::printf("%-52s %9.2f\n", "  en temps processeur, médianes",
                DeMesures(cpu_totaux).mediane / DeMesures(cpu_planchers).mediane);
    std::printf("%-52s %9.2f\n", "  import / lecture brute du fichier de 100 000 lignes", imports.mediane / brut.min);
    if (sqlite > 0) std::printf("%-52s %9.2f\n", "  import / sqlite3 .import", imports.mediane / sqlite);
    // The aim is judged on the first series, what a user gets after starting the program: a
    // sitting of several runs gives its median. The warmed series are for information.
    AfficheVisee("les 10 IMPORT / leur plancher, première série", totaux[0] / planchers[0], totaux[0] / planchers[0], 10);
    std::printf("%-52s %9.2f\n", "  séries suivantes, médiane (pour information)",
                DeMesures(std::vector<double>(totaux.begin() + 1, totaux.end())).mediane /
                    DeMesures(std::vector<double>(planchers.begin() + 1, planchers.end())).mediane);
    // The first series, one figure a run: a sitting of several runs gives its median.
    char detail[64];
    std::snprintf(detail, sizeof detail, "(temps processeur %.2f)", rapport_cpu_premiere);
    AfficheVisee("dixième IMPORT / premier, première série", rapport_premiere, rapport_premiere, 1.1, detail);
    std::printf("\n");
    {
        ControlTableur grille;
        grille.Initialisation(bd, table, QString(), false, false, QStringLiteral("NORMAL"), nullptr, QString(), 0);
        GrilleFlex& g = *grille.FlexGrid;
        QElapsedTimer t;
        PicMemoire::Remet();
        t.start();
        ImportsTableur::CallbackFUSION(grille, QStringLiteral("FUSION:tout.txt:::"), true);
        Ligne("FUSION sans clé du fichier entier", Ms(t), NbLignes);
        if (g.Rows() - 1 != NbLignes) {
            std::printf("ERREUR: %d rangs après la fusion sans clé\n", g.Rows() - 1);
            ok = false;
        }
        // Every row found again by its Email; its town changed so that the write shows.
        const int ville = table->ListeAttribut.Item(QStringLiteral("Ville"))->indice;
        for (int r = 1; r < g.Rows(); ++r) g.SetTextMatrix(r, ville, QString());
        PicMemoire::Remet();
        t.restart();
        ImportsTableur::CallbackFUSION(grille, QStringLiteral("FUSION:tout.txt:Email::"), true);
        Ligne("FUSION par Email sur les rangs chargés", Ms(t), NbLignes);
        QFile texte(local + "/tout.txt");
        const QByteArray tout = texte.open(QIODevice::ReadOnly) ? texte.readAll() : QByteArray();
        const QString derniere = Codec::DepuisAnsi(tout.mid(tout.lastIndexOf("\r\n") + 2));
        if (g.Rows() - 1 != NbLignes || g.TextMatrix(NbLignes, ville) != derniere.section('\t', 3, 3)) {
            std::printf("ERREUR: fusion par Email: %d rangs, ville \"%s\"\n", g.Rows() - 1,
                        g.TextMatrix(NbLignes, ville).toLocal8Bit().constData());
            ok = false;
        }

        QStringList noms;
        for (int k = 0; k < NbChamps; ++k) noms << QString::fromLatin1(Champs[k].nom);
        const QString sortie = local + "/export.txt";
        QTimer::singleShot(0, [sortie] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            d->setDirectory(QFileInfo(sortie).path());
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(sortie).fileName());
            QMetaObject::invokeMethod(d, "accept");
        });
        PicMemoire::Remet();
        t.restart();
        ImportsTableur::CallbackEXPORT(grille, QStringLiteral("EXPORT:") + noms.join(';'));
        Ligne("EXPORT des 100 000 rangs", Ms(t), NbLignes);
        const Mesure brut_export = Chronometre([&] { CompteChampsBruts(sortie); }, 1);
        Ligne("  lecture et découpage bruts du fichier écrit", brut_export.min, NbLignes);
        QFile f(sortie);
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != tout + "\r\n") {
            std::printf("ERREUR: le fichier exporté diffère du texte importé\n");
            ok = false;
        }
    }
    std::printf("\npic de mémoire du programme: %.1f Mo\n", PicMemoire::Pic());
    if (!messages.textes.isEmpty())
        std::printf("messages: %s\n", messages.textes.join(QStringLiteral(" / ")).left(400).toLocal8Bit().constData());
    LignesTableur::FixeCapaciteCellules(LignesTableur::NbMaxCellules);
    return ok ? 0 : 1;
}
