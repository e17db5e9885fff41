#pragma once
// A document table that moves quantities in or out of the stock (cash sales, invoices,
// quotes, delivery notes, entries, exits) and the fields the stock computation reads in it.
#include "core/ListePartagee.h"

#include <QString>

class ClassTableImputStock {
public:
    QString table;
    // Row filter "field=value", or empty.
    QString Filtre;
    QString AttrFiltre;
    QString ValAttrFiltre;
    QString AttrDate;
    // Field holding the document's article lines (a sub-table).
    QString AttrArticles;
    // Columns of the article lines: reference, quantity and its sub-quantities, stock number.
    QString AttrRef;
    QString AttrQte;
    ListePartagee<QString> ListeAttrSsQte;
    QString AttrIdStock;
    // Fields of the document's number and label; empty when not given.
    QString AttrNoPiece;
    QString AttrLibelle;

    // "quantity[;sub,sub...]": the quantity column, then each sub-quantity column in order,
    // empty names included; text after a second ";" is ignored. The list is made anew.
    void InitDesQtes(const QString& desc_attrs_qte) {
        AttrQte.clear();
        ListeAttrSsQte.Nouvelle();
        if (desc_attrs_qte.isEmpty()) return;
        const QStringList morceaux = desc_attrs_qte.split(';');
        AttrQte = morceaux.at(0);
        if (morceaux.size() > 1 && !morceaux.at(1).isEmpty())
            for (const QString& nom : morceaux.at(1).split(',')) ListeAttrSsQte.Add(nom);
    }
};
