#pragma once
// One chart that the parameter file declares for a table ("GRAPHIQUE" line), kept in the
// table's ListeDesGraphiques. A new object holds empty texts, false and 0, and empty lists.
#include "core/Collection.h"

#include <QString>

class ClassUnGraphique {
public:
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
