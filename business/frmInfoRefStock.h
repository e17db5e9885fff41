#pragma once
// "Détail référence en stock": how one reference's quantity in stock and available quantity
// are made up in one stock, from the run's last stock computation, with the movements of
// each kind listed on demand.
#include "business/ClassArticleStock.h"

#include <QDialog>
#include <QString>
#include <memory>

class ClassTable;
class ClassTableImputStock;
class QLabel;
class QLineEdit;
class QPushButton;

class frmInfoRefStock : public QDialog {
    Q_OBJECT
public:
    explicit frmInfoRefStock(QWidget* parent = nullptr);

    // The window over the main window for a grid's "INFO_REF_STOCK:" cell, shown modal.
    static void Ouvre(int no_stock, const QString& reference);

    void Initialisation(int no_stock, const QString& Reference);

    enum class Sorte { Entrees, Sorties, BL, Caisse, Factures, Devis };
    // A "Détails" button: the movements of that kind in the list window.
    void Details(Sorte sorte);

    QLineEdit* NoStock = nullptr;
    QLineEdit* ReferenceArticle = nullptr;
    QLineEdit* QteInvent = nullptr;
    QLabel* DateInvent = nullptr;
    QLineEdit* QteEntrees = nullptr;
    QLineEdit* QteSorties = nullptr;
    QLineEdit* QteBL = nullptr;
    QLineEdit* QteCaisse = nullptr;
    QLineEdit* QteFactures = nullptr;
    QLineEdit* QteStock = nullptr;
    QLineEdit* QteCommandes = nullptr;
    QLineEdit* QteDispo = nullptr;
    QPushButton* DetailsEntrees = nullptr;
    QPushButton* DetailsSorties = nullptr;
    QPushButton* DetailsBL = nullptr;
    QPushButton* DetailsCaisse = nullptr;
    QPushButton* DetailsFactures = nullptr;
    QPushButton* DetailsDevis = nullptr;
    QPushButton* Annuler = nullptr;
    QLabel* Lab_BL_moins = nullptr;
    QLabel* Lab_BL = nullptr;
    QLabel* Lab_Caisse_moins = nullptr;
    QLabel* Lab_Caisse = nullptr;

    // The movement table of the last "Détails" and the rows it showed.
    std::shared_ptr<ClassTable> TableImputations;
    QString LignesImputations;

private:
    std::shared_ptr<ClassTable> CreeTableImputations(const ClassTableImputStock& desc);
    void AfficheImputations(const ListeImputStock& liste);

    int m_no_stock = 0;
    QString m_reference;
    ClassArticleStock* m_article = nullptr;
};
