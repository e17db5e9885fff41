#pragma once
// Copy of an HTML page that stands on its own at its new place: the page, its companion
// folder ("<base>_fichiers"), every picture its SRC links reach under numbered names, the
// company's logos over the pictures marked "LogoPref1" to "LogoPref5", and rewritten links.
// A page comes from data: its links are resolved against its folder, and only files inside
// the application folder (for a page of it) or inside the page's own folder (for any other)
// are copied, only into the target's folder; a link that leaves them stays as it is.
#include <QString>

namespace Divers {

// texte_riche is the work buffer (its former text is lost; it ends holding the page as
// saved). mode turns every "<link " into "<!link " so that style sheets are ignored.
// Shows no message of its own; a page that is not ".htm" or ".html" is ignored.
void CopiePageHtml(QString& texte_riche, const QString& source, const QString& cible, bool mode);
// The same for a page whose text, as the copy at cible would read, is already in hand: texte
// ends holding the page to write at cible (this writes neither the page nor reads it); the
// companion folder and the linked files are copied.
void DeplacePageHtml(QString& texte, const QString& source, const QString& cible, bool mode);

} // namespace Divers
