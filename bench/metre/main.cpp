// The take-off export of a project of 10,000 then 100,000 article lines (ten lists, a
// reference met about ten times, fifty drawings a list giving the chapters): each writer,
// line by line and summed, read, written and checked as the export dialog does, beside the
// floor (the project's values decoded and every cell split). Prints the cost per line at
// both sizes and its growth, which should stay near 1.
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "exchange/ExportSpecifique.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace ExportSpecifique;

double Secondes(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

// Builds a table definition in memory. Each attribute takes its indice from the count before it is
// added, so the indices follow the order of champs, and the values of a project text must come in
// that same order.
std::shared_ptr<ClassTable> Table(const QString& nom, const QStringList& champs) {
    auto t = std::make_shared<ClassTable>();
    t->NomTable = nom;
    t->CreerCleInterne();
    for (const QString& c : champs) {
        auto a = std::make_shared<ClassAttribut>();
        a->Nom = c;
        // The type is chosen by the start of the name: the article and drawing lists become
        // sub-tables, whose definitions main registers under the names after "TABLO:"; the rest is
        // plain text.
        a->TypeAttr = c.startsWith("Articles")       ? QStringLiteral("TABLO:UnArticleDevisMetre")
                      : c.startsWith("ListeDessins") ? QStringLiteral("TABLO:UnDessinPlan")
                                                     : QStringLiteral("CHAINE");
        a->indice = short(t->ListeAttribut.Count() + 1);
        t->ListeAttribut.Add(a, c);
    }
    return t;
}

// Cuts the cells inside a sub-table. A project text has three levels: tabs between fields, '|'
// between the rows of a sub-table, and this sign between cells.
const QString Sep(QChar(0x00A4));

// Gives a sub-table as one field: the header, an empty row with one cell for the key and one per
// name, then the rows with keys counted from 1. The names IdDessin and ChapProjet with the single
// row 1, Chapitre 1 give "EnTeTe:ClE_InTeRnE¤IdDessin¤ChapProjet|¤¤|1¤1¤Chapitre 1".
QString SousTable(const QStringList& noms, const QList<QStringList>& lignes) {
    QStringList texte{"EnTeTe:ClE_InTeRnE" + Sep + noms.join(Sep), QString(noms.size(), QChar(0x00A4))};
    int cle = 1;
    for (const QStringList& l : lignes) texte << QString::number(cle++) + Sep + l.join(Sep);
    return texte.join('|');
}

// Answers OK to messages and hands back the proposed text to questions, so no window stops the
// clock. Messages other than the normal end of an export go to stderr, where a failure can be
// read.
struct Silencieux : Plateforme::ServiceMessages {
    Plateforme::Reponse Message(const Plateforme::DemandeMessage& d, QWidget*) override {
        if (d.texte != QString::fromUtf8("Export terminé")) std::fprintf(stderr, "message: %s\n", qPrintable(d.texte));
        return Plateforme::Reponse::OK;
    }
    std::optional<QString> Saisie(const QString&, const QString&, const QString& d, QWidget*) override { return d; }
};

// Brings the writers to one signature. The int is 0 for line by line and -1 for summed; the
// entries whose lambda ignores it do the same work in both runs.
struct Ecrivain {
    const char* nom;
    std::function<Sortie(const ProjetMetre&, int)> ecrit;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Line buffering lets each result appear as soon as it is measured, even when the output goes
    // to a pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Silencieux messages;
    Plateforme::InstalleServiceMessages(&messages);
    QStringList champs{"NoDocument", "Date", "Utilisateur", "NomPrenom", "ComptM", "NomChantier", "Adresse1Chantier",
                       "VilleChantier", "CodePostalChantier", "Agence", "Prefixe"};
    for (int n = 0; n < 10; ++n) champs << ProjetMetre::NomArticles(n);
    for (int n = 0; n < 10; ++n) champs << ProjetMetre::NomDessins(n);
    const auto projet = Table("Projets", champs);
    const QStringList noms_articles{"IdDessin", "Reference", "Designation", "Couleur", "Qte", "UniteBis", "PA", "PU"};
    const QStringList noms_dessins{"IdDessin", "ChapProjet"};
    G_frmMain().G_ListeTables.Add(Table("UnArticleDevisMetre", noms_articles), "UnArticleDevisMetre");
    G_frmMain().G_ListeTables.Add(Table("UnDessinPlan", noms_dessins), "UnDessinPlan");
    QTemporaryDir dossier;
    const QString chemin = QString(dossier.path() + "/METRE.csv").replace('/', '\\');
    const std::array<int, 16> tout{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const std::vector<Ecrivain> ecrivains = {
        {"CSV1", [&](const ProjetMetre& p, int s) { return TexteCSV1(p, s, tout); }},
        {"ALFAGEC", TexteAlfagec},
        {"EVOLUBAT", TexteEvolubat},
        {"UNIONMATERIAUX", TexteUnionMateriaux},
        {"RUBIS", TexteRubis},
        {"RUBISV2", TexteRubisV2},
        {"SEFOR", TexteSefor},
        {"DISTEL", TexteDistel},
        {"GESI", TexteGesi},
        {"OPENENTREPRISE", [](const ProjetMetre& p, int s) { return TexteOpenEntreprise(p, s, "S", "A", "T"); }},
        {"OPENPRO", [](const ProjetMetre& p, int) { return TexteOpenPro(p); }},
        {"CCL", TexteCCL},
        {"WINNMAT", TexteWinnmat},
        {"SESAME", TexteSesame},
        {"TOUTFAIRE", [](const ProjetMetre& p, int) { return TexteToutFaire(p); }},
        {"BATAPPLI", [](const ProjetMetre& p, int) { return TexteBatappli(p); }},
    };
    // The smaller size comes first and there are exactly two: the closing table reads entries 0
    // and 1 by position.
    const std::vector<int> tailles{10000, 100000};
    // writer × summed -> µs a line at each size
    std::vector<std::vector<double>> couts(ecrivains.size() * 2);
    std::vector<double> planchers;
    for (const int lignes : tailles) {
        // The internal key, then eleven values in the order of the simple names in champs; the ten
        // article lists and the ten drawing lists follow in that order too.
        QStringList valeurs{"0000001", "DV0001234", "05/03/25", "U", "Durand", "411", "Chantier", "1 rue", "Nantes",
                            "44000", "Agence", "P"};
        for (int n = 0; n < 10; ++n) {
            QList<QStringList> articles;
            for (int i = 0; i < lignes / 10; ++i) {
                // k numbers the articles across the ten lists. With 10,000 lines, list 3 and i =
                // 250 give k = 3250: drawing 1 + 12 = 13, reference REF250 (met once in each
                // list), quantity "2,5" and unit "U".
                const int k = n * (lignes / 10) + i;
                articles << QStringList{QString::number(1 + i * 50 / (lignes / 10)), QString("REF%1").arg(k % (lignes / 10)),
                                        QString("Article %1 l'été").arg(k), "Blanc", QString("%1,5").arg(k % 7),
                                        k % 3 ? "U" : "M2", "1,20", "2,40"};
            }
            valeurs << SousTable(noms_articles, articles);
        }
        for (int n = 0; n < 10; ++n) {
            QList<QStringList> dessins;
            // Each list reuses the ids 1 to 50, which the articles cite, but has its own chapters:
            // drawing 13 of list 3 is "Chapitre 163".
            for (int d = 1; d <= 50; ++d) dessins << QStringList{QString::number(d), QString("Chapitre %1").arg(d + 50 * n)};
            valeurs << SousTable(noms_dessins, dessins);
        }
        const QString texte = valeurs.join('\t');

        QElapsedTimer t;
        t.start();
        qsizetype cellules = 0;
        // The splits work on views, so the floor pays for finding the separators and building the
        // lists, not for copying text.
        for (QStringView champ : QStringView(texte).split(u'\t'))
            for (QStringView rangee : champ.split(u'|')) cellules += rangee.split(Sep).size();
        const double plancher = Secondes(t) * 1e6 / lignes;
        planchers.push_back(plancher);
        std::printf("%d lignes (%lld cellules), plancher %.2f µs par ligne\n", lignes, qlonglong(cellules), plancher);
        for (size_t e = 0; e < ecrivains.size(); ++e)
            for (const int somme : {0, -1}) {
                t.restart();
                // The project is decoded anew inside the timed part, so each writer bears the full
                // cost and gains nothing from the one before. p must also outlive Ecrit, which is
                // given a pointer to its origins.
                const ProjetMetre p(*projet, texte, true);
                const Sortie s = ecrivains[e].ecrit(p, somme);
                const bool ok = Ecrit(chemin, s, &p.Origines());
                const double us = Secondes(t) * 1e6 / lignes;
                // Two slots per writer: EVOLUBAT, at index 2, has slot 4 line by line and slot 5
                // summed. Each slot receives the small size, then the large one.
                couts[e * 2 + (somme ? 1 : 0)].push_back(us);
                std::printf("  %-18s %9.2f µs par ligne%s\n", (QString(ecrivains[e].nom) + (somme ? "C" : "")).toUtf8().constData(),
                            us, ok ? "" : " (échec)");
            }
    }
    std::printf("%-18s %12s %12s %10s %12s\n", "écrivain", "µs/l 10000", "µs/l 100000", "croissance", "x plancher");
    for (size_t e = 0; e < ecrivains.size(); ++e)
        for (const int somme : {0, 1}) {
            const std::vector<double>& c = couts[e * 2 + somme];
            // Going from 2.0 to 2.2 µs a line prints a growth of 1.10x. The last column compares
            // with the floor of the large size only.
            std::printf("%-18s %12.2f %12.2f %9.2fx %11.1fx\n",
                        (QString(ecrivains[e].nom) + (somme ? "C" : "")).toUtf8().constData(), c[0], c[1], c[1] / c[0],
                        c[1] / planchers[1]);
        }
    return 0;
}
