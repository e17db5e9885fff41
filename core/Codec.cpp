#include "core/Codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace Codec {

QString DepuisAnsi(const QByteArray& octets) {
    QStringDecoder d("windows-1252");
    return d.decode(octets);
}

QByteArray VersAnsi(const QString& texte, bool* ok) {
    QStringEncoder e("windows-1252");
    QByteArray out = e.encode(texte);
    if (ok) *ok = !e.hasError();
    return out;
}

bool EstAnsi(const QString& texte) { return PremierCaractereNonAnsi(texte).isNull(); }

QChar PremierCaractereNonAnsi(const QString& texte) {
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF)) continue;
        QStringEncoder e("windows-1252");
        const QByteArray octets = e.encode(QString(c));
        if (e.hasError() || octets.isEmpty()) return c;
    }
    return QChar();
}

} // namespace Codec
