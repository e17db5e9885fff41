#pragma once
// Reading files back with the outside readers (unrtf, LibreOffice headless, ...). A reader
// that is missing fails the test, naming its package: scripts/setup.sh installs them all.
#include "tests/support/Pairs.h"

#include <QProcess>
#include <utility>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace LectureExterne {

// The Debian package of each reader the tests use.
inline const char* Paquet(const QString& programme) {
    static const std::pair<const char*, const char*> paquets[] = {
        {"unrtf", "unrtf"},           {"soffice", "libreoffice-writer-nogui"},
        {"pdftotext", "poppler-utils"}, {"chromium-headless-shell", "chromium-headless-shell"},
        {"chromium", "chromium"},     {"zbarimg", "zbar-tools"},
        {"xmllint", "libxml2-utils"}, {"python3", "python3"},
        {"cupsd", "cups"},            {"lpadmin", "cups-client"},
        {"lp", "cups-client"},        {"node", "nodejs"}};
    for (const auto& [nom, paquet] : paquets)
        if (programme == QLatin1String(nom)) return paquet;
    return "see scripts/setup.sh";
}

// True when the reader is there; otherwise the test has failed.
inline bool Present(const QString& programme) { return Pairs::Present(programme, Paquet(programme)); }

// unrtf --text: the text after its "-----------------" header line (unrtf writes a "?" for
// what is beyond ASCII); with html, its HTML (such characters as entities).
inline QString ParUnrtf(const QString& fichier, bool html = false) {
    QProcess p;
    p.start(QStringLiteral("unrtf"), {html ? QStringLiteral("--html") : QStringLiteral("--text"), fichier});
    if (!p.waitForFinished(60000)) return QStringLiteral("<unrtf: no answer>");
    const QString sortie = QString::fromLatin1(p.readAllStandardOutput());
    if (html) return sortie;
    const qsizetype i = sortie.indexOf(QLatin1String("-----------------\n"));
    return i < 0 ? sortie : sortie.mid(i + 18);
}

// soffice --headless --convert-to txt, in a private profile; the text as UTF-8.
inline QString ParLibreOffice(const QString& fichier) {
    QTemporaryDir dossier;
    QProcess p;
    p.start(QStringLiteral("soffice"),
            {QStringLiteral("-env:UserInstallation=file://") + dossier.path() + QStringLiteral("/profil"),
             QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
             QStringLiteral("--outdir"), dossier.path(), fichier});
    if (!p.waitForFinished(180000)) return QStringLiteral("<soffice: no answer>");
    const QString base = QFileInfo(fichier).completeBaseName();
    QFile f(dossier.path() + u'/' + base + QStringLiteral(".txt"));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<soffice: no text> ") + QString::fromUtf8(p.readAllStandardError());
    QString t = QString::fromUtf8(f.readAll());
    if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

} // namespace LectureExterne
