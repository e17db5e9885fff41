#pragma once
// The stock model of one article reference: per stock (1 to 5) the inventory, the moved
// quantities of each kind of document, the resulting quantities in stock and available,
// each also per sub-quantity (1 to 10), and the movement lists behind them. Nothing of it is
// stored: every stock computation builds it anew from the table files.
#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <memory>

// One article line of one document, as it moved the stock.
class ClassUneImputStock {
public:
    QString NomTable;
    QString DateOp;
    QString NoPiece;
    QString Libelle;
    double qte = 0;
    QList<double> liste_ss_qte;
};

// One line of the stock table as the reference editor keeps it: its reference and its
// values (TAB-joined, in the table's field order).
class ClassArticleStockSaisie {
public:
    QString Reference;
    QString Article;
};

using ListeImputStock = QList<std::shared_ptr<ClassUneImputStock>>;

class ClassArticleStock {
public:
    static constexpr int NbStocks = 5;
    static constexpr int NbSsQte = 10;

    QString Reference;

    ClassArticleStock();
    ~ClassArticleStock();

    // Starts stock no_stock from its inventory; at most ten sub-quantities are read.
    void InitWithInventaire(int no_stock, const QString& date_inv, double qte_inv, const QList<double>& ss_qte_inv);

    // Accessors: no_stock 1 to 5 and no_ss_qte 1 to 10, std::out_of_range otherwise.
    QString GetDateInvent(int no_stock) const;
    double GetQteInvent(int no_stock) const { return Total(no_stock, Invent); }
    double GetSsQteInvent(int no_stock, int no_ss_qte) const { return Sous(no_stock, no_ss_qte, Invent); }
    double GetQteEntrees(int no_stock) const { return Total(no_stock, Entrees); }
    double GetSsQteEntrees(int no_stock, int no_ss_qte) const { return Sous(no_stock, no_ss_qte, Entrees); }
    double GetQteSorties(int no_stock) const { return Total(no_stock, Sorties); }
    double GetSsQteSorties(int no_stock, int no_ss_qte) const { return Sous(no_stock, no_ss_qte, Sorties); }
    double GetQteCaisse(int no_stock) const { return Total(no_stock, Caisse); }
    double GetSsQteCaisse(int no_stock, int no_ss_qte) const { return Sous(no_stock, no_ss_qte, Caisse); }
    double GetQteFactures(int no_stock) const { return Total(no_stock, Factures); }
    double GetSsQteFactures(int no_stock, int no_ss_qte) const { return Sous(no_stock, no_ss_qte, Factures); }
    double GetQteBL(int no_stock) const { return Total(no_stock, BL); }
    double GetSsQteBL(int no_stock, int no_ss_qte) const { return Sous(no_stock, no_ss_qte, BL); }
    double GetQteCommandes(int no_stock) const { return Total(no_stock, Commandes); }
    double GetSsQteCommandes(int no_stock, int no_ss_qte) const { return Sous(no_stock, no_ss_qte, Commandes); }
    const ListeImputStock& GetListeEntrees(int no_stock) const { return Liste(no_stock, Entrees); }
    const ListeImputStock& GetListeSorties(int no_stock) const { return Liste(no_stock, Sorties); }
    const ListeImputStock& GetListeCaisse(int no_stock) const { return Liste(no_stock, Caisse); }
    const ListeImputStock& GetListeFactures(int no_stock) const { return Liste(no_stock, Factures); }
    const ListeImputStock& GetListeBL(int no_stock) const { return Liste(no_stock, BL); }
    const ListeImputStock& GetListeCommandes(int no_stock) const { return Liste(no_stock, Commandes); }
    double GetQteStock(int no_stock) const { return Total(no_stock, EnStock); }
    double GetSsQteStock(int no_stock, int no_ss_qte) const { return Sous(no_stock, no_ss_qte, EnStock); }
    double GetQteCmde(int no_stock) const { return GetQteCommandes(no_stock); }
    double GetSsQteCmde(int no_stock, int no_ss_qte) const { return GetSsQteCommandes(no_stock, no_ss_qte); }
    double GetQteDispo(int no_stock) const { return Total(no_stock, Dispo); }
    double GetSsQteDispo(int no_stock, int no_ss_qte) const { return Sous(no_stock, no_ss_qte, Dispo); }

    // One movement of kind Ca_F_C_B_E_S ("Ca", "F", "C", "B", "E", "S") into stock no_stock;
    // a stock number outside 1 to 5, or a date before the stock's inventory, changes nothing.
    void AddQte(int no_stock, const QString& date_op, const QString& Ca_F_C_B_E_S, double qte,
                const QList<double>& ListeSsQte, const std::shared_ptr<ClassUneImputStock>& instance);

private:
    enum Quantite { Invent, Entrees, Sorties, Caisse, Factures, BL, Commandes, EnStock, Dispo, NbQuantites };
    struct UnStock;

    double Total(int no_stock, Quantite q) const;
    double Sous(int no_stock, int no_ss_qte, Quantite q) const;
    const ListeImputStock& Liste(int no_stock, Quantite q) const;
    // Made on first write: an article uses one or two of its five stocks.
    UnStock& Ecrit(int no_stock);
    static void Verifie(int no_stock);

    std::array<std::unique_ptr<UnStock>, NbStocks> m_stocks;
};
