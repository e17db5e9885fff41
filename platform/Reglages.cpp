/*
 * Keeps application settings and registry values in INI files through QSettings. Each call opens
 * its own QSettings, on a file chosen by application name or registry root, and builds its key
 * with Cle. Writes and removals are synced before the call returns. Readers and writers must keep
 * using the same key building, or values already stored are no longer found.
 */
#include "platform/Reglages.h"

#include <QSettings>

namespace Plateforme {

namespace {
constexpr auto Organisation = "Quorvantalis";

QString NomApplication(const QString& application) {
    return application.isEmpty() ? QStringLiteral("Quorvantalis") : application;
}

// QSettings treats "/" and "\" as group separators; keep a key in one piece.
QString Cle(const QString& section, const QString& cle) {
    // Both separators end as the look-alike character U+2216, leaving one real "/" between section
    // and key: "A/B" with "C\D" gives "A∖B/C∖D". So "A/B" and "A\B" name the same section.
    QString s = section;
    QString c = cle;
    s.replace('/', '\\');
    c.replace('/', '\\');
    return QString(s).replace('\\', QChar(0x2216)) + '/' + QString(c).replace('\\', QChar(0x2216));
}
} // namespace

namespace Reglages {

QString Lit(const QString& application, const QString& section, const QString& cle, const QString& defaut) {
    QSettings s(QSettings::IniFormat, QSettings::UserScope, Organisation, NomApplication(application));
    return s.value(Cle(section, cle), defaut).toString();
}

void Ecrit(const QString& application, const QString& section, const QString& cle, const QString& valeur) {
    QSettings s(QSettings::IniFormat, QSettings::UserScope, Organisation, NomApplication(application));
    s.setValue(Cle(section, cle), valeur);
    s.sync();
}

void Supprime(const QString& application, const QString& section, const QString& cle) {
    QSettings s(QSettings::IniFormat, QSettings::UserScope, Organisation, NomApplication(application));
    // The section name must go through the same replacement as in Cle to match the stored group.
    if (cle.isEmpty())
        s.remove(QString(section).replace('/', '\\').replace('\\', QChar(0x2216)));
    else
        s.remove(Cle(section, cle));
    s.sync();
}

bool Existe(const QString& application, const QString& section, const QString& cle) {
    QSettings s(QSettings::IniFormat, QSettings::UserScope, Organisation, NomApplication(application));
    return s.contains(Cle(section, cle));
}

} // namespace Reglages

namespace Registre {

namespace {
// Both roots are files in the user's own scope, so writing a machine value needs no special
// rights.
QString Fichier(RacineRegistre racine) {
    return racine == RacineRegistre::MachineLocale ? QStringLiteral("Registre-Machine")
                                                   : QStringLiteral("Registre-Utilisateur");
}
} // namespace

bool Ecrit(RacineRegistre racine, const QString& chemin, const QString& nom, const QString& valeur) {
    QSettings s(QSettings::IniFormat, QSettings::UserScope, Organisation, Fichier(racine));
    if (!s.isWritable()) return false;
    s.setValue(Cle(chemin, nom.isEmpty() ? QStringLiteral("(defaut)") : nom), valeur);
    s.sync();
    // The status is read after sync(), since setValue alone does not touch the file and could not
    // report a failed write.
    return s.status() == QSettings::NoError;
}

bool Lit(RacineRegistre racine, const QString& chemin, const QString& nom, QString& valeur) {
    QSettings s(QSettings::IniFormat, QSettings::UserScope, Organisation, Fichier(racine));
    const QString k = Cle(chemin, nom.isEmpty() ? QStringLiteral("(defaut)") : nom);
    // When the value is absent, valeur keeps what the caller had put in it.
    if (!s.contains(k)) return false;
    valeur = s.value(k).toString();
    return true;
}

bool Supprime(RacineRegistre racine, const QString& chemin, const QString& nom) {
    QSettings s(QSettings::IniFormat, QSettings::UserScope, Organisation, Fichier(racine));
    const QString k = Cle(chemin, nom.isEmpty() ? QStringLiteral("(defaut)") : nom);
    if (!s.contains(k)) return false;
    s.remove(k);
    s.sync();
    return true;
}

} // namespace Registre

} // namespace Plateforme
