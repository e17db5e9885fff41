#include "charts/calcul/ValeurDescGraphique.h"

#include <QStringList>

ValeurDescGraphique ValeurDescGraphique::Lit(const QString& texte) {
    QStringList parties = texte.split(QLatin1Char(':'));
    if (parties.size() != 3) parties = DescGraphiqueVide.split(QLatin1Char(':'));
    const QStringList a = parties.at(1).split(QLatin1Char(';'));
    const QStringList b = parties.at(2).split(QLatin1Char(';'));
    return {a.value(0), a.value(1), a.value(2), b.value(0), b.value(1), b.value(2)};
}

QString ValeurDescGraphique::Ecrit(bool avec_table) const {
    QString v = QStringLiteral("GRAPHIQUE:") + date + ';' + montant + ';' + categ + ':';
    if (avec_table) return v + table + ';' + attr_nom + ';' + attr_couleur;
    return v + QStringLiteral(";;");
}
