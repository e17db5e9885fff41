/*
 * Hands out the three version numbers supplied as QV_VERSION_ macros and joins them: 2, 5 and 0
 * give "Version 2.5.0".
 */
#include "app/VersionProgramme.h"

namespace VersionProgramme {

int Majeure() { return QV_VERSION_MAJEURE; }
int Mineure() { return QV_VERSION_MINEURE; }
int Revision() { return QV_VERSION_REVISION; }

QString Texte() {
    return QStringLiteral("Version ") + QString::number(Majeure()) + '.' + QString::number(Mineure()) + '.' +
           QString::number(Revision());
}

} // namespace VersionProgramme
