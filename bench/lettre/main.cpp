// Benchmark of the opening of an RTF letter holding a table of N rows (three cells each):
// the letter box's load, next to two floors made in the same run (the file read and
// decoded, and a letter of the same text in plain paragraphs); then the letter window as the
// user opens it, from the click on the first client's "Courrier" cell of the running demo
// until the window is painted. Usage: bench_lettre [rows...] (5000 and 20000 by default).
#include "app/ModuleMain.h"
#include "app/frmMain.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "documents/ControlLettre.h"
#include "documents/frmLettre.h"
#include "grid/ControlTableur.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"
#include "platform/lettre/BoiteLettre.h"
#include "platform/lettre/RtfLettre.h"

#include "bench/CopieDossier.h"
#include "bench/ProgrammeDemo.h"
#include "bench/MessagesConsole.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

double Mediane(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

double Mediane(const std::function<void()>& travail, int fois) {
    std::vector<double> ms;
    for (int i = 0; i < fois; ++i) {
        QElapsedTimer t;
        t.start();
        travail();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    return Mediane(ms);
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

// A press and a release of the left button at the centre of a grid cell, as the window
// system gives them to the grid.
void CliqueCellule(GrilleFlex& g, int r, int c) {
    const QModelIndex i = g.model()->index(r - g.FixedRows(), c - g.FixedCols());
    g.scrollTo(i);
    QApplication::processEvents();
    const QPoint p = g.visualRect(i).center();
    const QPoint global = g.viewport()->mapToGlobal(p);
    QMouseEvent appui(QEvent::MouseButtonPress, p, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &appui);
    QMouseEvent relache(QEvent::MouseButtonRelease, p, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &relache);
}

struct Fenetre {
    std::vector<double> ms;
    int lignes_vues = -1;
};

// The first client's letter, written as the letter of n rows, opened by a click on its cell
// until the window is painted, fois times.
void MesureFenetre(frmMain& f, const QString& fichier, int n, int fois, Fenetre& r) {
    QFile sortie(fichier);
    if (!sortie.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    sortie.write(Lettre(n, true));
    sortie.close();
    ControlTableur& t = *f.ControlTableur1;
    const int colonne = t.G_Table->ListeAttribut.Item(QStringLiteral("Courrier"))->indice;
    for (int i = 0; i < fois; ++i) {
        QElapsedTimer chrono;
        bool vue = false;
        // Looks for the window until it shows; the looking ends with this function.
        auto guette = std::make_shared<std::function<void()>>();
        *guette = [suite = std::weak_ptr(guette), &chrono, &r, &vue] {
            if (auto* l = qobject_cast<frmLettre*>(QApplication::activeModalWidget()); l && l->isVisible()) {
                QApplication::processEvents();
                (void)l->grab();
                r.ms.push_back(chrono.nsecsElapsed() / 1e6);
                for (QTextFrame* c : l->Lettre->Lettre->document()->rootFrame()->childFrames())
                    if (auto* tableau = qobject_cast<QTextTable*>(c)) r.lignes_vues = tableau->rows();
                vue = true;
                l->reject();
                return;
            }
            QTimer::singleShot(1, [suite] {
                if (const auto f = suite.lock()) (*f)();
            });
        };
        QTimer::singleShot(0, [suite = std::weak_ptr(guette)] {
            if (const auto f = suite.lock()) (*f)();
        });
        chrono.start();
        CliqueCellule(*t.FlexGrid, 1, colonne);
        if (!vue) return;
    }
}

} // namespace

int main(int argc, char** argv) {
    ProgrammeDemo programme(argc, argv);
    std::vector<int> tailles;
    for (int i = 1; i < argc; ++i) tailles.push_back(std::atoi(argv[i]));
    if (tailles.empty()) tailles = {5000, 20000};

    std::vector<double> boites;
    for (const int n : tailles) {
        const QString chemin = programme.Dossier() + QStringLiteral("/lettre.rtf");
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
        boites.push_back(boite);
        std::printf("%d lignes (%lld octets), tableau lu : %d lignes\n", n, static_cast<long long>(rtf.size()), lignes_lues);
        std::printf("  lecture du fichier                %9.1f ms\n", lecture);
        std::printf("  même texte en paragraphes (Lis)   %9.1f ms\n", paragraphes);
        std::printf("  tableau (Lis)                     %9.1f ms\n", document);
        std::printf("  ouverture dans la lettre          %9.1f ms\n", boite);
    }

    // The letter window of the running demo, from the click until painted.
    const QString appli = programme.Dossier() + "/appli";
    if (!CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo"), appli)) {
        std::fprintf(stderr, "copie de la démo impossible\n");
        return 1;
    }
    std::vector<Fenetre> fenetres(tailles.size());
    bool ouverte = false;
    ModuleMain::AuDemarrage = [&](frmMain& f) {
        QTimer::singleShot(0, &f, [&] {
            // The window takes its size first, as the user sees it.
            QElapsedTimer attente;
            attente.start();
            while (attente.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 10);
            ouverte = G_frmMain().AfficheTable(QStringLiteral("Clients"), false, false, false) && f.ControlTableur1;
            QApplication::processEvents();
            for (size_t k = 0; ouverte && k < tailles.size(); ++k)
                MesureFenetre(f, appli + "/Donnees/Documents/D0001270.rtf", tailles[k], tailles[k] > 10000 ? 3 : 5,
                              fenetres[k]);
            f.close();
        });
    };
    QDir::setCurrent(appli);
    ModuleMain::Main({appli + "/quorvantalis"});
    bool ok = ouverte;
    for (size_t k = 0; k < tailles.size(); ++k) {
        const Fenetre& w = fenetres[k];
        if (w.ms.empty() || w.lignes_vues != tailles[k]) {
            std::fprintf(stderr, "fenêtre de la lettre de %d lignes manquée (%d lignes vues)\n", tailles[k], w.lignes_vues);
            ok = false;
            continue;
        }
        std::printf("%d lignes: fenêtre de la lettre, du clic jusqu'à peinte  min %8.1f ms   médiane %8.1f ms\n",
                    tailles[k], *std::min_element(w.ms.begin(), w.ms.end()), Mediane(w.ms));
        std::printf("  fenêtre / ouverture dans la lettre: %.2f\n", Mediane(w.ms) / boites[k]);
    }
    return ok ? 0 : 1;
}
