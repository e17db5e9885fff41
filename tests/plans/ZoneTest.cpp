// The plan zone on its own: plan values, display, pan and zoom, measures, the scale, the
// lock, the drawings menu and PDF plans.
#include "controls/ControlBouton.h"
#include "controls/ControlMenuBar.h"
#include "controls/VQ_popup.h"
#include "core/Codec.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/Disque.h"
#include "plans/ControlZoneCarto.h"
#include "plans/frmChargePlanPDF.h"
#include "core/ClassUneAdresse.h"
#include "tests/support/EcranControles.h"
#include "tests/support/Modales.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Fixture around a real zone, driven by mouse and key calls in display twips and by clicks on its
// buttons. It works in a temporary program folder with two plans and an empty plan, and the
// messages the zone would show are recorded by Repondeur(). The program path, the user name and
// the catalogue of drawing types are shared by the whole process, so they are saved on
// construction and put back in TearDown.
class Zone : public ::testing::Test {
protected:
    void SetUp() override {
        Repondeur().Vide();
        e.G_AppPath = dossier.Programme();
        MultiUser::G_Utilisateur = "DEFAUT";
        Image("Donnees/Photos/PL0001234.jpg", 800, 600, 96);
        Image("Donnees/Photos/PL0001235.png", 1500, 1000, 144);
        Image("Icones/PlanVide.gif.png", 600, 400, 96);
        // Qt writes no GIF, so the picture is saved as PNG and then renamed; its content remains
        // PNG under a .gif name.
        QDir().rename(dossier.Local() + "/Icones/PlanVide.gif.png", dossier.Local() + "/Icones/PlanVide.gif");
        // The program's paths use backslashes while dossier.Local() gives the same folder as a
        // real path for Qt's file calls.
        photos = dossier.Programme() + "\\Donnees\\Photos";
        // A display surface of 6000 x 3420 twips.
        z.resize(400, 301);
        z.show();
    }
    void TearDown() override {
        e.G_AppPath = chemin;
        MultiUser::G_Utilisateur = utilisateur;
        // The catalogue outlives the test, so types left in it would appear in the menus of later
        // tests.
        for (const QString& n : ajoutes) G_Cartographie().TypesDessins.Remove(n);
        G_Cartographie().NomTable_TypesDessins = table_types;
    }
    void Image(const QString& relatif, int l, int h, int dpi) {
        QImage i(l, h, QImage::Format_RGB32);
        i.fill(Qt::lightGray);
        i.setDotsPerMeterX(qRound(dpi / 0.0254));
        i.setDotsPerMeterY(qRound(dpi / 0.0254));
        QDir().mkpath(QFileInfo(dossier.Local() + '/' + relatif).path());
        // The assertion ends this helper only, not the test that called it; a missing picture then
        // shows up as a failed load.
        ASSERT_TRUE(i.save(dossier.Local() + '/' + relatif));
    }
    // The value is fields separated by colons: picture name, extension, width and height in
    // metres, two points in plan units, and the distance between them in metres. The file looked
    // up is "PL" + name + "." + extension in photos.
    bool Charge(const QString& valeur) { return z.Initialisation(photos, valeur, nullptr, nullptr, QString(), true); }
    // Presses and releases at the same place, so the zone sees a click and not a drag. Button 1
    // places points and button 2 ends a measure or opens the drawings menu.
    void Clic(short bouton, double x, double y) {
        z.Ecran_MouseDown(bouton, 0, x, y);
        z.Ecran_MouseUp(bouton, 0, x, y);
    }
    // A zoom typed into the zoom list, then Enter.
    void ChoisitZoom(const QString& texte) {
        Ecran::Clique(z.ChoixZoom->lineEdit());
        // Selecting the old text first makes the typed zoom replace it instead of being added to
        // it.
        z.ChoixZoom->lineEdit()->selectAll();
        QTest::keyClicks(z.ChoixZoom->lineEdit(), texte);
        QTest::keyClick(z.ChoixZoom->lineEdit(), Qt::Key_Return);
    }
    TypeDessin Type(const QString& nom, const QString& mode) {
        auto t = std::make_shared<ClassTypeDessin>();
        t->Nom = nom;
        t->ModeSaisie = mode;
        t->ModeRempl = "Plein";
        t->unite = "m2";
        G_Cartographie().TypesDessins.Add(t, nom);
        // The zone's "Dessiner" button lists the types of a catalogue's type table.
        if (G_Cartographie().NomTable_TypesDessins.isEmpty()) G_Cartographie().NomTable_TypesDessins = "TypesDessins";
        // Remembered so that TearDown takes the type out of the catalogue again.
        ajoutes << nom;
        return t;
    }
    EtatApplication& e = G_frmMain();
    // Initialised before SetUp runs, so these three hold the values from before the test. They
    // need e, which must stay declared above them.
    const QString chemin = e.G_AppPath;
    const QString utilisateur = MultiUser::G_Utilisateur;
    const QString table_types = G_Cartographie().NomTable_TypesDessins;
    QStringList ajoutes;
    DossierTemporaire dossier;
    QString photos;
    // Declared last, so the zone is destroyed before the temporary folder that holds its pictures.
    ControlZoneCarto z;
};

TEST_F(Zone, PlanValuesOfOneToNineFields) {
    struct Cas {
        QString valeur;
        bool plan;
        QString statut;
        QString rendue;
    };
    // The status asks for the next step: a plan when there is none, then a scale when the width in
    // metres is 0, then nothing.
    const QString choisir = "Veuillez choisir le plan à afficher !!";
    const QString echelle = "Veuillez définir l'échelle du plan !!";
    const QList<Cas> cas = {
        {"", false, choisir, "::0:0:0:0:0:0:0"},
        {":jpg:0:0:0:0:0:0:0", false, choisir, ":jpg:0:0:0:0:0:0:0"},
        {"0001234:jpg", true, echelle, "0001234:jpg:0:0:0:0:0:0:0"},
        {"0001234:jpg:12,5:8,75:3", true, "", "0001234:jpg:12,5:8,75:0:0:0:0:0"},
        {"0001234:jpg:12,5:8,75:1500:1200:9000:1200:5", true, "", "0001234:jpg:12,5:8,75:1500:1200:9000:1200:5"},
    };
    // Whatever the number of fields read, GetValAttr returns nine, with zeros for those absent. An
    // incomplete set of points is dropped as a whole: the lone 3 after the size in the fourth case
    // comes back as 0. A load without a plan still succeeds.
    for (const Cas& c : cas) {
        EXPECT_TRUE(Charge(c.valeur)) << c.valeur.toStdString();
        EXPECT_EQ(!z.Carte_().Image.isNull(), c.plan) << c.valeur.toStdString();
        EXPECT_EQ(z.LabMessOp->isVisibleTo(&z) ? z.LabMessOp->text() : QString(), c.statut) << c.valeur.toStdString();
        EXPECT_EQ(z.GetValAttr(), c.rendue);
        EXPECT_EQ(z.FrameInitPlan->isVisibleTo(&z), z.Carte_().LargeurMetres == 0) << c.valeur.toStdString();
        EXPECT_EQ(z.MenuImage->isVisibleTo(&z), c.plan);
    }
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    // Plan units follow the picture's density.
    ASSERT_TRUE(Charge("0001234:jpg"));
    // 800 pixels at 96 dpi make 800 x 1440 / 96 = 12000 units.
    EXPECT_EQ(z.Carte_().LargeurPixels, 12000);
    EXPECT_EQ(z.Carte_().HauteurPixels, 9000);
    // A scan larger than what Qt reads by default still loads.
    const int limite = QImageReader::allocationLimit();
    // The limit is in megabytes and holds for the whole process, so it is put back after the load.
    // The 1500 x 1000 picture takes about 6 MB at 4 bytes a pixel, well over 1.
    QImageReader::setAllocationLimit(1);
    ASSERT_TRUE(Charge("0001235:png"));
    QImageReader::setAllocationLimit(limite);
    EXPECT_EQ(z.Carte_().LargeurPixels, 15000);
    // A damaged value, a missing file, a name leading out of the folder.
    EXPECT_FALSE(Charge("0001234:jpg:douze"));
    EXPECT_TRUE(z.Carte_().Image.isNull());
    // A name or an extension containing a path separator gets the same message as a file that does
    // not exist, and no picture is loaded.
    for (const QString& v : {QString("0009999:jpg"), QString("..\\..\\secret:jpg"), QString("0001234:/jpg")}) {
        Repondeur().Vide();
        Charge(v);
        const QStringList champs = v.split(':');
        EXPECT_EQ(Repondeur().Textes(),
                  QStringList("Erreur: Fichier absent (" + photos + "\\PL" + champs[0] + '.' + champs[1] + ")"));
        EXPECT_TRUE(z.Carte_().Image.isNull());
    }
}

TEST_F(Zone, ZoomAndPansStayInsideThePlan) {
    ASSERT_TRUE(Charge("0001234:jpg"));
    ASSERT_EQ(z.LargeurEcran(), 6000);
    // A reference to the zone's own view, so v follows each zoom and pan below without being
    // fetched again.
    const ClassEcran& v = z.DescEcran_();
    EXPECT_EQ(v.Largeur_PixelCarte, 12000);
    // The view keeps the proportions of the surface: 12000 x 3420 / 6000 = 6840. The zoom shown is
    // twips per plan unit, 6000 / 12000 = 50 %.
    EXPECT_EQ(v.Hauteur_PixelCarte, 6840);
    EXPECT_EQ(z.ChoixZoom->currentText(), "50");
    struct Permis {
        long largeur;
        bool permis;
    };
    // The width is that of the view in plan units, and it must be over 300.
    for (const Permis& p : {Permis{300, false}, Permis{301, true}, Permis{50, false}})
        EXPECT_EQ(z.EstZoomPermis(p.largeur), p.permis) << p.largeur;
    Ecran::Clique(z.Nord);
    EXPECT_EQ(v.Top_PixelCarte, 0);
    Ecran::Clique(z.Est);
    EXPECT_EQ(v.Left_PixelCarte, 0);
    Ecran::Clique(z.Sud);
    // A pan moves by a fifth of the view, 6840 / 5 = 1368. The second would reach 2736 but stops
    // at 9000 - 6840 = 2160, where the view meets the bottom of the plan.
    EXPECT_EQ(v.Top_PixelCarte, 1368);
    Ecran::Clique(z.Sud);
    EXPECT_EQ(v.Top_PixelCarte, 2160);
    z.AgranditVue();
    // Zooming in divides the view by 1.5 and keeps its centre: 12000 becomes 8000, and the left
    // edge moves to (12000 - 8000) / 2 = 2000.
    EXPECT_EQ(v.Largeur_PixelCarte, 8000);
    EXPECT_EQ(v.Left_PixelCarte, 2000);
    // Steps of 1600 would lead from 2000 to 6800, but the left edge stops at 12000 - 8000 = 4000.
    for (int i = 0; i < 3; ++i) Ecran::Clique(z.Est);
    EXPECT_EQ(v.Left_PixelCarte, 4000);
    // Key 4 pans to the west by the same fifth: 4000 - 1600 = 2400.
    z.Ecran_KeyPress('4');
    EXPECT_EQ(v.Left_PixelCarte, 2400);
    // 25 % would need a view of 24000 units, wider than the plan, so the view is held at 12000 and
    // the list goes back to 50. Text that is not a number changes nothing.
    ChoisitZoom("25");
    EXPECT_EQ(v.Largeur_PixelCarte, 12000);
    EXPECT_EQ(z.ChoixZoom->currentText(), "50");
    ChoisitZoom("abc");
    EXPECT_EQ(v.Largeur_PixelCarte, 12000);
    // Dragging: the plan follows the mouse.
    z.AgranditVue();
    const long left = v.Left_PixelCarte;
    z.Ecran_MouseDown(1, 0, 3000, 1500);
    z.Ecran_MouseMove(1, 0, 2000, 1500);
    z.Ecran_MouseUp(1, 0, 2000, 1500);
    // The mouse goes 1000 twips to the left, so the view moves right by 1000 x 8000 / 6000 = 1333
    // units.
    EXPECT_EQ(v.Left_PixelCarte, left + 1333);
}

TEST_F(Zone, LengthAndSurfaceMeasures) {
    // 1 m is 1000 plan units, 500 display twips at full view.
    ASSERT_TRUE(Charge("0001234:jpg:12:9"));
    Ecran::CliqueBarre(*z.MenuImage, "MesureLigne");
    EXPECT_EQ(z.Mode(), "ML");
    Clic(1, 0, 0);
    z.Ecran_MouseMove(0, 0, 1500, 0);
    // The position comes first, then the length from the last point: 1500 / 500 = 3 m.
    EXPECT_EQ(z.LabSuiviCoord->text(), "X = 3,00; Y = 0,00 ... 3,00 m");
    Clic(1, 1500, 0);
    // Zooming with the keys keeps the measure going, unlike the tool bar's zoom further down. The
    // minus restores the full view, so the next click at 1500, 2000 is again 3 m across and 4 m
    // down.
    z.Ecran_KeyPress('+');
    EXPECT_EQ(z.Mode(), "ML");
    z.Ecran_KeyPress('-');
    Clic(1, 1500, 2000);
    // The right click ends the measure without adding a point, so two lengths are listed and their
    // sum is 7 m.
    Clic(2, 1500, 2000);
    EXPECT_EQ(z.Mode(), "");
    EXPECT_EQ(z.LabLongueurMesure->text(), "7,00 m");
    ASSERT_EQ(z.ListLongueurMesure->count(), 2);
    EXPECT_EQ(z.ListLongueurMesure->item(0)->text(), "3,00");
    EXPECT_EQ(z.ListLongueurMesure->item(1)->text(), "4,00");
    EXPECT_TRUE(z.FrameLongueurMesure->isVisibleTo(&z));

    Ecran::CliqueBarre(*z.MenuImage, "MesureSurface");
    // Starting a measure clears the marks of the one before.
    EXPECT_TRUE(z.Surface.Marques.isEmpty());
    for (const QPointF& p : {QPointF(0, 0), QPointF(5000, 0), QPointF(5000, 2500), QPointF(0, 2500)}) Clic(1, p.x(), p.y());
    // The place of the right click is not taken as a corner: the area stays 10 x 5 = 50 m², and
    // the outline is closed between the last corner and the first.
    Clic(2, 100, 100);
    EXPECT_EQ(z.LabSurfaceMesure->text(), "50,00 m²");
    EXPECT_TRUE(z.Surface.Marques.contains(QLineF(0, 0, 0, 2500)));
    z.DebuteMesureSurface();
    Clic(1, 0, 0);
    Clic(1, 5000, 0);
    // Two corners enclose nothing, so ending here gives an area of 0 and raises no message.
    Clic(2, 0, 0);
    EXPECT_EQ(z.LabSurfaceMesure->text(), "0,00 m²");
    EXPECT_EQ(z.Surface.Marques.size(), 4);
    // The tool bar's zoom ends a measure; a right click without points keeps it.
    z.DebuteMesureLongueur();
    Clic(2, 0, 0);
    EXPECT_EQ(z.Mode(), "ML");
    Ecran::CliqueBarre(*z.MenuImage, "ZoomPlus");
    EXPECT_EQ(z.Mode(), "");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

// However narrow the user's form makes the zone, its tool bar, zoom list and measure message
// stay within it and apart: past the captions' width the bar shows its icons alone, and the
// message is cut short beside the coordinates with its whole text in its tool tip.
TEST_F(Zone, ANarrowZoneKeepsItsBarAndMessageWithinIt) {
    struct Cas {
        int largeur;
        bool icones_seules, message_coupe;
    };
    for (const Cas& c : {Cas{1000, false, false}, Cas{400, true, true}, Cas{240, true, true}}) {
        SCOPED_TRACE(c.largeur);
        z.resize(c.largeur, 301);
        ASSERT_TRUE(Charge("0001234:jpg:12:9"));
        // The bar lays itself out for the zone's width once the events of the resize have run.
        (void)QTest::qWaitFor([&] { return z.MenuImage->G_mode_reduit == c.icones_seules; }, DelaiAttente);
        Ecran::CliqueBarre(*z.MenuImage, "MesureLigne");
        ASSERT_EQ(z.Mode(), "ML");
        EXPECT_EQ(z.MenuImage->G_mode_reduit, c.icones_seules);
        EXPECT_TRUE(z.LabMessOp->isVisible());
        // The tool tip is filled only when the message is cut, so its presence tells whether the
        // text was shortened.
        EXPECT_EQ(!z.LabMessOp->toolTip().isEmpty(), c.message_coupe) << z.LabMessOp->text().toStdString();
        EXPECT_LE(z.LabMessOp->geometry().right(), z.width());
        EXPECT_TRUE(Ecran::Defauts(z).isEmpty()) << Ecran::Defauts(z).join('\n').toStdString();
        Clic(2, 0, 0);
        // The right click above keeps the mode, as no point was placed; this zoom ends the
        // measure, so the next width starts from a zone without one.
        Ecran::CliqueBarre(*z.MenuImage, "ZoomPlus");
    }
}

TEST_F(Zone, TwoPointsAndADistanceGiveTheScale) {
    ASSERT_TRUE(Charge("0001235:png"));
    // Connected after the load, so that only changes of scale made by the user's steps are
    // counted.
    QSignalSpy echelle(&z, &ControlZoneCarto::ChangeEchelle);
    Ecran::Clique(z.InitPoint1Echelle);
    EXPECT_EQ(z.Mode(), "P1");
    // The panel hides while a point is being picked, so that it does not cover the plan, and
    // returns once the click is made.
    EXPECT_FALSE(z.FrameInitPlan->isVisibleTo(&z));
    Clic(1, 400, 400);
    // The full view is 15000 units on 6000 twips, 2.5 a twip, so a click at 400 is unit 1000.
    EXPECT_EQ(z.Point1().X_carte_pixels, 1000);
    EXPECT_EQ(z.Point1().Y_carte_pixels, 1000);
    EXPECT_FALSE(z.Lab_2Points->isVisibleTo(&z));
    Ecran::Clique(z.InitPoint2Echelle);
    // Gives unit 4000, 5000. The gap from the first point is 3000 by 4000, hence 5000 units.
    Clic(1, 1600, 2000);
    EXPECT_TRUE(z.Lab_2Points->isVisibleTo(&z));
    EXPECT_TRUE(z.FrameInitPlan->isVisibleTo(&z));
    struct Cas {
        QString distance;
        QString message;
    };
    // Zero, a negative number and text are refused alike: one message each, and the plan remains
    // without a scale.
    for (const Cas& c : {Cas{"0", "Distance invalide !!"}, Cas{"-2", "Distance invalide !!"}, Cas{"cinq", "Distance invalide !!"}}) {
        Repondeur().Vide();
        z.DistanceInitPlan->setText(c.distance);
        Ecran::Clique(z.SauvegarderEchelle);
        EXPECT_EQ(Repondeur().Textes(), QStringList(c.message));
        EXPECT_EQ(z.Carte_().LargeurMetres, 0);
    }
    z.DistanceInitPlan->clear();
    // Typed key by key, because the dot becomes a comma as it is entered.
    QTest::keyClicks(z.DistanceInitPlan, "2.5");
    EXPECT_EQ(z.DistanceInitPlan->text(), "2,5");
    z.DistanceInitPlan->setText("5");
    Ecran::Clique(z.SauvegarderEchelle);
    EXPECT_EQ(echelle.count(), 1);
    // 5 m for 5000 units makes 1000 units a metre, so the 15000 x 10000 plan measures 15 x 10 m.
    // The value ends with both points and the distance.
    EXPECT_EQ(z.GetValAttr(), "0001235:png:15:10:1000:1000:4000:5000:5");
    // The same point twice gives no scale.
    ASSERT_TRUE(Charge("0001235:png:15:10:1000:1000:1000:1000:5"));
    Repondeur().Vide();
    Ecran::CliqueBarre(*z.MenuImage, "InitPlan");
    Ecran::Clique(z.SauvegarderEchelle);
    EXPECT_EQ(Repondeur().Textes(), QStringList("Veuillez choisir 2 points différents !!"));
    EXPECT_EQ(z.Carte_().LargeurMetres, 15);
    EXPECT_EQ(echelle.count(), 1);
}

TEST_F(Zone, ALockedZoneShowsAndMeasuresButChangesNothing) {
    Type("Dalle", "Surfaces");
    ASSERT_TRUE(Charge("0001234:jpg:12:9:1000:1000:4000:1000:3"));
    // Counts the changes of plan made after the load, first locked and then unlocked.
    QSignalSpy plan(&z, &ControlZoneCarto::ChangePlan);
    z.PutVerrouille(true);
    Ecran::CliqueBarre(*z.MenuImage, "InitPlan");
    Ecran::Clique(z.ChoisirPlanVide);
    z.DistanceInitPlan->setText("6");
    Ecran::Clique(z.SauvegarderEchelle);
    // A locked zone ignores the choice of a type as it ignores the two buttons before it: no mode
    // starts, and no message explains why.
    Ecran::CliqueSsBouton(*z.MenuImage, "TypesDessins", "TypesDessins_1");
    EXPECT_EQ(z.Mode(), "");
    EXPECT_EQ(z.Carte_().LargeurMetres, 12);
    EXPECT_EQ(plan.count(), 0);
    z.DebuteMesureLongueur();
    EXPECT_EQ(z.Mode(), "ML");
    z.AgranditVue();
    EXPECT_EQ(z.DescEcran_().Largeur_PixelCarte, 8000);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    // Unlocked, the empty plan becomes the plan under the same name, with the scale kept.
    z.PutVerrouille(false);
    Ecran::Clique(z.ChoisirPlanVide);
    EXPECT_EQ(plan.count(), 1);
    EXPECT_TRUE(z.GetValAttr().startsWith("0001234:gif:12:9:"));
    // The empty plan is 600 pixels wide at 96 dpi, so 600 x 15 = 9000 units. The 12 x 9 m size is
    // carried over unchanged.
    EXPECT_EQ(z.Carte_().LargeurPixels, 9000);
    // The new picture waits beside the record's own until the record is saved.
    const QString enregistre = dossier.Local() + "/Donnees/Photos/PL0001234.gif";
    // Named after this process, so that a kill leaves it to the next start's sweep.
    const QString attente = dossier.Local() + "/Donnees/Photos/~PL0001234." + Disque::Proprietaire() + ".gif";
    EXPECT_TRUE(QFile::exists(attente));
    EXPECT_FALSE(QFile::exists(enregistre));
    EXPECT_TRUE(QFile::exists(dossier.Local() + "/Donnees/Photos/PL0001234.jpg"));
    EXPECT_TRUE(z.ValidePlan());
    EXPECT_TRUE(QFile::exists(enregistre));
    EXPECT_FALSE(QFile::exists(attente));
    Ecran::CliqueSsBouton(*z.MenuImage, "TypesDessins",
                          "TypesDessins_" + QString::number(G_Cartographie().TypesDessins.IndexOf("Dalle") + 1));
    EXPECT_EQ(z.Mode(), "OG");
}

TEST_F(Zone, OverlappingDrawingsShareTheMenu) {
    Type("Dalle", "Surfaces");
    ASSERT_TRUE(Charge("0001234:jpg:12:9"));
    auto dessin = [&](const QString& id, double x0) {
        auto d = std::make_shared<ClassUnDessin>();
        d->Id = id;
        d->Libelle = "Dalle " + id;
        d->TypeDessin = "Dalle";
        d->MesureDessin = 12;
        // Squares of 3000 units: A covers 0 to 3000 and B 2000 to 5000, so they share the strip
        // from 2000 to 3000.
        for (const QPointF& p : {QPointF(x0, 0), QPointF(x0 + 3000, 0), QPointF(x0 + 3000, 3000), QPointF(x0, 3000)}) {
            auto pt = std::make_shared<ClassPointCarte>();
            pt->X_carte_pixels = p.x();
            pt->Y_carte_pixels = p.y();
            d->ListePoints.append(pt);
        }
        z.G_DL.Add(d, id);
    };
    dessin("A", 0);
    dessin("B", 2000);
    z.Refresh_Ecran(true);
    EXPECT_EQ(z.G_ListeRegions.size(), 2);
    // Over both: the first found names itself.
    z.Ecran_MouseMove(0, 0, 1200, 600);
    EXPECT_EQ(z.IdSurvole(), "A");
    EXPECT_EQ(z.LabMessOp->text(), "Dalle A: 12,00 m2");
    bool montre = false;
    // The timer has to be set before the click, since the menu may hold the call until it is
    // closed. It also records that a menu did open.
    QTimer::singleShot(0, [&] {
        if (QWidget* m = QApplication::activePopupWidget()) {
            montre = true;
            m->close();
        }
    });
    Clic(2, 1200, 600);
    EXPECT_TRUE(montre);
    QStringList cles;
    for (const ClassuNcHOIX& c : z.VQ_popup1->Items()) cles << c.MotCle;
    // Each drawing brings its own three entries, with its identifier in the key, and a separator
    // stands between the two groups.
    EXPECT_EQ(cles, QStringList({"DESSIN:A", "NOUVEAU:A", "SUPPR:A", "SEP2", "DESSIN:B", "NOUVEAU:B", "SUPPR:B"}));
    EXPECT_EQ(z.VQ_popup1->Items().at(1).Libelle, "Nouveau à partir de: Dalle A");
    // A drawing of a type the catalogue lacks shows nothing, and says nothing after set-up.
    z.G_DL.at(1)->TypeDessin = "Inconnu";
    z.Refresh_Ecran(false);
    // The regions are rebuilt at each refresh, so the drawing without a known type drops out and
    // one region remains.
    EXPECT_EQ(z.G_ListeRegions.size(), 1);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Zone, ALockedZoneOnlyOpensItsDrawingsAndRaisesNothing) {
    Type("Dalle", "Surfaces");
    ASSERT_TRUE(Charge("0001234:jpg:12:9"));
    auto d = std::make_shared<ClassUnDessin>();
    d->Id = "A";
    d->Libelle = "Dalle A";
    d->TypeDessin = "Dalle";
    for (const QPointF& p : {QPointF(0, 0), QPointF(3000, 0), QPointF(3000, 3000), QPointF(0, 3000)}) {
        auto pt = std::make_shared<ClassPointCarte>();
        pt->X_carte_pixels = p.x();
        pt->Y_carte_pixels = p.y();
        d->ListePoints.append(pt);
    }
    z.G_DL.Add(d, "A");
    z.Refresh_Ecran(true);
    z.PutVerrouille(true);
    // Closes the menu that the click opens; without it the test could wait on the menu.
    QTimer::singleShot(0, [] {
        if (QWidget* m = QApplication::activePopupWidget()) m->close();
    });
    Clic(2, 1200, 600);
    QStringList cles;
    for (const ClassuNcHOIX& c : z.VQ_popup1->Items()) cles << c.MotCle;
    EXPECT_EQ(cles, QStringList{"DESSIN:A"});
    QSignalSpy suppr(&z, &ControlZoneCarto::SupprDessin);
    QSignalSpy nouveau(&z, &ControlZoneCarto::NewDessin);
    // The locked menu no longer offers these entries, so the handlers are called directly to show
    // that they refuse the keys themselves, without a question or a signal.
    z.VQ_popup1_ClicSurPopup(3, "SUPPR:A");
    z.VQ_popup2_ClicSurPopup(1, "NOUVEAU_SUITE:1");
    EXPECT_EQ(suppr.count() + nouveau.count(), 0);
    EXPECT_EQ(z.G_DL.Count(), 1);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    // Unlocked, a deletion asks first and takes the drawing out before it is raised.
    z.PutVerrouille(false);
    // Starts at -1 so that 0 can only come from the signal: it proves both that it was raised and
    // that the list was already empty by then.
    qsizetype restants = -1;
    QObject::connect(&z, &ControlZoneCarto::SupprDessin, &z, [&](ClassUnDessin*) { restants = z.G_DL.Count(); });
    // The answer is set before the call, because the question is asked within it.
    Repondeur().Repondra(Plateforme::Reponse::Oui);
    z.VQ_popup1_ClicSurPopup(3, "SUPPR:A");
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().appels[0].demande.texte, "Suppression de l'objet: Dalle A ?");
    EXPECT_EQ(Repondeur().appels[0].demande.titre, "Confirmation");
    EXPECT_EQ(restants, 0);
}

// Adds to the zone fixture what is needed to write small PDF files in a folder outside the user's
// own.
class PlanPDF : public Zone {
protected:
    QString Pdf(const QString& nom, int pages) {
        const QString local = dossier.Local() + "/choix/" + nom;
        QDir().mkpath(dossier.Local() + "/choix");
        QPdfWriter pdf(local);
        // At 72 dpi a painter unit is one point, and with no margins the origin is the page
        // corner. A page of 360 x 216 points is 5 x 3 inches.
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(QSize(360, 216), QPageSize::Point));
        pdf.setPageMargins(QMarginsF());
        // The painter is declared after the writer and so is destroyed first, which completes the
        // document before the path reaches the caller.
        QPainter p(&pdf);
        for (int i = 0; i < pages; ++i) {
            if (i) pdf.newPage();
            p.fillRect(QRect(10, 10, 100, 50), Qt::black);
        }
        return local;
    }
    // Turns a real path into the backslash form that the program's own calls expect.
    static QString Programme(const QString& local) { return QString(local).replace('/', '\\'); }
};

TEST_F(PlanPDF, EachPageBecomesAPicture) {
    // The second name has a dot inside, so only the final ".pdf" may be removed to form the names
    // of the pages.
    for (const QString& nom : {QString("plan rdc.pdf"), QString("plan.rdc.pdf")}) {
        const QString base = nom.chopped(4);
        // Stands for a page left by an earlier, longer PDF of the same name; it has to disappear
        // when this one is read.
        const QString vieille = dossier.Local() + "/DEFAUT/" + base + "-5.jpg";
        QDir().mkpath(dossier.Local() + "/DEFAUT");
        QFile(vieille).open(QIODevice::WriteOnly);
        ClassUneAdresse retour;
        frmChargePlanPDF f;
        ASSERT_TRUE(f.Initialisation(Programme(Pdf(nom, 2)), retour)) << nom.toStdString();
        EXPECT_EQ(f.NbPages(), 2);
        EXPECT_FALSE(QFile::exists(vieille));
        const QImage page(dossier.Local() + "/DEFAUT/" + base + "-1.jpg");
        // Pages are drawn at 200 dpi, so 5 x 3 inches give 1000 x 600 pixels, and 200 / 0.0254
        // rounds to 7874 dots a metre.
        EXPECT_EQ(page.size(), QSize(1000, 600));
        EXPECT_EQ(page.dotsPerMeterX(), 7874);
        EXPECT_EQ(page.pixel(500, 300), qRgb(255, 255, 255));
        // The rectangle from 10 to 110 points covers about pixels 28 to 305 across. JPEG does not
        // keep black exactly, so a dark grey is accepted.
        EXPECT_LT(qGray(page.pixel(100, 100)), 40);
        f.show();
        Ecran::Clique(f.PagePrec);
        // Pages are numbered from 0. Going back from the first or past the last stays in place, so
        // two steps forward on two pages end at 1.
        EXPECT_EQ(f.LabNoPage->text(), "0");
        Ecran::Clique(f.PageSuiv);
        Ecran::Clique(f.PageSuiv);
        EXPECT_EQ(f.LabNoPage->text(), "1");
        Ecran::Clique(f.Valider);
        // The path goes into the object given to Initialisation, and the number in the file name
        // is the one shown on the page label.
        EXPECT_EQ(retour.str_valeur, dossier.Programme() + "\\DEFAUT\\" + base + "-1.jpg");
    }
    // A PDF chosen in the user's folder is kept.
    {
        // This file already lies in the folder where the pages are written, so clearing up there
        // must leave it alone.
        const QString propre = dossier.Local() + "/DEFAUT/propre.pdf";
        QFile::copy(Pdf("propre.pdf", 1), propre);
        ClassUneAdresse retour;
        frmChargePlanPDF f;
        EXPECT_TRUE(f.Initialisation(Programme(propre), retour));
        EXPECT_TRUE(QFile::exists(propre));
        EXPECT_EQ(f.NbPages(), 1);
    }
    // A PDF header without a document behind it: the load returns false, with a single message
    // naming the file.
    dossier.Ecrit("choix/abime.pdf", "%PDF-1.4 rien");
    ClassUneAdresse retour;
    frmChargePlanPDF f;
    const QString abime = dossier.Programme() + "\\choix\\abime.pdf";
    EXPECT_FALSE(f.Initialisation(abime, retour));
    EXPECT_EQ(Repondeur().Textes(), QStringList("Erreur: Impossible de lire le fichier PDF (" + abime + ")"));
}

TEST_F(PlanPDF, APageChosenBecomesThePlan) {
    const QString pdf = Pdf("etage.pdf", 2);
    ASSERT_TRUE(Charge("0001234:jpg:12:9"));
    QSignalSpy plan(&z, &ControlZoneCarto::ChangePlan);
    // Both handlers are set before the click, because the file dialog and then the page form are
    // modal and run inside it.
    QuandModale<QFileDialog>(&z, [pdf](QFileDialog& d) {
        d.selectFile(pdf);
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(&d, "accept");
    });
    QuandModale<frmChargePlanPDF>(&z, [](frmChargePlanPDF& f) {
        Ecran::Clique(f.PageSuiv);
        Ecran::Clique(f.Valider);
    });
    Ecran::CliqueBarre(*z.MenuImage, "InitPlan");
    Ecran::Clique(z.ChoisirFichierPlan);
    EXPECT_EQ(plan.count(), 1);
    // The page takes over the record's picture name and keeps the size in metres.
    EXPECT_TRUE(z.GetValAttr().startsWith("0001234:jpg:12:9:"));
    // 1000 pixels at 200 dpi.
    EXPECT_EQ(z.Carte_().LargeurPixels, 7200);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

} // namespace
