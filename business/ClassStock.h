#pragma once
// The stock state of the run, held by the main window: its description.
#include "business/ClassDescStock.h"

#include <memory>

class ClassStock {
public:
    // Replaced whole by each "GESTION_STOCK" line.
    std::shared_ptr<ClassDescStock> DescStock = std::make_shared<ClassDescStock>();
};
