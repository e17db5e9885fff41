#pragma once
// Trees of files for the cabinet tests, read back whole, and the outside tools that read
// our cabinets or write theirs.
#include "tests/support/TestSupport.h"

// GLib names a member "signals", which Qt defines as a word of its own.
#pragma push_macro("signals")
#undef signals
#include <libgcab.h>
#pragma pop_macro("signals")
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace cabinet_test {

// Every file (relative path -> bytes) and every folder ("path/") under a local folder.
inline QMap<QString, QByteArray> Arbre(const QString& racine) {
    QMap<QString, QByteArray> arbre;
    const std::function<void(const QString&)> lit = [&](const QString& rel) {
        QDir d(rel.isEmpty() ? racine : racine + '/' + rel);
        for (const QFileInfo& f : d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System)) {
            const QString r = rel.isEmpty() ? f.fileName() : rel + '/' + f.fileName();
            if (f.isDir() && !f.isSymLink()) {
                arbre.insert(r + '/', {});
                lit(r);
            } else {
                QFile fichier(f.absoluteFilePath());
                arbre.insert(r, fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("?lien"));
            }
        }
    };
    lit(QString());
    return arbre;
}

inline void Pose(const QString& racine, const QMap<QString, QByteArray>& fichiers) {
    for (auto it = fichiers.begin(); it != fichiers.end(); ++it) {
        const QString chemin = racine + '/' + it.key();
        if (it.key().endsWith('/')) {
            QDir().mkpath(chemin);
            continue;
        }
        QDir().mkpath(QFileInfo(chemin).path());
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << chemin.toStdString();
        f.write(it.value());
    }
}

// An outside tool the tests need: scripts/setup.sh installs it, and its absence fails.
inline QString Outil(const char* nom) {
    const QString chemin = QStandardPaths::findExecutable(QString::fromLatin1(nom));
    EXPECT_FALSE(chemin.isEmpty()) << nom << " est absent : lancez scripts/setup.sh";
    return chemin;
}

struct Sortie {
    int code = -1;
    QString texte;
};
inline Sortie Lance(const QString& programme, const QStringList& args, const QString& dossier = QString()) {
    QProcess p;
    if (!dossier.isEmpty()) p.setWorkingDirectory(dossier);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programme, args);
    if (!p.waitForFinished(120000)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

// A cabinet written by libgcab itself under the given stored names, whatever a file system
// could hold.
inline void CabinetBrut(const QString& chemin, const QList<QPair<QString, QByteArray>>& entrees) {
    GCabCabinet* cab = gcab_cabinet_new();
    GCabFolder* dossier = gcab_folder_new(GCAB_COMPRESSION_MSZIP);
    for (const auto& [nom, octets] : entrees) {
        GBytes* b = g_bytes_new(octets.constData(), size_t(octets.size()));
        GCabFile* f = gcab_file_new_with_bytes(nom.toUtf8().constData(), b);
        ASSERT_TRUE(gcab_folder_add_file(dossier, f, FALSE, nullptr, nullptr));
        g_object_unref(f);
        g_bytes_unref(b);
    }
    ASSERT_TRUE(gcab_cabinet_add_folder(cab, dossier, nullptr));
    GFile* sortie = g_file_new_for_path(QFile::encodeName(chemin).constData());
    GFileOutputStream* flux = g_file_replace(sortie, nullptr, FALSE, G_FILE_CREATE_NONE, nullptr, nullptr);
    ASSERT_TRUE(flux);
    ASSERT_TRUE(gcab_cabinet_write_simple(cab, G_OUTPUT_STREAM(flux), nullptr, nullptr, nullptr, nullptr));
    g_output_stream_close(G_OUTPUT_STREAM(flux), nullptr, nullptr);
    g_object_unref(flux);
    g_object_unref(sortie);
    g_object_unref(dossier);
    g_object_unref(cab);
}

} // namespace cabinet_test
