/*
 * Checks how a mail link is built and handed to the desktop. Lien is tested alone on its encoded
 * text, then OuvreLien and OuvreMail go through the real xdg-open to a recording mail program,
 * which shows what arrives at the far end. The last test hides the programs by changing PATH and
 * expects a message to the user.
 */
#include "core/ModuleMailInternet.h"
#include "tests/support/MessagerieEssai.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Pairs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrlQuery>
#include <optional>
#include <gtest/gtest.h>

// Reserved characters typed in one part must not start another: "?cc=" in a subject becomes
// %3Fcc%3D and adds no recipient. Subject is present even when empty, while body and attachment
// appear only when given. The attachment path is wrapped in two double quotes on each side.
TEST(ModuleMailInternet, EachPartIsEncodedAlone) {
    struct Cas { const char* lien; const char* sujet; const char* corps; const char* piece; const char* attendu; };
    const Cas cas[] = {
        {"mailto:jean@exemple.fr", "", "", "", "mailto:jean@exemple.fr?Subject="},
        {"mailto:jean@exemple.fr", "Sujet du message", "", "", "mailto:jean@exemple.fr?Subject=Sujet%20du%20message"},
        {"mailto:a&b@exemple.fr?cc=x@y.fr", "s", "", "", "mailto:a%26b@exemple.fr%3Fcc%3Dx@y.fr?Subject=s"},
        {"mailto:j@e.fr", "Devis & facture ?cc=pirate@x.fr", "Bonjour,\r\nle total : 12,50 € & 3 % de remise#fin", "",
         "mailto:j@e.fr?Subject=Devis%20%26%20facture%20%3Fcc%3Dpirate%40x.fr"
         "&body=Bonjour%2C%0D%0Ale%20total%20%3A%2012%2C50%20%E2%82%AC%20%26%203%20%25%20de%20remise%23fin"},
        {"mailto:j@e.fr", "", "", "/home/léa/Devis n°1.pdf",
         "mailto:j@e.fr?Subject=&attachment=%22%22%2Fhome%2Fl%C3%A9a%2FDevis%20n%C2%B01.pdf%22%22"},
        {"https://exemple.fr/page", "x y", "", "", "https://exemple.fr/page?Subject=x%20y"},
    };
    // The fully encoded form is compared because the default form of QUrl shows some escapes
    // decoded, which would hide a difference.
    for (const Cas& c : cas)
        EXPECT_EQ(ModuleMailInternet::Lien(QString::fromUtf8(c.lien), QString::fromUtf8(c.sujet), QString::fromUtf8(c.corps),
                                           QString::fromUtf8(c.piece))
                      .toString(QUrl::FullyEncoded),
                  c.attendu)
            << c.lien << " " << c.sujet;
}

// The system's xdg-open, in private XDG folders whose mail program records the link it is
// given.
TEST(ModuleMailInternet, XdgOpenHandsTheEncodedLinkToTheMailProgram) {
    ASSERT_TRUE(Pairs::Present("xdg-open", "xdg-utils"));
    // Must exist before the link is opened, since it sets up where xdg-open finds the mail
    // program.
    MessagerieEssai messagerie;
    EXPECT_TRUE(ModuleMailInternet::OuvreLien("mailto:a&b@exemple.fr", "Devis & facture ?cc=x@y.fr", "Total : 5 €", ""));
    const auto recu = messagerie.Recu();
    // Ends the test when nothing was received, before the result is dereferenced.
    ASSERT_TRUE(recu) << "the mail program was not started";
    // The link must arrive encoded once: a second pass would turn %26 into %2526.
    EXPECT_EQ(*recu, "mailto:a%26b@exemple.fr?Subject=Devis%20%26%20facture%20%3Fcc%3Dx%40y.fr&body=Total%20%3A%205%20%E2%82%AC");
}

TEST(ModuleMailInternet, AnAttachmentPathWithSpacesReachesTheMailProgramWhole) {
    ASSERT_TRUE(Pairs::Present("xdg-open", "xdg-utils"));
    MessagerieEssai messagerie;
    // The address is given bare, without "mailto:", unlike the calls to OuvreLien.
    ModuleMailInternet::OuvreMail("jean@exemple.fr", "Devis", "", "/home/léa/Mes devis/Devis n°1.pdf");
    const auto recu = messagerie.Recu();
    ASSERT_TRUE(recu) << "the mail program was not started";
    const QUrl lien = QUrl::fromEncoded(*recu);
    // Decoding gives back the whole path with its spaces and accents, still inside its doubled
    // quotes.
    EXPECT_EQ(QUrlQuery(lien).queryItemValue("attachment", QUrl::FullyDecoded),
              QString::fromUtf8("\"\"/home/léa/Mes devis/Devis n°1.pdf\"\""));
}

TEST(ModuleMailInternet, NoWayToOpenTheLinkIsSaid) {
    const QByteArray chemin = qgetenv("PATH");
    // PATH now names a folder without xdg-open, so a lookup by name fails.
    qputenv("PATH", "/nulle-part");
    // The result is true even here; the failure shows only in the message checked below.
    EXPECT_TRUE(ModuleMailInternet::OuvreLien("mailto:a@b.fr", "", "", ""));
    // Put back before the ASSERT below, which could leave the test and keep PATH broken for the
    // following ones.
    qputenv("PATH", chemin);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Outils de messagerie non défini !!");
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
}
