// The byte-for-byte encoder and decoder against Qt's Windows-1252 converter: every UTF-16
// unit or byte alone, and texts that mix them.
#include "core/Codec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

QByteArray Convertisseur(const QString& texte, bool& ok) {
    // Each call builds its own encoder, so an error raised by one text can't leak into the flag of
    // the next.
    QStringEncoder e("windows-1252");
    // encode returns a lazy result, and storing it in a QByteArray is what runs the conversion.
    // hasError must therefore be read after this line.
    QByteArray out = e.encode(texte);
    ok = !e.hasError();
    return out;
}

} // namespace

TEST(CodecRapide, EncodesEveryCharacterAsTheConverter) {
    // The counter is an int because a 16-bit one would wrap at 0xFFFF and never end the loop.
    // Between "a" and "z", every surrogate from 0xD800 to 0xDFFF stands unpaired.
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QString texte = QStringLiteral("a") + QChar(char16_t(u)) + QStringLiteral("z");
        bool ok_attendu = false, ok = false;
        const QByteArray attendu = Convertisseur(texte, ok_attendu);
        EXPECT_EQ(Codec::VersAnsi(texte, &ok), attendu) << u;
        EXPECT_EQ(ok, ok_attendu) << u;
    }
}

TEST(CodecRapide, EncodesMixedTextsAsTheConverter) {
    const char* const textes[] = {"", "abc", "été € œ Ÿ ‰ – — ‘’ “” •", "1\u00A0234,50 €\r\n\t¤|",
                                  "a\u202Fb", "\u4E00", "Crème brûlée¤12¤1\u00A0234,00 €", "\u0081\u008D\u009D"};
    for (const char* t : textes) {
        const QString texte = QString::fromUtf8(t);
        bool ok_attendu = false, ok = false;
        const QByteArray attendu = Convertisseur(texte, ok_attendu);
        EXPECT_EQ(Codec::VersAnsi(texte, &ok), attendu) << t;
        EXPECT_EQ(ok, ok_attendu) << t;
    }
}

TEST(CodecRapide, EncodesATextSplitOverThreadsAsTheConverter) {
    QString texte;
    while (texte.size() < (qsizetype(9) << 20)) texte += QString::fromUtf8("Crème € œ 1\u00A0234,50\r\n");
    // The second text adds U+4E00, which Windows-1252 lacks, as its very last unit. A failure
    // found only at the end of the last part must still reach ok.
    for (const QString& t : {texte, texte + QChar(0x4E00)}) {
        bool ok_attendu = false, ok = false;
        const QByteArray attendu = Convertisseur(t, ok_attendu);
        // A plain == keeps a failure from printing megabytes of text.
        EXPECT_TRUE(Codec::VersAnsi(t, &ok) == attendu);
        EXPECT_EQ(ok, ok_attendu);
    }
}

namespace {

QString Decodeur(const QByteArray& octets) {
    QStringDecoder d("windows-1252");
    return d.decode(octets);
}

} // namespace

TEST(CodecRapide, DecodesEveryByteAsTheConverter) {
    for (int b = 0; b <= 0xFF; ++b) {
        // Alone, and inside a block long enough for the fast path on either side.
        const QByteArray seul(1, char(b));
        const QByteArray entoure = QByteArray(40, 'a') + char(b) + QByteArray(40, 'z');
        EXPECT_EQ(Codec::DepuisAnsi(seul), Decodeur(seul)) << b;
        EXPECT_EQ(Codec::DepuisAnsi(entoure), Decodeur(entoure)) << b;
    }
}

TEST(CodecRapide, DecodesMixedTextsAsTheConverter) {
    QByteArray tous;
    for (int b = 0; b <= 0xFF; ++b) tous.append(char(b));
    // Explicit lengths keep the embedded zero bytes, and split literals stop a hex escape from
    // taking the next letter or digit. The fifth text has 97 bytes: in blocks of 32, that is 31 of
    // 0x9C and one x, then 32 x, then 32 of 0xE9, and 0x8C alone as the tail.
    const QByteArray textes[] = {
        QByteArray(),
        QByteArray("abc"),
        QByteArray("\x80\x81\x8D\x8F\x90\x9D\x9F", 7),
        QByteArray("Cr\xE8me br\xFBl\xE9" "e\xA4" "12\xA4" "1\xA0" "234,00 \x80\r\n\t|"),
        QByteArray(31, '\x9C') + QByteArray(33, 'x') + QByteArray(32, '\xE9') + QByteArray(1, '\x8C'),
        QByteArray("a\0b\0", 4),
        tous + tous + tous,
    };
    for (const QByteArray& t : textes) {
        const QString attendu = Decodeur(t);
        const QString lu = Codec::DepuisAnsi(t);
        EXPECT_EQ(lu, attendu) << t.toHex().constData();
        // QString's == treats null and empty strings as equal, so nullness needs its own check.
        EXPECT_EQ(lu.isNull(), attendu.isNull()) << t.toHex().constData();
    }
}

TEST(CodecRapide, DecodesATextSplitOverThreadsAsTheConverter) {
    // 21 bytes a line: its bytes of 0x80-0x9F fall at every offset of a block of 32.
    QByteArray octets;
    const QByteArray motif("Cr\xE8me \x80 \x9C 1\xA0" "234,50;\r\n");
    while (octets.size() < (qsizetype(17) << 20)) octets += motif;
    // The lines total 17,825,808 bytes; this one makes the length 17 more than a multiple of 32,
    // so the text ends in a partial block on a byte of 0x80-0x9F.
    octets += '\x8A';
    const QString lu = Codec::DepuisAnsi(octets);
    EXPECT_EQ(lu.size(), octets.size());
    EXPECT_TRUE(lu == Decodeur(octets));
}
