// The take-off exports on any input: the export dialog's settings file, and every writer on
// a project whose values text (sub-tables included) is the input.
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "exchange/ExportMetre.h"
#include "exchange/ExportSpecifique.h"
#include "tests/fuzz/SupportFuzz.h"
#include "tests/support/TableEssai.h"

#include <memory>

namespace {

// The type is chosen on the name's prefix alone: "Reference" becomes "CHAINE", while a name
// starting with "Articles" or "ListeDessins" gets the sub-table type "TABLO:x".
std::shared_ptr<ClassTable> Table(const QString& nom, const QStringList& champs) {
    return TableEssai(nom, champs, [](const QString& c) {
        return c.startsWith("Articles") || c.startsWith("ListeDessins") ? "TABLO:x" : "CHAINE";
    });
}

// The project table of the demo's take-off projects, and the tables of its sub-tables.
const ClassTable& Projets() {
    // The lambda runs on the first call only, so the sub-tables are registered once however many
    // inputs the process handles. The static pointer keeps the project table alive, which is what
    // makes the returned reference valid for later calls.
    static const std::shared_ptr<ClassTable> projets = [] {
        G_frmMain().G_ListeTables.Add(
            Table("UnArticleDevisMetre", {"IdDessin", "Reference", "Designation", "Couleur", "Qte", "UniteBis", "PA", "PU"}),
            "UnArticleDevisMetre");
        G_frmMain().G_ListeTables.Add(Table("UnDessinPlan", {"IdDessin", "ChapProjet"}), "UnDessinPlan");
        QStringList champs{"NoDocument", "Date", "Utilisateur", "NomPrenom", "ComptM", "NomChantier",
                           "Adresse1Chantier", "VilleChantier", "CodePostalChantier", "Adresse1", "Adresse2", "CP",
                           "Ville", "Tel", "TeP", "Fax", "Email", "Prefixe", "Agence", "CodeAgence"};
        // The names are asked from ProjetMetre instead of being spelled out, so the table follows
        // its naming. They come after the 20 fixed columns: articles at positions 20 to 29,
        // drawings at 30 to 39.
        for (int n = 0; n < 10; ++n) champs << ExportSpecifique::ProjetMetre::NomArticles(n);
        for (int n = 0; n < 10; ++n) champs << ExportSpecifique::ProjetMetre::NomDessins(n);
        return Table("ProjetsMetres", champs);
    }();
    return *projets;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    Fuzz::Prepare();
    // The first piece is the settings text, the second the project's values. An input with no
    // separator leaves the second piece empty, and the writers then run on a project without
    // values.
    const auto m = Fuzz::Morceaux(QByteArray(reinterpret_cast<const char*>(donnees), qsizetype(taille)), 2);
    const ExportMetre::Parametres p = ExportMetre::LitParametres(QString::fromUtf8(m[0]));
    // The results are dropped here and below: the target has no expected output, it only runs the
    // code on whatever was read.
    ExportMetre::TexteParametres(p);
    ExportMetre::ColonnesCSV1(p.colonnes);

    namespace E = ExportSpecifique;
    const ClassTable& table = Projets();
    const QString valeurs = QString::fromUtf8(m.value(1));
    ExportMetre::NomPropose(table, valeurs.split('\t'), "CSV1");
    // Built once per input and handed to each writer that takes a project, so they all work from
    // the same reading of the values.
    const E::ProjetMetre projet(table, valeurs, true);
    // Each writer that takes this argument runs with both 0 and -1.
    for (int somme : {0, -1}) {
        E::TexteCSV1(projet, somme, p.colonnes);
        E::TexteAlfagec(projet, somme);
        E::TexteEvolubat(projet, somme);
        E::TexteUnionMateriaux(projet, somme);
        E::TexteRubis(projet, somme);
        E::TexteRubisV2(projet, somme);
        E::TexteSefor(projet, somme);
        E::TexteDistel(projet, somme);
        E::TexteGesi(projet, somme);
        E::TexteOpenEntreprise(projet, somme, "01", "02", "DEV");
        E::TexteCCL(projet, somme);
        E::TexteWinnmat(projet, somme);
        E::TexteSesame(projet, somme);
    }
    // These have no such argument, so one call is enough. TexteGene differs again: it takes the
    // table and the raw values text, not the project.
    E::TexteOpenPro(projet);
    E::TexteToutFaire(projet);
    E::TexteBatappli(projet);
    E::TexteGene(table, valeurs);
    return 0;
}
