/*
 * Turns the calculator's tape into an HTML table and prints it. ConstruitTicket makes a row per
 * tape line, with the operator on the left and the number on the right; ImprimeTicket lays out the
 * HTML it is given.
 */
#include "tools/abaquine/Ticket.h"

#include "tools/abaquine/Bande.h"

#include <QPrinter>
#include <QTextDocument>

namespace Abaquine {

QString ConstruitTicket(const Bande& bande) {
    const QString fin = QStringLiteral("\r\n");
    QString html = QStringLiteral("<table border=0>") + fin;
    // Tells whether the line before was empty, so a run of empty lines prints as one dotted row: a
    // number, three empty lines and a number give three rows.
    bool precedenteVide = false;
    for (int i = 0; i < NbLignes; ++i) {
        const QString& op = bande.Op(i);
        const QString& nombre = bande.Nombre(i);
        if (op.isEmpty() && nombre.isEmpty()) {
            if (i == 0 || !precedenteVide)
                html += QStringLiteral("<tr><td></td><td><font face='Courier' size=2 color='#000000'>......</font>"
                                       "</td></tr>") + fin;
            precedenteVide = true;
            continue;
        }
        precedenteVide = false;
        // Result rows are bold and dark red, and FormateNombre is told so through the same flag.
        const bool resultat = op == QLatin1String("=");
        const QString couleur = resultat ? QStringLiteral("'#800000'") : QStringLiteral("'#000000'");
        const QString gras = resultat ? QStringLiteral("<b>") : QString();
        const QString finGras = resultat ? QStringLiteral("</b>") : QString();
        const QString police = QStringLiteral("<font face='Courier' size=2 color=") + couleur + '>';
        QString texte;
        // An operator without a number still gets its right-hand cell, left empty. Escaping keeps
        // a "<" in a text from being read as markup.
        if (!nombre.isEmpty()) {
            double valeur = 0;
            // A text that is no number is printed as it stands.
            texte = LitNombre(nombre, valeur) ? FormateNombre(valeur, resultat, bande.params) : nombre.toHtmlEscaped();
        }
        html += QStringLiteral("<tr>");
        if (op.isEmpty()) html += QStringLiteral("<td></td>");
        else html += "<td>" + police + gras + op.toHtmlEscaped() + finGras + "</font></td>";
        html += "<td align=right>" + police + gras + texte + finGras + "</font></td>";
        html += QStringLiteral("</tr>") + fin;
    }
    html += QStringLiteral("</table>");
    return html;
}

bool ImprimeTicket(QPrinter& imprimante, const QString& html) {
    if (!imprimante.isValid()) return false;
    QTextDocument document;
    document.setHtml(html);
    document.print(&imprimante);
    // True means the document was handed to the printer; print() itself reports no outcome.
    return true;
}

} // namespace Abaquine
