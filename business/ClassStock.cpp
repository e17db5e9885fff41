#include "business/ClassStock.h"

ClassStock& G_Stock() {
    static ClassStock stock;
    return stock;
}
