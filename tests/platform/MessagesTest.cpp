/*
 * Checks message and input boxes, the program's title, its end, its settings and its conversions
 * from twips to pixels. Messages go through one service shared by the process: the cases on real
 * boxes install the Qt one, arm an action on the next modal box, make the blocking call, then put
 * the scripted answerer back. The title is shared too, and the cases that set it end by emptying
 * it. A check that fails with ASSERT leaves its case at once, before such restoring lines.
 */
#include "platform/FinProgramme.h"
#include "platform/Messages.h"
#include "platform/Reglages.h"
#include "platform/Twips.h"
#include "platform/fenetres/ServiceMessagesQt.h"
#include "platform/fenetres/TitresFenetres.h"
#include "tests/support/Ecran.h"
#include "tests/support/Modales.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace Plateforme;

TEST(Messages, ScriptedAnswererRecordsAndAnswers) {
    Repondeur().Repondra(Reponse::Non);
    EXPECT_EQ(MsgBox("Question ?", Boutons::OuiNon, "Confirmation"), Reponse::Non);
    // The one answer prepared was used by the call before; with none left, a question with a Oui
    // button gets Oui.
    EXPECT_EQ(MsgBox("Suite", Boutons::OuiNonAnnuler), Reponse::Oui);
    ASSERT_EQ(Repondeur().appels.size(), 2);
    EXPECT_EQ(Repondeur().appels[0].demande.titre, "Confirmation");
    EXPECT_EQ(Repondeur().appels[0].demande.boutons, Boutons::OuiNon);
    // An empty optional plays a cancelled input, for one call only: the next one gives back its
    // proposed value "x".
    Repondeur().Saisira(std::nullopt);
    EXPECT_FALSE(InputBox("Nom ?").has_value());
    EXPECT_EQ(InputBox("Nom ?", "T", "x").value(), "x");
}

// The program's own boxes: Enter presses the button the question names, the first one when
// it names none.
TEST(Messages, EnterPressesTheDefaultButtonOfTheBox) {
    struct Cas {
        Boutons boutons;
        // Without a value, MsgBox is called with no default at all, and the first button is
        // expected.
        std::optional<Reponse> defaut;
        Reponse attendue;
    };
    const Cas cas[] = {
        {Boutons::OuiNon, std::nullopt, Reponse::Oui},         {Boutons::OuiNon, Reponse::Non, Reponse::Non},
        {Boutons::OuiNonAnnuler, Reponse::Non, Reponse::Non}, {Boutons::OuiNonAnnuler, Reponse::Annuler, Reponse::Annuler},
        {Boutons::OKAnnuler, std::nullopt, Reponse::OK},      {Boutons::OKAnnuler, Reponse::Annuler, Reponse::Annuler},
    };
    InstalleServiceMessagesQt();
    for (const Cas& c : cas) {
        // Armed before MsgBox, which does not return until the box is closed; armed after it, the
        // key would never be sent.
        QuandModale<QMessageBox>(nullptr, [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); });
        const Reponse r = c.defaut ? MsgBox("Effacer l'image ?", c.boutons, "Confirmation", *c.defaut)
                                   : MsgBox("Effacer l'image ?", c.boutons, "Confirmation");
        EXPECT_EQ(r, c.attendue) << int(c.boutons) << " " << (c.defaut ? int(*c.defaut) : -1);
    }
    InstalleServiceMessages(&Repondeur());
}

// A box given no title carries the program's title; one given a blank one (one space, as the
// accounting export's end message asks) shows that blank.
TEST(Messages, ABoxWithoutTitleCarriesTheProgramsTitleAndABlankOneStaysBlank) {
    DefinitTitreProgramme("Sorvadelline");
    InstalleServiceMessagesQt();
    for (const char* titre : {"", " ", "Attention"}) {
        QString vu;
        QuandModale<QMessageBox>(nullptr, [&vu](QMessageBox& b) {
            // Read before the key is sent, since the key closes the box.
            vu = b.windowTitle();
            QTest::keyClick(&b, Qt::Key_Return);
        });
        MsgBox("Export terminé !", Boutons::OK, titre);
        // Only an empty title is replaced: " " is not empty and must come through unchanged.
        EXPECT_EQ(vu, QString(titre).isEmpty() ? "Sorvadelline" : titre) << '"' << titre << '"';
    }
    InstalleServiceMessages(&Repondeur());
    DefinitTitreProgramme(QString());
}

// A drop-down list opened by a click carries the program's title, not the program file's.
TEST(Fenetres, ADropDownListCarriesTheProgramsTitle) {
    DefinitTitreProgramme("Sorvadelline");
    NommeFenetresSurgissantes();
    QWidget hote;
    // The host has a title of its own, so the one found on the list cannot have come from it.
    hote.setWindowTitle("Essai");
    auto* liste = new QComboBox(&hote);
    liste->addItems({"Numéro seul", "Année+Numéro"});
    liste->setGeometry(10, 10, 150, 24);
    hote.resize(200, 80);
    hote.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hote, DelaiAttente));
    ASSERT_TRUE(Ecran::Clique(liste));
    ASSERT_TRUE(QTest::qWaitFor([liste] { return liste->view()->isVisible(); }, DelaiAttente));
    // The open list lives in a window apart from hote, and that window's title is the one checked.
    EXPECT_EQ(liste->view()->window()->windowTitle(), "Sorvadelline");
    liste->hidePopup();
    DefinitTitreProgramme(QString());
}

TEST(FinProgramme, ThrowsInTests) {
    try {
        FinProgramme(3);
        // Reached only if FinProgramme returns, which it must not do here.
        FAIL();
    } catch (const FinProgrammeDemandee& e) {
        EXPECT_EQ(e.code, 3);
    }
}

TEST(Reglages, StoreAndRegistryRoundTrip) {
    Reglages::Ecrit("AppTest", "Settings", "MainLeft", "1200");
    EXPECT_EQ(Reglages::Lit("AppTest", "Settings", "MainLeft", "0"), "1200");
    EXPECT_EQ(Reglages::Lit("AppTest", "Settings", "Absent", "def"), "def");
    // A slash in the section and a backslash in the key must both survive, though storages often
    // take them as separators.
    Reglages::Ecrit("AppTest", "Sec/tion", "a\\b", "v");
    EXPECT_EQ(Reglages::Lit("AppTest", "Sec/tion", "a\\b"), "v");
    Reglages::Supprime("AppTest", "Settings", "MainLeft");
    EXPECT_FALSE(Reglages::Existe("AppTest", "Settings", "MainLeft"));
    QString v;
    // Nothing has been written under this key yet, so the read reports failure; after the write
    // the same read succeeds and fills v.
    EXPECT_FALSE(Registre::Lit(RacineRegistre::UtilisateurCourant, "Software\\X", "Y", v));
    EXPECT_TRUE(Registre::Ecrit(RacineRegistre::UtilisateurCourant, "Software\\X", "Y", "z"));
    EXPECT_TRUE(Registre::Lit(RacineRegistre::UtilisateurCourant, "Software\\X", "Y", v));
    EXPECT_EQ(v, "z");
}

TEST(Twips, FifteenAPixel) {
    EXPECT_EQ(Twips::VersPixels(1500), 100);
    // Rounded to the nearest pixel: 7/15 is about 0.47 and gives 0, 8/15 is about 0.53 and gives
    // 1.
    EXPECT_EQ(Twips::VersPixels(7), 0);
    EXPECT_EQ(Twips::VersPixels(8), 1);
    EXPECT_EQ(Twips::VersPixels(-15), -1);
    EXPECT_EQ(Twips::DePixels(2), 30);
}
