/*
 * Converts record values between the form, the text boxes and the one-line record text, and lists
 * the mandatory fields left empty. Ecrit passes each value through ValeurStockee before joining by
 * TAB; Lit splits such a line and fits it to the number of fields.
 */
#include "recordform/TexteFiche.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/services/DiversFichiers.h"

namespace TexteFiche {

QString SeparateurLignes(const QString& type) {
    return type.compare(QLatin1String("TEXT2"), Qt::CaseInsensitive) == 0 ? QStringLiteral("\\n")
                                                                           : QStringLiteral(";");
}

QString LignesAffichees(const QString& valeur, const QString& type) {
    return valeur.isEmpty() ? QString() : valeur.split(SeparateurLignes(type)).join('\n');
}

QString LignesStockees(const QString& texte, const QString& type) {
    QString t = texte;
    // CR LF must go first: replacing CR alone before it would turn one line end into two and store
    // "a;;b" for two lines.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace('\r', '\n');
    return t.split('\n').join(SeparateurLignes(type));
}

QString ValeurStockee(const QString& type_attr, const QString& valeur) {
    const QString type = type_attr.toUpper();
    // The kind is matched by its start, so "TABLE:PIECES" qualifies while a TABLO value is
    // returned unchanged.
    if (!(type.startsWith(QLatin1String("TABLE")) || type.startsWith(QLatin1String("INFOS"))) ||
        !valeur.contains('|'))
        return valeur;
    // The text before the first "|", cut where the list filler starts; a value held without
    // the filler keeps its whole text.
    const qsizetype barre = valeur.indexOf('|');
    QString texte = valeur.left(barre);
    // The filler is recognised by a space and 22 points. "Cuisine", that filler and "|12" are
    // stored as "Cuisine|12".
    static const QString marque = QStringLiteral(" ") + QString(22, '.');
    if (const qsizetype p = texte.indexOf(marque); p >= 0) texte.truncate(p);
    return Divers::FaitPaire(texte, Divers::LibelleDePaire(valeur));
}

QString Ecrit(const QStringList& types, const QStringList& valeurs) {
    QStringList sortie;
    sortie.reserve(valeurs.size());
    // A value without a matching type gets an empty type and is written as it is.
    for (qsizetype j = 0; j < valeurs.size(); ++j) sortie << ValeurStockee(types.value(j), valeurs.at(j));
    return sortie.join('\t');
}

QStringList Lit(QString texte, int nb, bool* complete) {
    texte.remove('\r');
    texte.remove('\n');
    QStringList valeurs = texte.split('\t');
    // Set before the padding, and true when values were missing: "a TAB b" read for 4 fields gives
    // true and two empty values at the end.
    if (complete) *complete = valeurs.size() < nb;
    while (valeurs.size() < nb) valeurs << QString();
    while (valeurs.size() > nb) valeurs.removeLast();
    return valeurs;
}

QString ChampsObligatoiresVides(const QList<ClassAttribut*>& attributs, const QStringList& valeurs,
                                const QList<bool>& obligatoire) {
    QString liste;
    for (qsizetype i = 0; i < attributs.size(); ++i) {
        const ClassAttribut& a = *attributs.at(i);
        // The formula's flags go by position in the list, but the value below goes by the field's
        // own number.
        if (!(obligatoire.value(i) || a.Obligatoire) || !a.Visible || !a.GestionIHM) continue;
        if (!valeurs.value(a.indice - 1).isEmpty()) continue;
        // The caption falls back from Libelle to LibMotCle, then to the help text; DescInternet is
        // read only when Libelle is empty.
        QString libelle = a.Libelle;
        if (libelle.isEmpty()) libelle = a.DescInternet->LibMotCle;
        if (libelle.isEmpty()) libelle = a.AideEnLigne;
        if (!liste.isEmpty()) liste += QStringLiteral("\r\n");
        liste += QStringLiteral("* ") + libelle;
    }
    return liste;
}

} // namespace TexteFiche

#include "recordform/ControlInfo.h"

QString ControlInfo::GetChampsObligatoiresVides() const {
    // A refused record reports no missing field.
    if (m_refusee) return QString();
    return TexteFiche::ChampsObligatoiresVides(m_attributs, m_valeurs, m_obligatoire);
}
