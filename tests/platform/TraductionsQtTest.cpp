// Qt's own dialogs speak French once the programs have loaded Qt's translations.
#include "platform/fenetres/TraductionsQt.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList Textes(const QWidget& w) {
    QStringList t;
    for (const auto* b : w.findChildren<QAbstractButton*>()) t << QString(b->text()).remove('&');
    for (const auto* l : w.findChildren<QLabel*>()) t << QString(l->text()).remove('&');
    return t;
}

TEST(TraductionsQt, TheColourFileAndPrintDialogsSpeakFrench) {
    ASSERT_TRUE(Plateforme::ChargeTraductionsQt());
    // A second call installs nothing more.
    EXPECT_TRUE(Plateforme::ChargeTraductionsQt());
    QColorDialog couleurs;
    const QStringList textes = Textes(couleurs);
    EXPECT_TRUE(textes.contains("Annuler")) << textes.join(" | ").toStdString();
    for (const char* anglais : {"Cancel", "Basic colors", "Pick Screen Color", "Custom colors"})
        EXPECT_FALSE(textes.contains(anglais)) << anglais;
    // The file dialog's overwrite question, the print and page set-up dialogs.
    struct Cas {
        const char* contexte;
        const char* source;
    };
    for (const Cas& c : {Cas{"QFileDialog", "%1 already exists.\nDo you want to replace it?"},
                         Cas{"QPrintDialog", "Print"},
                         Cas{"QPageSetupWidget", "Margins"}, Cas{"QPlatformTheme", "Cancel"}}) {
        const QString traduit = QCoreApplication::translate(c.contexte, c.source);
        EXPECT_NE(traduit, QString::fromUtf8(c.source)) << c.contexte << " " << c.source;
    }
}

} // namespace
