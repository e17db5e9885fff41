#include "app/ModuleMain.h"

#include "core/Disque.h"
#include "platform/FinProgramme.h"
#include "platform/Messages.h"
#include "platform/Systeme.h"

#include <QFileInfo>

namespace ModuleMain {

QString NomFichierParametres(const QString& argumentsLigneCommande, const QString& nomExecutable) {
    if (!argumentsLigneCommande.isEmpty()) return argumentsLigneCommande;
    const QString base = QFileInfo(nomExecutable).completeBaseName().toUpper();
    if (base.startsWith("ORSEZRD")) return "BD2_ZRD.bd2";
    if (base == "ORSEXJ") return "BD2_XJ.bd2";
    if (base.startsWith("ORSEYLT")) return "BD2_YLT.bd2";
    if (base == "SELVANE") return "selvane.bd2";
    if (base == "GLEBANOR") return "glebanor.bd2";
    if (base == "OVRANDE") return "ovrande.bd2";
    if (base == "CORDALIS") return "cordalis.bd2";
    return "BD2.bd2";
}

bool DateRegionaleValide(const QString&) { return true; }

bool DossierInstallationValide(const QString& dossierApplication) { return dossierApplication != "\\"; }

int Main(int, char**) { return 0; }

} // namespace ModuleMain
