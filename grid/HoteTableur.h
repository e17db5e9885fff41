#pragma once
// What a grid asks of the program above it: the windows a click on a cell opens (record
// window, child-table window, child-record dialog, documents, pictures, charts, stock,
// telephone and e-mail) and the services of other areas (MySQL rows, the immediate save
// of a sub-table, the stock editors). The program's wiring installs its implementation at
// start. Until then, and for a window whose area is not built, Disponible answers false:
// a cell whose window is missing opens nothing and changes nothing.
#include "grid/FenetresTableur.h"

#include <QList>
#include <QString>
#include <QStringList>

class ClassTable;
class ClassUneAdresse;
class ControlTableur;
class QWidget;

class HoteTableur {
public:
    enum class Service {
        PageHtml,
        TableFils,
        InfosFils,
        Photo,
        Lettre,
        DescGraphique,
        InfoRefStock,
        Onglets,
        Telephone,
        NouveauMessage,
        InstanceMySql,
        EnregistreSousTable,
        EditeurStock,
        // The stock computation: articles and their quantities, the reference editor's list.
        Stock,
        // Deleting records of a table's MySQL copy.
        SupprMySql,
        // The letter or page window over the documents of a mailing.
        Mailing,
    };
    enum class QuantiteStock { Stock, Commandee, Disponible };

    virtual ~HoteTableur() = default;

    virtual bool Disponible(Service) const { return false; }

    // frmHTML: page path without ".htm", Modifiable, type_attr, bare window.
    virtual void PageHtml(const QString&, bool, const QString&, bool) {}
    // frmEditTableFils.Initialisation, then shown modal and unloaded.
    virtual void TableFils(const ArgsTableFils&, ClassUneAdresse&) {}
    // frmEditInfosFils.Initialisation, then shown modal.
    virtual void InfosFils(const ArgsInfosFils&, ClassUneAdresse&) {}
    // frmEditPhoto.Initialisation, then shown modal.
    virtual void Photo(const ArgsPhoto&) {}
    // frmLettre.Initialisation.
    virtual void Lettre(const ArgsLettre&) {}
    // The letter window (rtf) or the page window, read-only, in mailing mode over documents
    // given relative to the application folder without extension; the first is shown.
    virtual void Mailing(const QStringList&, bool) {}
    // frmDescGraphique: table name, description, result holder.
    virtual void DescGraphique(const QString&, const QString&, ClassUneAdresse&) {}
    // frmInfoRefStock (the one shared window): stock number, reference.
    virtual void InfoRefStock(int, const QString&) {}
    // frmEditOnglets: answers G_UneTableModifiee.
    virtual bool Onglets(const ArgsOnglets&) { return false; }
    // frmTelephone on a number; ControlBD.New_message to an address.
    virtual void Telephone(const QString&) {}
    virtual void NouveauMessage(const QString&) {}
    // ControlBD.GetUneInstanceMySql (table, Id): the row text, "" when nothing came.
    virtual QString InstanceMySql(ClassTable&, const QString&) { return QString(); }
    // ControlBD.EnregistreTable for the immediate save of a sub-table.
    virtual void EnregistreSousTable(ControlTableur&, ClassTable&) {}
    // The stock editors (ControlStock, ControlRefStock); null: stock columns get no editor.
    virtual EditeurStockCellule* CreeEditeurStock(QWidget*, bool) { return nullptr; }
    // True when the reference names an article (letter case ignored); a quantity of stock
    // no_stock (1 to 5), no_ss_qte 0 for the quantity itself, 1 to 10 for a sub-quantity
    // (throws for numbers out of range); the stock loaded into the reference editor.
    virtual bool ArticleExiste(const QString&) { return false; }
    virtual double Quantite(const QString&, QuantiteStock, int, int) { return 0; }
    virtual void ChargeStock(ControlTableur&) {}
    // Deletes records of the table's MySQL copy.
    virtual void SupprInstanceDansTableMySql(ClassTable&, const QList<long long>&) {}
    // The refresh stamp text of a table ("Actualisation: ..."); "" when there is none.
    virtual QString AfficheActualisation(ControlTableur&, const ClassTable&) { return QString(); }
    // The host's own grid when indice is -1; nullptr otherwise.
    virtual ControlTableur* InitMonIdControle(ControlTableur&, int) { return nullptr; }

    // The host of the run; a host that has nothing when none is installed.
    static HoteTableur& Courant();
    // nullptr puts back the host that has nothing. The caller keeps ownership.
    static void Installe(HoteTableur* hote);
};
