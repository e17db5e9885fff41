/*
 * Checks a text buffer that searches and replaces in the visible text of a source while leaving
 * the rest of that source as it was. Charge takes RTF or plain text, Trouve and Remplace work with
 * positions in the visible text, and RemplaceTout swaps each occurrence of a keyword; Source and
 * Texte then give the two views to compare. A table of cases covers the replacements, and further
 * tests cover positions, damaged sources and a filled template read by unrtf and LibreOffice.
 */
#include "platform/texteriche/TamponTexte.h"
#include "tests/support/LectureExterne.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Cas {
    const char* nom;
    const char* source;
    // Must occur in the visible text at least once, in any letter case, since the test expects
    // RemplaceTout to return true.
    const char* cherche;
    const char* remplace;  // UTF-8
    const char* attendu;   // the source after the replacement
    // \par reads as \n, \cell as \t and \row as \n, so a row with the cells _A and 2 gives
    // "_A\t2\t\n".
    const char* visible;   // its visible text
};

const Cas Remplacements[] = {
    {"keyword split over runs keeps the first character's format",
     R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0 Cher _Ste{\b Nom}, merci.\par})", "_SteNom", "Dupont & Fils",
     R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0 Cher Dupont & Fils{\b }, merci.\par})", "Cher Dupont & Fils, merci.\n"},
    {"letter case ignored", R"({\rtf1 A _stenom B})", "_SteNom", "x", R"({\rtf1 A x B})", "A x B"},
    {"\\uN read, inserted text beyond ASCII as \\uN with its byte", R"({\rtf1\uc1 Caf\u233?_X\par})", "_X", "€",
     R"({\rtf1\uc1 Caf\u233?\u8364\'80\par})", "Café€\n"},
    {"\\'hh found and replaced", R"({\rtf1 \'e9t\'e9 _N})", "été", "hiver", R"({\rtf1 hiver _N})", "hiver _N"},
    {"a \\uN with its fallback \\'hh is one character", R"({\rtf1 a\u233\'e9b})", "éb", "Z", R"({\rtf1 aZ})", "aZ"},
    {"a control word without delimiter gets one", R"({\rtf1\b_A\b0 x})", "_A", "Bon", R"({\rtf1\b Bon\b0 x})", "Bonx"},
    {"a removed character does not let a space join a control word", R"({\rtf1 _Ste\b0Nom x})", "_SteNom", "Y",
     R"({\rtf1 Y\b0  x})", "Y x"},
    {"font, colour and style tables are not searched",
     R"({\rtf1{\fonttbl{\f0 _N;}}{\colortbl;\red0\green0\blue0;}{\stylesheet{\s1 _N;}}_N})", "_N", "v",
     R"({\rtf1{\fonttbl{\f0 _N;}}{\colortbl;\red0\green0\blue0;}{\stylesheet{\s1 _N;}}v})", "v"},
    {"destinations, pictures and headers are kept and not searched",
     R"({\rtf1{\*\generator _N;}{\header _N\par}{\pict\pngblip 5f4e}_N})", "_N", "v",
     R"({\rtf1{\*\generator _N;}{\header _N\par}{\pict\pngblip 5f4e}v})", "v"},
    {"table cells", R"({\rtf1\trowd\cellx1000\cellx2000 _A\cell _B\cell\row})", "_B", "2",
     R"({\rtf1\trowd\cellx1000\cellx2000 _A\cell 2\cell\row})", "_A\t2\t\n"},
    {"inserted text escaped", R"({\rtf1 _N})", "_N", "a{b}\\c\r\nd\te",
     R"({\rtf1 a\{b\}\\c\par d\tab e})", "a{b}\\c\nd\te"},
    {"an inserted text holding the keyword is not searched again", R"({\rtf1 _A-_a})", "_A", "[_A]",
     R"({\rtf1 [_A]-[_A]})", "[_A]-[_A]"},
    {"under \\uc0 the inserted \\uN gets its own group", R"({\rtf1\uc0 _N})", "_N", "é",
     R"({\rtf1\uc0 {\uc1\u233\'e9}})", "é"},
    {"escaped braces and backslash are text", R"({\rtf1 \{_N\}\\})", "{_N}", "x", R"({\rtf1 x\\})", "x\\"},
    {"a field's result is text, its instruction is not",
     R"({\rtf1{\field{\*\fldinst HYPERLINK "_N"}{\fldrslt _N}}})", "_N", "v",
     R"({\rtf1{\field{\*\fldinst HYPERLINK "_N"}{\fldrslt v}}})", "v"},
    {"plain text", "aa", "a", "ba", "baba", "baba"},
};

} // namespace

TEST(TamponTexte, ReplacesInTheVisibleTextKeepingTheSource) {
    for (const Cas& c : Remplacements) {
        TamponTexte t;
        t.Charge(QString::fromUtf8(c.source));
        EXPECT_TRUE(t.RemplaceTout(QString::fromUtf8(c.cherche), QString::fromUtf8(c.remplace))) << c.nom;
        // The whole source is compared, so a change outside the match fails even when the visible
        // text is right.
        EXPECT_EQ(t.Source(), QString::fromUtf8(c.attendu)) << c.nom;
        EXPECT_EQ(t.Texte(), QString::fromUtf8(c.visible)) << c.nom;
        EXPECT_FALSE(t.Endommage()) << c.nom;
    }
}

TEST(TamponTexte, FindsIgnoringCaseAndSavesAsLoaded) {
    const QString source = R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\info{\title X}}\f0\fs24 Un {\i DEUX} trois\par })";
    TamponTexte t;
    t.Charge(source);
    EXPECT_TRUE(t.EstRtf());
    EXPECT_EQ(t.Texte(), "Un DEUX trois\n");
    // Positions count visible characters only: "Un " takes 0 to 2, so DEUX starts at 3 although
    // {\i stands before it in the source. A search from 4 is already past its first letter.
    EXPECT_EQ(t.Trouve("deux"), 3);
    EXPECT_EQ(t.Trouve("deux", 4), -1);
    EXPECT_FALSE(t.RemplaceTout("quatre", "x"));
    // An empty keyword matches nothing, and a replacement that finds nothing leaves the source
    // untouched, as the comparison below shows.
    EXPECT_FALSE(t.RemplaceTout("", "x"));
    EXPECT_EQ(t.Source(), source);
    // Start 3 and length 4 cover DEUX, also in visible characters; the italic group around it
    // remains.
    t.Remplace(3, 4, "2");
    EXPECT_EQ(t.Source(), R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\info{\title X}}\f0\fs24 Un {\i 2} trois\par })");
}

TEST(TamponTexte, DamagedRtfKeepsWhatWasRead) {
    // In order: a group never closed, text after the closing brace, a \' escape with one hex
    // digit, and a lone backslash at the end. In the third the underscore must not be swallowed as
    // the second digit, or _N would not be found.
    const char* const endommages[] = {R"({\rtf1 abc _N)", R"({\rtf1 abc} _N})", R"({\rtf1 a\'e_N})", "{\\rtf1 _N\\"};
    for (const char* s : endommages) {
        TamponTexte t;
        t.Charge(s);
        EXPECT_TRUE(t.Endommage()) << s;
        EXPECT_TRUE(t.Texte().contains("_N")) << s;
        EXPECT_TRUE(t.RemplaceTout("_N", "v")) << s;
        // None of the sources has a v in its text, so finding one proves the replacement took
        // place.
        EXPECT_TRUE(t.Texte().contains("v")) << s;
    }
    TamponTexte entete;
    entete.Charge(R"({\rtf1{\header H}corps})");
    // A header is sound RTF that the visible text leaves out, so it is reported by a flag of its
    // own.
    EXPECT_TRUE(TexteRiche::Analyse(entete.Source()).contenu_non_affiche);
    EXPECT_FALSE(TexteRiche::Analyse(R"({\rtf1 corps})").contenu_non_affiche);
}

TEST(TamponTexte, OutsideReadersReadTheFilledTemplate) {
    // A template as a word processor writes one: the keywords cut by format changes.
    const QString gabarit =
        R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\froman Times New Roman;}}{\colortbl;\red255\green0\blue0;})"
        R"({\*\generator Essai;}\pard\f0\fs24 Madame _Cli{\b ent_Nom},\par)"
        R"(\trowd\cellx3000\cellx6000 R\'e9f.\cell {\cf1 _Prix}\cell\row\pard )"
        R"(Le _DATE_COURANTE.\par})";
    TamponTexte t;
    t.Charge(gabarit);
    // The keyword is cut in the template as _Cli and a bold ent_Nom. The new value brings accents,
    // braces and Ω, which all need escaping; the next two calls also differ from the template in
    // letter case.
    EXPECT_TRUE(t.RemplaceTout("_Client_Nom", "Léa Müller & fils {Ω}"));
    EXPECT_TRUE(t.RemplaceTout("_prix", "12,50 €"));
    EXPECT_TRUE(t.RemplaceTout("_date_courante", "27/12/26"));
    QTemporaryDir dossier;
    const QString fichier = dossier.path() + "/lettre.rtf";
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(t.Source().toLatin1());  // the source is ASCII: every other character is escaped
    // Closing flushes the buffered bytes, so the programs started below see the complete file.
    f.close();
    EXPECT_TRUE(t.Source().toLatin1() == t.Source().toUtf8());
    if (LectureExterne::Present("unrtf")) {
        const QString texte = LectureExterne::ParUnrtf(fichier);
        // The literal is split after \xe9 because the following a would be taken as another hex
        // digit. The text output is expected to show Ω as ?, so the character itself is checked in
        // the HTML, as is the euro sign.
        EXPECT_TRUE(texte.contains(QString::fromLatin1("Madame L\xe9""a M\xfcller & fils {?},"))) << texte.toStdString();
        EXPECT_TRUE(texte.contains("12,50 ")) << texte.toStdString();
        EXPECT_TRUE(texte.contains("Le 27/12/26.")) << texte.toStdString();
        const QString html = LectureExterne::ParUnrtf(fichier, true);
        EXPECT_TRUE(html.contains("Madame L&eacute;a M&uuml;ller &amp; fils {&Omega;}")) << html.toStdString();
        EXPECT_TRUE(html.contains("12,50 &euro;")) << html.toStdString();
    }
    if (LectureExterne::Present("soffice")) {
        const QString texte = LectureExterne::ParLibreOffice(fichier);
        EXPECT_TRUE(texte.contains("Madame Léa Müller & fils {Ω},")) << texte.toStdString();
        EXPECT_TRUE(texte.contains("Réf.")) << texte.toStdString();
        EXPECT_TRUE(texte.contains("12,50 €")) << texte.toStdString();
        EXPECT_TRUE(texte.contains("Le 27/12/26.")) << texte.toStdString();
    }
}
