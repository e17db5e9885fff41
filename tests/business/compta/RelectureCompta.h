#pragma once
// An entries file read back by Python's csv module (Windows-1252, TAB): every line has the
// layout's field count, and debits equal credits per piece and over the file.
#include <QProcess>
#include "tests/support/Pairs.h"
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

namespace RelectureCompta {

inline const char* Script = R"(
import csv, sys
from collections import defaultdict
chemin, fmt = sys.argv[1], sys.argv[2]
lay = {"EBP": (8, 3, 5, 6, 1), "CIEL": (8, 3, 5, 6, 1), "CEGID": (10, 5, 7, 8, 1), "COALA": (8, 3, 5, 6, 0)}
def nombre(t):
    return round(float(t.replace("\xa0", "").replace(",", ".")) * 100)
with open(chemin, encoding="cp1252", newline="") as f:
    lignes = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE, lineterminator="\r\n"))
n, piece, deb, cre, entete = lay.get(fmt, (7, None, None, None, 0))
lignes = lignes[entete:]
pieces = defaultdict(lambda: [0, 0])
total = [0, 0]
for l in lignes:
    if len(l) != n:
        print("champs", len(l), l); sys.exit(1)
    if piece is None:
        d, c = (nombre(l[6]), 0) if l[5] == "D" else (0, nombre(l[6]))
        k = ""
    else:
        d, c, k = nombre(l[deb]), nombre(l[cre]), l[piece]
    pieces[k][0] += d; pieces[k][1] += c
    total[0] += d; total[1] += c
for k, (d, c) in pieces.items():
    if piece is not None and d != c:
        print("piece", k, d, c); sys.exit(1)
if total[0] != total[1]:
    print("total", total); sys.exit(1)
print("ok", len(lignes))
)";

// "ok <lines>" when the file holds; else what failed.
inline QString Verifie(const QString& fichier, const QString& format) {
    if (!Pairs::Present("python3", "python3")) return QStringLiteral("no python3");
    QProcess p;
    p.start("python3", {"-c", Script, fichier, format});
    if (!p.waitForFinished(60000)) return QStringLiteral("no answer");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed() + QString::fromUtf8(p.readAllStandardError());
}

} // namespace RelectureCompta
