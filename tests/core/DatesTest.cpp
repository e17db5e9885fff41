/*
 * Checks date rules that work on typed text, on months and weeks held as short integers, and on
 * calendar dates. Typed text is first brought to a dd/mm/yy form, and several readers are tested
 * against that form, including its fallback for unreadable input. Month and week functions change
 * their arguments in place, so the tests pass copies or reset the variables between calls.
 * Failures come in three kinds, each tested apart: an empty result, a conversion error, and an
 * overflow error when a result doesn't fit.
 */
#include "core/Dates.h"

#include <gtest/gtest.h>

TEST(Dates, NormaliseDateReadsTypedForms) {
    struct Cas { const char* saisi; const char* attendu; };
    // Normalising rearranges text without checking the calendar, so 32/13/06 passes through. A
    // one-digit year isn't padded, and 2000-06-05 keeps its year first. Unreadable text, a wrong
    // number of parts or mixed separators give the fixed date 01/12/06.
    const Cas cas[] = {
        {"5/6/2006", "05/06/06"},   {"2006-06-05", "05/06/06"}, {"05.06.06", "05/06/06"},
        {"5/6/6", "05/06/6"},       {"2000-06-05", "2000/06/05"}, {"32/13/06", "32/13/06"},
        {"", "01/12/06"},           {"abc", "01/12/06"},        {"1/2/3/4", "01/12/06"},
        {"12/ab/06", "01/12/06"},   {"05/06.2006", "01/12/06"}, {"2001/3/4", "04/03/01"},
        {"15/03/2006", "15/03/06"}, {"1.1.1999", "01/01/99"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Dates::NormaliseDate(c.saisi), c.attendu) << c.saisi;
}

TEST(Dates, PartsOfNormalisedDate) {
    EXPECT_EQ(Dates::JourDeDate("5/6/2006"), "05");
    EXPECT_EQ(Dates::MoisDeDate("5/6/2006"), "06");
    EXPECT_EQ(Dates::AnneeDeDate("5/6/2006"), "06");
    // These normalise to 05/06/6 and 2000/06/05, which are 7 and 10 characters long instead of 8,
    // and each part then comes back empty.
    for (const char* court : {"5/6/6", "2000-06-05"}) {
        EXPECT_EQ(Dates::JourDeDate(court), "") << court;
        EXPECT_EQ(Dates::MoisDeDate(court), "") << court;
        EXPECT_EQ(Dates::AnneeDeDate(court), "") << court;
    }
    // Unreadable text takes the fallback date 01/12/06, hence the year 06.
    EXPECT_EQ(Dates::AnneeDeDate("n'importe quoi"), "06");
}

TEST(Dates, AjouteMoisWrapsTwoDigitYears) {
    struct Cas { short mois, annee, nb, mois_attendu, annee_attendue; };
    // Two-digit years wrap within 0-99 and four-digit years stay whole. For 3/6 less 27 months, 24
    // months lead to 3/4 and 3 more to 12/3.
    const Cas cas[] = {
        {1, 0, -1, 12, 99},    {12, 99, 1, 1, 0},      {3, 6, -27, 12, 3},
        {11, 2006, 3, 2, 2007}, {1, 2006, -1, 12, 2005}, {6, 6, 0, 6, 6},
        {12, 99, 25, 1, 2},    {5, 10, 12, 5, 11},
    };
    for (const Cas& c : cas) {
        short m = c.mois, a = c.annee;
        Dates::AjouteMois(m, a, c.nb);
        EXPECT_EQ(m, c.mois_attendu) << c.mois << "/" << c.annee << " + " << c.nb;
        EXPECT_EQ(a, c.annee_attendue) << c.mois << "/" << c.annee << " + " << c.nb;
    }
    short m = 1, a = 0;
    // 1 + 32767 is 32768, one more than a 16-bit short holds.
    EXPECT_THROW(Dates::AjouteMois(m, a, 32767), Dates::ErreurDepassement);
}

TEST(Dates, WeeksStartOnMondayWithFirstJanuaryInWeekOne) {
    EXPECT_EQ(Dates::NumeroSemaine(QDate(2012, 1, 1)), 1);   // a Sunday
    EXPECT_EQ(Dates::NumeroSemaine(QDate(2012, 1, 2)), 2);   // the next Monday
    // 2012 is a leap year that starts on a Sunday, so week 1 has a single day. Week 2 starts on 2
    // January, and 52 weeks later Monday 31 December opens week 54.
    EXPECT_EQ(Dates::NumeroSemaine(QDate(2012, 12, 31)), 54);
    EXPECT_EQ(Dates::NumeroSemaine(QDate(2006, 12, 31)), 53);
    EXPECT_EQ(Dates::NumeroSemaine(QDate(2007, 1, 7)), 1);   // 2007 begins on a Monday
    EXPECT_EQ(Dates::NumeroSemaine(QDate(2007, 1, 8)), 2);
}

TEST(Dates, AjouteSemainesCrossesOneYearEnd) {
    struct Cas { short semaine, annee, nb, semaine_attendue, annee_attendue; };
    // The carry depends on how many weeks the year concerned has, 53 or 54 here. Week 2 of 2007
    // less 3 is -1, and adding the 53 weeks of 2006 gives 52; week 54 of 2012 plus 1 is 55, less
    // 54 gives week 1 of 2013.
    const Cas cas[] = {
        {2, 7, -3, 52, 6},  {53, 6, 1, 1, 7},  {54, 12, 1, 1, 13}, {1, 0, -1, 53, 99},
        {53, 99, 1, 1, 0},  {10, 6, 4, 14, 6}, {52, 6, 1, 53, 6},  {53, 2006, 2, 2, 2007},
    };
    for (const Cas& c : cas) {
        short s = c.semaine, a = c.annee;
        Dates::AjouteSemaines(s, a, c.nb);
        EXPECT_EQ(s, c.semaine_attendue) << c.semaine << "/" << c.annee << " + " << c.nb;
        EXPECT_EQ(a, c.annee_attendue) << c.semaine << "/" << c.annee << " + " << c.nb;
    }
    // Found by fuzzing: a negative year is refused, not a crash.
    short s = -3, a = -62;
    EXPECT_THROW(Dates::AjouteSemaines(s, a, 2), Dates::ErreurConversion);
}

// Day counts, periods and week numbers widen two-digit years as sorting and month counts
// do: 00-49 are 2000-2049, 50-99 are 1950-1999.
TEST(Dates, TwoDigitYearsReadOneWayByEveryRule) {
    EXPECT_EQ(Dates::DateDepuisTexte("01/01/29"), QDate(2029, 1, 1));
    EXPECT_EQ(Dates::DateDepuisTexte("01/01/30"), QDate(2030, 1, 1));
    EXPECT_EQ(Dates::DateDepuisTexte("31/12/49"), QDate(2049, 12, 31));
    EXPECT_EQ(Dates::DateDepuisTexte("01/01/50"), QDate(1950, 1, 1));
    // The year 6 is still read as 2006, although NormaliseDate leaves it as one digit.
    EXPECT_EQ(Dates::DateDepuisTexte("5/6/6"), QDate(2006, 6, 5));
    EXPECT_EQ(Dates::DateDepuisTexte("05/06/2006"), QDate(2006, 6, 5));
    EXPECT_THROW(Dates::DateDepuisTexte("31/02/06"), Dates::ErreurConversion);
    EXPECT_EQ(Dates::NbJoursEntre("31/12/29", "01/01/30"), 1);
    // 49 is 2049 and 50 is 1950: a century apart, more days than 16 bits hold.
    EXPECT_THROW(Dates::NbJoursEntre("31/12/49", "01/01/50"), Dates::ErreurDepassement);
    EXPECT_TRUE(Dates::DateDansIntervalle("15/06/30", "01/01/24", "31/12/30"));
    // The interval runs from 1990 to 2049, so it holds 1995; compared as bare two-digit years, its
    // end would come before its start.
    EXPECT_TRUE(Dates::DateDansIntervalle("01/06/95", "01/01/90", "31/12/49"));
    EXPECT_FALSE(Dates::DateDansIntervalle("01/06/49", "01/01/50", "31/12/99"));
    // The years are named variables because NbMoisEntre takes them by reference and widens them.
    short mois = 1, annee = 30, date_annee = 30;
    EXPECT_EQ(Dates::NbMoisEntre(mois, annee, 6, date_annee), 5);
    EXPECT_EQ(annee, 2030);
}

// Every form NormaliseDate reads is a calendar day to the readers that need one; a text that
// is no real day gives nothing.
TEST(Dates, LitDateReadsEveryNormalisedForm) {
    // Parts are read as numbers, not matched as digits: "1e1" is day 10, a leading space is
    // accepted, and the year "026" is 2026.
    const std::pair<const char*, QDate> lues[] = {
        {"15/02/25", QDate(2025, 2, 15)}, {"1/3/2025", QDate(2025, 3, 1)},   {"2025-03-01", QDate(2025, 3, 1)},
        {"01.03.25", QDate(2025, 3, 1)},  {"5/2/24", QDate(2024, 2, 5)},     {"14/01/026", QDate(2026, 1, 14)},
        {"1/3/025", QDate(2025, 3, 1)},   {"1e1/3/24", QDate(2024, 3, 10)},  {" 7/10/24", QDate(2024, 10, 7)},
        {"31/12/30", QDate(2030, 12, 31)}, {"01/01/50", QDate(1950, 1, 1)}, {"29/02/24", QDate(2024, 2, 29)},
    };
    for (const auto& [texte, jour] : lues) {
        EXPECT_EQ(Dates::LitDate(texte), std::optional<QDate>(jour)) << texte;
        // Writing the day back must give the same text as normalising the input, which ties the
        // two paths together.
        EXPECT_EQ(Dates::TexteDate(jour), Dates::NormaliseDate(texte)) << texte;
    }
    // Empty or unreadable text gives no date here, not the 01/12/06 that NormaliseDate falls back
    // to.
    for (const char* texte : {"", "31/2/25", "29/02/25", "12/05", "abc", "0/3/24", "12/13/24", "1/2/3/4", "12//24"})
        EXPECT_EQ(Dates::LitDate(texte), std::nullopt) << texte;
}

TEST(Dates, NbJoursDuMois) {
    EXPECT_EQ(Dates::NbJoursDuMois(2, 0), short(29));
    EXPECT_EQ(Dates::NbJoursDuMois(2, 2100), short(29));
    EXPECT_EQ(Dates::NbJoursDuMois(2, 7), short(28));
    EXPECT_EQ(Dates::NbJoursDuMois(4, 7), short(30));
    EXPECT_EQ(Dates::NbJoursDuMois(12, 7), short(31));
    // A month outside 1-12 gives an empty optional, so callers must test it before using the
    // value.
    EXPECT_FALSE(Dates::NbJoursDuMois(13, 7).has_value());
    EXPECT_FALSE(Dates::NbJoursDuMois(0, 7).has_value());
}

TEST(Dates, NbMoisEntreWidensYearsInPlace) {
    short a1 = 99, a2 = 0;
    // The years become 1999 and 2000: 12 months for the year, plus 2 - 11, makes 3.
    EXPECT_EQ(Dates::NbMoisEntre(11, a1, 2, a2), 3);
    EXPECT_EQ(a1, 1999);
    EXPECT_EQ(a2, 2000);
    a1 = 49;
    a2 = 50;
    // 49 widens to 2049 and 50 to 1950, so the result is -99 * 12 = -1188.
    EXPECT_EQ(Dates::NbMoisEntre(1, a1, 1, a2), -1188);
    a1 = 2006;
    a2 = 6;
    EXPECT_EQ(Dates::NbMoisEntre(1, a1, 1, a2), 0);
    a1 = 1000;
    a2 = 9999;
    // 8999 years make 107988 months, too many for a 16-bit result.
    EXPECT_THROW(Dates::NbMoisEntre(1, a1, 1, a2), Dates::ErreurDepassement);
}

TEST(Dates, NbJoursEntre) {
    EXPECT_EQ(Dates::NbJoursEntre("01/03/06", "15/03/06"), 14);
    EXPECT_EQ(Dates::NbJoursEntre("15/03/06", "01/03/06"), -14);
    EXPECT_EQ(Dates::NbJoursEntre("28/02/08", "01/03/08"), 2);
    // Text without three parts counts as no date and gives 0, whereas three parts that name no
    // real day throw, as 32/13/06 does below.
    EXPECT_EQ(Dates::NbJoursEntre("15/03", "01/03/06"), 0);
    EXPECT_EQ(Dates::NbJoursEntre("01/03/06", "abc"), 0);
    EXPECT_THROW(Dates::NbJoursEntre("32/13/06", "01/03/06"), Dates::ErreurConversion);
    // Four-digit years are kept whole here: the 36524 days between these dates exceed 32767.
    EXPECT_THROW(Dates::NbJoursEntre("01/01/1900", "01/01/2000"), Dates::ErreurDepassement);
}

TEST(Dates, DateDansDerniersMois) {
    struct Cas { const char* date; bool dedans, avant; };
    // The window is the three months from January 2006, so March is in and April is out. The avant
    // flag is set only for a date earlier than the window, as in December 2005; a date that is
    // incomplete or too late leaves both results false.
    const Cas cas[] = {
        {"15/03/06", true, false}, {"15/04/06", false, false}, {"15/12/05", false, true},
        {"15/03", false, false},   {"01/01/06", true, false},  {"15/03/2006", true, false},
    };
    for (const Cas& c : cas) {
        short annee = 6;
        bool avant = !c.avant;
        EXPECT_EQ(Dates::DateDansDerniersMois(c.date, 1, annee, 3, avant), c.dedans) << c.date;
        EXPECT_EQ(avant, c.avant) << c.date;
        // The year is checked as widened only for dates with all three parts.
        if (QString(c.date).count('/') == 2) {
            EXPECT_EQ(annee, 2006) << c.date;
        }
    }
}

TEST(Dates, DateDansIntervalleIncludesBothEnds) {
    struct Cas { const char *date, *debut, *fin; bool dedans; };
    // Both ends count as inside. A missing end, an incomplete date or ends given in reverse order
    // make the answer false instead of raising an error.
    const Cas cas[] = {
        {"01/03/06", "01/03/06", "31/03/06", true},  {"31/03/06", "01/03/06", "31/03/06", true},
        {"15/03/06", "01/03/06", "31/03/06", true},  {"28/02/06", "01/03/06", "31/03/06", false},
        {"01/04/06", "01/03/06", "31/03/06", false}, {"15/03/06", "01/03/06", "", false},
        {"15/03", "01/03/06", "31/03/06", false},    {"15/03/06", "31/03/06", "01/03/06", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Dates::DateDansIntervalle(c.date, c.debut, c.fin), c.dedans) << c.date << " " << c.debut;
}

TEST(Dates, NomCourtMois) {
    EXPECT_EQ(Dates::NomCourtMois(1), "Jan");
    EXPECT_EQ(Dates::NomCourtMois(2), QString::fromUtf8("Fév"));
    EXPECT_EQ(Dates::NomCourtMois(8), "Aou");
    EXPECT_EQ(Dates::NomCourtMois(12), QString::fromUtf8("Déc"));
    // Months just outside 1-12 give an empty name, with no error.
    EXPECT_EQ(Dates::NomCourtMois(0), "");
    EXPECT_EQ(Dates::NomCourtMois(13), "");
}

TEST(Dates, CenturyForms) {
    EXPECT_EQ(Dates::FormateDateCompacte("150306"), "15/03/2006");
    // These conversions need an exact layout, and anything else gives an empty string: five digits
    // here, a year that already has its century, or an unpadded day and month below.
    EXPECT_EQ(Dates::FormateDateCompacte("15036"), "");
    EXPECT_EQ(Dates::DateAvecSiecle("15/03/06"), "15/03/2006");
    EXPECT_EQ(Dates::DateAvecSiecle("15/03/2006"), "");
    EXPECT_EQ(Dates::DateTriable("15/03/06"), "20060315");
    EXPECT_EQ(Dates::DateTriable("5/3/06"), "");
}

TEST(Dates, DernierJourDuMois) {
    // Every day of a leap February is tried, including the 29th, which must give itself.
    for (int j = 1; j <= 29; ++j) EXPECT_EQ(Dates::DernierJourDuMois(QDate(2008, 2, j)), 29);
    EXPECT_EQ(Dates::DernierJourDuMois(QDate(2007, 1, 31)), 31);
    EXPECT_EQ(Dates::DernierJourDuMois(QDate(2007, 12, 1)), 31);
    EXPECT_EQ(Dates::DernierJourDuMois(QDate(2007, 2, 10)), 28);
}

TEST(Dates, HeureCouranteIsHoursMinutesSeconds) {
    const QString h = Dates::HeureCourante();
    // The clock's value can't be predicted, so only the form is checked: parsing fails unless the
    // text is a real time in this layout.
    EXPECT_TRUE(QTime::fromString(h, "HH:mm:ss").isValid()) << h.toStdString();
}
