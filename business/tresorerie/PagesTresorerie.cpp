/*
 * Builds the HTML page of monthly balances or of receipts and payments, gives its path and writes
 * it to disk. Texte only formats what ChiffresTresorerie has already computed, so Calcule must
 * have run for the same period. Both pages share one table layout and differ in the vectors,
 * titles and totals chosen by the Page value. Ecrit takes the finished text and the path from
 * Chemin.
 */
#include "business/tresorerie/PagesTresorerie.h"

#include "business/tresorerie/ChiffresTresorerie.h"
#include "core/Dates.h"
#include "core/Disque.h"
#include "core/Nombres.h"
#include "platform/Messages.h"

#include <cmath>

namespace PagesTresorerie {

namespace {

QString DeuxChiffres(int n) { return Nombres::Format(n, QStringLiteral("00")); }

} // namespace

QString TextePeriode(const PeriodeTresorerie& p) {
    short mois = p.mois, annee = p.annee;
    // The first month counts as one of the period, hence the minus one: 12 months from 01/24 end
    // in 12/24.
    Dates::AjouteMois(mois, annee, short(p.amplitude - 1));
    return "de " + DeuxChiffres(p.mois) + "/" + DeuxChiffres(p.annee) + QString::fromUtf8(" à ") + DeuxChiffres(mois) +
           "/" + DeuxChiffres(annee);
}

QString LibelleMois(const PeriodeTresorerie& p, int k) {
    short mois = p.mois, annee = p.annee;
    // k starts at 1, which stands for the first month of the period.
    Dates::AjouteMois(mois, annee, short(k - 1));
    return Dates::NomCourtMois(mois) + DeuxChiffres(annee);
}

int LargeurColonne(int amplitude) {
    // The two extra columns are the row titles and the totals. For 12 months, 100 / 14 rounds to 7
    // percent; for 24, 100 / 26 rounds to 4 and is raised to 5, so the widths then add up to more
    // than 100.
    const int w = int(std::nearbyint(100.0 / (amplitude + 2)));
    return w < 5 ? 5 : w;
}

QString Texte(const ChiffresTresorerie& c, Page page) {
    const bool bal = page == Page::Balance;
    // These references pick one set of vectors, so the rows below are written once for both pages.
    const QVector<double>& cumul = bal ? c.CumulFact : c.CumulPaye;
    const QVector<double>& rec = bal ? c.MoisRecFact : c.MoisRecPaye;
    const QVector<double>& dep = bal ? c.MoisDepFact : c.MoisDepPaye;
    const QString format = FormatSolde(c.nb_dec);
    const int l = c.periode.amplitude;
    const QString w = QString::number(LargeurColonne(l));
    const QString entete = "<td width='" + w + "%' align=center  bgcolor=#CCCCCC><font face='Times New Roman' size='2'>";
    const QString libelle = "<td align=center><font face='Times New Roman' size='2'><b>";
    const QString valeur = "<td align=right><font face='Times New Roman' size='2'>";
    const QString total = "<td align=right bgcolor=#EEEEEE><font face='Times New Roman' size='2'><b>";
    const auto f = [&](double v) { return Nombres::Format(v, format); };

    QStringList lignes;
    lignes << "<p align=center><font face=Arial size=3><b>" + QString(bal ? "BALANCE" : "ENCAISSEMENTS") +
                  "</b></font><br><font face=Arial size=2><b>" + TextePeriode(c.periode) + "</b></font>"
           << "</p>"
           << "<table border=1 width='100%' align=center bordercolorlight='#FFFFFF' cellspacing='0' cellpadding='0' "
              "bordercolordark='#000000'>"
           << "<tr>" << entete + "&nbsp;</font></td>";
    for (int k = 1; k <= l; ++k) lignes << entete + "<b>" + LibelleMois(c.periode, k) + "</b></font></td>";
    lignes << entete + "<b>Totaux</b></font></td>"
           << "</tr><tr>";
    // Writes one title cell, a cell per month and a last cell. somme arrives as text because the
    // balance rows put a blank there instead of a total.
    const auto rangee = [&](const QString& titre, const auto& valeur_mois, const QString& somme) {
        lignes << libelle + titre + "</b></font></td>";
        for (int k = 1; k <= l; ++k) lignes << valeur + f(valeur_mois(k)) + "</font></td>";
        lignes << total + somme + "</b></font></td>";
    };
    // The first month opens on slot 0, the balance before the period, and the second on slot 31,
    // the closing balance of the first.
    rangee(QStringLiteral("Solde initial"), [&](int k) { return cumul.value(31 * (k - 1)); }, QStringLiteral("&nbsp;"));
    lignes << "</tr><tr>";
    rangee(bal ? QStringLiteral("+Recettes") : QStringLiteral("+Encaissements"), [&](int k) { return rec.value(k - 1); },
           f(bal ? c.TotalRecFact : c.TotalRecPaye));
    lignes << "</tr><tr>";
    rangee(bal ? QString::fromUtf8("-Dépenses") : QString::fromUtf8("-Décaissements"),
           [&](int k) { return dep.value(k - 1); }, f(bal ? c.TotalDepFact : c.TotalDepPaye));
    lignes << "</tr><tr>";
    // Closes on slot 31 x k, which the next column opens on. An opening of 100 with 50 in and 30
    // out gives 120 here.
    rangee(bal ? QStringLiteral("=Delta") : QStringLiteral("=Solde"), [&](int k) { return cumul.value(31 * k); },
           QStringLiteral("&nbsp;"));
    lignes << "</tr></table>";
    return lignes.join("\r\n") + "\r\n";
}

QString Chemin(const QString& app_path, const QString& utilisateur, Page page) {
    return app_path + "\\" + utilisateur + (page == Page::Balance ? "\\balance.htm" : "\\encaissements.htm");
}

bool Ecrit(const QString& chemin, const QString& texte) {
    // On failure the user is told the path and the caller gets false.
    if (Disque::EcritTexte(chemin, texte, Codec::Forme::Page)) return true;
    Plateforme::MsgBox(QString::fromUtf8("Impossible d'écrire le fichier ") + chemin, Plateforme::Boutons::OK,
                       QStringLiteral("Attention"));
    return false;
}

} // namespace PagesTresorerie
