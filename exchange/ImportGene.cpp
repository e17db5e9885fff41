#include "exchange/ImportGene.h"

#include "core/modele/ClassAttribut.h"
#include "core/services/DiversFichiers.h"

namespace ImportGene {

QString TraiteGuillemets(QString& ligne) {
    ligne.replace(QLatin1String("\"\""), QLatin1String("''"));
    if (!ligne.contains(QLatin1Char('"'))) return ligne;
    QString r;
    r.reserve(ligne.size());
    bool dedans = false;
    for (const QChar c : ligne) {
        if (c == QLatin1Char('"')) dedans = !dedans;
        r += dedans && c == QLatin1Char(';') ? QChar(u',') : c;
    }
    return r;
}

QList<QStringList> LitCsv(const QString& texte) {
    QList<QStringList> lignes;
    for (QString l : Divers::LignesTexte(texte)) lignes << TraiteGuillemets(l).split(QLatin1Char(';'));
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

QString ConvertitCellule(const QString& cellule, bool numerique, QChar decimal) {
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
    if (v == QLatin1String("\"\"")) v.clear();
    else if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) v = v.mid(1, v.size() - 2);
    v.replace(QLatin1String("\"\""), QLatin1String("''"));
    v.replace(QLatin1String("\""), QLatin1String("''"));
    v.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (const QChar c : {QChar(u'\t'), QChar(u'\r'), QChar(u'\n')}) v.replace(c, QLatin1Char(' '));
    return v;
}

QString TexteImport(const QList<QStringList>& lignes, int premier, const QList<Colonne>& colonnes, QChar decimal) {
    QStringList noms;
    for (const Colonne& c : colonnes) noms << c.nom;
    QStringList texte{noms.join(QLatin1Char('\t'))};
    for (int n = premier; n < lignes.size(); ++n) {
        QStringList valeurs;
        for (const Colonne& c : colonnes)
            valeurs << (c.colonne < lignes.at(n).size()
                            ? ConvertitCellule(lignes.at(n).at(c.colonne), c.numerique, decimal)
                            : QString());
        texte << valeurs.join(QLatin1Char('\t'));
    }
    return texte.join(QStringLiteral("\r\n"));
}

bool EstNumerique(const ClassAttribut& attr) {
    return attr.Nom == QLatin1String("TxTVA") || attr.TypeAttr == QLatin1String("NUMERIQUE");
}

} // namespace ImportGene
