#include "grid/TriTableur.h"

#include "core/services/DiversFichiers.h"
#include "core/Nombres.h"

#include <QStringList>
#include <cmath>
#include <optional>

namespace TriTableur {

namespace {

int Signe(int n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }

Issue CompareTextes(const Cle& a, const Cle& b) {
    const int o = Signe(QString::compare(a.texte, b.texte, Qt::CaseSensitive));
    return {o, o == 0};
}

bool QueDesChiffres(const QString& s) {
    if (s.isEmpty()) return false;
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// A "/" part as the key writes it: its number formatted "00", 0 when it is no number.
QString Partie(const QString& p, double* valeur = nullptr) {
    // Plain digits, the usual part, skip the number reader and formatter (same text).
    if (!p.isEmpty() && p.size() <= 9 && QueDesChiffres(p)) {
        int n = 0;
        for (const QChar c : p) n = n * 10 + (c.unicode() - '0');
        if (valeur) *valeur = n;
        return n < 10 ? QString(QLatin1Char('0')) + QChar(u'0' + n) : QString::number(n);
    }
    bool ok = false;
    double v = Nombres::Lit(p, &ok);
    if (!ok || !std::isfinite(v)) v = 0;
    if (valeur) *valeur = v;
    return Nombres::Format(v, QStringLiteral("00"));
}

QStringList Parts(const QString& cellule) {
    return cellule.isEmpty() ? QStringList() : cellule.split(QLatin1Char('/'));
}

// The date key of a cell of three parts of plain digits (the usual date) as a whole number:
// each part written as the key writes it ("00" at least) after the century digit. None when
// a part is not plain digits or the key would pass 18 digits: the text key decides then.
std::optional<quint64> CleDateEntiere(QStringView cellule) {
    QStringView p[3];
    qsizetype debut = 0;
    for (int i = 0; i < 3; ++i) {
        const qsizetype barre = cellule.indexOf(u'/', debut);
        if ((i < 2) != (barre >= 0)) return std::nullopt;
        p[i] = cellule.mid(debut, (barre < 0 ? cellule.size() : barre) - debut);
        debut = barre + 1;
    }
    quint64 cle = 0;
    int chiffres = 1;
    quint64 annee = 0;
    for (const int i : {2, 1, 0}) {
        const QStringView partie = p[i];
        if (partie.isEmpty() || partie.size() > 9) return std::nullopt;
        quint64 n = 0;
        for (const QChar c : partie) {
            if (c < u'0' || c > u'9') return std::nullopt;
            n = n * 10 + quint64(c.unicode() - '0');
        }
        if (i == 2) annee = n;
        int longueur = 2;
        quint64 puissance = 100;
        for (quint64 borne = 100; n >= borne && longueur < 10; borne *= 10) {
            ++longueur;
            puissance *= 10;
        }
        chiffres += longueur;
        if (chiffres > 18) return std::nullopt;
        cle = cle * puissance + n;
    }
    // Years up to 50 are this century's: they go after 51 to 99.
    const quint64 siecle = annee <= 50 ? 1 : 0;
    quint64 tete = 1;
    for (int k = 1; k < chiffres; ++k) tete *= 10;
    return siecle * tete + cle;
}

} // namespace

Comparateur ComparateurDuType(const QString& type_attr) {
    const QString t = type_attr.toUpper();
    if (t == QLatin1String("DATE") || type_attr == QLatin1String("DATE_MAJ") || type_attr == QLatin1String("DATE_OPEN"))
        return Comparateur::Dates;
    if (t == QLatin1String("NUMERIQUE") || type_attr.startsWith(QLatin1String("INFO_REF_STOCK")))
        return Comparateur::Nombres;
    if (type_attr.startsWith(QLatin1String("INFOS"))) return Comparateur::Infos;
    return Comparateur::Textes;
}

QString TexteCleDate(const QString& cellule) {
    const QStringList p = Parts(cellule);
    if (p.size() != 3) return QString();
    double annee = 0;
    const QString a = Partie(p.at(2), &annee);
    const QString corps = a + Partie(p.at(1)) + Partie(p.at(0));
    // Years up to 50 are this century's: they go after 51 to 99.
    const double arrondie = std::nearbyint(annee);
    return QString(arrondie <= 50 ? QLatin1Char('1') : QLatin1Char('0')) + corps;
}

Cle CleDe(Comparateur comparateur, QStringView cellule) {
    if (comparateur == Comparateur::Dates) {
        if (const auto entier = CleDateEntiere(cellule)) {
            Cle k;
            k.nb_parts = 3;
            k.numerique = true;
            k.en_entier = true;
            k.entier = *entier;
            return k;
        }
    }
    return CleDe(comparateur, cellule.toString());
}

namespace {

// The digits of a date key without leading zeros, whichever form it has.
QString Chiffres(const Cle& k) { return k.en_entier ? QString::number(k.entier) : k.chiffres; }

} // namespace

Cle CleDe(Comparateur comparateur, const QString& cellule) {
    Cle k;
    switch (comparateur) {
    case Comparateur::Textes: k.texte = cellule.toUpper(); break;
    case Comparateur::Infos: {
        QString code, libelle;
        Divers::SeparePaireAvecPointilles(cellule, code, libelle);
        k.texte = code.toUpper();
        break;
    }
    case Comparateur::Nombres: {
        k.texte = cellule.toUpper();
        bool ok = false;
        k.nombre = Nombres::Lit(cellule, &ok);
        k.numerique = ok;
        break;
    }
    case Comparateur::Dates: {
        if (CleDateEntiere(cellule)) return CleDe(comparateur, QStringView(cellule));
        k.nb_parts = int(Parts(cellule).size());
        if (k.nb_parts == 3) {
            const QString cle = TexteCleDate(cellule);
            k.numerique = QueDesChiffres(cle);
            if (k.numerique) {
                qsizetype debut = 0;
                while (debut < cle.size() - 1 && cle.at(debut) == QLatin1Char('0')) ++debut;
                k.chiffres = cle.mid(debut);
            }
        }
        break;
    }
    }
    return k;
}

Issue Compare(Comparateur comparateur, const Cle& a, const Cle& b) {
    switch (comparateur) {
    case Comparateur::Textes:
    case Comparateur::Infos: return CompareTextes(a, b);
    case Comparateur::Nombres:
        if (!a.numerique || !b.numerique) return CompareTextes(a, b);
        if (a.nombre < b.nombre) return {-1, false};
        if (a.nombre > b.nombre) return {1, false};
        return {0, true};
    case Comparateur::Dates:
        if (a.nb_parts == 3 && b.nb_parts == 3) {
            if (a.numerique && b.numerique) {
                if (a.en_entier && b.en_entier) {
                    const int o = a.entier < b.entier ? -1 : (a.entier > b.entier ? 1 : 0);
                    return {o, o == 0};
                }
                // Whole numbers of any length: the longer is larger, then digit by digit.
                const QString ca = Chiffres(a), cb = Chiffres(b);
                int o = Signe(int(ca.size() - cb.size()));
                if (o == 0) o = Signe(QString::compare(ca, cb));
                return {o, o == 0};
            }
            if (!a.numerique && !b.numerique) return {0, true};
            return {a.numerique ? 1 : -1, false};
        }
        return {Signe(a.nb_parts - b.nb_parts), false};
    }
    return {};
}

} // namespace TriTableur
