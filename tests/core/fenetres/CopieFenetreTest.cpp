/*
 * Checks that copying a window replaces the clipboard with its picture and then shows one
 * confirmation, with or without a window.
 */
#include "core/fenetres/CopieFenetre.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <gtest/gtest.h>

TEST(CopieFenetre, PutsTheImageOnTheClipboardAndConfirms) {
    QLabel fenetre("Fenêtre");
    fenetre.resize(120, 80);
    fenetre.show();
    // An earlier text is put there so that finding none afterwards proves the old content was
    // replaced, not merely joined by an image.
    QApplication::clipboard()->setText("ancien");
    Divers::CopieFenetre(&fenetre);
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    ASSERT_EQ(Repondeur().appels.size(), 1);
    const auto& d = Repondeur().Dernier().demande;
    EXPECT_EQ(d.titre, "Confirmation");
    EXPECT_EQ(d.boutons, Plateforme::Boutons::OK);
    EXPECT_EQ(d.texte, "La fenêtre a été copiée dans le presse-papier de Windows.. \r\n"
                       "Vous pouvez maintenant faire \"Coller\" dans un autre logiciel (par exemple Word ou Excel).");
}

TEST(CopieFenetre, ConfirmsEvenWithoutAWindow) {
    // With a null window the confirmation is still shown.
    Divers::CopieFenetre(nullptr);
    EXPECT_EQ(Repondeur().appels.size(), 1);
}
