#pragma once
// Children of a trial: this same test program started on one child test, its settings
// passed in the environment; a child test exists only in such a process (TestEnfant.h).
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <csignal>
#include <memory>
#include <utility>
#include <vector>

#include <unistd.h>

namespace essais {

// The child leads a process group of its own, so that Tue takes with it every process it
// started (servers, browser helpers), which would otherwise keep its output open.
inline std::unique_ptr<QProcess> LanceEnfant(const QString& test, const std::vector<std::pair<QString, QString>>& env) {
    auto p = std::make_unique<QProcess>();
    p->setChildProcessModifier([] { ::setpgid(0, 0); });
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const auto& [cle, valeur] : env) e.insert(cle, valeur);
    p->setProcessEnvironment(e);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test});
    return p;
}

// SIGKILL to the child and everything it started.
inline void Tue(QProcess& p) {
    const pid_t pid = pid_t(p.processId());
    if (pid > 0) ::kill(-pid, SIGKILL);
}

} // namespace essais
