// The preferences dialog: what it shows of the settings object, what OK stores and saves,
// the colour choice and the logo buttons.
#include "tests/support/Ecran.h"
#include "tests/support/Modales.h"
#include "DialoguesFixture.h"

#include "controls/ControlBouton.h"
#include "engine/dialogues/BoutonCouleur.h"
#include "engine/dialogues/frmPrefLogo.h"
#include "engine/dialogues/frmPreferences.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace dialogues_test;

namespace {

// The standard button of a Qt dialog, whatever its language.
QWidget* BoutonStandard(QDialog& d, QDialogButtonBox::StandardButton quel) {
    // The result is null when the dialog has no button box, and also when the box lacks that
    // button.
    auto* boutons = d.findChild<QDialogButtonBox*>();
    return boutons ? boutons->button(quel) : nullptr;
}

// Each test sets values on A(), opens the dialog, acts on its widgets and checks A() or
// Preferences.dat. Initialisation copies the settings into the widgets, so values must be set
// before Ouvre. Edits stay in the widgets until OK stores and saves them. SetUp loads the
// preferences first, so that a test's own values come on top, and offers all five logo buttons.
class Preferences : public Dialogues {
protected:
    void SetUp() override {
        Dialogues::SetUp();
        bd.ChargePreferences(A());
        A().NbLogos = 5;
    }
    void Ouvre(frmPreferences& f) {
        f.Initialisation(A());
        f.show();
        // ASSERT_TRUE needs a function that returns void, and a failure here leaves this helper,
        // not the calling test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
    }
    static void Ok(frmPreferences& f) { Ecran::Clique(f.Valider); }
};

} // namespace

TEST_F(Preferences, ShowsTheSettingsAndTheOfferedLogos) {
    A().SteAdresse = "12 rue Haute;BP 7";
    A().SteNomTaille = "14";
    // Company colours are held as text. "255" is read as the number 255, while "abc" cannot be
    // read and shows as 0.
    A().SteNomCoul = "255";
    A().SteCPCoul = "abc";
    A().Pref_BackColorTitres = 16711680;
    // -1 stands for a title colour that is not set; its button shows 0.
    A().Pref_ForeColorTitres = -1;
    A().SteNbDecMonnaie = 3;
    A().StePolice = "Verdana";
    A().NbLogos = 3;
    frmPreferences f(bd);
    Ouvre(f);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Préférences"));
    EXPECT_EQ(f.LabTitre->text(), QString::fromUtf8("Paramétrage des impressions"));
    EXPECT_EQ(f.Valider->Caption(), "OK");
    EXPECT_EQ(f.Valider->TypeBouton(), "OK");
    EXPECT_EQ(f.Annuler->Caption(), "Annuler");
    EXPECT_EQ(f.Annuler->TypeBouton(), "CANCEL");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f.Logo[i]->text(), "Logo " + QString::number(i + 1));
        EXPECT_EQ(f.Logo[i]->isVisible(), i < 3) << i;
    }
    // The address is stored on one line with ';' between its parts, and the edit box shows each
    // part on its own line. OK turns the line breaks back into ';'.
    EXPECT_EQ(f.SteAdresse->toPlainText().split('\n'), (QStringList{"12 rue Haute", "BP 7"}));
    EXPECT_EQ(f.SteNom->text(), A().SteNom);
    EXPECT_EQ(f.SteNomTaille->currentText(), "14");
    EXPECT_EQ(f.SteNomCoul->Couleur(), 255);
    EXPECT_EQ(f.SteCPCoul->Couleur(), 0);
    EXPECT_EQ(f.SteMentFact->text(), A().SteMentFact);
    EXPECT_EQ(f.SteMonnaie->text(), QString::fromUtf8("€"));
    EXPECT_EQ(f.SteNbDecMonnaie->currentText(), "3");
    EXPECT_EQ(f.StePolice->currentText(), "Verdana");
    EXPECT_EQ(f.coul_fond_titres->Couleur(), 16711680);
    EXPECT_EQ(f.coul_fore_titres->Couleur(), 0);
    EXPECT_EQ(f.SteNomTaille->count(), 10);
    EXPECT_EQ(f.SteNomTaille->toolTip(), "Taille pour l'impression");
    EXPECT_EQ(f.SteVilleCoul->toolTip(), "Couleur pour l'impression");
    EXPECT_EQ(f.LabTitre->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(f.ShapeCoord->palette().color(QPalette::Window), Couleurs::VersQColor(Look::CouleurFondTableur()));

    A().NbLogos = 0;
    A().Look = "2013";
    frmPreferences g(bd);
    Ouvre(g);
    for (QPushButton* b : g.Logo) EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(g.LabTitre->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(Preferences, OkUntouchedStoresWhatTheDialogShowsAndSaves) {
    A().SteAdresse = "12 rue Haute;BP 7";
    A().SteNbDecMonnaie = 4;
    A().SteCPCoul = "abc";
    frmPreferences f(bd);
    Ouvre(f);
    // The list does not offer 4, so nothing is selected. OK must then keep the stored 4 rather
    // than derive a number from index -1.
    EXPECT_EQ(f.SteNbDecMonnaie->currentIndex(), -1);
    Ok(f);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(A().SteAdresse, "12 rue Haute;BP 7");
    // Empty and unreadable colours become black, title colours not set become 0.
    EXPECT_EQ(A().SteNomCoul, "0");
    EXPECT_EQ(A().SteCPCoul, "0");
    EXPECT_EQ(A().SteMentFactCoul, "0");
    EXPECT_EQ(A().Pref_BackColorTitres, 0);
    EXPECT_EQ(A().Pref_ForeColorLigTitre, 0);
    // Unlike the colours, an empty size stays empty.
    EXPECT_TRUE(A().SteNomTaille.isEmpty());
    EXPECT_EQ(A().SteMentFactTaille, "10");
    EXPECT_EQ(A().SteNbDecMonnaie, 4);

    // Reading into a fresh object shows that the values reached the file and not just A().
    ClassApplication relue;
    bd.ChargePreferences(relue);
    EXPECT_EQ(relue.SteAdresse, "12 rue Haute;BP 7");
    EXPECT_EQ(relue.SteNomCoul, "0");
    EXPECT_EQ(relue.Pref_BackColorTitres, 0);
    EXPECT_EQ(relue.SteMonnaie, QString::fromUtf8("€"));
}

TEST_F(Preferences, EditedValuesAreStoredAsTyped) {
    frmPreferences f(bd);
    Ouvre(f);
    f.SteNom->setText(QString::fromUtf8("Ébénisterie Noël"));
    f.SteAdresse->setPlainText(QString::fromUtf8("Lieu-dit Les Prés\nRoute de Nîmes"));
    f.SteVilleTaille->setEditText("11");
    // Index 1 is the entry for 3 decimals, so the stored number is the entry's value and not its
    // index.
    f.SteNbDecMonnaie->setCurrentIndex(1);
    f.StePolice->setEditText("Garamond");
    f.SteMonnaie->setText("CHF");
    Ok(f);
    EXPECT_EQ(A().SteNom, QString::fromUtf8("Ébénisterie Noël"));
    EXPECT_EQ(A().SteAdresse, QString::fromUtf8("Lieu-dit Les Prés;Route de Nîmes"));
    EXPECT_EQ(A().SteVilleTaille, "11");
    EXPECT_EQ(A().SteNbDecMonnaie, 3);
    EXPECT_EQ(A().StePolice, "Garamond");
    const QByteArray fichier = Octets("Preferences.dat");
    // The line holds name, value, size and colour, separated by tabs. The size was left empty,
    // hence the two tabs together, and the unset colour was stored as 0.
    EXPECT_TRUE(fichier.contains(Ansi("STE_NOM\tÉbénisterie Noël\t\t0\r\n")));
    EXPECT_TRUE(fichier.contains(Ansi("STE_ADRESSE\tLieu-dit Les Prés;Route de Nîmes\t")));
    EXPECT_TRUE(fichier.contains("STE_MONNAIE\tCHF\r\n"));
}

TEST_F(Preferences, ColourButtonsAskTheColourDialog) {
    A().SteNomCoul = "255";
    A().Pref_ForeColorTitres = 65280;
    frmPreferences f(bd);
    Ouvre(f);

    // Cancelled: the button keeps its colour; the dialog started on it.
    QColor depart;
    QString titre;
    // The handler must be in place before the click, which returns once the dialog is closed. That
    // is also why it can write to depart and titre by reference.
    QuandModale<QColorDialog>(nullptr, [&](QColorDialog& d) {
        depart = d.currentColor();
        titre = d.windowTitle();
        Ecran::Clique(BoutonStandard(d, QDialogButtonBox::Cancel));
    });
    Ecran::Clique(f.SteNomCoul);
    EXPECT_EQ(titre, "Choisir une couleur");
    // The low byte is red, so 255 opens the dialog on pure red.
    EXPECT_EQ(depart, QColor(255, 0, 0));
    EXPECT_EQ(f.SteNomCoul->Couleur(), 255);

    // Black chosen: black.
    QuandModale<QColorDialog>(nullptr, [](QColorDialog& d) {
        d.setCurrentColor(Qt::black);
        Ecran::Clique(BoutonStandard(d, QDialogButtonBox::Ok));
    });
    Ecran::Clique(f.SteNomCoul);
    // Black is 0 and must be taken as a choice, unlike the -1 that ChoisirUneCouleur gives for a
    // cancel.
    EXPECT_EQ(f.SteNomCoul->Couleur(), 0);

    // Blue chosen for a title colour: 0x00FF0000 (red in the low byte).
    QuandModale<QColorDialog>(nullptr, [](QColorDialog& d) {
        d.setCurrentColor(QColor(0, 0, 255));
        Ecran::Clique(BoutonStandard(d, QDialogButtonBox::Ok));
    });
    Ecran::Clique(f.coul_fore_titres);
    EXPECT_EQ(f.coul_fore_titres->Couleur(), 0xFF0000);
    Ok(f);
    // The buttons' colours reach A() at OK: as text for the company fields, as a number for the
    // titles.
    EXPECT_EQ(A().SteNomCoul, "0");
    EXPECT_EQ(A().Pref_ForeColorTitres, 0xFF0000);
}

TEST_F(Preferences, CancelDropsTheChangesButNotWhatTheLogoDialogSaved) {
    A().SteNom = "Avant";
    A().NbLogos = 2;
    frmPreferences f(bd);
    Ouvre(f);
    f.SteNom->setText(QString::fromUtf8("Changé"));
    QuandModale<frmPrefLogo>(nullptr, [](frmPrefLogo& logo) {
        EXPECT_EQ(logo.windowTitle(), "Logo");
        logo.LargLogo->setText("5");
        Ecran::Clique(logo.Valider);
    });
    // Buttons count from 0 and logos from 1, so Logo[1] edits logo 2. The typed 5 reads back as
    // 189 from GetLargLogo(2) and stands in the second column of LARG_LOGO.
    Ecran::Clique(f.Logo[1]);
    Ecran::Clique(f.Annuler);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    // The new name was only in the edit box, so neither the logo dialog's save nor this Cancel
    // carried it into A().
    EXPECT_EQ(A().SteNom, "Avant");
    EXPECT_EQ(A().GetLargLogo(2), 189);
    // The logo dialog saved the object as it was before this dialog's OK.
    const QByteArray fichier = Octets("Preferences.dat");
    EXPECT_TRUE(fichier.contains("STE_NOM\tAvant\t"));
    EXPECT_TRUE(fichier.contains("LARG_LOGO\t0\t189\t0\t0\t0\r\n"));
}
