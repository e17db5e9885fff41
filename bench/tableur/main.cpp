// Benchmark of the grid control with the table file of bench_tables (100,000 rows of 20
// fields, the same records): the raw read-and-split floor and the table-file reader, then,
// twice (with the grid's cell limit as it stands, and with the limit raised to hold every
// row), the load into a bound grid through AddLignes, the first paint, a scroll to the
// middle, sorts on a text, an amount and a date column (the grid's header sort, then the
// flex grid's sort with keys of our own), and every row read back through GetTabValeurs.
// Prints each time, the cell fetches of each paint and the peak memory of each pass. Then
// the save of a sorted grid holding every row, at 10,000, 100,000 and 300,000 rows, as the
// save command makes it, each beside its floor and a plain write of the same bytes, with the
// memory the save adds. "bench_tableur enregistrement" runs the saves alone.
// Runs offscreen unless a platform is given.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/Codec.h"
#include "core/Dates.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/Nombres.h"
#include "core/modele/ClassApplication.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/LignesTableur.h"
#include "grid/TriTableur.h"
#include "grid/liaison/ControlBDLiaison.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include "bench/GenerateurTable.h"
#include "bench/MessagesConsole.h"

#include <QApplication>
#include <QByteArrayView>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <memory>
#include <random>
#include <sys/resource.h>
#include <vector>

namespace {



int Colonne(const ClassTable& t, const char* nom) {
    const auto* a = t.ListeAttribut.Find(QString::fromLatin1(nom));
    return a && *a ? (*a)->indice : -1;
}


double Ms(const Minuteur& t) { return double(t.nsecsElapsed()) / 1e6; }

void AfficheMs(const char* quoi, double ms) { std::printf("%-50s %8.1f ms\n", quoi, ms); }
void AfficheNb(const char* quoi, long long n) { std::printf("%-50s %8lld\n", quoi, n); }
void AfficheMo(const char* quoi, double ko) { std::printf("%-50s %8.1f Mo\n", quoi, ko / 1024); }

long MemoireCouranteKo() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> champs = statm.readAll().split(' ');
    return champs.size() > 1 ? champs[1].toLong() * 4 : 0;
}

long MemoireMaxKo() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Brings the peak that getrusage reports down to the memory in use now, so that each pass
// reports its own peak; false where the system does not allow it.
bool RemetPicMemoire() {
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// Data cells in the grid's viewport, partly shown ones included.
long long CellulesVisibles(GrilleFlex& g) {
    const QRect zone = g.viewport()->rect();
    const int haut = g.rowAt(0);
    int bas = g.rowAt(zone.height() - 1);
    if (haut < 0) return 0;
    if (bas < 0) bas = g.model()->rowCount() - 1;
    long long colonnes = 0;
    for (int c = 0; c < g.model()->columnCount(); ++c) {
        if (g.isColumnHidden(c)) continue;
        const int x = g.columnViewportPosition(c);
        if (x + g.columnWidth(c) > 0 && x < zone.width()) ++colonnes;
    }
    return (bas - haut + 1) * colonnes;
}

// The paint the events left to do, forced when the platform painted nothing.
qint64 Peinture(ControlTableur& t, GrilleFlex& g) {
    QApplication::processEvents();
    if (g.AppelsDonnees() == 0) (void)t.grab();
    return g.AppelsDonnees();
}

// ---- Sort keys of our own, by kind: text, French number, two-digit-year date ----

template <typename T> int Compare(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }

QString CleTexte(QStringView s) { return s.toString().toUpper(); }

double CleNombre(QStringView s) {
    bool ok = false;
    const double v = Nombres::Lit(s.toString(), &ok);
    return ok ? v : -1e300;
}

qint64 CleDate(QStringView s) {
    try {
        const QDate d = Dates::DateDepuisTexte(s.toString());
        return d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min();
    } catch (const Dates::ErreurConversion&) {
        return std::numeric_limits<qint64>::min();
    }
}

// The floor of a date sort: the two-digit-year key as a whole number, read plainly.
qint64 CleDateEntiere(QStringView s) {
    const auto p = s.split(u'/');
    if (p.size() != 3) return -1;
    const int an = p[2].toInt();
    return (an <= 50 ? 1000000 : 0) + an * 10000 + p[1].toInt() * 100 + p[0].toInt();
}

// True when the column's cells never go down by the key.
template <typename FonctionCle> bool EnOrdre(GrilleFlex& g, int colonne, FonctionCle&& cle) {
    for (int r = 2; r < g.Rows(); ++r)
        if (cle(g.VueTextMatrix(r, colonne)) < cle(g.VueTextMatrix(r - 1, colonne))) return false;
    return true;
}

bool EnOrdreTri(GrilleFlex& g, int colonne, TriTableur::Comparateur cmp) {
    TriTableur::Cle avant = TriTableur::CleDe(cmp, g.TextMatrix(1, colonne));
    for (int r = 2; r < g.Rows(); ++r) {
        TriTableur::Cle k = TriTableur::CleDe(cmp, g.TextMatrix(r, colonne));
        if (TriTableur::Compare(cmp, avant, k).ordre > 0) return false;
        avant = std::move(k);
    }
    return true;
}

QStringList LignesTriees(const QString& texte) {
    QStringList l = texte.split(QStringLiteral("\r\n"));
    l.sort();
    return l;
}

// The save of the grid's table as the save command makes it (the binding's EnregistreTable);
// the grid's change mark is cleared once its file is written.
void Enregistre(ControlBD& bd, const ClassTable& table, ControlTableur& tableur) {
    tableur.G_DonneesModifies = true;
    QString nb;
    ControlBDLiaison(bd).EnregistreTable(table.NomTable, QString(), &tableur, nb, nullptr, QString(), QString());
}

// The table list holds the table the benchmark saves, as the parameter file would.
void Declare(const std::shared_ptr<ClassTable>& table) {
    G_frmMain().G_ListeTables.Remove(table->NomTable);
    G_frmMain().G_ListeTables.Add(table, table->NomTable);
}

// What a pass measured, for the ratios printed last.
struct Figures {
    double chargement = 0;
    double relecture = 0;
    double enregistrement = 0;
};

// One pass: load, show, scroll, sort, read back, then one cell edited and the table saved
// (read back and written, as the grid saves it). False when a result is wrong.
bool Passe(const char* titre, qsizetype capacite, const std::shared_ptr<ClassTable>& table, const QString& lu,
           double plancher, double lecture, const QString& chemin, Figures& figures) {
    std::printf("\n%s (limite %lld cellules)\n", titre, static_cast<long long>(capacite));
    LignesTableur::FixeCapaciteCellules(capacite);
    const bool pic_propre = RemetPicMemoire();
    const long avant_ko = MemoireCouranteKo();

    auto tableur = std::make_unique<ControlTableur>();
    tableur->resize(1200, 800);
    static ControlBD bd;
    tableur->Initialisation(bd, table, QString(), false, false, QStringLiteral("NORMAL"), nullptr, QString(), 0);
    GrilleFlex& g = *tableur->FlexGrid;

    Minuteur t;
    t.start();
    const long ajoutees = tableur->AddLignes(lu, false, false, true, true);
    const double chargement = Ms(t);
    figures.chargement = chargement;
    AfficheMs("chargement par AddLignes", chargement);
    AfficheNb("  lignes dans la grille", ajoutees);
    AfficheNb("  lignes retenues (lignes_cachees)", tableur->LignesCachees().size());
    std::printf("%-50s %8.2f\n", "  chargement / plancher", chargement / plancher);
    std::printf("%-50s %8.2f\n", "  (lecture + chargement) / plancher", (lecture + chargement) / plancher);
    AfficheMo("  mémoire prise par la grille", double(MemoireCouranteKo() - avant_ko));

    g.RemetAppelsDonnees();
    t.restart();
    tableur->show();
    const qint64 premiere = Peinture(*tableur, g);
    AfficheMs("affichage et première peinture", Ms(t));
    AfficheNb("  appels data() de la première peinture", premiere);
    AfficheNb("  cellules de données visibles", CellulesVisibles(g));

    g.RemetAppelsDonnees();
    t.restart();
    g.SetTopRow(g.Rows() / 2);
    const qint64 milieu = Peinture(*tableur, g);
    AfficheMs("défilement au milieu et peinture", Ms(t));
    AfficheNb("  appels data() de cette peinture", milieu);

    bool ok = true;
    const int c_nom = Colonne(*table, "Nom");
    const int c_montant = Colonne(*table, "MontantHT");
    const int c_date = Colonne(*table, "DateCreation");
    struct TriEntete {
        const char* quoi;
        int colonne;
        TriTableur::Comparateur cmp;
    };
    const TriEntete tris[] = {
        {"tri de l'en-tête, texte (Nom)", c_nom, TriTableur::Comparateur::Textes},
        {"tri de l'en-tête, montant (MontantHT)", c_montant, TriTableur::Comparateur::Nombres},
        {"tri de l'en-tête, date (DateCreation)", c_date, TriTableur::Comparateur::Dates},
    };
    double tri_date = 0;
    for (const TriEntete& tri : tris) {
        t.restart();
        tableur->TrieColonne(tri.colonne, true);
        if (tri.cmp == TriTableur::Comparateur::Dates) tri_date = Ms(t);
        AfficheMs(tri.quoi, Ms(t));
        if (!EnOrdreTri(g, tri.colonne, tri.cmp)) {
            std::printf("  ERREUR: lignes hors d'ordre\n");
            ok = false;
        }
    }

    // The flex grid's sort with keys taken once: Row and RowSel the same, every row sorts.
    g.SetRow(1);
    t.restart();
    g.Sort([&](int r) { return CleTexte(g.VueTextMatrix(r, c_nom)); },
           [](const QString& a, const QString& b) { return Compare(a, b); });
    AfficheMs("GrilleFlex::Sort, texte", Ms(t));
    ok = EnOrdre(g, c_nom, CleTexte) && ok;
    t.restart();
    g.Sort([&](int r) { return CleNombre(g.VueTextMatrix(r, c_montant)); },
           [](double a, double b) { return Compare(a, b); });
    AfficheMs("GrilleFlex::Sort, nombre (Nombres::Lit)", Ms(t));
    ok = EnOrdre(g, c_montant, CleNombre) && ok;
    t.restart();
    g.Sort([&](int r) { return CleDate(g.VueTextMatrix(r, c_date)); },
           [](qint64 a, qint64 b) { return Compare(a, b); });
    AfficheMs("GrilleFlex::Sort, date JJ/MM/AA (Dates)", Ms(t));
    ok = EnOrdre(g, c_date, CleDate) && ok;
    // The same rows on whole-number keys read plainly: the floor of the header's date sort.
    g.Sort([&](int r) { return CleNombre(g.VueTextMatrix(r, c_montant)); },
           [](double a, double b) { return Compare(a, b); });
    t.restart();
    g.Sort([&](int r) { return CleDateEntiere(g.VueTextMatrix(r, c_date)); },
           [](qint64 a, qint64 b) { return Compare(a, b); });
    const double plancher_date = Ms(t);
    AfficheMs("GrilleFlex::Sort, date en clés entières (plancher)", plancher_date);
    // Checked with its own key: its century rule for two-digit years is not the program's.
    ok = EnOrdre(g, c_date, CleDateEntiere) && ok;
    std::printf("%-50s %8.2f\n", "  tri de l'en-tête, date / plancher", tri_date / plancher_date);
    if (!ok) std::printf("  ERREUR: un tri a laissé des lignes hors d'ordre\n");

    g.RemetAppelsDonnees();
    t.restart();
    const qint64 apres_tris = Peinture(*tableur, g);
    AfficheMs("peinture après les tris", Ms(t));
    AfficheNb("  appels data() de cette peinture", apres_tris);

    t.restart();
    const QString relu = tableur->GetTabValeurs(false);
    figures.relecture = Ms(t);
    AfficheMs("relecture par GetTabValeurs(false)", figures.relecture);
    if (LignesTriees(relu) != LignesTriees(lu)) {
        std::printf("  ERREUR: les lignes relues diffèrent des lignes chargées\n");
        ok = false;
    }

    // One edit, then the save as the save command makes it: the rows read back and written
    // as they come. The best of a few edits and saves, as the floor is the best of its runs.
    const QString avant = tableur->GetLigneStockee(1);
    QString apres;
    std::vector<double> enregistrements;
    for (int essai = 0; essai < Repetitions; ++essai) {
        g.SetTextMatrix(1, c_nom, QString::fromUtf8("Édité ") + QString::number(essai));
        apres = tableur->GetLigneStockee(1);
        t.restart();
        Enregistre(bd, *table, *tableur);
        enregistrements.push_back(Ms(t));
    }
    const bool ecrit = !tableur->G_DonneesModifies;
    figures.enregistrement = DeMesures(enregistrements).min;
    Affiche("enregistrement après une modification", DeMesures(enregistrements));
    std::printf("%-50s %8.2f\n", "  enregistrement / plancher", figures.enregistrement / plancher);
    QStringList attendues = lu.split(QStringLiteral("\r\n"));
    attendues.removeOne(avant);
    attendues.append(apres);
    attendues.sort();
    if (!ecrit || LignesTriees(bd.GetContenuUneBD(chemin, *table, true)) != attendues) {
        std::printf("  ERREUR: le fichier enregistré ne tient pas les lignes attendues\n");
        ok = false;
    }

    AfficheMo(pic_propre ? "mémoire maximale de la passe (ru_maxrss)" : "mémoire maximale depuis le début (ru_maxrss)",
              double(MemoireMaxKo()));
    return ok;
}

// The save of a grid holding every row of a table of n rows, sorted and one cell changed, as
// the save command makes it, beside the raw read and split of the file written (the floor)
// and a plain write of the same bytes; three of each, in turn. Also the memory the save adds
// to the program's, against the file's size. False when a result is wrong.
struct Enregistrement {
    int lignes = 0;
    Mesure enregistrement;
    Mesure plancher;
    Mesure ecriture;
    double ajout_mo = 0;
    double fichier_mo = 0;
};

bool EnregistrementToutes(Enregistrement& e, const QString& racine, const QString& dossier) {
    const int n = e.lignes;
    auto table = TableClientsTypee();
    table->NomFichier = QStringLiteral("Toutes");
    Declare(table);
    static ControlBD bd;
    const QString chemin = racine + QStringLiteral("\\Toutes");
    const QString local = dossier + QStringLiteral("/Toutes");
    const QByteArray fichier =
        Codec::VersAnsi(bd.GetEnteteUneBD(*table) + QStringLiteral("\r\n") + Enregistrements(n));
    if (!Disque::EcritOctets(chemin, fichier)) return false;
    e.fichier_mo = double(fichier.size()) / 1048576.0;
    const qsizetype colonnes = qsizetype(table->ListeAttribut.Count()) + 1;
    LignesTableur::FixeCapaciteCellules((qsizetype(n) + 1) * colonnes);
    qsizetype ecart = 0;
    std::vector<double> enregistrements, planchers, ecritures;
    {
        ControlTableur tableur;
        tableur.Initialisation(bd, table, QString(), false, false, QStringLiteral("NORMAL"), nullptr, QString(), 0);
        if (tableur.AddLignes(bd.GetContenuUneBD(chemin, *table, true), false, false, true, true) != n) return false;
        bd.OublieDernierFichierLu();
        // Sorted by name as the user sorts it, then one cell changed.
        tableur.TrieColonne(Colonne(*table, "Nom"), true);
        const QString edite = QString::fromUtf8("Édité");
        ecart = edite.size() - tableur.FlexGrid->TextMatrix(1, Colonne(*table, "Prenom")).size();
        tableur.FlexGrid->SetTextMatrix(1, Colonne(*table, "Prenom"), edite);
        const QString copie = dossier + QStringLiteral("/Copie");
        for (int essai = 0; essai < 3; ++essai) {
            Minuteur t;
            t.start();
            CompteChampsBruts(local);
            planchers.push_back(Ms(t));
            malloc_trim(0);
            const double avant_mo = MemoireCouranteKo() / 1024.0;
            RemetPicMemoire();
            t.restart();
            Enregistre(bd, *table, tableur);
            enregistrements.push_back(Ms(t));
            e.ajout_mo = std::max(e.ajout_mo, MemoireMaxKo() / 1024.0 - avant_mo);
            if (tableur.G_DonneesModifies) return false;
            t.restart();
            if (!Disque::EcritOctets(copie, fichier)) return false;
            ecritures.push_back(Ms(t));
        }
    }
    LignesTableur::FixeCapaciteCellules(LignesTableur::NbMaxCellules);
    if (const auto ecrit = Disque::LitOctets(chemin); !ecrit || ecrit->size() != fichier.size() + ecart) {
        std::printf("  ERREUR: le fichier enregistré n'a pas la taille attendue\n");
        return false;
    }
    e.enregistrement = DeMesures(enregistrements);
    e.plancher = DeMesures(planchers);
    e.ecriture = DeMesures(ecritures);
    std::printf("%-50s %8.1f ms   %6.2f µs/ligne   plancher %6.1f ms   rapport %5.2f   (écriture simple des mêmes octets %.1f ms)\n",
                QStringLiteral("enregistrement de %1 lignes, toutes dans la grille").arg(n).toUtf8().constData(),
                e.enregistrement.min, e.enregistrement.min * 1000 / n, e.plancher.min,
                e.enregistrement.min / e.plancher.min, e.ecriture.min);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MessagesConsole messages(Plateforme::Reponse::Oui);
    Plateforme::InstalleServiceMessages(&messages);

    QTemporaryDir dossier;
    const QString racine = PrepareProgramme(dossier);
    // "enregistrement": the saves of every row alone.
    const bool seulement_enregistrement = argc > 1 && QByteArray(argv[1]) == "enregistrement";

    auto table = TableClientsTypee();
    Declare(table);
    ControlBD bd;
    const QString chemin = racine + QStringLiteral("\\Clients");
    const QString local = dossier.path() + QStringLiteral("/Clients");
    FichierBanc banc;
    if (!PrepareEtLit(bd, *table, chemin, local, banc)) return 1;
    const Mesure& brut = banc.brut;
    const Mesure& lecture = banc.lecture;
    const QString& lu = banc.lu;

    const qsizetype colonnes = qsizetype(table->ListeAttribut.Count()) + 1;
    Figures limite, toutes;
    bool ok = true;
    if (!seulement_enregistrement) {
        ok = Passe("Grille, limite telle quelle", LignesTableur::NbMaxCellules, table, lu, brut.min, lecture.min,
                   chemin, limite);
        ok = Passe("Grille, limite relevée pour toutes les lignes", (NbLignes + 1) * colonnes, table, lu, brut.min,
                   lecture.min, chemin, toutes) &&
             ok;
    }
    LignesTableur::FixeCapaciteCellules(LignesTableur::NbMaxCellules);

    // The save of every row at three sizes: it should grow as its rows do.
    std::printf("\n");
    Enregistrement e10, e100, e300;
    e10.lignes = 10000;
    e100.lignes = 100000;
    e300.lignes = 300000;
    for (Enregistrement* e : {&e10, &e100, &e300}) ok = EnregistrementToutes(*e, racine, dossier.path()) && ok;

    // How far each path is from the floor (the raw read and split of the file).
    std::printf("\nplancher (lecture et découpage bruts): %.1f ms\n", brut.min);
    std::printf("lecture par GetContenuUneBD / plancher: %.2f\n", lecture.min / brut.min);
    if (!seulement_enregistrement) {
        std::printf("enregistrement après une modification, à la limite / plancher: %.2f\n",
                    limite.enregistrement / brut.min);
        std::printf("chargement de toutes les lignes par AddLignes / plancher: %.2f\n", toutes.chargement / brut.min);
    }
    if (ok) {
        std::printf("coût par ligne à 300 000 / à 100 000: %.2f (à 10 000: %.2f / ligne à 100 000)\n",
                    (e300.enregistrement.min / 300000) / (e100.enregistrement.min / 100000),
                    (e10.enregistrement.min / 10000) / (e100.enregistrement.min / 100000));
        std::printf("enregistrement de 300 000 lignes / écriture simple des mêmes octets: %.2f (médianes %.2f)\n",
                    e300.enregistrement.min / e300.ecriture.min, e300.enregistrement.mediane / e300.ecriture.mediane);
        AfficheVisee("enregistrement de 300 000 lignes / plancher", e300.enregistrement, e300.plancher, 4);
        char detail[96];
        std::snprintf(detail, sizeof detail, "(%.1f Mo ajoutés, fichier %.1f Mo)", e300.ajout_mo, e300.fichier_mo);
        AfficheVisee("mémoire ajoutée par l'enregistrement / fichier", e300.ajout_mo / e300.fichier_mo,
                     e300.ajout_mo / e300.fichier_mo, 0.5, detail);
    }
    return ok ? 0 : 1;
}
