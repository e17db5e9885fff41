#pragma once
// One formula of a field, as the parameter file declares it; kept in the field's
// ListeFormules in file order and filed by ClassTable::InitListesDesFormules.
#include <QString>

class ClassFormule {
public:
    // "FORMULE", "IF", "HERITAGE", "GENE_FICHIER", "CALCUL_DATE", "DIFF_DATE" or "LAST_DAY_MOIS".
    QString TypeFormule;
    // "IF" only: the condition.
    QString condition;
    // The formula without its kind prefix; for "IF", the one used when the condition holds.
    QString Formule;
    // "IF" only: the formula used when the condition fails.
    QString FormuleFaux;
    // Computed on every run of the grid's evaluator.
    bool ExecuterToujours = false;
    // Evaluated when the user clicks in the grid.
    bool ExecuterClick = false;
    // Evaluated before the ordinary formulas.
    bool ExecuterFirst = false;
    // Evaluated after the ordinary formulas (wins over ExecuterFirst).
    bool ExecuterLast = false;
};
