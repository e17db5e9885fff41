/*
 * Makes a record text fit its schema before a form reads it by position: missing trailing values
 * are drawn one by one, while an empty text, or one holding just its key, is replaced by a new
 * record.
 */
#include "recordform/CompletionFiche.h"

#include "core/modele/ClassAttribut.h"

namespace {

QString ValeurAjoutee(const ClassAttribut& a, const TirageFiche& tirage) {
    const QString type = a.TypeAttr.toUpper();
    // The bar leaves the row count empty, as in the "count|number" cell that a saved child table
    // gets.
    if (type.startsWith(QLatin1String("TABLE")) || type.startsWith(QLatin1String("INFOS")))
        return '|' + tirage.NomFichierInstance();
    if (type.startsWith(QLatin1String("DOCUMENT")) || type.startsWith(QLatin1String("PHOTO")) ||
        type.startsWith(QLatin1String("COURBE")) ||
        (type.startsWith(QLatin1String("HTML")) && a.TypeAttr != QLatin1String("HTML:VAL")))
        return tirage.NomFichierInstance();
    if (type.startsWith(QLatin1String("CLE"))) return tirage.Cle(a.TypeAttr);
    if (type.startsWith(QLatin1String("DESC_GRAPHIQUE"))) return QStringLiteral("GRAPHIQUE:;;:;;");
    return tirage.Defaut(a);
}

} // namespace

bool CompleteFiche(QString& tab_valeurs, const QString& cle_instance, const QList<ClassAttribut*>& attributs,
                   const TirageFiche& tirage) {
    tab_valeurs.remove('\r');
    tab_valeurs.remove('\n');
    if (!tab_valeurs.isEmpty() && tab_valeurs != cle_instance) {
        // Two tabs mean three values, so with five fields the loop adds those at index 3 and 4.
        const qsizetype nb_valeurs = tab_valeurs.count('\t') + 1;
        bool complete = false;
        for (qsizetype i = nb_valeurs; i < attributs.size(); ++i) {
            tab_valeurs += '\t' + ValeurAjoutee(*attributs.at(i), tirage);
            complete = true;
        }
        return complete;
    }
    tab_valeurs = tirage.NouvelleInstance();
    if (tab_valeurs.left(7) != cle_instance) tab_valeurs.prepend(cle_instance);
    return true;
}
