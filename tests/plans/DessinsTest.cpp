// A plan field's stored drawings and graphic sub-quote, and the drawing editor's quantities:
// the texts written are compared byte for byte.
#include "core/ClassUneAdresse.h"
#include "plans/ClassCartographie.h"
#include "plans/DessinsZoneCarto.h"
#include "plans/frmContexteAff.h"
#include "plans/frmEditDessin.h"
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace DessinsZoneCarto;

namespace {

// "¤" written as "^" in the cases below.
QString C(QString t) { return t.replace('^', Cellule); }

// A drawing whose expected texts recur below: measure 12,50, points "10-20;30-40", slope unit P.
// Id and label are the only parts a test chooses.
std::shared_ptr<ClassUnDessin> Dessin(const QString& id, const QString& libelle) {
    auto d = std::make_shared<ClassUnDessin>();
    d->Id = id;
    d->Libelle = libelle;
    d->TypeDessin = QStringLiteral("Cloison");
    d->MesureDessin = 12.5;
    d->EpaisseurDessin = 0.1;
    d->UnitEpaisDessin = QStringLiteral("m");
    d->MetreAuto = QStringLiteral("OUI");
    d->UnitePente = QStringLiteral("P");
    d->ListePoints = GetListePoints(QStringLiteral("10-20;30-40"));
    return d;
}

// A slope of 100 % turns 10 into 10 × √2 = 14,14, and one of 60 degrees into 10 / cos 60° = 20,00.
// The deduction comes after that correction and may push the result below zero: 3 less 5 gives
// -2,00.
TEST(MetresEditeur, SlopeAndDeduction) {
    struct Cas {
        double mesure, pente;
        bool degres;
        double deduire;
        const char* corrige;
        const char* final_;
    } cas[] = {{10, 100, false, 0, "14,14", "14,14"}, {10, 60, true, 0, "20,00", "20,00"},
               {10, 0, false, 0, "10,00", "10,00"},   {10, 0, true, 0, "10,00", "10,00"},
               {3, 0, false, 5, "3,00", "-2,00"},     {10, 0, false, 2, "10,00", "8,00"}};
    for (const Cas& c : cas) {
        // corrige holds the measure corrected for slope only; final_ also has the deduction taken
        // off.
        const MetreDessin::Metres m = MetreDessin::Calcule(c.mesure, c.pente, c.degres, c.deduire);
        EXPECT_EQ(m.corrige, c.corrige) << c.mesure << " " << c.pente;
        EXPECT_EQ(m.final_, c.final_) << c.mesure << " " << c.pente;
    }
    // The limits are inclusive and depend on the unit: 300 in percent, 80 in degrees. So 100 is
    // refused in degrees though it lies well within the percent range.
    struct Pente {
        const char* texte;
        bool degres, acceptee;
    } pentes[] = {{"300", false, true}, {"300,5", false, false}, {"80", true, true}, {"80,5", true, false},
                  {"-1", false, false}, {"-1", true, false},     {"100", true, false}, {"x", false, false}};
    for (const Pente& p : pentes) EXPECT_EQ(MetreDessin::PenteAcceptee(p.texte, p.degres), p.acceptee) << p.texte;
    // In the stored texts | separates rows and ¤ separates cells, while tabs separate the cells of
    // table files. A label holding one of them would be cut when read back.
    for (const char* t : {"a|b", "a\tb"}) EXPECT_FALSE(MetreDessin::SansSeparateur(t));
    EXPECT_FALSE(MetreDessin::SansSeparateur(C("a^b")));
    EXPECT_TRUE(MetreDessin::SansSeparateur("Cloison séjour"));
}

// The descriptors are derived from one another: the agency's is the general one plus an Agences
// filter, and the validation's is the general one without its Famille column.
TEST(MetresEditeur, ChoosersFilterByTypeAndAgency) {
    const QString a = MetreDessin::DescTousMateriaux(false, "Mur");
    EXPECT_TRUE(a.startsWith("CADI:MateriauxMetresFiltre:Reference>Reference;"));
    EXPECT_TRUE(a.endsWith("DesignArticle>DesignArticle::LesObjetsGraphiques=Mur;Tous"));
    EXPECT_TRUE(MetreDessin::DescTousMateriaux(true, "Tuyau").startsWith("CADI:MateriauxMEPFiltre:"));
    EXPECT_EQ(MetreDessin::DescMateriauxAgence("Mur", "A12"), a + "&Agences=A12;Tous");
    const QString d = MetreDessin::DescValidation("Mur");
    EXPECT_FALSE(d.contains("Famille"));
    EXPECT_EQ(d, QString(a).remove("Famille>Famille;"));
}

// AjouteALaListe and MajListe format the thickness differently: 0.1 is "0,10" in a created row and
// "0,1" in an updated one. That is why the duplicates case, which starts from ligne, expects
// another text.
TEST(ListeDessins, CreationUpdateAndDeletion) {
    auto d = Dessin("2503001", "Cloison séjour");
    const QString ligne = C("^2503001^Cloison^Cloison séjour^10-20;30-40^12,50^0,00^0,00^0,10^m^OUI^0,00^0,00^P^^");
    // Adding to an empty list writes the header first, then the row.
    EXPECT_EQ(AjouteALaListe(QString(), *d), EnteteListe() + '|' + ligne);
    // Fifteen separators make sixteen cells, counting the key cell at the start.
    EXPECT_EQ(EnteteListe().count(Cellule), 15);

    // A list without rows comes back as it was. Otherwise cells are found by header name and the
    // list is rewritten in the order of EnteteListe(): Extra disappears, and columns the old
    // header lacked receive defaults, such as 0 or OUI in row D9. The row with the drawing's Id
    // takes all its values from the drawing.
    struct Cas {
        const char* nom;
        QString avant;
        QString apres;
    } cas[] = {
        {"header alone", C("EnTeTe:ClE_InTeRnE^IdDessin^Type"), C("EnTeTe:ClE_InTeRnE^IdDessin^Type")},
        {"empty", QString(), QString()},
        // Another order and an extra column; the optional columns missing.
        {"other order",
         C("EnTeTe:ClE_InTeRnE^Libelle^Extra^IdDessin^Type^Points^Mesure^Hauteur^Epaisseur^UnitEpais|"
           "^Prise^x^D9^Prise^1-2^1,00^0,00^0,3^m|^Autre^y^2503001^Cloison^^0^0^1^m"),
         EnteteListe() + '|' + C("^D9^Prise^Prise^1-2^1,00^0,00^0^0,3^m^OUI^0^0^0^^") + '|' +
             C("^2503001^Cloison^Cloison séjour^10-20;30-40^12,50^0,00^0,00^0,1^m^OUI^0,00^0,00^P^^")},
        // Both rows of a duplicate Id are written from the drawing; short rows go.
        {"duplicates",
         EnteteListe() + '|' + ligne + "|^x|" + ligne,
         EnteteListe() + '|' + C("^2503001^Cloison^Cloison séjour^10-20;30-40^12,50^0,00^0,00^0,1^m^OUI^0,00^0,00^P^^") +
             '|' + C("^2503001^Cloison^Cloison séjour^10-20;30-40^12,50^0,00^0,00^0,1^m^OUI^0,00^0,00^P^^")},
    };
    for (const Cas& c : cas) {
        // MajListe rewrites the list it is given, so each case works on a copy.
        QString l = c.avant;
        EXPECT_TRUE(MajListe(l, *d)) << c.nom;
        EXPECT_EQ(l, c.apres) << c.nom;
    }
    // With a row present and columns such as Points missing, the update is refused and the text
    // must come back untouched.
    QString sans_points = C("EnTeTe:ClE_InTeRnE^IdDessin^Type^Libelle|^D1^A^B");
    EXPECT_FALSE(MajListe(sans_points, *d));
    EXPECT_EQ(sans_points, C("EnTeTe:ClE_InTeRnE^IdDessin^Type^Libelle|^D1^A^B"));

    // Both rows with this Id go, and so does the empty row between them. The Id is looked up in
    // the IdDessin column, here the third cell.
    QString l = C("EnTeTe:ClE_InTeRnE^Type^IdDessin|^A^2503001||^B^D2|^C^2503001");
    EXPECT_TRUE(SupprimeDeListe(l, "2503001"));
    EXPECT_EQ(l, C("EnTeTe:ClE_InTeRnE^Type^IdDessin|^B^D2"));
    // Without an IdDessin column no row can be identified, so nothing is removed.
    QString sans_id = C("EnTeTe:ClE_InTeRnE^Type|^A");
    EXPECT_FALSE(SupprimeDeListe(sans_id, "D1"));
    EXPECT_EQ(sans_id, C("EnTeTe:ClE_InTeRnE^Type|^A"));
}

TEST(SsDevis, RowsOfOneDrawing) {
    // The header holds a cell "D1" to show that it is never returned as a row. Matching is on
    // whole cells, so D1 does not pick up D10, and it is not tied to one column: row 4 has D1 in
    // its third cell. Row 3, which ends on D1, is left out.
    const QString ss = C("EnTeTe:ClE_InTeRnE^IdDessin^D1^Designation|1^D1^a^x|2^D10^b^y|3^D1|4^z^D1^w");
    EXPECT_EQ(LignesDuDessin(ss, "D1"), C("1^D1^a^x|4^z^D1^w"));
    EXPECT_EQ(LignesDuDessin(ss, "D10"), C("2^D10^b^y"));
    EXPECT_EQ(LignesDuDessin(ss, "D2"), QString());
    // Tabs become ¤ and line breaks become |. The same characters found inside a cell are replaced
    // first, | by / and ¤ by o, since they would otherwise split it.
    EXPECT_EQ(LignesEnSousTable(C("1\tD1\ta|b^c\r\n2\tD1\tx")), C("1^D1^a/boc|2^D1^x"));
}

TEST(SsDevis, RebuildWithTitleLabelsAndBlankRows) {
    auto d1 = Dessin("D1", "Cloison");
    auto d2 = Dessin("D2", "Sol");
    auto d3 = Dessin("D3", "Vide");
    const QList<std::shared_ptr<ClassUnDessin>> dessins{d1, d2, d3};
    // D3 returns no rows, and the rebuilt table then has no label for it either.
    auto lignes = [](const ClassUnDessin& d) {
        return d.Id == "D1" ? C("1^D1^BA13^Plaque") : d.Id == "D2" ? C("2^D2^CAR^Grès|3^D2^COL^Colle") : QString();
    };
    const QString entete = "EnTeTe:ClE_InTeRnE\tIdDessin\tReference\tDesignation\tQte";
    // The title and the labels go into the Designation cell. A blank row, with as many cells as
    // the header, comes before the title, after it and after each drawing's rows.
    EXPECT_EQ(RebuildSsDevis(entete, "Chantier", dessins, lignes),
              C("EnTeTe:ClE_InTeRnE^IdDessin^Reference^Designation^Qte|^^^^|TiTrE:^^^<B><P ALIGN=CENTER>Chantier</P></B>^|"
                "^^^^|^^^<B><U>Cloison</U></B>^|1^D1^BA13^Plaque|^^^^|^^^<B><U>Sol</U></B>^|2^D2^CAR^Grès|3^D2^COL^Colle|^^^^"));
    // Without "Designation" the label goes into the last cell; no title, no rows.
    EXPECT_EQ(RebuildSsDevis("EnTeTe:ClE_InTeRnE\tIdDessin\tQte", QString(), {d1},
                             [](const ClassUnDessin&) { return C("1^D1^2"); }),
              C("EnTeTe:ClE_InTeRnE^IdDessin^Qte|^^|^^<B><U>Cloison</U></B>|1^D1^2|^^"));
    // With no drawing at all, the title still stands between its two blank rows.
    EXPECT_EQ(RebuildSsDevis(entete, "T", {}, lignes),
              C("EnTeTe:ClE_InTeRnE^IdDessin^Reference^Designation^Qte|^^^^|TiTrE:^^^<B><P ALIGN=CENTER>T</P></B>^|^^^^"));
}

TEST(SsDevis, DefaultMaterialsOfANewDrawing) {
    auto d = Dessin("2503002", "Cloison");
    // Each template row gets the drawing's Id and "Cloison" in TypeDessin, whether those cells
    // were empty or, as in the RAIL row, already filled. Reference is kept.
    EXPECT_EQ(GabaritMatDefaut(C("EnTeTe:ClE_InTeRnE^IdDessin^Reference^TypeDessin|^^BA13^|^x^RAIL^y"), *d),
              C("EnTeTe:ClE_InTeRnE^IdDessin^Reference^TypeDessin|^2503002^BA13^Cloison|^2503002^RAIL^Cloison"));
    // Three texts give nothing: one without a TypeDessin column, one with a header but no row, and
    // one that is not a table.
    for (const QString& sans : {C("EnTeTe:ClE_InTeRnE^IdDessin^Reference|^^BA13"),
                                C("EnTeTe:ClE_InTeRnE^IdDessin^TypeDessin"), QString("CL72")})
        EXPECT_EQ(GabaritMatDefaut(sans, *d), QString()) << sans.toStdString();
    // An empty sub-quote takes the whole template. Otherwise the template's header is dropped and
    // its rows go at the end: "H|x" and "H|a|b" give "H|x|a|b".
    EXPECT_EQ(AjouteMatDefaut(QString(), C("H|a")), C("H|a"));
    EXPECT_EQ(AjouteMatDefaut(C("H|x"), C("H|a|b")), C("H|x|a|b"));
}

TEST(ContexteAffichage, TypesOfferedCheckedAndKept) {
    ClassCartographie& cat = G_Cartographie();
    // The catalogue is global, so its contents are copied here and put back at the end of the
    // test.
    const Collection<TypeDessin> avant = cat.TypesDessins;
    cat.TypesDessins.Clear();
    // "-" and "--- Murs ---" must not be offered, but "-Sol" must: a leading dash alone does not
    // exclude a type.
    for (const char* nom : {"Cloison", "-", "--- Murs ---", "-Sol", "Prise"}) {
        auto t = std::make_shared<ClassTypeDessin>();
        t->Nom = nom;
        cat.TypesDessins.Add(t, t->Nom);
    }
    Collection<TypeDessin> liste;
    liste.Add(cat.TypesDessins.Item("Prise"), "Prise");
    // The cases share liste, which Valider rewrites, so each one opens on what the previous one
    // left.
    struct Cas {
        bool tous;
        QStringList cochees;
        bool tous_apres;
        QStringList liste_apres;
        QString grille;
    } cas[] = {{false, {"Cloison"}, false, {"Cloison"}, "NON"},
               {true, {"Cloison", "-Sol", "Prise"}, true, {"Cloison", "-Sol", "Prise"}, "NON"},
               {false, {}, false, {}, "NON"}};
    frmContexteAff f;
    ClassUneAdresse p;
    // The holder's text carries the grid option in: "OUI" opens the window with its box checked.
    // The cases below leave the text unset and get "NON" back.
    p.str_valeur = "OUI";
    f.Initialisation(&liste, &p);
    QStringList offerts, cochees;
    for (int i = 0; i < f.ListeSelectAff->topLevelItemCount(); ++i) {
        offerts << f.ListeSelectAff->topLevelItem(i)->text(0);
        if (f.ListeSelectAff->topLevelItem(i)->checkState(0) == Qt::Checked) cochees << offerts.last();
    }
    EXPECT_EQ(offerts, (QStringList{"Cloison", "-Sol", "Prise"}));
    EXPECT_EQ(cochees, QStringList{"Prise"});
    EXPECT_TRUE(f.CheckAfficherGrille->isChecked());
    for (const Cas& c : cas) {
        ClassUneAdresse q;
        q.Valeur_bool = c.tous;
        frmContexteAff g;
        g.Initialisation(&liste, &q);
        g.show();
        // Unchecks whatever the list had preselected, so the result depends on this case's choices
        // only.
        Ecran::Clique(g.SelectRien);
        if (c.tous) Ecran::Clique(g.SelectTout);
        for (int i = 0; i < g.ListeSelectAff->topLevelItemCount(); ++i)
            if (c.cochees.contains(g.ListeSelectAff->topLevelItem(i)->text(0)))
                g.ListeSelectAff->topLevelItem(i)->setCheckState(0, Qt::Checked);
        Ecran::Clique(g.Valider);
        QStringList noms;
        for (qsizetype i = 0; i < liste.Count(); ++i) noms << liste.at(i)->Nom;
        EXPECT_EQ(q.Valeur_bool, c.tous_apres);
        EXPECT_EQ(noms, c.liste_apres);
        EXPECT_EQ(q.str_valeur, c.grille);
    }
    // "Annuler" keeps list and holder.
    ClassUneAdresse r;
    r.str_valeur = "OUI";
    frmContexteAff h;
    h.Initialisation(&liste, &r);
    h.show();
    Ecran::Clique(h.SelectTout);
    Ecran::CliqueBouton(h, "Annuler");
    EXPECT_EQ(r.str_valeur, "OUI");
    // The last case emptied the list; the types checked by SelectTout were therefore not written
    // to it.
    EXPECT_EQ(liste.Count(), 0);
    cat.TypesDessins = avant;
}

// In a larger face than the designed one, "Sélectionner", "Tout" and "Rien" keep their
// captions whole, side by side.
TEST(ContexteAffichage, ItsCaptionsStayWholeInALargerFace) {
    // The font belongs to the whole application and would affect later tests if it were not
    // restored.
    const QFont avant = QApplication::font();
    QFont grande = avant;
    grande.setPointSizeF(11);
    QApplication::setFont(grande);
    {
        frmContexteAff f;
        // The window can be opened without a list or a holder, which is enough to measure its
        // layout.
        f.Initialisation(nullptr, nullptr);
        f.show();
        // Lets pending layout events run before positions are read.
        QApplication::processEvents();
        EXPECT_TRUE(Ecran::Defauts(f).isEmpty()) << Ecran::Defauts(f).join('\n').toStdString();
        EXPECT_LE(f.LabSel->geometry().right(), f.SelectTout->geometry().left());
    }
    QApplication::setFont(avant);
}

} // namespace
