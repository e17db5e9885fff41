/*
 * Turns RTF into a QTextDocument and back. Reading goes token by token: an opening brace saves the
 * whole formatting state, the closing one restores it, and a word changes the state or moves the
 * text along. Characters gather in a waiting string that has to be written before the format or
 * the place of insertion changes, so the order of the flushes matters throughout. Tables are
 * opened, grown and left when content arrives, according to the paragraph's table mark. Writing
 * makes the body first, since the font and colour tables of the header are filled on the way.
 */
#include "platform/lettre/RtfLettre.h"

#include "platform/texteriche/AnalyseRtf.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace RtfLettre {

namespace {

using TexteRiche::Jeton;

// Twips (1/1440 inch) and the document's pixels (1/96 inch).
constexpr double TwipsParPixel = 15.0;
// The rows a table of a letter gets at most at once while it is read.
constexpr int LignesParAjout = 512;
// 1440 twips give 96 pixels. The result keeps its fraction, so that 100 twips read as 6.67 pixels
// are written back as 100.
qreal VersPixels(int twips) { return twips / TwipsParPixel; }
// Rounded to the nearest twip, not cut: a product a hair under a whole number would otherwise lose
// one twip at each reading and writing.
int VersTwips(qreal pixels) { return int(std::lround(pixels * TwipsParPixel)); }

// Where the characters of the current group go. It is part of the saved state, so a nested group
// starts with its parent's destination: what lies inside a hidden group stays hidden.
enum class Destination { Texte, Polices, Couleurs, Image, Masquee };

// Sizes are in half points: 24 is 12 points. Colour 0 means none was chosen, and font -1 means the
// default font number.
struct Caracteres {
    bool gras = false, italique = false, souligne = false, barre = false;
    int police = -1;
    int demi_points = 24;
    int couleur = 0, fond = 0;
};

// Measures are in twips as read, turned into pixels when FormatParagraphe builds the block format.
struct Paragraphe {
    Qt::Alignment alignement = Qt::AlignLeft;
    int gauche = 0, droite = 0, premiere = 0, avant = 0, apres = 0;
    QList<QTextOption::Tab> tabulations;
    QTextOption::TabType prochaine_tab = QTextOption::LeftTab;
    bool dans_tableau = false;
};

// What a brace saves and restores. Anything that must outlive a group, such as a pending page
// break or the open table, is kept in Lecteur instead.
struct Etat {
    Destination destination = Destination::Texte;
    Caracteres car;
    Paragraphe par;
    int uc = 1;
};

// Reads one RTF text into one document. It holds references to both, so they must outlive it, and
// its tables and counters are never reset: one object serves one reading.
class Lecteur {
public:
    Lecteur(const QString& rtf, QTextDocument& doc) : m_rtf(rtf), m_doc(doc), m_curseur(&doc) {}

    Lecture Lis() {
        // A separate pass over the text gives the two warnings; FinImage can still raise
        // contenu_perdu later for a picture it cannot read.
        const TexteRiche::AnalyseRtf analyse = TexteRiche::Analyse(m_rtf);
        m_lecture.endommage = analyse.endommage;
        m_lecture.contenu_perdu = analyse.contenu_non_affiche;
        m_doc.clear();
        m_curseur = QTextCursor(&m_doc);
        TexteRiche::LexiqueRtf lex(m_rtf);
        m_lex = &lex;
        QList<Etat> pile;
        bool debut_groupe = false, etoile = false;
        for (Jeton j = lex.Suivant(); j.genre != Jeton::Fin; j = lex.Suivant()) {
            // Both flags hold for a single token: they are copied, then lowered, so that "first in
            // the group" and "just after the star" are true of the very next token and no later
            // one.
            const bool premier = debut_groupe;
            debut_groupe = false;
            const bool apres_etoile = etoile;
            etoile = false;
            switch (j.genre) {
            case Jeton::Ouvre:
                // The waiting text belongs to the format in force here, so it is written before
                // the group can change it.
                Vide();
                pile.append(m_e);
                debut_groupe = true;
                break;
            case Jeton::Ferme:
                Vide();
                // Must come before the state is taken back from the stack: afterwards the
                // destination would be the parent's and the picture would never be inserted.
                if (m_e.destination == Destination::Image) FinImage();
                // A closing brace too many finds the stack empty and leaves the state as it is.
                if (!pile.isEmpty()) {
                    const Destination d = m_e.destination;
                    m_e = pile.takeLast();
                    // Ends a font entry whose group closes without a semicolon. After a semicolon
                    // the name is already empty and the call adds nothing. A hidden group nested
                    // in the entry does not end it, its own destination being another.
                    if (d == Destination::Polices && m_e.destination == Destination::Polices) FinPolice();
                }
                break;
            case Jeton::Caractere:
                Caractere(j.c);
                break;
            case Jeton::Octet:
                // Bytes are decoded in the text and in font names; elsewhere they carry nothing
                // the reader uses.
                if (m_e.destination == Destination::Texte || m_e.destination == Destination::Polices) {
                    const QString t = m_decodeur.decode(QByteArray(1, char(j.param)));
                    Caractere(t.isEmpty() ? QChar(u'?') : t[0]);
                }
                break;
            case Jeton::Symbole:
                if (j.c == u'*') {
                    // The star marks a group as optional when it comes right after the opening
                    // brace; in any other place it is ignored.
                    if (premier) etoile = true;
                } else if (j.c == u'~') {
                    Caractere(QChar(0x00A0));
                } else if (j.c == u'\r' || j.c == u'\n') {
                    // A backslash before a line break is another way to write "\par".
                    Paragraphe();
                } else if (const QChar v = TexteRiche::SymboleVisible(j); !v.isNull()) {
                    Caractere(v);
                }
                break;
            case Jeton::Mot:
                // An optional group is hidden whole, except the one that wraps a picture, whose
                // inner group is then read as usual.
                if (apres_etoile && j.mot != QLatin1String("shppict")) {
                    m_e.destination = Destination::Masquee;
                    break;
                }
                if (j.mot == QLatin1String("bin") && j.a_param) {
                    // Raw data follows this word and could hold braces or backslashes. It is
                    // jumped here, ahead of Mot, so that it is jumped in hidden groups too.
                    lex.Saute(j.param);
                    break;
                }
                if (j.mot == QLatin1String("u") && j.a_param) {
                    lex.SauteRepli(m_e.uc);
                    // The parameter is a signed 16-bit number: -3913 becomes 61623, which is
                    // U+F0B7. A character beyond 16 bits comes as two such words, whose halves
                    // meet in the waiting text.
                    Caractere(QChar(char16_t(j.param < 0 ? j.param + 65536 : j.param)));
                    break;
                }
                Mot(j, premier);
                break;
            case Jeton::Fin:
                break;
            }
        }
        Vide();
        // A table that ends the text has no paragraph after it to make SortTableau run, so its
        // surplus rows are removed here.
        RogneTableau();
        m_curseur.setBlockFormat(FormatParagraphe());
        return m_lecture;
    }

private:
    // The current destination is looked at first: inside a picture, a colour table or a font
    // table, words have their own meaning and must not reach the formats of the text. Words that
    // open a destination come next, then those of paragraphs, then those of characters.
    void Mot(const Jeton& j, bool premier) {
        const QString& m = j.mot;
        const int p = j.param;
        // A switch without a number is on: "\b" and "\b1" set bold, "\b0" removes it.
        const bool actif = !j.a_param || p != 0;
        if (m_e.destination == Destination::Masquee) return;
        if (m_e.destination == Destination::Image) {
            if (m == QLatin1String("pngblip") || m == QLatin1String("jpegblip")) m_image_lisible = true;
            else if (m == QLatin1String("picwgoal")) m_image_l = p;
            else if (m == QLatin1String("pichgoal")) m_image_h = p;
            else if (m == QLatin1String("picscalex")) m_image_ex = p;
            else if (m == QLatin1String("picscaley")) m_image_ey = p;
            return;
        }
        if (m_e.destination == Destination::Couleurs) {
            if (m == QLatin1String("red")) m_couleur.setRed(p);
            else if (m == QLatin1String("green")) m_couleur.setGreen(p);
            else if (m == QLatin1String("blue")) m_couleur.setBlue(p);
            return;
        }
        if (m_e.destination == Destination::Polices) {
            if (m == QLatin1String("f")) {
                m_police_no = p;
                m_police_nom.clear();
            }
            return;
        }
        // Destination words count at the head of a group; "\pict" is taken anywhere, as other
        // words may stand before it.
        if (premier || m == QLatin1String("pict")) {
            if (m == QLatin1String("fonttbl")) {
                m_e.destination = Destination::Polices;
                return;
            }
            if (m == QLatin1String("colortbl")) {
                m_e.destination = Destination::Couleurs;
                // A component not given counts as 0, so an empty entry is black.
                m_couleur = QColor(0, 0, 0);
                return;
            }
            if (m == QLatin1String("pict")) {
                // When "\pict" does not open its group, text may still be waiting; written now, it
                // stays before the picture.
                Vide();
                m_e.destination = Destination::Image;
                // These fields are shared by all the pictures, so what the last one left is
                // cleared. A scale not given is 100 percent.
                m_image_hexa.clear();
                m_image_lisible = false;
                m_image_l = m_image_h = 0;
                m_image_ex = m_image_ey = 100;
                return;
            }
            if (m == QLatin1String("shppict")) return;
            if (TexteRiche::DestinationMasquee(m)) {
                m_e.destination = Destination::Masquee;
                return;
            }
        }
        Caracteres& c = m_e.car;
        // Inside the class the method Paragraphe hides the type of the same name; the word struct
        // is what reaches it, here and in FormatParagraphe.
        struct Paragraphe& par = m_e.par;
        if (m == QLatin1String("ansicpg") && j.a_param) {
            // A code page the converter does not know leaves the decoder in use in place,
            // windows-1252 at the start.
            QStringDecoder d(QByteArray("windows-") + QByteArray::number(p));
            if (d.isValid()) m_decodeur = std::move(d);
        } else if (m == QLatin1String("uc")) {
            m_e.uc = qMax(0, p);
        } else if (m == QLatin1String("par") || m == QLatin1String("sect")) {
            Paragraphe();
        } else if (m == QLatin1String("page")) {
            // A break at the head of a paragraph marks it; one inside ends it first.
            if (!m_attente.isEmpty() || m_curseur.block().length() > 1) Paragraphe();
            // Kept until the paragraph ends, when its block format is set. It is not in the state
            // saved by braces, so the end of a group does not lose it.
            m_saut_bloc = true;
        } else if (m == QLatin1String("line")) {
            Caractere(QChar::LineSeparator);
        } else if (m == QLatin1String("cell")) {
            Cellule();
        } else if (m == QLatin1String("row")) {
            FinLigne();
        } else if (m == QLatin1String("trowd")) {
            m_cellx.clear();
        } else if (m == QLatin1String("cellx")) {
            m_cellx.append(p);
        } else if (m == QLatin1String("intbl")) {
            // Marks the paragraph and no more: the table or its next row is opened by EntreTableau
            // when a character, a "\par" or a "\cell" comes.
            par.dans_tableau = true;
        } else if (m == QLatin1String("pard")) {
            Vide();
            // Also removes the table mark, which is how the text that follows a table gets out of
            // it.
            par = {};
        } else if (m == QLatin1String("plain")) {
            Vide();
            c = {};
        } else if (m == QLatin1String("ql") || m == QLatin1String("qc") || m == QLatin1String("qr") ||
                   m == QLatin1String("qj")) {
            par.alignement = m == QLatin1String("qc")   ? Qt::AlignHCenter
                             : m == QLatin1String("qr") ? Qt::AlignRight
                             : m == QLatin1String("qj") ? Qt::AlignJustify
                                                        : Qt::AlignLeft;
        } else if (m == QLatin1String("li")) {
            // No flush is needed for paragraph measures: they are applied to the block as a whole
            // when it ends, wherever the words stood in it.
            par.gauche = p;
        } else if (m == QLatin1String("ri")) {
            par.droite = p;
        } else if (m == QLatin1String("fi")) {
            par.premiere = p;
        } else if (m == QLatin1String("sb")) {
            par.avant = p;
        } else if (m == QLatin1String("sa")) {
            par.apres = p;
        } else if (m == QLatin1String("pagebb")) {
            m_saut_bloc = true;
        } else if (m == QLatin1String("tqr") || m == QLatin1String("tqc") || m == QLatin1String("tqdec")) {
            // The kind of tab comes before its position and holds for one tab: "\tqr\tx9000" is a
            // right tab at 600 pixels, and the next "\tx" is a left one again.
            par.prochaine_tab = m == QLatin1String("tqr")   ? QTextOption::RightTab
                                : m == QLatin1String("tqc") ? QTextOption::CenterTab
                                                            : QTextOption::DelimiterTab;
        } else if (m == QLatin1String("tx")) {
            QTextOption::Tab t(VersPixels(p), par.prochaine_tab);
            if (par.prochaine_tab == QTextOption::DelimiterTab) t.delimiter = u',';
            par.tabulations.append(t);
            par.prochaine_tab = QTextOption::LeftTab;
        } else if (const QChar v = TexteRiche::SymboleVisible(j); !v.isNull()) {
            Caractere(v);
        } else {
            // Character formats: flushed before they change.
            Vide();
            // A word that matches nothing below has no effect, beyond the run of text being cut in
            // two.
            if (m == QLatin1String("b")) c.gras = actif;
            else if (m == QLatin1String("i")) c.italique = actif;
            else if (m == QLatin1String("ul")) c.souligne = actif;
            else if (m == QLatin1String("ulnone")) c.souligne = false;
            else if (m == QLatin1String("strike")) c.barre = actif;
            else if (m == QLatin1String("f")) c.police = p;
            else if (m == QLatin1String("fs")) c.demi_points = p > 0 ? p : 24;
            else if (m == QLatin1String("cf")) c.couleur = p;
            else if (m == QLatin1String("cb") || m == QLatin1String("highlight") || m == QLatin1String("chcbpat"))
                c.fond = p;
        }
    }

    void Caractere(QChar ch) {
        switch (m_e.destination) {
        case Destination::Texte:
            // Comes before the character is kept: changing table, row or cell writes the waiting
            // text at the old place, and this character belongs to the new one.
            EntreTableau();
            m_attente += ch;
            break;
        case Destination::Polices:
            if (ch == u';')
                FinPolice();
            else
                m_police_nom += ch;
            break;
        case Destination::Couleurs:
            if (ch == u';') {
                // "{\colortbl;\red255;}" gives two entries: black at 0 for the empty one, then red
                // at 1, which "\cf1" names.
                m_couleurs.append(m_couleur);
                m_couleur = QColor(0, 0, 0);
            }
            break;
        case Destination::Image:
            // Spaces and line breaks between the digits are dropped.
            if (ch.isLetterOrNumber()) m_image_hexa += ch.toLatin1();
            break;
        case Destination::Masquee:
            break;
        }
    }

    // Can be called twice for one font: the name is emptied each time, and an empty name is not
    // recorded. A number defined again takes the later name.
    void FinPolice() {
        const QString nom = m_police_nom.trimmed();
        if (m_police_no >= 0 && !nom.isEmpty()) m_polices.insert(m_police_no, nom);
        m_police_nom.clear();
    }

    QTextCharFormat FormatCaracteres() const {
        const Caracteres& c = m_e.car;
        QTextCharFormat f;
        f.setFontWeight(c.gras ? QFont::Bold : QFont::Normal);
        f.setFontItalic(c.italique);
        f.setFontUnderline(c.souligne);
        f.setFontStrikeOut(c.barre);
        f.setFontPointSize(c.demi_points / 2.0);
        const int police = c.police >= 0 ? c.police : m_police_defaut;
        // A number missing from the font table sets no family, and the text takes the document's
        // font.
        if (m_polices.contains(police)) f.setFontFamilies({m_polices.value(police)});
        // Entry 0 stands for the automatic colour, so it is left unset, as is a number beyond the
        // table.
        if (c.couleur > 0 && c.couleur < m_couleurs.size()) f.setForeground(m_couleurs[c.couleur]);
        if (c.fond > 0 && c.fond < m_couleurs.size()) f.setBackground(m_couleurs[c.fond]);
        return f;
    }

    QTextBlockFormat FormatParagraphe() const {
        const struct Paragraphe& p = m_e.par;
        QTextBlockFormat f;
        f.setAlignment(p.alignement);
        f.setLeftMargin(VersPixels(p.gauche));
        f.setRightMargin(VersPixels(p.droite));
        f.setTextIndent(VersPixels(p.premiere));
        f.setTopMargin(VersPixels(p.avant));
        f.setBottomMargin(VersPixels(p.apres));
        if (!p.tabulations.isEmpty()) f.setTabPositions(p.tabulations);
        if (m_saut_bloc) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        return f;
    }

    // Writes the text waiting in the format in force.
    void Vide() {
        // Makes the flush free to call wherever a format might change.
        if (m_attente.isEmpty()) return;
        m_curseur.insertText(m_attente, FormatCaracteres());
        m_attente.clear();
    }

    // The block that ends gets the format in force at its end. The new one starts with the same
    // format, since RTF carries it over until "\pard".
    void Paragraphe() {
        if (m_e.destination != Destination::Texte) return;
        EntreTableau();
        Vide();
        m_curseur.setBlockFormat(FormatParagraphe());
        // Lowered between the two uses of the format: otherwise the next paragraph would start a
        // new page as well.
        m_saut_bloc = false;
        m_curseur.insertBlock(FormatParagraphe(), FormatCaracteres());
    }

    // Opens a table or its next row for a paragraph marked in a table; leaves the table
    // for one that is not.
    void EntreTableau() {
        if (m_e.destination != Destination::Texte) return;
        if (m_e.par.dans_tableau) {
            if (m_tableau && !m_ligne_finie) {
                // More cells than the row defined.
                if (m_colonne >= m_tableau->columns()) {
                    // After the last "\cell" of a row m_colonne equals the number of columns and
                    // the cursor has not moved. Content arriving before "\row" lands here: with 2
                    // columns and m_colonne at 2, one column is added.
                    Vide();
                    m_tableau->appendColumns(m_colonne - m_tableau->columns() + 1);
                    m_curseur = m_tableau->cellAt(m_ligne, m_colonne).firstCursorPosition();
                }
                return;
            }
            Vide();
            // A row that defined no cell edges still gets one column, as a table cannot have none.
            const int colonnes = int(qMax<qsizetype>(1, m_cellx.size()));
            if (!m_tableau) {
                QTextTableFormat f;
                f.setCellPadding(2);
                f.setBorder(1);
                f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                QList<QTextLength> largeurs;
                int gauche = 0;
                for (int x : m_cellx) {
                    // The words give right edges, not widths: edges at 2000 and 5000 make columns
                    // of 2000 and 3000 twips. An edge not beyond the previous one gives 1 twip
                    // rather than a zero or negative width.
                    largeurs.append(QTextLength(QTextLength::FixedLength, VersPixels(qMax(1, x - gauche))));
                    gauche = x;
                }
                f.setColumnWidthConstraints(largeurs);
                // A table follows the paragraph before it: the empty one that its "\par"
                // opened would stay between.
                if (m_curseur.block().length() <= 1 && m_curseur.block().previous().isValid())
                    m_curseur.deletePreviousChar();
                // Made with the rows it will have: a table that grows row by row indexes all
                // its cells again at each row.
                m_tableau = m_curseur.insertTable(LignesAVenir(), colonnes, f);
                m_ligne = 0;
            } else {
                // Rows are added ahead in growing batches, the surplus removed when the table
                // ends: each addition makes the table index all its cells again.
                ++m_ligne;
                // The table doubles, by 512 rows at most: 4 rows become 8, and 2000 become 2512.
                if (m_ligne >= m_tableau->rows()) m_tableau->appendRows(std::clamp(m_tableau->rows(), 1, LignesParAjout));
                // A row with more cells widens the table; one with fewer leaves its last cells
                // empty.
                if (colonnes > m_tableau->columns()) m_tableau->appendColumns(colonnes - m_tableau->columns());
            }
            m_colonne = 0;
            m_ligne_finie = false;
            m_curseur = m_tableau->cellAt(m_ligne, 0).firstCursorPosition();
        } else if (m_tableau) {
            SortTableau();
        }
    }

    // The rows of the table that starts here: the "\row" words ahead, until text comes in a
    // paragraph outside the table (a first count; a table that turns out longer grows).
    int LignesAVenir() const {
        if (!m_lex) return 1;
        // Works on a copy of the lexer, so the reading itself does not move.
        TexteRiche::LexiqueRtf lex = *m_lex;
        int lignes = 0;
        bool dans_tableau = true;
        for (Jeton j = lex.Suivant(); j.genre != Jeton::Fin; j = lex.Suivant()) {
            if (j.genre == Jeton::Mot) {
                if (j.mot == QLatin1String("pard")) dans_tableau = false;
                else if (j.mot == QLatin1String("intbl")) dans_tableau = true;
                else if (j.mot == QLatin1String("row")) ++lignes;
                else if (j.mot == QLatin1String("par") && !dans_tableau) break;
                else if (j.mot == QLatin1String("bin") && j.a_param) lex.Saute(j.param);
            } else if ((j.genre == Jeton::Caractere || j.genre == Jeton::Octet) && !dans_tableau && !j.c.isSpace()) {
                break;
            }
        }
        // insertTable needs at least one row, even when no "\row" follows.
        return std::max(1, lignes);
    }

    // The rows added ahead and never reached.
    void RogneTableau() {
        // m_ligne is the last row reached: with 8 rows and m_ligne at 4, rows 5 to 7 go.
        if (m_tableau && m_tableau->rows() > m_ligne + 1) m_tableau->removeRows(m_ligne + 1, m_tableau->rows() - m_ligne - 1);
    }

    void SortTableau() {
        // The order matters: the waiting text goes into its cell, the surplus rows are removed,
        // and then the cursor leaves from the true last cell. The block it reaches exists because
        // Qt keeps one after every table.
        Vide();
        RogneTableau();
        m_curseur = m_tableau->lastCursorPosition();
        m_curseur.movePosition(QTextCursor::NextBlock);
        m_tableau = nullptr;
    }

    void Cellule() {
        if (m_e.destination != Destination::Texte) return;
        // A cell end implies a table even without "\intbl", and an empty cell has no character to
        // open one.
        m_e.par.dans_tableau = true;
        EntreTableau();
        Vide();
        // The last paragraph of a cell is ended by "\cell", not "\par", so it gets its format
        // here.
        m_curseur.setBlockFormat(FormatParagraphe());
        ++m_colonne;
        // After the last column the cursor stays put; EntreTableau adds a column if more content
        // comes before the row ends.
        if (m_colonne < m_tableau->columns()) m_curseur = m_tableau->cellAt(m_ligne, m_colonne).firstCursorPosition();
    }

    void FinLigne() {
        if (m_e.destination != Destination::Texte || !m_tableau) return;
        Vide();
        // The next row is not made here but when its content comes, so the last "\row" of a table
        // leaves no empty row behind.
        m_ligne_finie = true;
    }

    void FinImage() {
        m_e.destination = Destination::Masquee;
        if (!m_image_lisible) {
            // A picture that is neither PNG nor JPEG is left out and reported as lost content.
            m_lecture.contenu_perdu = true;
            return;
        }
        const QImage image = QImage::fromData(QByteArray::fromHex(m_image_hexa));
        if (image.isNull()) {
            m_lecture.contenu_perdu = true;
            return;
        }
        // Numbered so that two pictures of one document do not share a resource.
        const QUrl nom(QStringLiteral("image-rtf://%1").arg(++m_images));
        m_doc.addResource(QTextDocument::ImageResource, nom, image);
        QTextImageFormat f;
        f.setName(nom.toString());
        // A goal of 1500 twips at 50 percent gives 50 pixels. Without a goal the picture keeps its
        // own width in pixels.
        f.setWidth(m_image_l > 0 ? VersPixels(m_image_l) * m_image_ex / 100.0 : image.width());
        f.setHeight(m_image_h > 0 ? VersPixels(m_image_h) * m_image_ey / 100.0 : image.height());
        EntreTableau();
        m_curseur.insertImage(f);
    }

    const QString& m_rtf;
    // Points to a local variable of Lis, so it is good only while Lis runs; LignesAVenir copies it
    // to look ahead.
    const TexteRiche::LexiqueRtf* m_lex = nullptr;
    QTextDocument& m_doc;
    QTextCursor m_curseur;
    Lecture m_lecture;
    Etat m_e;
    QString m_attente;
    QStringDecoder m_decodeur{"windows-1252"};
    QHash<int, QString> m_polices;
    int m_police_no = -1, m_police_defaut = 0;
    QString m_police_nom;
    QList<QColor> m_couleurs;
    QColor m_couleur;
    // Right edges of the cells of the row being defined, in twips. They stay from row to row until
    // a new "\trowd" clears them.
    QList<int> m_cellx;
    QTextTable* m_tableau = nullptr;
    int m_ligne = 0, m_colonne = 0;
    // Set by "\row", lowered when the next row or table opens.
    bool m_ligne_finie = false;
    bool m_saut_bloc = false;
    QByteArray m_image_hexa;
    bool m_image_lisible = false;
    int m_image_l = 0, m_image_h = 0, m_image_ex = 100, m_image_ey = 100, m_images = 0;
};

// ---- Writing ----

class Ecrivain {
public:
    explicit Ecrivain(const QTextDocument& doc) : m_doc(doc) {}

    QString Ecris() {
        // Made before the header: Police and Couleur give out numbers as the blocks are written,
        // and the tables above them must list all those numbers.
        QString corps;
        const QTextFrame* racine = m_doc.rootFrame();
        // No "\par" follows the last block: read back, it would open one more paragraph, empty, at
        // each round.
        const QTextBlock dernier = m_doc.lastBlock();
        for (auto it = racine->begin(); !it.atEnd(); ++it) {
            if (QTextTable* t = qobject_cast<QTextTable*>(it.currentFrame()))
                corps += Tableau(*t);
            else if (it.currentBlock().isValid())
                corps += Bloc(it.currentBlock(), false) + (it.currentBlock() == dernier ? QString() : QStringLiteral("\\par\n"));
        }
        QString r = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl");
        for (int i = 0; i < m_polices.size(); ++i)
            r += QStringLiteral("{\\f%1\\fnil %2;}").arg(i).arg(TexteRiche::Echappe(m_polices[i]));
        // The lone semicolon is entry 0, the automatic colour; the document's colours start at 1.
        r += QStringLiteral("}\n{\\colortbl;");
        for (const QColor& c : m_couleurs)
            r += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
        r += QStringLiteral("}\n");
        r += corps;
        r += QStringLiteral("}\n");
        return r;
    }

private:
    int Police(const QString& nom) {
        qsizetype i = m_polices.indexOf(nom);
        if (i < 0) {
            m_polices.append(nom);
            i = m_polices.size() - 1;
        }
        return int(i);
    }
    int Couleur(const QColor& c) {
        qsizetype i = m_couleurs.indexOf(c);
        if (i < 0) {
            m_couleurs.append(c);
            i = m_couleurs.size() - 1;
        }
        // One more than the place in the list, because of the empty entry at the head of the
        // colour table.
        return int(i + 1);
    }

    // Starts from "\pard", so nothing carries over from the block before, and left alignment and
    // zero measures need no word.
    QString FormatBloc(const QTextBlockFormat& f, bool dans_tableau) {
        QString r = QStringLiteral("\\pard");
        if (dans_tableau) r += QStringLiteral("\\intbl");
        const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter) r += QStringLiteral("\\qc");
        else if (a & Qt::AlignRight) r += QStringLiteral("\\qr");
        else if (a & Qt::AlignJustify) r += QStringLiteral("\\qj");
        const auto mesure = [&](const char* mot, qreal px) {
            if (const int t = VersTwips(px)) r += QStringLiteral("\\%1%2").arg(QLatin1String(mot)).arg(t);
        };
        mesure("li", f.leftMargin());
        mesure("ri", f.rightMargin());
        mesure("fi", f.textIndent());
        mesure("sb", f.topMargin());
        mesure("sa", f.bottomMargin());
        for (const QTextOption::Tab& t : f.tabPositions()) {
            // The kind must precede the position it applies to; a left tab has no word.
            if (t.type == QTextOption::RightTab) r += QStringLiteral("\\tqr");
            else if (t.type == QTextOption::CenterTab) r += QStringLiteral("\\tqc");
            else if (t.type == QTextOption::DelimiterTab) r += QStringLiteral("\\tqdec");
            r += QStringLiteral("\\tx%1").arg(VersTwips(t.position));
        }
        // The space ends the last word, so that what follows is not read as part of it.
        return r + u' ';
    }

    QString FormatCaracteres(const QTextCharFormat& f) {
        QString r;
        // RTF has bold or not bold: weights from DemiBold up are written as bold and come back as
        // plain Bold.
        if (f.fontWeight() >= QFont::DemiBold) r += QStringLiteral("\\b");
        if (f.fontItalic()) r += QStringLiteral("\\i");
        if (f.fontUnderline()) r += QStringLiteral("\\ul");
        if (f.fontStrikeOut()) r += QStringLiteral("\\strike");
        const QStringList familles = f.fontFamilies().toStringList();
        const QString famille = familles.isEmpty() ? m_doc.defaultFont().family() : familles.first();
        r += QStringLiteral("\\f%1").arg(Police(famille));
        const qreal points = f.fontPointSize() > 0 ? f.fontPointSize() : m_doc.defaultFont().pointSizeF();
        // In half points: 10.5 points give "\fs21". A default font sized in pixels has no point
        // size, and then no word is written.
        if (points > 0) r += QStringLiteral("\\fs%1").arg(std::lround(points * 2));
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            r += QStringLiteral("\\cf%1").arg(Couleur(f.foreground().color()));
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
            r += QStringLiteral("\\highlight%1").arg(Couleur(f.background().color()));
        return r;
    }

    QString Image(const QTextImageFormat& f) {
        const QVariant v = m_doc.resource(QTextDocument::ImageResource, QUrl(f.name()));
        QImage image = v.value<QImage>();
        // When the document holds no such resource, the name is tried as a file.
        if (image.isNull()) image = QImage(f.name());
        if (image.isNull()) return QString();
        QByteArray png;
        QBuffer tampon(&png);
        tampon.open(QIODevice::WriteOnly);
        image.save(&tampon, "PNG");
        const qreal l = f.width() > 0 ? f.width() : image.width();
        const qreal h = f.height() > 0 ? f.height() : image.height();
        QString r = QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\n")
                        .arg(image.width())
                        .arg(image.height())
                        .arg(VersTwips(l))
                        .arg(VersTwips(h));
        const QByteArray hexa = png.toHex();
        // 128 digits, or 64 bytes of the picture, to a line; the reader drops the line breaks.
        for (qsizetype i = 0; i < hexa.size(); i += 128) r += QString::fromLatin1(hexa.mid(i, 128)) + u'\n';
        return r + u'}';
    }

    QString Bloc(const QTextBlock& b, bool dans_tableau) {
        QString r;
        // Written ahead of "\pard": the reader takes a break at the head of a paragraph as that
        // paragraph's own, and "\pard" does not cancel it.
        if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) r += QStringLiteral("\\page\n");
        r += FormatBloc(b.blockFormat(), dans_tableau);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (!fr.isValid()) continue;
            const QTextCharFormat f = fr.charFormat();
            if (f.isImageFormat()) {
                // One object replacement character per picture.
                for (int k = 0; k < fr.length(); ++k) r += Image(f.toImageFormat());
                continue;
            }
            QString texte = fr.text();
            texte.replace(QChar::ObjectReplacementCharacter, QString());
            // Each run has its own group, whose closing brace undoes its formats; that is why
            // FormatCaracteres writes what is on and never what is off.
            r += u'{' + FormatCaracteres(f) + u' ' + TexteRiche::Echappe(texte) + u'}';
        }
        return r;
    }

    QString Tableau(const QTextTable& t) {
        QString r;
        const QList<QTextLength> largeurs = t.format().columnWidthConstraints();
        for (int l = 0; l < t.rows(); ++l) {
            r += QStringLiteral("\\trowd\\trgaph70");
            int x = 0;
            for (int c = 0; c < t.columns(); ++c) {
                const QTextLength lg = c < largeurs.size() ? largeurs[c] : QTextLength();
                // Widths are added up into right edges, the reverse of what the reader does. A
                // column without a fixed width counts for 2000 twips: after one fixed at 3000
                // twips its edge is 5000.
                x += lg.type() == QTextLength::FixedLength ? VersTwips(lg.rawValue()) : 2000;
                r += QStringLiteral("\\cellx%1").arg(x);
            }
            r += u'\n';
            for (int c = 0; c < t.columns(); ++c) {
                const QTextTableCell cellule = t.cellAt(l, c);
                bool premier = true;
                for (auto it = cellule.begin(); !it.atEnd(); ++it) {
                    if (!it.currentBlock().isValid()) continue;
                    // Goes between the paragraphs of a cell; the last one is closed by "\cell",
                    // and a "\par" there would add an empty paragraph.
                    if (!premier) r += QStringLiteral("\\par\n");
                    premier = false;
                    r += Bloc(it.currentBlock(), true);
                }
                if (premier) r += QStringLiteral("\\pard\\intbl ");
                r += QStringLiteral("\\cell\n");
            }
            r += QStringLiteral("\\row\n");
        }
        // Clears the table mark, so that what follows is read outside the table.
        return r + QStringLiteral("\\pard\n");
    }

    const QTextDocument& m_doc;
    QStringList m_polices;
    QList<QColor> m_couleurs;
};

} // namespace

// The document's former content is lost: the reader clears it before writing. A new Lecteur for
// each call starts with empty font and colour tables.
Lecture Lis(const QString& rtf, QTextDocument& document) { return Lecteur(rtf, document).Lis(); }

QString Ecris(const QTextDocument& document) { return Ecrivain(document).Ecris(); }

} // namespace RtfLettre
