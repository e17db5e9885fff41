// The cabinet reader: a fuzzed file extracted into a destination; whatever it holds,
// nothing may be written outside the destination and the extraction folder.
#include "core/cabinet/ControlCAB.h"
#include "core/Disque.h"
#include "core/services/MultiUser.h"
#include "platform/FinProgramme.h"
#include "tests/fuzz/SupportFuzz.h"

#include <QDir>
#include <QDirIterator>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    Fuzz::Prepare();
    Fuzz::VideDossierAppli();
    MultiUser::G_Utilisateur = "DEFAUT";
    Fuzz::Ecrit("DEFAUT/archive.cab", QByteArray(reinterpret_cast<const char*>(donnees), qsizetype(taille)));
    const QString app = Fuzz::DossierAppli();
    try {
        ControlCAB().ExtractCAB(app + "\\DEFAUT\\archive.cab", app + "\\DEST");
    } catch (const Plateforme::FinProgrammeDemandee&) {
    }
    const QString racine = QDir(Disque::Local(app)).absolutePath();
    QDirIterator it(racine, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = it.next().mid(racine.size() + 1);
        if (rel != "DEFAUT" && rel != "DEFAUT/archive.cab" && !rel.startsWith("DEFAUT/.extract_tmp.") && rel != "DEST" &&
            !rel.startsWith("DEST/"))
            std::abort();
    }
    // Nothing above the application folder either.
    if (QFileInfo::exists(QFileInfo(racine).path() + "/X.txt")) std::abort();
    return 0;
}
