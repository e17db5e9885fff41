#pragma once
// What the binding tests share: the fixture folder "avant" copied into a fresh application
// folder, its tables described field by field, a grid, and the binding's hooks recorded.
#include "tests/grid/liaison/HoteLiaisonEssai.h"
#include "grid/liaison/ControlBDLiaison.h"
#include "tests/engine/ControlBDFixture.h"

#include "grid/ControlTableur.h"


namespace liaison_test {

using stockage_test::Champ;

const QString DossierFixtures = QStringLiteral(QV_FIXTURES "/liaison");
const QString CRLF = QStringLiteral("\r\n");

// Names the table list lacks: the table, its parent, the parent's field.
struct TableInconnue {
    const char* table;
    const char* pere;
    const char* attr;
};
inline constexpr TableInconnue TablesInconnues[] = {
    {"Inconnue", "", ""}, {"Lignes", "Inconnue", ""}, {"Lignes", "Articles", "Absent"}};

class Liaison : public stockage_test::Stockage {
protected:
    void SetUp() override {
        Stockage::SetUp();
        Copie(QStringLiteral("avant"));
        articles = Table("Articles", {{"Nom"}, {"Prix", "NUMERIQUE"}, {"Lignes", "TABLE:Lignes"}});
        lignes = Table("Lignes", {{"Designation"}, {"Qte", "NUMERIQUE"}});
        devis = Table("Devis", {{"Numero"}, {"Detail", "TABLO:Lignes"}, {"Id", "NUMERIQUE"}});
        ventes = Table("Ventes", {{"Mois"}, {"Montant", "NUMERIQUE"}});
        ventes->BasenameFichier = QStringLiteral("Ventes$*.txt");
        ventes->NomFichier = QStringLiteral("Donnees\\Ventes$*.txt");
        ventes->AffichageMultiFichier = true;
        clients = Table("Clients_Arch", {{"Nom"}, {"Ville"}});
        fournisseurs = Table("Fournisseurs_Arch", {{"Nom"}, {"Ville"}});
        vue = Table("*_Arch", {{"Nom"}, {"Ville"}});
        vue->VisuMultiTable = true;
        vue->ModeEcriture = false;

        QObject::connect(&grille, &ControlTableur::VerrouPose, &suivi_verrous, [this](bool v) { verrous << v; });
        LiaisonEssai().GetTableMySql = [this](ClassTable& t, const QString& inst, const QString& clause, bool creer,
                                        const QString& id) {
            mysql << t.NomTable + '|' + inst + '|' + clause + '|' + (creer ? "1" : "0") + '|' + id;
        };
        Repondeur().Vide();
    }
    void TearDown() override {
        Stockage::TearDown();
    }

    // Copies a fixture folder's files over the application folder.
    void Copie(const QString& nom) { PoseDossier(DossierFixtures + '/' + nom); }
    QByteArray OctetsFixture(const QString& relatif) const {
        QFile f(DossierFixtures + '/' + relatif);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }

    // The sub-table field text of rows of "Lignes" (the coder works in place).
    QString Code(QString rows) { return bd.SaveContenuUnChampTablo(*lignes, rows); }

    long Affiche(const QString& nom, const QString& inst = {}, const QString& pere = {}, const QString& attr = {},
                 const QString& val_pere = {}, const QString& mode = QStringLiteral("SELECT")) {
        mode_retour = mode;
        return ControlBDLiaison(bd).AfficheTableType(nom, inst, &grille, mode_retour, pere, attr, val_pere, -1, false, dossier, false,
                                   false, false);
    }

    std::shared_ptr<ClassTable> articles, lignes, devis, ventes, clients, fournisseurs, vue;
    ControlTableur grille;
    QString dossier;
    QString mode_retour;
    // Each lock state the binding set on the grid, in order.
    QList<bool> verrous;
    QObject suivi_verrous;
    QStringList mysql;
};

} // namespace liaison_test
