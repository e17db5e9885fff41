/*
 * Computes totals and formats them as text for the grid. CalculDe turns a column's keyword into a
 * footer kind that TextePied then writes. AgregatFils picks its operation once, when built, then
 * takes cells one at a time through Ajoute and gives its text in Resultat, which changes nothing
 * and can be read at any point.
 */
#include "grid/TotauxTableur.h"

#include "core/Dates.h"
#include "core/Nombres.h"

#include <QDate>
#include <cmath>

namespace TotauxTableur {

QString TexteSsTotal(double somme, bool colonne_qte, int nb_dec_monnaie) {
    if (colonne_qte) return Nombres::Format(somme);
    return Nombres::Format(somme, nb_dec_monnaie == 3 ? QStringLiteral("#,##0.000") : QStringLiteral("#,##0.00"));
}

CalculPied CalculDe(const QString& calcul_colonne) {
    // This exact match has to come before the prefix test, which would also accept it and lose the
    // decimals.
    if (calcul_colonne == QLatin1String("SOMME_DBL")) return CalculPied::SommeDecimale;
    if (calcul_colonne.startsWith(QLatin1String("SOMME_"))) return CalculPied::SommeEntiere;
    if (calcul_colonne == QLatin1String("NOMBRE_DIFFERENT")) return CalculPied::NombreDifferent;
    return CalculPied::Aucun;
}

QString EntierPair(double v) {
    if (!std::isfinite(v)) return QStringLiteral("0");
    double r = std::floor(v);
    const double reste = v - r;
    // Since r is the floor, reste is never negative and one test serves both signs: 2.5 stays 2,
    // 3.5 becomes 4, and -2.5 starts from -3, which is odd, and becomes -2.
    if (reste > 0.5 || (reste == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
    return Nombres::Format(r, QStringLiteral("0"));
}

QString TextePied(CalculPied calcul, const QString& libelle, double valeur, int nb_dec_monnaie) {
    switch (calcul) {
    case CalculPied::SommeDecimale:
        return "S(" + libelle + ")=" +
               Nombres::Format(valeur, nb_dec_monnaie == 3 ? QStringLiteral("0.000") : QStringLiteral("0.00"));
    case CalculPied::SommeEntiere:
        return "S(" + libelle + ")=" + EntierPair(valeur);
    case CalculPied::NombreDifferent:
        return "Nb(" + libelle + ")=" + EntierPair(valeur);
    case CalculPied::Aucun:
        break;
    }
    return QString();
}

void TextesDifferents::Ajoute(QStringView texte) {
    if (texte.isEmpty()) return;
    // Folded text is stored, so "Bois" and "BOIS" count once; spaces are kept and do make a
    // difference.
    m_vus.insert(texte.toString().toCaseFolded());
}

namespace {

// The day of a D/M/Y text; none for a text that is no calendar date.
std::optional<qint64> JourDe(const QString& texte) {
    if (!Dates::EstTexteJMA(texte)) return std::nullopt;
    try {
        return Dates::DateDepuisTexte(texte).toJulianDay();
    } catch (const std::exception&) {
        // A text can have the D/M/Y shape and still fail to convert; it is then treated as no date
        // instead of stopping the aggregate.
        return std::nullopt;
    }
}

} // namespace

AgregatFils::AgregatFils(const QString& operateur) {
    struct Mot {
        const char* mot;
        Op op;
        const char* separateur;
    };
    static const Mot mots[] = {
        {"SOMME_FILS", Op::Somme, ""},          {"NB_FILS_TABLO", Op::Nombre, ""},
        {"MIN_FILS", Op::Min, ""},              {"MAX_FILS", Op::Max, ""},
        {"MIN_FILS_DATE", Op::MinDate, ""},     {"MAX_FILS_DATE", Op::MaxDate, ""},
        {"LISTE_STR_FILS", Op::Liste, ", "},    {"TEXTE_STR_FILS", Op::Liste, ";"},
        {"TEXTE_STR_LISTE_FILS", Op::Liste, ";"}, {"LISTE_STRCAT_FILS", Op::Liste, ""},
        {"LISTE_HTML_PHOTOS", Op::Photos, ";"},
    };
    // An unknown keyword leaves m_op at Aucun, so Ajoute ignores each cell and Resultat is empty.
    for (const Mot& m : mots) {
        if (operateur == QLatin1String(m.mot)) {
            m_op = m.op;
            m_separateur = QString::fromLatin1(m.separateur);
            return;
        }
    }
}

void AgregatFils::Ajoute(const QString& cellule) {
    switch (m_op) {
    case Op::Aucun:
        return;
    case Op::Somme:
    case Op::Min:
    case Op::Max: {
        bool ok = false;
        const double v = Nombres::Lit(cellule, &ok);
        if (!ok) return;
        // For Min and Max the first number is taken whatever its value. Without m_trouve the
        // initial 0 would compete, and the minimum of 5 and 8 would be 0.
        if (m_op == Op::Somme) m_valeur += v;
        else if (!m_trouve || (m_op == Op::Min ? v < m_valeur : v > m_valeur)) m_valeur = v;
        m_trouve = true;
        return;
    }
    case Op::Nombre:
        if (!cellule.isEmpty()) m_valeur += 1;
        return;
    case Op::MinDate:
    case Op::MaxDate: {
        if (cellule.isEmpty()) return;
        const std::optional<qint64> jour = JourDe(cellule);
        // The first non-empty cell becomes the candidate even when it is no date, and then stays
        // to the end. Between equal days the earlier cell's text is kept.
        if (!m_trouve) {
            m_texte = cellule;
            m_jour = jour;
            m_trouve = true;
            return;
        }
        // A text that is no date never replaces the candidate nor is replaced.
        if (!jour || !m_jour) return;
        if (m_op == Op::MinDate ? *jour < *m_jour : *jour > *m_jour) {
            m_texte = cellule;
            m_jour = jour;
        }
        return;
    }
    case Op::Liste:
    case Op::Photos:
        if (cellule.isEmpty()) return;
        // No separator goes before the first non-empty cell, so skipped cells leave no gaps: "a",
        // "", "b" gives "a, b" with ", ".
        if (!m_texte.isEmpty()) m_texte += m_separateur;
        m_texte += cellule;
        return;
    }
}

QString AgregatFils::Resultat() const {
    switch (m_op) {
    case Op::Somme:
    case Op::Nombre:
    case Op::Min:
    case Op::Max:
        // No "-0" for a zero reached through negative cells.
        return m_valeur == 0 ? QStringLiteral("0") : Nombres::Format(m_valeur);
    case Op::Aucun:
        return QString();
    default:
        return m_texte;
    }
}

} // namespace TotauxTableur
