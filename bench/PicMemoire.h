#pragma once
// The peak resident memory of a benchmark, read from the process's status, and what the
// resident memory is made of, read from its mappings.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace PicMemoire {

// The peak so far (since the last Remet), in MiB.
inline double Pic() {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// Starts a new peak from the memory in use now.
inline void Remet() {
    QFile f("/proc/self/clear_refs");
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// The resident memory by kind of mapping, in MiB: the allocator's memory (in use and free
// but kept), other anonymous memory, each of the largest files mapped (libraries, fonts),
// the rest of the files together.
struct Repartition {
    double anonyme = 0;
    double tas_utilise = 0;
    double tas_libre = 0;
    // Per file: resident, and of that written by the process (relocations, its data).
    struct Fichier {
        QString nom;
        double rss = 0;
        double ecrit = 0;
    };
    std::vector<Fichier> fichiers;
    double total = 0;
};

inline Repartition Repartit(size_t Nombre = 6) {
    Repartition r;
    QFile f("/proc/self/smaps");
    if (!f.open(QIODevice::ReadOnly)) return r;
    QString nom;
    std::vector<Repartition::Fichier> par_fichier;
    Repartition::Fichier* courant = nullptr;
    for (const QByteArray& l : f.readAll().split('\n')) {
        if (l.isEmpty()) continue;
        // A mapping's first line: address range, rights, offset, device, inode, path.
        if (std::isxdigit(static_cast<unsigned char>(l[0])) && l.contains('-') && !l.contains(':' + QByteArray(" "))) {
            const QList<QByteArray> champs = l.simplified().split(' ');
            nom = champs.size() > 5 ? QString::fromLocal8Bit(champs.mid(5).join(' ')) : QString();
            courant = nullptr;
            if (!nom.isEmpty() && !nom.startsWith('[')) {
                const QString court = nom.section('/', -1);
                auto it = std::find_if(par_fichier.begin(), par_fichier.end(), [&](const auto& p) { return p.nom == court; });
                if (it == par_fichier.end()) it = par_fichier.insert(par_fichier.end(), {court, 0, 0});
                courant = &*it;
            }
            continue;
        }
        const auto mo = [&l](int debut) { return l.mid(debut).trimmed().split(' ').value(0).toDouble() / 1024; };
        if (l.startsWith("Rss:")) {
            r.total += mo(4);
            if (courant) courant->rss += mo(4);
            else r.anonyme += mo(4);
        } else if (courant && l.startsWith("Private_Dirty:")) {
            courant->ecrit += mo(14);
        }
    }
    const struct mallinfo2 m = mallinfo2();
    r.tas_utilise = double(m.uordblks + m.hblkhd) / 1048576.0;
    r.tas_libre = double(m.fordblks) / 1048576.0;
    std::sort(par_fichier.begin(), par_fichier.end(), [](const auto& a, const auto& b) { return a.rss > b.rss; });
    Repartition::Fichier reste{QStringLiteral("(autres fichiers)"), 0, 0};
    for (size_t i = 0; i < par_fichier.size(); ++i) {
        if (i < Nombre) {
            r.fichiers.push_back(par_fichier[i]);
        } else {
            reste.rss += par_fichier[i].rss;
            reste.ecrit += par_fichier[i].ecrit;
        }
    }
    r.fichiers.push_back(reste);
    return r;
}

inline void AfficheRepartition(const char* quand, const Repartition& r) {
    std::printf("  mémoire résidente %s: %.1f Mo\n", quand, r.total);
    std::printf("    anonyme %.1f Mo (allocateur: %.1f en usage, %.1f libres gardés)\n", r.anonyme, r.tas_utilise,
                r.tas_libre);
    for (const Repartition::Fichier& f : r.fichiers)
        std::printf("    %-40s %7.1f Mo (dont %.1f écrits)\n", f.nom.toLocal8Bit().constData(), f.rss, f.ecrit);
}

} // namespace PicMemoire
