// The table-file reader: a fuzzed file read through GetContenuUneBD for a table of five
// fields (an older field list is converted and written back), its records cut into
// values, and each value read as a sub-table text of a small descriptor, then written back
// as one.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/MultiUser.h"
#include "engine/ControlBD.h"
#include "platform/FinProgramme.h"
#include "tests/fuzz/SupportFuzz.h"
#include "tests/support/TableEssai.h"

namespace {

std::shared_ptr<ClassTable> Table(const QString& nom, const QStringList& champs) {
    auto t = TableEssai(nom, champs, [](const QString& c) { return c == "Lignes" ? "TABLO" : "CHAINE"; });
    t->ModeEcriture = true;
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    Fuzz::Prepare();
    Fuzz::VideDossierAppli();
    Fuzz::Ecrit("Donnees/Clients.txt", QByteArray(reinterpret_cast<const char*>(donnees), qsizetype(taille)));
    MultiUser::G_Utilisateur = "DEFAUT";
    auto table = Table("Clients", {"Nom", "Ville", "Montant", "Fax", "Lignes"});
    auto sous = Table("Lignes", {"Qte", "Prix"});
    ControlBD bd;
    try {
        const QString contenu = bd.GetContenuUneBD(Fuzz::DossierAppli() + "\\Donnees\\Clients.txt", *table, true);
        for (const QString& ligne : contenu.split(QStringLiteral("\r\n"))) {
            for (const QString& valeur : ligne.split('\t')) {
                QString lu = bd.GetContenuUnChampTablo(valeur, *sous);
                bd.SaveContenuUnChampTablo(*sous, lu);
            }
        }
        bd.ConvertiTABLO(*table, contenu);
    } catch (const ErreurCompteur&) {
    } catch (const Plateforme::FinProgrammeDemandee&) {
    }
    return 0;
}
