#pragma once
// Date texts "DD/MM/YY", month positions (month, year) and week positions (week, year).
// Two-digit years are widened here by the window each routine states, never by
// QDate::fromString (which reads "yy" as 19yy).
#include <QDate>
#include <QString>
#include <optional>
#include <stdexcept>

namespace Dates {

// A month, week or year computation left the 16-bit signed range.
struct ErreurDepassement : std::overflow_error {
    using std::overflow_error::overflow_error;
};
// A D/M/Y text of the right shape that is not a calendar date.
struct ErreurConversion : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// What is typed ("5/6/2006", "2006-06-05", "05.06.06") as "DD/MM/YY"; "01/12/06" when
// it cannot be read. Day and month are not range-checked.
QString NormaliseDate(const QString& date);
// The time of day in the regional (French) time format, "HH:mm:ss".
QString HeureCourante();

// Parts of the normalised text; "" when that text is not 8 characters long.
QString AnneeDeDate(const QString& date);
QString MoisDeDate(const QString& date);
QString JourDeDate(const QString& date);

// Moves a month position; two-digit years wrap between 99 and 0, four-digit years count on.
void AjouteMois(short& mois, short& annee, short nb);
// Moves a week position across at most one year end. A negative year has no calendar:
// ErreurConversion.
void AjouteSemaines(short& semaine, short& annee, short nb);

// 31, 30, 29 or 28 (February has 29 whenever annee is a multiple of 4); empty for a
// month outside 1 to 12.
std::optional<short> NbJoursDuMois(short mois, short annee);
// Months from (mois1, annee1) to (mois2, annee2); both years are widened in place
// (0-49 to 2000-2049, 50-99 to 1950-1999, 1000 and more unchanged).
short NbMoisEntre(short mois1, short& annee1, short mois2, short& annee2);
// Days from date1 to date2; 0 unless both are D/M/Y texts.
short NbJoursEntre(const QString& date1, const QString& date2);
// True when the date's month lies in the nb months beginning with (mois, annee); avant
// tells that it lies before them. annee is widened in place.
bool DateDansDerniersMois(QStringView date, short mois, short& annee, short nb, bool& avant);
inline bool DateDansDerniersMois(const QString& date, short mois, short& annee, short nb, bool& avant) {
    return DateDansDerniersMois(QStringView(date), mois, annee, nb, avant);
}
// debut <= date <= fin, ends included; false unless all three are D/M/Y texts.
bool DateDansIntervalle(const QString& date, const QString& debut, const QString& fin);

// "Jan" ... "Déc"; "" for any other value.
QString NomCourtMois(short mois);
// "DDMMYY" -> "DD/MM/20YY"; "" unless 6 characters.
QString FormateDateCompacte(const QString& date);
// "DD/MM/YY" -> "DD/MM/20YY"; "" unless 8 characters.
QString DateAvecSiecle(const QString& date);
// "DD/MM/YY" -> "20YYMMDD"; "" unless 8 characters.
QString DateTriable(const QString& date);
// Number of days of the date's month.
int DernierJourDuMois(const QDate& date);

// Helpers shared by the routines above and by callers that need the same rules.

// True when the text splits on "/" into exactly three numeric parts.
bool EstTexteJMA(const QString& date);
// Reads a D/M/Y text day first; a year written with one or two digits reads 0-49 as
// 2000-2049 and 50-99 as 1950-1999, as every other date rule of the program does.
// Throws ErreurConversion when the text is not a calendar date.
QDate DateDepuisTexte(const QString& date);
// Week number: weeks begin on Monday and week 1 is the one holding 1 January (not ISO).
int NumeroSemaine(const QDate& date);
// Any date that NormaliseDate reads ("1/3/2025", "2025-03-01", "01.03.25", "5/2/24") as a
// calendar day; nothing for a text that is no real date (31/02, a part not numeric). A year
// of up to three digits keeps its last two, widened as above.
std::optional<QDate> LitDate(const QString& date);
// A calendar day as "DD/MM/YY".
QString TexteDate(const QDate& d);

} // namespace Dates
