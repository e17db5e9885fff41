#pragma once
// What the import and export functions of the grid share: the database control, a new
// row appended or inserted, messages, the text of a file, the special rows.
#include <QString>
#include <QStringList>
#include <optional>

class ClassTable;
class ControlTableur;

namespace ImportsTableur::Commun {

inline const QString CRLF = QStringLiteral("\r\n");

void Attention(const QString& message);
// Oui/Non; non_par_defaut for a question whose "Oui" replaces something (Enter answers "Non").
bool Question(const QString& message, const QString& titre, bool non_par_defaut = false);

// The file's text (Windows-1252, or UTF-8 after its byte-order mark); nothing when it cannot
// be read, with the reason in raison when the text itself is refused.
std::optional<QString> TexteFichier(const QString& chemin, QString* raison = nullptr);

// A new row of the grid's table (key fields numbered, MySQL record created) added at
// position; false when the grid is full, and then nothing is drawn or added. Counter
// failures reach the caller.
bool AjouteNouvelleLigne(ControlTableur& t, long position);

// A title, a separator or a sub-total row.
bool LigneSpeciale(ControlTableur& t, int ligne);

// Scrolls so that the first of nb rows added at the end is the top visible row.
void MontreDernieres(ControlTableur& t, int nb);

// The end of a run that changed rows: a table kept in MySQL is saved at once, any other
// is left to be saved by the user.
void FinModifications(ControlTableur& t);

// The hourglass for the time of a function.
struct Sablier {
    Sablier();
    ~Sablier();
    Sablier(const Sablier&) = delete;
    Sablier& operator=(const Sablier&) = delete;
};

// The text with "," as decimal separator.
QString VirguleDecimale(QString texte);

// The attribute a title names: its whole name, or the part before the first ".".
bool TitreConnu(const ClassTable& table, const QString& titre);

// The refusal of a line (its values joined by TABs under the titles) holding a character
// the table's file cannot: the character, the field of its column (its title when the
// table has no such field), the line's number and what became of it (suite).
QString RefusLigne(const ClassTable& table, const QString& titres, QStringView ligne, int no_ligne,
                   const QString& suite);

} // namespace ImportsTableur::Commun
