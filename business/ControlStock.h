#pragma once
// The grid's two stock cell editors: ControlStock picks a stock number ("1", "2" or a blank)
// and opens a table for consultation; ControlRefStock takes an article reference, finds it
// in the stock table on Enter (by reference, then by supplier reference) and hands the
// article's line to the grid, or opens the stock table reduced to the typed prefix.
#include "business/ClassArticleStock.h"
#include "core/Collection.h"
#include "grid/FenetresTableur.h"

#include <QString>

class ClassTable;
class QComboBox;
class QLineEdit;
class QPushButton;

class ControlStock : public EditeurStockCellule {
    Q_OBJECT
public:
    explicit ControlStock(QWidget* parent = nullptr);

    // The editor the grid asks for: the reference editor when reference is true.
    static EditeurStockCellule* Cree(QWidget* parent, bool reference);

    void InitStock(ClassTable& table, const QString& val_stock, const QString& parametres, const QString& tab_valeurs);
    void Verrouillage(bool Etat);
    QString GetStock() const;
    // The consultation table of the button, searched on the row's value.
    void ChoixStock_Click();

    void Prepare(ClassTable& table, const QString& valeur, const QString& params, const QString& ligne) override {
        InitStock(table, valeur, params, ligne);
    }
    QString Valeur() const override { return GetStock(); }

    QComboBox* ListeStocks = nullptr;
    QPushButton* ChoixStock = nullptr;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

public:
    QString AttrConsultation;
    QString TableConsultation;
    QString TroisiemeChamp;
    QString ValeurRecherche;
};

class ControlRefStock : public EditeurStockCellule {
    Q_OBJECT
public:
    explicit ControlRefStock(QWidget* parent = nullptr);

    void Initialisation(const QString& val_ref_courante, const QString& desc_saisie_ref_stock);
    // The look-up lists from the stock table's file, each line in the table's field order.
    void ChargeStock();
    void Verrouillage(bool Etat);
    QString GetReference() const;
    // The stock list reduced to the references that begin with the typed text.
    void ChoixDansStock_Click();

    void Prepare(ClassTable&, const QString& valeur, const QString& params, const QString&) override {
        Initialisation(valeur, params);
    }
    QString Valeur() const override { return GetReference(); }

    QLineEdit* Reference = nullptr;
    QPushButton* ChoixDansStock = nullptr;
    QString Regles;
    bool NouvelleLigne = false;
    Collection<ClassArticleStockSaisie> ParReference;
    Collection<ClassArticleStockSaisie> ParReferenceFourn;
    // The list header, the stock table's field names in its order.
    QString LigneEntete;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Entree();

    bool m_initialisation = false;
    bool m_occupe = false;
};
