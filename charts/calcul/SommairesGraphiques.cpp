/*
 * Works out what a chart shows from the chart definitions and the table's attributes, without
 * drawing. Two functions sort the charts by summary, one filters the rows by a chart's condition,
 * and ResoudReglages turns attribute names into the cell positions that RemplitPeriodes reads.
 * Names are looked up through Attribut, and an unknown one becomes an error text made by Absent,
 * handed back through a parameter rather than thrown.
 */
#include "charts/calcul/SommairesGraphiques.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/modele/ClassUnGraphique.h"

namespace {

const ClassAttribut* Attribut(const ClassTable& table, const QString& nom) {
    const auto* a = table.ListeAttribut.Find(nom);
    return a ? a->get() : nullptr;
}

QString Absent(const QString& nom, const ClassTable& table) {
    return QStringLiteral("ERREUR: Graphique: l'attribut ") + nom + QStringLiteral(" n'existe pas dans la table ") +
           table.NomTable + QStringLiteral(" !!");
}

} // namespace

QStringList BoutonsSommaires(const ListeGraphiques& graphiques) {
    QStringList boutons(NbBoutonsSommaires, SommaireLibre);
    for (const auto& g : graphiques) {
        for (QString& b : boutons) {
            // Buttons fill from the left, so reaching a free one proves that the summary has none
            // yet. As this test comes first, a summary that is itself called "Vide" stops at the
            // first free button and takes none.
            if (b == g->Sommaire) break;
            if (b == SommaireLibre) {
                b = g->Sommaire;
                break;
            }
        }
    }
    return boutons;
}

// The new list shares the chart objects with graphiques, since only the pointers are copied.
ListeGraphiques OngletsDuSommaire(const ListeGraphiques& graphiques, const QString& sommaire) {
    ListeGraphiques onglets;
    for (const auto& g : graphiques)
        if (g->Sommaire == sommaire) onglets << g;
    return onglets;
}

QStringList LignesDuGraphique(const ClassUnGraphique& g, const ClassTable& table, const QStringList& lignes,
                              QString* erreur) {
    // Without a first condition field the rows come back unchanged, and a second field is not even
    // looked up.
    if (g.NomAttrCondition.isEmpty()) return lignes;
    const ClassAttribut* a1 = Attribut(table, g.NomAttrCondition);
    const ClassAttribut* a2 = g.NomAttrCondition2.isEmpty() ? nullptr : Attribut(table, g.NomAttrCondition2);
    if (!a1 || (!g.NomAttrCondition2.isEmpty() && !a2)) {
        // When both fields are missing, the message names the first.
        if (erreur) *erreur = Absent(a1 ? g.NomAttrCondition2 : g.NomAttrCondition, table);
        return {};
    }
    QStringList gardees;
    for (const QString& ligne : lignes) {
        const QStringList cellules = ligne.split(QLatin1Char('\t'));
        // indice counts from 1, so a row needs at least that many cells; a shorter one is dropped
        // without an error.
        if (cellules.size() < a1->indice || (a2 && cellules.size() < a2->indice)) continue;
        const QString& v1 = cellules.at(a1->indice - 1);
        if (a2 ? g.IsInListeValeurs2(v1, cellules.at(a2->indice - 1)) : g.IsInListeValeurs(v1)) gardees << ligne;
    }
    return gardees;
}

std::optional<ReglagesPeriodes> ResoudReglages(const ClassTable& table, const QString& AttrDate,
                                               const QString& AttrMontant, const QString& AttrCateg,
                                               const QString& AttrZoom, QString& message) {
    ReglagesPeriodes r;
    // Fills one field from its name. "Lignes.Prix" gives the position of Lignes, dans_tablo true
    // and the column "Prix"; a plain name leaves those defaults, so the whole cell is read. The
    // message is set only on failure.
    const auto resoud = [&](const QString& nom, const char* quoi, ReglagesPeriodes::Champ& champ) {
        const QStringList parties = nom.split(QLatin1Char('.'));
        const ClassAttribut* a = Attribut(table, parties.at(0));
        if (!a) {
            message = Absent(parties.at(0), table);
            return false;
        }
        champ.indice = a->indice;
        if (parties.size() > 1) {
            if (!a->TypeAttr.startsWith(QLatin1String("TABLO:"))) {
                message = QStringLiteral("ERREUR: Graphique attr ") + QString::fromUtf8(quoi) + QStringLiteral(": ") +
                          nom + QStringLiteral(", ") + parties.at(0) + QStringLiteral(" n'est pas de type TABLO !!");
                return false;
            }
            champ.dans_tablo = true;
            champ.colonne = parties.at(1);
        }
        return true;
    };
    if (!resoud(AttrDate, "date", r.date)) return std::nullopt;
    r.avec_montant = !AttrMontant.isEmpty();
    if (r.avec_montant && !resoud(AttrMontant, "montant", r.montant)) return std::nullopt;
    r.avec_categ = !AttrCateg.isEmpty();
    if (r.avec_categ && !resoud(AttrCateg, "categ", r.categ)) return std::nullopt;
    // RemplitPeriodes pairs dates and amounts by position, so a single amount would go to the
    // first date of the sub-table and the others would count 0.
    if (r.avec_montant && r.date.dans_tablo && !r.montant.dans_tablo) {
        message = QStringLiteral("Erreur utilisation GRAPHIQUE:\r\nLa date est dans le TABLO, mais pas le montant.");
        return std::nullopt;
    }
    // Without an amount field r.montant.dans_tablo stays false, so a category in a sub-table is
    // refused in that case too.
    if (r.avec_categ && r.categ.dans_tablo && !r.montant.dans_tablo) {
        message = QString::fromUtf8("Erreur utilisation GRAPHIQUE:\r\nLa catégorie est dans le TABLO, mais pas le montant.");
        return std::nullopt;
    }
    // Only the attribute and its position are set here. Zoom keeps its default " Tous", which
    // leaves the row filter off until the caller puts a value in it.
    r.AttrZoom = AttrZoom;
    if (!AttrZoom.isEmpty()) {
        const ClassAttribut* z = Attribut(table, AttrZoom);
        if (!z) {
            message = Absent(AttrZoom, table);
            return std::nullopt;
        }
        r.indice_zoom = z->indice;
    }
    return r;
}
