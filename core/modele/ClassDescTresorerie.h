#pragma once
// One table taking part in the treasury ("TRESORERIE" line) and the fields it reads.
#include <QString>

class ClassDescTresorerie {
public:
    QString NomTable;
    QString AttrDate;
    QString AttrLib;
    // Amount, all taxes included.
    QString AttrTTC;
    QString AttrReglements;
    // Document number; empty when the entry gives none.
    QString AttrPiece;
};
