#pragma once
// Reading an RTF file back with the outside readers (unrtf, LibreOffice headless). A reader
// that is missing fails the test under CI and skips it elsewhere.
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace LectureExterne {

inline bool Present(const QString& programme) {
    if (!QStandardPaths::findExecutable(programme).isEmpty()) return true;
    if (qEnvironmentVariable("CI") == QLatin1String("true"))
        ADD_FAILURE() << programme.toStdString() << " is missing (scripts/setup.sh installs it)";
    return false;
}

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
