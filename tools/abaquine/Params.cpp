/*
 * Turns the settings into text and back, with GetParams and SaveParams adding the file. Reading
 * starts from defaults and overwrites them line by line, so missing lines and unknown keys do no
 * harm.
 */
#include "tools/abaquine/Params.h"

#include "core/Disque.h"

#include <QStringList>

namespace Abaquine {

QString LangueParDefaut(const QString& nomLangueNatif) {
    return nomLangueNatif == QString::fromUtf8("français") ? QStringLiteral("FR") : QStringLiteral("EN");
}

ParamsAbaquine LitTexteParams(const QString& texte, const QString& nomLangueNatif) {
    ParamsAbaquine p;
    // Set before the lines are read, so a file without a "LANGUE" line also takes the system's
    // language.
    p.G_Langue = LangueParDefaut(nomLangueNatif);
    if (texte.isNull()) return p;
    const QStringList lignes = texte.split('\n');
    for (QString ligne : lignes) {
        // Splitting on LF leaves the CR of each line in place; without this a value would read
        // "1\r" instead of "1".
        if (ligne.endsWith('\r')) ligne.chop(1);
        const QStringList champs = ligne.split('\t');
        if (champs.size() < 2) continue;
        const QString& cle = champs[0];
        if (cle == QLatin1String("LANGUE")) p.G_Langue = champs[1];
        else if (cle == QLatin1String("2CHIFFRES")) p.G_2Chiffres = champs[1];
        else if (cle == QLatin1String("3CHIFFRES")) p.G_3Chiffres = champs[1];
        else if (cle == QLatin1String("MILLIERS")) p.G_Milliers = champs[1];
    }
    // A "LANGUE" line with nothing after the TAB ends here as "FR", whatever the system's
    // language.
    if (p.G_Langue.isEmpty()) p.G_Langue = QStringLiteral("FR");
    if (p.G_2Chiffres.isEmpty()) p.G_2Chiffres = QStringLiteral("1");
    if (p.G_3Chiffres.isEmpty()) p.G_3Chiffres = QStringLiteral("0");
    if (p.G_Milliers.isEmpty()) p.G_Milliers = QStringLiteral("1");
    return p;
}

QString TexteParams(const ParamsAbaquine& p) {
    const QString fin = QStringLiteral("\r\n");
    // Values are written as they are, so they must hold no TAB or line end: LitTexteParams splits
    // on both.
    return "LANGUE\t" + p.G_Langue + fin + "2CHIFFRES\t" + p.G_2Chiffres + fin + "3CHIFFRES\t" + p.G_3Chiffres +
           fin + "MILLIERS\t" + p.G_Milliers + fin;
}

ParamsAbaquine GetParams(const QString& dossier, const QString& nomLangueNatif) {
    const QString chemin = dossier + '\\' + NomFichierParams;
    if (!Disque::EstFichier(chemin)) return LitTexteParams(QString(), nomLangueNatif);
    // A file that exists but cannot be read gives a null text, and so the same defaults as a
    // missing one.
    return LitTexteParams(Disque::LitTexte(chemin).value_or(QString()), nomLangueNatif);
}

bool SaveParams(const QString& dossier, const ParamsAbaquine& params) {
    return Disque::EcritTexte(dossier + '\\' + NomFichierParams, TexteParams(params));
}

} // namespace Abaquine
