#pragma once
// Children of a trial: this same test program started on one child test, its settings
// passed in the environment. A child test skips itself when started without them.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace essais {

inline std::unique_ptr<QProcess> LanceEnfant(const QString& test, const std::vector<std::pair<QString, QString>>& env) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const auto& [cle, valeur] : env) e.insert(cle, valeur);
    p->setProcessEnvironment(e);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test});
    return p;
}

} // namespace essais
