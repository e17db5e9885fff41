// The record curve control: bars, axes and scale at their pixels, the picture file of a
// record, and ranges far wider than the picture.
#include "charts/AffichageCourbe.h"
#include "charts/ControlCourbe.h"

#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QtMath>
#include <gtest/gtest.h>

namespace {

constexpr int Bleu = 0xFF0000;
const QColor CouleurBarre(0, 0, 255);

class Courbe : public ::testing::Test {
protected:
    void SetUp() override {
        ancien = G_frmMain().G_AppPath;
        G_frmMain().G_AppPath = dossier.Programme();
    }
    void TearDown() override { G_frmMain().G_AppPath = ancien; }
    // The designed 6270 x 2940 twips (418 x 196 pixels), no caption.
    void Prepare(ControlCourbe& c, double max_x = 0, double max_y = 0, const QString& instance = "0000012") {
        c.Clear();
        c.Initialisation("", "", 6270, 2940, Bleu, max_x, max_y, instance, "Donnees\\Courbes");
    }
    DossierTemporaire dossier;
    QString ancien;
};

} // namespace

TEST_F(Courbe, BarsAndAxesStandAtTheirPixels) {
    ControlCourbe c;
    Prepare(c);
    c.AddNouvelleValeur(1, 100, 12);
    c.AddNouvelleValeur(7, 50, 12);
    c.Refresh();
    const QImage& i = c.Image();
    ASSERT_EQ(i.size(), QSize(418, 196));
    EXPECT_EQ(c.val_max_x(), 18);
    EXPECT_EQ(c.val_max_y(), 150);
    // Bars: positions 1-6 (100) from column 7 to 142 down from row 68, 7-12 (150) to
    // column 278 from row 13, 13-18 (50) to column 414 from row 122; all down to row 176.
    struct Cas {
        int x, y;
        bool barre;
    };
    const Cas cas[] = {{8, 68, true},   {142, 100, true}, {50, 67, false}, {143, 13, true}, {200, 12, false},
                       {278, 100, true}, {279, 122, true}, {300, 121, false}, {414, 176, true}, {415, 150, false},
                       {200, 176, true}, {200, 177, false}};
    for (const Cas& k : cas) EXPECT_EQ(i.pixelColor(k.x, k.y) == CouleurBarre, k.barre) << k.x << "," << k.y;
    // The vertical axis above the first bar, and the horizontal axis's head under the bars.
    EXPECT_EQ(i.pixelColor(7, 40), QColor(Qt::black));
    EXPECT_EQ(i.pixelColor(389, 178), QColor(Qt::black));
    EXPECT_EQ(i.pixelColor(30, 185), QColor(Qt::white));
}

// The vertical axis's title stands clear: the highest bar and the axis stop under its line.
TEST_F(Courbe, TheHighestBarStopsUnderTheAxisTitle) {
    ControlCourbe c;
    c.Clear();
    c.Initialisation("Position", "Prix HT", 6270, 2940, Bleu, 0, 0, "0000012", "Donnees\\Courbes");
    c.AddNouvelleValeur(1, 100, 6);
    c.Refresh();
    const QImage& i = c.Image();
    const int bas_titre = qCeil((50 + QFontMetricsF(QFont(), &i).height() * 15) / 15.0);
    int premiere_barre = -1, encre_titre = 0;
    for (int y = 0; y < i.height() && premiere_barre < 0; ++y)
        for (int x = 0; x < i.width(); ++x)
            if (i.pixelColor(x, y) == CouleurBarre) {
                premiere_barre = y;
                break;
            }
    for (int y = 0; y < bas_titre; ++y)
        for (int x = 17; x < i.width(); ++x) encre_titre += qGray(i.pixel(x, y)) < 128;
    EXPECT_GT(encre_titre, 0);
    EXPECT_GT(premiere_barre, bas_titre);
    // Below it, the bar runs down to the axis as before.
    EXPECT_EQ(i.pixelColor(50, 170), CouleurBarre);
}

TEST_F(Courbe, AGivenScaleAndEmptyCurves) {
    ControlCourbe c;
    // The scale from val_max_y: a total of 100 on a scale of 200 stands half as high.
    Prepare(c, 0, 200);
    c.AddNouvelleValeur(1, 100, 4);
    c.Refresh();
    EXPECT_EQ(c.Image().pixelColor(50, 95), CouleurBarre);
    EXPECT_EQ(c.Image().pixelColor(50, 92), QColor(Qt::white));

    // No point and no scale: blank.
    Prepare(c);
    c.Refresh();
    for (int y = 0; y < c.Image().height(); y += 5)
        for (int x = 0; x < c.Image().width(); x += 5) ASSERT_EQ(c.Image().pixelColor(x, y), QColor(Qt::white));
    // No point with both maxima: the axes and a flat bar at position 0, left of the axis.
    Prepare(c, 10, 10);
    c.Refresh();
    EXPECT_EQ(c.Image().pixelColor(7, 100), QColor(Qt::black));
    EXPECT_EQ(c.Image().pixelColor(300, 176), QColor(Qt::black));
}

TEST_F(Courbe, ARangeOfABillionPositionsDrawsItsBars) {
    ControlCourbe c;
    Prepare(c);
    c.AddNouvelleValeur(1, 5, 1e9);
    c.Refresh();
    EXPECT_EQ(c.val_max_x(), 1e9);
    EXPECT_EQ(c.Image().pixelColor(10, 100), CouleurBarre);
    EXPECT_EQ(c.Image().pixelColor(385, 100), CouleurBarre);
    // Past 32 bits the drawing fails for its caller to report.
    Prepare(c);
    c.AddNouvelleValeur(1, 5, 5e9);
    EXPECT_THROW(c.Refresh(), CalculCourbe::HorsLimites);
}

TEST_F(Courbe, TheRecordsPictureIsWrittenInItsFolderOnly) {
    const QString courant = QDir::currentPath();
    ControlCourbe c;
    Prepare(c);
    c.AddNouvelleValeur(1, 100, 12);
    c.Refresh();
    ASSERT_TRUE(c.GeneImageCourbe());
    const QString jpg = dossier.Local() + "/Donnees/Courbes/I0000012.jpg";
    QImage lue(jpg);
    ASSERT_FALSE(lue.isNull());
    EXPECT_EQ(lue.size(), QSize(418, 196));
    EXPECT_EQ(QDir(dossier.Local() + "/Donnees/Courbes").entryList(QDir::Files), QStringList{"I0000012.jpg"});
    EXPECT_EQ(QDir::currentPath(), courant);
    // A value that is no instance number names no file.
    for (const QString v : {"12", "..\\..\\x", "00000123", ""}) {
        Prepare(c, 0, 0, v);
        EXPECT_FALSE(c.GeneImageCourbe()) << v.toStdString();
    }
    EXPECT_EQ(QDir(dossier.Local() + "/Donnees/Courbes").entryList(QDir::Files).size(), 1);
}

namespace {

// The record's fields as the host resolves them; an unknown name cannot be resolved.
QString Champ(const QString& reference, const QString& type) {
    if (reference == "PrixHT") return "749";
    if (reference == "Nom") return type == "STRING" ? "Prix" : "0";
    if (reference == "Vide") return "";
    throw std::runtime_error("référence inconnue");
}

} // namespace

TEST_F(Courbe, ADescriptionFillsTheCurveOrSaysErreurCourbe) {
    Repondeur().Vide();
    ControlCourbe c;
    ASSERT_TRUE(AffichageCourbe::AfficheCourbe(Champ, "40x25:1 PrixHT 6;10 55 2:Nom;Nom:255:0;1000", "0000012",
                                               "Courbes", c));
    EXPECT_EQ(c.size(), QSize(267, 167)) << "a COURBE size of 40 and 25 gives 4000 by 2500 twips";
    ASSERT_EQ(c.Points().size(), 2u);
    EXPECT_EQ(c.Points()[0].Y, 749);
    EXPECT_EQ(c.Points()[1].X, 10);
    EXPECT_EQ(c.val_max_y(), 1000);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    // A point of two coordinates: the points before it stay, the curve is not redrawn.
    const QImage avant = c.Image();
    const char* mauvaises[] = {"40x25:1 2 3;4 5:Nom;Nom:0:0;0", "40x25:1 2 3:Nom;Nom:0", "40:1 2 3:Nom;Nom:0:0;0",
                               "40x25:1 Inconnu 3:Nom;Nom:0:0;0", "40x25:1 Nom 3:Inconnu;Nom:0:0;0",
                               "40x25:1 2 5e9:Nom;Nom:0:0;0"};
    for (const char* d : mauvaises) {
        Repondeur().Vide();
        EXPECT_FALSE(AffichageCourbe::AfficheCourbe(Champ, d, "0000012", "Courbes", c)) << d;
        ASSERT_EQ(Repondeur().appels.size(), 1) << d;
        EXPECT_EQ(Repondeur().appels[0].demande.texte, "Erreur COURBE");
        EXPECT_EQ(Repondeur().appels[0].demande.titre, "Attention");
    }
    Repondeur().Vide();
    AffichageCourbe::AfficheCourbe(Champ, "40x25:1 2 3;4 5:Nom;Nom:0:0;0", "0000012", "Courbes", c);
    EXPECT_EQ(c.Points().size(), 1u);
    EXPECT_EQ(c.Image(), avant);
    // An empty field is worth 0.
    ASSERT_TRUE(AffichageCourbe::AfficheCourbe(Champ, "40x25:1 Vide 3:Nom;Nom:0:0;0", "0000012", "Courbes", c));
    EXPECT_EQ(c.Points()[0].Y, 0);
}
