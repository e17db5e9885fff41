// The demo's letters and pages, reached as a user reaches them: the Clients table's
// "Courrier" and "Fiche web" cells, and the home page's help zone.
#include "app/frmMain.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "documents/ControlHTML.h"
#include "documents/ControlLettre.h"
#include "documents/frmHTML.h"
#include "documents/frmLettre.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "platform/lettre/BoiteLettre.h"
#include "platform/navigateur/Navigateur.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/LectureExterne.h"
#include "tests/support/Xvfb.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DemoDocuments : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        EssaiAppli::DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
    // The files of the application folder whose name ends so.
    QStringList Fichiers(const QString& fin) const {
        QStringList r;
        QDirIterator it(appli.Local(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (f.endsWith(fin)) r << f;
        }
        return r;
    }
};

void ClicCellule(ControlTableur& grille, int ligne, const QString& champ) {
    Ecran::CliqueCellule(*grille.FlexGrid, ligne, grille.G_Table->ListeAttribut.Item(champ)->indice);
}

void Tape(QWidget* w, const QString& texte) {
    for (const QChar c : texte) {
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &appui);
    }
}

bool Charge(ControlHTML& c) {
    if (!c.WebBrowser->Titre().isEmpty() && !c.WebBrowser->Titre().startsWith("qv-fiche")) return true;
    QSignalSpy fin(&c, &ControlHTML::FinAffichagePage);
    return fin.wait(20000);
}

TEST_F(DemoDocuments, ALetterIsTypedSavedAndReadBackByLibreOffice) {
    QString cellule;
    bool vue = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ControlTableur& grille = *f.ControlTableur1;
                  QuandModale<frmLettre>(&f, [&](frmLettre& l) {
                      vue = true;
                      EXPECT_EQ(l.windowTitle(), "DOCUMENT RTF");
                      EXPECT_TRUE(l.Lettre->Choisir->isVisible());
                      Tape(l.Lettre->Lettre, QString::fromUtf8("Madame, votre commande est prête."));
                      Ecran::Clique(l.Enregistrer);
                      Ecran::Clique(l.Quitter);
                  });
                  // The first client has its letter already: the second one gets a new one.
                  ClicCellule(grille, 2, "Courrier");
                  cellule = grille.FlexGrid->TextMatrix(2, grille.G_Table->ListeAttribut.Item("Courrier")->indice);
              }),
              0);
    EXPECT_TRUE(vue);
    ASSERT_FALSE(cellule.isEmpty());
    const QStringList lettres = Fichiers("D" + cellule + ".rtf");
    ASSERT_EQ(lettres.size(), 1) << Fichiers(".rtf").join(" ").toStdString();
    ASSERT_TRUE(LectureExterne::Present("soffice")) << "LibreOffice est nécessaire";
    EXPECT_EQ(LectureExterne::ParLibreOffice(lettres[0]).trimmed(), QString::fromUtf8("Madame, votre commande est prête."));
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
}

// On a real X screen, the letter window of a client's "Courrier" shows "Choisir un document "
// clear of its text, and the button opens the file chooser on RTF files.
TEST_F(DemoDocuments, UnderXvfbChoisirUnDocumentOpensItsChooser) {
    QV_RELANCE_SOUS_XVFB("DemoDocuments.UnderXvfbChoisirUnDocumentOpensItsChooser", "1280x1024x24");
    bool lettre = false, choix = false;
    QString filtre;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  QuandModale<frmLettre>(&f, [&](frmLettre& l) {
                      lettre = QTest::qWaitForWindowExposed(&l);
                      QPushButton* choisir = l.Lettre->Choisir;
                      EXPECT_TRUE(choisir->isVisible());
                      // Nothing lies over the button where a user clicks it.
                      EXPECT_EQ(l.childAt(choisir->mapTo(&l, choisir->rect().center())), choisir);
                      QuandModale<QFileDialog>(&l, [&](QFileDialog& d) {
                          choix = QTest::qWaitForWindowExposed(&d);
                          filtre = d.nameFilters().join(";");
                          d.reject();
                      });
                      Ecran::Clique(choisir);
                      Ecran::Clique(l.Quitter);
                  });
                  ClicCellule(*f.ControlTableur1, 1, "Courrier");
              }),
              0);
    EXPECT_TRUE(lettre);
    EXPECT_TRUE(choix);
    EXPECT_TRUE(filtre.contains("*.rtf")) << filtre.toStdString();
}

TEST_F(DemoDocuments, ANewPageIsMadeFromTheTemplateAndTheHelpZoneShowsItsPage) {
    QString titre_fiche, titre_aide;
    bool fiche_boutons = false, aide_boutons = true;
    QString cellule;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ControlTableur& grille = *f.ControlTableur1;
                  QuandModale<frmHTML>(&f, [&](frmHTML& h) {
                      EXPECT_TRUE(Charge(*h.Page));
                      titre_fiche = h.Page->WebBrowser->Titre();
                      fiche_boutons = h.Page->Modifier->isVisible();
                      Ecran::Clique(h.Quitter);
                  });
                  ClicCellule(grille, 2, "PageWeb");
                  cellule = grille.FlexGrid->TextMatrix(2, grille.G_Table->ListeAttribut.Item("PageWeb")->indice);
                  QuandModale<frmHTML>(&f, [&](frmHTML& h) {
                      EXPECT_TRUE(Charge(*h.Page));
                      titre_aide = h.Page->WebBrowser->Titre();
                      aide_boutons = h.Imprimer->isVisible();
                      EssaiAppli::Ferme(h, h.Quitter);
                  });
                  f.fond_page_MouseUp(100 * 15, 400 * 15);
              }),
              0);
    EXPECT_EQ(titre_fiche, "Nouvelle page");
    EXPECT_TRUE(fiche_boutons);
    ASSERT_FALSE(cellule.isEmpty());
    const QStringList pages = Fichiers("D" + cellule + ".htm");
    ASSERT_EQ(pages.size(), 1);
    QFile page(pages[0]), modele(appli.Local() + "/vide.htm");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly) && modele.open(QIODevice::ReadOnly));
    EXPECT_EQ(page.readAll(), modele.readAll());
    EXPECT_EQ(titre_aide, "Aide");
    EXPECT_FALSE(aide_boutons);
}

} // namespace
