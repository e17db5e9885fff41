#pragma once
// The generated site's basket: a cookie of TAB-separated lines, its functions for
// "panier.js", the inline blocks that the basket fields of a template receive, and the
// "PANIER=" message by which a page hands its basket to the program.
#include <QString>

namespace OutilsSCRIPT {

QString EcritGlobalesCookies();
QString EcritPutPanier();
QString EcritIsRefInPanier();
QString EcritPutUnPanier();
QString EcritIntegrePanier();
QString EcritVideUnPanier();
QString EcritDelArticleUnPanier();
QString EcritPageAppelPanier();
QString EcritSetCookie();
QString EcritGetCookie();
QString EcritPrintPanier(bool avec_suppression);
QString EcritDelArticlePanier();
QString EcritVidePanier();
QString EcritAfficheMontantFranc();
// The whole of "panier.js", in its order.
QString FichierPanier();

} // namespace OutilsSCRIPT

namespace OutilsHTML {

// The inline basket block ("_CONTENU_PANIER" with deletion, "_CONTENU_RESERVATION" without).
QString ScriptPanier(bool avec_suppression);
// The inline block that writes the basket total in francs ("_TOTAL_FRANC").
QString ScriptMontantFranc();

} // namespace OutilsHTML
