#pragma once
// What the take-off export dialog decides without its widgets: its settings file
// "params_metre.dat", the file name it proposes, the extension of each code, and the
// grid's table function that opens it on the selected project.
#include <QString>
#include <QStringList>
#include <array>

class ClassTable;
class ControlTableur;
struct ArgsRappel;

namespace ExportMetre {

// The settings, the sixteen column ticks in the order of the file's "COLONNES" line.
struct Parametres {
    QString dossier;
    QString societe;
    QString agence;
    QString type;
    std::array<int, 16> colonnes{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

// Later lines overwrite earlier ones; unknown keys and short lines are skipped; a
// "COLONNES" line of fourteen values leaves the last two as they were.
Parametres LitParametres(const QString& texte, Parametres p = {});
QString TexteParametres(const Parametres& p);
// The CSV1 column flags in the writer's order, from the file's order.
std::array<int, 16> ColonnesCSV1(const std::array<int, 16>& colonnes_fichier);

QString Extension(const QString& code);
// The client's name and the project number, or the fixed name of ALFAGEC and Rubis.
QString NomPropose(const ClassTable& table, const QStringList& valeurs, const QString& code);
// A name that would reach another folder.
bool NomAvecDossier(const QString& nom);

// The table function: the export dialog on the grid's one selected row.
void ExporteMetreGene(ControlTableur& tableur, const ArgsRappel& args);
// Sets the table function in the grid's registry.
void Installe();
void Retire();

} // namespace ExportMetre
