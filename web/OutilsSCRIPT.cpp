/*
 * Builds, as plain text, the JavaScript with which a generated page queries and lists table rows
 * in the browser. Rows become tab-joined strings in an array numbered from 1, with their count in
 * a nb_ variable beside it; the query functions split a row on the tab and pick a cell by the
 * attribute's position. They exchange lists of row numbers joined by tabs, which the listing
 * functions turn into HTML through document.write. The data block calls MakeArray while it loads,
 * so the common functions must be loaded before it.
 */
#include "web/OutilsSCRIPT.h"

#include "core/Disque.h"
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

namespace OutilsSCRIPT {

namespace {

// Besides ending the lines written, this is what record texts and rendered HTML are split on, so
// both have to arrive with CR LF.
const QString FinLigne = QStringLiteral("\r\n");
const QString Separateur = QStringLiteral("/* ----------------------------------------------- */");

// The last line gets its CR LF too, so blocks can be joined end to end without a test.
QString Lignes(std::initializer_list<QString> lignes) {
    QString r;
    for (const QString& l : lignes) r += l + FinLigne;
    return r;
}

using DonneesSite::EstEcrit;
using DonneesSite::Table;


// "if (nom_table==\"T\") {" ... "   }" around the branch's lines.
QString Branche(const QString& nom, const QString& corps) {
    // The name goes in as it stands, and the data block uses the same name for a variable, so it
    // has to be a plain JavaScript identifier.
    return "if (nom_table==\"" + nom + "\") {" + FinLigne + corps + "   }" + FinLigne;
}

// Only opens the function: tete carries the name, the parameters and the opening brace, and the
// caller must add the closing one.
QString Tete(const QString& prefixe, const QString& tete) { return Separateur + FinLigne + "function " + prefixe + tete + FinLigne; }

// A quoted JavaScript string cannot run over a line end, so each line of the text gets its own
// document.write. The text must already be fit for double quotes, because nothing is escaped here:
// the row listing relies on that to close the string, add an expression and open it again.
QString DocumentWrite(const QString& texte) {
    QString r;
    for (const QString& morceau : texte.split(FinLigne)) r += "   document.write(\"" + morceau + "\\n\");" + FinLigne;
    return r;
}

// Joins one branch per table, in the collection's order. A name with no table behind it gives no
// branch, and the generated function then falls through to its final return.
template <typename F>
QString ParTable(const Collection<QString>& tables, F&& branche) {
    QString r;
    for (qsizetype i = 0; i < tables.Count(); ++i) {
        const auto table = Table(tables.at(i));
        if (table) r += branche(*table);
    }
    return r;
}

} // namespace

QString LitteralJs(const QString& texte) { return OutilsHTML::EchappeJavaScript(texte); }

void GeneDonneesTableScript(const QString& nom_table, const QString& lignes, QStringList& flux,
                            Collection<QString>& tables_ecrites, const ClassUneGeneInternet* ordre_gene) {
    const auto table = Table(nom_table);
    // Done before any test, so a table that is unknown or keeps no row is recorded too, and its
    // block still declares an empty array and a count of 0.
    tables_ecrites.Add(nom_table, nom_table);
    QStringList rangs;
    if (table && !lignes.isEmpty()) {
        const qsizetype nb_attr = table->ListeAttribut.Count();
        for (const QString& ligne : lignes.split(FinLigne)) {
            // A rejected row uses up no number: when the second of three rows is refused, the
            // third is written as [2] and the count is 2. The generated loops from 1 to the count
            // need this unbroken numbering.
            if (!DonneesSite::Gardee(ordre_gene, *table, ligne)) continue;
            const QStringList valeurs = ligne.split('\t');
            QString r = nom_table + '[' + QString::number(rangs.size() + 1) + "]=\"";
            // A short record keeps its number with empty fields, so the row still splits.
            for (qsizetype k = 0; k < nb_attr; ++k) {
                const ClassAttribut& a = *table->ListeAttribut.at(k);
                // An attribute left out of the script keeps its place as an empty field: three
                // attributes with the second left out give "a\t\tc". The readers index by
                // position, so dropping the field would shift every later cell. Conversion comes
                // before escaping, which must see the final text.
                if (valeurs.size() >= nb_attr && EstEcrit(a))
                    r += LitteralJs(DonneesSite::Convertit(*table, a, valeurs.at(k), false));
                // Written as the two characters of the escape; the browser turns them into a real
                // tab when it loads the string, and split('\t') then finds it.
                if (k + 1 < nb_attr) r += QLatin1String("\\t");
            }
            r += QLatin1String("\";");
            rangs << r;
        }
    }
    // Known only once the rows have been filtered, which is why they wait in rangs while the
    // declaration goes out first.
    const QString n = QString::number(rangs.size());
    flux << "/* DECLARATIONS DE LA TABLE: " + nom_table + " */" << "var " + nom_table + " = new MakeArray(" + n + ") ;"
         << QString() << "/* INSTANCES DE LA TABLE: " + nom_table + " */" << QString()
         << "nb_" + nom_table + " = " + n + " ;";
    flux << rangs;
    flux << QString();
}

// DiffDate gives the days from the first date to the second, for day/month/year texts: the days of
// the whole years between, less the first date's rank in its year, plus the second's. From
// 31/12/2023 to 1/1/2024 that is 365 - 364 + 0 = 1. The month table has an empty slot 0, so months
// index it from 1. The loop in nb_jour_annee uses a global i; SelectBD, which calls DiffDate
// inside its own loops, must keep declaring its counters with var.
QString EcritFonctionsDates() {
    // Numbers are read in base 10 without eval; a first year after the second counts back.
    return Lignes({"/* -------------Fonctions liées aux dates---------------- */",
                   "function bissextile(annee) {",
                   "   if (annee%4==0 && annee %100!=0 || annee%400==0) return true; else return false",
                   "}",
                   "function nb_01_01(date){",
                   "   nb_mois=new Array(13);",
                   "   nb_mois=[,0,31,59,90,120,151,181,212,243,273,304,334];",
                   "   j=parseInt(date[0],10) ; m=parseInt(date[1],10) ; a=parseInt(date[2],10);",
                   "   nb = nb_mois[m] + j - 1;",
                   "   if (bissextile(a) && m > 2) nb = nb + 1;",
                   "   return nb;",
                   "}",
                   "function nb_jour_annee(a1,a2){",
                   "   n=0;",
                   "   a1=parseInt(a1,10) ; a2=parseInt(a2,10);",
                   "   if (a1 == a2) return n;",
                   "   for (i=a1 ; i<a2 ; i++) {",
                   "      n = n + 365;",
                   "      if (bissextile(i)) n = n + 1;",
                   "   }",
                   "   return n;",
                   "}",
                   "function DiffDate(date1_str,date2_str){",
                   "   var date1=date1_str.split('/');",
                   "   var date2=date2_str.split('/');",
                   "   a1=parseInt(date1[2],10) ; a2=parseInt(date2[2],10);",
                   "   if (a1 > a2) nb = - nb_jour_annee(date2[2],date1[2]) - nb_01_01(date1) + nb_01_01(date2);",
                   "   else nb = nb_jour_annee(date1[2],date2[2]) - nb_01_01(date1) + nb_01_01(date2);",
                   "   return nb",
                   "}",
                   "function verif_date(date_saisie) {",
                   "   var tab_date=date_saisie.split('/');",
                   "   if (tab_date.length != 2) {",
                   "      return(0);",
                   "   }"})
           + "}";
}

// Slots run from 1 to n and slot 0 is never set, matching the row numbers. SelectBD uses the same
// array for its flags, hence its j+1 index.
QString EcritMakeArray() {
    return Lignes({Separateur, "function MakeArray(n) {", "   this.length = n ;", "   for (var i = 1 ; i<=n ; i++) {",
                   "   this[i] = \"\" ;", "   }", "   return(this);", "}"});
}

// Double quotes go first, then single ones, each replaced by a space: a"b'c becomes a b c. A quote
// at the very start vanishes without a space, because an empty result is replaced, not extended.
QString EcritVireLesCotes() {
    return Lignes({Separateur,
                   "function VireLesCotes(str) {",
                   "   var morceaux=str.split(\"\\\"\");",
                   "   var result='';",
                   "   for (var i=0 ; i<morceaux.length ; i++) {",
                   "      if (result=='') result=morceaux[i]; else result=result+' '+morceaux[i];",
                   "   }",
                   "   morceaux=result.split(\"'\");",
                   "   result='';",
                   "   for (var i=0 ; i<morceaux.length ; i++) {",
                   "      if (result=='') result=morceaux[i]; else result=result+' '+morceaux[i];",
                   "   }",
                   "   return(result);",
                   "}"});
}

// String() is needed because a selection of one row comes back from SelectBD as a number, which
// has no split. The result follows the first list's order. A row present twice in the second list
// comes out twice, which would defeat the membership test in InitComboWithBD, so lists should name
// a row once.
QString EcritInterListeDB() {
    return Lignes({Separateur,
                   "function InterListeDB(liste1,liste2) {",
                   "   var liste = '' ;",
                   "   var tab_champ1=String(liste1).split('\\t');",
                   "   var tab_champ2=String(liste2).split('\\t');",
                   "   for (var i=0 ; i<tab_champ1.length ; i++) {",
                   "      for (var j=0 ; j<tab_champ2.length ; j++) {",
                   "         if (tab_champ1[i]==tab_champ2[j]) {",
                   "            if (liste == '') liste = tab_champ1[i]; else liste = liste+'\\t'+tab_champ1[i];",
                   "         }",
                   "      }",
                   "   }",
                   "   return(liste);",
                   "}"});
}

// The second list comes first, whole, followed by the entries of the first that it lacks: "1\t2"
// with "2\t3" gives "2\t3\t1". Row order is therefore not kept.
QString EcritUnionListeDB() {
    return Lignes({Separateur,
                   "function UnionListeDB(liste1,liste2) {",
                   "   var tab_champ1=String(liste1).split('\\t');",
                   "   var tab_champ2=String(liste2).split('\\t');",
                   "   var liste=liste2;",
                   "   for (var i=0 ; i<tab_champ1.length ; i++) {",
                   "      trouve=0;",
                   "      for (var j=0 ; j<tab_champ2.length ; j++) {",
                   "         if (tab_champ1[i]==tab_champ2[j]) trouve=1;",
                   "      }",
                   "      if (trouve==0) {",
                   "         if (liste == '') liste = tab_champ1[i]; else liste = liste+'\\t'+tab_champ1[i];",
                   "      }",
                   "   }",
                   "   return(liste);",
                   "}"});
}

// The empty list needs its own test, since splitting an empty text yields one empty element and
// would count as 1.
QString EcritCardListeDB() {
    return Lignes({Separateur, "function CardListeDB(liste) {", "   var strl=String(liste);",
                   "   if (strl=='') return(0);", "   return(strl.split('\\t').length);", "}"});
}

// The ampersand has to be replaced first, or the entities added by the later steps would be
// escaped again. HtmlBD escapes everything, then restores the line break tag in whatever case it
// was typed. In AttrScriptBD the code is padded to the four digits a script escape requires: an
// apostrophe gives '000' + '27', cut to 0027. A null value becomes an empty text in all three
// functions.
QString EcritEchappementsHtml() {
    return Lignes({Separateur,
                   "function HtmlBD(valeur) {",
                   "   var s=String(valeur==null?'':valeur);",
                   "   s=s.replace(/&/g,'&amp;').replace(/</g,'&lt;').replace(/>/g,'&gt;');",
                   "   s=s.replace(/\"/g,'&quot;').replace(/'/g,'&#39;');",
                   "   return(s.replace(/&lt;br&gt;/gi,'<br>'));",
                   "}",
                   Separateur,
                   "function AttrBD(valeur) {",
                   "   var s=String(valeur==null?'':valeur).replace(/\\\\/g,'').replace(/%/g,'%25');",
                   "   s=s.replace(/&/g,'&amp;').replace(/</g,'&lt;').replace(/>/g,'&gt;');",
                   "   return(s.replace(/\"/g,'&quot;').replace(/'/g,'&#39;'));",
                   "}",
                   Separateur,
                   // Inside a "javascript:" address the browser decodes the attribute, then the
                   // percent escapes, then runs the script: the value becomes plain letters and
                   // script escapes, percent-encoded, so no step can turn it into a quote.
                   "function AttrScriptBD(valeur) {",
                   "   var s=String(valeur==null?'':valeur);",
                   "   s=s.replace(/[^A-Za-z0-9 _.,-]/g,function(c){return '\\\\u'+('000'+c.charCodeAt(0).toString(16)).slice(-4);});",
                   "   return(encodeURIComponent(s));",
                   "}"});
}

// The date functions end on a brace with no line end, so the one added after them is required;
// after the other parts it only leaves a blank line.
QString FichierCommun() {
    return EcritFonctionsDates() + FinLigne + EcritMakeArray() + FinLigne + EcritVireLesCotes() + FinLigne +
           EcritInterListeDB() + FinLigne + EcritUnionListeDB() + FinLigne + EcritCardListeDB() + FinLigne +
           EcritEchappementsHtml() + FinLigne;
}

// Works from the names alone, without looking the tables up, so a name that the ParTable functions
// would leave out still answers 1 here.
QString EcritIsUneTableScript(const QString& prefixe, const Collection<QString>& tables) {
    QString r = Tete(prefixe, "IsUneTableScript(nom_table) {");
    for (qsizetype i = 0; i < tables.Count(); ++i)
        r += "   if (nom_table==\"" + tables.at(i) + "\") { return(1); }" + FinLigne;
    return r + FinLigne + "return(0);" + FinLigne + "}" + FinLigne;
}

// The argument objet is a row number counted from 1, while cells count from 0: an attribute whose
// indice is 3 is read from tab_champ[2]. An attribute not flagged DansBDscript gets no line, and
// asking for it returns undefined.
QString EcritGetAttr(const QString& prefixe, const Collection<QString>& tables) {
    QString r = Tete(prefixe, "GetAttr(nom_table,nom_attribut,objet) {");
    r += ParTable(tables, [](const ClassTable& t) {
        QString corps = "   var tab_champ=" + t.NomTable + "[objet].split('\\t');" + FinLigne;
        for (const auto& a : t.ListeAttribut)
            if (a->DescInternet->DansBDscript)
                corps += "   if (nom_attribut=='" + a->Nom + "') return(tab_champ[" + QString::number(a->indice - 1) +
                         "]);" + FinLigne;
        return Branche(t.NomTable, corps);
    });
    return r + FinLigne + "return;" + FinLigne + "}" + FinLigne;
}

// Option 0 is left to the page and rows fill the options from 1, hence the +1 on the length, which
// must be set before the options are written. The counter indice moves only for rows taken: the
// list "2\t5" sets a length of 3 and fills options 1 and 2. "*" takes all rows; an empty list
// leaves option 0 alone.
QString EcritInitComboWithBD(const QString& prefixe, const Collection<QString>& tables) {
    QString r = Tete(prefixe, "InitComboWithBD(une_combo,nom_table,nom_attribut,listeDB) {") + "var indice=1;" + FinLigne;
    r += ParTable(tables, [](const ClassTable& t) {
        const QString& n = t.NomTable;
        QString corps = "   if (listeDB==\"*\") une_combo.options.length=nb_" + n + "+1;" + FinLigne +
                        "   else une_combo.options.length=CardListeDB(listeDB)+1;" + FinLigne +
                        "   for (var i=1 ; i<=nb_" + n + " ; i=i+1) {" + FinLigne +
                        "       if ((listeDB==\"*\")||(InterListeDB(i,listeDB)==i)) {" + FinLigne +
                        "          var tab_champ=" + n + "[i].split('\\t');" + FinLigne;
        for (const auto& a : t.ListeAttribut)
            corps += "          if (nom_attribut=='" + a->Nom + "')une_combo.options[indice].text=tab_champ[" +
                     QString::number(a->indice - 1) + "];" + FinLigne;
        corps += "          indice=indice+1;" + FinLigne + "       }" + FinLigne + "   }" + FinLigne + "      return(1);" +
                 FinLigne;
        return Branche(n, corps);
    });
    return r + "return(0);" + FinLigne + "}" + FinLigne;
}

QString EcritSelectBD(const QString& prefixe, const Collection<QString>& tables) {
    // One flag per value, reset for every row; numbers read with a decimal comma.
    QString r = Tete(prefixe, "SelectBD(nom_table,nom_attribut,comparaison,liste_val_attribut,type_select) {") +
                Lignes({"var result='';", "var str=String(liste_val_attribut);", "var tab_val_attribut=str.split('\\t');",
                        "var ajouter = new MakeArray(tab_val_attribut.length);", "var a_ajouter = 0;"});
    r += ParTable(tables, [](const ClassTable& t) {
        const QString& n = t.NomTable;
        // Flags are cleared at the start of each row, or a match on one row would carry over to
        // the next. An empty value is skipped with its flag still at 0, so an empty list selects
        // nothing.
        QString corps = "   for (var i=1 ; i<=nb_" + n + " ; i++) {" + FinLigne + "      var tab_champ=" + n +
                        "[i].split('\\t');" + FinLigne + "      for (var j=1 ; j<=tab_val_attribut.length ; j++) {" +
                        FinLigne + "         ajouter[j]=0;" + FinLigne + "      }" + FinLigne +
                        "      for (var j=0 ; j<tab_val_attribut.length ; j++) {" + FinLigne +
                        "         if (tab_val_attribut[j]!='') {" + FinLigne;
        for (const auto& a : t.ListeAttribut) {
            // Without this flag the attribute gets no test; a query on it leaves the flags at 0
            // and returns an empty list.
            if (!a->DescInternet->SearchBDscript) continue;
            const QString k = QString::number(a->indice - 1);
            const QString champ = "tab_champ[" + k + "]";
            corps += "      if (nom_attribut=='" + a->Nom + "') {" + FinLigne;
            corps += "            if ((comparaison=='=')&&(" + champ + "==tab_val_attribut[j])) ajouter[j+1]=1;" + FinLigne;
            const QString& type = a->TypeAttr;
            if (type == QLatin1String("DATE_OPEN") || type == QLatin1String("DATE_MAJ") || type == QLatin1String("DATE")) {
                corps += "            if ((comparaison=='<')&&(DiffDate(" + champ + ",tab_val_attribut[j])<=0)) ajouter[j+1]=1;" +
                         FinLigne;
                corps += "            if ((comparaison=='>')&&(DiffDate(" + champ + ",tab_val_attribut[j])>=0)) ajouter[j+1]=1;" +
                         FinLigne;
            } else if (type == QLatin1String("NUMERIQUE")) {
                // The comma has to become a point because parseFloat stops at a comma: "3,5" would
                // read as 3. Both bounds are inclusive, and a cell that is not a number fails both
                // comparisons.
                const QString gauche = "parseFloat(String(" + champ + ").replace(',','.'))";
                const QString droite = "parseFloat(String(tab_val_attribut[j]).replace(',','.'))";
                corps += "            if ((comparaison=='<')&&(" + gauche + "<=" + droite + ")) ajouter[j+1]=1;" + FinLigne;
                corps += "            if ((comparaison=='>')&&(" + gauche + ">=" + droite + ")) ajouter[j+1]=1;" + FinLigne;
            }
            // 'C' looks for the value anywhere in the cell, respecting case. For "Paris" and "ris"
            // the start runs from 0 to 2 and matches at 2; a value longer than the cell makes the
            // bound zero or less, so the loop never runs.
            corps += "            if (comparaison=='C') {" + FinLigne +
                     "               for (var l=0 ; l<" + champ + ".length-tab_val_attribut[j].length+1 ; l++) {" +
                     FinLigne + "                  if (" + champ +
                     ".substring(l,l+tab_val_attribut[j].length)==tab_val_attribut[j]) { ajouter[j+1]=1; break; }" +
                     FinLigne + "               }" + FinLigne + "            }" + FinLigne;
            corps += "      }" + FinLigne;
        }
        corps += "         }" + FinLigne + "      }" + FinLigne;
        // 'ET' keeps the row only if all flags are 1, any other type if one is: flags 1 and 0 fail
        // the first and pass the second. The first row kept makes result a number, and it becomes
        // text from the second on.
        corps += Lignes({"      if (type_select=='ET') {", "         a_ajouter=1;",
                         "         for (var j=0 ; j<tab_val_attribut.length ; j++) if (ajouter[j+1]==0) a_ajouter=0;",
                         "      } else {", "         a_ajouter=0;",
                         "         for (var j=0 ; j<tab_val_attribut.length ; j++) if (ajouter[j+1]==1) a_ajouter=1;",
                         "      }", "      if (a_ajouter==1) {",
                         "         if (result=='') result = i; else result = result+'\\t'+i;", "      }", "   }",
                         "      return(result);"});
        return Branche(n, corps);
    });
    return r + "return(result);" + FinLigne + "}" + FinLigne;
}

// Gives the same shape of list as SelectBD: three rows give "1\t2\t3", a single row the number 1,
// an empty or unknown table an empty text.
QString EcritSelectAllBD(const QString& prefixe, const Collection<QString>& tables) {
    QString r = Tete(prefixe, "SelectAllBD(nom_table) {") + "var result='';" + FinLigne;
    r += ParTable(tables, [](const ClassTable& t) {
        return Branche(t.NomTable, "   for (var i=1 ; i<=nb_" + t.NomTable + " ; i++) {" + FinLigne +
                                       "      if (result=='') result = i; else result = result+'\\t'+i;" + FinLigne +
                                       "   }" + FinLigne + "      return(result);" + FinLigne);
    });
    return r + "return(result);" + FinLigne + "}" + FinLigne;
}

QString EcritPrintTitreListeClasse(const QString& prefixe, const Collection<QString>& tables) {
    QString r = Tete(prefixe, "PrintTitreListeClasse(nom_table) {");
    r += ParTable(tables, [](const ClassTable& t) {
        QString tete = OutilsHTML::EnteteTableauHtml(t, OutilsHTML::LongueurTotaleHtml(t), false, true, false);
        // An empty title must not reach DocumentWrite, which would still write a line break for
        // it.
        if (tete.isEmpty()) return Branche(t.NomTable, QString());
        // Backslashes are doubled first, or those added for the quotes would be doubled in turn.
        // "<" is written as \x3C so that a closing tag in the title cannot end the script element
        // holding it.
        tete.replace('\\', QLatin1String("\\\\")).replace('"', QLatin1String("\\\"")).replace('<', QLatin1String("\\x3C"));
        return Branche(t.NomTable, DocumentWrite(tete));
    });
    return r + "return(0);" + FinLigne + "}" + FinLigne;
}

QString EcritPrintLigneListeClasse(const QString& prefixe, const Collection<QString>& tables) {
    // PATH_BD carries no prefix, so data files loaded in one page share it, and each sets it back
    // to empty as it loads.
    QString r = Separateur + FinLigne + "PATH_BD='';" + FinLigne + "function " + prefixe +
                "PrintLigneListeClasse(nom_table,indice) {" + FinLigne;
    QStringList precedentes(OutilsHTML::NbValeursPrecedentes);
    r += ParTable(tables, [&](const ClassTable& t) {
        // Cells become page text through HtmlBD, links through AttrBD of the quote-free value.
        QStringList valeurs, liens;
        // The row is rendered once per table, at generation, with expressions standing in for the
        // values. Attribute 0 gives "+HtmlBD(tab_champ[0])+", whose quotes close and reopen the
        // document.write string, so the browser fills the cell for each row. One entry is needed
        // per attribute, flagged or not, to keep the positions.
        for (qsizetype k = 0; k < t.ListeAttribut.Count(); ++k) {
            valeurs << "\"+HtmlBD(tab_champ[" + QString::number(k) + "])+\"";
            liens << "\"+AttrBD(VireLesCotes(tab_champ[" + QString::number(k) + "]))+\"";
        }
        QString ligne = valeurs.join('\t');
        QString collecteur;
        Collection<QString> photos;
        const long longueur = OutilsHTML::LongueurTotaleHtml(t);
        QString html = OutilsHTML::LigneTableauHtml(t, ligne, liens.join('\t'), true, longueur, 999, precedentes,
                                                    collecteur, &photos, true, false, false);
        html += OutilsHTML::SeparateurLigneHtml(t);
        // The rendered row cannot go through the escaping used for the title, which would turn the
        // quotes around the expressions into text.
        return Branche(t.NomTable, "    var tab_champ=" + t.NomTable + "[indice].split('\\t');" + FinLigne +
                                       DocumentWrite(html));
    });
    return r + "return(0);" + FinLigne + "}" + FinLigne;
}

// The closing HTML sits between single quotes without escaping, so it must hold neither an
// apostrophe nor a line break.
QString EcritPrintFinListe(const QString& prefixe) {
    return "/*-----------------------------------------------------*/" + FinLigne + "function " + prefixe +
           "PrintFinListe() {" + FinLigne + "document.write('" + OutilsHTML::FinTableauHtml(QString(), true) + "\\n');" +
           FinLigne + "}" + FinLigne;
}

// Title and table end are printed even for an empty or 'indefini' list. Without that test,
// splitting an empty text would give one empty row number and the row function would fail on a
// missing row. Real row numbers are expected: the "*" of InitComboWithBD has no meaning here.
QString EcritPrintListeDB(const QString& prefixe) {
    return Tete(prefixe, "PrintListeDB(nom_table,listeDB) {") +
           Lignes({"var str=String(listeDB);", "var tab_objets=str.split('\\t');", prefixe + "PrintTitreListeClasse(nom_table);",
                   "if ((listeDB != '')&&(listeDB != 'indefini')) {", "   for (var i=0 ; i<tab_objets.length ; i++) {",
                   "      " + prefixe + "PrintLigneListeClasse(nom_table,tab_objets[i]);", "   }", "}",
                   prefixe + "PrintFinListe();", "return(0);", "}"});
}

} // namespace OutilsSCRIPT
