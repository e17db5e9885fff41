// Template keywords: the longest keyword wins at a place, letter case is ignored, inserted
// texts are not searched again, RTF receives escaped text or raw pictures; company styling.
#include "grid/MotsClesGabarit.h"
#include "platform/texteriche/TamponTexte.h"

#include <gtest/gtest.h>

namespace {

using MotsClesGabarit::Remplacements;

// Checks keyword replacement in plain, page and RTF templates by loading each one into a new
// TamponTexte, applying one shared Remplacements and comparing the resulting source exactly. It
// also covers the HTML span made from size, colour and font strings. The presence index is asked
// directly, with no replacement made.
struct Cas {
    const char* modele;
    const char* attendu;
};

TEST(MotsClesGabarit, TheLongestKeywordWinsAndCaseIsIgnored) {
    Remplacements r;
    // Shorter keywords are added before the longer ones they begin, so the order of adding cannot
    // explain the result.
    r.Ajoute("_Date_C", "27/12/26");
    r.Ajoute("_PRIX", "10");
    r.Ajoute("_PRIX_TTC", "12");
    r.Ajoute("_DATE_COMMANDE", "01/02/25");
    r.Ajoute("_Nom", "_Nom et _PRIX");
    r.Ajoute("[€]", "EUR");
    const Cas cas[] = {
        {"_PRIX_TTC / _prix", "12 / 10"},
        {"_DATE_COMMANDE _date_c", "01/02/25 27/12/26"},
        {"_PRIXTTC", "10TTC"},
        {"client _nom.", "client _Nom et _PRIX."},
        {"12 [€]", "12 EUR"},
        {"rien", "rien"},
    };
    for (const Cas& c : cas) {
        TamponTexte t;
        t.ChargeTexte(QString::fromUtf8(c.modele));
        r.Applique(t);
        EXPECT_EQ(t.Source(), QString::fromUtf8(c.attendu)) << c.modele;
    }
}

TEST(MotsClesGabarit, OnAPageAKeywordInsideANameStays) {
    Remplacements r;
    r.Ajoute("_PA", "560,00");
    r.Ajoute("_JS_Ref", "P\\'1");
    const Cas cas[] = {
        {"put_panier('_JS_Ref') _PA", "put_panier('P\\'1') 560,00"},
        {"x=_PA;y=2_PA", "x=560,00;y=2_PA"},
    };
    for (const Cas& c : cas) {
        TamponTexte t;
        t.ChargeTexte(QString::fromUtf8(c.modele));
        // With false, a keyword right after a letter or digit stays: put_panier and 2_PA are kept,
        // while =_PA is replaced.
        r.Applique(t, false);
        EXPECT_EQ(t.Source(), QString::fromUtf8(c.attendu)) << c.modele;
    }
    TamponTexte t;
    t.ChargeTexte("put_panier");
    r.Applique(t);
    EXPECT_EQ(t.Source(), "put560,00nier");
}

TEST(MotsClesGabarit, AnRtfTemplateGetsEscapedTextAndRawPictures) {
    Remplacements r;
    r.Ajoute("_Nom", QString::fromUtf8("Hôtel {du} Lac\\"));
    r.Ajoute("_Logo", "{\\pict\\jpegblip 00}", true);
    TamponTexte t;
    t.Charge("{\\rtf1\\ansi \\b _Nom\\b0  _Logo}");
    EXPECT_EQ(r.Applique(t), 2);
    // ô is U+00F4, written as its decimal number 244 followed by the byte f4 for readers without
    // Unicode.
    EXPECT_EQ(t.Source(), "{\\rtf1\\ansi \\b H\\u244\\'f4tel \\{du\\} Lac\\\\\\b0  {\\pict\\jpegblip 00}}");
    EXPECT_FALSE(t.Endommage());
}

TEST(MotsClesGabarit, CompanyTextIsStyledOnlyByNumbers) {
    // The number holds red in its low byte: 255 gives #FF0000 and 16711680 gives #0000FF. 16777216
    // exceeds 24 bits, so the text comes back bare; an empty size drops the colour too.
    struct C {
        const char* taille;
        const char* couleur;
        const char* police;
        const char* attendu;
    } cas[] = {
        {"12", "255", "Arial",
         "<span style='font-family: Arial; font-size: 12 px; color:#FF0000;' color='#FF0000'>X</span>"},
        {"12", "16711680", "", "<span style='font-size: 12 px; color:#0000FF;' color='#0000FF'>X</span>"},
        {"", "255", "Arial", "<span style='font-family: Arial;'>X</span>"},
        {"12", "16777216", "", "X"},
        {"a", "0", "", "X"},
    };
    for (const C& c : cas)
        EXPECT_EQ(MotsClesGabarit::SpanPolice("X", c.taille, c.couleur, c.police), c.attendu) << c.taille << c.couleur;
}

TEST(MotsClesGabarit, ThePresenceIndexKnowsFiveCharacterPrefixes) {
    const MotsClesGabarit::IndexPresence index("a _SteNom b _pri");
    EXPECT_TRUE(index.Present("_STENOM_LONG"));
    EXPECT_FALSE(index.Present("_SteVille"));
    // True only means "perhaps": _ID is shorter than five characters, %L_Date has no leading
    // underscore, and neither is in the text.
    EXPECT_TRUE(index.Present("_ID"));
    EXPECT_TRUE(index.Present("%L_Date"));
    EXPECT_FALSE(index.Present("_PRIX"));
}

} // namespace
