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

class ControlBDLiaison {
public:
    explicit ControlBDLiaison(ControlBD& bd) : m_bd(bd) {}

    // Services of subsystems built later that the binding reaches; each does nothing until set.
    struct ServicesLiaison {
        // Rewrites the table's local data file from its MySQL copy (instance, clause, create, parent Id).
        std::function<void(ClassTable&, const QString& no_instance, const QString& liste_filtre,
                           bool creer_si_absent, const QString& id_pere)>
            GetTableMySql;
        // Sends the grid's changed rows to the table's MySQL copy.
        std::function<void(ClassTable&, ControlTableur&)> MajTableMySqlWithTableur;
        // Locks (true) or unlocks the grid's editing.
        std::function<void(ControlTableur&, bool)> PutVerrouille;
        // Recomputes the stock (the table's refresh stamp is the grid's put_texte_actualise).
        std::function<void()> InitialisationStock;
        // Brings the child tables of a MySQL row (TAB-joined cells) into their local files.
        std::function<void(ClassTable&, const QString& tab_valeurs, bool creer_si_absent)> GetTableMySqlAvecFils;
    };
    static ServicesLiaison& CrochetsLiaison();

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
