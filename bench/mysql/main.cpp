// 1. FiltrerFichierBD on a 100,000-row table file, next to the floor (the raw read and the
// split into lines and cells) and to awk filtering the same column.
// 2. GeneDossierPiecesJointes over 10,000 pictures (or the number given), next to cp of them.
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "web/ControlBD_MySql.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

double Secondes(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

// Only the field named Photo takes type_photo, the others being plain text. The folder "Donnees"
// is the one under which Pieces puts its pictures.
std::shared_ptr<ClassTable> Table(const QStringList& champs, const QString& type_photo) {
    auto t = std::make_shared<ClassTable>();
    t->NomTable = "Produits";
    t->dossier = "Donnees";
    t->CreerCleInterne();
    for (const QString& c : champs) {
        auto a = std::make_shared<ClassAttribut>();
        a->Nom = c;
        a->TypeAttr = c == "Photo" ? type_photo : QStringLiteral("CHAINE");
        a->indice = short(t->ListeAttribut.Count() + 1);
        t->ListeAttribut.Add(a, c);
    }
    return t;
}

// Times three readings of the same source file, one after the other: the program's filter, the raw
// split, then awk.
void Filtre(const QString& d) {
    const char* villes[] = {"Nantes", "Rennes", "Angers", "Brest", "Tours"};
    QByteArray texte = "EnTeTe:ClE_InTeRnE\tReference\tDesignation\tVille\tPrix\tPhoto";
    // %1 and %2 each fill two places, so the first row is 0000001, R0, "Article numéro 0 de la
    // gamme", Nantes, 0,50, 0000001. Nantes comes back every five rows, which leaves 20,000 rows
    // to keep.
    for (int i = 0; i < 100000; ++i)
        texte += QString("\r\n%1\tR%2\tArticle numéro %2 de la gamme\t%3\t%4,50\t%1")
                     .arg(i + 1, 7, 10, QChar('0'))
                     .arg(i)
                     .arg(villes[i % 5])
                     .arg(i % 1000)
                     .toLatin1();
    const QString source = d + "/source", sortie = d + "/sortie";
    QFile f(source);
    f.open(QIODevice::WriteOnly);
    f.write(texte);
    f.close();
    QElapsedTimer t;
    t.start();
    ControlBD_MySql::FiltrerFichierBD(Disque::Programme(source), "Ville=Nantes", Disque::Programme(sortie));
    const double filtre = Secondes(t);
    t.restart();
    const QString lu = Codec::DepuisAnsi(*Disque::LitOctets(Disque::Programme(source)));
    qsizetype cellules = 0;
    // With six cells a line, header included, the count printed should be 600,006.
    for (const QStringView ligne : QStringView(lu).split(QStringLiteral("\r\n"))) cellules += ligne.split('\t').size();
    const double plancher = Secondes(t);
    t.restart();
    QProcess awk;
    awk.setStandardOutputFile(d + "/awk");
    // NR==1 keeps the header, and Ville is field 4 because the key is field 1. awk cuts lines at
    // the newline alone, so the carriage return stays on the last field and does not disturb the
    // test.
    awk.start("awk", {"-F\t", "NR==1 || $4==\"Nantes\"", source});
    // -1 waits without a time limit, so the figure covers the whole process, its start included.
    awk.waitForFinished(-1);
    const double a = Secondes(t);
    std::printf("FiltrerFichierBD, 100000 rows: %.3f s; floor (read and split, %lld cells): %.3f s; awk: %.3f s\n",
                filtre, static_cast<long long>(cellules), plancher, a);
    std::fflush(stdout);
}

// Writes n pictures and a put file with one row for each, untimed, then times the program's work
// on them and a plain copy by cp.
void Pieces(const QString& d, int n) {
    G_frmMain().G_AppPath = Disque::Programme(d);
    QDir().mkpath(d + "/Donnees/Photos");
    QByteArray lignes = "EnTeTe:ClE_InTeRnE\tReference\tPhoto";
    // Filler bytes, not a real image: the files have the name and size of pictures, but there is
    // nothing in them to decode.
    const QByteArray image(20000, 'j');
    for (int i = 0; i < n; ++i) {
        // The key is padded to seven digits and shared by both sides: the first file is
        // P0000001.jpg, while its row holds 0000001 in Photo, without the P or the extension.
        const QString cle = QString("%1").arg(i + 1, 7, 10, QChar('0'));
        QFile f(d + "/Donnees/Photos/P" + cle + ".jpg");
        f.open(QIODevice::WriteOnly);
        f.write(image);
        lignes += "\r\n" + cle.toLatin1() + "\tR\t" + cle.toLatin1();
    }
    QFile put(d + "/put");
    put.open(QIODevice::WriteOnly);
    put.write(lignes);
    put.close();
    const auto table = Table({"Reference", "Photo"}, "PHOTO:400;300");
    QElapsedTimer t;
    t.start();
    ControlBD_MySql::GeneDossierPiecesJointes(*table, Disque::Programme(d + "/put"), "Photo");
    const double gene = Secondes(t);
    QDir().mkpath(d + "/copie");
    t.restart();
    QProcess cp;
    // The folder reaches the shell as $0. It is quoted, so a space in the path does no harm, while
    // the star stays outside the quotes for the shell to expand.
    cp.start("sh", {"-c", "cp \"$0\"/Donnees/Photos/* \"$0\"/copie/", d});
    cp.waitForFinished(-1);
    const double c = Secondes(t);
    std::printf("GeneDossierPiecesJointes, %d pictures: %.3f s; cp of them: %.3f s\n", n, gene, c);
}

} // namespace

// The two measures work in separate temporary folders, removed at the end. An argument that is not
// a number gives 0 pictures, as atoi does.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir d1, d2;
    Filtre(d1.path());
    std::fflush(stdout);
    // The number of pictures: 10,000 unless given.
    Pieces(d2.path(), argc > 1 ? std::atoi(argv[1]) : 10000);
    return 0;
}
