/*
 * Turns TAB-separated rows into amounts and counts per month or week. RemplitPeriodes reads a
 * row's dates, amounts and categories as parallel lists, gives the dates to PlaceDates, and for
 * the k-th date that passes adds the k-th amount to a bucket through AddMontantDansCateg. Buckets
 * are stored under the text built by Cle, and GetValeurPeriode has to build the same text to read
 * them back. An empty category changes form on the way: it is "ViDe" in the buckets, an empty text
 * in the result of GetListeCategories, and GetValeurPeriode translates it again.
 */
#include "charts/calcul/PeriodesGraphique.h"

#include "core/Dates.h"
#include "core/Nombres.h"
#include "core/services/DiversTextes.h"

namespace {

const QChar Tab = QLatin1Char('\t');

QString Deux(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// March 2024 gives "03/24". The year must arrive already reduced below 100, because Deux pads but
// does not cut: 2024 would give "03/2024", a key no bucket has.
QString Cle(int periode, int annee) { return Deux(periode) + QLatin1Char('/') + Deux(annee); }

// Cell n (from 0) of a TAB-separated row, found without splitting the whole row; empty
// when the row is shorter.
QString Cellule(const QString& ligne, int n) {
    // A field left at indice 0 asks for cell -1 and reads as empty.
    if (n < 0) return QString();
    qsizetype debut = 0;
    for (int i = 0; i < n; ++i) {
        debut = ligne.indexOf(Tab, debut);
        if (debut < 0) return QString();
        ++debut;
    }
    const qsizetype fin = ligne.indexOf(Tab, debut);
    // Without a further TAB this is the last cell, and a length of -1 takes the rest of the row.
    return ligne.mid(debut, fin < 0 ? -1 : fin - debut);
}

// The cell's values and their separator: a sub-table column joined by "|", or the cell's
// own ";"-list.
QStringList Valeurs(const QString& ligne, const ReglagesPeriodes::Champ& c) {
    const QString cellule = Cellule(ligne, c.indice - 1);
    // Splitting an empty text still gives one empty value, so an empty date cell reaches
    // PlaceDates as one date that cannot be placed.
    if (c.dans_tablo) return GetValeursTablo(cellule, c.colonne).split(QLatin1Char('|'));
    return cellule.split(QLatin1Char(';'));
}

} // namespace

void ClassUnMoisGraphique::AddMontantDansCateg(double Montant, const QString& categ, int no_ligne) {
    if (!categ.isEmpty()) {
        if (auto* c = MontantsParCateg.Find(categ)) {
            c->Montant += Montant;
            c->nb_instances += 1;
            // A row that adds several values to a category is listed once for each, so the list
            // has as many entries as nb_instances.
            c->str_liste_lignes += QLatin1Char(':') + QString::number(no_ligne);
        } else {
            MontantsParCateg.Add({Montant, 1, QString::number(no_ligne)}, categ);
        }
    }
    TotalMontants += Montant;
    if (!ListeNoLignes.isEmpty()) ListeNoLignes += QLatin1Char(':');
    ListeNoLignes += QString::number(no_ligne);
    NbInstances += 1;
}

// With "Date¤Prix|5/3/24¤10|SsToTaUx¤10|6/4/24¤20" and the column "Prix" the result is "10|20". A
// text with a header only, or without that column, gives an empty string.
QString GetValeursTablo(const QString& texte, const QString& sous_attr) {
    if (texte.isEmpty()) return QString();
    const QStringList lignes = texte.split(QLatin1Char('|'));
    if (lignes.size() < 2) return QString();
    const qsizetype col = lignes.at(0).split(QChar(0x00A4)).indexOf(sous_attr);
    if (col < 0) return QString();
    QStringList gardees;
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        if (lignes.at(i).left(8) == QLatin1String("SsToTaUx")) continue;
        // A line too short for the column gives an empty value instead of being dropped, which
        // keeps the k-th value of one column on the same line as the k-th value of another.
        gardees << Divers::RetireBalisesStyle(lignes.at(i).split(QChar(0x00A4)).value(col));
    }
    return gardees.join(QLatin1Char('|'));
}

namespace {

bool AnneeSurDeuxChiffres(const QString& date) {
    const QStringList parties = date.split(QLatin1Char('/'));
    bool ok = false;
    const int annee = parties.size() == 3 ? parties.at(2).toInt(&ok) : -1;
    // "24" and "5" pass, "2024" does not. A text without exactly three parts leaves ok false.
    return ok && annee >= 0 && annee < 100;
}

} // namespace

bool PlaceDates(const QStringList& dates, const std::function<void(qsizetype k, const QDate& date)>& place) {
    bool toutes = true;
    for (qsizetype k = 0; k < dates.size(); ++k) {
        QDate d;
        try {
            // The year is tested on the text because a QDate no longer tells "24" from "2024". A
            // conversion that throws leaves d invalid, so the date counts as unplaced and the loop
            // goes on.
            if (Dates::EstTexteJMA(dates.at(k)) && AnneeSurDeuxChiffres(dates.at(k))) d = Dates::DateDepuisTexte(dates.at(k));
        } catch (const Dates::ErreurConversion&) {
        }
        // k is the position in the full list, failed dates included, so that the caller can pair
        // it with its other lists.
        if (d.isValid()) place(k, d);
        else toutes = false;
    }
    return toutes;
}

QString TexteSansPeriode(int nb_lignes) {
    if (nb_lignes <= 0) return QString();
    return QString::number(nb_lignes) + (nb_lignes == 1 ? QString::fromUtf8(" ligne sans période")
                                                        : QString::fromUtf8(" lignes sans période"));
}

// When the date is outside the sub-table and the amounts are in it, the date is repeated: 05/03/24
// with the amounts 10 and 20 puts 30 and two instances in the bucket "03/24".
ListeMoisGraphique RemplitPeriodes(const QStringList& lignes, const ReglagesPeriodes& r, int* sans_periode) {
    ListeMoisGraphique mois;
    const bool zoom = !r.AttrZoom.isEmpty() && r.Zoom != ZoomTous;
    if (sans_periode) *sans_periode = 0;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QString& ligne = lignes.at(i);
        if (!ligne.contains(Tab)) continue;
        if (zoom && Cellule(ligne, r.indice_zoom - 1) != r.Zoom) continue;
        QStringList dates = Valeurs(ligne, r.date);
        const QStringList montants = r.avec_montant ? Valeurs(ligne, r.montant) : QStringList();
        const QStringList categs = r.avec_categ ? Valeurs(ligne, r.categ) : QStringList();
        // One date for the several amounts of a sub-table.
        if (dates.size() == 1 && r.avec_montant && r.montant.dans_tablo && montants.size() >= 2)
            dates = QStringList(montants.size(), dates.at(0));
        const bool placees = PlaceDates(dates, [&](qsizetype k, const QDate& d) {
            const QString cle = Cle(r.par_mois ? d.month() : Dates::NumeroSemaine(d), d.year() % 100);
            QString categ;
            if (r.avec_categ) {
                // A single category serves all the dates of the row, several are matched by
                // position. A missing or empty one becomes CategVide, since AddMontantDansCateg
                // would leave an empty text out of the amounts per category.
                categ = categs.size() == 1 ? categs.at(0) : categs.value(k);
                if (categ.isEmpty()) categ = CategVide;
            }
            double montant = 1;
            if (r.avec_montant) {
                // A missing or unreadable amount counts as 0, yet the instance and the row number
                // are still recorded.
                montant = 0;
                bool ok = false;
                const double v = Nombres::Lit(montants.value(k), &ok);
                if (k < montants.size() && ok) montant = v;
            }
            ClassUnMoisGraphique* b = mois.Find(cle);
            if (!b) {
                mois.Add(ClassUnMoisGraphique(), cle);
                // Looked up again so that the amounts go into the stored bucket, not into the
                // temporary given to Add.
                b = mois.Find(cle);
            }
            // Row numbers start at 1 and are positions in lignes, skipped rows included.
            b->AddMontantDansCateg(montant, categ, int(i + 1));
        });
        // A row is counted once however many of its dates fail, and its other dates are already in
        // their buckets.
        if (!placees && sans_periode) ++*sans_periode;
    }
    return mois;
}

void GetValeurPeriode(const ListeMoisGraphique& mois, short periode, short annee, const QString& categ, int& nb,
                      QString& lignes, double& montant) {
    // Takes the place of a period without a bucket, so that both paths below give zeros and an
    // empty list.
    static const ClassUnMoisGraphique vide;
    const ClassUnMoisGraphique* b = mois.Find(Cle(periode, annee));
    if (!b) b = &vide;
    if (categ == QLatin1String("TOUTES")) {
        nb = b->NbInstances;
        lignes = b->ListeNoLignes;
        montant = b->TotalMontants;
        return;
    }
    if (const auto* c = b->MontantsParCateg.Find(categ.isEmpty() ? CategVide : categ)) {
        nb = c->nb_instances;
        lignes = c->str_liste_lignes;
        montant = c->Montant;
    } else {
        nb = 0;
        lignes.clear();
        montant = 0;
    }
}

QStringList GetListeCategories(const QStringList& lignes, const ReglagesPeriodes& r) {
    Collection<QString> vues;
    for (const QString& ligne : lignes) {
        // A row with too few TABs has no such cell and is passed over, while a row whose cell is
        // empty adds the empty category.
        if (ligne.count(Tab) < r.categ.indice - 1) continue;
        const QString cellule = Cellule(ligne, r.categ.indice - 1);
        const QString texte = r.categ.dans_tablo ? GetValeursTablo(cellule, r.categ.colonne) : cellule;
        if (texte.isEmpty()) {
            // The empty category is listed as an empty text, but needs a key of its own in the
            // collection.
            vues.Add(QString(), QStringLiteral("_NIL_"));
            continue;
        }
        for (const QString& v : texte.split(r.categ.dans_tablo ? QLatin1Char('|') : QLatin1Char(';')))
            vues.Add(v, v.isEmpty() ? QStringLiteral("_NIL_") : v);
    }
    QStringList resultat;
    for (const QString& v : vues) resultat << v;
    return resultat;
}

void AjouteCategoriesManquantes(QStringList& liste, const QStringList& trouvees) {
    // The test runs again after each append, so a value repeated in trouvees goes in once.
    for (const QString& v : trouvees)
        if (!liste.contains(v)) liste << v;
}
