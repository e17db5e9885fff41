/*
 * Answers questions about the user, the machine and its locale, each time from the environment,
 * the settings store or the system, with nothing cached here. FormatDateCourte is the one source
 * of the date pattern: DateEnTexte and ParamRegional both go through it, so a stored pattern
 * overrides the locale in all three.
 */
#include "platform/Systeme.h"

#include "platform/Reglages.h"

#include <QSysInfo>
#include <QLocale>
#include <QThread>
#include <QtGlobal>

#include <malloc.h>
#include <pwd.h>
#include <unistd.h>

namespace Plateforme::Systeme {

QString NomUtilisateur() {
    const QString user = qEnvironmentVariable("USER");
    if (!user.isEmpty()) return user;
    if (const passwd* pw = getpwuid(geteuid())) return QString::fromLocal8Bit(pw->pw_name);
    return QString();
}

QString NomOrdinateur() {
    const QString nom = qEnvironmentVariable("ComputerName");
    if (!nom.isEmpty()) return nom;
    return QSysInfo::machineHostName();
}

QString FormatDateCourte() {
    const QString regle = Reglages::Lit(QString(), QStringLiteral("Regional"), QStringLiteral("FormatDateCourte"));
    if (!regle.isEmpty()) return regle;
    return QLocale::system().dateFormat(QLocale::ShortFormat);
}

QString DateEnTexte(const QDate& date) { return QLocale::system().toString(date, FormatDateCourte()); }

QString ParamRegional(ParametreRegional parametre) {
    const QLocale l = QLocale::system();
    switch (parametre) {
    case ParametreRegional::SeparateurDecimal: return l.decimalPoint();
    case ParametreRegional::SeparateurMilliers: return l.groupSeparator();
    case ParametreRegional::NomPays: return QLocale::territoryToString(l.territory());
    case ParametreRegional::NomLangueNatif: return l.nativeLanguageName();
    case ParametreRegional::FormatDateCourte: return FormatDateCourte();
    }
    return QString();
}

// A negative time becomes 0; cast to unsigned as it is, it would turn into a very long sleep.
void Pause(int millisecondes) { QThread::msleep(static_cast<unsigned long>(qMax(0, millisecondes))); }

void RegleAllocateur() {
    // glibc's own ceiling for its moving threshold on 64 bits, and twice it for the trim.
    constexpr int Seuil = 32 * 1024 * 1024;
    // Setting a threshold by hand also stops glibc from moving it: a 20 MB block then normally
    // comes from the heap, a 40 MB one from its own mapping.
    mallopt(M_MMAP_THRESHOLD, Seuil);
    mallopt(M_TRIM_THRESHOLD, 2 * Seuil);
}

} // namespace Plateforme::Systeme
