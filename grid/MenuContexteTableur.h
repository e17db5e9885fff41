#pragma once
// What a mouse press on the grid opens: the column chooser (right button on the header row
// of a table whose columns the user may choose) and the items of the rows' context menu
// (cut, copy, paste, export). Decided here without widgets; the grid shows the result.
#include <QList>
#include <QString>

class ClassTable;

namespace MenuContexteTableur {

struct Appui {
    int bouton = 0;           // 1 left, 2 right
    int y = 0;                // twips from the grid's top
    int hauteur_entete = 0;   // height of the header row, twips
    int nb_lignes_grille = 0; // rows of the grid, header included
    bool double_clic_en_cours = false;
    bool verrouille = false;
    QList<long> selection;    // selected rows, in selection order
    QString presse_papier;    // the rows cut or copied, led by their table's name
};

struct Item {
    QString libelle;
    QString cle;
    bool operator==(const Item&) const = default;
};

struct Decision {
    bool rien = false;             // a double click is running or there is no data row
    bool ouvre_colonnes = false;   // the column chooser opens first
    QList<Item> items;             // the menu, shown when not empty
};

// The table is writable for these commands under its full write state.
bool Modifiable(const ClassTable& table);
Decision Decide(const ClassTable& table, const Appui& appui);

} // namespace MenuContexteTableur
