#pragma once
// What the duplication, export and import tests share: the fixture folder "avant" (a
// record's pictures, page, document, plan, child table and child record) copied into a
// fresh application folder, the record's table and its two child tables, and the instance
// counter set so that the new numbers start at 0000501.
#include "ControlBDFixture.h"

#include "core/services/DiversFichiers.h"


namespace duplication_test {

using namespace stockage_test;

const QString DossierFixtures = QStringLiteral(QV_FIXTURES "/duplication");

class Fiches : public Stockage {
protected:
    void SetUp() override {
        Stockage::SetUp();
        PoseDossier(DossierFixtures + "/avant");
        Pose("nofileinstance", "NO_INSTANCE\t500\r\n");
        fiches = Table("Fiches", {{"Nom"},
                                  {"Ref", "CLE"},
                                  {"Photo", "PHOTO:40:30"},
                                  {"Page", "HTML:PAGE"},
                                  {"Texte", "HTML:VAL"},
                                  {"Classeur", "DOCUMENT:XLS"},
                                  {"Plan", "ZONE_CARTO"},
                                  {"Courbe", "COURBE:X:Y:40:25:255"},
                                  {"Detail", "TABLO:Lignes"},
                                  {"Lignes", "TABLE:Lignes"},
                                  {"Contact", "INFOS:Contacts"},
                                  {"Note", "CHAINE", "defaut"}});
        // The child tables live elsewhere on their own; a record's children lie beside it.
        lignes = Table("Lignes", {{"Designation"}, {"Qte", "NUMERIQUE"}, {"Photo", "PHOTO:40:30"}});
        contacts = Table("Contacts", {{"Nom"}, {"Photo", "PHOTO:40:30"}});
        for (auto* t : {&lignes, &contacts}) (*t)->NouveauDossier("Catalogue");
        Repondeur().Vide();
    }

    QString Tablo() const { return QStringLiteral("EnTeTe:Designation¤Qte|Recharge¤3"); }
    // The source row: every kind of cell, with the fixture's numbers.
    QString Source() const {
        return QStringList({"", "Stylo", "K-001", "0000010", "0000011", "<p>texte</p>", "0000012",
                            "0000013:jpg:800:600:1:2:3:4:5", "0000014", Tablo(),
                            Divers::PaireAvecPointilles("Detail|0000020"), Divers::PaireAvecPointilles("Dupont|0000021"),
                            "note source"})
            .join('\t');
    }
    QByteArray OctetsFixture(const QString& relatif) const {
        QFile f(DossierFixtures + '/' + relatif);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }

    std::shared_ptr<ClassTable> fiches, lignes, contacts;
};

} // namespace duplication_test
