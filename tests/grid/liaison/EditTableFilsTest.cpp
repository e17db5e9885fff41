// The child-table window: modes, write flag, what OK hands back, the close question, sizes.
#include "LiaisonFixture.h"

#include "core/ClassUneAdresse.h"
#include "core/Disque.h"
#include "core/services/DiversFichiers.h"
#include "grid/liaison/frmEditTableFils.h"
#include "core/services/Look.h"
#include "platform/Couleurs.h"
#include "platform/Twips.h"
#include "platform/grille/GrilleFlex.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "tests/support/Ecran.h"

#include "controls/ControlBouton.h"

#include <QApplication>
#include <QCheckBox>
#include <algorithm>
#include <cstdlib>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace liaison_test {
namespace {

class TableFils : public Liaison {
protected:
    void SetUp() override {
        Liaison::SetUp();
        G_frmMain().ControlBD = &bd;
    }
    void TearDown() override {
        G_frmMain().ControlBD = nullptr;
        Liaison::TearDown();
    }
    void Ouvre(const QString& mode, const QString& table, const QString& identifiant, const QString& pere,
               const QString& attr, const QString& val_pere, bool ecriture, const QString& dossier_pere = "Donnees") {
        fenetre.Initialisation(mode, "Titre", table, identifiant, sortie, pere, attr, val_pere, ecriture, "",
                               dossier_pere, false);
    }
    frmEditTableFils fenetre;
    ClassUneAdresse sortie;
};

// The window on screen, then a click on one of its buttons.
void Montre(frmEditTableFils& f) {
    if (f.isVisible()) return;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
}
void Valide(frmEditTableFils& f) {
    Montre(f);
    Ecran::Clique(f.Valider);
}
void Quitte(frmEditTableFils& f) {
    Montre(f);
    Ecran::Clique(f.Quitter);
}

TEST_F(TableFils, ChildIdentifierIsTheLastPartOfTheIdentifier) {
    const struct {
        const char* identifiant;
        const char* fils;
    } cas[] = {{"", ""}, {"Stylo|0000123", "0000123"}, {"a|b|0000124", "0000124"}, {"0000123", "0000123"}};
    for (const auto& c : cas) EXPECT_EQ(frmEditTableFils::IdentifiantFilsDe(c.identifiant), c.fils) << c.identifiant;
    EXPECT_EQ(frmEditTableFils::IdentifiantFilsDe("EnTeTe:a|b"), "EnTeTe:a|b");
}

TEST_F(TableFils, GridHeightFromRowsAndPictures) {
    EXPECT_EQ(frmEditTableFils::HauteurGrille(0, false, 0), 4000);
    EXPECT_EQ(frmEditTableFils::HauteurGrille(10, false, 0), 4500);
    EXPECT_EQ(frmEditTableFils::HauteurGrille(10, true, 1100), 12000);
}

TEST_F(TableFils, ChildTableSavedOnOkAndPairHandedBack) {
    const QString pair = Divers::PaireAvecPointilles("|0000123");
    Ouvre("NORMAL", "Lignes", pair, "Articles", "Lignes", "0000001\tStylo\t2,5\t" + pair, true);
    EXPECT_EQ(sortie.str_valeur, pair);
    EXPECT_TRUE(sortie.Valeur_bool);
    EXPECT_EQ(fenetre.IdentifiantFils(), "0000123");
    EXPECT_EQ(fenetre.Tableur->GetNbLignes(), 2);
    Pose("Donnees/Lignes0000123", "efface");
    Valide(fenetre);
    EXPECT_TRUE(fenetre.G_Valider);
    EXPECT_EQ(sortie.str_valeur, pair);
    EXPECT_EQ(Octets("Donnees/Lignes0000123"), OctetsFixture("avant/Donnees/Lignes0000123"));
}

TEST_F(TableFils, SelectionModesLockAndNeverSave) {
    for (const char* mode : {"CADI", "SUPER_DICO", "GENE_FICHIER", "LISTE_AFTER_CLICK_GRAPHIQUE"}) {
        frmEditTableFils f;
        ClassUneAdresse s;
        f.Initialisation(mode, "T", "Articles", "", s, "", "", "", true, "", "", false);
        EXPECT_FALSE(f.EcritureActive()) << mode;
        EXPECT_TRUE(f.Tableur->GetEtatVerrouille()) << mode;
        Pose("Donnees/Articles", "intact");
        Valide(f);
        EXPECT_EQ(Octets("Donnees/Articles"), "intact") << mode;
        EXPECT_EQ(f.ToutSelect->isVisibleTo(&f), QString(mode) == "CADI") << mode;
        Copie("avant");
    }
}

// A chooser's OK with no row clicked chooses nothing: the window stays for a choice; "Annuler"
// then closes it with an empty selection.
TEST_F(TableFils, SuperDicoWithoutAClickGivesAnEmptySelection) {
    for (const char* mode : {"SUPER_DICO", "GENE_FICHIER"}) {
        frmEditTableFils f;
        ClassUneAdresse s;
        f.Initialisation(mode, "Titre", "Articles", "", s, "", "", "", false, "", "", false);
        Valide(f);
        EXPECT_TRUE(f.isVisible()) << mode;
        EXPECT_FALSE(f.G_Valider) << mode;
        Quitte(f);
        EXPECT_FALSE(f.G_Valider) << mode;
        EXPECT_EQ(s.Selection, "") << mode;
        EXPECT_EQ(s.str_valeur, "") << mode;
    }
}

TEST_F(TableFils, ReadOnlySubTableHandsBackWhatItWasGiven) {
    const QString code = Code("0000201\tRecharge\t3");
    Ouvre("NORMAL", "Lignes", code, "Devis", "Detail", "0000900\tD-12\t" + code + "\t7", false);
    EXPECT_TRUE(fenetre.SousTable());
    Valide(fenetre);
    EXPECT_EQ(sortie.str_valeur, code);
}

TEST_F(TableFils, WritableSubTableHandsBackTheNewText) {
    const QString code = Code("0000201\tRecharge\t3");
    Ouvre("NORMAL", "Lignes", code, "", "", "", true);
    EXPECT_TRUE(fenetre.SousTable());
    Pose("Donnees/Lignes", "intact");
    Valide(fenetre);
    EXPECT_EQ(sortie.str_valeur, code);
    // No file is ever written for a sub-table text.
    EXPECT_EQ(Octets("Donnees/Lignes"), "intact");
    EXPECT_EQ(Fichiers("Donnees").filter("EnTeTe").size(), 0);
}

TEST_F(TableFils, CloseQuestionOnUnsavedChanges) {
    const struct {
        bool sauvegarde_auto;
        Plateforme::Reponse reponse;
        bool question;
        bool enregistre;
        bool ferme;
    } cas[] = {{true, Plateforme::Reponse::Oui, false, true, true},
               {false, Plateforme::Reponse::Oui, true, true, true},
               {false, Plateforme::Reponse::Non, true, false, true},
               {false, Plateforme::Reponse::Annuler, true, false, false}};
    for (const auto& c : cas) {
        articles->SauvegardeAuto = c.sauvegarde_auto;
        frmEditTableFils f;
        ClassUneAdresse s;
        f.Initialisation("NORMAL", "T", "Articles", "", s, "", "", "", true, "", "", false);
        f.show();
        f.Tableur->G_DonneesModifies = true;
        // A save replaces the file by another.
        const Disque::Empreinte avant = Disque::EmpreinteDe(G_frmMain().G_AppPath + "\\Donnees\\Articles");
        ASSERT_TRUE(avant.existe);
        Repondeur().Vide();
        Repondeur().Repondra(c.reponse);
        Quitte(f);
        EXPECT_EQ(!Repondeur().appels.isEmpty(), c.question);
        if (c.question) {
            EXPECT_EQ(Repondeur().Dernier().demande.texte, "Sauvegarder les modifications ?");
            EXPECT_EQ(Repondeur().Dernier().demande.titre, "Confirmation");
        }
        EXPECT_EQ(Disque::EmpreinteDe(G_frmMain().G_AppPath + "\\Donnees\\Articles") != avant, c.enregistre);
        EXPECT_EQ(f.isVisible(), !c.ferme);
        Copie("avant");
    }
}

TEST_F(TableFils, ConsultationOnlyOffersCancelAlone) {
    fenetre.Initialisation("CADI", "T", "Articles", "", sortie, "", "", "", false, "", "", true);
    EXPECT_FALSE(fenetre.Valider->isVisibleTo(&fenetre));
    EXPECT_FALSE(fenetre.ToutSelect->isVisibleTo(&fenetre));
    EXPECT_TRUE(fenetre.Quitter->isVisibleTo(&fenetre));
}

TEST_F(TableFils, ShrunkWindowSpringsBack) {
    Ouvre("NORMAL", "Articles", "", "", "", "", true, "");
    fenetre.show();
    fenetre.resize(50, 50);
    QApplication::processEvents();
    EXPECT_GE(Twips::DePixels(fenetre.width()), 4500 - Twips::ParPixel);
    EXPECT_GE(Twips::DePixels(fenetre.height()), 3000 - Twips::ParPixel);
}


TEST_F(TableFils, OkHandsBackWhatEachModeGives) {
    articles->NomAttrRecherche = "Nom";
    const QString cahier = "0000002\tCahier\t40\t|0000124";
    const struct {
        const char* mode;
        const char* recherche;
        bool champ_recherche;
        QString selection;
    } cas[] = {{"NORMAL", "Cah", false, ""},
               {"SUPER_DICO", "Cah", true, cahier},
               {"GENE_FICHIER", "Cah", false, cahier},
               {"LISTE_AFTER_CLICK_GRAPHIQUE", "Cah", true, ""},
               // Nothing ticked in a chooser list: an empty selection.
               {"CADI", "", true, ""}};
    for (const auto& c : cas) {
        frmEditTableFils f;
        ClassUneAdresse s;
        s.Selection = "avant";
        f.Initialisation(c.mode, "T", "Articles", "", s, "", "", "", false, c.recherche, "", false);
        EXPECT_EQ(f.Rechercher->isVisibleTo(&f), c.champ_recherche) << c.mode;
        Valide(f);
        EXPECT_TRUE(f.G_Valider) << c.mode;
        EXPECT_EQ(s.str_valeur, Divers::PaireAvecPointilles("|")) << c.mode;
        EXPECT_EQ(s.Selection, QString(c.mode) == "NORMAL" || QString(c.mode).startsWith("LISTE") ? "avant" : c.selection)
            << c.mode;
    }
    // Without a search column the box stays hidden in every mode.
    articles->NomAttrRecherche.clear();
    Ouvre("SUPER_DICO", "Articles", "", "", "", "", false, "");
    EXPECT_FALSE(fenetre.Rechercher->isVisibleTo(&fenetre));
}

TEST_F(TableFils, ChooserListTicksAllOrNoneAndSearchesWithTheArrows) {
    articles->NomAttrRecherche = "Nom";
    Ouvre("CADI", "Articles", "", "", "", "", false, "");
    fenetre.show();
    // The search box picks the first row beginning with its text; the arrows move from there.
    const auto courante = [&] { return fenetre.Tableur->GetLigneCourante(false).section('\t', 1, 1); };
    QTest::keyClicks(fenetre.Rechercher, "Gom");
    EXPECT_EQ(courante(), "Gomme");
    QTest::keyClick(fenetre.Rechercher, Qt::Key_Down);
    EXPECT_EQ(courante(), "Classeur");
    QTest::keyClick(fenetre.Rechercher, Qt::Key_Up);
    QTest::keyClick(fenetre.Rechercher, Qt::Key_Up);
    EXPECT_EQ(courante(), "Cahier");

    Ecran::Clique(fenetre.ToutSelect);
    Valide(fenetre);
    EXPECT_EQ(sortie.Selection.split("\r\n").size(), 4);
    EXPECT_TRUE(sortie.Selection.startsWith("0000001\tStylo")) << sortie.Selection.toStdString();
    // Shown again, the window unticks everything.
    Montre(fenetre);
    Ecran::Clique(fenetre.ToutDeselect);
    Valide(fenetre);
    EXPECT_EQ(sortie.Selection, "");

    // Outside a chooser list the labels are not there to click.
    frmEditTableFils dico;
    ClassUneAdresse s;
    dico.Initialisation("SUPER_DICO", "T", "Articles", "", s, "", "", "", false, "", "", false);
    Montre(dico);
    EXPECT_FALSE(dico.ToutSelect->isVisible());
    EXPECT_FALSE(dico.ToutDeselect->isVisible());
    EXPECT_EQ(dico.Tableur->GetTabCadi(), "");
}

TEST_F(TableFils, UnlockedGridWritesAndItsSaveRequestSaves) {
    const QString pair = Divers::PaireAvecPointilles("|0000123");
    Ouvre("NORMAL", "Lignes", pair, "Articles", "Lignes", "", false);
    EXPECT_FALSE(fenetre.EcritureActive());
    EXPECT_FALSE(sortie.Valeur_bool);
    Pose("Donnees/Lignes0000123", "efface");
    // Read-only: the grid's save request writes nothing.
    emit fenetre.Tableur->Sauvegarder();
    EXPECT_EQ(Octets("Donnees/Lignes0000123"), "efface");
    // Unlocked by its reserved-access function, the window writes and says so to its caller.
    emit fenetre.Tableur->Deverrouillage();
    EXPECT_TRUE(fenetre.EcritureActive());
    EXPECT_TRUE(sortie.Valeur_bool);
    emit fenetre.Tableur->Sauvegarder();
    EXPECT_EQ(Octets("Donnees/Lignes0000123"), OctetsFixture("avant/Donnees/Lignes0000123"));
}

TEST_F(TableFils, TitleAboveTheGridAndTallTablesAtTheTopOfTheWorkArea) {
    Ouvre("NORMAL", "Articles", "", "", "", "", true, "");
    fenetre.AfficherTitre("Articles à commander");
    EXPECT_FALSE(fenetre.Titre->isHidden());
    EXPECT_EQ(fenetre.Titre->text(), QString::fromUtf8("Articles à commander"));
    EXPECT_GE(fenetre.Tableur->y(), fenetre.Titre->geometry().bottom());

    QStringList lignes;
    for (int i = 0; i < 300; ++i) lignes << QString("%1\tL%2\t1").arg(i + 1000000).arg(i);
    Pose("Donnees/Lignes", "EnTeTe:ClE_InTeRnE\tDesignation\tQte\r\n" + lignes.join("\r\n").toUtf8());
    frmEditTableFils haute;
    ClassUneAdresse s;
    haute.Initialisation("NORMAL", "T", "Lignes", "", s, "", "", "", true, "", "", false);
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(haute.height(), zone.height());
    haute.show();
    EXPECT_EQ(haute.y(), zone.top());
    haute.move(haute.x(), zone.top() + 40);
    QEvent activation(QEvent::ActivationChange);
    haute.activateWindow();
    QApplication::sendEvent(&haute, &activation);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&haute, DelaiAttente));
    EXPECT_EQ(haute.y(), zone.top());
    EXPECT_LE(haute.Tableur->geometry().bottom(), haute.height());
}

TEST_F(TableFils, UnknownTableShowsOneMessageAndNoWindow) {
    for (const auto& c : TablesInconnues) {
        Repondeur().Vide();
        frmEditTableFils f;
        ClassUneAdresse s;
        f.Initialisation("NORMAL", "T", c.table, "x|0000123", s, c.pere, c.attr, "", true, "", "Donnees", false);
        EXPECT_TRUE(f.TableAbsente()) << c.table << c.pere << c.attr;
        EXPECT_EQ(Repondeur().Textes(), QStringList{QStringLiteral("AfficheTableType: Table ") + c.table + " non trouvee !!"});
        QTimer garde;
        garde.setSingleShot(true);
        QObject::connect(&garde, &QTimer::timeout, &f, [&f] { f.accept(); });
        garde.start(3000);
        EXPECT_EQ(f.exec(), QDialog::Rejected);
        EXPECT_FALSE(f.G_Valider);
        EXPECT_EQ(s.str_valeur, "x|0000123");
    }
}

// The pick windows' search bar prints its caption and case box in the look's table text
// colour on the look's grid colour, as the theme gives them, even where the two are close
// (the side menu's white on a light grey): the window checker reads that pair as the theme's.
TEST_F(TableFils, ThePickWindowsSearchBarTakesTheLooksTextColour) {
    articles->NomAttrRecherche = "Nom";
    for (const char* look : {"2009", "2011", "2013", "2016", ""}) {
        SCOPED_TRACE(std::string("look ") + look);
        auto appli = std::make_shared<ClassApplication>();
        appli->Look = look;
        const auto ancienne = G_frmMain().G_Application;
        G_frmMain().G_Application = appli;
        {
            frmEditTableFils f;
            ClassUneAdresse s;
            f.Initialisation("SUPER_DICO", "Articles", "Articles", "", s, "", "", "", false, "", "", false);
            f.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
            for (QWidget* w : {static_cast<QWidget*>(f.Tableur->LabSommaire), static_cast<QWidget*>(f.Tableur->LabChercher),
                               static_cast<QWidget*>(f.Tableur->CheckRespecterCasse)})
                EXPECT_EQ(w->palette().color(QPalette::WindowText), Couleurs::VersQColor(Look::CouleurTexteTable()))
                    << w->metaObject()->className();
            EXPECT_EQ(Ecran::Defauts(f).join("\n").toStdString(), "");
        }
        G_frmMain().G_Application = ancienne;
    }
}

// However narrow the user makes it, the window keeps its search box, selection links and
// buttons side by side and its grid's search bar whole (the checker of shown windows
// looks at each).
TEST_F(TableFils, ThePickWindowsRowsStaySideBySideAtItsNarrowest) {
    articles->NomAttrRecherche = "Nom";
    for (const char* mode : {"SUPER_DICO", "CADI"}) {
        SCOPED_TRACE(mode);
        frmEditTableFils f;
        ClassUneAdresse s;
        f.Initialisation(mode, "Articles", "Articles", "", s, "", "", "", false, "", "", false);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
        f.resize(10, f.height());
        // The window holds its floor once the layout's events have run.
        (void)QTest::qWaitFor([&] { return f.width() > 10 && Ecran::Defauts(f).isEmpty(); }, DelaiAttente);
        EXPECT_GT(f.width(), 10);
        EXPECT_TRUE(Ecran::Defauts(f).isEmpty()) << Ecran::Defauts(f).join('\n').toStdString();
    }
}


// A pick window on a table whose columns together are wider than the screen: the window,
// its frame included, lies wholly in the work area of the 1600 px test screen, and shows
// its grid and controls without fault.
TEST_F(TableFils, APickWindowOnATableWiderThanTheScreenFitsItFrameIncluded) {
    auto larges = Table("Larges", {{"Nom"}});
    QStringList entete{"EnTeTe:ClE_InTeRnE", "Nom"}, ligne{"1000000", "Premier"};
    for (int i = 1; i <= 30; ++i) {
        auto a = std::make_shared<ClassAttribut>();
        a->Nom = QStringLiteral("Colonne%1").arg(i);
        a->TypeAttr = QStringLiteral("CHAINE");
        a->indice = static_cast<short>(larges->ListeAttribut.Count() + 1);
        larges->ListeAttribut.Add(a, a->Nom);
        entete << a->Nom;
        ligne << QStringLiteral("valeur %1").arg(i);
    }
    // Every field but the internal key shown, 2500 twips wide: 31 columns, three screens wide.
    for (const auto& a : larges->ListeAttribut) {
        if (!entete.contains(a->Nom)) continue;
        a->Libelle = a->Nom;
        a->Visible = true;
        a->LargeurColonne = 2500;
    }
    larges->NomAttrRecherche = "Nom";
    Pose("Donnees/Larges", (entete.join('\t') + "\r\n" + ligne.join('\t')).toUtf8());
    frmEditTableFils f;
    ClassUneAdresse s;
    f.Initialisation("SUPER_DICO", "Larges", "Larges", "", s, "", "", "", false, "", "", false);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
    const QRect dispo = f.screen()->availableGeometry();
    // Placed once the window system has given it its frame.
    (void)QTest::qWaitFor([&] { return f.frameGeometry().width() > dispo.width() - 20; }, DelaiAttente);
    ASSERT_EQ(dispo.width(), 1600);
    // The window system gives it a frame, which counts in the screen's width.
    EXPECT_GT(f.frameGeometry().width(), f.width());
    EXPECT_TRUE(dispo.contains(f.frameGeometry())) << f.frameGeometry().x() << ',' << f.frameGeometry().width();
    // It takes the screen's width rather than a narrow part of the table.
    EXPECT_GT(f.frameGeometry().width(), dispo.width() - 20);
    EXPECT_LE(f.Tableur->geometry().right(), f.width());
    EXPECT_TRUE(Ecran::Defauts(f).isEmpty()) << Ecran::Defauts(f).join('\n').toStdString();
}

} // namespace
} // namespace liaison_test

