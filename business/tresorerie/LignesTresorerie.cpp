/*
 * Turns the figures held by ChiffresTresorerie into tab-separated grid rows for the bank statement
 * and the cash journal. ReleveMensuel needs the lists loaded and Calcule run, because it sets
 * computed month-end balances beside the balances read from the tables. MouvementsCaisse needs
 * only the loaded lists. Its rows, once in date order, are the input of JournalPeriode, which
 * depends on their field order and on their empty last field.
 */
#include "business/tresorerie/LignesTresorerie.h"

#include "business/tresorerie/ChiffresTresorerie.h"
#include "core/Dates.h"
#include "core/Nombres.h"

#include <QStringList>

namespace LignesTresorerie {

namespace {

QString DeuxChiffres(int n) { return Nombres::Format(n, QStringLiteral("00")); }

} // namespace

QString ReleveMensuel(const ChiffresTresorerie& c, double& solde_dernier_mois) {
    const QString format = FormatSolde(c.nb_dec);
    short mois = c.periode.mois, annee = c.periode.annee;
    QString texte;
    solde_dernier_mois = 0;
    for (int i = 1; i <= c.periode.amplitude; ++i) {
        // The row is dated on the last day of its month, for example 29/02/24.
        const QString date = DeuxChiffres(Dates::NbJoursDuMois(mois, annee).value_or(0)) + "/" + DeuxChiffres(mois) +
                             "/" + DeuxChiffres(annee);
        QString reel;
        bool trouve = false;
        double valeur = 0;
        for (qsizetype k = 0; k < c.ListeReleveDates.size(); ++k) {
            // Only the last five characters, month and year, are compared, so a statement of any
            // day in the month matches. The first match decides, even when its amount cannot be
            // read.
            if (c.ListeReleveDates[k].right(5) != date.right(5)) continue;
            bool ok = false;
            valeur = Nombres::Lit(c.ListeReleveMontants.value(k), &ok);
            // A balance that is no number is shown as none.
            if (ok) reel = Nombres::Format(valeur, format);
            trouve = ok;
            break;
        }
        // Overwritten on each pass, so the caller gets the last month's balance, or 0 if that
        // month has none, and never an earlier month's.
        solde_dernier_mois = trouve ? valeur : 0;
        // Slot 31 x i is the balance at the end of month i, so the second month reads slot 62.
        texte += QStringList({QString(), date, Nombres::Format(c.CumulPaye.value(31 * i), format),
                              Nombres::Format(c.CumulRappr.value(31 * i), format), reel, QString(),
                              c.Detail(c.DetailRappr, i - 1)})
                     .join('\t') +
                 "\r\n";
        Dates::AjouteMois(mois, annee, 1);
    }
    return texte;
}

QString MouvementsCaisse(const ChiffresTresorerie& c) {
    const QString format = FormatMontant(c.nb_dec);
    QString texte;
    const auto ligne = [&](const QString& date, const QString& montant, const QString& type, const QString& tiers) {
        // The closing tab leaves an empty fifth field, where JournalPeriode appends the balance.
        texte += date + '\t' + montant + '\t' + type + '\t' + tiers + "\t\r\n";
    };
    for (qsizetype i = 0; i < c.ListeDepotDates.size(); ++i) {
        bool ok = false;
        const double v = Nombres::Lit(c.ListeDepotMontants.value(i), &ok);
        if (!ok) ligne(c.ListeDepotDates[i], Nombres::Format(0, QStringLiteral("0.00")), "DEPOT", QString());
        else if (v < 0) ligne(c.ListeDepotDates[i], Nombres::Format(-v, format), "RETRAIT", QString());
        else ligne(c.ListeDepotDates[i], Nombres::Format(v, format), "DEPOT", QString());
    }
    const auto especes = [&](const PaiementsTresorerie& p, const QString& type) {
        for (qsizetype i = 0; i < p.EspDates.size(); ++i) {
            bool ok = false;
            const double v = Nombres::Lit(p.EspMontants.value(i), &ok);
            ligne(p.EspDates[i], ok ? Nombres::Format(v, format) : Nombres::Format(0, QStringLiteral("0.00")), type,
                  p.EspLibelles.value(i));
        }
    };
    especes(c.PaieRecettes, QStringLiteral("RECETTE"));
    especes(c.PaieDepenses, QStringLiteral("DEPENSE"));
    return texte;
}

QString JournalPeriode(const QString& lignes_triees, const PeriodeTresorerie& p, int nb_dec, double& solde) {
    double courant = 0;
    solde = 0;
    QString texte;
    for (const QString& ligne : lignes_triees.split("\r\n")) {
        const QStringList v = ligne.split('\t');
        // Also drops the empty piece that follows the last CR LF.
        if (v.size() < 5) continue;
        bool ok = false;
        const double montant = Nombres::Lit(v[1], &ok);
        // Deposits and expenses take money out of the cash, other types bring it in: RECETTE 200,
        // DEPOT 150 and RETRAIT 20 leave 70.
        if (ok) courant += (v[2] == QLatin1String("DEPENSE") || v[2] == QLatin1String("DEPOT")) ? -montant : montant;
        // Tested after the sum, so that movements before the period build its opening balance
        // without being shown.
        if (PlaceDansPeriode(v[0], p).genre != PlaceDate::Dans) continue;
        texte += ligne + Nombres::Format(courant, FormatSolde(nb_dec)) + "\r\n";
        solde = courant;
    }
    return texte;
}

} // namespace LignesTresorerie
