// Benchmark of the opening of an RTF letter holding a table of N rows (three cells each),
// the way the letter window opens it (the letter box's load), next to two floors made in
// the same run: the file read and decoded, and a letter of the same text in plain
// paragraphs. Usage: bench_lettre [rows...] (5000 and 20000 by default).
#include "platform/lettre/BoiteLettre.h"
#include "platform/lettre/RtfLettre.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double Mediane(const std::function<void()>& travail, int fois) {
    std::vector<double> ms;
    for (int i = 0; i < fois; ++i) {
        QElapsedTimer t;
        t.start();
        travail();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The RTF of a letter: a title, then the rows as a table or as paragraphs.
QByteArray Lettre(int lignes, bool tableau) {
    QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\n{\\pard\\b Devis n\\'b0 12\\par}\n";
    for (int i = 0; i < lignes; ++i) {
        const QByteArray n = QByteArray::number(i);
        if (tableau)
            r += "\\trowd\\trgaph70\\cellx2000\\cellx6000\\cellx8000\n\\pard\\intbl R" + n + "\\cell\\pard\\intbl D\\'e9signation " +
                 n + "\\cell\\pard\\intbl " + n + ",50 \\'80\\cell\\row\n";
        else
            r += "\\pard R" + n + " D\\'e9signation " + n + " " + n + ",50 \\'80\\par\n";
    }
    return r + "}\n";
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> tailles;
    for (int i = 1; i < argc; ++i) tailles.push_back(std::atoi(argv[i]));
    if (tailles.empty()) tailles = {5000, 20000};
    QTemporaryDir dossier;
    for (const int n : tailles) {
        const QString chemin = dossier.path() + QStringLiteral("/lettre.rtf");
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write(Lettre(n, true));
        f.close();
        const QString plat = QString::fromLatin1(Lettre(n, false));
        QString rtf;
        const int fois = n > 10000 ? 3 : 5;
        const double lecture = Mediane([&] {
            QFile l(chemin);
            l.open(QIODevice::ReadOnly);
            rtf = QStringDecoder("windows-1252").decode(l.readAll());
        }, fois);
        const double paragraphes = Mediane([&] {
            QTextDocument d;
            RtfLettre::Lis(plat, d);
        }, fois);
        int lignes_lues = 0;
        const double document = Mediane([&] {
            QTextDocument d;
            RtfLettre::Lis(rtf, d);
            for (QTextFrame* c : d.rootFrame()->childFrames())
                if (auto* t = qobject_cast<QTextTable*>(c)) lignes_lues = t->rows();
        }, fois);
        const double boite = Mediane([&] {
            BoiteLettre b;
            b.resize(800, 600);
            b.ChargeRtf(rtf);
        }, fois);
        std::printf("%d lignes (%lld octets), tableau lu : %d lignes\n", n, static_cast<long long>(rtf.size()), lignes_lues);
        std::printf("  lecture du fichier                %9.1f ms\n", lecture);
        std::printf("  même texte en paragraphes (Lis)   %9.1f ms\n", paragraphes);
        std::printf("  tableau (Lis)                     %9.1f ms\n", document);
        std::printf("  ouverture dans la lettre          %9.1f ms\n", boite);
    }
    return 0;
}
