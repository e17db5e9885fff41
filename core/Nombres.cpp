#include "core/Nombres.h"

#include <QStringList>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace Nombres {

namespace {

bool EstBlancGroupe(QChar c) { return c == ' ' || c == QChar(0x00A0) || c == QChar(0x202F); }

// The decimal digits of |v| (15 significant digits, as the double's text) and the position
// of the decimal point: value = 0.d1d2d3... * 10^point.
struct Decimal {
    QString chiffres;  // no leading zeros; empty for zero
    int point = 0;
};

Decimal VersDecimal(double v) {
    Decimal d;
    v = std::fabs(v);
    if (v == 0 || !std::isfinite(v)) return d;
    const QString e = QString::number(v, 'e', 14);  // d.dddddddddddddde±xx
    const qsizetype pe = e.indexOf('e');
    QString m = e.left(pe);
    m.remove('.');
    const int exp = e.mid(pe + 1).toInt();
    while (m.endsWith('0')) m.chop(1);
    d.chiffres = m;
    d.point = exp + 1;
    return d;
}

// Integer and fraction digits of |v| rounded half away from zero to n decimals.
void Arrondit(double v, int n, QString& entier, QString& fraction) {
    Decimal d = VersDecimal(v);
    // Digits kept: all before the point and n after.
    const int garde = d.point + n;
    QString c = d.chiffres;
    if (garde < 0 || c.isEmpty()) {
        entier = "0";
        fraction = QString(n, '0');
        return;
    }
    bool retenue = false;
    if (c.size() > garde) {
        retenue = c.at(garde) >= '5';
        c.truncate(garde);
    }
    while (c.size() < garde) c += '0';
    int point = d.point;
    if (retenue) {
        int i = c.size() - 1;
        for (; i >= 0; --i) {
            if (c[i] == '9') {
                c[i] = '0';
            } else {
                c[i] = QChar(c[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            c.prepend('1');
            ++point;
        }
    }
    if (point <= 0) {
        entier = "0";
        fraction = QString(-point, '0') + c;
    } else {
        entier = c.left(point);
        fraction = c.mid(point);
    }
    fraction = fraction.left(n);
    while (fraction.size() < n) fraction += '0';
    while (entier.size() > 1 && entier.startsWith('0')) entier.remove(0, 1);
    if (entier.isEmpty()) entier = "0";
}

QString Groupe(const QString& entier) {
    QString out;
    const qsizetype n = entier.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += EspaceInsecable;
        out += entier[i];
    }
    return out;
}

QStringList Sections(const QString& image) {
    QStringList sections;
    QString courant;
    bool guillemets = false;
    for (qsizetype i = 0; i < image.size(); ++i) {
        const QChar c = image[i];
        if (c == '"') guillemets = !guillemets;
        if (c == '\\' && i + 1 < image.size()) {
            courant += c;
            courant += image[++i];
            continue;
        }
        if (c == ';' && !guillemets) {
            sections << courant;
            courant.clear();
            continue;
        }
        courant += c;
    }
    sections << courant;
    return sections;
}

QString Forme(double v, const QString& section, bool signe) {
    // Find the numeric part: the first placeholder to the last one.
    int nbDec = 0, minEntier = 0;
    bool groupe = false, pourcent = false, pointVu = false, chiffresVus = false;
    QString avant, apres;
    int etat = 0;  // 0 before the digits, 1 in them, 2 after
    QString fractionImage;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        QString litteral;
        if (c == '"') {
            const qsizetype fin = section.indexOf('"', i + 1);
            litteral = section.mid(i + 1, (fin < 0 ? section.size() : fin) - i - 1);
            i = fin < 0 ? section.size() : fin;
        } else if (c == '\\' && i + 1 < section.size()) {
            litteral = section[++i];
        } else if (c == '0' || c == '#') {
            if (etat == 2) {
                // Placeholders after a literal: treat as part of the number anyway.
                etat = 1;
            }
            etat = 1;
            chiffresVus = true;
            if (pointVu) {
                fractionImage += c;
            } else if (c == '0') {
                ++minEntier;
            }
            continue;
        } else if (c == '.' && etat != 2 && !pointVu) {
            pointVu = true;
            etat = 1;
            continue;
        } else if (c == ',' && etat == 1 && !pointVu) {
            groupe = true;
            continue;
        } else if (c == '%') {
            pourcent = true;
            litteral = "%";
        } else {
            litteral = c;
        }
        if (etat == 0) avant += litteral;
        else {
            etat = 2;
            apres += litteral;
        }
    }
    nbDec = static_cast<int>(fractionImage.size());
    if (!chiffresVus) return avant + apres;
    const double a = pourcent ? std::fabs(v) * 100.0 : std::fabs(v);
    QString entier, fraction;
    Arrondit(a, nbDec, entier, fraction);
    // Optional decimals ("#") drop trailing zeros beyond the required ones.
    const qsizetype requis = fractionImage.lastIndexOf('0') + 1;
    while (fraction.size() > requis && fraction.endsWith('0')) fraction.chop(1);
    if (entier == "0" && minEntier == 0) entier.clear();
    while (entier.size() < minEntier) entier.prepend('0');
    if (groupe) entier = Groupe(entier);
    QString nombre = entier;
    if (!fraction.isEmpty()) nombre += ',' + fraction;
    const bool nul = QString(entier + fraction).remove('0').remove(EspaceInsecable).isEmpty();
    if (signe && v < 0 && !nul) return '-' + avant + nombre + apres;
    return avant + nombre + apres;
}

QString FormeCourte(double v) {
    if (!std::isfinite(v)) return QStringLiteral("0");
    QString s = QString::number(v, 'g', 15);
    if (s.contains('e')) {
        // Beyond the plain range write every digit out, as a spreadsheet would.
        const Decimal d = VersDecimal(v);
        if (d.point > 0 && d.point <= 30) {
            QString c = d.chiffres;
            while (c.size() < d.point) c += '0';
            s = (v < 0 ? "-" : "") + c.left(d.point) + (c.size() > d.point ? "." + c.mid(d.point) : "");
        } else {
            s.replace('.', ',');
            return s.toUpper();
        }
    }
    s.replace('.', ',');
    return s;
}


// ---- Fast paths: the same grammar and the same results, without building texts ----

// Any blank, the ASCII ones decided inline: a number's first and last characters are
// looked at on every read.
inline bool EstBlancBord(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return u == u' ' || (u >= 0x09 && u <= 0x0d);
    return c.isSpace() || EstBlancGroupe(c);
}

// Powers of ten that a double holds exactly.
constexpr double Puissances10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The reader's grammar over a view; the cleaned text ("-123.45e6") goes into propre. False
// for a text that is no number.
bool Nettoie(QStringView t, char* propre, qsizetype capacite, qsizetype& longueur, bool& trop_long) {
    longueur = 0;
    trop_long = false;
    const auto ajoute = [&](char c) {
        if (longueur < capacite) propre[longueur] = c;
        else trop_long = true;
        ++longueur;
    };
    qsizetype i = 0;
    if (t[0] == u'+' || t[0] == u'-') {
        ajoute(char(t[0].unicode()));
        ++i;
    }
    bool chiffres = false, point = false, exposant = false;
    const qsizetype n = t.size();
    for (; i < n; ++i) {
        const QChar c = t[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            ajoute(char(c.unicode()));
            chiffres = true;
        } else if (EstBlancGroupe(c) && chiffres && !point && !exposant) {
            if (i + 1 >= n || !t[i + 1].isDigit()) return false;
        } else if ((c == u',' || c == u'.') && !point && !exposant) {
            ajoute('.');
            point = true;
        } else if ((c == u'e' || c == u'E') && chiffres && !exposant) {
            ajoute('e');
            exposant = true;
            if (i + 1 < n && (t[i + 1] == u'+' || t[i + 1] == u'-')) ajoute(char(t[++i].unicode()));
            if (i + 1 >= n) return false;
        } else {
            return false;
        }
    }
    return chiffres;
}

// The common form read in one pass: a sign, digits grouped by blanks, one separator, at
// most 15 significant digits and 22 decimals, no exponent. False when the grammar above
// must decide (its value is then the same as this one's where both read).
bool LitCourant(QStringView t, double& v) {
    const qsizetype n = t.size();
    qsizetype i = 0;
    bool negatif = false;
    if (n > 0 && (t[0] == u'+' || t[0] == u'-')) negatif = t[i++] == u'-';
    quint64 m = 0;
    int significatifs = 0, decimales = 0;
    bool chiffres = false, point = false;
    for (; i < n; ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') {
            if ((m != 0 || c != u'0') && ++significatifs > 15) return false;
            m = m * 10 + quint64(c - u'0');
            chiffres = true;
            if (point) ++decimales;
        } else if ((c == u',' || c == u'.') && !point) {
            point = true;
        } else if (!(EstBlancGroupe(QChar(c)) && chiffres && !point && i + 1 < n && t[i + 1].unicode() >= u'0' &&
                     t[i + 1].unicode() <= u'9')) {
            return false;
        }
    }
    if (!chiffres || decimales > 22) return false;
    v = double(m) / Puissances10[decimales];
    if (negatif) v = -v;
    return true;
}

// A cleaned text without exponent, of at most 15 significant digits and 22 decimals: the
// quotient of two exact doubles, rounded once, is the correctly rounded value.
bool ValeurExacte(const char* p, qsizetype n, double& v) {
    bool negatif = false;
    qsizetype i = 0;
    if (i < n && (p[i] == '+' || p[i] == '-')) negatif = p[i++] == '-';
    quint64 m = 0;
    int significatifs = 0, decimales = 0;
    bool point = false;
    for (; i < n; ++i) {
        const char c = p[i];
        if (c == '.') {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return false;
        if (m != 0 || c != '0') ++significatifs;
        if (significatifs > 15) return false;
        m = m * 10 + quint64(c - '0');
        if (point) ++decimales;
    }
    if (decimales > 22) return false;
    v = double(m) / Puissances10[decimales];
    if (negatif) v = -v;
    return true;
}

// The first 15 of the digits d (value d.ddd * 10^exp), plus one when retenue, into c, and the
// position of their point.
void Arrondit15(char* d, bool retenue, int exp, char (&c)[16], int& point) {
    for (int i = 14; i >= 0 && retenue; --i) {
        if (d[i] == '9') {
            d[i] = '0';
        } else {
            ++d[i];
            retenue = false;
        }
    }
    if (retenue) {
        // 9.99...9 became 10.0...0
        std::memmove(d + 1, d, 14);
        d[0] = '1';
        ++exp;
    }
    std::memcpy(c, d, 15);
    c[15] = 0;
    point = exp + 1;
}

// The 15 significant digits of a > 0 as m * 10^-e (10^14 <= m < 10^15, e from 0 to 22),
// found without any text; false where a lies outside that range or a * 10^e too near a
// rounding half for its product to decide. The product is off by at most 1/8 (it is below
// 2^50), so a product within 3/8 of m puts the exact value within 1/2: m is its rounding,
// and no half lies between.
bool QuinzeChiffres(double a, quint64& m, int& e) {
    if (!(a >= 1e-8 && a < 1e15)) return false;
    // 2^b <= a < 2^(b+1): the decimal exponent of a is that of 2^b or one more.
    const int b = int((std::bit_cast<quint64>(a) >> 52) & 0x7ff) - 1023;
    e = 14 - int(std::floor(b * 0.30102999566398120));
    if (e > 22) return false;
    double mise = a * Puissances10[e];
    if (mise >= 1e15 && e > 0) mise = a * Puissances10[--e];
    if (!(mise >= 1e14 && mise < 1e15)) return false;
    const double arrondi = std::nearbyint(mise);
    if (!(std::fabs(mise - arrondi) < 0.375)) return false;
    m = quint64(arrondi);
    return m >= 100000000000000ULL && m < 1000000000000000ULL;
}

// The 15 significant digits of v > 0 (finite) rounded half away from zero, as the text of
// QString::number(v, 'e', 14) gives them, and the position of the point (value =
// 0.d1d2... * 10^point). False when the exact value may lie on a half, where only the
// general path decides.
bool Chiffres15(double v, char (&c)[16], int& point) {
    if (quint64 m = 0; QuinzeChiffres(v, m, point)) {
        for (int k = 14; k >= 0; --k) {
            c[k] = char('0' + m % 10);
            m /= 10;
        }
        c[15] = 0;
        point = 15 - point;
        return true;
    }
    char buf[40];
    // The shortest text that reads back as v is, among the texts of its length, the nearest
    // to v: no rounding boundary of 15 digits lies between them, unless the text is itself
    // one (16 digits ending in 5). Its digits then round as v's would.
    if (const auto court = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
        court.ec == std::errc()) {
        char d[17];
        int nd = 0;
        const char* p = buf;
        for (; p < court.ptr && *p != 'e' && nd <= 17; ++p) {
            if (*p == '.') continue;
            if (nd < 17) d[nd] = *p;
            ++nd;
        }
        if (nd <= 17 && !(nd == 16 && d[15] == '5') && p < court.ptr && *p == 'e') {
            int exp = 0;
            std::from_chars(p + (p[1] == '+' ? 2 : 1), court.ptr, exp);
            if (nd < 15) std::memset(d + nd, '0', size_t(15 - nd));
            Arrondit15(d, nd > 15 && d[15] >= '5', exp, c, point);
            return true;
        }
    }
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 16);
    if (r.ec != std::errc()) return false;
    // d.dddddddddddddddde±xx: 17 digits
    char d[17];
    d[0] = buf[0];
    std::memcpy(d + 1, buf + 2, 16);
    if (buf[18] != 'e') return false;
    int exp = 0;
    std::from_chars(buf + (buf[19] == '+' ? 20 : 19), r.ptr, exp);
    if (d[15] == '5' && d[16] == '0') return false;
    Arrondit15(d, d[15] >= '5', exp, c, point);
    return true;
}

// Pictures "0", "00", "0.00", "#,##0.00" and the like: grouped or not, a number of required
// integer and decimal digits, nothing else.
struct ImageSimple {
    bool groupe = false;
    int min_entier = 0;
    int decimales = 0;
};

bool LitImageSimple(const QString& image, ImageSimple& s) {
    QStringView v(image);
    if (v.startsWith(u"#,##")) {
        s.groupe = true;
        v = v.mid(4);
    }
    qsizetype i = 0;
    while (i < v.size() && v[i] == u'0') ++i;
    s.min_entier = int(i);
    if (s.min_entier == 0 || s.min_entier > 9) return false;
    if (i == v.size()) return true;
    if (v[i] != u'.') return false;
    const qsizetype debut = ++i;
    while (i < v.size() && v[i] == u'0') ++i;
    s.decimales = int(i - debut);
    return i == v.size() && s.decimales > 0 && s.decimales <= 9;
}

// The text of a number under a simple picture from its digits (entier without leading
// zeros, fraction the n decimals): the sign unless every digit is 0, the picture's
// required integer digits, the groups and the decimals after a comma.
QString EcritSimple(bool negatif, const char* entier, int ne, const char* fraction, int n, const ImageSimple& s) {
    char16_t out[64];
    int no = 0;
    bool nul = true;
    for (int k = 0; k < ne; ++k) nul = nul && entier[k] == '0';
    for (int k = 0; k < n; ++k) nul = nul && fraction[k] == '0';
    if (negatif && !nul) out[no++] = u'-';
    const int total = std::max(ne, s.min_entier);
    for (int k = 0; k < total; ++k) {
        if (s.groupe && k > 0 && (total - k) % 3 == 0) out[no++] = EspaceInsecable.unicode();
        out[no++] = char16_t(k < total - ne ? '0' : entier[k - (total - ne)]);
    }
    if (n > 0) {
        out[no++] = u',';
        for (int k = 0; k < n; ++k) out[no++] = char16_t(fraction[k]);
    }
    return QString(reinterpret_cast<const QChar*>(out), no);
}

// FormeSimple where the 15 digits come as a whole number m * 10^-e: the same rounding (half
// away from zero on the first digit dropped) and the same text, worked on integers; false
// when the digits do not come so or the number at its decimals passes 18 digits.
bool FormeParEntier(double v, const ImageSimple& s, QString& sortie) {
    quint64 m = 0;
    int e = 0;
    if (!QuinzeChiffres(std::fabs(v), m, e)) return false;
    const int n = s.decimales;
    quint64 q = 0;
    if (e >= n) {
        // k digits dropped; beyond the 15, the first one dropped is a 0.
        const int k = e - n;
        if (k <= 15) {
            const quint64 p = quint64(Puissances10[k]);
            q = m / p;
            if (k > 0 && (m % p) * 2 >= p) ++q;
        }
    } else {
        const quint64 p = quint64(Puissances10[n - e]);
        if (m > 999999999999999999ULL / p) return false;
        q = m * p;
    }
    const quint64 unite = quint64(Puissances10[n]);
    quint64 entier = q / unite;
    quint64 fraction = q % unite;
    char chiffres[24];
    int ne = 0;
    do {
        chiffres[ne++] = char('0' + entier % 10);
        entier /= 10;
    } while (entier);
    std::reverse(chiffres, chiffres + ne);
    char decimales[16];
    for (int k = n - 1; k >= 0; --k) {
        decimales[k] = char('0' + fraction % 10);
        fraction /= 10;
    }
    sortie = EcritSimple(v < 0, chiffres, ne, decimales, n, s);
    return true;
}

// Forme for a simple picture; false when only the general path decides.
bool FormeSimple(double v, const ImageSimple& s, QString& sortie) {
    if (FormeParEntier(v, s, sortie)) return true;
    char chiffres[16] = {};
    int point = 0;
    const double a = std::fabs(v);
    const bool zero = a == 0 || !std::isfinite(a);
    if (!zero && !Chiffres15(a, chiffres, point)) return false;
    int nc = 0;
    if (!zero) {
        nc = 15;
        while (nc > 0 && chiffres[nc - 1] == '0') --nc;
    }
    const int n = s.decimales;
    // Arrondit on the digit text.
    char c[48];
    int taille = 0;
    char entier[32];
    int ne = 0;
    char fraction[16];
    const int garde = point + n;
    if (garde < 0 || nc == 0) {
        entier[ne++] = '0';
        std::memset(fraction, '0', size_t(n));
    } else {
        // The integer part is written into entier: longer ones take the general path.
        if (garde > 40 || point > 30) return false;
        bool retenue = false;
        taille = std::min(nc, garde);
        std::memcpy(c, chiffres, size_t(taille));
        if (nc > garde) retenue = chiffres[garde] >= '5';
        while (taille < garde) c[taille++] = '0';
        int p = point;
        if (retenue) {
            int i = taille - 1;
            for (; i >= 0; --i) {
                if (c[i] == '9') {
                    c[i] = '0';
                } else {
                    ++c[i];
                    break;
                }
            }
            if (i < 0) {
                std::memmove(c + 1, c, size_t(taille));
                c[0] = '1';
                ++taille;
                ++p;
            }
        }
        int nf = 0;
        if (p <= 0) {
            entier[ne++] = '0';
            for (int k = 0; k < -p && nf < n; ++k) fraction[nf++] = '0';
            for (int k = 0; k < taille && nf < n; ++k) fraction[nf++] = c[k];
        } else {
            for (int k = 0; k < p && k < taille; ++k) entier[ne++] = c[k];
            for (int k = p; k < taille && nf < n; ++k) fraction[nf++] = c[k];
        }
        while (nf < n) fraction[nf++] = '0';
        int z = 0;
        while (ne - z > 1 && entier[z] == '0') ++z;
        if (z) {
            std::memmove(entier, entier + z, size_t(ne - z));
            ne -= z;
        }
        if (ne == 0) entier[ne++] = '0';
    }
    sortie = EcritSimple(v < 0, entier, ne, fraction, n, s);
    return true;
}

} // namespace

namespace General {

double Lit(const QString& texte, bool* ok) {
    if (ok) *ok = false;
    QString t = texte.trimmed();
    while (!t.isEmpty() && EstBlancGroupe(t.back())) t.chop(1);
    while (!t.isEmpty() && EstBlancGroupe(t.front())) t.remove(0, 1);
    if (t.isEmpty()) return 0;
    QString propre;
    propre.reserve(t.size());
    qsizetype i = 0;
    if (t[0] == '+' || t[0] == '-') {
        propre += t[0];
        ++i;
    }
    bool chiffres = false, point = false, exposant = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            propre += c;
            chiffres = true;
        } else if (EstBlancGroupe(c) && chiffres && !point && !exposant) {
            // a thousands group: a digit must follow
            if (i + 1 >= t.size() || !t[i + 1].isDigit()) return 0;
        } else if ((c == ',' || c == '.') && !point && !exposant) {
            propre += '.';
            point = true;
        } else if ((c == 'e' || c == 'E') && chiffres && !exposant) {
            propre += 'e';
            exposant = true;
            if (i + 1 < t.size() && (t[i + 1] == '+' || t[i + 1] == '-')) propre += t[++i];
            if (i + 1 >= t.size()) return 0;
        } else {
            return 0;
        }
    }
    if (!chiffres) return 0;
    bool conv = false;
    const double v = propre.toDouble(&conv);
    if (!conv || !std::isfinite(v)) return 0;
    if (ok) *ok = true;
    return v;
}

} // namespace General

double Lit(QStringView texte, bool* ok) {
    if (ok) *ok = false;
    qsizetype debut = 0, fin = texte.size();
    while (debut < fin && EstBlancBord(texte[debut])) ++debut;
    // What no number starts with (a word, a name): refused before its end is looked at.
    if (debut < fin) {
        const char16_t c = texte[debut].unicode();
        if (!((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u',' || c == u'.')) return 0;
    }
    while (fin > debut && EstBlancBord(texte[fin - 1])) --fin;
    if (debut == fin) return 0;
    if (double v = 0; LitCourant(texte.mid(debut, fin - debut), v)) {
        if (ok) *ok = true;
        return v;
    }
    char propre[64];
    qsizetype n = 0;
    bool trop_long = false;
    if (!Nettoie(texte.mid(debut, fin - debut), propre, sizeof propre, n, trop_long)) return 0;
    double v = 0;
    if (trop_long || !ValeurExacte(propre, n, v)) {
        bool conv = false;
        v = trop_long ? General::Lit(texte.toString(), &conv) : QString::fromLatin1(propre, n).toDouble(&conv);
        if (!conv || !std::isfinite(v)) return 0;
    }
    if (ok) *ok = true;
    return v;
}

double Lit(const QString& texte, bool* ok) { return Lit(QStringView(texte), ok); }

bool EstNumerique(const QString& texte) {
    bool ok = false;
    Lit(texte, &ok);
    return ok;
}

double Val(const QString& texte) {
    QString propre;
    bool point = false, exposant = false, chiffres = false;
    qsizetype i = 0;
    auto blanc = [](QChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (i < texte.size() && blanc(texte[i])) ++i;
    if (i < texte.size() && (texte[i] == '-' || texte[i] == '+')) propre += texte[i++];
    for (; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (blanc(c)) continue;
        if (c.isDigit() && c.unicode() < 128) {
            propre += c;
            chiffres = true;
        } else if (c == '.' && !point && !exposant) {
            propre += c;
            point = true;
        } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && chiffres && !exposant) {
            qsizetype j = i + 1;
            while (j < texte.size() && blanc(texte[j])) ++j;
            QString suite;
            if (j < texte.size() && (texte[j] == '+' || texte[j] == '-')) suite += texte[j++];
            if (j < texte.size() && texte[j].isDigit()) {
                propre += 'e' + suite;
                exposant = true;
                i = j - 1;
            } else {
                break;
            }
        } else {
            break;
        }
    }
    if (!chiffres) return 0;
    bool ok = false;
    const double v = propre.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

namespace General {

QString Format(double valeur, const QString& image) {
    QString img = image;
    if (img.isEmpty() || img.compare("General Number", Qt::CaseInsensitive) == 0) return FormeCourte(valeur);
    if (img.compare("Fixed", Qt::CaseInsensitive) == 0) img = "0.00";
    else if (img.compare("Standard", Qt::CaseInsensitive) == 0) img = "#,##0.00";
    else if (img.compare("Percent", Qt::CaseInsensitive) == 0) img = "0.00%";
    const QStringList sections = Sections(img);
    if (sections.size() >= 3 && valeur == 0) return Forme(0, sections[2], false);
    if (valeur < 0 && sections.size() >= 2 && !sections[1].isEmpty()) return Forme(valeur, sections[1], false);
    return Forme(valeur, sections[0], true);
}

} // namespace General

QString Format(double valeur, const QString& image) {
    ImageSimple s;
    QString sortie;
    if (LitImageSimple(image, s) && FormeSimple(valeur, s, sortie)) return sortie;
    return General::Format(valeur, image);
}

double GardeQuinzeChiffres(double v) {
    if (!std::isfinite(v) || v == 0) return QString::number(v, 'g', 15).toDouble();
    // The 15 digits read back: two exact doubles divided once, the double nearest to them.
    quint64 chiffres = 0;
    int exposant = 0;
    if (QuinzeChiffres(std::fabs(v), chiffres, exposant)) {
        const double d = double(chiffres) / Puissances10[exposant];
        return v < 0 ? -d : d;
    }
    // Its shortest text of at most 15 digits: the 15-digit text reads back as v itself.
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    if (r.ec == std::errc()) {
        int significatifs = 0;
        bool debut = false;
        for (const char* p = buf; p < r.ptr && *p != 'e'; ++p) {
            if (*p < '0' || *p > '9') continue;
            if (*p != '0') debut = true;
            if (debut) ++significatifs;
        }
        // trailing zeros of an integer text count: harmless, the test only grows stricter
        if (significatifs <= 15) return v;
    }
    char c[16];
    int point = 0;
    if (Chiffres15(std::fabs(v), c, point)) {
        quint64 m = 0;
        for (int k = 0; k < 15; ++k) m = m * 10 + quint64(c[k] - '0');
        const int e = point - 15;  // value = m * 10^e
        if (e >= 0 && e <= 22) {
            const double d = double(m) * Puissances10[e];
            // m * 10^e exact when below 2^53
            if (d < 9007199254740992.0) return v < 0 ? -d : d;
        } else if (e < 0 && e >= -22) {
            const double d = double(m) / Puissances10[-e];
            return v < 0 ? -d : d;
        }
    }
    return QString::number(v, 'g', 15).toDouble();
}

double Arrondi(double valeur, int decimales) {
    if (!std::isfinite(valeur)) return valeur;
    QString entier, fraction;
    Arrondit(valeur, qMax(0, decimales), entier, fraction);
    const double a = (entier + (fraction.isEmpty() ? "" : "." + fraction)).toDouble();
    return valeur < 0 ? -a : a;
}

} // namespace Nombres
