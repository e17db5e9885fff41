// The HTML table renderer on small descriptors made in code: golden heads, rows and ends,
// the cells by field type, links, check boxes, totals, sub-tables and escaped values.
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassFormule.h"
#include "core/modele/ClassTable.h"
#include "core/modele/ClassUneGeneInternet.h"
#include "tests/support/TableEssai.h"
#include "tests/support/TestSupport.h"
#include "web/GenerationHtml.h"
#include "web/RenduTableHtml.h"

#include <gtest/gtest.h>

namespace {

using namespace OutilsHTML;

// Tables registered in the run's list for one test, and the application's preferences
// unset; both put back afterwards.
class RenduHtml : public ::testing::Test {
protected:
    // The preferences belong to a fresh ClassApplication, where -1 stands for "no colour chosen";
    // HeadVariants gives two of them real colours to see them used. A test can change anything in
    // appli, since the next test gets a new one.
    void SetUp() override {
        appli->Pref_BackColorTitres = appli->Pref_ForeColorTitres = -1;
        appli->Pref_BackColorLigTitre = appli->Pref_ForeColorLigTitre = -1;
        // Two decimals make a SOMME_DBL total read "19,75"; TotalsLine raises this to three to see
        // the total follow it.
        appli->SteNbDecMonnaie = 2;
        // The previous application is already kept in avant by the member initialisers, which run
        // before SetUp.
        e.G_Application = appli;
    }
    // The list of tables is global and outlives the test, so each name still in noms is taken out
    // of it. A test that removes a table itself clears noms too.
    void TearDown() override {
        for (const QString& n : noms) e.G_ListeTables.Remove(n);
        e.G_Application = avant;
    }
    // Code and Prix on the site, lengths 10 and 30.
    std::shared_ptr<ClassTable> Table(const QString& nom = "Produits", const QStringList& champs = {"Code", "Prix"}) {
        // With the two default fields the lengths add up to 40, hence the shares of 25% and 75% in
        // the expected heads and rows. A field with a name other than Code gets 30 until a test
        // changes it.
        auto t = TableEssai(nom, champs);
        for (const auto& a : t->ListeAttribut) {
            // The internal key keeps what TableEssai gave it and is no column of the output. Its
            // value still comes first in each row's text, so "0000001\tA1\t12,50" means key, Code,
            // Prix.
            if (a->Nom == ClassTable::NomCleInterne) continue;
            a->DescInternet->SurInternet = true;
            a->Longueur = a->Nom == "Code" ? 10 : 30;
            a->LargeurColonne = 1000;
            a->Visible = true;
            a->Libelle = a->Nom;
            a->DescInternet->AlignementTitre = "left";
            a->DescInternet->Couleur = "#000000";
            a->DescInternet->Taille = "2";
            a->DescInternet->Police = "Arial";
            a->DescInternet->AlignementVertical = "top";
        }
        // Registration matters to the tests that reach a table by its name alone, through
        // TableVersHtml or a "TABLO:" field type; noms lets TearDown undo it.
        e.G_ListeTables.Add(t, nom);
        noms << nom;
        return t;
    }
    // The result refers to the table's own field, so changes made through it show in the next
    // rendering. The name must be one of the table's fields, as the item is dereferenced
    // unchecked.
    ClassAttribut& Champ(ClassTable& t, const QString& nom) { return *t.ListeAttribut.Item(nom); }
    // The row is taken by value because LigneTableauHtml receives it by reference and can shorten
    // it. The previous values, the check box script and the photos are fixture members, so they
    // carry over from one call to the next within a test. By default the row is the last one, with
    // links.
    QString Ligne(ClassTable& t, QString ligne, long indice = 0, bool derniere = true, bool avec_callbacks = true,
                  bool mode_script = false) {
        return LigneTableauHtml(t, ligne, QString(), avec_callbacks, LongueurTotaleHtml(t), indice, precedentes,
                                collecteur, &photos, mode_script, false, derniere);
    }

    EtatApplication& e = G_frmMain();
    // Declared after e, which it reads: members are initialised in the order of their declaration.
    std::shared_ptr<ClassApplication> avant = e.G_Application;
    std::shared_ptr<ClassApplication> appli = std::make_shared<ClassApplication>();
    QStringList noms;
    // One slot for each value remembered from the row before, sized once; the renderer compares
    // against these slots for fields with RienSiIdemPrecedent.
    QStringList precedentes = QStringList(NbValeursPrecedentes);
    QString collecteur;
    Collection<QString> photos;
};

TEST_F(RenduHtml, HeadOpenersByBorderSetting) {
    // Lengths 10 and 30 out of 40 give the widths 25% and 75% in the expected head.
    auto t = Table();
    t->TabInternetTailleTitre = "2";
    t->TabInternetPoliceTitre = "Verdana";
    t->TabInternetCouleurFondTitre = "#C0C0C0";
    // Only "1" and "COLS" put a style on the cells. With "1" the first cell draws its left edge
    // and the next ones leave it out, as the right edge of the cell before already separates them;
    // with "COLS" it is the next cells that draw a left edge.
    struct Cas {
        const char* bordure;
        const char* ouvreur;
        const char* premiere;
        const char* suivante;
    } cas[] = {
        {"2", "<table border=2 valign='top' width=100%  cellspacing=0>", "", ""},
        {"0", "<table border=0 valign='top' width=100%  cellspacing=0>", "", ""},
        {"", "<table valign='top' width=100%  cellspacing=0>", "", ""},
        {"1", "<table border=0 valign='top' width='100%'  cellspacing=0>",
         " style='border-bottom: 1px solid #C0C0C0; border-left: 1px solid #C0C0C0; border-right: 1px solid #C0C0C0; "
         "border-top: 1px solid #C0C0C0'",
         " style='border-bottom: 1px solid #C0C0C0; border-right: 1px solid #C0C0C0; border-top: 1px solid #C0C0C0'"},
        {"COLS", "<table border=0 valign='top' width='100%'  cellspacing=0>",
         " style='border-bottom: 1px solid #C0C0C0'",
         " style='border-left: 1px solid #C0C0C0; border-right-width: 1px; border-top-width: 1px; border-bottom: 1px "
         "solid #C0C0C0'"},
    };
    for (const Cas& c : cas) {
        t->TabInternetBorderTitre = c.bordure;
        // The title ground #C0C0C0 serves twice, as the cells' bgcolor and as the colour of the
        // borders in the case's styles.
        const QString attendu = QString("\r\n") + c.ouvreur + "\r\n<thead><tr>\r\n" +
                                "<td height='18' width='25%' align = left bgcolor=#C0C0C0" + c.premiere +
                                "><font size=2 face=Verdana>Code</font></td>\r\n" +
                                "<td height='18' width='75%' align = left bgcolor=#C0C0C0" + c.suivante +
                                "><font size=2 face=Verdana>Prix</font></td>\r\n</tr></thead>\r\n";
        EXPECT_EQ(EnteteTableauHtml(*t, LongueurTotaleHtml(*t), false, false, true), attendu) << c.bordure;
    }
}

TEST_F(RenduHtml, HeadVariants) {
    auto t = Table();
    // A title size of "0" is what suppresses the head row; setting "3" further down brings it back
    // on the same table.
    t->TabInternetTailleTitre = "0";
    t->TabInternetHauteur = "300";
    // No head row; the form opener still comes.
    EXPECT_EQ(EnteteTableauHtml(*t, 40, false, true, true),
              "<form name='Produits'>\r\n\r\n<table valign='top' width=100% height='300' cellspacing=0>\r\n");
    // The flag must be the one given to the head: it closes the form that EnteteTableauHtml opened
    // with its own form flag.
    EXPECT_EQ(FinTableauHtml("Produits", true), "</table></form>");
    // A notice table has neither head nor end.
    auto n = Table("UneNotTechX");
    EXPECT_EQ(EnteteTableauHtml(*n, 40, false, true, true), "");
    EXPECT_EQ(FinTableauHtml("UneNotTechX", true), "");
    // The mark in the name is matched with its case: "TableauNT" gets no end, while "tableauNT" is
    // an ordinary table.
    EXPECT_EQ(FinTableauHtml("TableauNT", false), "");
    EXPECT_EQ(FinTableauHtml("tableauNT", false), "</table>");
    // The preference colours, bold and italic, a share of 0 shown as 1%, and no width at all
    // for a total of 0.
    t->TabInternetTailleTitre = "3";
    t->TabInternetHauteur = "NON";
    t->TabInternetGrasTitre = t->TabInternetItaliqueTitre = true;
    // Colours held as numbers have red in the lowest byte, so 0x0000FF is written #FF0000. White
    // reads the same in both orders and could not show the swap.
    appli->Pref_BackColorTitres = 0x0000FF;
    appli->Pref_ForeColorTitres = 0xFFFFFF;
    // The total is the caller's argument and is not worked out again from the fields: here Code
    // has 0 out of the 30 passed below.
    Champ(*t, "Code").Longueur = 0;
    const QString tete = EnteteTableauHtml(*t, 30, false, false, false);
    EXPECT_TRUE(tete.contains("<td height='18' width='1%' align = left bgcolor=#FF0000><font color=#FFFFFF size=3 "
                              "face=><b><i>Code</i></b></font></td>"))
        << tete.toStdString();
    // The share cannot be computed from a total of 0, so the width attribute is left out and the
    // cell goes straight from height to align.
    EXPECT_TRUE(EnteteTableauHtml(*t, 0, false, false, false).contains("<td height='18' align = left bgcolor=#FF0000>"));
}

TEST_F(RenduHtml, ColumnRuleAndTotalLength) {
    auto t = Table("Docs", {"Code", "Prix", "Page"});
    // An HTML:PAGE field is a column only when the second argument of EstColonneHtml is true.
    Champ(*t, "Page").TypeAttr = "HTML:PAGE";
    Champ(*t, "Page").Longueur = 50;
    // The 50 of Page is not counted, although the field is on the site: 10 for Code and 30 for
    // Prix make 40.
    EXPECT_EQ(LongueurTotaleHtml(*t), 40 + 0);
    EXPECT_FALSE(EstColonneHtml(Champ(*t, "Page"), false));
    EXPECT_TRUE(EstColonneHtml(Champ(*t, "Page"), true));
    // Prix is now off the site. It still counts while ImpressionAdaptable is true, giving 40, and
    // drops out when that is false, leaving the 10 of Code.
    Champ(*t, "Prix").DescInternet->SurInternet = false;
    t->ImpressionAdaptable = true;
    // The table's own setting decides, not the caller's mode.
    EXPECT_EQ(LongueurTotaleHtml(*t), 40);
    t->ImpressionAdaptable = false;
    EXPECT_EQ(LongueurTotaleHtml(*t), 10);
}

TEST_F(RenduHtml, TotalsLine) {
    auto t = Table("Ventes", {"Code", "Prix", "Nb"});
    Champ(*t, "Prix").CalculColonneImp = "SOMME_DBL";
    Champ(*t, "Nb").CalculColonneImp = "SOMME_INT";
    // Without rows a summed field stays empty instead of showing 0. The three tabs keep one place
    // each for Code, Prix and Nb after the mark.
    EXPECT_EQ(LigneTotauxHtml(*t, "", false), "TiTrE:\t\t\t");
    // 12,5 and 7,25 make 19,75, and 3 and 4 make 7. The third row is short and its "texte" is no
    // number, so it adds nothing and does not stop the sum; the "x" of the title row adds nothing
    // either.
    const QString lignes = "1\tA\t12,5\t3\r\n2\tB\t7,25\t4\r\n3\tC\ttexte\r\nTiTrE:\tT\tx\t";
    EXPECT_EQ(LigneTotauxHtml(*t, lignes, false), "TiTrE:\t\t19,75\t7");
    // The number of decimals reaches the SOMME_DBL field only: 19,75 becomes 19,750 while the
    // whole total stays 7.
    appli->SteNbDecMonnaie = 3;
    EXPECT_EQ(LigneTotauxHtml(*t, lignes, false), "TiTrE:\t\t19,750\t7");
    // Once no field asks for a sum the result is empty, without even the mark, which differs from
    // the line of empty totals obtained above for no rows.
    Champ(*t, "Prix").CalculColonneImp.clear();
    Champ(*t, "Nb").CalculColonneImp.clear();
    EXPECT_EQ(LigneTotauxHtml(*t, lignes, false), "");
}

// A title or sub-total row writes in black on its ground, dark (the default dark red) or
// light, as the firm's colours give it.
TEST_F(RenduHtml, TitleAndSubTotalRowsWriteInBlackOnTheirGround) {
    struct Cas {
        const char* ligne;
        const char* fond;
        const char* encre;
    } cas[] = {{"TiTrE:\tJanvier\t", "#800000", "#000000"},
               {"TiTrE:\tJanvier\t", "#F5D79F", "#000000"},
               {"SsToTaUx:\tSous-total\t12,50", "#800000", "#000000"},
               {"SsToTaUx:\tSous-total\t12,50", "#E0E0E0", "#000000"}};
    for (const Cas& c : cas) {
        auto t = Table();
        // Both grounds get the same colour, so one case can serve a title or a sub-total row; the
        // mark at the head of the row decides which setting is read.
        t->CouleurTitresInternet = c.fond;
        t->CouleurSsTotauxInternet = c.fond;
        const QString html = Ligne(*t, c.ligne);
        EXPECT_TRUE(html.contains(QStringLiteral("bgcolor=%1").arg(c.fond))) << html.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("<font color=%1 ").arg(c.encre))) << c.ligne << " " << c.fond << "\n"
                                                                                  << html.toStdString();
    }
}

TEST_F(RenduHtml, SeparatorRowAlwaysSpansNine) {
    auto t = Table();
    // The separator is off by default and the result is then empty, so it can be added after a row
    // without a test.
    EXPECT_EQ(SeparateurLigneHtml(*t), "");
    t->TabInternetSeparateurLigne = true;
    t->TabInternetSeparateurCouleur = "#808080";
    // The table shows two columns, yet the span is 9: it does not depend on the fields.
    EXPECT_EQ(SeparateurLigneHtml(*t),
              "<tr valign='top' align='center' height='1'>\r\n<td colspan='9' height='1' bgcolor='#808080'>\r\n</td>\r\n"
              "</tr>\r\n");
}

TEST_F(RenduHtml, PlainRowGolden) {
    auto t = Table();
    // The numeric type moves the cell to the right although nothing sets an alignment here. The
    // value "12,50" itself is written as it came, without formatting.
    Champ(*t, "Prix").TypeAttr = "NUMERIQUE";
    Champ(*t, "Prix").DescInternet->Gras = true;
    // The row is passed as not the last one, which is what puts the height style on each cell. The
    // key "0000001" leaves no trace in the output.
    EXPECT_EQ(Ligne(*t, "0000001\tA1\t12,50", 0, false),
              "<tr>\r\n"
              "<td width='25%'  align=left valign=top  STYLE='height:18;'><font color=#000000 size=2 "
              "face='Arial'>A1</font></td>\r\n"
              "<td width='75%'  align=right valign=top  STYLE='height:18;'><font color=#000000 size=2 "
              "face='Arial'><b>12,50</b></font></td>\r\n"
              "</tr>\r\n");
    // The last row has no height; a short row writes nothing.
    EXPECT_EQ(Ligne(*t, "0000001\tA1\t12,50").count("height:18;"), 0);
    // Two fields need three parts with the key; here Prix has none, and the whole row is dropped
    // rather than written with a missing cell.
    EXPECT_EQ(Ligne(*t, "0000001\tA1"), "");
}

TEST_F(RenduHtml, CellValueByType) {
    // Each expected piece keeps the ">" and "<" around the value, so it must fill the cell's font
    // element completely. In "a;b\;c" the bare semicolon becomes a line break and the escaped one
    // stays a semicolon. A CHAINE value keeps its B tags but has a script tag or a lone "<"
    // escaped; a TEXTE value has its i tag escaped.
    struct Cas {
        const char* type;
        const char* valeur;
        const char* montre;
    } cas[] = {
        {"CADI", "1", ">X<"},
        {"CADI", "0", ">&nbsp;<"},
        {"TABLE:Clients", "DUP|Dupont", ">DUP<"},
        {"TEXTE", "a;b\\;c", ">a<br>b;c<"},
        {"TEXT2", "a\\nb", ">a<br>b<"},
        {"TABLO:Opts", "x", ">&nbsp;<"},
        {"CHAINE", "<P ALIGN=CENTER>12</P>", ">12<"},
        {"CHAINE", "<B></B>", ">&nbsp;<"},
        {"CHAINE", "<script>x</script>", ">&lt;script&gt;x&lt;/script&gt;<"},
        {"CHAINE", "<B>a<b</B>", "><B>a&lt;b</B><"},
        {"TEXTE", "<i>;x", ">&lt;i&gt;<br>x<"},
        {"PHOTO", "0000007", ">&nbsp;<"},
        {"PHOTO", "../../etc", ">&nbsp;<"},
    };
    for (const Cas& c : cas) {
        auto t = Table();
        Champ(*t, "Prix").TypeAttr = c.type;
        const QString r = Ligne(*t, QString("0000001\tA\t") + c.valeur);
        EXPECT_TRUE(r.contains(QString("face='Arial'") + c.montre)) << c.type << " " << c.valeur << "\n" << r.toStdString();
        // The next pass registers another "Produits", so this one is removed at once, and noms is
        // cleared so that TearDown does not remove the name again.
        e.G_ListeTables.Remove("Produits");
        noms.clear();
    }
    // A missing thumbnail is still listed for copying, a path is never.
    EXPECT_EQ(photos.Count(), 1);
    // The name is built as P, the value, then T.jpg. The first PHOTO case gives this single entry
    // and "../../etc" gives none.
    EXPECT_EQ(photos.at(0), "P0000007T.jpg");
    auto t = Table();
    // The paragraph's ALIGN is moved to the cell, while the tag itself disappears from the value,
    // as the ">12<" case above shows.
    EXPECT_TRUE(Ligne(*t, "0000001\t<P ALIGN=CENTER>12</P>\tx").contains("align=CENTER"));
}

TEST_F(RenduHtml, ColoursFromValuesAndFormulas) {
    auto t = Table();
    Champ(*t, "Code").TypeAttr = "COULEUR";
    // A COULEUR value is a number, decimal or with &H, whose lowest byte is red: 255 is &HFF and
    // gives #FF0000, and &HFF00 gives #00FF00.
    EXPECT_TRUE(Ligne(*t, "1\t255\tx").contains(" bgcolor=#FF0000 >"));
    EXPECT_TRUE(Ligne(*t, "1\t&HFF00\tx").contains(" bgcolor=#00FF00 "));
    // A number no colour can hold colours nothing.
    EXPECT_FALSE(Ligne(*t, "1\t16777216\tx").contains("bgcolor"));
    auto f = std::make_shared<ClassFormule>();
    // An IF formula yields Formule when its condition holds and FormuleFaux otherwise. Both
    // results here start with BCKC, which makes them a background colour and not a value.
    f->TypeFormule = "IF";
    f->condition = "Prix = NON";
    f->Formule = "BCKC &HC0C0FF";
    f->FormuleFaux = "BCKC &HDADBDC";
    Champ(*t, "Prix").ListeFormules.Add(f);
    EXPECT_TRUE(TesteFormuleBckc(Champ(*t, "Prix")));
    // The parts follow the row's order, key first, so Prix is "NON" and the condition holds. The
    // function returns the formula's own notation, &HC0C0FF; the row then writes it with the bytes
    // swapped, #FFC0C0.
    EXPECT_EQ(CouleurBckcLigne(*t, Champ(*t, "Prix"), {"1", "0", "NON"}), "&HC0C0FF");
    EXPECT_TRUE(Ligne(*t, "1\t0\tNON").contains(" bgcolor=#FFC0C0 "));
    // "OUI" fails the condition, so FormuleFaux with &HDADBDC applies, and the row is expected to
    // carry an underline style.
    EXPECT_TRUE(Ligne(*t, "1\t0\tOUI").contains("STYLE='text-decoration:underline;'"));
}

TEST_F(RenduHtml, TitleSubTotalAndSeparatorRows) {
    auto t = Table();
    t->CouleurTitresInternet = "#EEEEEE";
    t->CouleurSsTotauxInternet = "#DDDDDD";
    const QString titre = Ligne(*t, "TiTrE:\tA\tB");
    // Two matches for two columns: each cell of a title row is bold, though Gras is set on neither
    // field.
    EXPECT_EQ(titre.count("<font color=#000000 size=2 face='Arial'><b>"), 2);
    EXPECT_EQ(titre.count(" bgcolor=#EEEEEE "), 2);
    const QString sous = Ligne(*t, "SsToTaUx:\tSous-total\t9");
    // The label of a sub-total row has a font tag of its own, without a colour attribute and with
    // size in quotes.
    EXPECT_TRUE(sous.contains("<font face='Arial' size='2'>Sous-total</font>"));
    EXPECT_TRUE(sous.contains(" bgcolor=#DDDDDD "));
    t->GestionSeparateurs = true;
    t->CouleurSeparateursHtm = "#FF0000";
    // Called directly and not through Ligne, because the test needs to see the row afterwards: the
    // renderer strips the mark from the caller's string and leaves "\tx\ty".
    QString ligne = "SePaRaTeUr:\tx\ty";
    // The span follows the row's parts and not the table's columns: two values after the mark give
    // 2, and the mark alone, just below, gives 0. The photo list may be null here.
    EXPECT_EQ(LigneTableauHtml(*t, ligne, QString(), false, 40, 0, precedentes, collecteur, nullptr, false, false, false),
              "<tr height='1'>\r\n<td colspan='2' height='1' style='border-top: 1px solid #FF0000;'>\r\n&nbsp;</td>\r\n"
              "</tr>\r\n");
    EXPECT_EQ(ligne, "\tx\ty");
    ligne = "SePaRaTeUr:";
    EXPECT_TRUE(LigneTableauHtml(*t, ligne, QString(), false, 40, 0, precedentes, collecteur, nullptr, false, false, false)
                    .contains("colspan='0'"));
}

TEST_F(RenduHtml, RepeatCellsAreWrittenEmpty) {
    auto t = Table();
    Champ(*t, "Code").DescInternet->RienSiIdemPrecedent = true;
    // The first row has nothing to repeat, so "A" is written and remembered in precedentes for the
    // next call.
    EXPECT_TRUE(Ligne(*t, "1\tA\t1").contains(">A<"));
    const QString repete = Ligne(*t, "2\tA\t2");
    // The repeated cell is still there with a blank in it. Without it the Prix value would slide
    // into the first column.
    EXPECT_EQ(repete.count("<td "), 2);
    EXPECT_TRUE(repete.contains("face='Arial'>&nbsp;</font>"));
    EXPECT_TRUE(Ligne(*t, "3\tB\t3").contains(">B<"));
}

// Past the previous values' capacity (a table the loader would refuse) a repeat is written
// in full: nothing is read or written outside the capacity.
TEST_F(RenduHtml, RepeatsPastThePreviousValuesCapacityAreWrittenInFull) {
    // 700 fields are more than NbValeursPrecedentes slots, so the last ones have no slot to be
    // compared with.
    QStringList champs;
    for (int i = 1; i <= 700; ++i) champs << QString("C%1").arg(i);
    auto t = Table("Larges", champs);
    for (const auto& a : t->ListeAttribut) a->DescInternet->RienSiIdemPrecedent = true;
    // One part for the key and 700 for the fields, all alike except the last, whose "fin" can be
    // looked for alone in the output.
    QStringList valeurs(701, QStringLiteral("x"));
    valeurs[0] = "1";
    valeurs[700] = "fin";
    EXPECT_TRUE(Ligne(*t, valeurs.join('\t')).contains(">fin<"));
    valeurs[0] = "2";
    // Only the key differs from the first row, so each field is a repeat; "fin" lies past the
    // capacity and must still be written.
    const QString repete = Ligne(*t, valeurs.join('\t'));
    EXPECT_TRUE(repete.contains(">fin<"));
    // The list must not have grown to make room either.
    EXPECT_EQ(precedentes.size(), NbValeursPrecedentes);
}

TEST_F(RenduHtml, LinksAndCheckBoxes) {
    auto t = Table();
    auto& d = *Champ(*t, "Code").DescInternet;
    // RngInsTance is replaced by the row's rank, where index 0 gives 001, and _Prix by that
    // field's value, percent-encoded: x'y z becomes x%27y%20z.
    d.Callback = "fiche.htm?n=RngInsTance&ref=_Prix";
    const QString lien = Ligne(*t, "1\tA\tx'y z", 0);
    EXPECT_TRUE(lien.contains("<a  href='fiche.htm?n=001&ref=x%27y%20z'>")) << lien.toStdString();
    // A script address is put in double quotes, since its own strings use single ones; an ordinary
    // address keeps single quotes.
    d.Callback = "javascript:voir('_Prix')";
    d.AideSurLien = "Voir";
    d.CallbackIcone = "i.gif";
    EXPECT_TRUE(Ligne(*t, "1\tA\tB", 999).contains("<a  href=\"javascript:voir('B')\" title='Voir'>"));
    EXPECT_TRUE(Ligne(*t, "1\tA\tB").contains("<img src='i.gif' border='0'></a></td>"));
    // The browser percent-decodes a "javascript:" address before it runs: a value there is
    // escaped for the script's string, then encoded.
    EXPECT_TRUE(Ligne(*t, "1\tA\tB%27);x=1;//", 999).contains("href=\"javascript:voir('B%2527%29%3Bx%3D1%3B%2F%2F')\""))
        << Ligne(*t, "1\tA\tB%27);x=1;//", 999).toStdString();
    // The two steps on this value: l'a "b" is first escaped to l\'a \"b\", then encoded to
    // l%5C%27a%20%5C%22b%5C%22. In the case before, the % of %27 becomes %25, so one decoding
    // gives back the text %27 and not a quote.
    EXPECT_TRUE(Ligne(*t, "1\tA\tl'a \"b\"", 999).contains("href=\"javascript:voir('l%5C%27a%20%5C%22b%5C%22')\""))
        << Ligne(*t, "1\tA\tl'a \"b\"", 999).toStdString();
    // The link's own address then does nothing and the click opens the window, with the two sizes
    // below copied into its options.
    d.NouvelleFenetre = true;
    d.LargFenetreFille = 400;
    d.HautFenetreFille = 300;
    EXPECT_TRUE(Ligne(*t, "1\tA\tB")
                    .contains(" href=\\\"javascript:eval('');\\\" onclick=window.open('javascript:voir('B')','_blank',"
                              "'toolbar=0,location=0,directories=0,menuBar=0,scrollbars=1,resizable=1,width=400,"
                              "height=300');"));
    // No value, no link.
    EXPECT_FALSE(Ligne(*t, "1\t\tB").contains("<a "));

    auto c = Table("Choix", {"Choix", "Prix"});
    Champ(*c, "Choix").DescInternet->Representation = "CHECKBOX";
    // The index 4 is appended to the field's name, which makes the box Choix4 distinct from those
    // of the other rows.
    const QString boite = Ligne(*c, "1\tX\"<1\tB", 4);
    EXPECT_TRUE(boite.contains("<input type=checkbox name='Choix4'>X&quot;&lt;1"));
    // The same value is escaped twice over, as entities in the page and as \" and \x3C in the
    // script. The exact match also shows that the rows without check boxes above added nothing to
    // the collector.
    EXPECT_EQ(collecteur, "if (document.Choix.Choix4.checked==1) str_result=str_result+\"X\\\"\\x3C1\"+'\\t';\r\n");
}

TEST_F(RenduHtml, ScriptModeSplices) {
    auto t = Table();
    Champ(*t, "Code").TypeAttr = "PHOTO";
    Champ(*t, "Prix").TypeAttr = "CADI";
    auto& d = *Champ(*t, "Code").DescInternet;
    d.Callback = "javascript:put_panier('_Prix')";
    d.CallbackIcone = "a.gif";
    d.CallbackIconeSelect = "b.gif";
    d.CallbackAttrRef = "Prix";
    // In script mode the output becomes the inside of a JavaScript string. Each value closes that
    // string, adds an element of tab_champ and opens it again; element 0 is the key, 1 is Code and
    // 2 is Prix.
    QString ligne = "\"+tab_champ[0]+\"\t\"+tab_champ[1]+\"\t\"+tab_champ[2]+\"";
    const QString r = LigneTableauHtml(*t, ligne, ligne, true, 40, 999, precedentes, collecteur, &photos, true, false, false);
    EXPECT_TRUE(r.contains("<img src='\"+PATH_BD+\"P\"+tab_champ[1]+\"T.jpg'>")) << r.toStdString();
    // Quotes in the output are preceded by a backslash so that they do not end the surrounding
    // script string. The click swaps the icon to CallbackIconeSelect before the link runs.
    EXPECT_TRUE(r.contains("<a  onclick=\\\"Produits.ICO\"+indice+\".src='b.gif'; \\\" href=\\\"javascript:put_panier('\"+tab_champ[2]+\"')\\\">"));
    // CallbackAttrRef names the field whose value is looked up, here Prix and so tab_champ[2]; an
    // article already in the basket shows the selected icon from the start.
    EXPECT_TRUE(r.contains("<script language='JavaScript'>if (is_ref_in_panier('\"+tab_champ[2]+\"')) document.Produits.ICO\"+indice+\".src='b.gif';</script>"));
    // The file name is unknown until the script runs, so the list receives the expression itself.
    EXPECT_EQ(photos.at(0), "P\"+tab_champ[1]+\"T.jpg");
}

TEST_F(RenduHtml, SubTableDetailRow) {
    // The sub-table must be registered under the name that follows "TABLO:" in the field's type
    // before the row is rendered.
    auto opt = Table("Opts", {"Libelle"});
    auto t = Table("Devis", {"Code", "Opts"});
    Champ(*t, "Opts").TypeAttr = "TABLO:Opts";
    Champ(*t, "Opts").DescInternet->DetailTablo = true;
    // The sub-table's content travels inside one value, its parts separated by ¤: the field names
    // first, then "Pose" for Libelle.
    const QString r = Ligne(*t, QString::fromUtf8("1\tD1\tClE_InTeRnE¤Libelle|1¤Pose"));
    EXPECT_TRUE(r.contains("<tr><td width='80%' style='background:#EEEEEE;' colspan='1'>\r\n\r\n<table valign='top'"))
        << r.toStdString();
    EXPECT_TRUE(r.contains(">Pose<"));
    EXPECT_TRUE(r.contains("</table>\r\n\r\n</td><td width='20%'>&nbsp;</td></tr>\r\n"));
    // Code was not set to bold; a row followed by its detail has its own values emphasised.
    EXPECT_TRUE(r.contains("face='Arial'><b>D1</b>"));
}

TEST_F(RenduHtml, RowsToATable) {
    auto t = Table();
    t->ImprNbLignes = true;
    Champ(*t, "Prix").CalculColonneImp = "SOMME_INT";
    // Without rows the page still gets a placeholder row and a count of 0, which ImprNbLignes asks
    // for.
    const QString vide = ModuleControleSaisie::TableVersHtml("Produits", "", false, nullptr, nullptr, false, nullptr, true, true);
    EXPECT_TRUE(vide.contains("<tr><td colspan='100'></td></tr>"));
    EXPECT_TRUE(vide.endsWith("</table>\r\n\r\n<P>Total: 0</P>")) << vide.toStdString();

    ClassUneGeneInternet ordre;
    // The condition keeps the second row only, so the sum must be 3 and not 9, and the count 1 and
    // not 3.
    ordre.InitCondition("Code=B");
    const QString lignes = "1\tA\t2\r\n2\tB\t3\r\n3\tC\t4";
    const QString filtre = ModuleControleSaisie::TableVersHtml("Produits", lignes, false, nullptr, nullptr, false, &ordre, true, true);
    EXPECT_FALSE(filtre.contains(">A<"));
    EXPECT_TRUE(filtre.contains(">B<"));
    EXPECT_EQ(filtre.count("height:18;"), 4);  // the kept row and the totals row
    EXPECT_TRUE(filtre.contains("<b>3</b>"));
    EXPECT_TRUE(filtre.endsWith("<P>Total: 1</P>"));

    QStringList flux;
    Champ(*t, "Code").DescInternet->Representation = "CHECKBOX";
    // Given a list, the function fills it piece by piece and returns an empty string; with no
    // condition all three rows are kept.
    EXPECT_EQ(ModuleControleSaisie::TableVersHtml("Produits", lignes, false, nullptr, &flux, false, nullptr, false, true), "");
    // Ten pieces in all, with two for each row; the second piece of the first row is empty because
    // no separator is set. The check box script and the count come last, at 8 and 9.
    EXPECT_EQ(flux.size(), 1 + 3 * 2 + 1 + 1 + 1);
    EXPECT_EQ(flux.at(2), "");
    EXPECT_EQ(flux.at(8),
              "<script language=javascript>\r\nfunction GetImputProduits() {\r\nvar str_result='';\r\n"
              "if (document.Produits.Code0.checked==1) str_result=str_result+\"A\"+'\\t';\r\n"
              "if (document.Produits.Code1.checked==1) str_result=str_result+\"B\"+'\\t';\r\n"
              "if (document.Produits.Code2.checked==1) str_result=str_result+\"C\"+'\\t';\r\n\r\n"
              "return(str_result);\r\n}\r\n</script>\r\n");
    EXPECT_EQ(flux.at(9), "<P>Total: 3</P>");
    // A name that is not in the list of tables is an error and does not give an empty page.
    EXPECT_THROW(ModuleControleSaisie::TableVersHtml("Inconnue", "", false, nullptr, nullptr, false, nullptr, false, false),
                 std::exception);
}

} // namespace
