#pragma once
// The main window's "VoirInternet" command: the published site in the browser of the
// settings, else the desktop's.
namespace GenerationInternet {

void VoirSiteInternet();

} // namespace GenerationInternet
