#pragma once
// What a benchmark that runs the main window on a copy of the demo sets up around its
// application object: the settings in a temporary folder of its own, the offscreen platform
// unless one is given, messages answered on the console (no to questions), the program's
// start-up, and the platform's notes (offscreen lacks raise()...) kept out of its output.
#include "app/ModuleMain.h"
#include "platform/Messages.h"

#include "bench/MessagesConsole.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

class ProgrammeDemo {
public:
    ProgrammeDemo(int& argc, char** argv)
        : m_reglages(Reglages(m_dossier)), m_app(argc, argv), m_messages(Plateforme::Reponse::Non) {
        Plateforme::InstalleServiceMessages(&m_messages);
        ModuleMain::PrepareApplication();
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
    // The run's own folder.
    QString Dossier() const { return m_dossier.path(); }

private:
    static bool Reglages(const QTemporaryDir& dossier) {
        QDir().mkpath(dossier.path() + "/reglages");
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dossier.path() + "/reglages");
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }

    QTemporaryDir m_dossier;
    bool m_reglages;
    QApplication m_app;
    MessagesConsole m_messages;
};
