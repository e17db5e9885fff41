// What a cell shows for a stored value by column type, and what it gives back.
#include "core/modele/ClassAttribut.h"
#include "core/services/DiversFichiers.h"
#include "grid/RenduCellule.h"

#include <gtest/gtest.h>

namespace {

// Every column built here allows style changes, so a style missing from a stored value comes from
// the type or the context, not from this flag.
ClassAttribut Champ(const QString& type, bool visible = true) {
    ClassAttribut a;
    a.TypeAttr = type;
    a.Visible = visible;
    a.StyleModifiable = true;
    return a;
}

// The filler between a name and its bar, taken from the helper itself by giving it an empty pair
// and cutting off the final bar. The same Points follows "Dupont" and an empty name below, so its
// length does not depend on the name.
const QString Points = Divers::PaireAvecPointilles(QStringLiteral("|")).chopped(1);

} // namespace

TEST(RenduCellule, TextByType) {
    ContexteRendu ctx;
    struct Cas {
        const char* type;
        QString valeur;
        QString texte;
    };
    const Cas cas[] = {
        {"CHAINE", "<B>x</B>", "<B>x</B>"},  // a table without styled cells shows tags as typed
        {"NUMERIQUE", "2,50", "2,50"},
        {"INFOS:Clients", "Dupont|0000042", "Dupont" + Points + "|0000042"},
        {"INFOS:Clients", "", Points + "|"},
        {"TABLE:Lignes", "|0000014", Points + "|0000014"},
        {"LISTE:A;B", "A", ""},
        {"TEXTE", "A;B", "A\r\nB"},
        {"TEXT2", "A;B\\nC", "A;B\r\nC"},
        // Every separator a line break, at the ends and side by side too.
        {"TEXTE", ";A;;B;", "\r\nA\r\n\r\nB\r\n"},
        {"TEXTE", "", ""},
        {"TEXT2", "\\nA\\n\\n\\", "\r\nA\r\n\r\n\\"},
        {"TEXT2", "A\\\\nB", "A\\\r\nB"},
        {"TABLO:Sous", QString::fromUtf8("EnTeTe:ClE_InTeRnEóNom¦0000001óA"),
         QString::fromUtf8("EnTeTe:ClE_InTeRnE¤Nom|0000001¤A")},
        {"TABLO:Sous", QString::fromUtf8("EnTeTe:ClE_InTeRnE¤Nom|x¦y"), QString::fromUtf8("EnTeTe:ClE_InTeRnE¤Nom|x¦y")},
        {"DATE", "06/01/25", "06/01/25"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(RenduTableur::Rend(ctx, Champ(c.type), c.valeur).texte, c.texte) << c.type;
}

TEST(RenduCellule, ColoursAndPictures) {
    ContexteRendu ctx;
    ctx.dossier_vignettes = "Clients";
    // Background and ink get the same colour, so the number cannot be read over it. Text that is
    // not a number gives 1.
    const RenduCellule rouge = RenduTableur::Rend(ctx, Champ("COULEUR"), "255");
    EXPECT_EQ(rouge.fond, 255);
    EXPECT_EQ(rouge.encre, 255);
    EXPECT_EQ(RenduTableur::Rend(ctx, Champ("COULEUR"), "rouge").fond, 1);

    const RenduCellule photo = RenduTableur::Rend(ctx, Champ("PHOTO:1;2;3"), "0000042");
    // ASSERT ends the test here because the next line reads nom through the picture. That name
    // joins the context's folder and the key: "Clients" and "0000042" give
    // Clients\Photos\P0000042T.jpg.
    ASSERT_TRUE(photo.image);
    EXPECT_EQ(photo.image->nom, "Clients\\Photos\\P0000042T.jpg");
    EXPECT_EQ(photo.fond, CouleurBlanc);
    EXPECT_FALSE(RenduTableur::Rend(ctx, Champ("PHOTO:", false), "0000042").image);

    // The picture follows from the column's type, so an empty value has it too; a hidden column
    // has none.
    EXPECT_EQ(RenduTableur::Rend(ctx, Champ("INFOS:X"), "").image, ImageCellule::Cle3("main"));
    EXPECT_FALSE(RenduTableur::Rend(ctx, Champ("INFOS:X", false), "").image);
    ContexteRendu onglets = ctx;
    onglets.onglets = true;
    EXPECT_FALSE(RenduTableur::Rend(onglets, Champ("LISTE"), "").image);
    EXPECT_EQ(RenduTableur::Rend(ctx, Champ("DOCUMENT:RTF"), "1").image, ImageCellule::Cle3("lettre"));
    EXPECT_EQ(RenduTableur::Rend(ctx, Champ("HTML"), "").image, ImageCellule::Cle3("html"));
    EXPECT_EQ(RenduTableur::Rend(ctx, Champ("DESC_GRAPHIQUE"), "").image, ImageCellule::Cle3("graphique"));
    EXPECT_FALSE(RenduTableur::Rend(ctx, Champ("CHAINE"), "x").image);
}

TEST(RenduCellule, ChooserTicks) {
    ContexteRendu ctx;
    ctx.avec_style = true;
    struct Cas {
        const char* valeur;
        const char* texte;
        int encre;
        ImageCellule image;
    };
    // Tags go before the value is judged, so "<B>1</B>" counts as 1. Empty and unknown texts fall
    // back to 0 with the unticked picture, while "-" keeps its text and has no picture. White ink
    // on the white background checked below hides both the 0 and the dash.
    const Cas cas[] = {
        {"1", "1", CouleurVertCadi, ImageCellule::Cle2(ImagesCadi::Choisi)},
        {"<B>1</B>", "1", CouleurVertCadi, ImageCellule::Cle2(ImagesCadi::Choisi)},
        {"-", "-", CouleurBlanc, ImageCellule{}},
        {"", "0", CouleurBlanc, ImageCellule::Cle2(ImagesCadi::NonChoisi)},
        {"oui", "0", CouleurBlanc, ImageCellule::Cle2(ImagesCadi::NonChoisi)},
    };
    for (const Cas& c : cas) {
        const RenduCellule r = RenduTableur::Rend(ctx, Champ("CADI"), c.valeur);
        EXPECT_EQ(r.texte, c.texte) << c.valeur;
        EXPECT_EQ(r.encre, c.encre) << c.valeur;
        EXPECT_EQ(r.image, c.image) << c.valeur;
        EXPECT_EQ(r.fond, CouleurBlanc);
    }
}

TEST(RenduCellule, StyledTablesApplyTagsOnTheirColumns) {
    ContexteRendu ctx;
    ctx.avec_style = true;
    const RenduCellule gras = RenduTableur::Rend(ctx, Champ("CHAINE"), "<B>Dupont</B>");
    EXPECT_EQ(gras.texte, "Dupont");
    EXPECT_TRUE(gras.styles.gras);
    const RenduCellule paire = RenduTableur::Rend(ctx, Champ("INFOS:X"), "<I>Dupont</I>|0000042");
    EXPECT_EQ(paire.texte, "Dupont" + Points + "|0000042");
    EXPECT_TRUE(paire.styles.italique);
    const RenduCellule texte = RenduTableur::Rend(ctx, Champ("TEXTE"), "<U>a;b</U>");
    EXPECT_EQ(texte.texte, "a\r\nb");
    EXPECT_TRUE(texte.styles.souligne);
    // A TABLO value keeps its tags as plain text even in a table that applies styles.
    EXPECT_EQ(RenduTableur::Rend(ctx, Champ("TABLO:X"), "<B>x</B>").texte, "<B>x</B>");
}

TEST(RenduCellule, ReadingBackIsTheInverse) {
    ContexteLecture ctx;
    const StyleCellule aucun;
    struct Cas {
        const char* type;
        QString affiche;
        QString stocke;
    };
    // A line break is stored as a semicolon in TEXTE but as the two characters \n in TEXT2, which
    // leaves the semicolon free as ordinary text there. An empty INFOS cell is stored as the bare
    // bar, so the value keeps the form of a pair.
    const Cas cas[] = {
        {"TEXTE", "A\r\nB", "A;B"},
        {"TEXT2", "A\r\nB", "A\\nB"},
        {"INFOS:Clients", "Dupont" + Points + "|0000042", "Dupont|0000042"},
        {"INFOS:Clients", "", "|"},
        {"TABLE:Lignes", Points + "|0000014", "|0000014"},
        {"LISTE", "", ""},
        {"COULEUR", "255", "255"},
        {"CHAINE", "x", "x"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(RenduTableur::ValeurStockee(ctx, Champ(c.type), c.affiche, aucun), c.stocke) << c.type;
        EXPECT_EQ(RenduTableur::ValeurNue(Champ(c.type), c.affiche), c.stocke) << c.type;
    }
}

TEST(RenduCellule, StyledReadBack) {
    ContexteLecture ctx;
    ctx.avec_style = true;
    ctx.exclusions.style_modifiable = true;
    StyleCellule gras;
    gras.gras = true;
    EXPECT_EQ(RenduTableur::ValeurStockee(ctx, Champ("CHAINE"), "x", gras), "<B>x</B>");
    EXPECT_EQ(RenduTableur::ValeurNue(Champ("CHAINE"), "x"), "x");
    // The tags close before the bar, so the key after it is stored bare.
    EXPECT_EQ(RenduTableur::ValeurStockee(ctx, Champ("INFOS:X"), "D" + Points + "|0000001", gras), "<B>D</B>|0000001");
    for (const char* sans : {"COULEUR", "PHOTO:", "DOCUMENT:RTF", "HTML", "CLE:NNNNNNN", "TABLO:X", "CLICK_ATTR"})
        EXPECT_EQ(RenduTableur::ValeurStockee(ctx, Champ(sans), "7", gras), "7") << sans;
    // The lowest byte of the number is red, while the stored hexadecimal puts red first: 255, or
    // 0x0000FF, is written #FF0000.
    StyleCellule rouge;
    rouge.couleur_texte = 255;
    EXPECT_EQ(RenduTableur::ValeurStockee(ctx, Champ("TEXT2"), "a\r\nb", rouge),
              "<SPAN STYLE='COLOR:#FF0000'>a\\nb</SPAN>");
}

TEST(RenduCellule, PouredRowsGiveTheirStoredValuesBack) {
    ContexteLecture ctx;
    // With turbo the cells still hold stored text, so nothing is converted: the pair has no filler
    // to remove, the LISTE value is kept and existing tags are neither lost nor doubled. ValeurNue
    // receives no context and is told the same through its last argument.
    ctx.turbo = true;
    const StyleCellule aucun;
    EXPECT_EQ(RenduTableur::ValeurStockee(ctx, Champ("INFOS:X"), "Dupont|0000042", aucun), "Dupont|0000042");
    EXPECT_EQ(RenduTableur::ValeurStockee(ctx, Champ("LISTE"), "A;B", aucun), "A;B");
    EXPECT_EQ(RenduTableur::ValeurNue(Champ("INFOS:X"), "Dupont|0000042", true), "Dupont|0000042");
    ContexteLecture style = ctx;
    style.avec_style = true;
    EXPECT_EQ(RenduTableur::ValeurStockee(style, Champ("CHAINE"), "<B>x</B>", aucun), "<B>x</B>");
}

TEST(RenduCellule, MarkersAndAlignments) {
    EXPECT_EQ(RenduTableur::PrefixeMarque("TiTrE"), "TiTrE:");
    EXPECT_EQ(RenduTableur::PrefixeMarque("SePaRaTeUr"), "SePaRaTeUr:");
    EXPECT_EQ(RenduTableur::PrefixeMarque("SsToTaUx"), "SsToTaUx:");
    EXPECT_EQ(RenduTableur::PrefixeMarque("0"), "");
    // Markers must match in case, whereas the alignment below also accepts a lower-case type.
    EXPECT_EQ(RenduTableur::PrefixeMarque("titre"), "");
    EXPECT_EQ(RenduTableur::AlignementColonne("numerique"), Alignement::DroiteCentre);
    EXPECT_EQ(RenduTableur::AlignementColonne("INFO_REF_STOCK:A"), Alignement::DroiteCentre);
    EXPECT_EQ(RenduTableur::AlignementColonne("CADI"), Alignement::GaucheHaut);
    EXPECT_EQ(RenduTableur::AlignementColonne("COULEUR"), Alignement::GaucheCentre);
}
