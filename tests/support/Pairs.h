#pragma once
// The outside programs the tests talk to or read their results back with. scripts/setup.sh
// installs every one of them, so a missing one is a broken machine: the test that needs it
// fails, naming the program and its Debian package, in CI and out of it.
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>
#include <string>

namespace Pairs {

// The program's path, found on PATH or in the system folders a user's PATH may lack (the
// servers are in sbin); empty, with the test failed, when it is nowhere.
inline QString Programme(const QString& nom, const char* paquet) {
    QString chemin = QStandardPaths::findExecutable(nom);
    if (chemin.isEmpty())
        chemin = QStandardPaths::findExecutable(nom, {QStringLiteral("/usr/local/sbin"), QStringLiteral("/usr/sbin"),
                                                      QStringLiteral("/sbin")});
    if (chemin.isEmpty())
        ADD_FAILURE() << nom.toStdString() << " is missing: scripts/setup.sh installs it (package " << paquet << ")";
    return chemin;
}

inline bool Present(const QString& nom, const char* paquet) { return !Programme(nom, paquet).isEmpty(); }

} // namespace Pairs
