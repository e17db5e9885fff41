#pragma once
// The program's message and input boxes, over Qt's dialogs.
#include "platform/Messages.h"

namespace Plateforme {

// Makes Qt's boxes the service behind MsgBox and InputBox; every windowed program calls it
// first thing.
void InstalleServiceMessagesQt();

} // namespace Plateforme
