#pragma once
// The generated site's PHP for tables kept in MySQL: the insert script of a table's rows
// and the listing functions of an order. Both use mysqli on the connection the site's page
// opens in $connexion_bd, values bound to prepared statements; a failed query shows
// "Erreur" and leaves MySQL's text in the server's log. Every text returned ends its lines
// with CR LF.
#include "core/Collection.h"

#include <QString>
#include <QStringList>

class ClassUneGeneInternet;

namespace OutilsPHP {

// A text inside a single-quoted PHP string.
QString LitteralPhp(const QString& texte);

// The insert script of the rows (record texts joined by CR LF) meeting the order's
// conditions, as lines appended to flux; the table goes into tables_ecrites.
void GeneDonneesTablePhp(const QString& nom_table, const QString& lignes, QStringList& flux,
                         Collection<QString>& tables_ecrites, const ClassUneGeneInternet* ordre_gene);

QString EcritTableauxAttr(const Collection<QString>& tables);
QString EcritPrintTitreListeClasse(const Collection<QString>& tables);
QString EcritPrintLigneListeClasse(const Collection<QString>& tables);
QString EcritPrintFinListe();
QString EcritPrintListeDB();
// The whole PHP file of an order, between "<?php" and "?>" (PHP 8 has no short tags by default).
QString FichierListes(const Collection<QString>& tables);

} // namespace OutilsPHP
