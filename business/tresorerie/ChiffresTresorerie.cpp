/*
 * Reads receipts, expenses, deposits and statement balances from the described tables, then
 * spreads receipts, expenses and their payments over the days and months of a period.
 * ChargeTablesTresorerie fills the row lists, which Calcule only reads, so another period can be
 * computed without loading again. Within Calcule, Reinitialise sizes and clears the figures,
 * VentileTresorerie sends rows and payments through VentileMontant, and CalculeCumuls turns the
 * daily movements into running balances. These steps add to shared members, so they must run in
 * that order and start from cleared figures. PlaceDansPeriode decides whether an amount counts
 * before the period, inside it or not at all.
 */
#include "business/tresorerie/ChiffresTresorerie.h"

#include "core/Dates.h"
#include "core/Nombres.h"
#include "core/modele/ClassDescTresorerie.h"
#include "core/modele/ClassTable.h"
#include "engine/ControlBD.h"
#include "platform/Messages.h"

#include <cmath>
#include <stdexcept>

namespace {

const QString ModeEspece = QStringLiteral("ESPECE");
const QChar Sep = QChar(0x00A4);

// Widens a short year so that years can be subtracted across a century: 49 gives 2049, 50 gives
// 1950, and 2024 is returned as it is.
int Annee4(int annee) {
    if (annee < 50) return 2000 + annee;
    if (annee < 1000) return 1900 + annee;
    return annee;
}

bool Entier(const QString& texte, int& valeur) {
    bool ok = false;
    const double v = Nombres::Lit(texte, &ok);
    // Fractions are refused, and the bound of 100000 keeps the conversion to int in range; valeur
    // is left alone on failure.
    if (!ok || v != std::floor(v) || std::fabs(v) > 100000) return false;
    valeur = int(v);
    return true;
}

// A "|" or "¤" inside a cell would shift the cells of the sub-table.
QString Cellule(const QString& texte) {
    if (!texte.contains('|') && !texte.contains(Sep)) return texte;
    QString t = texte;
    t.replace('|', ' ');
    t.replace(Sep, ' ');
    return t;
}

// An unreadable amount counts as zero, so its row can still appear in the details without changing
// a sum.
double MontantOuZero(const QString& texte) {
    bool ok = false;
    const double v = Nombres::Lit(texte, &ok);
    return ok ? v : 0;
}

} // namespace

// "DD/MM/YY" and its like, digits only: read without the general number reader.
static bool JmaSimple(const QString& date, int& jour, int& mois, int& annee) {
    // v receives day, month and year in turn, while chiffres counts the digits of the current
    // part, so that an empty part or a fifth digit fails. The output arguments are written only on
    // success.
    int v[3] = {0, 0, 0}, k = 0, chiffres = 0;
    for (const QChar c : date) {
        if (c == '/') {
            // A third slash is refused before k could index past the end of v.
            if (!chiffres || ++k > 2) return false;
            chiffres = 0;
        } else if (c >= '0' && c <= '9' && chiffres < 4) {
            v[k] = v[k] * 10 + (c.unicode() - '0');
            ++chiffres;
        } else {
            return false;
        }
    }
    if (k != 2 || !chiffres) return false;
    jour = v[0], mois = v[1], annee = v[2];
    return true;
}

// Falls back on Entier when JmaSimple refuses the text. Every refusal returns the default place,
// whose genre is PasUneDate.
PlaceDate PlaceDansPeriode(const QString& date, const PeriodeTresorerie& periode) {
    PlaceDate p;
    int jour = 0, mois = 0, annee = 0;
    if (!JmaSimple(date, jour, mois, annee)) {
        const QStringList parts = date.split('/');
        if (parts.size() != 3 || !Entier(parts[0], jour) || !Entier(parts[1], mois) || !Entier(parts[2], annee))
            return p;
    }
    // Months are counted from the first month of the period: for a period starting 10/24, the date
    // 15/02/25 gives 12 + 2 - 10 = 4.
    const int m = (Annee4(annee) - Annee4(periode.annee)) * 12 + mois - periode.mois;
    // The day is checked against the month the index designates.
    int mois_reel = periode.mois + m, annee_reelle = Annee4(periode.annee);
    // The floor here and the adjusted modulo below serve dates before the period: for a period
    // starting 01/25, 15/12/24 gives index -1 and mois_reel 0, which become year 2024 and month
    // 12. Plain integer division would leave the year at 2025.
    annee_reelle += int(std::floor((mois_reel - 1) / 12.0));
    mois_reel = ((mois_reel - 1) % 12 + 12) % 12 + 1;
    // Without a known day count the limit is 0, so every day is refused and the text counts as no
    // date.
    const int jours = Dates::NbJoursDuMois(short(mois_reel), short(annee_reelle % 100)).value_or(0);
    if (jour < 1 || jour > jours) return p;
    p.mois = m;
    p.jour = jour;
    p.genre = m < 0 ? PlaceDate::Avant : (m < periode.amplitude ? PlaceDate::Dans : PlaceDate::Apres);
    return p;
}

QString FormatMontant(int nb_dec) { return nb_dec == 3 ? QStringLiteral("0.000") : QStringLiteral("0.00"); }
QString FormatSolde(int nb_dec) { return nb_dec == 3 ? QStringLiteral("#,##0.000") : QStringLiteral("#,##0.00"); }

QList<QStringList> EntreesReglements(const QString& reglements) {
    // split keeps empty parts, so positions of entries and fields hold even where something is
    // blank.
    QList<QStringList> entrees;
    for (const QString& entree : reglements.split(';')) entrees << entree.split(':');
    return entrees;
}

// The Paie and Rappr lists and Espece each gain one element per accepted entry, so one index
// describes the same payment in all of them; VentilePaiements relies on this. The Esp lists hold
// cash entries alone and have their own index.
void PaiementsTresorerie::AjouteReglements(const QString& reglements, const QString& libelle, const QString& piece,
                                           const std::function<void(const QString&)>& ancien_format) {
    for (const QStringList& f : EntreesReglements(reglements)) {
        // An entry is skipped before anything is appended, which keeps the lists the same length.
        if (f.size() < 3) continue;
        if (!Nombres::EstNumerique(f[1])) continue;
        const QString& mode = f[2];
        QString detail;
        // With the label "Loyer", mode CHEQUE and complement 1234 give "Loyer (CHEQUE 1234)"; an
        // entry of four fields gives "Loyer (CHEQUE)".
        if (f.size() < 5) {
            if (!mode.isEmpty()) detail = " (" + mode + ")";
        } else if (!mode.isEmpty() || !f[4].isEmpty()) {
            detail = " (" + mode + " " + f[4] + ")";
        }
        PaieDates << f[0];
        PaieLibelles << libelle + detail;
        PaiePieces << piece;
        PaieMontants << f[1];
        const bool espece = mode == ModeEspece;
        Espece << espece;
        RapprPieces << piece;
        if (!espece) {
            RapprLibelles << libelle + detail;
            if (f.size() >= 4) {
                RapprDates << f[3];
            } else {
                if (ancien_format) ancien_format(libelle);
                // The empty date holds the place in the list, and VentilePaiements then treats the
                // payment as not reconciled.
                RapprDates << QString();
            }
        } else {
            EspDates << f[0];
            EspMontants << f[1];
            EspLibelles << libelle;
            RapprLibelles << "ESPECE " + libelle;
            RapprDates << QString();
        }
    }
}

void ChiffresTresorerie::ChargeTablesTresorerie(ControlBD& bd, const Collection<std::shared_ptr<ClassTable>>& tables,
                                                const DescsTresorerie& recettes, const DescsTresorerie& depenses,
                                                const DescsTresorerie& depots, const DescsTresorerie& releves,
                                                const RafraichitMySql& rafraichit) {
    // Shared by all the passes below, because receipts and expenses are walked twice and a missing
    // table would otherwise be announced again.
    QStringList absentes;
    // The table of a description; a name missing from the list is said once.
    const auto table_de = [&](const ClassDescTresorerie& d) -> ClassTable* {
        const auto* t = tables.Find(d.NomTable);
        if (!t || !*t) {
            if (!absentes.contains(d.NomTable)) {
                absentes << d.NomTable;
                Plateforme::MsgBox(QString::fromUtf8("La table \"%1\" décrite pour la trésorerie n'existe pas !")
                                       .arg(d.NomTable),
                                   Plateforme::Boutons::OK, QStringLiteral("Attention"));
            }
            return nullptr;
        }
        return t->get();
    };
    const auto rafraichit_table = [&](ClassTable& t) {
        if (t.GetMySqlQdAffTable && t.TableDansBaseMySql && rafraichit) rafraichit(t);
    };
    // A line shorter than a column it must give makes the whole table count for nothing.
    const auto lit = [&](const ClassTable& t, const QStringList& noms, QList<QStringList*> sorties) {
        // Values go into buffers first, so an exception part way through leaves the output lists
        // as they were.
        QList<Collection<QString>> l(noms.size());
        try {
            if (noms.size() == 2) bd.Get2attributsTurboString(t, noms[0], noms[1], l[0], l[1]);
            else if (noms.size() == 3) bd.Get3attributsTurboString(t, noms[0], noms[1], noms[2], l[0], l[1], l[2]);
            else bd.Get4attributsTurboString(t, noms[0], noms[1], noms[2], noms[3], l[0], l[1], l[2], l[3]);
        } catch (const std::out_of_range&) {
            return;
        }
        for (int i = 0; i < noms.size(); ++i)
            for (const QString& v : l[i]) sorties[i]->append(v);
    };

    const auto colonnes = [&](const DescsTresorerie& descs, ColonnesTresorerie& c, const QString& message) {
        // Starting from an empty value keeps a second load from adding its rows to those of the
        // first.
        c = ColonnesTresorerie();
        c.charge = true;
        for (const auto& d : descs) {
            ClassTable* t = table_de(*d);
            if (!t) continue;
            rafraichit_table(*t);
            lit(*t, {d->AttrDate, d->AttrLib, d->AttrTTC, d->AttrPiece}, {&c.Dates, &c.Libelles, &c.Montants, &c.Pieces});
        }
        // The check only warns: the rows stay loaded, and VentileTresorerie reads the lists beside
        // Dates with value(), which tolerates a shorter one.
        if (c.Dates.size() != c.Montants.size())
            Plateforme::MsgBox(message, Plateforme::Boutons::OK, QStringLiteral("Attention"));
    };
    colonnes(recettes, Recettes, QStringLiteral("ATTENTION: Pb au chargement des recettes!!"));
    colonnes(depenses, Depenses, QStringLiteral("ATTENTION: Pb au chargement des depenses!!"));

    // One flag serves both sides, so the message appears at most once per load.
    bool message_montre = false;
    const auto ancien_format = [&](const QString& libelle) {
        if (message_montre) return;
        message_montre = true;
        Plateforme::MsgBox(QString::fromUtf8("Problème de compatibilité avec la version du logiciel\r\n(") + libelle +
                           QString::fromUtf8(")\r\nVous devez cliquer et valider chaque paiement des recettes et\r\n"
                                             "des dépenses, pour rétablir la compatibilité !!"));
    };
    const auto paiements = [&](const DescsTresorerie& descs, PaiementsTresorerie& p) {
        p = PaiementsTresorerie();
        p.charge = true;
        for (const auto& d : descs) {
            ClassTable* t = table_de(*d);
            if (!t) continue;
            QStringList reglements, libelles, pieces;
            // No refresh is asked for here, as the colonnes calls have already gone through the
            // same descriptions; they must stay ahead of the paiements calls.
            lit(*t, {d->AttrReglements, d->AttrLib, d->AttrPiece}, {&reglements, &libelles, &pieces});
            for (int i = 0; i < reglements.size(); ++i)
                p.AjouteReglements(reglements[i], libelles.value(i), pieces.value(i), ancien_format);
        }
    };
    paiements(recettes, PaieRecettes);
    paiements(depenses, PaieDepenses);

    const auto deux = [&](const DescsTresorerie& descs, QStringList& dates, QStringList& montants) {
        dates.clear();
        montants.clear();
        for (const auto& d : descs) {
            ClassTable* t = table_de(*d);
            if (!t) continue;
            rafraichit_table(*t);
            lit(*t, {d->AttrDate, d->AttrTTC}, {&dates, &montants});
        }
    };
    deux(depots, ListeDepotDates, ListeDepotMontants);
    deux(releves, ListeReleveDates, ListeReleveMontants);
}

void ChiffresTresorerie::Reinitialise(const PeriodeTresorerie& p, int decimales) {
    periode = p;
    nb_dec = decimales;
    const int l = std::max<int>(0, p.amplitude);
    // A month takes 31 slots whatever its length, and slot 0 carries the opening balance in the
    // Cumul vectors: 12 months give 373 slots. A negative amplitude is taken as zero.
    const int nb_jours = 31 * l + 1;
    AvantRecFact = AvantDepFact = AvantRecPaye = AvantDepPaye = AvantRecRappr = AvantDepRappr = 0;
    for (QVector<double>* v : {&JourFact, &JourPaye, &JourRappr, &CumulFact, &CumulPaye, &CumulRappr}) v->fill(0, nb_jours);
    for (QVector<double>* v : {&MoisRecFact, &MoisDepFact, &MoisRecPaye, &MoisDepPaye}) v->fill(0, l);
    // Each text begins with its header, after which VentileMontant appends one "|" row per
    // movement.
    for (QVector<QString>* v : {&DetailFact, &DetailPaye, &DetailRappr}) v->fill(EnTeteDetail, l);
    TexteRecNonRappr = TexteDepNonRappr = EnTeteNonRappr;
    TotalRecNonRappr = TotalDepNonRappr = 0;
    TotalRecFact = TotalDepFact = TotalRecPaye = TotalDepPaye = 0;
}

// Needs the vectors as Reinitialise sized them for the current periode. A date inside it has a day
// of at most 31 and a month index below the amplitude, which is what keeps the direct indexing
// below in range.
void ChiffresTresorerie::VentileMontant(const QString& sens, const QString& nature, const QString& date,
                                        const QString& piece, const QString& libelle, double montant) {
    // A nature that is not exactly one character becomes the null character and is refused by the
    // next test.
    const char16_t n = nature.size() == 1 ? nature.at(0).unicode() : u'\0';
    if (n != u'F' && n != u'P' && n != u'R') return;
    const bool recette = sens == QLatin1String("RECETTE");
    const PlaceDate place = PlaceDansPeriode(date, periode);
    // Amounts before the period keep their own sign and are summed per side; CalculeCumuls does
    // the subtraction. They leave no detail row.
    if (place.genre == PlaceDate::Avant) {
        double& avant = n == u'F' ? (recette ? AvantRecFact : AvantDepFact)
                        : n == u'P' ? (recette ? AvantRecPaye : AvantDepPaye)
                                    : (recette ? AvantRecRappr : AvantDepRappr);
        avant += montant;
        return;
    }
    if (place.genre != PlaceDate::Dans) return;
    // Day 15 of month index 2 falls in slot 15 + 62 = 77. Slots of days a month lacks stay at
    // zero.
    const int s = place.jour + 31 * place.mois;
    const double signe = recette ? 1 : -1;
    QVector<QString>* details = nullptr;
    if (n == u'F') {
        JourFact[s] += signe * montant;
        (recette ? MoisRecFact : MoisDepFact)[place.mois] += montant;
        details = &DetailFact;
    } else if (n == u'P') {
        JourPaye[s] += signe * montant;
        (recette ? MoisRecPaye : MoisDepPaye)[place.mois] += montant;
        details = &DetailPaye;
    } else {
        JourRappr[s] += signe * montant;
        details = &DetailRappr;
    }
    // A negative reconciliation stands as its opposite in the other cell.
    bool cellule_recette = recette;
    // An expense of -50 raises JourRappr by 50, so the detail shows 50.00 in the receipt cell.
    // Only the display is turned round, the slot having been updated already.
    double affiche = montant;
    if (n == u'R' && montant < 0) {
        cellule_recette = !recette;
        affiche = -montant;
    }
    const QString valeur = Nombres::Format(affiche, FormatMontant(nb_dec));
    QString& texte = (*details)[place.mois];
    // A row has five cells in the order of EnTeteDetail, expense before receipt. The unused amount
    // cell stays empty but keeps its separator, so a receipt ends in two separators and the value.
    texte.append('|').append(Cellule(date)).append(Sep).append(Cellule(piece)).append(Sep).append(Cellule(libelle));
    texte.append(Sep);
    if (cellule_recette) texte.append(Sep).append(valeur);
    else texte.append(valeur).append(Sep);
}

void ChiffresTresorerie::VentilePaiements(const PaiementsTresorerie& p, const QString& sens, QString& texte,
                                          double& total) {
    for (qsizetype i = 0; i < p.PaieDates.size(); ++i) {
        const double montant = MontantOuZero(p.PaieMontants[i]);
        VentileMontant(sens, "P", p.PaieDates[i], p.PaiePieces[i], p.PaieLibelles[i], montant);
        // Cash entries stop here: they add no reconciliation movement and are never listed as
        // outstanding.
        if (p.Espece.value(i)) continue;
        VentileMontant(sens, "R", p.RapprDates[i], p.RapprPieces[i], p.RapprLibelles[i], montant);
        const PlaceDate paye = PlaceDansPeriode(p.PaieDates[i], periode);
        // Only a non-zero payment made before or during the period can be outstanding at its end.
        if ((paye.genre != PlaceDate::Dans && paye.genre != PlaceDate::Avant) || montant == 0) continue;
        // Reconciled by the end of the period: before it or in one of its months, the day
        // not counting.
        bool rapproche = false;
        // For a period of 3 months from 01/24, a reconciliation in 03/24 gives 2 and counts, while
        // 04/24 gives 3 and leaves the payment listed. An empty date yields a single part and so
        // also leaves it listed.
        const QStringList r = p.RapprDates[i].split('/');
        int mois = 0, annee = 0;
        if (r.size() == 3 && Entier(r[1], mois) && Entier(r[2], annee))
            rapproche = (Annee4(annee) - Annee4(periode.annee)) * 12 + mois - periode.mois < periode.amplitude;
        if (rapproche) continue;
        texte += "|" + Cellule(p.PaieDates[i]) + Sep + Cellule(p.RapprPieces[i]) + Sep + Cellule(p.RapprLibelles[i]) +
                 Sep + Nombres::Format(montant, FormatMontant(nb_dec));
        total += montant;
    }
}

void ChiffresTresorerie::VentileTresorerie() {
    const auto lignes = [&](const ColonnesTresorerie& c, const QString& sens) {
        for (qsizetype i = 0; i < c.Dates.size(); ++i)
            VentileMontant(sens, "F", c.Dates[i], c.Pieces.value(i), c.Libelles.value(i),
                           MontantOuZero(c.Montants.value(i)));
    };
    lignes(Recettes, QStringLiteral("RECETTE"));
    lignes(Depenses, QStringLiteral("DEPENSE"));
    VentilePaiements(PaieRecettes, QStringLiteral("RECETTE"), TexteRecNonRappr, TotalRecNonRappr);
    VentilePaiements(PaieDepenses, QStringLiteral("DEPENSE"), TexteDepNonRappr, TotalDepNonRappr);
}

// Expects Reinitialise to have run, since slot 0 is written without checking that the vectors have
// one.
void ChiffresTresorerie::CalculeCumuls(bool avec_releves) {
    CumulFact[0] = AvantRecFact - AvantDepFact;
    CumulPaye[0] = AvantRecPaye - AvantDepPaye;
    // Without statements CumulRappr keeps the zeros set by Reinitialise, even though JourRappr has
    // been filled.
    if (avec_releves) CumulRappr[0] = AvantRecRappr - AvantDepRappr;
    // Empty days carry the balance forward, so slot 31 x n is the closing balance of the nth month
    // even when that month is shorter.
    for (qsizetype s = 1; s < CumulFact.size(); ++s) {
        CumulFact[s] = CumulFact[s - 1] + JourFact[s];
        CumulPaye[s] = CumulPaye[s - 1] + JourPaye[s];
        if (avec_releves) CumulRappr[s] = CumulRappr[s - 1] + JourRappr[s];
    }
    // Cleared again so that a repeated call does not double the totals, which leave out the
    // amounts before the period.
    TotalRecFact = TotalDepFact = TotalRecPaye = TotalDepPaye = 0;
    for (qsizetype m = 0; m < MoisRecFact.size(); ++m) {
        TotalRecFact += MoisRecFact[m];
        TotalDepFact += MoisDepFact[m];
        TotalRecPaye += MoisRecPaye[m];
        TotalDepPaye += MoisDepPaye[m];
    }
}

void ChiffresTresorerie::Calcule(const PeriodeTresorerie& p, int decimales, bool avec_releves) {
    Reinitialise(p, decimales);
    VentileTresorerie();
    CalculeCumuls(avec_releves);
}
