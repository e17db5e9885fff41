/*
 * Builds the state on the first call and returns that object by reference ever after.
 */
#include "core/EtatApplication.h"

EtatApplication& G_frmMain() {
    static EtatApplication etat;
    return etat;
}
