#pragma once
// A further merge keyword of a field: "_" + MotCleAlias in a template stands for the value.
#include <QString>

class ClassMotCleAlias {
public:
    QString MotCleAlias;
    // Field type used to format the value under this alias; empty for the field's own.
    QString MotCleAlias_Type;
    // Label in the keyword browser.
    QString MotCleAlias_Libelle;
};
