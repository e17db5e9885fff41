#include "plans/ClassCartographie.h"

ClassCartographie& G_Cartographie() {
    static ClassCartographie catalogue;
    return catalogue;
}
