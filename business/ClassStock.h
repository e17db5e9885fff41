#pragma once
// The stock state of the run: the description the parameter file gave, taken by the main
// window once the file is loaded.
#include <memory>

class ClassDescStock;

class ClassStock {
public:
    std::shared_ptr<ClassDescStock> DescStock;
};

// The run's one stock state (frmMain.G_Stock in the main window's terms).
ClassStock& G_Stock();
