#pragma once
// The value of a DESC_GRAPHIQUE field: "GRAPHIQUE:" date ";" amount ";" category ":"
// associated table ";" its category-name field ";" its colour field.
#include <QString>

inline const QString DescGraphiqueVide = QStringLiteral("GRAPHIQUE:;;:;;");

struct ValeurDescGraphique {
    QString date, montant, categ;
    QString table, attr_nom, attr_couleur;

    // A text that does not split at ":" into exactly three parts reads as the empty value;
    // the first part is not examined.
    static ValeurDescGraphique Lit(const QString& texte);
    // Without an associated table the value ends with ":;;".
    QString Ecrit(bool avec_table) const;
    // The associated table counts only when its three items are all given.
    bool TableComplete() const { return !table.isEmpty() && !attr_nom.isEmpty() && !attr_couleur.isEmpty(); }
};

// The attributes the description editor offers, by type (ClassAttribut.TypeAttr).
bool EstAttrDateGraphique(const QString& type);
bool EstAttrMontantGraphique(const QString& type);
bool EstAttrCategGraphique(const QString& type);
// In the associated table: the category names and the colours.
bool EstAttrNomAssocie(const QString& type);
bool EstAttrCouleurAssocie(const QString& type);
