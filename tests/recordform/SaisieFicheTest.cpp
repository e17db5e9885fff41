// Editing a record form: the rights of a creation or a change, the prerequisites and their
// message, the in-place box over a value with Enter to the next editable field, the number
// check, the lock of one field on its check list and switch, and a chosen colour.
#include "controls/ChampSaisie.h"
#include "controls/ControlCheckList.h"
#include "controls/ControlDate.h"
#include "controls/ControlPoint.h"
#include "controls/ControlOUINON.h"
#include "tests/recordform/FicheEssai.h"
#include "tests/support/Modales.h"
#include "tests/support/Ecran.h"

#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

namespace {

class Saisie : public Fiche {
protected:
    // The labels are numbered by widget, not by field, so the field's NoWidget has to be the
    // index.
    QLabel* Etiquette(const QString& nom) { return f.attribut.at(Attr(nom).NoWidget); }
    // The field whose label the in-place box covers.
    QString SousLaSaisie() {
        if (f.saisie_attribut->isHidden()) return QString();
        // Two steps are needed: the Tag of the box gives the label's number, and the Tag of that
        // label gives the field's number. Field numbers start at 1 and the list at 0, hence the -
        // 1.
        const int k = f.saisie_attribut->property("Tag").toInt();
        const int no = f.attribut.at(k)->property("Tag").toInt();
        return table->ListeAttribut.at(no - 1)->Nom;
    }
    // The form has to be on screen before the label is clicked; Montre returns at once when it
    // already is.
    void Clique(const QString& nom) {
        Montre();
        Ecran::Clique(Etiquette(nom));
    }
};

} // namespace

TEST_F(Saisie, AnEmptyValueFollowsCreationAndAFilledOneModification) {
    struct Cas {
        const char* nom;
        bool creable;
        bool modifiable;
        bool permis;
    };
    // Each pair sets the two rights against each other, so the case fails if the wrong one is
    // consulted: an empty value looks at Creable alone, a filled one at Modifiable alone.
    const Cas cas[] = {{"VideCreable", true, false, true},
                       {"VideFige", false, true, false},
                       {"PleinModifiable", false, true, true},
                       {"PleinFige", true, false, false}};
    for (const Cas& c : cas) {
        ClassAttribut& a = Champ(c.nom, "CHAINE");
        a.Creable = c.creable;
        a.Modifiable = c.modifiable;
    }
    // After the key come two empty values, then "x" and "y", in the order the fields were added.
    Construit("0000007\t\t\tx\ty");
    for (const Cas& c : cas) EXPECT_EQ(f.IsSaisieAutorisee(Attr(c.nom).indice), c.permis) << c.nom;
    Clique("VideFige");
    EXPECT_TRUE(f.saisie_attribut->isHidden());
    Clique("PleinModifiable");
    EXPECT_EQ(SousLaSaisie(), "PleinModifiable");
    // A refusal for lack of rights stays silent, unlike a missing prerequisite, which opens a
    // message.
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Saisie, APrerequisiteReportsTheFirstMissingFieldOnly) {
    ClassAttribut& a = Champ("A", "CHAINE");
    a.Libelle = "Alpha";
    a.AideEnLigne = "le premier";
    Champ("B", "CHAINE").Libelle = "Beta";
    // The prerequisites are field names separated by semicolons and checked in that order.
    Champ("C", "CHAINE").CreableAttrIsInitialise = "A;B";
    Champ("D", "CHAINE").CreableAttrIsInitialise = "Zorro";
    Construit("0000007\t\t\t\t");
    // Messages left by the build are dropped, so that the count of three below covers only the
    // calls of this test.
    Repondeur().Vide();
    EXPECT_FALSE(f.IsSaisieAutorisee(Attr("C").indice));
    Clique("A");
    // Typing fills A at once in the record, without leaving the box. The next check therefore gets
    // past A and reports B, whose message has no brackets because B has no help text.
    QTest::keyClicks(f.saisie_attribut, "a");
    EXPECT_FALSE(f.IsSaisieAutorisee(Attr("C").indice));
    // A name that is no field is said; the program goes on.
    EXPECT_FALSE(f.IsSaisieAutorisee(Attr("D").indice));
    const QStringList textes = Repondeur().Textes();
    ASSERT_EQ(textes.size(), 3);
    EXPECT_EQ(textes[0], "Veuillez d'abord initialiser: Alpha (le premier)");
    EXPECT_EQ(textes[1], "Veuillez d'abord initialiser: Beta");
    EXPECT_TRUE(textes[2].contains("Zorro"));
}

TEST_F(Saisie, TypedValuesGoToTheRecordAndEnterWalksTheEditableFields) {
    Champ("Nom", "CHAINE");
    // Calcul, Fige and Cache are each passed over for a different reason: computed, not
    // modifiable, not visible. Fige holds "f", so it is Modifiable that decides for it.
    Champ("Calcul", "FORMULE");
    Champ("Fige", "CHAINE").Modifiable = false;
    Champ("Cache", "CHAINE").Visible = false;
    Champ("Prix", "NUMERIQUE");
    Construit("0000007\tDupont\t\tf\tc\t1");
    // The flag is cleared after the build, so that finding it set later proves that typing set it.
    f.SetDonneesModifies(false);
    Clique("Nom");
    ASSERT_EQ(SousLaSaisie(), "Nom");
    // The selection makes the typed text replace "Dupont" instead of being added to it.
    f.saisie_attribut->selectAll();
    QTest::keyClicks(f.saisie_attribut, "Martin");
    EXPECT_EQ(f.Valeur(Attr("Nom").indice), "Martin");
    EXPECT_EQ(Etiquette("Nom")->text(), "Martin");
    EXPECT_TRUE(f.G_DonneesModifies());
    QTest::keyClick(f.saisie_attribut, Qt::Key_Return);
    ASSERT_EQ(SousLaSaisie(), "Prix");
    // The point of the keypad is the regional comma.
    f.saisie_attribut->selectAll();
    QTest::keyClicks(f.saisie_attribut, "12.5");
    EXPECT_EQ(f.Valeur(Attr("Prix").indice), "12,5");
    // Prix is the last editable field, so the move wraps round to the first one.
    QTest::keyClick(f.saisie_attribut, Qt::Key_Escape);
    EXPECT_EQ(SousLaSaisie(), "Nom");
}

// In a multi-line box Enter is a new line and Escape moves to the next editable field.
TEST_F(Saisie, EscapeInAMultiLineBoxMovesToTheNextField) {
    Champ("Notes", "TEXTE");
    Champ("Nom", "CHAINE");
    Champ("Notes2", "TEXT2");
    Champ("Ville", "CHAINE");
    Construit("0000007\tun\tDupont\tun\tParis");
    // The same two lines are stored differently by type: a TEXTE joins them with a semicolon, a
    // TEXT2 with a backslash followed by the letter n.
    const struct {
        const char* champ;
        const char* suivant;
        const char* valeur;
    } cas[] = {{"Notes", "Nom", "un;deux"}, {"Notes2", "Ville", "un\\ndeux"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.champ);
        // The one-line box is hidden at the start of each pass, since the pass before left it
        // open; otherwise the check that Enter opens nothing would fail on the second field.
        f.saisie_attribut->hide();
        QTextEdit* boite = f.texte_attribut.at(Attr(c.champ).NoWidget);
        boite->setFocus();
        boite->moveCursor(QTextCursor::End);
        QTest::keyClick(boite, Qt::Key_Return);
        QTest::keyClicks(boite, "deux");
        EXPECT_EQ(f.Valeur(Attr(c.champ).indice), c.valeur);
        EXPECT_TRUE(f.saisie_attribut->isHidden());
        QTest::keyClick(boite, Qt::Key_Escape);
        EXPECT_EQ(SousLaSaisie(), c.suivant);
        // The value is read again after the move, to show that leaving the box neither adds a line
        // nor loses one.
        EXPECT_EQ(f.Valeur(Attr(c.champ).indice), c.valeur);
    }
}

// A DATE value opens the date editor and a POINT value the point editor over its label:
// each change is the value at once, with the formulas, and the editors' last box moves on.
TEST_F(Saisie, DateAndPointValuesOpenTheirOwnEditors) {
    Champ("Livre", "DATE");
    Champ("Lieu", "POINT");
    Champ("Nom", "CHAINE");
    Construit("0000007\t05/03/26\tx=1;y=2;z=3\tDupont");
    f.SetDonneesModifies(false);
    Clique("Livre");
    ASSERT_FALSE(f.saisie_date->isHidden());
    EXPECT_TRUE(f.saisie_attribut->isHidden());
    EXPECT_EQ(f.saisie_date->pos(), Etiquette("Livre")->pos());
    EXPECT_EQ(f.saisie_date->GetDate(), "05/03/26");
    // Only the day is retyped; month and year come from the value the editor was opened with, so
    // 05/03/26 becomes 17/03/26 with no confirmation.
    f.saisie_date->JJour->selectAll();
    QTest::keyClicks(f.saisie_date->JJour, "17");
    EXPECT_EQ(f.Valeur(Attr("Livre").indice), "17/03/26");
    EXPECT_EQ(Etiquette("Livre")->text(), "17/03/26");
    EXPECT_TRUE(f.G_DonneesModifies());

    // Opening one editor closes the other, so two of them never cover the form together here.
    Clique("Lieu");
    EXPECT_TRUE(f.saisie_date->isHidden());
    ASSERT_FALSE(f.saisie_point->isHidden());
    EXPECT_EQ(f.saisie_point->GetXYZ(), "x=1;y=2;z=3");
    // Changing one coordinate rewrites the whole value and keeps the two others: y goes from 2 to
    // 8 between x=1 and z=3.
    f.saisie_point->YY->selectAll();
    QTest::keyClicks(f.saisie_point->YY, "8");
    EXPECT_EQ(f.Valeur(Attr("Lieu").indice), "x=1;y=8;z=3");
    // Escape from the last box moves on to the next editable field.
    f.saisie_point->ZZ->setFocus();
    QTest::keyClick(f.saisie_point->ZZ, Qt::Key_Escape);
    EXPECT_EQ(SousLaSaisie(), "Nom");

    // A locked form opens neither.
    f.saisie_attribut->hide();
    f.saisie_point->hide();
    f.PutVerrouille(true);
    Clique("Livre");
    EXPECT_TRUE(f.saisie_date->isHidden());
}

TEST_F(Saisie, ANumberBoxTurnsRedOnLettersAndKeepsTheValue) {
    Champ("Prix", "NUMERIQUE");
    Champ("Nom", "CHAINE");
    Construit("0000007\t7\tx");
    Clique("Prix");
    // setText brings the wrong text in one go. Typed key by key, "1" and "12" would be valid
    // numbers first and would already have replaced the 7.
    f.saisie_attribut->setText("12a");
    EXPECT_EQ(f.saisie_attribut->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(f.Valeur(Attr("Prix").indice), "7");
    // Enter does not leave a box that holds no number.
    QTest::keyClick(f.saisie_attribut, Qt::Key_Return);
    EXPECT_EQ(SousLaSaisie(), "Prix");
    // A valid number restores both the white ground and the link to the record, without reopening
    // the box.
    f.saisie_attribut->setText("12");
    EXPECT_EQ(f.saisie_attribut->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(f.Valeur(Attr("Prix").indice), "12");
}

// No field can receive the box here: A is filled but not modifiable and B is computed. The search
// must give up after one round, or it would turn for ever.
TEST_F(Saisie, EnterStopsAfterOnePassWhenNothingIsEditable) {
    Champ("A", "CHAINE").Modifiable = false;
    Champ("B", "FORMULE");
    Construit("0000007\ta\tb");
    int no = Attr("A").indice;
    f.PasseAuChampSuivant(no);
    EXPECT_TRUE(f.saisie_attribut->isHidden());
}

TEST_F(Saisie, ALockedFieldLocksItsCheckListAndSwitchAndOpensNoBox) {
    Champ("Nom", "CHAINE");
    Champ("Actif", "OUINON:OUI;NON:Oui;Non");
    Construit("0000007\tx\tOUI");
    // The lock is put on each field, not on the form, so each can be released alone: Actif is
    // freed below while Nom stays locked.
    for (const char* nom : {"Nom", "Actif"}) f.PutVerrouAttribut(Attr(nom).indice, true);
    Clique("Nom");
    EXPECT_TRUE(f.saisie_attribut->isHidden());
    // Options can hold empty slots, hence the test of the pointer before its state is read.
    for (QRadioButton* o : f.OUINON_attribut.at(0)->Options)
        EXPECT_TRUE(!o || !o->isEnabled());
    f.PutVerrouAttribut(Attr("Actif").indice, false);
    for (QRadioButton* o : f.OUINON_attribut.at(0)->Options)
        EXPECT_TRUE(!o || o->isEnabled());
}

TEST_F(Saisie, AChosenColourIsStoredAndMarksTheRecordChanged) {
    Champ("Teinte", "COULEUR");
    Construit("0000007\t0");
    f.SetDonneesModifies(false);
    QObject contexte;
    // The answer has to be prepared before the click, because the colour dialog is modal and the
    // click does not return until it closes.
    QuandModale<QColorDialog>(&contexte, [](QColorDialog& d) {
        d.setCurrentColor(QColor(255, 0, 0));
        d.accept();
    });
    Montre();
    Ecran::Clique(f.bout_couleur.at(0));
    // The colour is stored as a decimal number with red in the low byte, so pure red is 255.
    EXPECT_EQ(f.Valeur(Attr("Teinte").indice), "255");
    EXPECT_TRUE(f.G_DonneesModifies());
}

// The caption is used first and the help text when the caption is empty; C is filled and so is
// left out. The line break separates entries and does not end the last one.
TEST_F(Saisie, EmptyMandatoryFieldsAreListedByCaption) {
    ClassAttribut& a = Champ("A", "CHAINE");
    a.Obligatoire = true;
    a.Libelle = "Client";
    ClassAttribut& b = Champ("B", "CHAINE");
    b.Obligatoire = true;
    b.Libelle.clear();
    b.AideEnLigne = "la ville";
    ClassAttribut& c = Champ("C", "CHAINE");
    c.Obligatoire = true;
    Construit("0000007\t\t\trempli");
    EXPECT_EQ(f.GetChampsObligatoiresVides(), "* Client\r\n* la ville");
}
