#include "core/Nombres.h"

#include <QStringList>
#include <cmath>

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

} // namespace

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

double Arrondi(double valeur, int decimales) {
    if (!std::isfinite(valeur)) return valeur;
    QString entier, fraction;
    Arrondit(valeur, qMax(0, decimales), entier, fraction);
    const double a = (entier + (fraction.isEmpty() ? "" : "." + fraction)).toDouble();
    return valeur < 0 ? -a : a;
}

} // namespace Nombres
