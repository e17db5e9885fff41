#pragma once
// The rights rule of the users file as a table of cases, read by the tests of the program's
// questions (core) and by those of the users editor (app): one field of a user line against
// one right.
#include "core/services/mot_de_passe.h"

namespace cas_droits {

using mot_de_passe::Acces;

struct CasDroit {
    const char* champ;  // UTF-8
    const char* droit;
    Acces attendu;
};

inline constexpr CasDroit Cas[] = {
    {"VENTES", "VENTES", Acces::Ecriture},
    {"VENTES", "ventes", Acces::Ecriture},
    {"VENTES", "Ventes", Acces::Ecriture},
    {"ventes", "VENTES", Acces::Lecture},
    {"ventes", "Ventes", Acces::Lecture},
    // A field in mixed case grants nothing, even spelled as the right is.
    {"Ventes", "Ventes", Acces::Aucun},
    {"VENTE", "VENTES", Acces::Aucun},
    {"VENTES ", "VENTES", Acces::Aucun},
    {"ÉTÉ", "été", Acces::Ecriture},
    {"été", "Été", Acces::Lecture},
    {"STOCK_2", "stock_2", Acces::Ecriture},
    {"stock_2", "STOCK_2", Acces::Lecture},
};

struct CasSuper {
    const char* champ;
    bool super;
};

inline constexpr CasSuper CasSuperUtilisateur[] = {
    {"SUPERUTILISATEUR", true},
    {"superutilisateur", false},
    {"SuperUtilisateur", false},
    {"SUPERUTILISATEUR ", false},
};

} // namespace cas_droits
