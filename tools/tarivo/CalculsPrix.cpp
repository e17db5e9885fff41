/*
 * Turns the tool's argument into a file and three column names, reads that file into price bands,
 * and computes the prices and margins from them. Data runs from AnalyseArgument through
 * LitDescripteur and ChargeTableCoeffs to CalculePrix, which takes the bands already loaded. The
 * functions share no state: what one finds reaches the next through its return value. Numbers
 * travel as text, so CalculePrix reads its own formatted results back before using them further.
 */
#include "tools/tarivo/CalculsPrix.h"

#include "core/Disque.h"
#include "core/Nombres.h"
#include "platform/Reglages.h"

#include <cmath>
#include <algorithm>

namespace Tarivo {

namespace {

// The price calculator's only file test; the tape calculator has the same one-liner.
bool IsFichierPresent(const QString& chemin) { return Disque::EstFichier(chemin); }

QString Montant(double v) { return std::isfinite(v) ? Nombres::Format(v, MotifMontant) : QStringLiteral("0"); }

double Valeur(const QString& texte) { return Nombres::Lit(texte); }

// Unlike Valeur, it tests whether the text could be read, so an unreadable A or B cell counts as 0
// instead of stopping the computation.
double ValeurOuZero(const QString& texte) {
    bool ok = false;
    const double v = Nombres::Lit(texte, &ok);
    return ok ? v : 0;
}

} // namespace

QString FichierCoeffsParDefaut() {
    return Plateforme::Reglages::Lit(NomProgramme, QStringLiteral("Parametres"), QStringLiteral("FichierCoeffs"));
}

Argument AnalyseArgument(const QString& argument) {
    if (argument.isEmpty()) return {FichierCoeffsParDefaut(), DescripteurParDefaut};
    QString texte = argument;
    // The size test keeps a lone quote from being taken for both ends of a pair.
    if (texte.size() >= 2 && texte.startsWith('"') && texte.endsWith('"')) texte = texte.mid(1, texte.size() - 2);
    const QStringList parties = texte.split('|');
    // A missing part comes out empty: "file" without a bar gives an empty descriptor, not the
    // default one.
    return {parties.value(0), parties.value(1)};
}

Colonnes LitDescripteur(const QString& descripteur) {
    const QStringList parties = descripteur.split(':');
    return {parties.value(1), parties.value(2), parties.value(3)};
}

TableCoeffs ChargeTableCoeffs(const QString& fichier, const Colonnes& colonnes, QString* message) {
    TableCoeffs table;
    auto signale = [message](const QString& m) {
        if (message) *message = m;
    };
    signale(QString());
    if (!IsFichierPresent(fichier)) {
        signale(MessageAucunCoeff);
        return table;
    }
    const auto texte = Disque::LitTexte(fichier);
    if (!texte || texte->isEmpty()) {
        signale(MessageAucunCoeff);
        return table;
    }
    QStringList lignes = texte->split('\n');
    for (QString& l : lignes)
        if (l.endsWith('\r')) l.chop(1);

    // Cell 0 of the header holds the table file's marker and key: never a column here.
    const QStringList entete = lignes[0].split('\t');
    // -1 means not found. Of two columns with the same name the last wins, and a header cell
    // serves one role only, tested in the order price, A, B.
    int posPrix = -1, posA = -1, posB = -1;
    for (int i = 1; i < entete.size(); ++i) {
        const QString& nom = entete[i];
        if (nom.isEmpty()) continue;
        if (nom == colonnes.prix)
            posPrix = i;
        else if (nom == colonnes.a)
            posA = i;
        else if (nom == colonnes.b)
            posB = i;
    }
    if (posPrix < 0) {
        signale(MessageSansPrix);
        return table;
    }
    if (posA < 0) {
        signale(MessageSansA);
        return table;
    }
    if (posB < 0) {
        signale(MessageSansB);
        return table;
    }

    // A row must reach the furthest column used: with the columns at 2, 5 and 6, it needs at least
    // 7 cells.
    const int besoin = std::max({posPrix, posA, posB});
    for (qsizetype n = 1; n < lignes.size(); ++n) {
        const QStringList cellules = lignes[n].split('\t');
        if (cellules.size() < 2 || cellules.size() <= besoin) continue;
        // Only the price is tested. The three lists grow together, so one index reads the same
        // band in each.
        if (!Nombres::EstNumerique(cellules[posPrix])) continue;
        table.ListePrix << cellules[posPrix];
        table.ListeCoeffA << cellules[posA];
        table.ListeCoeffB << cellules[posB];
    }
    if (table.Nombre() == 0) signale(MessageAucunCoeff);
    return table;
}

Sorties CalculePrix(const Entrees& e, const TableCoeffs& bandes) {
    Sorties s;
    bool okPF = false, okRemise = false;
    const double pf = Nombres::Lit(e.PF, &okPF);
    const double remise = Nombres::Lit(e.Remise, &okRemise);
    // A list price of 200 with a discount of 15 gives 170; if either text is unreadable the
    // purchase price is "0".
    s.PA = okPF && okRemise ? Montant(pf - pf * remise / 100) : QStringLiteral("0");

    // Bands in file order: the walk stops at the first threshold above the purchase price
    // and keeps the last band passed.
    const double pa = Valeur(s.PA);
    // These stay 0 when there are no bands or the purchase price is below the first threshold.
    double a = 0, b = 0;
    for (qsizetype i = 0; i < bandes.Nombre(); ++i) {
        if (!(pa >= Valeur(bandes.ListePrix[i]))) break;
        a = ValeurOuZero(bandes.ListeCoeffA.value(i));
        b = ValeurOuZero(bandes.ListeCoeffB.value(i));
    }
    s.CoeffA = Nombres::Format(a);
    s.CoeffB = Nombres::Format(b);

    // With a purchase price of 170, A at 1.5 and B at 10: AX alone gives 255, both boxes give 265,
    // PB alone gives 10.
    const double pu = Valeur(s.PA) * Valeur(s.CoeffA) * (e.AX ? 1 : 0) + Valeur(s.CoeffB) * (e.PB ? 1 : 0);
    s.PU = Montant(pu);

    bool okQte = false;
    const double qte = Nombres::Lit(e.Qte, &okQte);
    if (!okQte) {
        s.MontantHT = s.MB = s.MBpourc = QStringLiteral("0");
        return s;
    }
    const double puLu = Valeur(s.PU);
    const double paLu = Valeur(s.PA);
    s.MontantHT = Montant(puLu * qte);
    s.MB = Montant((puLu - paLu) * qte);
    if (puLu == 0) {
        s.MBpourc = QStringLiteral("0");
    } else {
        // The rate on the selling price, halves to the even unit.
        const double taux = std::nearbyint((puLu - paLu) / puLu * 100);
        // Casting a double outside the range of qint64 is undefined, so the size is tested before
        // the cast.
        const bool dansBornes = std::isfinite(taux) && std::fabs(taux) < 1e18;
        s.MBpourc = dansBornes ? QString::number(static_cast<qint64>(taux)) : QStringLiteral("0");
    }
    return s;
}

} // namespace Tarivo
