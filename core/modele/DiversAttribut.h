#pragma once
// Copy of a field descriptor, for a table that takes over the fields of another; the
// display of the fields of tables built in code.
#include "core/modele/ClassAttribut.h"

#include <memory>

namespace Divers {

// A new descriptor with every value of the source but the record form's widget bookkeeping
// (TypeWidgetSaisie, NoWidget), lists of its own holding the source's very button and
// formula objects, and a web description of its own with new alias objects. The source is
// not changed.
std::shared_ptr<ClassAttribut> CopieAttribut(const ClassAttribut& attribut);

// The display of a field of a table built in code: visible, 100 twips a character, shown on
// the web in black Arial, numbers to the right and texts to the left.
void InitAttributTableInterne(ClassAttribut& a);

} // namespace Divers
