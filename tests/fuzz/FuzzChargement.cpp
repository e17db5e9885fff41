// The parameter-file loader: a fuzzed "BD2.bd2", the file it may include ("inclus.bd2")
// and the prelude ("Params.txt"), cut at "\n---\n", loaded in a temporary application
// folder. A load that refuses the text ends the program, which throws here.
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/MultiUser.h"
#include "core/services/mot_de_passe.h"
#include "engine/ControlBD.h"
#include "platform/FinProgramme.h"
#include "tests/fuzz/SupportFuzz.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    Fuzz::Prepare();
    static const QByteArray utilisateurs = [] {
        QFile f(QStringLiteral(QV_SOURCE_DIR "/demo/password.dat"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const auto m = Fuzz::Morceaux(QByteArray(reinterpret_cast<const char*>(donnees), qsizetype(taille)), 3);
    Fuzz::VideDossierAppli();
    Fuzz::Ecrit("password.dat", utilisateurs);
    Fuzz::Ecrit("BD2.bd2", m[0]);
    Fuzz::Ecrit("inclus.bd2", m[1]);
    Fuzz::Ecrit("Params.txt", m[2]);
    MultiUser::G_Utilisateur = "DEFAUT";
    mot_de_passe::VideCache();
    ControlBD bd;
    ClassApplication appli;
    Collection<std::shared_ptr<ClassTable>> tables;
    try {
        bd.ChargeSchemaBD(appli, tables, "BD2.bd2", bd.ChargeIntroBD2());
    } catch (const Plateforme::FinProgrammeDemandee&) {
    }
    return 0;
}
