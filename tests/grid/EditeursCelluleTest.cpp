// Each editable column type on a shown grid: its editor opens over the cell (full cell,
// full width centred, or centred), Escape moves on to the next editable cell, the cell's
// font reaches the editor; the number box keeps the focus while it holds no number; the
// colour button, the select button and the focus guards of the editors.
#include "tests/grid/HoteTableurEssai.h"
#include "controls/ChampSaisie.h"
#include "controls/ControlDate.h"
#include "controls/ControlPoint.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/EtatApplication.h"
#include "grid/ControlTableur.h"
#include "grid/FenetresTableur.h"
#include "platform/Couleurs.h"
#include "platform/Twips.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// How an editor lies over its cell.
enum class Pose {
    Cellule,        // the cell's width and height, at its top
    LargeurCentree, // the column's width, its own height, centred on the cell
    Centree         // its own size, centred on the cell
};

struct CasEditeur {
    const char* type;
    Pose pose;
    bool echap;          // Escape (in the last box of a composite editor) moves on
    const char* valeur;  // the cell after Saisit(); nullptr: not typed here
};

// Types a value into the editor shown.
void Saisit(ControlTableur& g, QWidget* zone) {
    if (zone == g.ZoneChaine) g.ZoneChaine->setText("v");
    else if (zone == g.ZoneNumerique) g.ZoneNumerique->setText("4,5");
    else if (zone == g.ZoneTexte) g.ZoneTexte->setPlainText("v\nw");
    else if (zone == g.ZoneDico) g.ZoneDico->setCurrentIndex(1);
    else if (zone == g.ZoneAide) g.ZoneAide->setEditText("libre");
    else if (zone == g.ZonePoint) g.ZonePoint->XX->setText("7");
    else if (zone == g.ZoneSaisieDate) {
        g.ZoneSaisieDate->JJour->setText("15");
        g.ZoneSaisieDate->MMois->setText("05");
        g.ZoneSaisieDate->AAnnee->setText("23");
    }
}

// Escape in the editor, box after box for the composite ones.
void Echap(ControlTableur& g, QWidget* zone) {
    QList<QWidget*> boites{zone};
    if (zone == g.ZoneSaisieDate)
        boites = {g.ZoneSaisieDate->JJour, g.ZoneSaisieDate->MMois, g.ZoneSaisieDate->AAnnee};
    else if (zone == g.ZonePoint)
        boites = {g.ZonePoint->XX, g.ZonePoint->YY, g.ZonePoint->ZZ};
    for (QWidget* b : boites) QTest::keyClick(b, Qt::Key_Escape);
}

constexpr int Largeur = 1200;

// Grid columns: 2 the type under test, 3 "Suite" (the next editable one), 4 "Grand", whose
// four lines keep the row tall.
std::shared_ptr<ClassTable> TableDe(const QString& type) {
    auto t = TableAvecCle("Editeurs");
    t->dossier = "Donnees";
    t->Modification = t->Modification_tmp = t->ModeEcriture = true;
    for (const auto& [nom, type_champ] :
         {std::pair<QString, QString>{"Champ", type}, {"Suite", "CHAINE"}, {"Grand", "TEXTE"}}) {
        auto a = AjouteColonne(*t, nom, type_champ, Largeur);
        a->Libelle = nom;
        a->Longueur = 20;
        a->Modifiable = true;
    }
    return t;
}

class Editeurs : public ::testing::Test {
protected:
    void SetUp() override {
        G_frmMain().G_AppPath = dossier.Programme();
        FenetresEssai() = EntreesTableurEssai();
        Repondeur().Vide();
    }
    void TearDown() override {
        FenetresEssai() = EntreesTableurEssai();
    }
    void Lie(const QString& type) {
        table = TableDe(type);
        grille.Initialisation(BdEssai(), table, "", false, false, "NORMAL", nullptr, "", -1);
        grille.AddLignes("\t1\ta\t\r\n\t2\tb\tl1;l2;l3;l4\r\n\t3\tc\t", false, false, true, true);
        grille.resize(900, 500);
        grille.BrancheEvenements();
        grille.show();
        grille.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grille, DelaiAttente));
    }
    GrilleFlex& G() { return *grille.FlexGrid; }
    void Clic(int r, int c) { ClicCellule(grille, r, c); }
    QList<QWidget*> Visibles() const {
        QList<QWidget*> l;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 grille.ZoneTexte, grille.ZoneChaine, grille.ZoneNumerique, grille.ZoneDico, grille.ZoneAide,
                 grille.ZoneCouleur, grille.ZoneSaisieDate, grille.ZonePoint, grille.ZoneSelect})
            if (w && !w->isHidden()) l << w;
        return l;
    }
    // The current cell in the control's pixels.
    QRect Cellule() {
        const int x = G().x() + G().frameWidth() + Twips::VersPixels(G().CellLeft());
        const int y = G().y() + G().frameWidth() + Twips::VersPixels(G().CellTop());
        return QRect(x, y, Twips::VersPixels(G().ColWidth(G().Col())), Twips::VersPixels(G().CellHeight()));
    }

    DossierTemporaire dossier;
    std::shared_ptr<ClassTable> table;
    ControlTableur grille;
};

class ChaqueType : public Editeurs, public ::testing::WithParamInterface<CasEditeur> {};

TEST_P(ChaqueType, OuvertSurSaCelluleEtEchapPasseALaSuivante) {
    const CasEditeur& cas = GetParam();
    Lie(QString::fromLatin1(cas.type));
    Clic(2, 2);
    ASSERT_EQ(Visibles().size(), 1) << cas.type;
    QWidget* zone = Visibles().first();
    const QRect cell = Cellule();
    // The row is tall enough for centring to differ from lying at the top.
    if (cas.pose != Pose::Cellule) {
        ASSERT_GT(cell.height(), zone->height() + 4) << cas.type;
    }
    EXPECT_EQ(zone->x(), cell.x()) << cas.type;
    switch (cas.pose) {
    case Pose::Cellule:
        EXPECT_EQ(zone->geometry(), cell) << cas.type;
        break;
    case Pose::LargeurCentree:
        EXPECT_EQ(zone->width(), cell.width()) << cas.type;
        EXPECT_NEAR(zone->geometry().center().y(), cell.center().y(), 1) << cas.type;
        break;
    case Pose::Centree:
        EXPECT_NEAR(zone->geometry().center().y(), cell.center().y(), 1) << cas.type;
        break;
    }
    EXPECT_TRUE(grille.SaisieEnCours());
    if (cas.valeur) {
        Saisit(grille, zone);
        EXPECT_EQ(G().TextMatrix(2, 2), QString::fromUtf8(cas.valeur)) << cas.type;
        EXPECT_TRUE(grille.G_DonneesModifies) << cas.type;
    }
    if (!cas.echap) return;

    Echap(grille, zone);
    EXPECT_EQ(grille.ColSaisie(), 3) << cas.type;
    EXPECT_EQ(G().Row(), 2);
    EXPECT_FALSE(grille.ZoneChaine->isHidden()) << cas.type;
    EXPECT_EQ(grille.ZoneChaine->text(), "b");
    // The editor entered writes back, whatever the order the focus moved in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return grille.ZoneChaine->hasFocus(); })) << cas.type;
    grille.ZoneChaine->setText("b2");
    EXPECT_EQ(G().TextMatrix(2, 3), "b2") << cas.type;
}

INSTANTIATE_TEST_SUITE_P(
    Types, ChaqueType,
    ::testing::Values(CasEditeur{"CHAINE", Pose::Cellule, true, "v"},
                      CasEditeur{"TEXTE", Pose::Cellule, true, "v\r\nw"},
                      CasEditeur{"TEXT2", Pose::Cellule, true, "v\r\nw"},
                      CasEditeur{"NUMERIQUE", Pose::Cellule, true, "4,5"},
                      CasEditeur{"DATE", Pose::Centree, true, "15/05/23"},
                      CasEditeur{"POINT", Pose::Centree, true, "x=7;y=0;z=0"},
                      CasEditeur{"DICO:Un;Deux", Pose::LargeurCentree, true, "Deux"},
                      CasEditeur{"AIDE:Un;Deux", Pose::LargeurCentree, true, "libre"},
                      CasEditeur{"USER_DICO", Pose::LargeurCentree, true, nullptr},
                      CasEditeur{"USER_AIDE", Pose::LargeurCentree, true, "libre"},
                      CasEditeur{"COULEUR", Pose::Cellule, false, nullptr},
                      CasEditeur{"SELECT", Pose::Cellule, false, nullptr}));

TEST_F(Editeurs, LEditeurSuitLaLigneQuiGrandit) {
    Lie("CHAINE");
    Clic(1, 2);
    ASSERT_FALSE(grille.ZoneChaine->isHidden());
    const int avant = grille.ZoneChaine->height();
    // The long text of the same row makes it taller; the string editor takes the new height.
    Clic(1, 4);
    grille.ZoneTexte->setPlainText("un\ndeux\ntrois\nquatre");
    Clic(1, 2);
    EXPECT_GT(grille.ZoneChaine->height(), avant);
    EXPECT_EQ(grille.ZoneChaine->geometry(), Cellule());
}

TEST_F(Editeurs, HauteurGardeeSansTexteNiPhotoEtADixTwipsPres) {
    int calculs = 0;
    QObject compteur;
    QObject::connect(&grille, &ControlTableur::PasseFormulesLigne, &compteur, [&](bool) { ++calculs; });
    table = TableDe("NUMERIQUE");
    table->ListeAttribut.Item("Grand")->TypeAttr = "CHAINE";
    grille.Initialisation(BdEssai(), table, "", false, false, "NORMAL", nullptr, "", -1);
    grille.AddLignes("\t1\ta\t" + QString(300, 'M'), false, false, true, true);
    G().SetRow(1);
    G().SetRowHeight(1, 1000);
    calculs = 0;
    grille.AjusteHauteurLigne(true, 0);
    EXPECT_EQ(G().RowHeight(1), 1000);
    EXPECT_EQ(calculs, 1) << "the formulas still run";

    // With a text column the row fits its texts, but not for 10 twips or less.
    table->ListeAttribut.Item("Grand")->TypeAttr = "TEXTE";
    grille.Initialisation(BdEssai(), table, "", false, false, "NORMAL", nullptr, "", -1);
    grille.AddLignes("\t1\ta\tl1;l2", false, false, true, true);
    G().SetRow(1);
    const int juste = G().RowHeight(1);
    G().SetRowHeight(1, juste + 10);
    grille.AjusteHauteurLigne(false, 0);
    EXPECT_EQ(G().RowHeight(1), juste + 10);
    G().SetRowHeight(1, juste - 11);
    grille.AjusteHauteurLigne(false, 0);
    EXPECT_EQ(G().RowHeight(1), juste);
}

TEST_F(Editeurs, UneLigneTropLargeCompteSesRetours) {
    table = TableDe("CHAINE");
    table->CellulesAvecStyle = true;
    grille.Initialisation(BdEssai(), table, "", false, false, "NORMAL", nullptr, "", -1);
    grille.AddLignes("\t1\ta\t", false, false, true, true);
    const QString texte = "Une ligne bien plus large que sa colonne";
    G().SetRow(1);
    G().SetCol(2);
    G().SetCellFontName(QApplication::font().family());
    G().SetCellFontSize(10);
    G().SetTextMatrix(1, 2, texte);
    QFont f(QApplication::font().family());
    f.setPointSizeF(10);
    const QFontMetricsF m(f);
    const double TH = 15 * m.lineSpacing();
    const double TW = 15 * m.horizontalAdvance(texte);
    // A width that the line overflows by a factor of 1.6: two more lines (1.6 rounds to 2).
    const int W = int((TW + 100) / 1.6);
    G().SetColWidth(2, W);
    grille.AjusteHauteurLigneCol(false, 2);
    EXPECT_NEAR(G().RowHeight(1), TH + 100 + (TH + 20) * 2, 1);
    // Wide enough: the text's own height and the margin only.
    G().SetColWidth(2, int(TW + 200));
    grille.AjusteHauteurLigneCol(false, 2);
    EXPECT_NEAR(G().RowHeight(1), TH + 100, 1);
}

// The same line measured in two fonts: each height follows its own font's width.
TEST_F(Editeurs, LaMemeLigneSeMesureDansChaquePolice) {
    table = TableDe("CHAINE");
    table->CellulesAvecStyle = true;
    grille.Initialisation(BdEssai(), table, "", false, false, "NORMAL", nullptr, "", -1);
    grille.AddLignes("\t1\ta\t", false, false, true, true);
    G().SetRow(1);
    G().SetCol(2);
    G().SetCellFontName(QApplication::font().family());
    const auto mesures = [](double points) {
        QFont f(QApplication::font().family());
        f.setPointSizeF(points);
        return QFontMetricsF(f);
    };
    // A line of words, and one of digits (measured without its layout when the font does
    // not kern digits).
    for (const QString& texte : {QStringLiteral("Une ligne bien plus large que sa colonne"),
                                QStringLiteral("04 72 00 00 00, 12/01/25 (3,5) 0123456789")}) {
        G().SetTextMatrix(1, 2, texte);
        const auto attendue = [&](double points, int W) {
            const QFontMetricsF m = mesures(points);
            const double TH = 15 * m.lineSpacing();
            const double TW = 15 * m.horizontalAdvance(texte);
            return TH + 100 + (TW + 100 > W ? (TH + 20) * std::nearbyint((TW + 100) / W) : 0);
        };
        // The line overflows its column 1.6 times at 10 points: more than three times at 20.
        const int W = int((15 * mesures(10).horizontalAdvance(texte) + 100) / 1.6);
        G().SetColWidth(2, W);
        for (const double points : {10.0, 20.0, 10.0}) {
            G().SetCellFontSize(points);
            grille.AjusteHauteurLigneCol(false, 2);
            EXPECT_NEAR(G().RowHeight(1), attendue(points, W), 1) << points << " " << texte.toStdString();
        }
        EXPECT_GT(attendue(20, W), attendue(10, W) + 1000);
    }
}

TEST_F(Editeurs, LaPoliceDeLaCelluleVaALEditeur) {
    for (const char* type : {"CHAINE", "NUMERIQUE", "DICO:Un;Deux", "COULEUR"}) {
        table = TableDe(type);
        table->CellulesAvecStyle = true;
        grille.Initialisation(BdEssai(), table, "", false, false, "NORMAL", nullptr, "", -1);
        grille.AddLignes("\tun\ta\t", false, false, true, true);
        grille.BrancheEvenements();
        grille.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grille, DelaiAttente));
        G().SetRow(1);
        G().SetCol(2);
        G().SetCellFontBold(true);
        G().SetCellFontItalic(true);
        G().SetCellFontUnderline(true);
        G().SetCellFontSize(14);
        Clic(1, 2);
        ASSERT_EQ(Visibles().size(), 1) << type;
        const QFont f = Visibles().first()->font();
        EXPECT_TRUE(f.bold()) << type;
        EXPECT_TRUE(f.italic()) << type;
        EXPECT_TRUE(f.underline()) << type;
        EXPECT_DOUBLE_EQ(f.pointSizeF(), 14) << type;
        // A plain cell gives its plain font back.
        Clic(1, 3);
        EXPECT_FALSE(grille.ZoneChaine->font().bold()) << type;
    }
}

TEST_F(Editeurs, UnNombreRefuseGardeLeFocus) {
    Lie("NUMERIQUE");
    Clic(1, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grille.ZoneNumerique->hasFocus(); }));
    grille.ZoneNumerique->clear();
    QTest::keyClicks(grille.ZoneNumerique, "12a");
    EXPECT_EQ(G().TextMatrix(1, 2), "12");

    // Tab, Escape and a click on another cell all leave the focus, and the edit, where they are.
    QTest::keyClick(grille.ZoneNumerique, Qt::Key_Tab);
    EXPECT_TRUE(grille.ZoneNumerique->hasFocus());
    QTest::keyClick(grille.ZoneNumerique, Qt::Key_Escape);
    EXPECT_TRUE(grille.ZoneNumerique->hasFocus());
    EXPECT_EQ(grille.ColSaisie(), 2);
    G().setFocus();
    Clic(3, 3);
    EXPECT_TRUE(grille.ZoneNumerique->hasFocus());
    EXPECT_FALSE(grille.ZoneNumerique->isHidden());
    EXPECT_EQ(grille.ColSaisie(), 2);
    EXPECT_EQ(grille.LigneSaisie(), 1);
    EXPECT_EQ(G().TextMatrix(3, 3), "c");
    // The caret stayed where the user left it: the next key goes at the end.
    QTest::keyClick(grille.ZoneNumerique, Qt::Key_Backspace);
    EXPECT_EQ(grille.ZoneNumerique->text(), "12");
    EXPECT_TRUE(grille.ZoneNumerique->styleSheet().contains("#ffffff"));

    // Once it is a number again the focus may go.
    Clic(3, 3);
    EXPECT_EQ(grille.ColSaisie(), 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return grille.ZoneChaine->hasFocus(); }));
    EXPECT_TRUE(grille.ZoneNumerique->isHidden());
    EXPECT_EQ(G().TextMatrix(1, 2), "12");
    grille.ZoneChaine->setText("z");
    EXPECT_EQ(G().TextMatrix(3, 3), "z");
}

TEST_F(Editeurs, CouleurChoisieOuAnnulee) {
    Lie("COULEUR");
    int propose = -2;
    G().SetTextMatrix(2, 2, "abc");
    Clic(2, 2);
    EXPECT_EQ(grille.ZoneCouleur->property("couleur").toInt(), 0) << "black for a cell that is no number";
    grille.G_DonneesModifies = false;
    RepondCouleur(-1, &propose);
    Ecran::Clique(grille.ZoneCouleur);
    EXPECT_EQ(propose, 0);
    EXPECT_EQ(G().TextMatrix(2, 2), "abc");
    EXPECT_FALSE(grille.G_DonneesModifies);

    // The dialog took the focus, which ended the edit: the cell is clicked again.
    Clic(2, 2);
    RepondCouleur(0x3366CC);
    Ecran::Clique(grille.ZoneCouleur);
    EXPECT_EQ(G().TextMatrix(2, 2), QString::number(0x3366CC));
    G().SetRow(2);
    G().SetCol(2);
    EXPECT_EQ(G().CellBackColor(), 0x3366CCu);
    EXPECT_EQ(G().CellForeColor(), 0x3366CCu);
    EXPECT_TRUE(grille.ZoneCouleur->styleSheet().contains(Couleurs::VersQColor(0x3366CC).name()));
    EXPECT_TRUE(grille.G_DonneesModifies);
}

TEST_F(Editeurs, BoutonSelectEtColonneFixe) {
    Lie("CHAINE");
    Clic(2, 0);
    ASSERT_FALSE(grille.ZoneSelect->isHidden());
    EXPECT_EQ(grille.ZoneSelect->geometry(), Cellule());
    Ecran::Appuie(grille.ZoneSelect);
    EXPECT_EQ(grille.ZoneSelect->height(), Twips::VersPixels(300));
    Ecran::Relache(grille.ZoneSelect);
    EXPECT_EQ(G().TextMatrix(2, 1), "");
    EXPECT_FALSE(grille.G_DonneesModifies);
}

TEST_F(Editeurs, UnEditeurQuiPerdLeFocusSeCache) {
    Lie("CHAINE");
    Clic(1, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grille.ZoneChaine->hasFocus(); }));
    G().setFocus();
    EXPECT_TRUE(grille.ZoneChaine->isHidden());
    EXPECT_FALSE(grille.SaisieEnCours());

    // After a row was added, it stays up until the next click.
    Clic(1, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grille.ZoneChaine->hasFocus(); }));
    QString ligne = "\tquatre\td\t";
    long position = 0;
    grille.AddLigne(ligne, position, true, false);
    G().setFocus();
    EXPECT_FALSE(grille.ZoneChaine->isHidden());
    EXPECT_FALSE(grille.SaisieEnCours());
}

TEST_F(Editeurs, LaDateResteOuverteAvecSonCalendrierEtSeVide) {
    Lie("DATE");
    G().SetTextMatrix(2, 2, "15/05/23");
    Clic(2, 2);
    ASSERT_FALSE(grille.ZoneSaisieDate->isHidden());
    EXPECT_EQ(grille.ZoneSaisieDate->GetDate(), "15/05/23");
    ASSERT_TRUE(QTest::qWaitFor([&] { return grille.ZoneSaisieDate->isAncestorOf(QApplication::focusWidget()); }));
    grille.ZoneSaisieDate->G_ChoixDateEnCours = true;
    G().setFocus();
    EXPECT_FALSE(grille.ZoneSaisieDate->isHidden());
    EXPECT_TRUE(grille.SaisieEnCours());
    grille.ZoneSaisieDate->G_ChoixDateEnCours = false;

    // The clear button empties the three boxes, and so the cell.
    Ecran::Clique(grille.ZoneSaisieDate->ClearDate);
    EXPECT_EQ(G().TextMatrix(2, 2), "");
    EXPECT_TRUE(grille.G_DonneesModifies);
}

} // namespace
