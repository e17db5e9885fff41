#pragma once
// One row published as a small site: every file of a model folder of the transfer folder is
// copied into a folder named by the row, its keywords replaced by the row's values; the
// pictures the pages show come along and the new index page is shown.
#include <QString>

class ControlTableur;
struct ArgsRappel;

namespace PublicationInternet {

// "PUBLI_INTERNET:model reference:folder reference".
void CallbackPUBLI_INTERNET(ControlTableur& tableur, const ArgsRappel& a);

void Installe();
void Retire();

} // namespace PublicationInternet
