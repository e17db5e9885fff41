#pragma once
// Table keywords whose one field sets a member of the current table: as written, or as a
// yes flag. Each keyword family lists its own in tables of these.
#include "core/modele/ClassTable.h"
#include "engine/ChargementBD2.h"

#include <QLatin1String>

namespace ChargementBD2 {

struct MotCleTexte {
    const char* motcle;
    QString ClassTable::*membre;
};

struct MotCleOui {
    const char* motcle;
    bool ClassTable::*membre;
};

// Takes the line when its keyword is in one of the tables.
template <size_t NT, size_t NO>
bool ChargeMembreTable(EtatChargement& etat, const LigneParametre& ligne, const MotCleTexte (&textes)[NT],
                       const MotCleOui (&ouis)[NO]) {
    const QString& motcle = ligne.MotCle();
    for (const MotCleTexte& m : textes) {
        if (motcle != QLatin1String(m.motcle)) continue;
        etat.Etape([&] { etat.Table().*m.membre = ligne.Champ(1); });
        return true;
    }
    for (const MotCleOui& m : ouis) {
        if (motcle != QLatin1String(m.motcle)) continue;
        etat.Etape([&] { etat.Table().*m.membre = ligne.Oui(1); });
        return true;
    }
    return false;
}

} // namespace ChargementBD2
