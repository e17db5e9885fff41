#include "grid/FenetresTableur.h"

FenetresTableur& G_FenetresTableur() {
    static FenetresTableur fenetres;
    return fenetres;
}
