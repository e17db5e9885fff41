// The drawing editor driven through its fields, without a project (its grid hidden): the
// quantities it shows, the fields it refuses and what its closing asks and stores.
#include "controls/ControlBouton.h"
#include "core/ClassUneAdresse.h"
#include "grid/ControlTableur.h"
#include "plans/frmEditDessin.h"
#include "platform/Messages.h"
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Supplies a surface type that asks for no height, width or slope, and a drawing measuring 10.
// Tests act on the window's fields, then read the drawing and params to see what was stored.
class Editeur : public ::testing::Test {
protected:
    void SetUp() override {
        Repondeur().Vide();
        type.Nom = "Toiture";
        type.ModeSaisie = "Surfaces";
        type.AvecHauteur = "NON";
        type.AvecLargeur = "NON";
        type.AvecPente = "NON";
        type.unite = "m2";
        type.chapitre = "Couverture";
        d.Id = "2503001";
        d.Libelle = "Toit";
        d.TypeDessin = "Toiture";
        d.MesureDessin = 10;
        d.MetreAuto = "NON";
        d.UnitePente = "P";
        d.UnitEpaisDessin = "Pixels";
        d.EpaisseurDessin = 2;
    }
    // Kept out of SetUp so that a test can alter the type or the drawing before the window reads
    // them.
    void Ouvre() {
        f.Initialisation(&d, &type, nullptr, nullptr, QString(), &params, nullptr);
        f.show();
    }
    ClassTypeDessin type;
    ClassUnDessin d;
    ClassUneAdresse params;
    // Declared last, hence destroyed first, while the objects whose addresses it was given still
    // exist.
    frmEditDessin f;
};

TEST_F(Editeur, SlopeUnitAndDeductionGiveTheQuantities) {
    Ouvre();
    EXPECT_TRUE(f.Tableur->isHidden());
    EXPECT_EQ(f.MesureDessin->text(), "10,00");
    // With a thickness in pixels, the field shows the value without decimals and cannot be edited.
    EXPECT_FALSE(f.EpaisseurDessin->isEnabled());
    EXPECT_EQ(f.EpaisseurDessin->text(), "2");
    // The rows run in order on the same window. A refused slope turns red and leaves the previous
    // quantities in place: 100 deg. keeps the 14,14 obtained with 100 %, and 80,5 deg. keeps the
    // 20,00 of 60 deg. The last row gives 10 less 12, -2,00.
    struct Cas {
        const char* pente;
        const char* unite;
        const char* deduire;
        bool rouge;
        const char* corrige;
        const char* final_;
    } cas[] = {{"100", "%", "0", false, "14,14", "14,14"},
               // The unit alone changes: the slope is checked again.
               {"100", "deg.", "0", true, "14,14", "14,14"},
               {"60", "deg.", "0", false, "20,00", "20,00"},
               {"80,5", "deg.", "0", true, "20,00", "20,00"},
               {"300,5", "%", "0", true, "20,00", "20,00"},
               {"0", "%", "0", false, "10,00", "10,00"},
               {"0", "%", "12", false, "10,00", "-2,00"}};
    for (const Cas& c : cas) {
        f.Pente->setText(c.pente);
        f.UnitePente->setCurrentText(c.unite);
        f.ADeduire->setText(c.deduire);
        EXPECT_EQ(frmEditDessin::EstRouge(f.Pente), c.rouge) << c.pente << c.unite;
        EXPECT_EQ(f.MetreCorrige->text(), c.corrige) << c.pente << c.unite;
        EXPECT_EQ(f.MetreOK->text(), c.final_) << c.pente << c.unite;
    }
    Ecran::Clique(f.Valider);
    EXPECT_TRUE(params.Valeur_bool);
    EXPECT_EQ(d.ADeduire, 12);
    // The list shows "%", but the drawing stores the code "P".
    EXPECT_EQ(d.UnitePente, "P");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Editeur, AQuantityTypedByHandIsAskedAboutOnClosing) {
    Ouvre();
    f.MesureDessin->setText("3,5");
    EXPECT_EQ(f.MetreOK->text(), "3,50");
    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    Repondeur().Repondra(Plateforme::Reponse::Oui);
    Ecran::Clique(f.Quitter);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().appels[0].demande.texte, "Sauvegarder les modifications ?");
    EXPECT_FALSE(f.isVisible());
    // Valeur_bool tells the caller that the drawing was changed; answering yes stores exactly as
    // Valider does.
    EXPECT_TRUE(params.Valeur_bool);
    EXPECT_EQ(d.MesureDessin, 3.5);
}

// The type requires a height and the drawing has none. Answering yes to the save question
// therefore leads to a second message, and the window stays open with nothing reported as stored.
TEST_F(Editeur, ARefusedValidationOnClosingKeepsTheWindow) {
    type.AvecHauteur = "OUI";
    Ouvre();
    f.LibDessin->setText("Toit nord");
    Repondeur().Repondra(Plateforme::Reponse::Oui);
    Ecran::Clique(f.Quitter);
    ASSERT_EQ(Repondeur().appels.size(), 2);
    EXPECT_EQ(Repondeur().appels[1].demande.texte, QString::fromUtf8("Vous devez précisez la hauteur !"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(params.Valeur_bool);
}

// A refusal leaves the window open and the drawing as it was, so one window serves all the cases.
// The tab is refused with the same message as | and ¤.
TEST_F(Editeur, SeparatorsInTheLabelOrChapterAreRefused) {
    struct Cas {
        const char* libelle;
        const char* chapitre;
        const char* message;
    } cas[] = {{"Toit|nord", "Couverture", "Le libellé ne doit contenir ni | ni ¤ !"},
               {"Toit\tnord", "Couverture", "Le libellé ne doit contenir ni | ni ¤ !"},
               {"Toit", "Couv\xC2\xA4rture", "Le chapitre ne doit contenir ni | ni ¤ !"}};
    Ouvre();
    for (const Cas& c : cas) {
        // Without this, the count of one message below would include those of earlier cases.
        Repondeur().Vide();
        f.LibDessin->setText(QString::fromUtf8(c.libelle));
        f.ChapProjet->setEditText(QString::fromUtf8(c.chapitre));
        Ecran::Clique(f.Valider);
        ASSERT_EQ(Repondeur().appels.size(), 1) << c.libelle;
        EXPECT_EQ(Repondeur().appels[0].demande.texte, QString::fromUtf8(c.message));
        EXPECT_EQ(d.Libelle, "Toit");
        EXPECT_TRUE(f.isVisible());
    }
    EXPECT_FALSE(params.Valeur_bool);
}

TEST_F(Editeur, AChapterChangedAloneIsStoredAndALockedZoneStoresNothing) {
    Ouvre();
    f.ChapProjet->setEditText("Toiture nord");
    // The chapter is the only field touched, which is enough for the drawing to be stored.
    Ecran::Clique(f.Valider);
    EXPECT_TRUE(params.Valeur_bool);
    EXPECT_EQ(d.ChapProjet, "Toiture nord");

    ClassUneAdresse verrou;
    frmEditDessin g;
    g.Initialisation(&d, &type, nullptr, nullptr, QString(), &verrou, nullptr);
    // Locked after Initialisation has filled the fields and before the window is shown.
    g.PutLectureSeule(true);
    g.show();
    EXPECT_FALSE(g.Valider->isEnabled());
    // Setting the text from code works even on a locked window. Closing must still ask nothing and
    // leave the drawing's label alone.
    g.LibDessin->setText("Autre");
    Ecran::Clique(g.Quitter);
    EXPECT_FALSE(g.isVisible());
    EXPECT_FALSE(verrou.Valeur_bool);
    EXPECT_EQ(d.Libelle, "Toit");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

} // namespace
