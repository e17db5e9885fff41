#pragma once
// The generated site's JavaScript: each table's rows as an array, the common list and date
// functions, and the query and listing functions of a data file. Every text returned ends
// its lines with CR LF.
#include "core/Collection.h"

#include <QString>
#include <QStringList>

class ClassUneGeneInternet;

namespace OutilsSCRIPT {

// A text inside a double- or single-quoted JavaScript string: backslash, quotes, CR, LF,
// U+2028/U+2029 and "<" escaped, so that no value ends the string or the page's script.
QString LitteralJs(const QString& texte);

// One table's block: the rows (record texts joined by CR LF) that meet the order's
// conditions, the fields flagged for the script, as lines appended to flux. The table goes
// into tables_ecrites; the thumbnails the rows name are copied into the generation folder.
void GeneDonneesTableScript(const QString& nom_table, const QString& lignes, QStringList& flux,
                            Collection<QString>& tables_ecrites, const ClassUneGeneInternet* ordre_gene);

// common.js, in its order.
QString EcritFonctionsDates();
QString EcritMakeArray();
QString EcritVireLesCotes();
QString EcritInterListeDB();
QString EcritUnionListeDB();
QString EcritCardListeDB();
// HtmlBD (a value as page text, its "<br>" kept) and AttrBD (a value inside an attribute).
QString EcritEchappementsHtml();
QString FichierCommun();

// The query and listing functions of one data file, each name after prefixe.
QString EcritIsUneTableScript(const QString& prefixe, const Collection<QString>& tables);
QString EcritGetAttr(const QString& prefixe, const Collection<QString>& tables);
QString EcritInitComboWithBD(const QString& prefixe, const Collection<QString>& tables);
QString EcritSelectBD(const QString& prefixe, const Collection<QString>& tables);
QString EcritSelectAllBD(const QString& prefixe, const Collection<QString>& tables);
QString EcritPrintTitreListeClasse(const QString& prefixe, const Collection<QString>& tables);
QString EcritPrintLigneListeClasse(const QString& prefixe, const Collection<QString>& tables);
QString EcritPrintFinListe(const QString& prefixe);
QString EcritPrintListeDB(const QString& prefixe);

} // namespace OutilsSCRIPT
