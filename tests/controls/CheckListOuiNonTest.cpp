/*
 * Checks two small value editors: a row of at most six radio buttons built from a description, and
 * a tick list filled by a provider function. In both, Initialisation builds the choices, stored
 * text is then put in to select them, and the current selection is read back as text. The radio
 * row stores one tag, while the tick list joins its ticked values with ";". The provider is
 * installed for the whole class of lists rather than on one control, so it must be in place before
 * Initialisation and removed after each test.
 */
#include "controls/ControlCheckList.h"
#include "controls/ControlOUINON.h"
#include "tests/support/Ecran.h"

#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(OuiNon, DescriptionGivesTagsAndCaptions) {
    ControlOUINON o;
    // Tags stand before the colon and captions after it, matched by position. Without a colon, as
    // in "OUI;NON", each tag is its own caption.
    o.Initialisation("O;N:Oui;Non");
    EXPECT_EQ(o.Options[0]->text(), "Oui");
    EXPECT_EQ(o.Options[1]->text(), "Non");
    EXPECT_TRUE(o.Options[2]->isHidden());
    EXPECT_EQ(o.GetVal(), "");
    o.PutVal("N");
    EXPECT_TRUE(o.Options[1]->isChecked());
    EXPECT_EQ(o.GetVal(), "N");

    o.Initialisation("OUI;NON");
    EXPECT_EQ(o.Options[0]->text(), "OUI");
    // The control is reused here, and the second Initialisation drops the earlier selection of
    // "N".
    EXPECT_EQ(o.GetVal(), "");
    o.PutVal("OUI");
    EXPECT_EQ(o.GetVal(), "OUI");
}

TEST(OuiNon, RowWidthAndLimits) {
    ControlOUINON o;
    // The seventh entry has no button and is ignored.
    o.Initialisation("1;2;3;4;5;6;7:a;b;c;d;e;f;g");
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(o.Options[static_cast<size_t>(i)]->isHidden()) << i;
    // Each option 300 twips wider than its caption, 100 twips apart.
    for (int i = 1; i < 6; ++i)
        EXPECT_NEAR(o.Options[static_cast<size_t>(i)]->x(),
                    o.Options[static_cast<size_t>(i - 1)]->geometry().right() + 1 + 7, 1) << i;
    EXPECT_NEAR(o.width(), o.Options[5]->geometry().right() + 1 + 7, 1);

    // A caption without a stored value has the empty tag.
    o.Initialisation("A:x;y");
    o.PutVal("");
    EXPECT_EQ(o.GetVal(), "");
    // GetVal is also empty when nothing is selected, so this check alone shows that the untagged
    // option was chosen.
    EXPECT_TRUE(o.Options[1]->isChecked());
}

TEST(OuiNon, PutValRaisesChangeAndKeepsTheSelectionOnAnUnknownValue) {
    ControlOUINON o;
    // The spy is attached before Initialisation to show that building the buttons raises no
    // Change.
    QSignalSpy change(&o, &ControlOUINON::Change);
    o.Initialisation("O;N:Oui;Non");
    EXPECT_EQ(change.count(), 0);
    o.PutVal("O");
    EXPECT_EQ(change.count(), 1);
    // An unknown value neither clears the selection nor raises Change.
    o.PutVal("peut-être");
    EXPECT_EQ(o.GetVal(), "O");
    EXPECT_EQ(change.count(), 1);
    o.show();
    Ecran::Clique(o.Options[1]);
    EXPECT_EQ(o.GetVal(), "N");
    EXPECT_EQ(change.count(), 2);
    o.Verrouillage(true);
    EXPECT_FALSE(o.Options[0]->isEnabled());
    o.PutAideEnLigne("Réponse");
    // The help text is set on all the buttons, even the hidden sixth one of a two-option row.
    EXPECT_EQ(o.Options[5]->toolTip(), QStringLiteral("Réponse"));
    o.PutBackColor(0x00FF00);
    EXPECT_EQ(o.Options[3]->palette().color(QPalette::Window), QColor(0, 255, 0));
}

class CheckList : public ::testing::Test {
protected:
    void SetUp() override {
        // The function captures the fixture, so leaving it installed after the test would let a
        // later list call into a destroyed object.
        ControlCheckList::InstalleSource([this](const QString& t, const QString& a) {
            demandes << t + "." + a;
            return QStringList{"Rouge", "vert", "Bleu;clair"};
        });
    }
    void TearDown() override { ControlCheckList::InstalleSource(nullptr); }
    QStringList demandes;
};

TEST_F(CheckList, ValuesComeFromTheFieldAndTicksAreJoined) {
    ControlCheckList c;
    QSignalSpy modif(&c, &ControlCheckList::Modification);
    c.Initialisation("Clients", "Couleur", 3000, 1500);
    EXPECT_EQ(demandes, QStringList{"Clients.Couleur"});
    ASSERT_EQ(c.ListValeurs->count(), 3);
    EXPECT_EQ(c.size(), QSize(200, 100));
    EXPECT_EQ(c.ListValeurs->size(), QSize(200, 100));
    EXPECT_EQ(c.GetValeurs(), "");

    // The text comes back in the order of the list, not in the order given, and Jaune, which the
    // list lacks, is dropped.
    c.InitValeurs("vert;Rouge;Jaune;rouge");
    EXPECT_EQ(c.GetValeurs(), "Rouge;vert");
    c.InitValeurs("");
    EXPECT_EQ(c.GetValeurs(), "");
    // A value holding ";" comes back joined but cannot be ticked again.
    c.ListValeurs->item(2)->setCheckState(Qt::Checked);
    c.ListValeurs->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(c.GetValeurs(), "Rouge;Bleu;clair");
    // The two ticks are the only changes counted; the calls to InitValeurs stay silent.
    EXPECT_EQ(modif.count(), 2);
    // "Rouge;Bleu;clair" is split into three values, of which only Rouge matches a line, so the
    // tick on "Bleu;clair" is lost.
    c.InitValeurs(c.GetValeurs());
    EXPECT_EQ(c.GetValeurs(), "Rouge");
    EXPECT_EQ(modif.count(), 2);

    c.Verrouille(true);
    EXPECT_FALSE(c.ListValeurs->isEnabled());
    EXPECT_FALSE(c.ListValeurs->item(0)->flags() & Qt::ItemIsEditable);
}

} // namespace
