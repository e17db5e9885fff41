/*
 * Compares the fields of two tables by name and writes the French messages about record-window
 * tabs. NomsChamps and Absents feed EcartChampsOnglet, whose text MessageEcartOnglet wraps in a
 * full sentence; an empty result means there is nothing to report. ValeursParNom lays a row's
 * TAB-joined values over the other table's fields. MessageOngletsEnDouble works on one table alone
 * and looks for tabs that show the same table twice.
 */
#include "core/modele/EcartOnglet.h"

#include <QStringList>
#include <algorithm>

namespace {

QStringList NomsChamps(const ClassTable& t) {
    QStringList noms;
    for (qsizetype i = 0; i < t.ListeAttribut.Count(); ++i) {
        const QString& nom = t.ListeAttribut.at(i)->Nom;
        if (nom != ClassTable::NomCleInterne) noms << nom;
    }
    return noms;
}

QStringList Absents(const QStringList& de, const QStringList& dans) {
    QStringList absents;
    for (const QString& n : de)
        if (!dans.contains(n, Qt::CaseInsensitive)) absents << n;
    return absents;
}

} // namespace

QString EcartChampsOnglet(const ClassTable& ligne, const ClassTable& onglet) {
    const QStringList a = NomsChamps(ligne);
    const QStringList b = NomsChamps(onglet);
    // Equal sizes are tested first because std::equal reads b for as many items as a holds.
    if (a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const QString& x, const QString& y) {
            return x.compare(y, Qt::CaseInsensitive) == 0;
        }))
        return {};
    QStringList parties;
    // With row fields A, B, C and tab fields A, C, D this gives "il lui manque B; elle a en plus
    // D".
    if (const QStringList manquants = Absents(a, b); !manquants.isEmpty())
        parties << QStringLiteral("il lui manque ") + manquants.join(QStringLiteral(", "));
    if (const QStringList en_trop = Absents(b, a); !en_trop.isEmpty())
        parties << QStringLiteral("elle a en plus ") + en_trop.join(QStringLiteral(", "));
    // Nothing is missing or extra here, yet the lists were not equal, so the order is what gets
    // reported.
    if (parties.isEmpty()) parties << QStringLiteral("ses champs sont dans un autre ordre");
    return parties.join(QStringLiteral("; "));
}

QString MessageEcartOnglet(const ClassTable& ligne, const ClassUnOnglet& tab, const ClassTable& onglet) {
    // The same object cannot differ from itself, so the field lists are not built.
    if (&ligne == &onglet) return {};
    const QString ecart = EcartChampsOnglet(ligne, onglet);
    if (ecart.isEmpty()) return {};
    return QStringLiteral("L'onglet « ") + tab.Libelle + QStringLiteral(" » de la table ") + ligne.NomTable +
           QStringLiteral(" montre la table ") + onglet.NomTable + QStringLiteral(", qui n'a pas les champs de ") +
           ligne.NomTable + QStringLiteral(" dans leur ordre : ") + ecart +
           QStringLiteral(". Il est affiché en lecture seule.");
}

// The result has one cell for each field of autre, the internal key included, so positions match
// autre's own list. With row fields A, B at indice 1 and 2, values "1" and "2", and autre listing
// B, C, A, the cells are "2", empty, "1".
QString ValeursParNom(const ClassTable& ligne, const ClassTable& autre, const QString& valeurs) {
    const QStringList v = valeurs.split(QLatin1Char('\t'));
    QStringList r;
    for (qsizetype i = 0; i < autre.ListeAttribut.Count(); ++i) {
        const auto* a = ligne.ListeAttribut.Find(autre.ListeAttribut.at(i)->Nom);
        // indice counts from 1 and the split list from 0; value() gives an empty text when the row
        // has fewer cells than fields.
        r << (a && *a ? v.value((*a)->indice - 1) : QString());
    }
    return r.join(QLatin1Char('\t'));
}

QString MessageOngletsEnDouble(const ClassTable& t) {
    // In the record window's order: the tab fields, then the ONGLE tabs.
    QStringList cles;
    QStringList premiers;
    QList<QStringList> doubles;
    // cles, premiers and doubles grow together, so one index serves all three. The first source
    // seen for a table keeps the tab and later ones go to doubles. Table names are compared with
    // case counting.
    const auto ajoute = [&](const QString& cle, const QString& source) {
        const qsizetype i = cles.indexOf(cle);
        if (i < 0) {
            cles << cle;
            premiers << source;
            doubles << QStringList();
        } else {
            doubles[i] << source;
        }
    };
    for (qsizetype i = 0; i < t.ListeAttribut.Count(); ++i) {
        const ClassAttribut& a = *t.ListeAttribut.at(i);
        const QString genre = a.TypeAttr.left(6);
        if (!a.IsAttrOnglet || (genre != QLatin1String("TABLO:") && genre != QLatin1String("TABLE:") &&
                                genre != QLatin1String("INFOS:")))
            continue;
        // The table name is what follows the six-character kind, up to the next colon:
        // "TABLE:CLIENT:X" gives "CLIENT".
        ajoute(a.TypeAttr.mid(6).section(QLatin1Char(':'), 0, 0), a.Nom);
    }
    for (const auto& o : t.ListeOngletsAutoEdit)
        if (o) ajoute(o->NomTable, QStringLiteral("l'onglet « ") + o->Libelle + QStringLiteral(" »"));
    QStringList lignes;
    for (qsizetype i = 0; i < cles.size(); ++i)
        if (!doubles[i].isEmpty())
            lignes << QStringLiteral("Table ") + t.NomTable + QStringLiteral(" : un seul onglet peut montrer la table ") +
                          cles[i] + QStringLiteral(", celui de ") + premiers[i] + QStringLiteral(" ; sans onglet : ") +
                          doubles[i].join(QStringLiteral(", ")) + QStringLiteral(".");
    return lignes.join(QStringLiteral("\r\n"));
}
