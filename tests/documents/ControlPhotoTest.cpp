// The picture field on its files: what each kind shows and at which size, choosing,
// pasting, copying, deleting, and a text burnt into the picture.
#include "PhotosEssai.h"

#include "core/Disque.h"
#include "documents/ControlPhoto.h"
#include "documents/ZonePhoto.h"
#include "documents/frmEditPhoto.h"
#include "documents/frmIncrustCopyright.h"
#include "tests/support/EcranControles.h"
#include "tests/support/Modales.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

class Photo : public PhotosEssai {
protected:
    void Montre(ControlPhoto& c, bool modifiable = true, bool copyright = true, int zl = 400, int zh = 300) {
        c.Initialisation("Donnees\\Photos\\P0000005", "", zl, zh, 100, 70, modifiable, copyright);
        c.show();
    }
    // Chooses the entry of the picture's menu, opened by a right click on it.
    static void Menu(ControlPhoto& c, const QString& entree) {
        Ecran::QuandMenu(&c, entree);
        Ecran::Clique(c.PicturePhoto, Qt::RightButton);
    }
    // Chooses the file in the open dialog once it shows.
    void Choisira(const QString& local) {
        QuandModale<QFileDialog>(nullptr, [local](QFileDialog& d) {
            d.selectFile(local);
            QMetaObject::invokeMethod(&d, "accept");
        });
    }
    QString Pdf(const QString& relatif) const {
        const QString chemin = dossier.Local() + '/' + relatif;
        QDir().mkpath(QFileInfo(chemin).path());
        QPdfWriter w(chemin);
        QPainter p(&w);
        p.drawText(100, 100, "Fiche produit");
        p.end();
        return chemin;
    }
};

} // namespace

TEST_F(Photo, EachKindShowsAtItsSize) {
    ControlPhoto c;
    QSignalSpy redimensions(&c, &ControlPhoto::Resize);
    // No attachment: the zone and the band of buttons.
    Montre(c);
    EXPECT_EQ(c.size(), QSize(400, 321));
    EXPECT_EQ(c.Libelle(), "P0000005");
    EXPECT_EQ(c.Effacer->toolTip(), "Supprimer l'image (Donnees\\Photos\\P0000005)");
    EXPECT_EQ(redimensions.size(), 1);
    // A picture that fits shows at its natural size, under the band.
    Image("Donnees/Photos/P0000005.jpg", 300, 200);
    Montre(c);
    EXPECT_EQ(c.Libelle(), "P0000005 300x200");
    EXPECT_FALSE(c.PicturePhoto->isHidden());
    EXPECT_TRUE(c.ImagePhoto->isHidden());
    EXPECT_EQ(c.size(), QSize(300, 221));
    EXPECT_FALSE(c.PutCopyright->isHidden());
    EXPECT_DOUBLE_EQ(c.GetRapportHL(), 200.0 / 300.0);
    // Larger than the zone: reduced, 24 pixels from the top.
    Image("Donnees/Photos/P0000005.jpg", 800, 200);
    Montre(c, false, true);
    EXPECT_EQ(c.ImagePhoto->geometry(), QRect(0, 24, 400, 100));
    EXPECT_EQ(c.size(), QSize(400, 124));
    EXPECT_TRUE(c.Choisir->isHidden() && c.Effacer->isHidden() && c.PutCopyright->isHidden());
    // Documents: the label of the kind, Excel before Word.
    PhotosFichiers::Supprime(Base());
    Fichier("Donnees/Photos/P0000005.doc", "d");
    Fichier("Donnees/Photos/P0000005.xls", "x");
    Montre(c);
    EXPECT_EQ(c.LabDocAutre->text(), "Document Excel");
    EXPECT_FALSE(c.LogoXLS->isHidden());
    EXPECT_TRUE(c.LogoDOC->isHidden());
    EXPECT_EQ(c.size(), QSize(241 + 40, 2 * 25 + 20 + 21));
    EXPECT_EQ(c.Libelle(), "P0000005");
    // A Flash animation has no player: its kind icon and its name.
    PhotosFichiers::Supprime(Base());
    Fichier("Donnees/Photos/P0000005.swf", "FWS");
    Montre(c);
    EXPECT_FALSE(c.ImagePhoto->isHidden());
    EXPECT_EQ(c.ImagePhoto->geometry(), QRect(0, 21, 40, 40));
    EXPECT_TRUE(c.ZoneWeb->isHidden() && c.LabDocAutre->isHidden());
    EXPECT_EQ(c.Libelle(), "P0000005");
    EXPECT_EQ(c.size(), QSize(400, 321));
    // A PDF in the viewer.
    PhotosFichiers::Supprime(Base());
    QFile::copy(Pdf("fiche.pdf"), dossier.Local() + "/Donnees/Photos/P0000005.pdf");
    Montre(c);
    EXPECT_FALSE(c.ZoneWeb->isHidden());
    ASSERT_TRUE(c.ZoneWeb->document());
    EXPECT_EQ(c.ZoneWeb->document()->pageCount(), 1);
    EXPECT_EQ(c.ZoneWeb->geometry(), QRect(0, 21, 400, 300));
    // An empty path changes nothing.
    const int avant = int(redimensions.size());
    c.Initialisation("", "", 10, 10, 100, 70, true, false);
    EXPECT_EQ(redimensions.size(), avant);
}

TEST_F(Photo, AChosenPictureIsReducedOnYes) {
    const QString source = Image("choix/vue.jpg", 1200, 1000);
    ControlPhoto c;
    Montre(c, true, true, 400, 100);
    Choisira(Disque::Local(source));
    Repondeur().Repondra(Plateforme::Reponse::Oui);
    Ecran::Clique(c.Choisir);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().appels[0].demande.titre, "Optimisation Image");
    EXPECT_EQ(Repondeur().appels[0].demande.boutons, Plateforme::Boutons::OuiNon);
    // "Non" is the preselected answer: Enter keeps the picture as it is.
    EXPECT_EQ(Repondeur().appels[0].demande.defaut, Plateforme::Reponse::Non);
    EXPECT_EQ(Photos(), (QStringList{"P0000005.jpg", "P0000005T.jpg"}));
    EXPECT_EQ(Taille("P0000005.jpg"), QSize(400, 333));
    EXPECT_EQ(c.Libelle(), "P0000005 400x333");
    // A file that is no picture keeps the attachment and says so.
    const QString abime = Fichier("choix/abime.jpg", "pas une image");
    Choisira(Disque::Local(abime));
    Repondeur().Repondra(Plateforme::Reponse::Oui);
    Ecran::Clique(c.Choisir);
    EXPECT_EQ(Repondeur().appels.last().demande.texte, "Le fichier choisi n'est pas une image lisible !!");
    EXPECT_EQ(Repondeur().appels.last().demande.titre, "Attention");
    EXPECT_EQ(Taille("P0000005.jpg"), QSize(400, 333));
}

TEST_F(Photo, PasteCopyAndDelete) {
    // The menu belongs to a picture shown at its own size: a small one first.
    Image("Donnees/Photos/P0000005.jpg", 40, 40);
    ControlPhoto c;
    Montre(c, true, false, 100, 400);
    QImage collee(1000, 1200, QImage::Format_RGB32);
    collee.fill(Qt::red);
    QApplication::clipboard()->setImage(collee);
    Menu(c, "Coller l'image du presse-papier");
    EXPECT_EQ(Taille("P0000005.jpg"), QSize(100, 120));
    EXPECT_EQ(Taille("P0000005T.jpg"), QSize(58, 70));
    QApplication::clipboard()->clear();
    Menu(c, "Copier");
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(100, 120));
    // An empty clipboard keeps the picture (the menu offers no paste then; its handler still
    // refuses one).
    QApplication::clipboard()->clear();
    c.ClicSurPopup(2, "COLLER_PP");
    EXPECT_EQ(Repondeur().appels.last().demande.texte, "Le fichier choisi n'est pas une image lisible !!");
    EXPECT_EQ(Taille("P0000005.jpg"), QSize(100, 120));
    Repondeur().Repondra(Plateforme::Reponse::Non);
    Ecran::Clique(c.Effacer);
    EXPECT_EQ(Repondeur().appels.last().demande.texte, "Effacer l'image ou le document ?");
    EXPECT_EQ(Repondeur().appels.last().demande.titre, "Confirmation");
    EXPECT_EQ(Repondeur().appels.last().demande.defaut, Plateforme::Reponse::Non);
    EXPECT_EQ(Photos().size(), 2);
    Repondeur().Repondra(Plateforme::Reponse::Oui);
    Ecran::Clique(c.Effacer);
    EXPECT_TRUE(Photos().isEmpty());
    EXPECT_EQ(c.size(), QSize(100, 421));
}

TEST_F(Photo, ATextBurntBottomRightIsWrittenIntoThePicture) {
    Image("Donnees/Photos/P0000005.jpg", 300, 200, nullptr, Qt::white);
    ControlPhoto c;
    Montre(c);
    QuandModale<frmIncrustCopyright>(nullptr, [](frmIncrustCopyright& d) {
        d.LeCopyright->setText("MMMMMM");
        d.Position->setCurrentText(QString::fromUtf8("9 - En bas à droite"));
        Ecran::Clique(d.Valider);
    });
    Ecran::Clique(c.PutCopyright);
    const QImage lue(dossier.Local() + "/Donnees/Photos/P0000005.jpg");
    ASSERT_EQ(lue.size(), QSize(300, 200));
    const auto encre = [&](QRect zone) {
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                if (qGray(lue.pixel(x, y)) < 128) return true;
        return false;
    };
    EXPECT_TRUE(encre(QRect(200, 160, 93, 33)));
    EXPECT_FALSE(encre(QRect(0, 0, 150, 150)));
    EXPECT_EQ(Disque::LitTexte(dossier.Programme() + "\\copyright_photo.dat")->split("\r\n", Qt::SkipEmptyParts).size(), 7);
    // Beyond 1286 pixels the text is refused.
    Image("Donnees/Photos/P0000005.jpg", 1287, 20);
    Montre(c, true, true, 1300, 60);
    Ecran::Clique(c.PutCopyright);
    EXPECT_EQ(Repondeur().appels.last().demande.titre, "ATTENTION");
    EXPECT_EQ(Repondeur().appels.last().demande.texte,
              QString::fromUtf8("Incrustation de copyright impossible:\r\nLa photo doit avoir une définition inférieure à "
                                "1280 x 1280 pixels."));
}

TEST(TaillesEditPhoto, OpeningFollowingAndMinimumSizes) {
    using namespace TaillesEditPhoto;
    EXPECT_EQ(Ouverture({4215, 1290}), QSize(4415, 1690));
    EXPECT_EQ(Ouverture({20000, 500}), QSize(20200, 900));
    const std::pair<QSize, QSize> suivantes[] = {
        {{1500, 1500}, {3000, 3000}}, {{20000, 13000}, {15000, 12000}}, {{4215, 3000}, {4515, 3700}},
        {{15000, 11999}, {15000, 12699}}, {{2999, 2999}, {3000, 3000}},
    };
    for (const auto& [champ, fenetre] : suivantes) EXPECT_EQ(ApresAffichage(champ), fenetre) << champ.width();
    const std::pair<QSize, QSize> minimales[] = {
        {{1000, 1000}, {2000, 1000}}, {{2500, 1000}, {2500, 1500}}, {{2500, 1600}, {2500, 1600}},
    };
    for (const auto& [avant, apres] : minimales) EXPECT_EQ(Minimale(avant), apres) << avant.width();
}
