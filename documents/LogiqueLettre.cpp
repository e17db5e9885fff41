/*
 * Builds a letter's file path and tests a candidate file against it, CheminDocument serving both
 * purposes.
 */
#include "documents/LogiqueLettre.h"

#include "core/Disque.h"
#include "core/DiversChemins.h"

#include <QFileInfo>

namespace LogiqueLettre {

QString CheminDocument(const QString& path_fichier, const QString& suffixe) {
    return Divers::CheminAbsolu(path_fichier + u'.' + suffixe);
}

bool ChoixAcceptable(const QString& choisi, const QString& path_fichier, const QString& suffixe) {
    // The last four characters are compared, so this suits three-letter suffixes; "a.rtf", five
    // characters, is the shortest name accepted for "rtf".
    if (choisi.size() < 5 || choisi.right(4).toLower() != u'.' + suffixe.toLower()) return false;
    // Canonical paths resolve links and relative parts, so two spellings of one file compare
    // equal.
    const QFileInfo a(Disque::Local(Divers::CheminAbsolu(choisi)));
    const QFileInfo b(Disque::Local(CheminDocument(path_fichier, suffixe)));
    // Copying the document over itself would empty it.
    return !(b.exists() && a.canonicalFilePath() == b.canonicalFilePath());
}

} // namespace LogiqueLettre
