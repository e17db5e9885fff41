#include "exchange/ImportGene.h"

#include "core/modele/ClassAttribut.h"
#include "core/services/DiversFichiers.h"

namespace ImportGene {

QList<QStringList> LitCsv(const QString& texte, QChar separateur) {
    QList<QStringList> lignes;
    QStringList ligne;
    QString champ;
    bool guillemets = false, entre = false;
    const qsizetype n = texte.size();
    const auto finit_champ = [&] {
        ligne << champ;
        champ.clear();
        entre = false;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte.at(i);
        if (guillemets) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && texte.at(i + 1) == QLatin1Char('"')) {
                    champ += c;
                    ++i;
                } else {
                    guillemets = false;
                }
            } else {
                champ += c;
            }
            continue;
        }
        if (c == QLatin1Char('"') && !entre && champ.isEmpty()) {
            guillemets = true;
            entre = true;
        } else if (c == separateur) {
            finit_champ();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < n && texte.at(i + 1) == QLatin1Char('\n')) ++i;
            if (!ligne.isEmpty() || entre || !champ.isEmpty()) finit_champ();
            lignes << ligne;
            ligne.clear();
        } else {
            champ += c;
            entre = true;
        }
    }
    if (entre || !champ.isEmpty() || !ligne.isEmpty()) {
        finit_champ();
        lignes << ligne;
    }
    return lignes;
}

QList<QStringList> LitTxt(const QString& texte) {
    QList<QStringList> lignes;
    for (const QString& l : Divers::LignesTexte(texte)) lignes << l.split(QLatin1Char('\t'));
    return lignes;
}

QString LettreColonne(int i) {
    return i < 26 ? QString(QChar(u'A' + i)) : QStringLiteral("A") + QChar(u'A' + (i - 26));
}

QString ConvertitCellule(const QString& cellule, bool numerique, bool csv, QChar decimal) {
    QString v = cellule;
    if (numerique) {
        const qsizetype point = v.lastIndexOf(QLatin1Char('.')), virgule = v.lastIndexOf(QLatin1Char(','));
        if (point >= 0 && virgule >= 0) {
            const qsizetype marque = std::max(point, virgule);
            QString r;
            for (qsizetype i = 0; i < v.size(); ++i) {
                const QChar c = v.at(i);
                if (i == marque) r += decimal;
                else if (c != QLatin1Char('.') && c != QLatin1Char(',')) r += c;
            }
            v = r;
        } else {
            v.replace(QLatin1Char('.'), decimal);
            v.replace(QLatin1Char(','), decimal);
        }
    }
    if (!csv) {
        if (v == QLatin1String("\"\"")) v.clear();
        else if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) v = v.mid(1, v.size() - 2);
        v.replace(QLatin1String("\"\""), QLatin1String("''"));
    }
    v.replace(QLatin1String("\""), QLatin1String("''"));
    v.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (const QChar c : {QChar(u'\t'), QChar(u'\r'), QChar(u'\n')}) v.replace(c, QLatin1Char(' '));
    return v;
}

QString TexteImport(const QList<QStringList>& lignes, int premier, const QList<Colonne>& colonnes, bool csv,
                    QChar decimal) {
    QStringList noms;
    for (const Colonne& c : colonnes) noms << c.nom;
    QStringList texte{noms.join(QLatin1Char('\t'))};
    for (int n = premier; n < lignes.size(); ++n) {
        QStringList valeurs;
        for (const Colonne& c : colonnes)
            valeurs << (c.colonne < lignes.at(n).size()
                            ? ConvertitCellule(lignes.at(n).at(c.colonne), c.numerique, csv, decimal)
                            : QString());
        texte << valeurs.join(QLatin1Char('\t'));
    }
    return texte.join(QStringLiteral("\r\n"));
}

bool EstNumerique(const ClassAttribut& attr) {
    return attr.Nom == QLatin1String("TxTVA") || attr.TypeAttr == QLatin1String("NUMERIQUE");
}

} // namespace ImportGene
