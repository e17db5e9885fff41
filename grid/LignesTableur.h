#pragma once
// Row text as the grid takes it in: special-row markers, the table's load filters and the
// cell limit of a grid. Plain functions so that they are reached without a widget.
#include <QString>
#include <QStringList>

#include <vector>

class ClassTable;
class ClassUnFiltre;

namespace LignesTableur {

// The most cells a grid holds (rows times columns, header row and column 0 included);
// rows beyond are held back and saved with the table.
inline constexpr qsizetype NbMaxCellules = 349000;
// The limit the grids apply: NbMaxCellules unless a benchmark raised it to measure whole
// tables. Shared by every grid of the run.
qsizetype CapaciteCellules();
void FixeCapaciteCellules(qsizetype nb_cellules);
// The characters of a piece of a loaded text (see ControlTableur::AddLignes).
qsizetype TailleMorceau();
void FixeTailleMorceau(qsizetype caracteres);

// The kinds a row text's markers give it.
struct MarquesLigne {
    bool titre = false;
    bool separateur = false;
    bool ss_total = false;
    bool sommaire = false;
};

// Recognises the markers of the table's special rows, removing "TiTrE:", "SePaRaTeUr:"
// and "SsToTaUx:" (every occurrence) from the text; "SoMmAiRe" stays.
MarquesLigne LitMarques(const ClassTable& table, QString& texte);

// The hidden word of column 0 for a special row ("" for an ordinary one).
QString MotColonne0(const MarquesLigne& marques);

// True when the row's values pass every filter of the table, in list order.
bool PasseFiltres(const ClassTable& table, const QStringList& valeurs);
// The same for a row's text, TAB between values, cut only where a filter reads.
bool PasseFiltres(const ClassTable& table, QStringView ligne);

// The table's active filters and the value each reads, taken once for the rows of a load;
// the filters must stay as they are while it is used.
class FiltresActifs {
public:
    explicit FiltresActifs(const ClassTable& table);
    bool Passe(const QStringList& valeurs) const;
    bool Passe(QStringView ligne) const;

private:
    struct Actif {
        const ClassUnFiltre* filtre;
        // The value read (from 0); -1 for a field the table lacks.
        qsizetype k;
    };
    template <typename Valeur>
    bool PasseDe(Valeur&& valeur) const;
    std::vector<Actif> m_actifs;
};

// The capacity message after a load into a grid of nb_colonnes columns.
QString MessageCapacite(int nb_colonnes);

} // namespace LignesTableur
