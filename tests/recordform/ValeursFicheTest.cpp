// The record form's values: record texts read and written back, the empty mandatory
// fields, attribute references, the formulas run over the form and what the form shows.
#include "core/Dates.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassFormule.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/services/MultiUser.h"
#include "core/services/mot_de_passe.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "platform/Couleurs.h"
#include "recordform/AffichageFiche.h"
#include "recordform/ControlInfo.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// A form over a table of the fields given, with a parent table, in a temporary
// application folder.
class Valeurs : public ::testing::Test {
protected:
    // The application state is shared by the whole test program, so each value is saved before it
    // is replaced and TearDown puts it back.
    void SetUp() override {
        ancien_chemin = G_frmMain().G_AppPath;
        ancienne_bd = G_frmMain().ControlBD;
        ancienne_appli = G_frmMain().G_Application;
        ancien_utilisateur = MultiUser::G_Utilisateur;
        G_frmMain().G_AppPath = appli.Programme();
        G_frmMain().ControlBD = &bd;
        auto a = std::make_shared<ClassApplication>();
        a->DistanceVChamps = 100;
        G_frmMain().G_Application = a;
        // The user's name also decides where a file formula writes: the folder used later is this
        // name in capitals.
        MultiUser::G_Utilisateur = "marie";
        table = NouvelleTable("Fiche");
        pere = NouvelleTable("Pere");
        mot_de_passe::VideCache();
    }
    void TearDown() override {
        // noms holds each table registered through NouvelleTable, those a test adds included, so
        // none remains in the shared list for the next test.
        for (const QString& nom : noms) G_frmMain().G_ListeTables.Remove(nom);
        G_frmMain().G_AppPath = ancien_chemin;
        G_frmMain().ControlBD = ancienne_bd;
        G_frmMain().G_Application = ancienne_appli;
        MultiUser::G_Utilisateur = ancien_utilisateur;
        Repondeur().Vide();
    }
    // The key is created before any field is added, which keeps it first in the record. The file's
    // base name is the first three letters, so "Lignes" is kept in files starting with "Lig".
    std::shared_ptr<ClassTable> NouvelleTable(const QString& nom) {
        auto t = std::make_shared<ClassTable>();
        t->NomTable = nom;
        t->BasenameFichier = nom.left(3);
        t->dossier = "Donnees";
        t->Modification = t->ModeEcriture = t->Modification_tmp = true;
        t->CreerCleInterne();
        G_frmMain().G_ListeTables.Add(t, nom);
        noms << nom;
        return t;
    }
    // The field's number is its place in the table at the time it is added, so the calls must
    // follow the order of the values in the record text. The reference returned is the table's own
    // attribute: settings made on it count as long as they come before the build.
    static ClassAttribut& Champ(ClassTable& t, const QString& nom, const QString& type) {
        auto a = std::make_shared<ClassAttribut>();
        a->Initialisation(nom, nom, type, 10, short(t.ListeAttribut.Count() + 1));
        a->Creable = a->Modifiable = true;
        t.ListeAttribut.Add(a, nom);
        return *a;
    }
    ClassAttribut& Champ(const QString& nom, const QString& type) { return Champ(*table, nom, type); }
    // Appends one formula to the field's list. With the type "IF", texte runs when condition holds
    // and faux when it does not; the other types shown use texte alone.
    static void Formule(ClassAttribut& a, const QString& texte, const QString& type = "FORMULE",
                        const QString& condition = {}, const QString& faux = {}) {
        auto f = std::make_shared<ClassFormule>();
        f->TypeFormule = type;
        f->Formule = texte;
        f->condition = condition;
        f->FormuleFaux = faux;
        a.ListeFormules.Add(f);
    }
    // Binds and builds the record.
    void Construit(const QString& texte, const QString& valeurs_pere = "0000001\tDurand") {
        // Binding to the table comes first, as the build needs its fields. The text and the key
        // are passed as local variables, since InitChamps may complete the text it is given.
        f.Initialisation(table, pere, valeurs_pere, "Donnees");
        QString t = texte;
        QString cle = "0000007";
        f.InitChamps(t, true, cle, 12000, 8000);
    }
    int No(const QString& nom) const { return table->ListeAttribut.Item(nom)->indice; }
    // A field without a widget gives a null pointer here rather than a failed index, because
    // value() is used and not at().
    QLabel* Label(const QString& nom) { return f.attribut.value(table->ListeAttribut.Item(nom)->NoWidget); }
    QComboBox* Liste(const QString& nom) { return f.dico_attribut.value(table->ListeAttribut.Item(nom)->NoWidget); }
    // An exception becomes the text "<erreur>", so failures can stand in the same tables of cases
    // as results. Numbers are written with a point, whatever the regional setting: 12,5 in the
    // record is compared as "12.5".
    QString Ref(const QString& nom, const QString& sortie = "STRING", const QString& op = {}) {
        try {
            const QVariant v = f.GetValAttrGeneral(nom, sortie, op);
            return sortie == "DOUBLE" ? QString::number(v.toDouble()) : v.toString();
        } catch (const std::exception&) {
            return "<erreur>";
        }
    }

    DossierTemporaire appli;
    ControlBD bd;
    std::shared_ptr<ClassTable> table;
    std::shared_ptr<ClassTable> pere;
    QStringList noms;
    // Declared after the tables, the form is destroyed before them, as members go in the reverse
    // order of their declaration.
    ControlInfo f;
    QString ancien_chemin;
    ControlBD* ancienne_bd = nullptr;
    std::shared_ptr<ClassApplication> ancienne_appli;
    QString ancien_utilisateur;
};

QColor Fond(const QWidget* w) { return w->palette().color(QPalette::Window); }

} // namespace

// ---- Record texts ----

TEST_F(Valeurs, RecordTextsComeBackInTheirStoredForm) {
    struct Cas {
        const char* type;
        QString lu;
        QString ecrit;
    };
    // Each row gives the text read and the text expected back. A pair in the form made by
    // PaireAvecPointilles is accepted on reading, but it is written back plain, so the display
    // form never reaches the record.
    const Cas cas[] = {
        {"CHAINE", "", ""},
        {"CHAINE", "Dupont", "Dupont"},
        {"TEXTE", "l1;l2", "l1;l2"},
        {"TEXT2", "l1\\nl2", "l1\\nl2"},
        {"INFOS:Pere", "Durand|0000009", "Durand|0000009"},
        {"INFOS:Pere", Divers::PaireAvecPointilles("Durand|0000009"), "Durand|0000009"},
        {"INFOS:Pere", "Al|0000009", "Al|0000009"},
        {"TABLE:Pere", "3|0000012", "3|0000012"},
        {"TABLE:Pere", Divers::PaireAvecPointilles("3|0000012"), "3|0000012"},
        {"TABLO:Pere", QString("EnTeTe|a\u00A4b|c\u00A4d"), QString("EnTeTe|a\u00A4b|c\u00A4d")},
    };
    for (const Cas& c : cas) {
        // noms grows with each table, so the names differ from one pass to the next: the first is
        // "T2", after Fiche and Pere. The same form is bound again each time.
        table = NouvelleTable(QString("T%1").arg(noms.size()));
        // The neighbours show that a value does not spill over: "x" must stay before it, and the
        // empty last field must keep its tab.
        Champ("Avant", "CHAINE");
        Champ("Valeur", c.type);
        Champ("Apres", "CHAINE");
        Construit("0000007\tx\t" + c.lu + "\t");
        EXPECT_EQ(f.GetChamps(), "0000007\tx\t" + c.ecrit + "\t") << c.type << " " << c.lu.toStdString();
    }
}

// The two boxes show the same kind of lines, but each type has its own separator in the record,
// and the same text typed in both comes back as "x;y" and "x\ny" with a literal backslash.
TEST_F(Valeurs, LongTextsKeepTheirLinesByType) {
    Champ("Notes", "TEXTE");
    Champ("Suite", "TEXT2");
    Construit("0000007\ta;b\tc\\nd");
    EXPECT_EQ(f.texte_attribut[0]->toPlainText(), "a\nb");
    EXPECT_EQ(f.texte_attribut[1]->toPlainText(), "c\nd");
    f.texte_attribut[0]->setPlainText("x\ny");
    f.texte_attribut[1]->setPlainText("x\ny");
    EXPECT_EQ(f.GetChamps(), "0000007\tx;y\tx\\ny");
}

// A tab goes before each field and none after the key, so a table without fields gives back the
// bare key.
TEST_F(Valeurs, AFormWithOnlyItsKeyHasNoTab) {
    Construit("0000007");
    EXPECT_EQ(f.GetChamps(), "0000007");
    EXPECT_EQ(f.GetChampsObligatoiresVides(), "");
}

TEST_F(Valeurs, EmptyMandatoryFields) {
    struct Cas {
        const char* nom;
        bool obligatoire;
        bool visible;
        bool ihm;
        const char* libelle;
        const char* mot_cle;
        const char* aide;
        const char* valeur;
    };
    const Cas cas[] = {
        {"A", true, true, true, "Client", "", "", ""},          // listed by its caption
        {"B", true, true, true, "", "Ville web", "", ""},       // then its web caption
        {"C", true, true, true, "", "", "Aide C", ""},          // then its help
        {"D", true, true, true, "Rempli", "", "", "x"},         // filled
        {"E", true, true, true, "Espace", "", "", " "},         // one space is a value
        {"F", true, false, true, "Cache", "", "", ""},          // hidden
        {"G", true, true, false, "Sans widget", "", "", ""},    // no widget
        {"H", false, true, true, "Libre", "", "", ""},          // not mandatory
    };
    // The text grows in the same loop as the fields, which keeps values and fields in step when a
    // row is added to the table.
    QString texte = "0000007";
    for (const Cas& c : cas) {
        ClassAttribut& a = Champ(c.nom, "CHAINE");
        a.Obligatoire = c.obligatoire;
        a.Visible = c.visible;
        // This has to be set before Construit, since the widgets are created there; a field
        // without one is not listed even when it is mandatory and empty.
        a.GestionIHM = c.ihm;
        a.Libelle = c.libelle;
        a.DescInternet->LibMotCle = c.mot_cle;
        a.AideEnLigne = c.aide;
        texte += QString("\t") + c.valeur;
    }
    Construit(texte);
    EXPECT_EQ(f.GetChampsObligatoiresVides(), "* Client\r\n* Ville web\r\n* Aide C");
}

TEST_F(Valeurs, AMandatoryFormulaListsItsField) {
    ClassAttribut& a = Champ("Ville", "CHAINE");
    a.Libelle = "Ville";
    // The attribute's own mandatory flag is not set here: the formula alone makes the field
    // mandatory, both in the list and in the ground colour of its label.
    Formule(a, "OBLIGATOIRE OUI");
    Construit("0000007\t");
    EXPECT_TRUE(f.ObligatoireParFormule(No("Ville")));
    EXPECT_EQ(f.GetChampsObligatoiresVides(), "* Ville");
    EXPECT_EQ(Fond(Label("Ville")), Couleurs::VersQColor(ControlInfo::CouleurObligatoire));
}

// ---- References ----

TEST_F(Valeurs, ReferencesOfTheRecordItsParentAndTheDate) {
    Champ("Nom", "CHAINE");
    Champ("Prix", "NUMERIQUE");
    Champ("Lien", "INFOS:Pere");
    // This gives a name to the second value of the parent's record, "Durand", which OBJET.Nom
    // reads.
    Champ(*pere, "Nom", "CHAINE");
    Construit("0000007\tDupont\t12,5\t");
    // The expected date goes through the same normalisation as the form's, and the month and short
    // year are cut from it: characters 4 and 5, then the last two.
    const QString today = Dates::NormaliseDate(QDate::currentDate().toString("dd/MM/yyyy"));
    struct Cas {
        const char* ref;
        const char* sortie;
        QString attendu;
    };
    // Field names and OBJET are found whatever their case, but the date words are not. A plain
    // name that is unknown comes back as it is, whereas an unknown name on either side of a dot is
    // an error. An empty link is no error: it gives an empty text or zero.
    const Cas cas[] = {
        {"Nom", "STRING", "Dupont"},
        {"nom", "STRING", "Dupont"},
        {"Prix", "DOUBLE", "12.5"},
        {"Nom", "DOUBLE", "0"},
        {"Inconnu", "STRING", "Inconnu"},
        {"12.5", "STRING", "12.5"},
        {"OBJET.Nom", "STRING", "Durand"},
        {"objet.Nom", "STRING", "Durand"},
        {"OBJET.Absent", "STRING", "<erreur>"},
        {"Absent.Nom", "STRING", "<erreur>"},
        {"Nom.Rien", "STRING", "<erreur>"},
        {"Lien.Nom", "STRING", ""},
        {"Lien.Nom", "DOUBLE", "0"},
        {"_DATE_COURANTE", "STRING", today},
        {"_date_courante", "STRING", "_date_courante"},
        {"_ANNEE_COURANTE", "STRING", QString::number(QDate::currentDate().year())},
        {"_MOIS_COURANT", "STRING", today.mid(3, 2)},
        {"_AN_COURANT", "STRING", today.right(2)},
    };
    for (const Cas& c : cas) EXPECT_EQ(Ref(c.ref, c.sortie), c.attendu) << c.ref << " " << c.sortie;
}

TEST_F(Valeurs, BracketsInTexts) {
    Champ("Ville", "CHAINE");
    Construit("0000007\tNantes");
    struct Cas {
        const char* texte;
        const char* attendu;
    };
    // Doubled brackets count as one pair, a lone closing bracket is dropped, and an opening one
    // that is never closed takes the rest of the text with it. A name that is no field stays,
    // without its brackets.
    const Cas cas[] = {
        {"A [Ville] !", "A Nantes !"}, {"[[Ville]]", "Nantes"},   {"a]b", "ab"},
        {"avant [Ville", "avant "},    {"x[]y", "xy"},            {"[Autre]", "Autre"},
    };
    for (const Cas& c : cas) EXPECT_EQ(f.RemplaceAttrDansTexte(c.texte), c.attendu) << c.texte;
}

TEST_F(Valeurs, AChildTableInItsOwnFileGivesItsSumMinimumAndMaximum) {
    auto lignes = NouvelleTable("Lignes");
    Champ(*lignes, "Montant", "NUMERIQUE");
    Champ(*lignes, "Libelle", "CHAINE");
    Champ("Detail", "TABLE:Lignes");
    // The folder has to exist before the child file is written into it.
    ASSERT_TRUE(Disque::CreeDossier(appli.Programme() + "\\Donnees"));
    // The file's name joins the base name "Lig" and the key 0000012 held in the parent's field.
    // Its first line is the header made from the table's fields, so the columns match the fields
    // just added.
    ASSERT_TRUE(Disque::EcritTexte(appli.Programme() + "\\Donnees\\Lig0000012",
                                   bd.GetEnteteUneBD(*lignes) + "\r\n0000013\t12,5\ta\r\n0000014\t4\tb\r\n0000015\t30\tc"));
    Construit("0000007\t3|0000012");
    struct Cas {
        const char* op;
        const char* sortie;
        const char* attendu;
    };
    // Without an operation the output type decides: a number gives the sum, 12.5 + 4 + 30 = 46.5,
    // and a text gives the values joined by a comma and a space. TEXTE_STR_FILS joins them by a
    // semicolon alone.
    const Cas cas[] = {
        {"", "DOUBLE", "46.5"},          {"SOMME_FILS", "DOUBLE", "46.5"}, {"MIN_FILS", "DOUBLE", "4"},
        {"MAX_FILS", "DOUBLE", "30"},    {"", "STRING", "12,5, 4, 30"},    {"TEXTE_STR_FILS", "STRING", "12,5;4;30"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Ref("Detail.Montant", c.sortie, c.op), c.attendu) << c.op << " " << c.sortie;
    // The link and the file are good here; only the column is unknown, and that is enough for an
    // error.
    EXPECT_EQ(Ref("Detail.Absent"), "<erreur>");
}

// ---- Formulas ----

TEST_F(Valeurs, FormulasRunInOrderAndAFailureLeavesTheOthers) {
    Champ("A", "NUMERIQUE");
    Champ("B", "NUMERIQUE");
    ClassAttribut& total = Champ("Total", "FORMULE");
    // The operator follows its operands: 10 and 2,5 are added and written with two decimals,
    // "12,50".
    Formule(total, "PRIX_DBL A B +");
    ClassAttribut& casse = Champ("Casse", "FORMULE");
    Formule(casse, "STR OBJET.Absent");
    ClassAttribut& premier = Champ("Premier", "FORMULE");
    auto f1 = std::make_shared<ClassFormule>();
    f1->TypeFormule = "FORMULE";
    f1->Formule = "STR Total";
    // This puts the formula in a pass that runs before the ordinary ones, so on the first run it
    // reads Total while it is still empty.
    f1->ExecuterFirst = true;
    premier.ListeFormules.Add(f1);
    ClassAttribut& cond = Champ("Cond", "IF");
    // The condition reads the result of Total, computed just before: 12,50 is above 10, so the
    // first branch is taken.
    Formule(cond, "STR grand", "IF", "Total > 10", "STR petit");
    ClassAttribut& si_casse = Champ("SiCasse", "IF");
    // The condition lacks its right-hand side and so fails. The message then shows an empty
    // formula between its brackets, not "STR x".
    Formule(si_casse, "STR x", "IF", "A =", "");
    Construit("0000007\t10\t2,5\t\t\t\t\t");
    EXPECT_EQ(f.Valeur(No("Total")), "12,50");
    EXPECT_EQ(f.Valeur(No("Cond")), "grand");
    // The first list ran before Total was computed.
    EXPECT_EQ(f.Valeur(No("Premier")), "");
    EXPECT_EQ(Repondeur().Textes(), QStringList({"ERREUR lors de l'exécution de la formule (STR OBJET.Absent)",
                                                 "ERREUR lors de l'exécution de la formule ()"}));
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    EXPECT_EQ(Label("Total")->text(), "12,50");
    f.SetDonneesModifies(false);
    Repondeur().Vide();
    // On this second run Total already holds its value, so the early formula now finds "12,50".
    f.CalculeFormules();
    EXPECT_EQ(f.Valeur(No("Premier")), "12,50");
    // Running the formulas marks nothing modified.
    EXPECT_FALSE(f.G_DonneesModifies());
}

TEST_F(Valeurs, FormulasActOnTheForm) {
    ClassAttribut& fige = Champ("Fige", "DICO:a;b");
    // Mode comes later in the table, yet its value is available to this condition: the record's
    // values are all read before the formulas run.
    Formule(fige, "VERROU OUI", "IF", "Mode = bloque", "VERROU NON");
    ClassAttribut& cache = Champ("Cache", "CHAINE");
    Formule(cache, "VISIBLE NON", "IF", "Mode = bloque", "VISIBLE OUI");
    ClassAttribut& teinte = Champ("Teinte", "CHAINE");
    Formule(teinte, "BCKC 255");
    Champ("Mode", "CHAINE");
    ClassAttribut& chaine = Champ("Chaine", "CHAINE");
    // In the formula a percent sign stands for the colon of the type, so DICO%x;y becomes the type
    // DICO:x;y.
    Formule(chaine, "ATTR_TYPE DICO%x;y");
    ClassAttribut& liste = Champ("Liste", "DICO:a;b");
    Formule(liste, "ATTR_TYPE DICO%A;B;C");
    Construit("0000007\ta\tv\tt\tbloque\tc\tB");
    EXPECT_TRUE(f.VerrouAttribut(No("Fige")));
    EXPECT_FALSE(Liste("Fige")->isEnabled());
    EXPECT_FALSE(Label("Cache")->isVisibleTo(&f));
    // The colour is kept as a number in the field's look and turned into a Qt colour only for the
    // label.
    EXPECT_EQ(f.Look(No("Teinte")).background, 255);
    EXPECT_EQ(Fond(Label("Teinte")), Couleurs::VersQColor(255));
    // A field that is no list changes its type; no list is refilled for it.
    EXPECT_EQ(chaine.TypeAttr, "DICO:x;y");
    EXPECT_EQ(Liste("Fige")->count(), 2);
    EXPECT_EQ(liste.TypeAttr, "DICO:A;B;C");
    // The list is refilled with the three new entries and the record's value is selected again:
    // "B" was not among the first entries, a and b.
    EXPECT_EQ(Liste("Liste")->count(), 3);
    EXPECT_EQ(Liste("Liste")->currentText(), "B");

    // With another mode the same formulas take their second branch, which undoes the lock and
    // shows the field again. The change only takes effect on them once CalculeFormules has run.
    f.ChangeValeurAttribut(No("Mode"), "libre");
    f.CalculeFormules();
    EXPECT_FALSE(f.VerrouAttribut(No("Fige")));
    EXPECT_TRUE(Liste("Fige")->isEnabled());
    EXPECT_TRUE(Label("Cache")->isVisibleTo(&f));
}

TEST_F(Valeurs, AFormLockedWholeStaysLockedThroughItsFormulas) {
    ClassAttribut& libre = Champ("Libre", "DICO:a;b");
    Formule(libre, "VERROU NON");
    f.Initialisation(table, pere, QString(), "Donnees");
    // The form is locked between the binding and the build, which is why the Construit helper is
    // not used. Neither the formulas of the build nor the later run may release the list.
    f.PutVerrouille(true);
    QString texte = "0000007\ta";
    QString cle = "0000007";
    f.InitChamps(texte, true, cle, 12000, 8000);
    f.CalculeFormules();
    EXPECT_FALSE(Liste("Libre")->isEnabled());
}

TEST_F(Valeurs, AFileFormulaWritesTheValuesWhole) {
    Champ("Nom", "CHAINE");
    Champ("Prix", "CHAINE");
    ClassAttribut& sortie = Champ("Sortie", "CHAINE");
    // The file's name stands before the bar and the fields to write after it, separated by spaces.
    Formule(sortie, "export.txt|Nom Prix Inconnu", "GENE_FICHIER");
    // The formula does not create the user's folder, so it has to be there first.
    ASSERT_TRUE(Disque::CreeDossier(appli.Programme() + "\\MARIE"));
    // The build alone runs the formula, so the file is read straight after it. The space inside
    // "Le Bon" must not cut the value in two, and the no-break space of the number is removed:
    // 1200,5.
    Construit("0000007\tLe Bon\t1\u00A0200,5\tgarde");
    const auto lu = Disque::LitTexte(appli.Programme() + "\\MARIE\\export.txt");
    ASSERT_TRUE(lu.has_value());
    const QString today = Dates::NormaliseDate(QDate::currentDate().toString("dd/MM/yyyy"));
    // The file starts with the date and an empty line. The values follow on one line, separated by
    // tabs, and the name that is no field is written as it is.
    EXPECT_EQ(*lu, today + "\r\n\r\nLe Bon\t1200,5\tInconnu\r\n\r\n");
    // A file formula only writes outside the form: the field that carries it keeps its own value,
    // and success brings no message.
    EXPECT_EQ(f.Valeur(No("Sortie")), "garde");
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    // No user folder: the formula fails with an empty text, nothing half written.
    MultiUser::G_Utilisateur = "absent";
    f.CalculeFormules();
    EXPECT_EQ(Repondeur().Textes(), QStringList{"ERREUR lors de l'exécution de la formule ()"});
}

// ---- Display ----

TEST(AffichageFiche, FrancFigures) {
    struct Cas {
        const char* valeur;
        QString attendu;
    };
    // One euro is 6.55957 francs and the result is rounded to the unit: 10 gives 65.5957, so 66,
    // and 1000 gives 6559.57, so 6 560 with a no-break space. A text that is no number gives an
    // empty figure, not zero.
    const Cas cas[] = {
        {"10", "66 F"}, {"1000", QString("6\u00A0560 F")}, {"abc", ""}, {"0", "0 F"}, {"-10", "-66 F"},
    };
    for (const Cas& c : cas) EXPECT_EQ(AffichageFiche::TexteFranc(c.valeur), c.attendu) << c.valeur;
}

TEST_F(Valeurs, TheDisplayFollowsTheValues) {
    ClassAttribut& montant = Champ("Montant", "NUMERIQUE");
    montant.AffValFranc = true;
    montant.Visible = true;
    Champ("Devise", "CHAINE");
    ClassAttribut& prix = Champ("Prix", "NUMERIQUE");
    // The unit is not a fixed text here: the prefix ATTR: makes it the current value of the field
    // Devise.
    prix.unite = "ATTR:Devise";
    ClassAttribut& calcule = Champ("Calcule", "FORMULE");
    // Calcule is both mandatory and computed, which sets the two ground colours against each
    // other.
    calcule.Obligatoire = true;
    Formule(calcule, "PRIX_DBL Montant 2 *");
    Construit("0000007\t10\tEUR\t3\t");
    EXPECT_EQ(f.FiguresFranc().value(No("Montant")).texte, "66 F");
    const int u = f.NoUnite(No("Prix"));
    // A negative number would mean that the field has no unit label, so the test stops here rather
    // than index the list with it.
    ASSERT_GE(u, 0);
    EXPECT_EQ(f.unite[u]->text(), "EUR");
    // A computed field shows the formula colour, not the mandatory one.
    EXPECT_EQ(Fond(Label("Calcule")), Couleurs::VersQColor(ControlInfo::CouleurFormule));
    EXPECT_EQ(Label("Calcule")->text(), "20,00");

    f.ChangeValeurAttribut(No("Montant"), "1000");
    f.ChangeValeurAttribut(No("Devise"), "USD");
    // One run brings the whole display up to date: the computed label, the franc figure and the
    // unit. Only the formula's result gets a thousands separator; the entered value keeps the form
    // it was given, "1000".
    f.CalculeFormules();
    EXPECT_EQ(Label("Calcule")->text(), "2\u00A0000,00");
    EXPECT_EQ(Label("Montant")->text(), "1000");
    EXPECT_EQ(f.FiguresFranc().value(No("Montant")).texte, QString("6\u00A0560 F"));
    EXPECT_EQ(f.unite[u]->text(), "USD");

    // A value that is no number leaves the earlier figure.
    f.ChangeValeurAttribut(No("Montant"), "abc");
    // Only the display is refreshed, without the formulas, so Calcule does not try to multiply
    // "abc".
    f.RefreshChampsLocaux(false);
    EXPECT_EQ(f.FiguresFranc().value(No("Montant")).texte, QString("6\u00A0560 F"));
}
