/*
 * Builds the picture tags for a record's attached photos and swaps, one character for one, the
 * separators a typed text must not hold.
 */
#include "core/OutilsHTML.h"

#include "core/DiversChemins.h"
#include "core/EtatApplication.h"

#include <QStringList>

namespace OutilsHTML {

QString BalisePhotoHtml(const QString& liste, const QString& dossier) {
    QString html;
    // Links need "/" while the disk test keeps "\": folder "A\B" with key "3" gives
    // "../A/B/P3.jpg".
    const QString lien = QString(dossier).replace('\\', '/');
    const QString base = G_frmMain().G_AppPath + '\\' + dossier + "\\P";
    for (const QString& cle : liste.split(';')) {
        // A list such as "1;;2;" splits into empty pieces too, which would otherwise look for
        // "P.jpg".
        if (cle.isEmpty()) continue;
        if (!Divers::FichierExiste(base + cle + ".jpg")) continue;
        html += "<br><img src='../" + lien + "/P" + cle +
                ".jpg' border='0' width='700' style='max-width:700px;max-height:1000px;"
                "width:expression(Math.min(this.width, 700));height:expression(Math.min(this.height,1000));'><br>";
    }
    return html;
}

QString NettoieSaisie(const QString& texte, bool tab_seulement) {
    QString r = texte;
    r.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (tab_seulement) return r;
    r.replace(QChar(0x00A4), QLatin1Char('o'));
    r.replace(QChar(0x00F3), QLatin1Char('o'));
    r.replace(QLatin1Char('|'), QLatin1Char('/'));
    r.replace(QChar(0x00A6), QLatin1Char('/'));
    return r;
}

} // namespace OutilsHTML
