// The RTF readers: the template buffer's tokenizer with a replacement, and the letter box's
// reader, whose document our writer writes and the reader reads again. None may raise.
#include "platform/lettre/RtfLettre.h"
#include "platform/texteriche/TamponTexte.h"
#include "tests/fuzz/SupportFuzz.h"

#include <QTextDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    Fuzz::Prepare(true);
    const auto m = Fuzz::Morceaux(QByteArray(reinterpret_cast<const char*>(donnees), qsizetype(taille)), 3);
    // Files are Windows-1252: each byte one character, as the file helpers read them.
    const QString rtf = QStringLiteral("{\\rtf1 ") + QString::fromLatin1(m[0]);
    const QString cherche = QString::fromLatin1(m[1]).left(20);
    const QString remplace = QString::fromUtf8(m[2]).left(200);

    TamponTexte tampon;
    tampon.Charge(rtf);
    (void)tampon.Texte();
    if (!cherche.isEmpty() && tampon.RemplaceTout(cherche, remplace)) {
        // The source written stays readable.
        TamponTexte relu;
        relu.Charge(tampon.Source());
        (void)relu.Texte();
    }

    QTextDocument lu;
    RtfLettre::Lis(rtf, lu);
    const QString ecrit = RtfLettre::Ecris(lu);
    QTextDocument relu;
    RtfLettre::Lis(ecrit, relu);
    return 0;
}
