#include "core/Codec.h"

#include "platform/Balayage.h"

#include "core/Parallele.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Codec {

namespace {

// The characters of bytes 0x80-0x9F; the five bytes Windows-1252 leaves free keep their own
// code, as the converter gives them.
constexpr char16_t Octets80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes [debut, fin) to their characters; a block of 16 without a byte of 0x80-0x9F is
// widened as it is.
void DecodeTranche(const uchar* src, char16_t* dst, qsizetype debut, qsizetype fin) {
    constexpr qsizetype Bloc = 16;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i masque = _mm_set1_epi8(char(0xE0));
    const __m128i haut = _mm_set1_epi8(char(0x80));
#endif
    for (qsizetype i = debut; i < fin;) {
#if defined(__SSE2__)
        if (i + Bloc <= fin) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            if (!_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(v, masque), haut))) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_unpacklo_epi8(v, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 8), _mm_unpackhi_epi8(v, zero));
                i += Bloc;
                continue;
            }
        }
#endif
        for (const qsizetype fin_bloc = std::min(fin, i + Bloc); i < fin_bloc; ++i) {
            const uchar b = src[i];
            dst[i] = (b & 0xE0) == 0x80 ? Octets80[b - 0x80] : char16_t(b);
        }
    }
}

} // namespace

void DepuisAnsi(const char* octets, qsizetype n, QChar* texte) {
    const uchar* src = reinterpret_cast<const uchar*>(octets);
    char16_t* dst = reinterpret_cast<char16_t*>(texte);
    // Large texts are filled in slices: the fresh pages they write are faulted in side by side.
    constexpr qsizetype TrancheParallele = qsizetype(1) << 20;
    Parallele::ParTranches(n, TrancheParallele, [&](qsizetype debut, qsizetype fin) {
        DecodeTranche(src, dst, debut, fin);
        return true;
    });
}

QString DepuisAnsi(const QByteArray& octets) {
    // One character a byte: the text is sized once.
    QString texte(octets.size(), Qt::Uninitialized);
    if (!octets.isEmpty()) DepuisAnsi(octets.constData(), octets.size(), texte.data());
    return texte;
}

namespace {

// The byte of a character that Windows-1252 holds outside Latin-1's range; 0 for any other.
char OctetWindows(char16_t c) {
    switch (c) {
    case 0x20AC: return char(0x80);
    case 0x201A: return char(0x82);
    case 0x0192: return char(0x83);
    case 0x201E: return char(0x84);
    case 0x2026: return char(0x85);
    case 0x2020: return char(0x86);
    case 0x2021: return char(0x87);
    case 0x02C6: return char(0x88);
    case 0x2030: return char(0x89);
    case 0x0160: return char(0x8A);
    case 0x2039: return char(0x8B);
    case 0x0152: return char(0x8C);
    case 0x017D: return char(0x8E);
    case 0x2018: return char(0x91);
    case 0x2019: return char(0x92);
    case 0x201C: return char(0x93);
    case 0x201D: return char(0x94);
    case 0x2022: return char(0x95);
    case 0x2013: return char(0x96);
    case 0x2014: return char(0x97);
    case 0x02DC: return char(0x98);
    case 0x2122: return char(0x99);
    case 0x0161: return char(0x9A);
    case 0x203A: return char(0x9B);
    case 0x0153: return char(0x9C);
    case 0x017E: return char(0x9E);
    case 0x0178: return char(0x9F);
    default: return 0;
    }
}

QByteArray VersAnsiGeneral(const QString& texte, bool* ok) {
    QStringEncoder e("windows-1252");
    QByteArray out = e.encode(texte);
    if (ok) *ok = !e.hasError();
    return out;
}

// The last large text encoded, with its bytes: a table read back is written to the user's
// copy, then the same text to the table file. Held once: the second use takes it.
struct DernierEncodage {
    QString texte;
    QByteArray octets;
    bool ok = false;
};
DernierEncodage& Dernier() {
    static DernierEncodage d;
    return d;
}
constexpr qsizetype TailleMemorisee = qsizetype(1) << 20;

QByteArray Encode(const QString& texte, bool* ok);

} // namespace

QByteArray VersAnsi(const QString& texte, bool* ok) {
    if (texte.size() < TailleMemorisee) return Encode(texte, ok);
    DernierEncodage& d = Dernier();
    // The same shared text (one that owns its characters): unchanged since, as it is shared.
    if (texte.data_ptr().isMutable() && texte.constData() == d.texte.constData() && texte.size() == d.texte.size()) {
        if (ok) *ok = d.ok;
        QByteArray octets = std::move(d.octets);
        d = DernierEncodage();
        return octets;
    }
    d = DernierEncodage();
    QByteArray octets = Encode(texte, &d.ok);
    if (ok) *ok = d.ok;
    if (texte.data_ptr().isMutable()) {
        d.texte = texte;
        d.octets = octets;
    }
    return octets;
}

namespace {

// Characters [debut, fin) byte for byte; false at the first that has no byte of its own.
bool EncodeTranche(const char16_t* src, char* dst, qsizetype debut, qsizetype n) {
    constexpr qsizetype Bloc = 32;
    for (qsizetype i = debut; i < n;) {
        // A block of Latin-1 characters outside 0x80-0x9F is copied as it is.
        if (i + Bloc <= n) {
            unsigned autre = 0;
            for (qsizetype j = 0; j < Bloc; ++j) {
                const unsigned c = src[i + j];
                autre |= unsigned(c > 0xFF) | unsigned(c - 0x80u < 0x20u);
            }
            if (!autre) {
                for (qsizetype j = 0; j < Bloc; ++j) dst[i + j] = char(src[i + j]);
                i += Bloc;
                continue;
            }
        }
        const qsizetype fin = std::min(n, i + Bloc);
        for (; i < fin; ++i) {
            const char16_t c = src[i];
            if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
                dst[i] = char(c);
            } else if (const char b = OctetWindows(c)) {
                dst[i] = b;
            } else {
                return false;
            }
        }
    }
    return true;
}

// Byte for byte into dst where each character has its own byte; false otherwise.
bool EncodeDirect(QStringView texte, char* dst) {
    const char16_t* src = texte.utf16();
    constexpr qsizetype TrancheParallele = qsizetype(4) << 20;
    return Parallele::ParTranches(texte.size(), TrancheParallele,
                                  [&](qsizetype debut, qsizetype fin) { return EncodeTranche(src, dst, debut, fin); });
}

QByteArray Encode(const QString& texte, bool* ok) {
    // Byte for byte where the character has its own byte; the converter decides the rest.
    QByteArray out(texte.size(), Qt::Uninitialized);
    if (!EncodeDirect(texte, out.data())) return VersAnsiGeneral(texte, ok);
    if (ok) *ok = true;
    return out;
}

} // namespace

bool VersAnsi(QStringView texte, QByteArray& octets) {
    octets.resize(texte.size());
    if (EncodeDirect(texte, octets.data())) return true;
    bool ok = false;
    octets = VersAnsiGeneral(texte.toString(), &ok);
    return ok;
}

bool EstAnsi(const QString& texte) { return PremierCaractereNonAnsi(texte).isNull(); }

QChar PremierCaractereNonAnsi(const QString& texte) { return PremierCaractereNonAnsi(QStringView(texte)); }

QChar PremierCaractereNonAnsi(QStringView texte) {
    const char16_t* const p = texte.utf16();
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        // The characters that are their own byte (below 0x80, 0xA0 to 0xFF) pass by blocks.
        i = Balayage::PremierHorsOctetPropre(p, i, n);
        if (i >= n) break;
        const QChar c = texte.at(i);
        if (c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF)) continue;
        // The characters of the code page's own bytes need no converter.
        if (OctetWindows(c.unicode()) != 0) continue;
        QStringEncoder e("windows-1252");
        const QByteArray octets = e.encode(QString(c));
        if (e.hasError() || octets.isEmpty()) return c;
    }
    return QChar();
}

namespace {

bool OctetPropre(char16_t c) { return c < 0x80 || (c >= 0xA0 && c <= 0xFF) || OctetWindows(c) != 0; }

// The code point at i and the number of UTF-16 units it takes; a lone surrogate is U+FFFD.
std::pair<char32_t, qsizetype> PointCode(QStringView t, qsizetype i) {
    const QChar c = t[i];
    if (c.isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, t[i + 1]), 2};
    if (c.isSurrogate()) return {0xFFFD, 1};
    return {c.unicode(), 1};
}

QString Hexa(char32_t point, int chiffres) {
    return QStringLiteral("%1").arg(unsigned(point), chiffres, 16, QLatin1Char('0')).toUpper();
}

bool Garde(char16_t c, Forme forme, Jeu jeu) {
    // XML holds no control character but TAB, CR and LF, nor U+FFFE and U+FFFF.
    if (forme == Forme::Xml && ((c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') || c == 0xFFFE || c == 0xFFFF))
        return false;
    return jeu == Jeu::Ascii ? c < 0x80 : OctetPropre(c);
}

// A script's text: "\u" escapes (a pair beyond U+FFFF); after an odd run of backslashes the
// script escapes the character itself, and the last backslash begins the escape.
void AjouteScript(QString& r, QStringView t, Jeu jeu) {
    int barres = 0;
    for (qsizetype i = 0; i < t.size();) {
        const char16_t c = t[i].unicode();
        if (Garde(c, Forme::Script, jeu)) {
            r += QChar(c);
            barres = c == u'\\' ? barres + 1 : 0;
            ++i;
            continue;
        }
        const auto [point, n] = PointCode(t, i);
        i += n;
        if (barres % 2) r.chop(1);
        barres = 0;
        if (point > 0xFFFF) {
            r += QStringLiteral("\\u") + Hexa(QChar::highSurrogate(point), 4);
            r += QStringLiteral("\\u") + Hexa(QChar::lowSurrogate(point), 4);
        } else {
            r += QStringLiteral("\\u") + Hexa(point, 4);
        }
    }
}

// Text of a page or an XML file outside script and style elements.
void AjouteTexte(QString& r, QStringView t, Forme forme, Jeu jeu) {
    for (qsizetype i = 0; i < t.size();) {
        const char16_t c = t[i].unicode();
        if (Garde(c, forme, jeu)) {
            r += QChar(c);
            ++i;
            continue;
        }
        const auto [point, n] = PointCode(t, i);
        i += n;
        if (forme == Forme::Xml && (point < 0x20 || point == 0xFFFE || point == 0xFFFF)) continue;
        r += QStringLiteral("&#%1;").arg(unsigned(point));
    }
}

void AjouteStyle(QString& r, QStringView t, Jeu jeu) {
    for (qsizetype i = 0; i < t.size();) {
        const char16_t c = t[i].unicode();
        if (Garde(c, Forme::Page, jeu)) {
            r += QChar(c);
            ++i;
            continue;
        }
        const auto [point, n] = PointCode(t, i);
        i += n;
        r += '\\' + Hexa(point, 6);
    }
}

// Where the script or style element opening at i ends its text ("</script>"), with the end
// of its start tag and whether it is a script; nothing when no such element opens at i.
struct Element {
    qsizetype texte, fin;
    bool script;
};
std::optional<Element> ElementA(QStringView page, qsizetype i) {
    for (const QLatin1String nom : {QLatin1String("script"), QLatin1String("style")}) {
        if (page.mid(i + 1, nom.size()).compare(nom, Qt::CaseInsensitive) != 0) continue;
        const qsizetype k = i + 1 + nom.size();
        const QChar apres = k < page.size() ? page[k] : QChar();
        if (apres != u'>' && apres != u'/' && !apres.isSpace()) continue;
        const qsizetype ouverture = page.indexOf(u'>', i);
        if (ouverture < 0) return std::nullopt;
        qsizetype fin = page.indexOf(QString(QStringLiteral("</") + nom), ouverture, Qt::CaseInsensitive);
        if (fin < 0) fin = page.size();
        return Element{ouverture + 1, fin, nom == QLatin1String("script")};
    }
    return std::nullopt;
}

} // namespace

QString Transpose(const QString& texte, Forme forme, Jeu jeu) {
    qsizetype i = 0;
    while (i < texte.size() && Garde(texte[i].unicode(), forme, jeu)) ++i;
    if (i == texte.size()) return texte;
    const QStringView t(texte);
    QString r;
    r.reserve(texte.size() + texte.size() / 8);
    if (forme == Forme::Script) {
        AjouteScript(r, t, jeu);
        return r;
    }
    if (forme == Forme::Xml) {
        AjouteTexte(r, t, forme, jeu);
        return r;
    }
    // A page's script and style elements take their language's escapes, up to their end tag.
    qsizetype debut = 0;
    for (i = t.indexOf(u'<'); i >= 0 && i < t.size(); i = t.indexOf(u'<', i + 1)) {
        const auto e = ElementA(t, i);
        if (!e) continue;
        AjouteTexte(r, t.mid(debut, e->texte - debut), forme, jeu);
        if (e->script) AjouteScript(r, t.mid(e->texte, e->fin - e->texte), jeu);
        else AjouteStyle(r, t.mid(e->texte, e->fin - e->texte), jeu);
        debut = e->fin;
        i = e->fin;
    }
    AjouteTexte(r, t.mid(debut), forme, jeu);
    return r;
}

QByteArray VersAnsi(const QString& texte, Forme forme) { return VersAnsi(Transpose(texte, forme)); }

QString SansNonAnsi(QStringView texte, QString* premier) {
    if (premier) premier->clear();
    QString r;
    r.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size();) {
        if (OctetPropre(texte[i].unicode())) {
            r += texte[i++];
            continue;
        }
        const qsizetype n = PointCode(texte, i).second;
        if (premier && premier->isEmpty()) *premier = texte.mid(i, n).toString();
        i += n;
    }
    return r;
}

QString PremierNonAnsi(QStringView texte) {
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (OctetPropre(texte[i].unicode())) continue;
        const auto [point, n] = PointCode(texte, i);
        if (point == 0xFFFD && n == 1 && texte[i].isSurrogate()) return texte.mid(i, 1).toString();
        return texte.mid(i, n).toString();
    }
    return QString();
}

QStringList NonAnsi(QStringView texte) {
    QStringList l;
    for (qsizetype i = 0; i < texte.size();) {
        if (OctetPropre(texte[i].unicode())) {
            ++i;
            continue;
        }
        const qsizetype n = PointCode(texte, i).second;
        const QString c = texte.mid(i, n).toString();
        if (!l.contains(c)) l << c;
        i += n;
    }
    return l;
}

namespace {

// The characters a message names one by one; beyond them, their count.
constexpr qsizetype NommesAuPlus = 5;

// "Le caractère "→" (U+2192) <verbe> : table "T", champ "C", ligne 3." with the parts of
// the origin that are known; for several, "Les caractères "a" (U+..) et "b" (U+..) <verbe
// au pluriel> : ...", or "Les 8 caractères "a" (U+..), ... et 3 autres ..." past five.
QString CaracteresRefuses(const QStringList& caracteres, const char* verbe, const char* verbe_pluriel,
                          const Origine& origine) {
    const auto nomme = [](const QString& c) {
        const QStringView v(c);
        const char32_t point = v.isEmpty() ? 0 : PointCode(v, 0).first;
        return QStringLiteral("\"") + c + QStringLiteral("\" (U+") + Hexa(point, 4) + ')';
    };
    QString m;
    if (caracteres.size() <= 1) {
        m = QStringLiteral("Le caractère ") + nomme(caracteres.value(0)) + ' ' + QString::fromUtf8(verbe);
    } else {
        const qsizetype nommes = std::min(caracteres.size(), NommesAuPlus);
        QStringList noms;
        for (qsizetype i = 0; i < nommes; ++i) noms << nomme(caracteres.at(i));
        const qsizetype autres = caracteres.size() - nommes;
        m = autres > 0 ? QStringLiteral("Les ") + QString::number(caracteres.size()) + QStringLiteral(" caractères ") +
                             noms.join(QStringLiteral(", ")) + QStringLiteral(" et ") + QString::number(autres) +
                             QStringLiteral(" autres")
                       : QStringLiteral("Les caractères ") + noms.mid(0, nommes - 1).join(QStringLiteral(", ")) +
                             QStringLiteral(" et ") + noms.last();
        m += ' ' + QString::fromUtf8(verbe_pluriel);
    }
    QStringList ou;
    if (!origine.table.isEmpty()) ou << QStringLiteral("table \"") + origine.table + '"';
    if (!origine.fiche.isEmpty()) ou << QStringLiteral("fiche \"") + origine.fiche + '"';
    if (!origine.champ.isEmpty()) ou << QStringLiteral("champ \"") + origine.champ + '"';
    if (!origine.ligne.isEmpty()) ou << QStringLiteral("ligne ") + origine.ligne;
    if (!ou.isEmpty()) m += QStringLiteral(" : ") + ou.join(QStringLiteral(", "));
    return m + '.';
}

} // namespace

QString RefusFormat(const QString& caractere, const Origine& origine) {
    return CaracteresRefuses({caractere}, "ne peut pas être écrit dans ce fichier", "", origine) +
           QStringLiteral("\r\nRemplacez-le ; aucun fichier n'a été écrit.");
}

QString RefusSaisie(const QString& valeur, const Origine& origine, const QString& suite) {
    QStringList refuses = NonAnsi(valeur);
    // A character the file holds, named by a caller all the same.
    if (refuses.isEmpty()) refuses << valeur;
    const bool plusieurs = refuses.size() > 1;
    QString fin = suite;
    if (fin.isEmpty())
        fin = plusieurs ? QStringLiteral("Ils n'ont pas été saisis.") : QStringLiteral("Il n'a pas été saisi.");
    return CaracteresRefuses(refuses, "ne peut pas être enregistré", "ne peuvent pas être enregistrés", origine) +
           QStringLiteral("\r\n") + fin;
}

void OriginesNonAnsi::Note(const QString& valeur, const Origine& origine) {
    if (!PremierNonAnsi(valeur).isEmpty()) m_valeurs.append({valeur, origine});
}

QString OriginesNonAnsi::Refus(const QString& texte) const {
    const QString c = PremierNonAnsi(texte);
    if (c.isEmpty()) return QString();
    for (const auto& [valeur, origine] : m_valeurs)
        if (valeur.contains(c)) return RefusFormat(c, origine);
    return RefusFormat(c, Origine());
}

std::optional<QString> DepuisTexteExterne(const QByteArray& octets, QString* raison) {
    const auto refus = [&](const char* texte) -> std::optional<QString> {
        if (raison) *raison = QString::fromUtf8(texte);
        return std::nullopt;
    };
    if (octets.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString texte = d.decode(octets.mid(3));
        if (d.hasError()) return refus("le fichier commence par la marque UTF-8 mais son texte n'est pas en UTF-8");
        return texte;
    }
    // UTF-32 little-endian begins like UTF-16's: both are refused alike.
    if (octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF") ||
        octets.startsWith(QByteArray("\x00\x00\xFE\xFF", 4)))
        return refus("le fichier est en Unicode UTF-16 ou UTF-32 : enregistrez-le en ANSI ou en UTF-8");
    return DepuisAnsi(octets);
}

namespace {

// The length of the UTF-8 sequence of more than one byte that starts at i, 0 when none does
// (an ASCII byte, or a byte no sequence can start or hold there).
int SequenceUtf8(const QByteArray& o, qsizetype i) {
    const auto octet = [&](qsizetype k) { return k < o.size() ? uchar(o[k]) : 0u; };
    const auto suite = [&](qsizetype k, uchar bas = 0x80, uchar haut = 0xBF) {
        const uchar c = octet(k);
        return c >= bas && c <= haut;
    };
    const uchar c = octet(i);
    if (c >= 0xC2 && c <= 0xDF) return suite(i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const bool deuxieme = c == 0xE0 ? suite(i + 1, 0xA0) : c == 0xED ? suite(i + 1, 0x80, 0x9F) : suite(i + 1);
        return deuxieme && suite(i + 2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const bool deuxieme = c == 0xF0 ? suite(i + 1, 0x90) : c == 0xF4 ? suite(i + 1, 0x80, 0x8F) : suite(i + 1);
        return deuxieme && suite(i + 2) && suite(i + 3) ? 4 : 0;
    }
    return 0;
}

// Of a text read as UTF-8 from debut on: the place of its first byte that is no UTF-8 (-1 for
// none), and whether a character of more than one byte is in it anywhere.
struct ExamenUtf8 {
    qsizetype erreur = -1;
    bool multiple = false;
};
ExamenUtf8 ExamineUtf8(const QByteArray& o, qsizetype debut) {
    ExamenUtf8 e;
    for (qsizetype i = debut; i < o.size();) {
        if (uchar(o[i]) < 0x80) {
            ++i;
        } else if (const int n = SequenceUtf8(o, i); n > 0) {
            e.multiple = true;
            i += n;
        } else {
            if (e.erreur < 0) e.erreur = i;
            ++i;
        }
    }
    return e;
}

// A byte as a reader finds it: "l'octet 0xE9 de la ligne 12" (CR LF, LF and CR each end a
// line).
QString PlaceOctet(const QByteArray& o, qsizetype i) {
    qsizetype ligne = 1;
    for (qsizetype k = 0; k < i; ++k)
        if (o[k] == '\n' || (o[k] == '\r' && (k + 1 >= o.size() || o[k + 1] != '\n'))) ++ligne;
    return QStringLiteral("l'octet 0x") + QString::number(uchar(o[i]), 16).toUpper().rightJustified(2, '0') +
           QStringLiteral(" de la ligne ") + QString::number(ligne);
}

} // namespace

std::optional<QString> DepuisTexteEdite(const QByteArray& octets, QString* raison) {
    const bool au_dela_ascii = std::any_of(octets.begin(), octets.end(), [](char o) { return uchar(o) >= 0x80; });
    if (!au_dela_ascii) return DepuisTexteExterne(octets, raison);
    const bool marque = octets.startsWith("\xEF\xBB\xBF");
    const ExamenUtf8 examen = ExamineUtf8(octets, marque ? 3 : 0);
    // UTF-8 throughout, or Windows-1252 (no character of UTF-8 in it): read as it is.
    if (examen.erreur < 0) {
        QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString texte = d.decode(marque ? octets.mid(3) : octets);
        if (!d.hasError()) return texte;
    } else if (!marque && !examen.multiple) {
        return DepuisTexteExterne(octets, raison);
    }
    // UTF-8 with a byte that is not: read either way, part of it would show garbled.
    if (raison) {
        if (examen.erreur < 0)
            *raison = QStringLiteral("le fichier commence par la marque UTF-8 mais son texte n'est pas en UTF-8");
        else if (marque)
            *raison = QStringLiteral("le fichier commence par la marque UTF-8 mais ") +
                      PlaceOctet(octets, examen.erreur) + QStringLiteral(" n'est pas de l'UTF-8");
        else
            *raison = QStringLiteral("le texte est en UTF-8 mais ") + PlaceOctet(octets, examen.erreur) +
                      QStringLiteral(" n'en est pas");
        *raison += QStringLiteral(" : enregistrez-le tout en UTF-8 ou tout en ANSI");
    }
    return std::nullopt;
}

} // namespace Codec
