#pragma once
// Small take-off projects for the writers' tests: the article and drawing tables in the
// run's table list, a project table, and its values text built from rows.
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "exchange/ExportSpecifique.h"
#include "tests/support/TableEssai.h"

#include <QMap>
#include <QStringList>
#include <memory>

namespace MetreEssai {

inline std::shared_ptr<ClassTable> Table(const QString& nom, const QStringList& champs) {
    return TableEssai(nom, champs, [](const QString& c) {
        return c.startsWith("Articles")       ? QStringLiteral("TABLO:UnArticleDevisMetre")
               : c.startsWith("ListeDessins") ? QStringLiteral("TABLO:UnDessinPlan")
                                              : QStringLiteral("CHAINE");
    });
}

// One article row: drawing, reference, designation, colour, quantity, unit, purchase and
// unit prices.
struct Article {
    QString id, ref, design, couleur, qte, unite, pa, pu;
};

// A project of the given values whose article list n holds listes[n] and whose drawings
// list n holds dessins[n] (drawing, chapter); the tables stay in the run's list while it lives.
class Projet {
public:
    Projet() {
        QStringList champs{"NoDocument", "Date", "Utilisateur", "NomPrenom", "ComptM", "NomChantier",
                           "Adresse1Chantier", "VilleChantier", "CodePostalChantier", "Agence", "Prefixe"};
        for (int n = 0; n < 10; ++n) champs << ExportSpecifique::ProjetMetre::NomArticles(n);
        for (int n = 0; n < 10; ++n) champs << ExportSpecifique::ProjetMetre::NomDessins(n);
        table = Table("Projets", champs);
        G_frmMain().G_ListeTables.Add(articles, articles->NomTable);
        G_frmMain().G_ListeTables.Add(dessins, dessins->NomTable);
    }
    ~Projet() {
        G_frmMain().G_ListeTables.Remove(articles->NomTable);
        G_frmMain().G_ListeTables.Remove(dessins->NomTable);
    }
    Projet(const Projet&) = delete;
    Projet& operator=(const Projet&) = delete;

    QString Valeurs() const {
        QStringList v{"0000001"};
        for (int i = 1; i < table->ListeAttribut.Count(); ++i) {
            const QString nom = table->ListeAttribut.at(i)->Nom;
            v << valeurs.value(nom);
        }
        for (int n = 0; n < 10; ++n) {
            v[table->ListeAttribut.IndexOf(ExportSpecifique::ProjetMetre::NomArticles(n))] = SousTable(*articles, listes[n]);
            v[table->ListeAttribut.IndexOf(ExportSpecifique::ProjetMetre::NomDessins(n))] = SousTable(*dessins, plans[n]);
        }
        return v.join('\t');
    }
    ExportSpecifique::ProjetMetre Lu() const { return ExportSpecifique::ProjetMetre(*table, Valeurs(), true); }
    void Ajoute(int liste, const Article& a) { listes[liste] << QStringList{a.id, a.ref, a.design, a.couleur, a.qte, a.unite, a.pa, a.pu}; }
    void Dessin(int liste, const QString& id, const QString& chapitre) { plans[liste] << QStringList{id, chapitre}; }

    std::shared_ptr<ClassTable> table;
    std::shared_ptr<ClassTable> articles =
        Table("UnArticleDevisMetre", {"IdDessin", "Reference", "Designation", "Couleur", "Qte", "UniteBis", "PA", "PU"});
    std::shared_ptr<ClassTable> dessins = Table("UnDessinPlan", {"IdDessin", "ChapProjet"});
    QMap<QString, QString> valeurs{{"NoDocument", "DV0001234"}, {"Date", "05/03/25"}};
    std::array<QList<QStringList>, 10> listes;
    std::array<QList<QStringList>, 10> plans;

private:
    // The stored form: a header, the leading empty row, then the rows, "|" between rows
    // and "¤" between cells.
    static QString SousTable(const ClassTable& t, const QList<QStringList>& lignes) {
        if (lignes.isEmpty()) return {};
        const QString sep(QChar(0x00A4));
        QStringList noms;
        for (const auto& a : *t.ListeAttribut) noms << a->Nom;
        QStringList texte{"EnTeTe:" + noms.join(sep), QString(noms.size() - 1, QChar(0x00A4))};
        int cle = 1;
        for (const QStringList& l : lignes) texte << QString::number(cle++) + sep + l.join(sep);
        return texte.join('|');
    }
};

// The lines of a writer's single file, without their CR LF.
inline QStringList Lignes(const ExportSpecifique::Sortie& s) {
    if (s.fichiers.isEmpty()) return {"<refus: " + s.erreur + ">"};
    QStringList l = s.fichiers.at(0).texte.split("\r\n");
    l.removeLast();
    return l;
}

} // namespace MetreEssai
