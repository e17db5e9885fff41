/*
 * Exercises the letter editor from the keyboard and its buttons down to the RTF file on the disk,
 * both in its window and as a bare control. Each test works in a temporary application folder with
 * a "Documents" subfolder, where letters are named without their extension. Questions to the user
 * go to a recorder that gives prepared answers, so an answer or a dialog's handler must be set
 * before the click that needs it. What was saved or printed is read back by outside programs,
 * LibreOffice and pdftotext, so that the editor is not the only judge of its own output.
 */
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "documents/ControlLettre.h"
#include "documents/Impression.h"
#include "documents/LogiqueLettre.h"
#include "documents/frmLettre.h"
#include "core/fenetres/ImprimanteCourante.h"
#include "platform/lettre/BoiteLettre.h"
#include "tests/support/LectureExterne.h"
#include "tests/support/Modales.h"
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"
#include "tests/documents/DossierDocuments.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Types a text as the keyboard does, accented letters included.
void Tape(QWidget* w, const QString& texte) {
    // The events go straight to the widget with the character as their text and no key code, so
    // neither the keyboard layout nor the focus matters. Unlike insertPlainText, they respect a
    // read-only editor, which one of the tests relies on.
    for (const QChar c : texte) {
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &appui);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &relache);
    }
}

// The text closes with \par, so its plain form ends with a line break: "Bonjour
// Madame,\nCordialement.\n".
const char* const Lettre = R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs24 Bonjour {\b Madame},\par Cordialement.\par})";

// With its "Documents" folder.
class Lettres : public DossierDocuments {
protected:
    // This override hides the base version, which must be called by hand: it makes the temporary
    // folder current and gives its path to the application. Without it, relative names such as
    // Documents\D0000001 would point outside that folder.
    void SetUp() override {
        DossierDocuments::SetUp();
        QDir().mkpath(dossier.Local() + "/Documents");
    }
    ClassApplication appli;
};

TEST_F(Lettres, ANewLetterIsTypedSavedAndReadBackByLibreOffice) {
    frmLettre f;
    // The document does not exist yet, which is no error: the editor opens empty. The name comes
    // without its extension, and the type "RTF" in capitals leads to a file ending in .rtf.
    f.Initialisation(appli, "Documents\\D0000001", "RTF", true);
    EXPECT_EQ(f.windowTitle(), "DOCUMENT RTF");
    EXPECT_TRUE(f.Lettre->Lettre->toPlainText().isEmpty());
    f.show();
    Tape(f.Lettre->Lettre, QString::fromUtf8("Chère cliente, voici le devis n° 12 : 1 250,00 €."));
    EXPECT_TRUE(f.Lettre->G_DocumentModifie);
    Ecran::Clique(f.Enregistrer);
    EXPECT_FALSE(f.Lettre->G_DocumentModifie);
    const QString fichier = dossier.Local() + "/Documents/D0000001.rtf";
    ASSERT_TRUE(QFile::exists(fichier));
    ASSERT_TRUE(LectureExterne::Present("soffice")) << "LibreOffice est nécessaire";
    EXPECT_EQ(LectureExterne::ParLibreOffice(fichier).trimmed(),
              QString::fromUtf8("Chère cliente, voici le devis n° 12 : 1 250,00 €."));
    f.close();
    // Saving cleared the modified flag, so closing the window asks nothing.
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
}

// Shift+Enter typed in the letter breaks the line inside the paragraph: saved, LibreOffice
// reads the two lines apart, not run together.
TEST_F(Lettres, AShiftEnterTypedIsALineBreakForLibreOffice) {
    frmLettre f;
    f.Initialisation(appli, "Documents\\D0000004", "RTF", true);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
    BoiteLettre* boite = f.Lettre->Lettre;
    Ecran::Clique(boite);
    Tape(boite, "ligne1");
    QTest::keyClick(boite, Qt::Key_Return, Qt::ShiftModifier);
    Tape(boite, "ligne2");
    QTest::keyClick(boite, Qt::Key_Return);
    Tape(boite, QString::fromUtf8("après"));
    // The raw text is needed here: toPlainText turns both the line separator and the end of a
    // paragraph into "\n", so it could not tell Shift+Enter from Enter.
    EXPECT_TRUE(boite->document()->toRawText().contains(QString("ligne1") + QChar(QChar::LineSeparator) + "ligne2"));
    Ecran::Clique(f.Enregistrer);
    const QString fichier = dossier.Local() + "/Documents/D0000004.rtf";
    ASSERT_TRUE(QFile::exists(fichier));
    // In RTF, \line breaks the line inside a paragraph, while \par ends it. The Enter typed after
    // "ligne2" is the paragraph end.
    EXPECT_TRUE(Lit("Documents\\D0000004.rtf").contains("ligne1\\line ligne2")) << Lit("Documents\\D0000004.rtf").toStdString();
    ASSERT_TRUE(LectureExterne::Present("soffice")) << "LibreOffice est nécessaire";
    EXPECT_EQ(LectureExterne::ParLibreOffice(fichier).trimmed(), QString::fromUtf8("ligne1\nligne2\naprès"));
    f.close();
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
}

TEST_F(Lettres, ClosingAfterTypingAsksAndCancelKeepsTheWindow) {
    Ecrit("Documents/D0000002.rtf", Lettre);
    frmLettre f;
    f.Initialisation(appli, "Documents\\D0000002", "RTF", true);
    EXPECT_EQ(f.Lettre->Lettre->toPlainText(), "Bonjour Madame,\nCordialement.\n");
    f.show();
    Tape(f.Lettre->Lettre, "X");
    struct Cas { Plateforme::Reponse reponse; bool ouverte; bool ecrit; };
    // Both answers are given in the same window, in this order. Annuler leaves it open with the
    // typed X still unsaved, so the second click on Quitter asks again, and Oui then writes the
    // file and closes.
    for (const Cas& c : {Cas{Plateforme::Reponse::Annuler, true, false}, Cas{Plateforme::Reponse::Oui, false, true}}) {
        Repondeur().Vide();
        Repondeur().Repondra(c.reponse);
        Ecran::Clique(f.Quitter);
        ASSERT_EQ(Repondeur().appels.size(), 1);
        EXPECT_EQ(Repondeur().Dernier().demande.texte, "Sauvegarder les modifications ?");
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Confirmation");
        EXPECT_EQ(Repondeur().Dernier().demande.boutons, Plateforme::Boutons::OuiNonAnnuler);
        EXPECT_EQ(f.isVisible(), c.ouverte);
        EXPECT_EQ(Lit("Documents\\D0000002.rtf").contains("X"), c.ecrit);
    }
}

TEST_F(Lettres, AReadOnlyLetterCanNeitherChangeNorBeSaved) {
    Ecrit("Documents/D0000003.rtf", Lettre);
    frmLettre f;
    f.Initialisation(appli, "Documents\\D0000003", "RTF", false, true);
    f.show();
    EXPECT_FALSE(f.Lettre->Choisir->isVisible());
    EXPECT_FALSE(f.Lettre->Effacer->isVisible());
    EXPECT_TRUE(f.Lettre->Lettre->isReadOnly());
    // The editor ignores the typed key, so the flag stays down. SaveDocument refuses as well, and
    // the file must be unchanged to the last character.
    Tape(f.Lettre->Lettre, "X");
    EXPECT_FALSE(f.Lettre->G_DocumentModifie);
    EXPECT_FALSE(f.Lettre->SaveDocument());
    EXPECT_EQ(Lit("Documents\\D0000003.rtf"), Lettre);
    // A letter that is only not Modifiable keeps its text editable.
    f.Initialisation(appli, "Documents\\D0000003", "RTF", false, false);
    EXPECT_FALSE(f.Lettre->Lettre->isReadOnly());
    EXPECT_FALSE(f.Lettre->Choisir->isVisible());
}

TEST_F(Lettres, EraseChooseAndItsOwnFile) {
    Ecrit("Documents/D0000004.rtf", Lettre);
    Ecrit("autre.RTF", R"({\rtf1 Autre lettre\par})");
    Ecrit("notes.txt", "texte");
    ControlLettre c;
    c.Initialisation(appli, "Documents\\D0000004", "rtf", true);
    c.show();
    // Choosing: an ".RTF" replaces the letter, a ".txt" and the letter's own file do not.
    struct Choix { QString fichier; const char* texte_apres; };
    // The refused choices come first, while the original letter is still shown, so its text proves
    // that they had no effect. Only the last one replaces it, and its capital .RTF shows that the
    // extension is compared without regard to case.
    const Choix choix[] = {{dossier.Programme() + "\\notes.txt", "Bonjour Madame,\nCordialement.\n"},
                           {dossier.Programme() + "\\Documents\\D0000004.rtf", "Bonjour Madame,\nCordialement.\n"},
                           {dossier.Programme() + "\\autre.RTF", "Autre lettre\n"}};
    for (const Choix& ch : choix) {
        EXPECT_EQ(LogiqueLettre::ChoixAcceptable(ch.fichier, "Documents\\D0000004", "rtf"),
                  ch.fichier.endsWith("autre.RTF"));
        // Armed before the click, because the file dialog is modal: the click does not return
        // until the dialog is closed, so nothing placed after it could answer.
        QuandModale<QFileDialog>(&c, [&](QFileDialog& d) {
            d.selectFile(Disque::Local(ch.fichier));
            QMetaObject::invokeMethod(&d, "accept");
        });
        Ecran::Clique(c.Choisir);
        EXPECT_EQ(c.Lettre->toPlainText(), ch.texte_apres) << ch.fichier.toStdString();
        // Choosing the letter's own file is the risky case: copying a file onto itself could empty
        // it. The check runs after each choice.
        EXPECT_FALSE(Lit("Documents\\D0000004.rtf").isEmpty());
    }
    // Matching extensions are not enough: a .docx for a "docx" document is refused too.
    EXPECT_FALSE(LogiqueLettre::ChoixAcceptable("x.docx", "Documents\\D0000004", "docx"));

    // Erasing: No keeps the file, Yes deletes it and leaves the text shown.
    Repondeur().Repondra(Plateforme::Reponse::Non);
    Ecran::Clique(c.Effacer);
    EXPECT_TRUE(QFile::exists(dossier.Local() + "/Documents/D0000004.rtf"));
    Repondeur().Repondra(Plateforme::Reponse::Oui);
    Ecran::Clique(c.Effacer);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Effacer le document ?");
    EXPECT_FALSE(QFile::exists(dossier.Local() + "/Documents/D0000004.rtf"));
    // Only the file goes. The text on the screen stays, so an erased letter is still in front of
    // the user.
    EXPECT_EQ(c.Lettre->toPlainText(), "Autre lettre\n");
}

TEST_F(Lettres, AnotherTypeShowsOnlyItsOpenButton) {
    Ecrit("Documents/D0000005.doc", "x");
    // D0000005.doc was just written and D0000006.doc does not exist. The window is the same small
    // one for both, and only the button's enabled state tells them apart.
    for (const char* nom : {"D0000005", "D0000006"}) {
        frmLettre f;
        f.Initialisation(appli, QString("Documents\\") + nom, "DOC", true);
        f.show();
        EXPECT_EQ(f.size(), QSize(150, 105));
        EXPECT_FALSE(f.Enregistrer->isVisible());
        EXPECT_FALSE(f.Imprimer->isVisible());
        EXPECT_FALSE(f.Quitter->isVisible());
        EXPECT_FALSE(f.Lettre->Lettre->isVisible());
        EXPECT_EQ(f.Lettre->Modifier->isEnabled(), QString(nom) == "D0000005");
    }
}

TEST_F(Lettres, AFailedSaveSaysSoAndKeepsTheFlag) {
    Ecrit("Documents/D0000007.rtf", Lettre);
    ControlLettre c;
    c.Initialisation(appli, "Documents\\D0000007", "rtf", true);
    c.Lettre->insertPlainText("X");
    ASSERT_TRUE(c.G_DocumentModifie);
    // The folder is gone and a file stands in its place: nothing can be written there.
    QDir(dossier.Local() + "/Documents").removeRecursively();
    Ecrit("Documents", "fichier");
    EXPECT_FALSE(c.SaveDocument());
    // The flag must stay up after a failure, or the unsaved text would pass for saved.
    EXPECT_TRUE(c.G_DocumentModifie);
    ASSERT_FALSE(Repondeur().appels.isEmpty());
    const QString texte = Repondeur().Dernier().demande.texte;
    EXPECT_TRUE(texte.startsWith(QString::fromUtf8("Erreur lors de l'écriture du fichier: "))) << texte.toStdString();
    EXPECT_TRUE(texte.endsWith("\\Documents\\D0000007.rtf")) << texte.toStdString();
}

TEST_F(Lettres, DamagedOrUnkeptContentIsSavedOverOnlyWhenTheUserAgrees) {
    // The editor does not keep a page header, so saving would lose it. Nothing is said on opening,
    // since reading does no harm; the question comes with each save: Non leaves the file as it
    // was, Oui writes it without the header.
    Ecrit("Documents/D0000008.rtf", R"({\rtf1{\header En-tete}Corps\par})");
    ControlLettre c;
    c.Initialisation(appli, "Documents\\D0000008", "rtf", true);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    c.Lettre->insertPlainText("X");
    Repondeur().Repondra(Plateforme::Reponse::Non);
    EXPECT_FALSE(c.SaveDocument());
    EXPECT_TRUE(Lit("Documents\\D0000008.rtf").contains("header"));
    Repondeur().Repondra(Plateforme::Reponse::Oui);
    EXPECT_TRUE(c.SaveDocument());
    EXPECT_EQ(Repondeur().appels.size(), 2);
    EXPECT_FALSE(Lit("Documents\\D0000008.rtf").contains("header"));

    Repondeur().Vide();
    // The text stops in the middle of an escape, \'e where two hexadecimal digits are due, with
    // two groups still open. The message comes on opening this time, and what precedes the damage,
    // "Coup", is still shown.
    Ecrit("Documents/D0000009.rtf", R"({\rtf1 Coup{\b\'e)");
    c.Initialisation(appli, "Documents\\D0000009", "rtf", true);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte,
              QString::fromUtf8("Le document est endommagé : seul ce qui a pu être lu est affiché."));
    EXPECT_TRUE(c.Lettre->toPlainText().startsWith("Coup"));
}

TEST_F(Lettres, PrintingWithoutAPrinterOrWithTheDialogCancelledPrintsNothing) {
    Ecrit("Documents/D0000010.rtf", Lettre);
    ControlLettre c;
    c.Initialisation(appli, "Documents\\D0000010", "rtf", true);
    // The path taken depends on the machine. Without a default printer, both ways of printing,
    // with and without the dialog, are refused with a message; with one, the dialog is cancelled,
    // and that too must count as not printed.
    if (ImprimanteCourante::Nom().isEmpty()) {
        EXPECT_FALSE(c.Imprimer(true));
        EXPECT_FALSE(c.Imprimer(false));
        ASSERT_EQ(Repondeur().appels.size(), 2);
        EXPECT_EQ(Repondeur().Dernier().demande.texte, "L'imprimante n'est pas disponible !!");
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    } else {
        QuandModale<QPrintDialog>(&c, [](QPrintDialog& d) { d.reject(); });
        EXPECT_FALSE(c.Imprimer(true));
    }
}

TEST_F(Lettres, AMailingAsksBeforeLeavingALetterAndPrintsItsLettersInOrder) {
    QStringList mailing;
    for (int i = 1; i <= 3; ++i) {
        Ecrit(QString("Documents/M%1.rtf").arg(i), QString(R"({\rtf1 Lettre num\'e9ro %1\par})").arg(i));
        mailing << QString("Documents\\M%1").arg(i);
    }
    frmLettre f;
    // The first letter is opened on its own, then the list is given. The scroll bar counts from 1,
    // so position n shows mailing[n - 1]: its maximum is 3 for three letters, and 2 shows M2.
    f.Initialisation(appli, mailing[0], "RTF", false);
    f.InitListeMailing(mailing);
    f.show();
    EXPECT_TRUE(f.ScrollMailing->isVisible());
    EXPECT_EQ(f.LabMailing->text(), "MAILING: 3");
    EXPECT_EQ(f.ScrollMailing->maximum(), 3);

    f.Lettre->Lettre->insertPlainText("X");
    Repondeur().Repondra(Plateforme::Reponse::Annuler);
    f.ScrollMailing->setValue(2);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Sauvegarder les modifications ?");
    // The bar had already moved to 2 when the question came up, so a cancel has to put it back to
    // 1. Otherwise it would point to a letter other than the one shown.
    EXPECT_EQ(f.ScrollMailing->value(), 1);
    EXPECT_TRUE(f.Lettre->Lettre->toPlainText().contains("X"));
    Repondeur().Repondra(Plateforme::Reponse::Non);
    f.ScrollMailing->setValue(2);
    EXPECT_EQ(f.Lettre->Lettre->toPlainText(), QString::fromUtf8("Lettre numéro 2\n"));

    // Each letter goes to the default printer: here, one PDF file each.
    QStringList pdfs;
    // Must come before the click on Imprimer: from then on each letter gets its own printer,
    // writing impression1.pdf, impression2.pdf and so on, and pdfs lists them in printing order.
    // TearDown takes it away again.
    ImprimeEnPdf(pdfs);
    Ecran::Clique(f.Imprimer);
    ASSERT_EQ(pdfs.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QProcess texte;
        // The "-" sends the text to the standard output instead of a file. The number found in
        // each PDF proves the order of the letters, not just their count.
        texte.start("pdftotext", {pdfs[i], "-"});
        ASSERT_TRUE(texte.waitForFinished(30000));
        EXPECT_EQ(QString::fromUtf8(texte.readAllStandardOutput()).trimmed(), QString::fromUtf8("Lettre numéro %1").arg(i + 1));
    }
    // Printing goes through the letters in the window itself, so it ends with the last one shown
    // and the scroll bar on 3, not back on the letter the user was reading.
    EXPECT_EQ(f.Lettre->Lettre->toPlainText(), QString::fromUtf8("Lettre numéro 3\n"));
    EXPECT_EQ(f.ScrollMailing->value(), 3);
}

} // namespace
