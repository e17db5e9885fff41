#pragma once
// One filter of a table ("FILTRE" line), kept in the table's ListeDesFiltres: a date
// period, a numeric range or a list of values on one field. The grid completes it from
// DescFiltre the first time the table is shown.
#include "core/Dates.h"
#include "core/ListePartagee.h"

#include <QDate>
#include <QString>
#include <QStringList>

class ClassUnFiltre {
public:
    ClassUnFiltre() {
        // The period starts at the current month: today as "DD/MM/YY", month and year.
        const QStringList p =
            Dates::NormaliseDate(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))).split('/');
        if (p.size() == 3) {
            MoisDeb = static_cast<short>(p.at(1).toInt());
            AnneeDeb = static_cast<short>(p.at(2).toInt());
        }
    }

    QString TitreFiltre;
    // Kind, field and choices: "FILTRE:", "FILTRE_TABLE:", "FILTRE_DATE:", "FILTRE_NUMERIQUE:"...
    QString DescFiltre;
    QString CategFiltre;
    QString NomAttribut;
    bool FiltreVisible = true;
    // Value lists: the choices, their labels (which may be the very same list) and the
    // picked values; the filter is active when ListeValeurs is not empty.
    ListePartagee<QString> ListeChoix;
    ListePartagee<QString> ListeCommentChoix;
    ListePartagee<QString> ListeValeurs;
    // The choices of a "FILTRE_TABLE" are still to be read from the other table (they are
    // read when the filter window first needs them).
    bool ChoixALire = false;
    bool TrierValeurs = false;
    bool IsFiltreDate = false;
    bool FiltrerLaDate = false;
    // First month (1 to 12), its two-digit year, and the length in months.
    short MoisDeb = 0;
    short AnneeDeb = 0;
    short Amplitude = 1;
    bool IsFiltreNumerique = false;
    bool FiltrerNumerique = false;
    double ValMin = 0;
    double ValMax = 0;
};
