/*
 * Writes PHP source from the application's table descriptions: blocks that insert a table's
 * records, and a file of functions that print them as an HTML list. Database columns are numbered,
 * not named: the first attribute is Attr1, the next Attr2, and the inserting and listing code must
 * agree on that order. The HTML is rendered by OutilsHTML when the PHP is generated, then escaped
 * for the PHP string that holds it, so the order of the escapes matters throughout. The generated
 * code expects $connexion_bd to be an open mysqli connection.
 */
#include "web/OutilsPHP.h"

#include "core/Codec.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassTable.h"
#include "core/modele/ClassUneGeneInternet.h"
#include "core/services/DiversFichiers.h"
#include "web/DonneesSite.h"
#include "web/RenduTableHtml.h"

namespace OutilsPHP {

namespace {

// Ends the generated lines, and is also what the records given to GeneDonneesTablePhp and the
// rendered HTML are split on.
const QString FinLigne = QStringLiteral("\r\n");
const QString Separateur = QStringLiteral("/* ----------------------------------------------- */");

using DonneesSite::EstEcrit;
using DonneesSite::Table;


// A MySQL name between back quotes.
QString NomSql(const QString& nom) { return '`' + QString(nom).replace('`', QLatin1String("``")) + '`'; }

// Static text inside a double-quoted PHP string: nothing in it interpolates.
QString DansChaine(const QString& texte) {
    // Backslashes go first, or those added before quotes and dollars would be doubled in their
    // turn: a"$b becomes a\"\$b.
    QString r = texte;
    return r.replace('\\', QLatin1String("\\\\")).replace('"', QLatin1String("\\\"")).replace('$', QLatin1String("\\$"));
}

// The renderer's HTML in script mode already escapes its attribute quotes for the string;
// only "$" would still interpolate.
QString HtmlRendu(const QString& texte) { return QString(texte).replace('$', QLatin1String("\\$")); }

// The error path of every generated query: "Erreur" for the visitor, MySQL's text in the log.
const QString Echec = QStringLiteral("{ error_log('Erreur: '.$connexion_bd->error); die('Erreur'); }");

// A name with no table behind it adds nothing, so the generated functions have no branch for it.
template <typename F>
QString ParTable(const Collection<QString>& tables, F&& branche) {
    QString r;
    for (qsizetype i = 0; i < tables.Count(); ++i)
        if (const auto t = Table(tables.at(i))) r += branche(*t);
    return r;
}

// A page's text with its accents as character references: it reads right whatever charset
// the server sends the page in.
QString PageAscii(const QString& html) { return Codec::Transpose(html, Codec::Forme::Page, Codec::Jeu::Ascii); }

// The code points of Windows-1252's bytes 0x80 to 0x9F (the five it leaves out kept as they are).
QString RefsWindows1252() {
    // The place in the list is the byte minus 128, which is how the generated RefsBD reads it, so
    // no entry may be skipped. Byte 0x80, the euro sign, comes first as 8364.
    QStringList points;
    for (int o = 0x80; o < 0xA0; ++o) {
        const QString c = Codec::DepuisAnsi(QByteArray(1, char(o)));
        points << QString::number(c.size() == 1 ? c.at(0).unicode() : o);
    }
    return points.join(',');
}

} // namespace

// For PHP strings between apostrophes, where a dollar needs no escape: l'a\b becomes l\'a\\b.
// Backslashes must again go first.
QString LitteralPhp(const QString& texte) {
    return QString(texte).replace('\\', QLatin1String("\\\\")).replace('\'', QLatin1String("\\'"));
}

void GeneDonneesTablePhp(const QString& nom_table, const QString& lignes, QStringList& flux,
                         Collection<QString>& tables_ecrites, const ClassUneGeneInternet* ordre_gene) {
    const auto table = Table(nom_table);
    // Registered before its position is read below to number the PHP array, which keeps apart the
    // arrays of several tables in one script.
    tables_ecrites.Add(nom_table, nom_table);
    QStringList rangs;
    // An unknown table counts no attributes and gives no records. The block is still written,
    // around an empty array, and its loop inserts nothing.
    const qsizetype n_attr = table ? table->ListeAttribut.Count() : 0;
    if (table && !lignes.isEmpty()) {
        for (const QString& ligne : lignes.split(FinLigne)) {
            if (!DonneesSite::Gardee(ordre_gene, *table, ligne)) continue;
            // A short record is completed with empty values.
            const QStringList valeurs = ligne.split('\t');
            QStringList liste;
            for (qsizetype k = 0; k < n_attr; ++k) {
                const ClassAttribut& a = *table->ListeAttribut.at(k);
                // An attribute that is not written still takes its place as an empty string:
                // values are bound by position, and each question mark needs one.
                const QString v = EstEcrit(a) ? DonneesSite::Convertit(*table, a, valeurs.value(k), true) : QString();
                liste << '\'' + LitteralPhp(v) + '\'';
            }
            rangs << "   array(" + liste.join(',') + "),";
        }
    }
    // Two attributes give (Attr1,Attr2) VALUES(?,?).
    QStringList colonnes, marques;
    for (qsizetype k = 1; k <= n_attr; ++k) {
        colonnes << "Attr" + QString::number(k);
        marques << QStringLiteral("?");
    }
    const QString n = QString::number(rangs.size());
    const QString var = "$lignes_" + QString::number(tables_ecrites.IndexOf(nom_table) + 1);
    // Reporting is turned off so that prepare and execute return false instead of throwing, which
    // the generated tests rely on. The table name is quoted for MySQL, then for the PHP string; in
    // the message it is escaped as HTML first and for PHP last.
    flux << "<?php" << QString() << "// CREATION DE TOUTES LES INSTANCES DE LA TABLE"
         << "echo '" + LitteralPhp(PageAscii("Création de " + n + " instances dans la table " + nom_table.toHtmlEscaped() +
                                             " ... en cours<br>")) +
                "';"
         << "mysqli_report(MYSQLI_REPORT_OFF);"
         << "$stmt=$connexion_bd->prepare('INSERT INTO " + LitteralPhp(NomSql(nom_table)) + "(" + colonnes.join(',') +
                ") VALUES(" + marques.join(',') + ")');"
         << "if (!$stmt) " + Echec << var + " = array(";
    flux << rangs;
    flux << ");"
         << "foreach (" + var + " as $valeurs) {"
         << "   if (!$stmt->execute($valeurs)) " + Echec
         << "}" << QString() << "?>";
}

// The helpers are guarded by function_exists because PHP stops on a second definition. HtmlBD
// escapes the value, gives back its br tags, and calls RefsBD last, since a later escape would
// spoil the ampersands of the references. RefsBD keeps bytes from 160 up as their own code point
// (233 stays 233) and looks the others up. The charset given to htmlspecialchars is a single-byte
// one, as accented bytes taken for broken UTF-8 would empty the result.
QString EcritTableauxAttr(const Collection<QString>& tables) {
    return Separateur + FinLigne + ParTable(tables, [](const ClassTable& t) {
               QString r = "$" + t.NomTable + "_attr = array(" + FinLigne;
               const qsizetype n = t.ListeAttribut.Count();
               // Attributes Nom and Ville give 'Nom' => 'Attr1', then 'Ville' => 'Attr2' without a
               // comma after the last.
               for (qsizetype k = 1; k <= n; ++k)
                   r += '\'' + LitteralPhp(t.ListeAttribut.at(k - 1)->Nom) + "' => 'Attr" + QString::number(k) + '\'' +
                        (k < n ? "," : "") + FinLigne;
               return r + ");" + FinLigne;
           }) +
           // Values of the records (Windows-1252 bytes) as page text and inside attributes, their
           // accents as character references: they read right whatever charset the page is sent in.
           "if (!function_exists('RefsBD')) { function RefsBD($s) { return preg_replace_callback('/[\\x80-\\xFF]/',"
           "function($m) { static $t=array(" + RefsWindows1252() + "); $o=ord($m[0]);"
           " return '&#'.($o>=160?$o:$t[$o-128]).';'; }, $s); } }" +
           FinLigne +
           "if (!function_exists('HtmlBD')) { function HtmlBD($v) { return RefsBD(str_ireplace('&lt;br&gt;','<br>',"
           "htmlspecialchars((string)$v, ENT_QUOTES, 'ISO-8859-1'))); } }" +
           FinLigne +
           "if (!function_exists('AttrBD')) { function AttrBD($v) { return RefsBD(htmlspecialchars(str_replace(array('\\\\','\"',\"'\",'%'),"
           "array('',' ',' ','%25'),(string)$v), ENT_QUOTES, 'ISO-8859-1')); } }" +
           FinLigne;
}

QString EcritPrintTitreListeClasse(const Collection<QString>& tables) {
    QString r = Separateur + FinLigne + "function PrintTitreListeClasse($nom_table) {" + FinLigne;
    r += ParTable(tables, [](const ClassTable& t) {
        // The heading is rendered now, once per table; at run time PHP only picks the branch of
        // $nom_table and echoes it. A name without a branch prints nothing.
        const QString tete =
            PageAscii(OutilsHTML::EnteteTableauHtml(t, OutilsHTML::LongueurTotaleHtml(t), false, false, false));
        QString b = "if ($nom_table==\"" + DansChaine(t.NomTable) + "\") {" + FinLigne;
        for (const QString& m : tete.split(FinLigne)) b += "   echo \"" + DansChaine(m) + "\\n\";" + FinLigne;
        return b + "   }" + FinLigne;
    });
    return r + "return(0);" + FinLigne + "}" + FinLigne;
}

QString EcritPrintLigneListeClasse(const Collection<QString>& tables) {
    // The query given to this PHP function must return its columns under the names Attr1, Attr2
    // and so on, since the row is read by those keys.
    QString r = Separateur + FinLigne + "function PrintLigneListeClasse($PATH_BD,$nom_table,$clause_select) {" + FinLigne +
                "global $connexion_bd;" + FinLigne + "mysqli_report(MYSQLI_REPORT_OFF);" + FinLigne +
                "$req=$connexion_bd->query($clause_select);" + FinLigne + "if (!$req) " + Echec + FinLigne + FinLigne +
                "while ($data = $req->fetch_array()) {" + FinLigne;
    QStringList precedentes(OutilsHTML::NbValeursPrecedentes);
    r += ParTable(tables, [&](const ClassTable& t) {
        // Marks rendered first, then the record's columns spliced in once the static text is safe.
        QStringList marques;
        const qsizetype n = t.ListeAttribut.Count();
        // Each mark stands for a value known only at run time, so the renderer lays out one model
        // row that the PHP loop repeats for each record. The closing QV keeps mark 1 from matching
        // the start of mark 12.
        for (qsizetype k = 1; k <= n; ++k) marques << "QVCOLONNE" + QString::number(k) + "QV";
        QString ligne = marques.join('\t');
        QStringList liens;
        for (qsizetype k = 1; k <= n; ++k) liens << "QVLIEN" + QString::number(k) + "QV";
        QString collecteur;
        Collection<QString> photos;
        QString html = OutilsHTML::LigneTableauHtml(t, ligne, liens.join('\t'), true, OutilsHTML::LongueurTotaleHtml(t), 999,
                                                    precedentes, collecteur, &photos, true, false, false) +
                       OutilsHTML::SeparateurLigneHtml(t);
        // Dollars are escaped before the marks are replaced: done afterwards, it would also escape
        // those of $data and $PATH_BD and print their names instead of their values.
        html = HtmlRendu(PageAscii(html));
        html.replace(QLatin1String("QVPATHBDQV"), QLatin1String("\".$PATH_BD.\""));
        for (qsizetype k = n; k >= 1; --k) {
            // The inserted quotes close the echo string and reopen it after the call. Column
            // marks, the displayed values, go through HtmlBD; link marks go through AttrBD, which
            // drops backslashes, turns quotes into spaces and writes a percent sign as %25.
            html.replace("QVCOLONNE" + QString::number(k) + "QV", "\".HtmlBD($data['Attr" + QString::number(k) + "']).\"");
            html.replace("QVLIEN" + QString::number(k) + "QV", "\".AttrBD($data['Attr" + QString::number(k) + "']).\"");
        }
        QString b = "   if ($nom_table==\"" + DansChaine(t.NomTable) + "\") {" + FinLigne;
        // DansChaine must not be applied here, unlike in the heading: it would escape the quotes
        // that let the calls out of the string.
        for (const QString& m : html.split(FinLigne)) b += "       echo \"" + m + "\\n\";" + FinLigne;
        return b + "      }" + FinLigne;
    });
    return r + "   }" + FinLigne + FinLigne + "return(0);" + FinLigne + "}" + FinLigne;
}

// The closing HTML is placed between apostrophes as it is, so it must not contain one.
QString EcritPrintFinListe() {
    return "/*-----------------------------------------------------*/" + FinLigne + "function PrintFinListe() {" + FinLigne +
           "echo '" + OutilsHTML::FinTableauHtml(QString(), false) + "';" + FinLigne + "}" + FinLigne;
}

// The table is opened by the first call, filled by the second and closed by the third, so their
// order is that of the page.
QString EcritPrintListeDB() {
    return Separateur + FinLigne + "function PrintListeDB($PATH_BD,$nom_table,$clause_select) {" + FinLigne +
           "PrintTitreListeClasse($nom_table);" + FinLigne + "PrintLigneListeClasse($PATH_BD,$nom_table,$clause_select);" +
           FinLigne + "PrintFinListe();" + FinLigne + "return(0);" + FinLigne + "}" + FinLigne;
}

// EcritTableauxAttr goes first: its helpers are defined under a condition, so PHP knows them only
// once those lines have run, and the row function calls them.
QString FichierListes(const Collection<QString>& tables) {
    return "<?php" + FinLigne + EcritTableauxAttr(tables) + EcritPrintTitreListeClasse(tables) +
           EcritPrintLigneListeClasse(tables) + EcritPrintFinListe() + EcritPrintListeDB() + "?>" + FinLigne;
}

} // namespace OutilsPHP
