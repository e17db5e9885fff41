#pragma once
// A record text made whole before its form is built: line breaks removed, the values of
// fields added to the schema after the record was written drawn or taken from their
// defaults, or a new record made when there is none. Plain logic over the numbers the
// database control draws.
#include <QList>
#include <QString>
#include <functional>

class ClassAttribut;

struct TirageFiche {
    // A new instance number (ControlBD.GetNomFichierInstance).
    std::function<QString()> NomFichierInstance;
    // A new key for a key field's type (ControlBD.GetCLE with the form's table).
    std::function<QString(const QString& type_attr)> Cle;
    // A new record's text (ControlBD.GetNouvelleInstance).
    std::function<QString()> NouvelleInstance;
    // A plain field's default as a new row takes it (ControlBD.DefautResolu).
    std::function<QString(const ClassAttribut&)> Defaut;
};

// Completes tab_valeurs for the fields, in schema order; true when the record was made or
// completed (the form then counts as modified). Counter failures reach the caller.
bool CompleteFiche(QString& tab_valeurs, const QString& cle_instance, const QList<ClassAttribut*>& attributs,
                   const TirageFiche& tirage);
