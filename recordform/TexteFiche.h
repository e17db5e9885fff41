#pragma once
// The record text of a record form: one record as one line, values in field order joined by
// TAB. Long texts keep their lines as ";" (TEXTE) or the two characters "\n" (TEXT2); a child
// record or child table (INFOS, TABLE) is written as its text, "|" and its instance number,
// whether the form held it with the list filler or without.
#include <QList>
#include <QString>
#include <QStringList>

class ClassAttribut;

namespace TexteFiche {

// The separator of a long text's stored lines for its type ("TEXTE", "TEXT2").
QString SeparateurLignes(const QString& type);
// Stored lines -> the lines of the text box ("\n" between them), and back.
QString LignesAffichees(const QString& valeur, const QString& type);
QString LignesStockees(const QString& texte, const QString& type);

// A value as the record text stores it for a field of that type.
QString ValeurStockee(const QString& type_attr, const QString& valeur);
// The record text of these values (one type per value).
QString Ecrit(const QStringList& types, const QStringList& valeurs);
// The values of a record text for nb fields: CR and LF removed, values past the last field
// dropped, missing last values empty (complete then says so).
QStringList Lit(QString texte, int nb, bool* complete = nullptr);

// The empty mandatory fields shown on the form, one "* " caption a line (CR LF between).
// obligatoire: the fields made mandatory by a formula, by position from 0.
QString ChampsObligatoiresVides(const QList<ClassAttribut*>& attributs, const QStringList& valeurs,
                                const QList<bool>& obligatoire);

} // namespace TexteFiche
