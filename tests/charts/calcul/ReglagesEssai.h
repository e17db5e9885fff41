#pragma once
// The chart settings of the tests' rows: date in column 1, amount in 2, category in 3.
#include "charts/calcul/PeriodesGraphique.h"

inline ReglagesPeriodes Reglages() {
    ReglagesPeriodes r;
    r.date.indice = 1;
    r.avec_montant = true;
    r.montant.indice = 2;
    r.avec_categ = true;
    r.categ.indice = 3;
    return r;
}
