/*
 * Loads Qt's French catalogue into a translator owned by the application object, and installs it
 * once.
 */
#include "platform/fenetres/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Plateforme {

bool ChargeTraductionsQt() {
    static QTranslator* traducteur = nullptr;
    if (traducteur) return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    // "qt_fr" gathers the translations of every Qt module installed.
    if (!t->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qt"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    // Kept only after a successful load: after a failure it stays null, and the next call tries
    // again.
    traducteur = t;
    return true;
}

} // namespace Plateforme
