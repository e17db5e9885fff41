/*
 * Checks that a letter survives the trip from QTextDocument to RTF source and back, and that
 * outside programs can read the result. EcritLettre builds a sample letter, RtfLettre::Ecris turns
 * it into source, and RtfLettre::Lis reads that source into a second document whose text, formats,
 * table and image are then compared. Other tests start from hand-written RTF, or from a file
 * LibreOffice converts, which is loaded through BoiteLettre::ChargeRtf. The tests find their place
 * by searching for words of the sample, so a string or number changed in EcritLettre must be
 * changed in the expectations too.
 */
#include "platform/lettre/BoiteLettre.h"
#include "platform/lettre/RtfLettre.h"
#include "tests/support/LectureExterne.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A letter with what letters use: every format the reader and writer keep.
void EcritLettre(QTextDocument& doc) {
    QTextCursor c(&doc);
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    // An empty QTextDocument already holds one block, so that block is formatted in place.
    // insertBlock here would leave a blank paragraph first, and findBlock(0) would no longer be
    // the centred title.
    c.setBlockFormat(centre);
    QTextCharFormat titre;
    titre.setFontWeight(QFont::Bold);
    titre.setFontFamilies({QStringLiteral("Liberation Serif")});
    titre.setFontPointSize(16);
    titre.setForeground(QColor(200, 0, 0));
    c.insertText(QStringLiteral("Objet : devis n° 12"), titre);

    QTextBlockFormat retrait;
    retrait.setLeftMargin(40);
    retrait.setTextIndent(20);
    retrait.setTabPositions({QTextOption::Tab(200, QTextOption::LeftTab), QTextOption::Tab(400, QTextOption::RightTab)});
    QTextCharFormat normal;
    normal.setFontPointSize(12);
    c.insertBlock(retrait, normal);
    // €, Ω and ✓ lie outside Latin-1, so an ASCII source can only carry them as escapes. € still
    // has a Windows-1252 byte (0x80); Ω and ✓ have none.
    c.insertText(QStringLiteral("Madame,\tle total\t12,50 € ; Ωmega ✓ "), normal);
    QTextCharFormat italique = normal;
    italique.setFontItalic(true);
    italique.setFontUnderline(true);
    c.insertText(QStringLiteral("souligné"), italique);
    QTextCharFormat barre = normal;
    barre.setFontStrikeOut(true);
    barre.setBackground(QColor(255, 255, 0));
    // Braces and the backslash are RTF syntax, so they come back as text only if the writer
    // escapes them.
    c.insertText(QStringLiteral(" barré {x}\\"), barre);

    QTextBlockFormat droite;
    droite.setAlignment(Qt::AlignRight);
    c.insertBlock(droite, normal);
    c.insertText(QStringLiteral("À droite"));

    QTextTableFormat tf;
    tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::FixedLength, 150)});
    QTextTable* t = c.insertTable(2, 2, tf);
    const char* cellules[] = {"Réf.", "Prix", "A12", "3,00"};
    // Row is i / 2 and column i % 2, so i = 2 puts "A12" in row 1, column 0, and i = 3 puts "3,00"
    // in row 1, column 1.
    for (int i = 0; i < 4; ++i) t->cellAt(i / 2, i % 2).firstCursorPosition().insertText(QString::fromUtf8(cellules[i]), normal);
    // The cursor must leave the table through its last cell, then step to the block behind it;
    // without that step the logo and the last page would land inside the cell holding "3,00".
    c = t->lastCursorPosition();
    c.movePosition(QTextCursor::NextBlock);

    // Pixel size (4 x 3) and display size (40 x 30) differ so that a mix-up of the two shows in
    // the round trip.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 255));
    // The image format below carries only a name; the pixels are found through the document
    // resource stored under that same URL, so both strings must match.
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("image-essai://1")), image);
    QTextImageFormat img;
    img.setName(QStringLiteral("image-essai://1"));
    img.setWidth(40);
    img.setHeight(30);
    c.insertText(QStringLiteral("Logo "), normal);
    c.insertImage(img);

    QTextBlockFormat saut;
    saut.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.insertBlock(saut, normal);
    c.insertText(QStringLiteral("Page deux"), normal);
}

QTextCharFormat FormatA(const QTextDocument& doc, const QString& texte) {
    const QTextCursor c = doc.find(texte);
    EXPECT_FALSE(c.isNull()) << texte.toStdString();
    QTextCursor d(c);
    // charFormat() describes the character before the cursor. For a match at position 0 the cursor
    // therefore goes to 1, which gives the format of the match's first character, not of whatever
    // precedes it.
    d.setPosition(c.selectionStart() + 1);
    return d.charFormat();
}

QString Fichier(const QTemporaryDir& dossier, const QString& nom, const QString& rtf) {
    const QString chemin = dossier.path() + u'/' + nom;
    QFile f(chemin);
    f.open(QIODevice::WriteOnly);
    // toLatin1 would turn a character beyond Latin-1 into '?', so the source passed in must
    // already be escaped. The QFile closes when the function returns, which puts the bytes on disk
    // before another program opens the path.
    f.write(rtf.toLatin1());
    return chemin;
}

} // namespace

TEST(RtfLettre, WhatTheWriterWritesTheReaderReads) {
    QTextDocument ecrit;
    EcritLettre(ecrit);
    const QString rtf = RtfLettre::Ecris(ecrit);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    // The two encodings give equal bytes only for pure ASCII: a raw é would be E9 in one and C3 A9
    // in the other.
    EXPECT_EQ(rtf.toLatin1(), rtf.toUtf8()) << "the source is ASCII";

    QTextDocument lu;
    const RtfLettre::Lecture l = RtfLettre::Lis(rtf, lu);
    EXPECT_FALSE(l.endommage);
    EXPECT_FALSE(l.contenu_perdu);
    EXPECT_EQ(lu.toPlainText().toStdString(), ecrit.toPlainText().toStdString());

    const QTextCharFormat titre = FormatA(lu, "Objet");
    EXPECT_EQ(titre.fontWeight(), QFont::Bold);
    EXPECT_EQ(titre.fontPointSize(), 16);
    EXPECT_EQ(titre.fontFamilies().toStringList(), QStringList{"Liberation Serif"});
    EXPECT_EQ(titre.foreground().color(), QColor(200, 0, 0));
    EXPECT_EQ(lu.findBlock(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat souligne = FormatA(lu, "souligné");
    EXPECT_TRUE(souligne.fontItalic());
    EXPECT_TRUE(souligne.fontUnderline());
    const QTextCharFormat barre = FormatA(lu, "barré");
    EXPECT_TRUE(barre.fontStrikeOut());
    EXPECT_EQ(barre.background().color(), QColor(255, 255, 0));
    EXPECT_FALSE(FormatA(lu, "Madame").fontItalic());

    const QTextBlockFormat retrait = lu.find("Madame").block().blockFormat();
    // Exact equality is meant: whatever units the source uses, 40 has to come back as 40 and not
    // as a nearby fraction.
    EXPECT_EQ(retrait.leftMargin(), 40);
    EXPECT_EQ(retrait.textIndent(), 20);
    ASSERT_EQ(retrait.tabPositions().size(), 2);
    EXPECT_EQ(retrait.tabPositions()[1].position, 400);
    EXPECT_EQ(retrait.tabPositions()[1].type, QTextOption::RightTab);
    EXPECT_EQ(lu.find("À droite").block().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    QTextTable* t = lu.find("Réf.").currentTable();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 2);
    EXPECT_EQ(t->columns(), 2);
    // Selects from the first to the last position of the cell, so stray text or an extra paragraph
    // in it would fail the comparison as well.
    QTextCursor cel = t->cellAt(1, 1).firstCursorPosition();
    cel.setPosition(t->cellAt(1, 1).lastPosition(), QTextCursor::KeepAnchor);
    EXPECT_EQ(cel.selectedText(), "3,00");
    // value(1) yields a default length of 0 when the list is too short, so a lost width fails the
    // check instead of reading out of range.
    EXPECT_EQ(t->format().columnWidthConstraints().value(1).rawValue(), 150);

    QTextCursor logo(&lu);
    // selectionEnd() is the position just before the image character; one further makes
    // charFormat() return the image's own format.
    logo.setPosition(lu.find("Logo ").selectionEnd() + 1);
    const QTextImageFormat image = logo.charFormat().toImageFormat();
    ASSERT_TRUE(image.isValid());
    EXPECT_EQ(image.width(), 40);
    EXPECT_EQ(image.height(), 30);
    // The name is taken from the document that was read, not from the sample, so the reader is
    // free to name the resource its own way.
    const QImage pixels = lu.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
    EXPECT_EQ(pixels.size(), QSize(4, 3));
    EXPECT_EQ(pixels.pixelColor(1, 1), QColor(0, 128, 255));

    EXPECT_TRUE(lu.find("Page deux").block().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    // Comparing whole sources also catches what the writer puts down but the reader drops without
    // an assertion above, such as the position of the first tab stop, 200.
    EXPECT_EQ(RtfLettre::Ecris(lu), rtf) << "a second save writes the same file";
}

TEST(RtfLettre, DamagedAndUnkeptContentIsReported) {
    // endommage stands for a broken source, perdu for a source whose content is not wholly kept in
    // the document. texte is what must still be readable in either case.
    struct Cas { const char* rtf; bool endommage; bool perdu; const char* texte; };
    const Cas cas[] = {
        {R"({\rtf1 Bonjour {\b gras)", true, false, "Bonjour gras"},
        {R"({\rtf1{\header En-t\'eate}Corps\par})", false, true, "Corps\n"},
        {R"({\rtf1{\field{\*\fldinst PAGE}{\fldrslt 1}} page})", false, true, "1 page"},
        {R"({\rtf1 Avant{\pict\wmetafile8 0102}Apr\'e8s})", false, true, "AvantAprès"},
        {R"({\rtf1\ansi\ansicpg1252{\*\unknown x}\u8364\'80 \u-3913? })", false, false, "€ \uF0B7 "},
    };
    for (const Cas& c : cas) {
        QTextDocument doc;
        const RtfLettre::Lecture l = RtfLettre::Lis(c.rtf, doc);
        EXPECT_EQ(l.endommage, c.endommage) << c.rtf;
        EXPECT_EQ(l.contenu_perdu, c.perdu) << c.rtf;
        EXPECT_EQ(doc.toPlainText(), QString::fromUtf8(c.texte).replace("\\uF0B7", QString(QChar(0xF0B7)))) << c.rtf;
    }
}

TEST(RtfLettre, OutsideReadersReadWhatTheWriterWrites) {
    QTextDocument doc;
    EcritLettre(doc);
    QTemporaryDir dossier;
    const QString fichier = Fichier(dossier, "lettre.rtf", RtfLettre::Ecris(doc));
    // Each reader is used only where it is installed. The plain text is checked on ASCII pieces,
    // and the accented letter and the euro sign through their HTML entities.
    if (LectureExterne::Present("unrtf")) {
        const QString texte = LectureExterne::ParUnrtf(fichier);
        EXPECT_TRUE(texte.contains("Objet : devis n")) << texte.toStdString();
        EXPECT_TRUE(texte.contains("A12")) << texte.toStdString();
        EXPECT_TRUE(texte.contains("Page deux")) << texte.toStdString();
        const QString html = LectureExterne::ParUnrtf(fichier, true);
        EXPECT_TRUE(html.contains("&euro;")) << html.toStdString();
        EXPECT_TRUE(html.contains("soulign&eacute;")) << html.toStdString();
    }
    if (LectureExterne::Present("soffice")) {
        const QString texte = LectureExterne::ParLibreOffice(fichier);
        // The second string runs over three character formats, so a format change that added or
        // ate a space would break it.
        for (const char* attendu : {"Objet : devis n° 12", "Madame,\tle total\t12,50 € ; Ωmega ✓ souligné barré {x}\\",
                                    "À droite", "Réf.", "3,00", "Page deux"})
            EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << "\n" << texte.toStdString();
    }
}

TEST(BoiteLettre, OpensAnRtfMadeByLibreOffice) {
    if (!LectureExterne::Present("soffice")) return;
    QTemporaryDir dossier;
    QFile html(dossier.path() + "/modele.html");
    ASSERT_TRUE(html.open(QIODevice::WriteOnly));
    html.write(R"(<html><body><p align="center"><b>Titre centré</b></p>
<p><i>Italique</i> et <span style="color:#ff0000">rouge</span> 10 €</p>
<table border="1"><tr><td>Un</td><td>Deux</td></tr><tr><td>Trois</td><td>Quatre</td></tr></table>
<p>Fin</p></body></html>)");
    html.close();
    QProcess p;
    // The profile lies in the temporary directory, which keeps this run apart from the user's own
    // LibreOffice settings and from an instance already open.
    p.start("soffice", {"-env:UserInstallation=file://" + dossier.path() + "/profil", "--headless",
                        "--infilter=HTML (StarWriter)", "--convert-to", "rtf", "--outdir", dossier.path(),
                        dossier.path() + "/modele.html"});
    // Waits up to three minutes. A conversion that ends without producing a file is caught by the
    // next open, which prints the program's error output.
    ASSERT_TRUE(p.waitForFinished(180000));
    QFile rtf(dossier.path() + "/modele.rtf");
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly)) << p.readAllStandardError().toStdString();
    BoiteLettre boite;
    int changes = 0;
    QObject::connect(&boite, &BoiteLettre::Change, [&] { ++changes; });
    // fromLatin1 maps each byte to one character, so the RTF parser gets the file's bytes
    // undecoded.
    const RtfLettre::Lecture l = boite.ChargeRtf(QString::fromLatin1(rtf.readAll()));
    EXPECT_FALSE(l.endommage);
    // Loading must signal at least once; how many times is left open.
    EXPECT_GE(changes, 1);
    const QTextDocument& doc = *boite.document();
    const QString texte = doc.toPlainText();
    for (const char* attendu : {"Titre centré", "Italique et rouge 10 €", "Un", "Quatre", "Fin"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << "\n" << texte.toStdString();
    EXPECT_EQ(FormatA(doc, "Titre").fontWeight(), QFont::Bold);
    EXPECT_EQ(doc.find("Titre").block().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(FormatA(doc, "Italique").fontItalic());
    EXPECT_EQ(FormatA(doc, "rouge").foreground().color(), QColor(255, 0, 0));
    QTextTable* t = doc.find("Trois").currentTable();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 2);
    EXPECT_EQ(t->columns(), 2);
}

TEST(RtfLettre, ALineBreakInsideAParagraphIsALineForEveryReader) {
    QTextDocument doc;
    QTextCursor c(&doc);
    // LineSeparator breaks the line without starting a new block, and toPlainText() shows it as
    // \n.
    c.insertText(QStringLiteral("ligne1") + QChar(QChar::LineSeparator) + QStringLiteral("ligne2"));
    const QString rtf = RtfLettre::Ecris(doc);
    // The source has to be checked because a new paragraph would read back as \n too. The space
    // after \line only ends the control word, so ligne2 gains no leading blank.
    EXPECT_TRUE(rtf.contains(QStringLiteral(" ligne1\\line ligne2}"))) << rtf.toStdString();

    QTextDocument relu;
    RtfLettre::Lis(rtf, relu);
    EXPECT_EQ(relu.toPlainText(), QStringLiteral("ligne1\nligne2"));

    QTemporaryDir dossier;
    const QString fichier = Fichier(dossier, "lignes.rtf", rtf);
    // Here a missing reader fails the test, where the tests above pass over it.
    for (const char* lecteur : {"unrtf", "soffice"})
        ASSERT_FALSE(QStandardPaths::findExecutable(lecteur).isEmpty()) << lecteur << " (scripts/setup.sh installs it)";
    // startsWith leaves room for whatever the reader prints after the two lines.
    EXPECT_TRUE(LectureExterne::ParUnrtf(fichier).startsWith(QStringLiteral("ligne1\nligne2")))
        << LectureExterne::ParUnrtf(fichier).toStdString();
    EXPECT_TRUE(LectureExterne::ParLibreOffice(fichier).startsWith(QStringLiteral("ligne1\nligne2")))
        << LectureExterne::ParLibreOffice(fichier).toStdString();
}

// Tables of every size read back whole, each cell in its place, one after another or at the
// end of the letter.
TEST(RtfLettre, TablesOfAnySizeReadBackCellForCell) {
    // Row i holds the table's name with i, then v with i: row 2 of "b" reads "b2" and "v2". The
    // row number in the text is what later shows a lost or shifted row.
    const auto tableau = [](int lignes, const QString& nom) {
        QString r;
        for (int i = 0; i < lignes; ++i)
            r += QStringLiteral("\\trowd\\cellx1000\\cellx3000\n\\pard\\intbl %1%2\\cell\\pard\\intbl v%2\\cell\\row\n")
                     .arg(nom)
                     .arg(i);
        return r;
    };
    const struct {
        const char* nom;
        QString rtf;
        QList<int> lignes;
    } cas[] = {
        {"one row", "{\\rtf1 Avant\\par\n" + tableau(1, "a") + "\\pard Apres}", {1}},
        {"three rows at the end", "{\\rtf1 Avant\\par\n" + tableau(3, "a") + "}", {3}},
        {"two tables", "{\\rtf1 " + tableau(2, "a") + "\\pard Entre\\par\n" + tableau(700, "b") + "\\pard Fin}", {2, 700}},
        {"rows whose cells hold paragraphs", "{\\rtf1 " + QString(tableau(4, "a")).replace("\\cell\\pard", "\\par x\\cell\\pard") + "}", {4}},
    };
    // In the last case the replacement reaches only the first cell of a row, since the second
    // \cell is followed by \row and not by \pard.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QTextDocument doc;
        RtfLettre::Lis(c.rtf, doc);
        QList<int> lignes;
        QList<QTextTable*> tables;
        // Only direct children of the root frame are counted, so a table split in two or nested in
        // another changes the list of row counts.
        for (QTextFrame* f : doc.rootFrame()->childFrames())
            if (auto* t = qobject_cast<QTextTable*>(f)) {
                lignes << t->rows();
                tables << t;
            }
        ASSERT_EQ(lignes, c.lignes);
        for (QTextTable* t : tables) {
            ASSERT_EQ(t->columns(), 2);
            // Both corners are read from the first paragraph of their cell, which leaves out the
            // added "x". With 700 rows the last cell must read "v699".
            const QString premiere = t->cellAt(0, 0).firstCursorPosition().block().text();
            const QString derniere = t->cellAt(t->rows() - 1, 1).firstCursorPosition().block().text();
            EXPECT_TRUE(premiere.endsWith('0')) << premiere.toStdString();
            EXPECT_EQ(derniere, "v" + QString::number(t->rows() - 1));
        }
    }
}
