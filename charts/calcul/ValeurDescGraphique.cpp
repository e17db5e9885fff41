/*
 * Converts the chart description between its one-line text form and six separate names, and
 * decides which attribute types may fill each role. Lit and Ecrit share the same layout, two
 * groups of three items, and must change together. The type tests rest on two helpers, one for
 * prefixes and one for whole words, and one type may suit several roles.
 */
#include "charts/calcul/ValeurDescGraphique.h"

#include <QStringList>

// QStringList::value() gives an empty string past the end, so a short group such as "D;M" reads as
// date D, amount M and no category; items beyond the third are ignored.
ValeurDescGraphique ValeurDescGraphique::Lit(const QString& texte) {
    QStringList parties = texte.split(QLatin1Char(':'));
    if (parties.size() != 3) parties = DescGraphiqueVide.split(QLatin1Char(':'));
    const QStringList a = parties.at(1).split(QLatin1Char(';'));
    const QStringList b = parties.at(2).split(QLatin1Char(';'));
    return {a.value(0), a.value(1), a.value(2), b.value(0), b.value(1), b.value(2)};
}

// Names are written as they are, so one holding ':' or ';' would not read back.
QString ValeurDescGraphique::Ecrit(bool avec_table) const {
    QString v = QStringLiteral("GRAPHIQUE:") + date + ';' + montant + ';' + categ + ':';
    if (avec_table) return v + table + ';' + attr_nom + ';' + attr_couleur;
    return v + QStringLiteral(";;");
}

namespace {

// Only the type is upper-cased, so the words passed here and to Vaut must already be in capitals.
bool Commence(const QString& type, std::initializer_list<const char*> debuts) {
    const QString t = type.toUpper();
    for (const char* d : debuts)
        if (t.startsWith(QLatin1String(d))) return true;
    return false;
}

bool Vaut(const QString& type, std::initializer_list<const char*> mots) {
    const QString t = type.toUpper();
    for (const char* m : mots)
        if (t == QLatin1String(m)) return true;
    return false;
}

} // namespace

// DATE is accepted in any letter case, the two other types only in capitals.
bool EstAttrDateGraphique(const QString& type) {
    return Vaut(type, {"DATE"}) || type == QLatin1String("DATE_MAJ") || type == QLatin1String("DATE_OPEN");
}

bool EstAttrMontantGraphique(const QString& type) {
    return Vaut(type, {"NUMERIQUE"}) || Commence(type, {"HERITAGE", "FORMULE"});
}

bool EstAttrCategGraphique(const QString& type) {
    return Commence(type, {"DICO", "AIDE", "LIEN_DICO", "LIEN_AIDE", "IF", "USER_DICO", "USER_AIDE", "HERITAGE",
                           "FORMULE"}) ||
           Vaut(type, {"CHAINE", "USER_MAJ", "PC_MAJ", "NUMERIQUE"});
}

bool EstAttrNomAssocie(const QString& type) {
    return Commence(type, {"DICO", "AIDE", "LIEN_DICO", "LIEN_AIDE", "USER_DICO", "USER_AIDE"}) ||
           Vaut(type, {"CHAINE", "NUMERIQUE"});
}

bool EstAttrCouleurAssocie(const QString& type) { return Vaut(type, {"COULEUR"}); }
