// Style tags stored with cell values: what the writer produces and what the reader peels.
#include "grid/BalisesStyle.h"

#include <gtest/gtest.h>

namespace {

// The tag writes red first, whereas the colour number holds red in its low byte: #FF0000 is 255,
// not 0xFF0000.
const QString Rouge = QStringLiteral("<SPAN STYLE='COLOR:#FF0000'>");

// A base the tests copy and adjust: styles may be changed, and two colours are set aside for
// titles and subtotals.
ExclusionsCouleur Modifiable() {
    ExclusionsCouleur e;
    e.couleur_titres = 0x000080;
    e.couleur_ss_totaux = 0x008000;
    e.style_modifiable = true;
    return e;
}

} // namespace

TEST(BalisesStyle, WritesTheTagsOutermostFirst) {
    StyleCellule s;
    s.gras = true;
    s.couleur_texte = 255;
    s.alignement = Alignement::DroiteCentre;
    s.taille = 14;
    // The expected nesting is bold, colour, alignment, then size next to the text. Size 14 is
    // written as SIZE=3.
    EXPECT_EQ(BalisesStyle::Ecrit("12,50", false, false, s, Modifiable()),
              "<B>" + Rouge + "<P ALIGN=RIGHT><FONT SIZE=3>12,50</FONT></P></SPAN></B>");

    StyleCellule bi;
    bi.gras = bi.italique = true;
    EXPECT_EQ(BalisesStyle::Ecrit("A", false, false, bi, Modifiable()), "<B><I>A</I></B>");

    StyleCellule deux_lignes;
    deux_lignes.taille = 11;
    // The two flags choose what a line end becomes: here the two characters backslash and n, in
    // the next check a semicolon.
    EXPECT_EQ(BalisesStyle::Ecrit("a\r\nb", false, true, deux_lignes, Modifiable()), "<FONT SIZE=2>a\\nb</FONT>");
    EXPECT_EQ(BalisesStyle::Ecrit("a\r\nb", true, false, StyleCellule{}, Modifiable()), "a;b");
}

TEST(BalisesStyle, ExcludedColoursAndSizesWriteNoTag) {
    struct Cas {
        int couleur;
        bool modifiable;
    };
    // The first two colours are those set by Modifiable(). White, 0x202020 and 0 write no tag
    // either, though Modifiable() does not name them. 255 is refused only because the style is not
    // modifiable: the test above shows it written otherwise.
    for (const Cas c : {Cas{0x000080, true}, Cas{0x008000, true}, Cas{0xFFFFFF, true}, Cas{0x202020, true},
                        Cas{0, true}, Cas{255, false}}) {
        StyleCellule s;
        s.couleur_texte = c.couleur;
        ExclusionsCouleur e = Modifiable();
        e.style_modifiable = c.modifiable;
        EXPECT_EQ(BalisesStyle::Ecrit("x", false, false, s, e), "x") << c.couleur;
    }
    StyleCellule huit;
    // Size 8 and GaucheCentre have no tag, so the text comes out bare.
    huit.taille = 8;
    huit.alignement = Alignement::GaucheCentre;
    EXPECT_EQ(BalisesStyle::Ecrit("x", false, false, huit, Modifiable()), "x");
}

TEST(BalisesStyle, ReadsPairsInAnyOrderAndCase) {
    StylesBalises s;
    // Italic is outside bold here, the reverse of what the writer produces, and each pair mixes
    // cases.
    EXPECT_EQ(BalisesStyle::Lit("<i><b>A</B></I>", s), "A");
    EXPECT_TRUE(s.gras);
    EXPECT_TRUE(s.italique);
    EXPECT_FALSE(s.souligne);

    StylesBalises c;
    // Only the colour tag's opening keeps its exact case; its closing tag and the other tags may
    // vary.
    EXPECT_EQ(BalisesStyle::Lit(Rouge + "<p align=center><FONT SIZE=3>v</font></P></span>", c), "v");
    EXPECT_EQ(c.couleur_texte, 255);
    EXPECT_EQ(c.alignement, Alignement::CentreCentre);
    EXPECT_EQ(c.taille, 14);
}

TEST(BalisesStyle, ReaderLimits) {
    struct Cas {
        const char* texte;
        const char* contenu;
    };
    const Cas cas[] = {
        // Only the pair around the whole text is peeled.
        {"<B>un</B> et <B>deux</B>", "un</B> et <B>deux"},
        // The colour tag's start must be exact.
        {"<span style='color:#FF0000'>x</SPAN>", "<span style='color:#FF0000'>x</SPAN>"},
        // A colour tag with no content leaves nothing.
        {"<SPAN STYLE='COLOR:#00FF00'></SPAN>", ""},
        {"<B>", "<B>"},
        {"", ""},
    };
    for (const Cas& c : cas) {
        // A fresh style for each case, so nothing read from one text can show in the next.
        StylesBalises s;
        EXPECT_EQ(BalisesStyle::Lit(QString::fromUtf8(c.texte), s), QString::fromUtf8(c.contenu)) << c.texte;
    }
    StylesBalises vert;
    // Although the content is empty, the colour is still reported. Green is the middle byte, so
    // its number looks the same in either byte order.
    BalisesStyle::Lit("<SPAN STYLE='COLOR:#00FF00'></SPAN>", vert);
    EXPECT_EQ(vert.couleur_texte, 0x00FF00);
}

TEST(BalisesStyle, WriterAndReaderAgree) {
    StyleCellule s;
    s.souligne = s.italique = true;
    s.couleur_texte = 0x123456;
    s.alignement = Alignement::CentreCentre;
    s.taille = 11;
    // The content holds text that looks like a tag; it must come back untouched, as it is not one
    // of the style pairs.
    const QString tags = BalisesStyle::Ecrit("contenu <x>", false, false, s, Modifiable());
    StylesBalises lu;
    EXPECT_EQ(BalisesStyle::Lit(tags, lu), "contenu <x>");
    StyleCellule relu;
    // Copies what was read into a cell style. Bold was never set, so it must still be false
    // afterwards.
    lu.AppliqueA(relu);
    EXPECT_EQ(relu.souligne, true);
    EXPECT_EQ(relu.italique, true);
    EXPECT_EQ(relu.gras, false);
    EXPECT_EQ(relu.couleur_texte, 0x123456);
    EXPECT_EQ(relu.alignement, Alignement::CentreCentre);
    EXPECT_EQ(relu.taille, 11);
}

// Descriptors give the number directly, with no swap of bytes: &H000080 is 0x80. The prefix is
// read in either case, a closing & is accepted, plain decimal works too, and a text that is no
// number gives 0, the same result as black.
TEST(BalisesStyle, ColourNumbersOfDescriptors) {
    EXPECT_EQ(BalisesStyle::CouleurDeTexte("&H000080"), 0x80);
    EXPECT_EQ(BalisesStyle::CouleurDeTexte("&hFFF4BE&"), 0xFFF4BE);
    EXPECT_EQ(BalisesStyle::CouleurDeTexte("16777215"), 0xFFFFFF);
    EXPECT_EQ(BalisesStyle::CouleurDeTexte("rouge"), 0);
}
