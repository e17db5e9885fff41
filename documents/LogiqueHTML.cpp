/*
 * Turns a page path into the file to show, and picks the address suffix or the outside tool, with
 * no state kept between calls. Resout strips the extension, makes the base absolute, then cuts it
 * at its last backslash; only the choice between ".htm" and ".html" looks at the disk.
 */
#include "documents/LogiqueHTML.h"

#include "core/DiversChemins.h"
#include "core/services/DiversFichiers.h"

namespace LogiqueHTML {

Page Resout(const QString& path_fichier) {
    Page p;
    QString base = path_fichier;
    bool html = false;
    if (base.endsWith(QLatin1String(".htm"))) base.chop(4);
    if (base.endsWith(QLatin1String(".html"))) {
        base.chop(5);
        html = true;
    }
    p.base = base;
    // For a path such as "C:page" only base and incorrect are set; dossier, nom and fichier stay
    // empty, so a caller must test incorrect before using them.
    if (base.contains(u':') && !base.contains(u'\\')) {
        p.incorrect = true;
        return p;
    }
    const QString absolu = Divers::CheminAbsolu(base);
    const qsizetype i = absolu.lastIndexOf(u'\\');
    p.dossier = i < 0 ? QString() : absolu.left(i);
    p.nom = absolu.mid(i + 1);
    p.fichier = p.dossier + u'\\' + p.nom + QStringLiteral(".htm");
    // A page named with ".html" is shown as it is when it has no ".htm".
    if (html && !Divers::FichierExiste(p.fichier) && Divers::FichierExiste(p.fichier + u'l')) p.fichier += u'l';
    return p;
}

// "a.htm" becomes "a.htm?HR=12" and "a.htm?x=1" becomes "a.htm?x=1&HR=12".
QString AdresseAvecHeure(const QString& adresse, const QString& heure) {
    return adresse + (Divers::Position(adresse, QStringLiteral("?"), false) > 0 ? QStringLiteral("&HR=") : QStringLiteral("?HR=")) +
           heure;
}

Outil OutilDuType(const QString& type_attr, const QString& path_word, const QString& path_excel,
                  const QString& path_html) {
    if (type_attr == QLatin1String("HTML:DOC"))
        return {path_word, QStringLiteral("tmp.doc"), QStringLiteral("Outils Traitement de Texte non défini !!")};
    if (type_attr == QLatin1String("HTML:XLS"))
        return {path_excel, QStringLiteral("tmp.xls"), QStringLiteral("Outils Tableur non défini !!")};
    // Any type other than the two tested above gets the HTML editor.
    return {path_html, QStringLiteral("tmp.htm"), QStringLiteral("Outils Editeur HTML non défini !!")};
}

bool EstPageDeFiche(const QString& type_attr) { return type_attr.startsWith(QLatin1String("HTML")); }

} // namespace LogiqueHTML
