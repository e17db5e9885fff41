#include "core/Dates.h"

#include "core/Nombres.h"

#include <QStringList>
#include <QTime>
#include <cmath>
#include <limits>
#include <utility>

namespace Dates {

namespace {

const QString DateParDefaut = QStringLiteral("01/12/06");

// Month and week arithmetic works on 16-bit values, as the stored periods do.
short Seize(long long v) {
    if (v < std::numeric_limits<short>::min() || v > std::numeric_limits<short>::max())
        throw ErreurDepassement("dépassement de capacité");
    return static_cast<short>(v);
}

// A whole number read from a numeric part, halves to even as the language's CInt does.
short Entier(QStringView texte) {
    const double v = std::nearbyint(Nombres::Lit(texte));
    if (v < std::numeric_limits<short>::min() || v > std::numeric_limits<short>::max())
        throw ErreurDepassement("dépassement de capacité");
    return static_cast<short>(v);
}

QString DeuxChiffres(long long v) { return Nombres::Format(static_cast<double>(v), QStringLiteral("00")); }

// Two-digit years of the period state wrap: 99 goes on to 0, a year between 100 and 999
// can only come from such a wrap.
short AnneeSuivante(short annee) {
    const short a = Seize(static_cast<long long>(annee) + 1);
    return (a >= 100 && a <= 999) ? short(0) : a;
}
short AnneePrecedente(short annee) {
    const short a = Seize(static_cast<long long>(annee) - 1);
    return a < 0 ? short(99) : a;
}

// Weeks of a year: the week number of its 31 December, read through the platform's window.
short NbSemainesDeAnnee(short annee) {
    return Seize(NumeroSemaine(DateDepuisTexte("31/12/" + DeuxChiffres(annee))));
}

short Elargit(short annee) {
    if (annee >= 1000) return annee;
    return Seize(annee < 50 ? 2000LL + annee : 1900LL + annee);
}

bool EstChiffres(const QString& t) {
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// The day, month and year parts of a date as typed: "/", "." or "-" between three numeric
// parts, year first when the first part is above 2000.
bool PartiesDate(const QString& date, QStringList& parties) {
    bool trouve = false;
    for (const QChar sep : {QChar('/'), QChar('.'), QChar('-')}) {
        parties = date.split(sep);
        if (parties.size() == 3) {
            trouve = true;
            break;
        }
    }
    if (!trouve) return false;
    for (const QString& p : parties)
        if (!Nombres::EstNumerique(p)) return false;
    if (Nombres::Lit(parties[0]) > 2000) std::swap(parties[0], parties[2]);
    return true;
}

} // namespace

bool EstTexteJMA(const QString& date) {
    const QStringList p = date.split('/');
    if (p.size() != 3) return false;
    for (const QString& x : p)
        if (!Nombres::EstNumerique(x)) return false;
    return true;
}

// A D/M/Y text read day first: a year written with one or two digits is widened as every
// other date rule of the program widens it (0-49 are 2000-2049, 50-99 are 1950-1999), so
// that sorting, periods, day counts and week numbers place a date in one year. A longer
// year is taken as written.
QDate DateDepuisTexte(const QString& date) {
    const QStringList p = date.split('/');
    if (p.size() != 3) throw ErreurConversion("date invalide: " + date.toStdString());
    const QString j = p[0].trimmed(), m = p[1].trimmed(), a = p[2].trimmed();
    if (!EstChiffres(j) || !EstChiffres(m) || !EstChiffres(a) || j.size() > 4 || m.size() > 4 || a.size() > 4)
        throw ErreurConversion("date invalide: " + date.toStdString());
    int annee = a.toInt();
    if (a.size() <= 2) annee = Elargit(static_cast<short>(annee));
    else if (annee < 100) throw ErreurConversion("date invalide: " + date.toStdString());
    const QDate d(annee, m.toInt(), j.toInt());
    if (!d.isValid()) throw ErreurConversion("date invalide: " + date.toStdString());
    return d;
}

std::optional<QDate> LitDate(const QString& date) {
    QStringList p;
    if (!PartiesDate(date, p)) return std::nullopt;
    const QString& jour = p[0];
    const QString& mois = p[1];
    const QString& annee = p[2];
    const double j = std::round(Nombres::Lit(jour)), m = std::round(Nombres::Lit(mois)),
                 a = std::round(Nombres::Lit(annee));
    if (j < 1 || j > 31 || m < 1 || m > 12 || a < 0 || a > 9999) return std::nullopt;
    // A year of three digits or less keeps its last two, as the normalised text does.
    const int an = a >= 1000 ? int(a) : Elargit(static_cast<short>(int(a) % 100));
    const QDate d(an, int(m), int(j));
    if (!d.isValid()) return std::nullopt;
    return d;
}

QString TexteDate(const QDate& d) {
    return DeuxChiffres(d.day()) + '/' + DeuxChiffres(d.month()) + '/' + DeuxChiffres((d.year() % 100 + 100) % 100);
}

int NumeroSemaine(const QDate& date) {
    const QDate premier(date.year(), 1, 1);
    const int decalage = premier.dayOfWeek() - 1;  // Monday = 0
    return (date.dayOfYear() - 1 + decalage) / 7 + 1;
}

QString NormaliseDate(const QString& date) {
    QStringList parties;
    if (!PartiesDate(date, parties)) return DateParDefaut;
    return Nombres::Format(Nombres::Lit(parties[0]), "00") + '/' + Nombres::Format(Nombres::Lit(parties[1]), "00") +
           '/' + parties[2].right(2);
}

QString HeureCourante() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

QString AnneeDeDate(const QString& date) {
    const QString d = NormaliseDate(date);
    return d.size() == 8 ? d.mid(6, 2) : QString();
}

QString MoisDeDate(const QString& date) {
    const QString d = NormaliseDate(date);
    return d.size() == 8 ? d.mid(3, 2) : QString();
}

QString JourDeDate(const QString& date) {
    const QString d = NormaliseDate(date);
    return d.size() == 8 ? d.left(2) : QString();
}

void AjouteMois(short& mois, short& annee, short nb) {
    mois = Seize(static_cast<long long>(mois) + nb);
    if (mois < 1) {
        do {
            mois = Seize(mois + 12LL);
            annee = AnneePrecedente(annee);
        } while (mois < 1);
    } else if (mois > 12) {
        do {
            mois = Seize(mois - 12LL);
            annee = AnneeSuivante(annee);
        } while (mois > 12);
    }
}

void AjouteSemaines(short& semaine, short& annee, short nb) {
    const short n = NbSemainesDeAnnee(annee);
    semaine = Seize(static_cast<long long>(semaine) + nb);
    if (semaine < 1) {
        annee = AnneePrecedente(annee);
        semaine = Seize(static_cast<long long>(semaine) + NbSemainesDeAnnee(annee));
    } else if (semaine > n) {
        semaine = Seize(static_cast<long long>(semaine) - n);
        annee = AnneeSuivante(annee);
    }
}

std::optional<short> NbJoursDuMois(short mois, short annee) {
    switch (mois) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return short(31);
    case 4: case 6: case 9: case 11: return short(30);
    case 2: return short(annee % 4 == 0 ? 29 : 28);
    default: return std::nullopt;
    }
}

short NbMoisEntre(short mois1, short& annee1, short mois2, short& annee2) {
    annee1 = Elargit(annee1);
    annee2 = Elargit(annee2);
    const short ecart = Seize(static_cast<long long>(annee2) - annee1);
    const short mois = Seize(ecart * 12LL);
    return Seize(Seize(static_cast<long long>(mois) + mois2) - static_cast<long long>(mois1));
}

short NbJoursEntre(const QString& date1, const QString& date2) {
    if (!EstTexteJMA(date1) || !EstTexteJMA(date2)) return 0;
    return Seize(DateDepuisTexte(date1).daysTo(DateDepuisTexte(date2)));
}

bool DateDansDerniersMois(QStringView date, short mois, short& annee, short nb, bool& avant) {
    avant = false;
    // Read for every row a period filter meets: the text is read in place.
    const qsizetype barre1 = date.indexOf(u'/');
    const qsizetype barre2 = barre1 < 0 ? -1 : date.indexOf(u'/', barre1 + 1);
    if (barre2 < 0 || date.indexOf(u'/', barre2 + 1) >= 0) return false;
    const QStringView p[3] = {date.first(barre1), date.sliced(barre1 + 1, barre2 - barre1 - 1), date.sliced(barre2 + 1)};
    for (const QStringView x : p) {
        bool ok = false;
        Nombres::Lit(x, &ok);
        if (!ok) return false;
    }
    short annee_date = Entier(p[2]);
    const short b = NbMoisEntre(mois, annee, Entier(p[1]), annee_date);
    if (b < 0) avant = true;
    return 0 <= b && b < nb;
}

bool DateDansIntervalle(const QString& date, const QString& debut, const QString& fin) {
    if (!EstTexteJMA(date) || !EstTexteJMA(debut) || !EstTexteJMA(fin)) return false;
    const QDate d = DateDepuisTexte(date);
    const qint64 depuis_debut = DateDepuisTexte(debut).daysTo(d);
    const qint64 jusqu_fin = d.daysTo(DateDepuisTexte(fin));
    return depuis_debut >= 0 && jusqu_fin >= 0;
}

QString NomCourtMois(short mois) {
    static const char* const noms[] = {"Jan", "Fév", "Mar", "Avr", "Mai", "Jui",
                                       "Jul", "Aou", "Sep", "Oct", "Nov", "Déc"};
    if (mois < 1 || mois > 12) return QString();
    return QString::fromUtf8(noms[mois - 1]);
}

QString FormateDateCompacte(const QString& date) {
    if (date.size() != 6) return QString();
    return date.left(2) + '/' + date.mid(2, 2) + "/20" + date.mid(4, 2);
}

QString DateAvecSiecle(const QString& date) {
    if (date.size() != 8) return QString();
    return date.left(5) + "/20" + date.right(2);
}

QString DateTriable(const QString& date) {
    if (date.size() != 8) return QString();
    return "20" + date.right(2) + date.mid(3, 2) + date.left(2);
}

int DernierJourDuMois(const QDate& date) { return date.daysInMonth(); }

} // namespace Dates
