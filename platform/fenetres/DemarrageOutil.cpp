/*
 * Names the application, then runs the shared window set-up steps one after the other; none of
 * them reports a result here.
 */
#include "platform/fenetres/DemarrageOutil.h"

#include "platform/fenetres/Polices.h"
#include "platform/fenetres/TextesBruts.h"
#include "platform/fenetres/TitresFenetres.h"
#include "platform/fenetres/TraductionsQt.h"

#include <QApplication>

namespace Plateforme {

void PrepareOutil(const QString& nom) {
    QApplication::setApplicationName(nom);
    NommeFenetresSurgissantes();
    AfficheTextesBruts();
    PreparePolices();
    ChargeTraductionsQt();
}

} // namespace Plateforme
