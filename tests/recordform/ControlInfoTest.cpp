// The record form's build: each kind of field gets its widget, index, tag, colours and
// editing state; a lock set before the build stays; a form past a capacity, or whose users
// file cannot be read, or whose numbers cannot be drawn, is refused with a message.
#include "controls/ControlBouton.h"
#include "controls/ControlOUINON.h"
#include "core/ClassUneAdresse.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassFormule.h"
#include "core/modele/ClassTable.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/services/DiversFichiers.h"
#include "core/services/mot_de_passe.h"
#include "engine/ControlBD.h"
#include "grid/liaison/frmEditTableFils.h"
#include "grid/ControlTableur.h"
#include "platform/Couleurs.h"
#include "platform/grille/GrilleFlex.h"
#include "platform/Twips.h"
#include "recordform/BoutonsFiche.h"
#include "recordform/ControlInfo.h"
#include "recordform/frmEditInfosFils.h"
#include "tests/recordform/FicheEssai.h"
#include "tests/support/Modales.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Ecran.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// The palette's background for a role. Callers pass Base for an entry area such as a combo box,
// and keep Window for labels and buttons.
QColor Fond(const QWidget* w, QPalette::ColorRole role = QPalette::Window) { return w->palette().color(role); }

} // namespace

TEST_F(Fiche, EachKindGetsItsWidgetIndexAndTag) {
    struct Cas {
        const char* nom;
        const char* type;
        const char* genre;
        int no;
    };
    // The number is the widget's place among those of its kind, not the field's place in the
    // table. STANDARD starts at 1 because the internal key holds attribut[0], and AIDE carries on
    // from DICO's count: Civ is 0, Fonction is 1. The lower-case "date" still ends as a STANDARD
    // label.
    const Cas cas[] = {
        {"Nom", "CHAINE", "STANDARD", 1},     {"Notes", "TEXTE", "TEXTE", 0},
        {"Civ", "DICO:M.;Mme", "DICO", 0},    {"Fonction", "AIDE:a;b", "AIDE", 1},
        {"Actif", "OUINON:OUI;NON", "OUINON", 0}, {"Teinte", "COULEUR", "COULEUR", 0},
        {"Prix", "NUMERIQUE", "STANDARD", 2}, {"Fils", "INFOS:Fiche", "INFOS", 0},
        {"Date", "date", "STANDARD", 3},      {"Code", "CLE", "STANDARD", 4},
        {"Lettre", "DOCUMENT", "DOC", 0},     {"Page", "HTML:VAL", "HTML", 0},
        {"Graph", "DESC_GRAPHIQUE:x", "DESC_GRAPH", 0}, {"Photo", "PHOTO:", "PHOTO", 0},
        {"Cache", "CHAINE", "NIL", 0},
    };
    // The order of these calls fixes the order of the tab-separated values given to Construit,
    // after the key.
    for (const Cas& c : cas) Champ(c.nom, c.type);
    // Set before the build, which reads it. The field gets no widget but still takes its place in
    // the record, here the value "c".
    Attr("Cache").GestionIHM = false;
    Champ("Tel", "TEL");
    Construit("0000007\tDupont\tl1;l2\tMme\ta\tOUI\t255\t12,5\tx|0000009\t01/02/2026\tK1\t0000010\tv\tGRAPHIQUE:;;:;;\t0000011\tc\t06");
    for (const Cas& c : cas) {
        EXPECT_EQ(Attr(c.nom).TypeWidgetSaisie, c.genre) << c.nom;
        EXPECT_EQ(Attr(c.nom).NoWidget, c.no) << c.nom;
    }
    // The tag leads from a widget back to its field, so it holds the field's position and not the
    // widget's: Civ is dico_attribut[0] but comes fourth in the record, key included.
    const QString tag = QString::number(Attr("Civ").indice);
    EXPECT_EQ(f.dico_attribut[0]->property("Tag").toString(), tag);
    EXPECT_EQ(f.texte_attribut[0]->property("Tag").toString(), QString::number(Attr("Notes").indice));
    EXPECT_EQ(f.OUINON_attribut[0]->property("Tag").toString(), QString::number(Attr("Actif").indice));
    // The internal key takes the first label, hidden.
    EXPECT_FALSE(f.attribut[0]->isVisibleTo(&f));
    EXPECT_EQ(f.attribut[2]->text(), "12,5");
    EXPECT_TRUE(f.attribut[2]->alignment() & Qt::AlignRight);
    // A TEXTE value is stored with semicolons for line breaks, so "l1;l2" shows as two lines.
    EXPECT_EQ(f.texte_attribut[0]->toPlainText(), "l1\nl2");
    EXPECT_EQ(f.OUINON_attribut[0]->GetVal(), "OUI");
    EXPECT_EQ(Fond(f.bout_couleur[0]), Couleurs::VersQColor(255));
    EXPECT_EQ(f.dico_attribut[0]->currentText(), "Mme");
    EXPECT_EQ(f.dico_attribut[0]->count(), 2);
    // A field no branch shows keeps its value; an unmanaged one has no caption.
    EXPECT_EQ(f.Valeur(Attr("Tel").indice), "06");
    EXPECT_EQ(f.NoLibelle(Attr("Cache").indice), -1);
    // Filling the widgets during the build must not count as an edit, or opening a record would
    // already mark it as changed.
    EXPECT_FALSE(f.G_DonneesModifies());
    EXPECT_FALSE(f.EnConstruction());
    EXPECT_GT(f.LargeurEnregistree(), 0);
}

TEST_F(Fiche, ColoursAndEditingFollowTheRights) {
    // Modifiable protects a value that exists. This field is empty in the record below, so it
    // stays open for a first entry, while Fige, with the same setting and a value, is closed.
    ClassAttribut& vide = Champ("Vide", "TEXTE");
    vide.Modifiable = false;
    ClassAttribut& fige = Champ("Fige", "TEXTE");
    fige.Modifiable = false;
    ClassAttribut& oblig = Champ("Oblig", "DICO:a;b");
    oblig.Obligatoire = true;
    ClassAttribut& teinte = Champ("Couleur", "COULEUR");
    // The opposite case: an empty field that may not be created is closed even though there is
    // nothing in it to protect.
    teinte.Creable = false;
    ClassAttribut& calcul = Champ("Calcul", "FORMULE");
    ClassAttribut& impose = Champ("Impose", "FORMULE");
    impose.CouleurImposee = true;
    impose.Couleur = "&H00FF00";
    Construit("0000007\t\tvaleur\ta\t\t1\t2");
    EXPECT_TRUE(f.texte_attribut[0]->isEnabled());
    EXPECT_FALSE(f.texte_attribut[1]->isEnabled());
    EXPECT_EQ(Fond(f.dico_attribut[0], QPalette::Base), Couleurs::VersQColor(ControlInfo::CouleurObligatoire));
    EXPECT_FALSE(f.bout_couleur[0]->isEnabled());
    // An empty colour value is shown as colour 0.
    EXPECT_EQ(Fond(f.bout_couleur[0]), Couleurs::VersQColor(0));
    EXPECT_EQ(Fond(f.attribut[calcul.NoWidget]), Couleurs::VersQColor(ControlInfo::CouleurFormule));
    // The colour imposed on the field wins over the usual formula colour checked for Calcul just
    // above, and its "&H" text is read as hexadecimal.
    EXPECT_EQ(Fond(f.attribut[impose.NoWidget]), Couleurs::VersQColor(0x00FF00));
}

TEST_F(Fiche, ALockSetBeforeOrAfterTheBuildHolds) {
    Champ("Notes", "TEXTE");
    Champ("Civ", "DICO:a;b");
    Champ("Fils", "INFOS:Fiche");
    // The second argument asks for the lock before the widgets exist, so the build itself has to
    // create them disabled.
    Construit("0000007\tx\ta\t|0000009", true);
    EXPECT_TRUE(f.Verrouillee());
    EXPECT_FALSE(f.texte_attribut[0]->isEnabled());
    EXPECT_FALSE(f.dico_attribut[0]->isEnabled());
    EXPECT_FALSE(f.infos_attribut[0]->isEnabled());
    // The same form is built again without the lock. This shows that the earlier lock does not
    // linger, and gives PutVerrouille an unlocked form to start from.
    Construit("0000007\tx\ta\t|0000009", false);
    EXPECT_TRUE(f.texte_attribut[0]->isEnabled());
    f.PutVerrouille(true);
    EXPECT_FALSE(f.texte_attribut[0]->isEnabled());
    EXPECT_FALSE(f.dico_attribut[0]->isEnabled());
}

// Map and web zones take their field's lock at each redisplay, and the form's lock with it.
TEST_F(Fiche, MapAndWebZonesTakeTheirFieldsLockAtARedisplay) {
    Champ("Plan", "ZONE_CARTO:6000:4000");
    Champ("Page", "ZONE_WEB");
    // The hooks are reached through ControlInfo and not through this form, and the lambdas below
    // capture the local list by reference. They are therefore put back to empty at the end of the
    // test.
    CrochetsFiche& c = ControlInfo::Crochets();
    QStringList verrous;
    // Both factories return a QLabel, which is what makes the static_cast in the lock hook valid.
    // Its text tells in the log which zone was called.
    c.CreeZoneCarto = [](QWidget* parent) -> QWidget* { return new QLabel("plan", parent); };
    c.CreeZoneWeb = [](QWidget* parent) -> QWidget* { return new QLabel("web", parent); };
    c.VerrouZoneCarto = [&](QWidget& z, bool v) { verrous << static_cast<QLabel&>(z).text() + (v ? "+" : "-"); };
    c.VerrouZoneWeb = c.VerrouZoneCarto;
    Construit("0000007\t\t");
    // Drops whatever the build logged, so that the list holds the redisplay's calls alone.
    verrous.clear();
    f.PutVerrouAttribut(Attr("Page").indice, true);
    f.RefreshChampsLocaux(false);
    // One call per zone in field order, and the unlocked zone is told so too: "plan-" comes from
    // the map, "web+" from the field just locked.
    EXPECT_EQ(verrous, QStringList({"plan-", "web+"}));
    verrous.clear();
    f.PutVerrouille(true);
    f.RefreshChampsLocaux(false);
    // Locked whole: the redisplay unlocks nothing.
    EXPECT_EQ(verrous, QStringList({"plan+", "web+"}));
    c = CrochetsFiche();
}

TEST_F(Fiche, ATextShownOnTheWebSiteLosesItsSeparatorsAsItIsTyped) {
    Champ("Note", "TEXTE").DescInternet->SurInternet = true;
    Champ("Autre", "TEXTE").DescInternet->SurInternet = false;
    Construit("0000007\tx\ty");
    QTextEdit& site = *f.texte_attribut[0];
    QTextEdit& autre = *f.texte_attribut[1];
    // setPlainText emits textChanged as typing does. The bar becomes a slash, the tab a space and
    // the currency sign an "o", so "a|b\tc¤d" reads "a/b cod".
    site.setPlainText(QString::fromUtf8("a|b\tc¤d"));
    autre.setPlainText("a|b");
    EXPECT_EQ(site.toPlainText(), "a/b cod");
    EXPECT_EQ(autre.toPlainText(), "a|b");
    // The record text must hold the cleaned value as well: a raw tab in it would shift the fields
    // that follow.
    EXPECT_EQ(f.GetChamps().section('\t', 1, 1), "a/b cod");
}

TEST_F(Fiche, ASeventhTextBoxRefusesTheForm) {
    // T0 to T6 make seven boxes, one above the limit of six named in the message.
    for (int i = 0; i < 7; ++i) Champ("T" + QString::number(i), "TEXTE");
    Repondeur().Vide();
    Construit("0000007\ta\tb\tc\td\te\tf\tg");
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte,
              "Le nombre d'attribut TEXTE est limité à 6 (par table)\r\nLa fiche n'est pas affichée.");
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    EXPECT_TRUE(f.Refusee());
    // A refused form is locked, no longer under construction, unchanged and without record text,
    // so a caller finds nothing in it to save.
    EXPECT_TRUE(f.Verrouillee());
    EXPECT_FALSE(f.EnConstruction());
    EXPECT_FALSE(f.G_DonneesModifies());
    EXPECT_EQ(f.GetChamps(), "");
    for (QTextEdit* t : f.texte_attribut) EXPECT_FALSE(t->isVisible());

    // Six are built.
    table->ListeAttribut.Remove("T6");
    Repondeur().Vide();
    Construit("0000007\ta\tb\tc\td\te\tf");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    EXPECT_FALSE(f.Refusee());
}

TEST_F(Fiche, UnreadableUsersOrCountersRefuseTheForm) {
    // This kind of field needs the users file, which cannot be read in this test.
    Champ("Suivi", "USER_DICO");
    Repondeur().Vide();
    Construit("0000007\tALICE");
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte,
              "Erreur lors de l'accés au fichier des utilisateurs !\r\nLa fiche n'est pas affichée.");
    EXPECT_TRUE(f.Refusee());

    // A new record whose number cannot be drawn: refused, and the build is over.
    table->ListeAttribut.Remove("Suivi");
    Champ("Fils", "INFOS:Fiche");
    // A folder takes the name the counter needs, so drawing a number for the INFOS field of the
    // new record fails.
    ASSERT_TRUE(QDir(appli.Local()).mkpath("nofileinstance"));
    Repondeur().Vide();
    Construit("");
    // Other messages may come before the refusal, so the count is left open and the last one is
    // checked.
    ASSERT_FALSE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join("|").toStdString();
    EXPECT_TRUE(Repondeur().Dernier().demande.texte.endsWith("La fiche n'est pas affichée."));
    EXPECT_TRUE(f.Refusee());
    // The construction flag has to be cleared on this way out too, as it is after a full build.
    EXPECT_FALSE(f.EnConstruction());
}

TEST_F(Fiche, RecordTextUnitsAndReferences) {
    Champ("Nom", "CHAINE");
    ClassAttribut& prix = Champ("Prix", "NUMERIQUE");
    // The brackets are dropped on display, which leaves "€ HT". The next unit, "ATTR:Nom", shows
    // the value of the field Nom instead of its own text.
    prix.unite = "[€] HT";
    ClassAttribut& ville = Champ("Ville", "CHAINE");
    ville.unite = "ATTR:Nom";
    Champ("Fils", "INFOS:Fiche");
    Champ("Notes", "TEXT2");
    // The record is given the pair in its display form. GetChamps must return the plain
    // "Martin|0000009".
    const QString fils = Divers::PaireAvecPointilles("Martin|0000009");
    Construit("0000007\tDupont\t3\tLyon\t" + fils + "\ta\\nb");
    EXPECT_EQ(f.unite[0]->text(), "€ HT");
    EXPECT_EQ(f.unite[1]->text(), "Dupont");
    // Units are numbered apart from fields: Nom has none, so Prix takes 0 and Ville takes 1.
    EXPECT_EQ(f.NoUnite(ville.indice), 1);
    // TEXT2 stores a line break as a backslash followed by "n", not as the semicolon used by
    // TEXTE.
    EXPECT_EQ(f.texte_attribut[0]->toPlainText(), "a\nb");
    EXPECT_EQ(f.GetChamps(), "0000007\tDupont\t3\tLyon\tMartin|0000009\ta\\nb");
    // Known names give their values, empty brackets vanish, and an unclosed bracket is dropped
    // with the text after it, which leaves the final space.
    EXPECT_EQ(f.RemplaceAttrDansTexte("[Nom] à [Ville][] [x"), "Dupont à Lyon ");
    // The display form differs from the stored one: the record counts as changed.
    EXPECT_TRUE(f.G_DonneesModifies());
    f.texte_attribut[0]->setPlainText("c\nd");
    // Notes is the sixth field, counting the key as the first. Its value follows the edit at once,
    // already in stored form.
    EXPECT_EQ(f.Valeur(6), "c\\nd");
}

TEST_F(Fiche, AnEmbeddedListKeepsTheListedTablesOwnFilter) {
    auto villes = AutreTable("Villes", "Villes.txt");
    // The field brings its own filter, "Nom=Ville", for the embedded list. The listed table is
    // shared, so its default filter must read the same after the build as before it.
    villes->FiltreParDefaut = "Pays=FR";
    auto nom = std::make_shared<ClassAttribut>();
    nom->Initialisation("Nom", "Nom", "CHAINE", 10, 2);
    villes->ListeAttribut.Add(nom, "Nom");
    // The build finds the listed table by name in the application's list. It is removed again
    // after the build so that later tests do not see it; the local pointer keeps it alive for the
    // checks.
    G_frmMain().G_ListeTables.Add(villes, "Villes");
    appli.Ecrit("Donnees/Villes.txt", "EnTeTe:ClE_InTeRnE\tNom\r\n0000001\tLyon\r\n");
    Champ("Ville", "CHAINE");
    ClassAttribut& liste = Champ("Liste", "LISTE:Villes");
    liste.TableIncustree = true;
    liste.FiltreTableListe = "Nom=Ville";
    liste.Longueur = 3;
    Construit("0000007\tLyon\t");
    G_frmMain().G_ListeTables.Remove("Villes");
    EXPECT_EQ(liste.TypeWidgetSaisie, "LISTE");
    EXPECT_EQ(liste.IndiceTableIncustree, 0);
    EXPECT_EQ(villes->FiltreParDefaut, "Pays=FR");
    ASSERT_EQ(f.ControlTableur.size(), 1);
    EXPECT_EQ(f.ControlTableur[0]->property("Tag").toString(), QString::number(liste.indice));
    // The height comes from the field's length: 3 rows of 300 twips plus 1000, so 1900 twips
    // turned into pixels.
    EXPECT_EQ(f.ControlTableur[0]->height(), Twips::VersPixels(3 * 300 + 1000));
}

TEST_F(Fiche, TheChildRecordDialogSavesOrOpensReadOnly) {
    TableDeFiches();
    {
        frmEditInfosFils d;
        ClassUneAdresse sortie;
        // The record is given here by its bare key. The second dialog below gets the
        // "Martin|0000005" form, and both are accepted.
        d.Initialisation("Fiche de test", "Fiche", "0000005", sortie, "Fiche", QString(), true, "Donnees");
        EXPECT_EQ(d.windowTitle(), "Fiche de test");
        EXPECT_EQ(d.ControlInfo->Valeur(2), "Martin");
        EXPECT_TRUE(d.Valider->Enabled());
        // Never narrower than 6000 nor lower than 5000.
        d.resize(10, 10);
        EXPECT_GE(Twips::DePixels(d.width()), 6000);
        EXPECT_GE(Twips::DePixels(d.height()), 5000);
        d.ControlInfo->texte_attribut[0]->setPlainText("c");
        d.show();
        // The click needs a window that is really on screen, so the test waits for it and stops if
        // it does not appear.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, DelaiAttente));
        Ecran::Clique(d.Valider);
        // Saving hands back the record's label joined to its key, in display form, where a bare
        // key was given.
        EXPECT_EQ(sortie.str_valeur, Divers::PaireAvecPointilles("Martin|0000005"));
    }
    // An unreadable file counts as empty text here, so the check fails instead of throwing.
    EXPECT_TRUE(Disque::LitTexte(appli.Programme() + "\\Donnees\\Fiches").value_or("").contains("0000005\tMartin\tc\r\n"));

    // A table without its full write state: read-only, and closing asks nothing.
    table->Modification_tmp = false;
    frmEditInfosFils d;
    ClassUneAdresse sortie;
    d.Initialisation("Fiche", "Fiche", "Martin|0000005", sortie, "Fiche", QString(), true, "Donnees");
    EXPECT_FALSE(d.Valider->Enabled());
    EXPECT_TRUE(d.ControlInfo->Verrouillee());
    EXPECT_FALSE(d.ControlInfo->texte_attribut[0]->isEnabled());
    Repondeur().Vide();
    // A disabled box still accepts text set by code, so the content does differ when the dialog is
    // closed. Even so no question is asked, and the output keeps the value given at opening.
    d.ControlInfo->texte_attribut[0]->setPlainText("d");
    d.reject();
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    EXPECT_EQ(sortie.str_valeur, "Martin|0000005");
}

TEST(ChampsNotice, TheChildTableAndTheFieldNameChooseTheCompanionFields) {
    // For the first two tables, the last character of the field name ends the companion names:
    // Notice2 gives LeModele2, NT gives LeModeleT, and there is no price or quantity. For the
    // UneNotTech tables an H2 field gets its own set, with H2 in front of the model but behind the
    // others. H4 and h1 share the plain names.
    const struct {
        const char *table, *champ, *modele, *caract, *prix, *qte;
    } cas[] = {
        {"UneNewNT", "Notice2", "LeModele2", "LesCaract2", "", ""},
        {"UneNT2007", "NT", "LeModeleT", "LesCaractT", "", ""},
        {"UneNotTechAvecQte", "NoticeH2", "H2LeModeleMaison", "LesCaractMaisonH2", "LesPrixCaractMaisonH2",
         "LesQteCaractMaisonH2"},
        {"UneNotTechn", "NoticeH4", "LeModeleMaison", "LesCaractMaison", "LesPrixCaractMaison", "LesQteCaractMaison"},
        {"UneNotTechSansQte", "Noticeh1", "LeModeleMaison", "LesCaractMaison", "LesPrixCaractMaison",
         "LesQteCaractMaison"},
    };
    for (const auto& c : cas) {
        const auto n = BoutonsFiche::ChampsNoticeDe(c.table, c.champ);
        EXPECT_TRUE(n.notice) << c.table;
        EXPECT_EQ(QStringList({n.modele, n.caracteristiques, n.prix, n.quantites}),
                  QStringList({c.modele, c.caract, c.prix, c.qte}))
            << c.table << ' ' << c.champ;
    }
    // The table name is matched with its case and its full beginning: "unenewnt" and the shortened
    // "UneNotTec" are not notices.
    for (const char* autre : {"unenewnt", "Lignes", "UneNotTec"}) EXPECT_FALSE(BoutonsFiche::ChampsNoticeDe(autre, "H1").notice);
}

// A house model's notice opens on the rows of the record's model and characteristics, the
// quantity of a chosen characteristic filled in.
TEST_F(Fiche, ANoticeChildTableShowsTheRecordsHouseModel) {
    auto fils = AutreTable("UneNotTechn", "UneNotTechn");
    fils->Modification = fils->ModeEcriture = fils->Modification_tmp = true;
    for (const char* nom : {"LesModeles", "CarExist", "CarEff", "NCompris", "PrendreQte", "CNCompris", "Qte"}) {
        auto a = std::make_shared<ClassAttribut>();
        // Each position follows the fields already listed, so the columns match the header line
        // written to the file below.
        a->Initialisation(nom, nom, "CHAINE", 10, short(fils->ListeAttribut.Count() + 1));
        fils->ListeAttribut.Add(a, nom);
    }
    G_frmMain().G_ListeTables.Add(fils, "UneNotTechn");
    // The child rows sit in a file named after the table and the number in the parent's field:
    // "|0000009" leads to UneNotTechn0000009.
    appli.Ecrit("Donnees/UneNotTechn0000009",
                "EnTeTe:ClE_InTeRnE\tLesModeles\tCarExist\tCarEff\tNCompris\tPrendreQte\tCNCompris\tQte\r\n"
                "0000011\tM1\t\t\t\t\t\t\r\n0000012\tM2\t\t\t\t\t\t\r\n0000013\t\tGARAGE\t\t\tOUI\t\t\r\n");
    Champ("NoticeH2", "TABLE:UneNotTechn");
    Champ("H2LeModeleMaison", "CHAINE");
    Champ("LesCaractMaisonH2", "CHAINE");
    Champ("LesQteCaractMaisonH2", "CHAINE");
    // The values stand for the child table, the model M1, the characteristic GARAGE and its
    // quantity, written as name, broken bar, number.
    Construit(QString::fromUtf8("0000007\t|0000009\tM1\tGARAGE\tGARAGE¦2"));
    QList<bool> visibles;
    QString qte;
    // Set up before the click, because a modal dialog holds the click until it closes. The handler
    // must read what it needs and then press Quitter, or the test would stay blocked.
    QuandModale<frmEditTableFils>(&f, [&](frmEditTableFils& d) {
        GrilleFlex& g = *d.Tableur->FlexGrid;
        // Row 0 is the header, so reading starts at 1. A row filtered out is still in the grid,
        // with a height of 0.
        for (int r = 1; r < g.Rows(); ++r) visibles << (g.RowHeight(r) > 0);
        qte = g.TextMatrix(3, fils->ListeAttribut.Item("Qte")->indice);
        Ecran::Clique(d.Quitter);
    });
    ASSERT_FALSE(f.infos_attribut.isEmpty());
    Montre();
    Ecran::Clique(f.infos_attribut[0]);
    G_frmMain().G_ListeTables.Remove("UneNotTechn");
    // M1 is the record's model and GARAGE its characteristic, so rows 1 and 3 show. Row 2 belongs
    // to M2 and is hidden.
    EXPECT_EQ(visibles, QList<bool>({true, false, true}));
    EXPECT_EQ(qte, "2");
}

// The shared table file cannot be replaced (a folder took its name): OK says so after the
// writer's own refusal and the dialog stays with the typed text.
TEST_F(Fiche, AChildRecordWhoseTableCannotBeWrittenKeepsTheDialogAndItsEdits) {
    TableDeFiches();
    frmEditInfosFils d;
    ClassUneAdresse sortie;
    d.Initialisation("Fiche", "Fiche", "0000005", sortie, "Fiche", QString(), true, "Donnees");
    const QString fichier = appli.Local() + "/Donnees/Fiches";
    ASSERT_TRUE(QFile::remove(fichier));
    // The folder is given a child so that it is not empty and cannot simply be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(fichier + "/occupe"));
    d.ControlInfo->texte_attribut[0]->setPlainText("c");
    Repondeur().Vide();
    // Answers the writer's "Re-essayer ?" with no, so that it gives up instead of trying again.
    Repondeur().Repondra(Plateforme::Reponse::Non);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, DelaiAttente));
    Ecran::Clique(d.Valider);
    const QStringList textes = Repondeur().Textes();
    // Stops here on another count, since the indexes used below rely on three messages.
    ASSERT_EQ(textes.size(), 3) << textes.join('|').toStdString();
    EXPECT_EQ(Repondeur().appels[0].demande.titre, "Re-essayer ?");
    EXPECT_EQ(textes[2], "La fiche n'a pas pu être enregistrée dans la table Fiche : les modifications restent à "
                         "enregistrer.");
    EXPECT_NE(d.result(), QDialog::Accepted);
    // Still the value it was given, not the saved record's pair.
    EXPECT_EQ(sortie.str_valeur, "0000005");
    EXPECT_EQ(d.ControlInfo->texte_attribut[0]->toPlainText(), "c");
    // Still marked as changed, so the typed text can be saved by a later attempt.
    EXPECT_TRUE(d.ControlInfo->G_DonneesModifies());
    QDir(fichier).removeRecursively();
}

TEST_F(Fiche, OtherAreasControlsComeFromTheirFactoriesOrAreEmptyFrames) {
    // The description gives the zone's width and height, then the thumbnail's width, then whether
    // text goes on the picture. The checks on photos[0] follow that order.
    Champ("Photo", "PHOTO:300;200;80:OUI");
    // The size 20x10 counts in hundreds of twips, hence 2000 by 1000 below. The points are
    // separated by semicolons and their numbers by spaces, and 20 ends up as the top of the
    // vertical scale.
    Champ("Courbe", "COURBE:20x10:1 2 0;3 4 0:Nom;Nom:255:10;20");
    Champ("Plan", "ZONE_CARTO:6000:4000");
    // The size lacks its second number. The build reports "Erreur COURBE" and goes on with the
    // other fields.
    Champ("Mauvaise", "COURBE:20:x");
    CrochetsFiche& c = ControlInfo::Crochets();
    QList<PhotoFiche> photos;
    QList<CourbeFiche> courbes;
    // A factory is set for the picture alone. The curve and the map have none, so they fall back
    // to frames.
    c.CreePhoto = [](QWidget* parent) -> QWidget* { return new QLabel("photo", parent); };
    c.AffichePhoto = [&](QWidget&, const PhotoFiche& p) { photos << p; };
    c.AfficheCourbe = [&](QWidget&, const CourbeFiche& k) { courbes << k; };
    Repondeur().Vide();
    Construit("0000007\t\t0000012\t\t0000013");
    // The hooks hold references to the local lists, so they are emptied as soon as the build is
    // over. The checks read the copies already collected.
    c = CrochetsFiche();
    EXPECT_TRUE(qobject_cast<QLabel*>(f.photo_attribut[0]));
    ASSERT_EQ(photos.size(), 1);
    // An empty picture value gets its number at once; the loaded value stays empty.
    const QString numero = f.Valeur(Attr("Photo").indice);
    EXPECT_TRUE(ControlBD::EstNoInstance(numero)) << numero.toStdString();
    // The loaded value must stay as it was read, so that the number just drawn can be told apart
    // from what the record held.
    EXPECT_EQ(f.ValeurInitiale(Attr("Photo").indice), "");
    EXPECT_EQ(photos[0].chemin, "Donnees\\Photos\\P" + numero);
    EXPECT_EQ(photos[0].largeur_zone, 300);
    EXPECT_EQ(photos[0].hauteur_zone, 200);
    EXPECT_EQ(photos[0].largeur_vignette, 80);
    EXPECT_EQ(photos[0].hauteur_vignette, 70);
    EXPECT_TRUE(photos[0].texte_sur_photo);
    // The curve without its control: an empty frame of the description's size.
    ASSERT_GE(courbes.size(), 1);
    EXPECT_EQ(courbes[0].largeur, 2000);
    EXPECT_EQ(courbes[0].points.size(), 2);
    // The second number of the second point, "3 4 0".
    EXPECT_EQ(courbes[0].points[1][1], 4);
    EXPECT_EQ(courbes[0].couleur, 255);
    EXPECT_EQ(courbes[0].max_y, 20);
    EXPECT_EQ(courbes[0].nom_image, "0000012");
    EXPECT_EQ(courbes[0].dossier_images, "Donnees\\Courbes");
    EXPECT_EQ(f.ControlCourbe[0]->size(), Twips::TailleVersPixels(2000, 1000));
    EXPECT_TRUE(qobject_cast<QFrame*>(f.ControlZoneCarto[0]));
    EXPECT_EQ(f.ControlZoneCarto[0]->size(), Twips::TailleVersPixels(6000, 4000));
    EXPECT_TRUE(Repondeur().Textes().contains("Erreur COURBE"));

    // The map zone follows the area, never below the recorded size.
    const int largeur = f.width();
    // A thousand twips below the recorded width leaves the form as it is, while 1500 above makes
    // it grow by exactly that much.
    f.MajWidthHeight_ZonesCartos(f.LargeurEnregistree() - 1000, f.HauteurEnregistree());
    EXPECT_EQ(f.width(), largeur);
    f.MajWidthHeight_ZonesCartos(f.LargeurEnregistree() + 1500, f.HauteurEnregistree());
    EXPECT_EQ(f.width(), Twips::VersPixels(f.LargeurEnregistree() + 1500));
}

TEST_F(Fiche, ComputedFieldsAreComputedAtTheBuild) {
    Champ("Quantite", "NUMERIQUE");
    Champ("Prix", "NUMERIQUE");
    ClassAttribut& montant = Champ("Montant", "FORMULE");
    auto formule = std::make_shared<ClassFormule>();
    formule->TypeFormule = "FORMULE";
    // The operator comes after its operands: Quantite times Prix, so 3 by 2,5 gives 7,50.
    formule->Formule = "PRIX_DBL Quantite Prix *";
    montant.ListeFormules.Add(formule);
    Repondeur().Vide();
    // The record arrives with an empty Montant, so the value found afterwards can come from
    // nothing but the computation.
    Construit("0000007\t3\t2,5\t");
    EXPECT_TRUE(f.AvecFormules());
    EXPECT_EQ(f.Valeur(montant.indice), "7,50") << Repondeur().Textes().join("|").toStdString();
    // The label and the stored value must agree, since the computation has to reach both.
    EXPECT_EQ(f.attribut[montant.NoWidget]->text(), f.Valeur(montant.indice));
    // A value that the computation changed leaves the record to be saved.
    EXPECT_TRUE(f.G_DonneesModifies());
}
