// The imports' readers on any input: the WK and QZ price updates over a table text, the
// tag attributes, the quote files, the CSV and TXT records with their import text, and the
// text of an imported file (byte-order mark, any line ends).
#include "core/Codec.h"
#include "core/services/DiversFichiers.h"
#include "exchange/ImportDevis.h"
#include "exchange/ImportGene.h"
#include "exchange/MajMateriaux.h"
#include "tests/fuzz/SupportFuzz.h"
#include "tests/support/TableEssai.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    Fuzz::Prepare();
    const auto m = Fuzz::Morceaux(QByteArray(reinterpret_cast<const char*>(donnees), qsizetype(taille)), 3);
    const QString table = QString::fromUtf8(m[0]), maj = QString::fromUtf8(m.value(1)),
                  autre = QString::fromUtf8(m.value(2));
    MajMateriaux::AppliqueWK(table, maj, ',', "01/01/26", [](const QList<ClassRefAConfirmer>& l) {
        QSet<QString> r;
        if (!l.isEmpty()) r.insert(l.first().ref.toLower());
        return r;
    });
    MajMateriaux::AppliqueQZ(table, maj, ',', "01/01/26");
    MajMateriaux::ValeurAttributBalise(maj, autre.left(20));
    const auto valeurs = ImportDevis::ChargeDevis(maj, ',');
    static const auto devis = TableEssai("Devis", {"NoClient", "NomPrenom", "Acompte", "Articles"});
    ImportDevis::LigneDevis(*devis, table.section('\n', 0, 0), valeurs);
    QString raison;
    if (const auto texte = Codec::DepuisTexteExterne(m.value(2), &raison)) Divers::LignesTexte(*texte);
    for (const auto& lignes : {ImportGene::LitCsv(autre), ImportGene::LitTxt(autre)}) {
        ImportGene::TexteImport(lignes, 1, {{0, "A", true}, {2, "B", false}}, ',');
        ImportGene::TexteImport(lignes, 0, {{1, "C", true}}, ',');
    }
    return 0;
}
