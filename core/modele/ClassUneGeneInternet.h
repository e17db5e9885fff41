#pragma once
// One web generation order ("GENERATION_INTERNET", "GENERATION_JAVASCRIPT", "GENERATION_PHP"
// lines): the tables it reads, the kind of output, the template folder and the file, and the
// conditions a row must meet to take part.
#include "core/modele/ClassTable.h"
#include "core/ListePartagee.h"

#include <QString>
#include <QStringList>
#include <array>
#include <stdexcept>

class ClassUneGeneInternet {
public:
    ListePartagee<QString> ListeNomsTable;
    // Upper-cased: "LISTE", "PANIER", "BD" or another word.
    QString TypeGeneration;
    QString DossierModele;
    QString FichierAGenerer;
    // Number of row conditions held, 0 to 5.
    short NbCondition = 0;

    // Tables joined by ";" (every piece kept, empty ones too), kind, template folder and
    // file; no condition.
    void Initialisation(const QString& liste_tables, const QString& type_gene, const QString& dossier,
                        const QString& page_a_generer) {
        if (!liste_tables.isEmpty())
            for (const QString& nom : liste_tables.split(';')) ListeNomsTable.Add(nom);
        TypeGeneration = type_gene.toUpper();
        DossierModele = dossier;
        FichierAGenerer = page_a_generer;
        NbCondition = 0;
    }

    // Replaces the conditions by the "&"-separated "field=value" parts of the text; a part
    // without exactly one "=" is dropped. A sixth condition throws std::out_of_range, the
    // first five being kept.
    void InitCondition(const QString& condition) {
        NbCondition = 0;
        if (condition.isEmpty()) return;
        for (const QString& partie : condition.split('&')) {
            const QStringList morceaux = partie.split('=');
            if (morceaux.size() != 2) continue;
            if (NbCondition >= MaxConditions) throw std::out_of_range("plus de cinq conditions");
            m_AttrCondition[std::size_t(NbCondition)] = morceaux.at(0);
            m_ValeurCondition[std::size_t(NbCondition)] = morceaux.at(1);
            ++NbCondition;
        }
    }

    // True when the row (its values joined by TAB, the field of indice n giving the n-th
    // value) equals every condition's value exactly. A field the table lacks throws
    // ErreurCollection, a row too short for a field std::out_of_range.
    bool IsUneLigneDansConditions(const ClassTable& table, const QString& ligne) const {
        if (NbCondition == 0) return true;
        const QStringList valeurs = ligne.split('\t');
        for (qsizetype i = 0; i < NbCondition; ++i) {
            const short indice = table.ListeAttribut.Item(m_AttrCondition[std::size_t(i)])->indice;
            if (indice < 1 || indice > valeurs.size()) throw std::out_of_range("ligne trop courte");
            if (valeurs.at(indice - 1) != m_ValeurCondition[std::size_t(i)]) return false;
        }
        return true;
    }

private:
    static constexpr short MaxConditions = 5;
    std::array<QString, MaxConditions> m_AttrCondition;
    std::array<QString, MaxConditions> m_ValeurCondition;
};
