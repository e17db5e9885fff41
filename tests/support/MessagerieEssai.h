#pragma once
// A private desktop for xdg-open: its "mailto" handler is a script that records the link
// it is given. The environment is put back when the object goes.
#include "tests/support/Attente.h"

#include <QDir>
#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <optional>

class MessagerieEssai {
public:
    MessagerieEssai() {
        recu = d.path() + "/recu.txt";
        QDir().mkpath(d.path() + "/data/applications");
        QDir().mkpath(d.path() + "/config");
        Ecrit(d.path() + "/messagerie.sh", "#!/bin/sh\nprintf '%s' \"$1\" > '" + recu.toUtf8() + ".tmp' && mv '" +
                                               recu.toUtf8() + ".tmp' '" + recu.toUtf8() + "'\n");
        QFile::setPermissions(d.path() + "/messagerie.sh", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Ecrit(d.path() + "/data/applications/messagerie-essai.desktop",
              "[Desktop Entry]\nType=Application\nName=Messagerie\nExec=" + d.path().toUtf8() +
                  "/messagerie.sh %u\nMimeType=x-scheme-handler/mailto;\n");
        Ecrit(d.path() + "/config/mimeapps.list",
              "[Default Applications]\nx-scheme-handler/mailto=messagerie-essai.desktop\n");
        for (const QByteArray& n : noms)
            avant.append(qEnvironmentVariableIsSet(n) ? std::optional<QByteArray>(qgetenv(n)) : std::nullopt);
        qputenv("XDG_DATA_HOME", (d.path() + "/data").toUtf8());
        qputenv("XDG_CONFIG_HOME", (d.path() + "/config").toUtf8());
        qputenv("XDG_DATA_DIRS", (d.path() + "/data").toUtf8());
        qputenv("XDG_CONFIG_DIRS", (d.path() + "/config").toUtf8());
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("DESKTOP_SESSION");
        qunsetenv("BROWSER");
        // xdg-open asks the desktop's handlers only when a display is named.
        qputenv("DISPLAY", ":99");
    }
    ~MessagerieEssai() { RemetEnvironnement(); }

    // The link the mail program got, waiting for it a while; nullopt when it never came.
    std::optional<QByteArray> Recu() {
        for (QDeadlineTimer fin(DelaiAttente); !QFile::exists(recu) && !fin.hasExpired();) QThread::msleep(50);
        RemetEnvironnement();
        QFile f(recu);
        if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
        return f.readAll();
    }

private:
    static void Ecrit(const QString& chemin, const QByteArray& texte) {
        QFile f(chemin);
        if (f.open(QIODevice::WriteOnly)) f.write(texte);
    }
    void RemetEnvironnement() {
        for (int i = 0; i < noms.size() && i < avant.size(); ++i) {
            if (avant[i]) qputenv(noms[i], *avant[i]);
            else qunsetenv(noms[i]);
        }
        avant.clear();
    }

    QTemporaryDir d;
    QString recu;
    const QList<QByteArray> noms = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS",
                                    "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "DISPLAY", "BROWSER"};
    QList<std::optional<QByteArray>> avant;
};
