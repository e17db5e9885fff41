#pragma once
// The database control: one for the run, held by the main window. This part loads the
// parameter file into the application settings object and the table list, and reads two
// columns of a table file.
#include "core/Collection.h"
#include "core/ControlFichier.h"

#include <QString>
#include <memory>

class ClassApplication;
class ClassTable;

class ControlBD {
public:
    // The prelude of the parameter file: "Params.txt" (plain), CR LF, "variables.bd2"
    // (plain or scrambled), both from the application folder.
    QString ChargeIntroBD2();

    // Loads the parameter file fichier_bd2 (relative to the application folder) after the
    // prelude into appli and liste_table. A text that cannot be assembled or a line that
    // cannot be loaded shows its message titled "Attention" and ends the program.
    void ChargeSchemaBD(ClassApplication& appli, Collection<std::shared_ptr<ClassTable>>& liste_table,
                        const QString& fichier_bd2, const QString& preliminaires);

    // Appends to the two lists, for every data line of the table's file (application folder,
    // "\", NomFichier), the values of the columns named nom_attr1 and nom_attr2 in the
    // header ("" for an empty name). A missing file, or a non-empty name that the header
    // lacks, appends nothing. Throws std::out_of_range when a line is shorter than a column
    // it must give.
    void Get2attributsTurboString(const ClassTable& la_table, const QString& nom_attr1, const QString& nom_attr2,
                                  Collection<QString>& liste_retour1, Collection<QString>& liste_retour2);

    // The working text of the parameter-file loader.
    QString fichier_tmp;

private:
    // Reads the prelude, the parameter file and its included files.
    ControlFichier m_lecteur;
};
