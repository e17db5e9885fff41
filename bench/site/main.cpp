// A table of 100,000 rows through the JavaScript data writer and the PHP insert writer,
// next to the floor (reading the rows and joining them again) and to `node --check` of the
// written file, in the same run.
#include "core/Codec.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassTable.h"
#include "web/OutilsPHP.h"
#include "web/OutilsSCRIPT.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

double Secondes(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

void Ecrit(const QString& chemin, const QStringList& lignes) {
    QFile f(chemin);
    // Every line ends with CR LF, the last one included. The file closes when f leaves scope, so
    // its content is flushed before node reads it.
    if (f.open(QIODevice::WriteOnly)) f.write(Codec::VersAnsi(lignes.join("\r\n") + "\r\n"));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    auto table = std::make_shared<ClassTable>();
    table->NomTable = "Produits";
    table->CreerCleInterne();
    for (const char* nom : {"Reference", "Designation", "Prix", "Stock", "Maj", "Notes"}) {
        auto a = std::make_shared<ClassAttribut>();
        a->Nom = nom;
        a->TypeAttr = QString(nom) == "Prix" || QString(nom) == "Stock" ? "NUMERIQUE" : "CHAINE";
        // Count is read before Add, so the number is one past the attributes already listed. The
        // names above must stay in the order of the cells that follow the key in each row below.
        a->indice = short(table->ListeAttribut.Count() + 1);
        a->DescInternet->DansBDscript = true;
        table->ListeAttribut.Add(a, nom);
    }
    // Both writers are passed the name "Produits" and no table object, so the table is listed
    // under that name before they run.
    G_frmMain().G_ListeTables.Add(table, table->NomTable);
    QStringList rangs;
    // Row 1000 holds 0001000, REF1000, Article "1000" l'été, 3,50 (1000 % 997 = 3) and 0 (1000 %
    // 50). Quotes, apostrophe, accent and semicolon give the writers more than plain text to
    // handle.
    for (int i = 1; i <= 100000; ++i)
        rangs << QString("%1\tREF%2\tArticle \"%2\" l'été\t%3,50\t%4\t01/02/2026\tnote;suite").arg(i, 7, 10, QChar('0')).arg(i)
                     .arg(i % 997).arg(i % 50);
    const QString lignes = rangs.join("\r\n");
    QTemporaryDir dossier;

    QElapsedTimer t;
    t.start();
    QStringList plancher;
    for (const QString& l : lignes.split("\r\n")) plancher << l.split('\t').join('\t');
    const double s_plancher = Secondes(t);

    Collection<QString> tables;
    QStringList js;
    t.restart();
    OutilsSCRIPT::GeneDonneesTableScript("Produits", lignes, js, tables, nullptr);
    const double s_js = Secondes(t);
    Ecrit(dossier.path() + "/donnees.js", js);

    QStringList php;
    Collection<QString> tables_php;
    t.restart();
    OutilsPHP::GeneDonneesTablePhp("Produits", lignes, php, tables_php, nullptr);
    const double s_php = Secondes(t);

    t.restart();
    QProcess node;
    node.start("node", {"--check", dossier.path() + "/donnees.js"});
    // waitForFinished is false when node cannot start or still runs after 300 seconds; the exit
    // code is read only once the process has finished.
    const bool ok = node.waitForFinished(300000) && node.exitCode() == 0;
    const double s_node = Secondes(t);

    std::printf("100000 lignes, %lld lignes JS, %lld lignes PHP\n", qlonglong(js.size()), qlonglong(php.size()));
    std::printf("plancher (lecture et recomposition)  %.3f s\n", s_plancher);
    std::printf("données JavaScript                   %.3f s\n", s_js);
    std::printf("script INIT_ PHP                     %.3f s\n", s_php);
    std::printf("node --check du fichier              %.3f s%s\n", s_node, ok ? "" : " (échec)");
    return ok ? 0 : 1;
}
