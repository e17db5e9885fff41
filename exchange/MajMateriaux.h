#pragma once
// The start-up price update of the materials table "MateriauxMetres": from the supplier's
// TAB-separated file ("WK", at a fixed path, applied once per file date) or from the day's
// tagged file ("QZ", found in a folder). The table's file is rewritten as text, under the
// table's lock, and only when the user may write the table; price changes of rows marked
// "CONFIRMER" wait for the user's tick. The texts are handled here without a window; the
// Divers entries add the files, the lock, the progress window and the messages.
#include <QChar>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

// One pending price change.
class ClassRefAConfirmer {
public:
    QString Designation;
    QString new_prix;
    QString old_prix;
    QString ref;
};

class ClassAttribut;
class ClassTable;

namespace MajMateriaux {

// How a run over the texts ended: rows rewritten, no row matched (message 7), the table
// has no row (message 4), columns missing (message 5, their names each after a space).
enum class Issue { Applique, AucuneCorrespondance, TableVide, ColonnesManquantes };
struct Resultat {
    Issue issue = Issue::AucuneCorrespondance;
    QString table;
    QString manquantes;
};

// The pending changes, first update line first; the answer holds the refused references
// in lower case.
using Confirmation = std::function<QSet<QString>(const QList<ClassRefAConfirmer>&)>;
// Called as each phase starts (1 to 5).
using Phase = std::function<void(int)>;

// The WK file over the table's text. decimal is the user's decimal separator, aujourdhui
// today as "DD/MM/YY".
Resultat AppliqueWK(const QString& table, const QString& maj, QChar decimal, const QString& aujourdhui,
                    const Confirmation& confirme, const Phase& phase = {});
// The QZ file over the table's text.
Resultat AppliqueQZ(const QString& table, const QString& qz, QChar decimal, const QString& aujourdhui);

// The value of the attribute nom on a tag line: the whole attribute name, "=", the value
// between double quotes, its XML entities decoded; nothing when the attribute is absent.
std::optional<QString> ValeurAttribut(const QString& ligne, const QString& nom);
// The same, empty when absent.
QString ValeurAttributBalise(const QString& ligne, const QString& nom);

// A value as a sub-table cell: the row and cell separators ("|", "¤") would shift the
// cells, they become blanks.
QString CelluleSousTable(const QString& valeur);
// The rows shown for confirmation.
QString SousTableConfirmation(const QList<ClassRefAConfirmer>& liste);
// The references (lower case) a CADI selection accepts among the pending ones.
QSet<QString> Acceptees(const QString& selection);

} // namespace MajMateriaux

namespace Divers {

// The confirmation window's table, built and registered under "InTeRnE_WK_RefAConfirmer".
ClassTable& CreeTableConfirmation();
void InitAttributConfirmation(ClassAttribut& attr);
// The pending changes shown ticked off; the refused ones come back (references in lower
// case). No window for an empty list.
QSet<QString> ConfirmePrixMateriaux(const QList<ClassRefAConfirmer>& liste);

void MajMateriauxWK();
// True once the file was applied (or matched nothing), copied to the history folder and
// deleted; false leaves it, and the folder, for the next start.
bool MajMateriauxQZ(const QString& fichier);

} // namespace Divers
