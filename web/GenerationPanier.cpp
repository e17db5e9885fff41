/*
 * Builds the JavaScript of a cookie basket as text: the Ecrit functions return script functions,
 * which FichierPanier joins into a file and the OutilsHTML functions into inline blocks. Shop
 * settings are read while the text is being built, so a changed setting reaches a page only when
 * it is generated again. In the browser the basket is one cookie, with a newline between articles
 * and a tab between fields; the scripts read it through GetCookie, split it, and write it back
 * through SetCookie. Basket cookies are written with the global myDomain as their path, so that
 * global must exist before those functions run.
 */
#include "web/GenerationPanier.h"

#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassDescPanier.h"
#include "web/OutilsSCRIPT.h"

namespace OutilsSCRIPT {

namespace {

// Ends the lines of the generated text; the '\\n' inside the scripts is something else, the
// separator between articles in the cookie.
const QString FinLigne = QStringLiteral("\r\n");
const QString Tirets = QStringLiteral("/* ----------------------------------------------- */");

// Returns a copy, or a default description when there is no application, so the generators never
// follow a null pointer.
ClassDescPanier Panier() {
    const auto& a = G_frmMain().G_Application;
    return a ? a->panier : ClassDescPanier();
}

// A setting inside a single-quoted literal of the script.
QString L(const QString& v) { return LitteralJs(v); }
// Already escaped for a single-quoted literal: callers put it between quotes, alone or after a
// prefix such as TOTAL_, and must not escape it again.
QString NomPanier() { return L(Panier().NomPanier); }

// Puts the separator line first and ends each line with CR LF, the last included, so that blocks
// can be joined with a plain +.
QString Bloc(std::initializer_list<QString> lignes) {
    QString r = Tirets + FinLigne;
    for (const QString& l : lignes) r += l + FinLigne;
    return r;
}

// Attribute, opening and closing parts of one look.
struct Look {
    // A default Look has three empty parts, which gives cells without any styling.
    QString attr, ouvre, ferme;
};
// Closing tags mirror the opening ones: bold and italic together open as font, b, i and close as
// i, b, font. Escaping comes last, on the finished tags, because they end up inside a
// document.write('...') literal.
Look FaitLook(const QString& fond, const QString& couleur, const QString& taille, const QString& police, bool gras,
              bool italique) {
    Look l;
    // The leading space parts this attribute from the one written before it in the cell; with no
    // colour nothing is added.
    if (!fond.isEmpty()) l.attr = " bgcolor=" + fond;
    l.ouvre = "<font color=" + couleur + " size=" + taille + " face=" + police + ">";
    if (gras) l.ouvre += QLatin1String("<b>");
    if (italique) l.ouvre += QLatin1String("<i>");
    if (italique) l.ferme += QLatin1String("</i>");
    if (gras) l.ferme += QLatin1String("</b>");
    l.ferme += QLatin1String("</font>");
    return {L(l.attr), L(l.ouvre), L(l.ferme)};
}

} // namespace

// myDomain is the parent of the page's folder, so pages in sibling folders share one basket. For
// the path /shop/pages/a.html, myDomain1 is /shop/pages and myDomain is /shop/. For /a.html both
// cuts give an empty text and myDomain is /.
QString EcritGlobalesCookies() {
    return Tirets + FinLigne + "/* Déclaration et initialisations des données globales 'COOKIES' */" + FinLigne +
           "var path = \"/\";" + FinLigne + "var pathname = location.pathname;" + FinLigne +
           "var myDomain1 = pathname.substring(0,pathname.lastIndexOf('/')) ;" + FinLigne +
           "var myDomain = myDomain1.substring(0,myDomain1.lastIndexOf('/')) + '/' ;" + FinLigne + Tirets + FinLigne +
           FinLigne;
}

// GetCookie jumps from one entry to the next by looking for the space after each semicolon.
// Looking for b in "a=1; b=2", i goes from 0 to 5, the name matches, and the value is read from 7.
// When no space is left, indexOf gives -1, i becomes 0 and the loop ends with null.
QString EcritGetCookie() {
    return Bloc({"function getCookieVal(offset) {", "   var endstr = document.cookie.indexOf (\";\", offset);",
                 "   if (endstr == -1) endstr = document.cookie.length;",
                 "   return unescape(document.cookie.substring(offset, endstr));", "}"}) +
           Bloc({"function GetCookie(name) {", "   var arg = name + \"=\";", "   var alen = arg.length;",
                 "   var clen = document.cookie.length;", "   var i = 0;", "   while (i < clen) {",
                 "      var j = i + alen;", "      if (document.cookie.substring(i, j) == arg) return getCookieVal (j);",
                 "      i = document.cookie.indexOf(\" \", i) + 1;", "      if (i == 0) break;", "   }",
                 "   return null;", "}"});
}

// The optional arguments are read by position: expiry date, path, domain, secure. A null one
// leaves its attribute out, and without an expiry date the cookie lasts for the browser session.
// escape() encodes semicolons, spaces, tabs and newlines, which keeps a basket inside one cookie
// entry and GetCookie's search for spaces valid.
QString EcritSetCookie() {
    return Bloc({"function SetCookie (name, value) {", "   var argv = SetCookie.arguments;",
                 "   var argc = SetCookie.arguments.length;", "   var expires = (argc > 2) ? argv[2] : null;",
                 "   var path = (argc > 3) ? argv[3] : null;", "   var domain = (argc > 4) ? argv[4] : null;",
                 "   var secure = (argc > 5) ? argv[5] : false;",
                 "   document.cookie = name + \"=\" + escape (value) +",
                 "      ((expires == null) ? \"\" : (\"; expires=\" + expires.toGMTString())) +",
                 "      ((path == null) ? \"\" : (\";path=\" + path)) +",
                 "      ((domain == null) ? \"\" : (\"; domain=\" + domain)) +",
                 "      ((secure == true) ? \"; secure\" : \"\");",
                 "}"});
}

// The stored order differs from the parameter order: reference, designation, prix_ttc, qte,
// prix_ht, prix_f. print_panier reads fields 1, 2 and 3 and is_ref_in_panier field 0, so a change
// here must be made there too. The limit counts characters before escaping: 2480 in the basket
// plus a line of 30 is refused and the cookie stays as it was. Adding a reference twice gives two
// lines.
QString EcritPutPanier() {
    return Bloc({"function put_panier(reference,designation,prix_ttc,prix_ht,prix_f,qte) {",
                 "   var panier = GetCookie('" + NomPanier() + "');",
                 "   var ligne = reference+'\\t'+designation+'\\t'+prix_ttc+'\\t'+qte+'\\t'+prix_ht+'\\t'+prix_f;",
                 "   if ((panier == null)||(panier == '')) panier = ligne;", "   else {",
                 "      if (panier.length + ligne.length > 2500) {",
                 "         alert('AJOUT IMPOSSIBLE: Le panier est plein !!');", "         return;", "      }",
                 "      panier = panier+'\\n'+ligne;", "   }", "   var expdate = new Date ();",
                 "   expdate.setTime (expdate.getTime() + (12 * 60 * 60 * 1000));",
                 "   SetCookie('" + NomPanier() + "',panier,expdate,myDomain);", "}"});
}

// Compares the whole first field, so reference 12 is not found in a basket that holds only 123.
QString EcritIsRefInPanier() {
    return Bloc({"function is_ref_in_panier(reference) {", "   var panier = GetCookie('" + NomPanier() + "');",
                 "   if (panier == null) return false;", "   var lignes = panier.split('\\n');",
                 "   for (var i=0 ; i<lignes.length ; i++) {", "      var champs = lignes[i].split('\\t');",
                 "      if (champs[0] == reference) return true;", "   }", "   return false;", "}"});
}

// Works on the cookie named by its caller and stores three fields, designation, price and
// quantity, which is not the layout that print_panier reads. The currency symbol is fixed in the
// script when it is generated.
QString EcritPutUnPanier() {
    return Bloc({"function put_un_panier(nom_panier,designation,prix,qte) {", "   var panier = GetCookie(nom_panier);",
                 "   var ligne = designation+'\\t'+prix+'\\t'+qte;",
                 "   if ((panier == null)||(panier == '')) panier = ligne; else panier = panier+'\\n'+ligne;",
                 "   var expdate = new Date ();", "   expdate.setTime (expdate.getTime() + (12 * 60 * 60 * 1000));",
                 "   SetCookie(nom_panier,panier,expdate,myDomain);",
                 "   alert('L\\'article suivant a été rajouté à votre panier:\\nDESIGNATION: '+designation+'\\nPRIX: '+prix+' " +
                     L(Panier().SymboleMonnaie) + "\\nQUANTITE: '+qte);",
                 "}"});
}

// A cookie is removed by writing it again with an expiry date in the past. Name and path must be
// those used by put_panier, or the browser would treat it as another cookie.
QString EcritVidePanier() {
    return Bloc({"function vide_panier() {", "   var panier = GetCookie('" + NomPanier() + "');",
                 "   var expdate = new Date ();", "   expdate.setTime (expdate.getTime() - (12 * 60 * 60 * 1000));",
                 "   SetCookie('" + NomPanier() + "',panier,expdate,myDomain);", "}"});
}

// integre_panier calls this function, so a page that uses that one needs this one defined as well.
QString EcritVideUnPanier() {
    return Bloc({"function vide_un_panier(nom_panier) {", "   var panier = GetCookie(nom_panier);",
                 "   var expdate = new Date ();", "   expdate.setTime (expdate.getTime() - (12 * 60 * 60 * 1000));",
                 "   SetCookie(nom_panier,panier,expdate,myDomain);", "}"});
}

namespace {
// Shared body of the two deletion functions. tete must declare the parameter indice; nom is a
// script expression, either a quoted name or a variable. With lines A, B, C and indice 1 the
// cookie becomes A, C. Removing the last article stores an empty text, which the readers treat as
// an empty basket. The final reload prints the table again with fresh indices.
QString DelArticle(const QString& tete, const QString& lecture, const QString& nom) {
    return Bloc({tete, "   var panier = " + lecture + ";", "   if ((panier == null)||(panier == '')) return;",
                 "   var lignes = panier.split('\\n');", "   var result = '';", "   var premier = 1;",
                 "   for (var i=0 ; i<lignes.length ; i++) {", "      if (i != indice) {",
                 "         if (premier == 1) { result = lignes[i]; premier = 0; } else result = result+'\\n'+lignes[i];",
                 "      }", "   }", "   var expdate = new Date ();",
                 "   expdate.setTime (expdate.getTime() + (12 * 60 * 60 * 1000));",
                 "   SetCookie(" + nom + ",result,expdate,myDomain);", "   history.go(0);", "}"});
}
} // namespace

QString EcritDelArticlePanier() {
    return DelArticle("function del_article_panier(indice) {", "GetCookie('" + NomPanier() + "')", "'" + NomPanier() + "'");
}

QString EcritDelArticleUnPanier() {
    return DelArticle("function del_article_un_panier(nom_panier,indice) {", "GetCookie(nom_panier)", "nom_panier");
}

QString EcritPrintPanier(bool avec_suppression) {
    const ClassDescPanier p = Panier();
    // Size "0" switches the heading row off. The total row also uses cellule_titre, so it is still
    // written then, only without styling.
    const bool titre = p.TailleTitre != QLatin1String("0");
    const Look lt = titre ? FaitLook(p.CouleurFondTitre, p.CouleurTitre, p.TailleTitre, p.PoliceTitre, p.GrasTitre,
                                     p.ItaliqueTitre)
                          : Look();
    const Look ll = FaitLook(p.CouleurFondLigne, p.CouleurLigne, p.TailleLigne, p.PoliceLigne, p.GrasLigne, p.ItaliqueLigne);
    const QString monnaie = L(p.SymboleMonnaie);
    // Gives HTML meant to sit inside a literal that is already open, whereas cellule below gives a
    // script expression with its own quotes, whose contenu is evaluated in the browser.
    const auto cellule_titre = [&](const QString& largeur, const QString& align, const QString& contenu) {
        return "<td width=" + largeur + " align=" + align + lt.attr + ">" + lt.ouvre + contenu + lt.ferme + "</td>";
    };
    const auto cellule = [&](const QString& largeur, const QString& align, const QString& contenu) {
        return "'<td width=" + largeur + " align=" + align + " valign=top" + ll.attr + ">" + ll.ouvre + "'+" + contenu +
               "+'" + ll.ferme + "</td>'";
    };
    QStringList l{"function print_panier() {",
                  // What the basket holds is page text: escaped before it is written.
                  "   function h(s) { return String(s).replace(/&/g,'&amp;').replace(/</g,'&lt;').replace(/>/g,'&gt;')"
                  ".replace(/\"/g,'&quot;').replace(/'/g,'&#39;'); }",
                  "   var panier = GetCookie('" + NomPanier() + "');",
                  "   document.write('<table border=" + L(p.BorderTitre) + " width=100% cellspacing=0>\\n');"};
    if (titre) {
        QString t = "<tr>" + cellule_titre("60%", "center", "Désignation") + cellule_titre("10%", "right", "PU") +
                    cellule_titre("6%", "right", "Qté") + cellule_titre("14%", "right", "Total " + monnaie);
        if (avec_suppression) t += cellule_titre("10%", "right", "Suppr.");
        l << "   document.write('" + t + "</tr>\\n');";
    }
    // A price may use a comma as decimal mark: "12,50" splits in two and is read as 12.5, while
    // "12.50" stays in one piece and is parsed directly. With a quantity of 3 the line amounts to
    // 37.5.
    l << "   if ((panier != null)&&(panier != '')) {" << "      var lignes = panier.split('\\n');"
      << "      var total = 0;" << "      for (var i=0 ; i<lignes.length ; i++) {"
      << "         var champs = lignes[i].split('\\t');" << "         var designation = champs[1];"
      << "         var morceaux = String(champs[2]).split(',');"
      << "         var prix = (morceaux.length == 2) ? parseFloat(morceaux[0]+'.'+morceaux[1]) : parseFloat(champs[2]);"
      << "         var qte = parseFloat(champs[3]);" << "         var montant = prix * qte;"
      << "         total = total + montant;";
    // Only the designation goes through h(): the other three values come from parseFloat and are
    // numbers.
    QString ligne = "'<tr>'+" + cellule("60%", "left", "h(designation)") + "+" + cellule("10%", "right", "prix") + "+" +
                    cellule("6%", "right", "qte") + "+" + cellule("14%", "right", "montant");
    // The link carries the line's index i, joined in by the browser, which is what
    // del_article_panier expects.
    if (avec_suppression)
        ligne += "+" + cellule("10%", "center",
                               "'<a href=\"javascript:del_article_panier('+i+');\"><img border=0 src=\"" +
                                   L(p.PathAccesImageDelPanier) + "\" alt=\\'Cliquer ici pour supprimer cette ligne\\'></a>'");
    // The total is kept in its own session cookie, which affiche_montant_franc reads later; the
    // table must therefore be printed before that function is called.
    l << "         document.write(" + ligne + "+'</tr>\\n');" << "      }"
      << "      SetCookie('TOTAL_" + NomPanier() + "',total,null,myDomain);";
    QString total = "<tr>" + cellule_titre("60%", "right", "MONTANT TOTAL:") + cellule_titre("10%", "center", "") +
                    cellule_titre("6%", "center", "") +
                    "<td width=14% align=right" + lt.attr + ">" + lt.ouvre + "'+total+' " + monnaie + lt.ferme + "</td>";
    if (avec_suppression) total += cellule_titre("10%", "center", "");
    l << "      document.write('" + total + "</tr>\\n');" << "   }" << "   document.write('</table>\\n');"
      << "   if ((panier == null)||(panier == '')) document.write('<p align=center><b><font face=Arial>Votre panier est "
         "vide !</font></b><br>&nbsp;<br></p>\\n');"
      << "}";
    // Same layout as Bloc, which can't be used here because the number of lines depends on the
    // options.
    QString r = Tirets + FinLigne;
    for (const QString& x : l) r += x + FinLigne;
    return r;
}

// Skips empty lines at the head of the basket, then hands the rest over through the status text,
// escaped so that tabs and newlines stay within one message. The basket is emptied afterwards.
QString EcritIntegrePanier() {
    return Bloc({"function integre_panier() {", "   var panier = GetCookie('" + NomPanier() + "');",
                 "   if ((panier == null)||(panier == '')) return;", "   var lignes = panier.split('\\n');",
                 "   var texte = '';", "   var debut = 1;", "   for (var i=0 ; i<lignes.length ; i++) {",
                 "      if ((debut == 1)&&(lignes[i] == '')) continue;",
                 "      if (debut == 1) { texte = lignes[i]; debut = 0; } else texte = texte+'\\n'+lignes[i];", "   }",
                 "   window.defaultStatus = 'PANIER='+escape(texte);", "   window.defaultStatus = ' ';",
                 "   vide_un_panier('" + NomPanier() + "');", "}"});
}

// Converts at the fixed euro rate and cuts to two decimals without rounding: a total of 10 gives
// 6559.57, then 6559, then 65.59.
QString EcritAfficheMontantFranc() {
    return Bloc({"function affiche_montant_franc() {", "   var total = GetCookie('TOTAL_" + NomPanier() + "');",
                 "   document.write(parseInt(parseFloat(total) * 6.55957 * 100) / 100);", "}"});
}

// The saved address serves once: loading it expires the cookie before going there. Neither call
// passes a path, so the cookie is tied to the folder of the page that set it.
QString EcritPageAppelPanier() {
    return Bloc({"function save_page_appel_panier() {", "   SetCookie('PAGE_APPEL_PANIER',document.location);", "}"}) +
           Bloc({"function load_page_appel_panier() {", "   var page = GetCookie('PAGE_APPEL_PANIER');",
                 "   if (page == null) return;", "   var expdate = new Date ();",
                 "   expdate.setTime (expdate.getTime() - (12 * 60 * 60 * 1000));",
                 "   SetCookie('PAGE_APPEL_PANIER',page,expdate);", "   document.location = page;", "}"});
}

// The global variables come first; SetCookie and GetCookie may stand last because function
// declarations are known to the whole script before it runs.
QString FichierPanier() {
    return EcritGlobalesCookies() + FinLigne + EcritPutPanier() + FinLigne + EcritIsRefInPanier() + FinLigne +
           EcritPutUnPanier() + FinLigne + EcritIntegrePanier() + FinLigne + EcritVideUnPanier() + FinLigne +
           EcritDelArticleUnPanier() + FinLigne + EcritPageAppelPanier() + FinLigne + EcritSetCookie() + FinLigne +
           EcritGetCookie() + FinLigne;
}

} // namespace OutilsSCRIPT

namespace OutilsHTML {

// The call to print_panier() comes last and writes the table where the block stands in the page.
// The block does not define myDomain, which print_panier needs as soon as the basket holds an
// article, so the page must load the globals earlier.
QString ScriptPanier(bool avec_suppression) {
    using namespace OutilsSCRIPT;
    const QString fl = QStringLiteral("\r\n");
    return fl + fl + "<script language=javascript>" + fl + EcritGetCookie() + EcritSetCookie() + EcritPutPanier() +
           EcritIsRefInPanier() + EcritPrintPanier(avec_suppression) + EcritIntegrePanier() + EcritDelArticlePanier() +
           EcritVidePanier() + "print_panier();" + fl + "</script>" + fl;
}

// Brings only its own function: GetCookie must already be defined by an earlier script of the
// page.
QString ScriptMontantFranc() {
    const QString fl = QStringLiteral("\r\n");
    return fl + fl + "<script language=javascript>" + fl + OutilsSCRIPT::EcritAfficheMontantFranc() +
           "affiche_montant_franc();" + fl + "</script>" + fl;
}

} // namespace OutilsHTML
