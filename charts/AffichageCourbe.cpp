/*
 * Splits a COURBE description, resolves its references and feeds the result to the curve control.
 * Every parsing error is thrown and ends in the single catch of AfficheCourbe. Size, labels and
 * maxima are read before the control is cleared, so an error there leaves the previous curve's
 * data alone; the colour and the points are read after.
 */
#include "charts/AffichageCourbe.h"

#include "charts/ControlCourbe.h"
#include "core/Nombres.h"
#include "platform/Messages.h"

#include <QStringList>
#include <cmath>
#include <stdexcept>

namespace AffichageCourbe {

namespace {

// Derives from std::exception through runtime_error, which is what the catch below takes; its text
// is not shown to the user.
struct DescIllisible : std::runtime_error {
    DescIllisible() : std::runtime_error("description COURBE illisible") {}
};

// Infinity and NaN are refused like text, since they would spoil the scale.
double Nombre(const QString& texte) {
    bool ok = false;
    const double v = Nombres::Lit(texte, &ok);
    if (!ok || !std::isfinite(v)) throw DescIllisible();
    return v;
}

// A finite number is taken as written and anything else goes to the resolver: "12" gives 12, while
// a field name gives that field's value, or throws if the value is not a number.
double Valeur(const Resolveur& resolveur, const QString& texte) {
    bool ok = false;
    const double v = Nombres::Lit(texte, &ok);
    if (ok && std::isfinite(v)) return v;
    // An empty field counts as 0.
    const QString lu = resolveur(texte, QStringLiteral("DOUBLE"));
    return lu.trimmed().isEmpty() ? 0 : Nombre(lu);
}

int Entier(const QString& texte) {
    bool ok = false;
    const int v = texte.trimmed().toInt(&ok);
    if (!ok) throw DescIllisible();
    return v;
}

} // namespace

bool AfficheCourbe(const Resolveur& resolveur, const QString& desc_courbe, const QString& no_instances,
                   const QString& rep_courbe, ControlCourbe& controle) {
    try {
        const QStringList parties = desc_courbe.split(QLatin1Char(':'));
        if (parties.size() < 5) throw DescIllisible();
        const QStringList taille = parties.at(0).split(QLatin1Char('x'));
        if (taille.size() != 2) throw DescIllisible();
        // Computed in 64 bits so that a huge size reaches the limit test instead of overflowing:
        // "40x30" gives 4000 by 3000 twips, and a side above 10000 is refused.
        const long long largeur = 100LL * Entier(taille.at(0)), hauteur = 100LL * Entier(taille.at(1));
        if (largeur < 0 || hauteur < 0 || largeur > 1000000 || hauteur > 1000000) throw DescIllisible();
        const QStringList libelles = parties.at(2).split(QLatin1Char(';'));
        const QStringList maxima = parties.at(4).split(QLatin1Char(';'));
        if (libelles.size() < 2 || maxima.size() < 2) throw DescIllisible();
        const QString lib_x = resolveur(libelles.at(0), QStringLiteral("STRING"));
        const QString lib_y = resolveur(libelles.at(1), QStringLiteral("STRING"));
        // A maximum of 0 makes the control take the highest value of the data instead.
        const double max_x = Valeur(resolveur, maxima.at(0)), max_y = Valeur(resolveur, maxima.at(1));
        controle.Clear();
        controle.Initialisation(lib_x, lib_y, int(largeur), int(hauteur), Entier(parties.at(3)), max_x, max_y,
                                no_instances, rep_courbe);
        // Empty points are skipped, so a trailing ";" does no harm; pieces after the third are
        // ignored.
        for (const QString& point : parties.at(1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList c = point.split(QLatin1Char(' '));
            if (c.size() < 3) throw DescIllisible();
            controle.AddNouvelleValeur(Valeur(resolveur, c.at(0)), Valeur(resolveur, c.at(1)), Valeur(resolveur, c.at(2)));
        }
        controle.Refresh();
        return true;
    } catch (const std::exception&) {
        Plateforme::MsgBox(QStringLiteral("Erreur COURBE"), Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return false;
    }
}

} // namespace AffichageCourbe
