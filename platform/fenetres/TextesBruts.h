#pragma once
// Labels show their text as it is. Qt takes a label's text that looks like markup for rich
// text: it draws its tags as styles and loads the pictures it names, from any folder. A
// label of the program shows a value of data, a file or a server, or a caption with no
// markup of its own: each one, the tool tips' and the message boxes' own included, is set to
// plain text as it is polished, before its text is laid out. A label that shows markup it
// writes itself sets Qt::RichText and escapes the values in it.
namespace Plateforme {

// Installed once by each program at its start; later calls do nothing.
void AfficheTextesBruts();

} // namespace Plateforme
