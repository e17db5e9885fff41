// The byte-for-byte encoder against Qt's Windows-1252 converter: every UTF-16 unit alone,
// and texts that mix them.
#include "core/Codec.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

QByteArray Convertisseur(const QString& texte, bool& ok) {
    QStringEncoder e("windows-1252");
    QByteArray out = e.encode(texte);
    ok = !e.hasError();
    return out;
}

} // namespace

TEST(CodecRapide, EncodesEveryCharacterAsTheConverter) {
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
    for (const QString& t : {texte, texte + QChar(0x4E00)}) {
        bool ok_attendu = false, ok = false;
        const QByteArray attendu = Convertisseur(t, ok_attendu);
        EXPECT_TRUE(Codec::VersAnsi(t, &ok) == attendu);
        EXPECT_EQ(ok, ok_attendu);
    }
}
