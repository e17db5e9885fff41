#pragma once
// One chart that the parameter file declares for a table ("GRAPHIQUE" line), kept in the
// table's ListeDesGraphiques. A new object holds empty texts, false and 0, and empty lists.
#include "core/Collection.h"

#include <QString>
#include <QStringList>

class ClassUnGraphique {
public:
    // The tab caption and the chart descriptor: the kind word, then its fields, joined by
    // ":". A kind that is none of the known ones leaves the chart without a drawer. Takes
    // any text without failing.
    void InitDescGraphique(const QString& lib_onglet, const QString& desc_graphique) {
        LibOnglet = lib_onglet;
        TitreGraphique.clear();
        IdGraphique.clear();
        NomAttrZoom.clear();
        mode_OVRANDE = false;
        const QStringList mots = desc_graphique.split(':');
        const QString& genre = mots.at(0);
        const auto mot = [&](qsizetype i, QString& membre) {
            if (i < mots.size()) membre = mots.at(i);
        };
        if (genre == QLatin1String("GRAPHIQUE_TABLE_MENSUEL")) {
            IdGraphique = QStringLiteral("MENSUEL_STANDARD");
            mot(1, NomAttrDate);
            mot(2, NomAttrQte);
            mot(3, NomAttrCateg);
            mot(4, NomTableCateg);
            mot(5, NomAttrCategTableCateg);
            mot(6, NomAttrCoulTableCateg);
            mot(7, NomAttrZoom);
        } else if (genre == QLatin1String("GRAPHIQUE_MENSUEL")) {
            IdGraphique = QStringLiteral("MENSUEL_STANDARD");
            mot(1, NomAttrDate);
            mot(2, NomAttrQte);
            mot(3, NomAttrCateg);
            // Then category values with their colour ("value;colour"), and the zoom field
            // anywhere among them (a word without ";", the last one winning).
            for (qsizetype i = 4; i < mots.size(); ++i) {
                if (mots.at(i).isEmpty()) continue;
                const QStringList parties = mots.at(i).split(';');
                if (parties.size() == 2) {
                    ListeValeursAttrCateg.Add(parties.at(0));
                    ListeCouleursAttrCateg.Add(parties.at(1));
                } else if (parties.size() == 1) {
                    NomAttrZoom = parties.at(0);
                }
            }
        } else if (genre == QLatin1String("ANALYSE_RATIOS")) {
            IdGraphique = QStringLiteral("RATIO_MIRVAUD");
            mode_OVRANDE = true;
        } else if (genre == QLatin1String("ANALYSE_RATIOS_ACC")) {
            IdGraphique = QStringLiteral("RATIO_MIRVAUD");
        } else if (genre == QLatin1String("ACTIVITE_HARVETIN")) {
            IdGraphique = QStringLiteral("ACTIVITE_HARVETIN");
        }
    }

    // The row condition: "field=value|value", optionally "&&" and a second one. A part
    // without exactly one "=" sets nothing; a third part is ignored. Takes any text.
    void InitCondition(const QString& desc_condition) {
        const QStringList parties = desc_condition.split(QStringLiteral("&&"));
        const auto lit = [](const QString& partie, QString& nom, Collection<QString>& valeurs) {
            const QStringList morceaux = partie.split('=');
            if (morceaux.size() != 2) return;
            nom = morceaux.at(0);
            // "field=" accepts no value at all; otherwise empty values count.
            if (morceaux.at(1).isEmpty()) return;
            for (const QString& v : morceaux.at(1).split('|')) valeurs.Add(v);
        };
        lit(parties.at(0), NomAttrCondition, ValCondition);
        if (parties.size() > 1) lit(parties.at(1), NomAttrCondition2, ValCondition2);
    }

    // The first condition's values, exact comparison; false when it has none.
    bool IsInListeValeurs(const QString& Valeur) const {
        for (const QString& v : ValCondition)
            if (v == Valeur) return true;
        return false;
    }
    // Both conditions at once: valeur1 among the first's values, valeur2 among the second's.
    bool IsInListeValeurs2(const QString& valeur1, const QString& valeur2) const {
        if (!IsInListeValeurs(valeur1)) return false;
        for (const QString& v : ValCondition2)
            if (v == valeur2) return true;
        return false;
    }

    // Caption of the chart's tab in the chart window.
    QString LibOnglet;
    QString TitreGraphique;
    // Group of charts sharing one option button of the chart window.
    QString Sommaire;
    // The drawer: "MENSUEL_STANDARD", "RATIO_MIRVAUD" or "ACTIVITE_HARVETIN"; empty otherwise.
    QString IdGraphique;
    // Variant of the ratio report.
    bool mode_OVRANDE = false;
    // Field references of the date, the amount and the category.
    QString NomAttrDate;
    QString NomAttrQte;
    QString NomAttrCateg;
    // Category table and its value and colour fields.
    QString NomTableCateg;
    QString NomAttrCategTableCateg;
    QString NomAttrCoulTableCateg;
    // Field whose distinct values the zoom list offers.
    QString NomAttrZoom;
    // Categories declared in the descriptor, with one colour each.
    Collection<QString> ListeValeursAttrCateg;
    Collection<QString> ListeCouleursAttrCateg;
    // Row conditions: a field and its accepted values, twice.
    QString NomAttrCondition;
    Collection<QString> ValCondition;
    QString NomAttrCondition2;
    Collection<QString> ValCondition2;
    // Colour of the single series (red in the low byte).
    int CouleurTotal = 0;
};
