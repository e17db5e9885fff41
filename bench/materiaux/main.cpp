// A materials table of 100,000 rows by 30 columns and a WK file of 100,000 lines: the
// update (reading, indexing, applying, writing) beside reading and splitting both files raw
// (the floor), with the peak memory of each.
#include "bench/PicMemoire.h"
#include "core/Disque.h"
#include "exchange/MajMateriaux.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Both files get NbLignes lines. NbColonnes counts the internal key, so a table row is the key
// plus 29 fields.
constexpr int NbLignes = 100000, NbColonnes = 30;

using PicMemoire::Pic;
using PicMemoire::Remet;

} // namespace

// Writes both files untimed, then measures the raw splitting and the update once each, so a slow
// moment of the machine shows directly in the figures.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    const QString dossier = Disque::Programme(tmp.path());
    const char* noms[] = {"Reference", "Designation", "TopReappro", "TopAVS", "DateAVS", "PTTC", "PU", "PA",
                          "PromoPA", "Gamme", "CodeFourn", "Fournisseur", "Rayon", "SsRayon", "Type", "SsType",
                          "DateMajPrix", "DateMaj", "UserMaj", "ModeMaj"};
    {
        QStringList entete{"EnTeTe:ClE_InTeRnE"};
        for (const char* n : noms) entete << n;
        while (entete.size() < NbColonnes) entete << QStringLiteral("Autre%1").arg(entete.size());
        QStringList lignes{entete.join('\t')};
        QStringList maj;
        for (int i = 0; i < NbLignes; ++i) {
            QStringList c{QStringLiteral("%1").arg(i, 7, 10, QLatin1Char('0')), QStringLiteral("REF%1").arg(i)};
            while (c.size() < NbColonnes) c << QStringLiteral("valeur %1").arg(c.size());
            // Index 0 is the internal key, so c[6] falls under PTTC and c[20] under ModeMaj. One
            // row in ten, 10,000 in all, is marked CONFIRMER.
            c[6] = QStringLiteral("12,50");
            c[20] = i % 10 == 0 ? QStringLiteral("CONFIRMER") : QString();
            lignes << c.join('\t');
            // 7919 shares no factor with 100,000, so the lines name each reference exactly once,
            // out of table order: i = 13 gives 102,947, hence REF2947. The largest product, about
            // 792 million, still fits an int.
            maj << QStringList{QStringLiteral("REF%1").arg((i * 7919) % NbLignes), "Nouvelle designation", "O", "N",
                               "20250301", "13.40", "6.10", "5.90", "G", "CF", "Fournisseur", "Rayon", "SsRayon",
                               "Type", "SsType", "20250315"}
                       .join('\t');
        }
        Disque::EcritTexte(dossier + "\\table.txt", lignes.join("\r\n"));
        Disque::EcritTexte(dossier + "\\maj.txt", maj.join('\n') + '\n');
    }

    Remet();
    QElapsedTimer t;
    t.start();
    qsizetype cellules = 0;
    {
        const QString table = *Disque::LitTexte(dossier + "\\table.txt");
        const QString maj = *Disque::LitTexte(dossier + "\\maj.txt");
        for (const QString& l : table.split("\r\n")) cellules += l.split('\t').size();
        // The newline that closes maj.txt leaves an empty last line, which counts as one cell.
        for (const QString& l : maj.split('\n')) cellules += l.split('\t').size();
    }
    // The block has ended, so freeing the texts counts in the time, as it does for the update.
    const double brut = double(t.nsecsElapsed()) / 1e6, pic_brut = Pic();

    Remet();
    t.restart();
    {
        const QString table = *Disque::LitTexte(dossier + "\\table.txt");
        const QString maj = *Disque::LitTexte(dossier + "\\maj.txt");
        // The callback answers any list of references to confirm with an empty set, so the run
        // never waits on a user.
        const auto r = MajMateriaux::AppliqueWK(table, maj, ',', "27/12/26",
                                                [](const QList<ClassRefAConfirmer>&) { return QSet<QString>(); });
        if (r.issue != MajMateriaux::Issue::Applique) std::printf("the update applied nothing\n");
        // Overwrites the input table, so the floor has to be measured first to read the table as
        // generated.
        Disque::EcritTexte(dossier + "\\table.txt", r.table);
    }
    const double maj = double(t.nsecsElapsed()) / 1e6, pic_maj = Pic();
    std::printf("raw reading and splitting of both files (%lld cells)   %9.1f ms   peak %7.1f MiB\n",
                (long long)cellules, brut, pic_brut);
    std::printf("price update, files read and table written             %9.1f ms   peak %7.1f MiB\n", maj, pic_maj);
    return 0;
}
