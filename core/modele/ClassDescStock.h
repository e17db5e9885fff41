#pragma once
// The stock description ("GESTION_STOCK" line): the stock table with its reference,
// inventory and quantity fields for one or two stocks, and the document tables that move
// quantities. Names are stored as written; the stock computation resolves them.
#include "core/modele/ClassTableImputStock.h"
#include "core/modele/ClassTable.h"
#include "core/Collection.h"
#include "core/ListePartagee.h"

#include <QString>
#include <QStringList>
#include <memory>

class ClassDescStock {
public:
    using ListeTables = ListePartagee<std::shared_ptr<ClassTableImputStock>>;

    QString TableStock;
    // The stock table's data file (application folder form); empty until Initialisation.
    QString NomFichierStock;
    // Row filter of the stock table "field=value", or empty.
    QString FiltreStock;
    QString AttrFiltreStock;
    QString ValAttrFiltreStock;
    QString AttrRefStock;
    QString AttrRefFournStock;
    QString AttrDateInvS1;
    QString AttrDateInvS2;
    bool Gestion_2_stocks = false;

    // Inventory, stock, ordered and available quantity fields of stocks 1 and 2, each with
    // its sub-quantity fields.
    QString AttrQteInvS1, AttrQteS1, AttrQteCmdeS1, AttrQteDispoS1;
    QString AttrQteInvS2, AttrQteS2, AttrQteCmdeS2, AttrQteDispoS2;
    ListePartagee<QString> AttrSsQteInvS1, AttrSsQteS1, AttrSsQteCmdeS1, AttrSsQteDispoS1;
    ListePartagee<QString> AttrSsQteInvS2, AttrSsQteS2, AttrSsQteCmdeS2, AttrSsQteDispoS2;

    // Document tables, in the order of their entries, without keys.
    ListeTables TablesCaisse;
    ListeTables TablesFactures;
    ListeTables TablesDevis;
    ListeTables TablesBL;
    ListeTables TablesEntrees;
    ListeTables TablesSorties;

    // Takes the data file of the stock table from the run's table list; a stock table that
    // is not in the list leaves it empty.
    void Initialisation(const Collection<std::shared_ptr<ClassTable>>& tables) {
        NomFichierStock.clear();
        if (const auto* t = tables.Find(TableStock); t && *t) NomFichierStock = (*t)->NomFichier;
    }

    // Eight "quantity[;sub,sub...]" descriptions: inventory, stock, ordered and available
    // quantities of stock 1, then of stock 2. Every field and list is made anew first.
    void InitDesQtes(const QString& desc_attrs_qte_invS1, const QString& desc_attrs_qte_S1,
                     const QString& desc_attrs_qte_cmdeS1, const QString& desc_attrs_qte_dispoS1,
                     const QString& desc_attrs_qte_invS2, const QString& desc_attrs_qte_S2,
                     const QString& desc_attrs_qte_cmdeS2, const QString& desc_attrs_qte_dispoS2) {
        struct Quantite {
            const QString& desc;
            QString& attr;
            ListePartagee<QString>& sous;
        };
        const Quantite quantites[] = {
            {desc_attrs_qte_invS1, AttrQteInvS1, AttrSsQteInvS1},
            {desc_attrs_qte_S1, AttrQteS1, AttrSsQteS1},
            {desc_attrs_qte_cmdeS1, AttrQteCmdeS1, AttrSsQteCmdeS1},
            {desc_attrs_qte_dispoS1, AttrQteDispoS1, AttrSsQteDispoS1},
            {desc_attrs_qte_invS2, AttrQteInvS2, AttrSsQteInvS2},
            {desc_attrs_qte_S2, AttrQteS2, AttrSsQteS2},
            {desc_attrs_qte_cmdeS2, AttrQteCmdeS2, AttrSsQteCmdeS2},
            {desc_attrs_qte_dispoS2, AttrQteDispoS2, AttrSsQteDispoS2},
        };
        for (const Quantite& q : quantites) {
            q.attr.clear();
            q.sous.Nouvelle();
        }
        for (const Quantite& q : quantites) {
            if (q.desc.isEmpty()) continue;
            const QStringList morceaux = q.desc.split(';');
            q.attr = morceaux.at(0);
            if (morceaux.size() > 1 && !morceaux.at(1).isEmpty())
                for (const QString& nom : morceaux.at(1).split(',')) q.sous.Add(nom);
        }
    }
};
