#pragma once
// The table binding: a table's rows into a grid from its file, its MySQL copy, a sub-table
// text or several tables, and the grid's rows back into the file. Built over the run's
// database control, whose storage it uses.
#include <QList>
#include <QString>
#include <functional>

class ClassTable;
class ControlBD;
class ControlTableur;

// What the binding asks of the areas above it: the table's MySQL copy and the stock
// computation. The program's wiring installs its implementation; until then there is no
// MySQL copy to read or write and no stock to recompute.
class HoteLiaison {
public:
    enum class Service { MySql, Stock };
    virtual ~HoteLiaison() = default;
    virtual bool Disponible(Service) const { return false; }
    // Rewrites the table's local data file from its MySQL copy (instance, clause, create,
    // parent Id).
    virtual void GetTableMySql(ClassTable&, const QString&, const QString&, bool, const QString&) {}
    // Sends the grid's changed rows to the table's MySQL copy.
    virtual void MajTableMySqlWithTableur(ClassTable&, ControlTableur&) {}
    // Brings the child tables of a MySQL row (TAB-joined cells) into their local files.
    virtual void GetTableMySqlAvecFils(ClassTable&, const QString&, bool) {}
    // Sends a record (TAB-joined text, its Id in the field "Id") to the table's MySQL copy;
    // false when it failed.
    virtual bool MajTableMySqlWithInfos(ClassTable&, const QString&) { return false; }
    // Recomputes the stock (the table's refresh stamp is the grid's put_texte_actualise).
    virtual void InitialisationStock() {}

    static HoteLiaison& Courant();
    // nullptr puts back the host that has nothing. The caller keeps ownership.
    static void Installe(HoteLiaison* hote);
};

class ControlBDLiaison {
public:
    explicit ControlBDLiaison(ControlBD& bd) : m_bd(bd) {}


    // Fills the grid with the table's rows in mode "SELECT"; the number of rows added.
    long AfficheTable(const QString& nom_table, const QString& no_instances, ControlTableur* controle,
                      const QString& nom_table_pere, const QString& attr_pere, const QString& tab_val_pere,
                      int indice_tableur, bool avec_wait, QString& dossier_pere, bool actualiser_mysql,
                      bool Verrouillage, bool reinit_stock);
    // Same in any display mode. dossier_pere given empty comes back as the table's folder;
    // modeFonction comes back "MULTI_BASE" or "MULTI_TABLE" for a merged display. 0 after
    // the message when the table, its parent or the parent field is unknown, or when
    // no_instances is neither empty, a 7-digit number nor a sub-table text.
    long AfficheTableType(const QString& nom_table, const QString& no_instances, ControlTableur* controle,
                          QString& modeFonction, const QString& nom_table_pere, const QString& attr_pere,
                          const QString& tab_val_pere, int indice_tableur, bool avec_wait, QString& dossier_pere,
                          bool actualiser_mysql, bool Verrouillage, bool reinit_stock);
    // Writes the grid's rows (those a filter holds out of view after the shown ones) back to
    // the table's file, or codes them for a sub-table field (the result). Nothing is saved
    // for a multi-file table, a table this user may not write, or an unsafe instance.
    // Throws ErreurCollection for an unknown table or parent field.
    QString EnregistreTable(const QString& nom_table, const QString& no_instances, ControlTableur* controle,
                            QString& str_nb_objets, const ClassTable* table_pere, const QString& attr_pere,
                            const QString& dossier_pere);

    // The table's full write state (and its parent's, when given) without a requested lock.
    static bool GrilleModifiable(const ClassTable& la_table, const ClassTable* table_pere, bool Verrouillage);

private:
    ControlBD& m_bd;
};
