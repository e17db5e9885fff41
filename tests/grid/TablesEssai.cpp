#include "tests/grid/TablesEssai.h"

#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"

std::shared_ptr<ClassTable> TableAvecCle(const QString& nom) {
    auto t = std::make_shared<ClassTable>();
    t->NomTable = nom;
    t->CreerCleInterne();
    return t;
}

std::shared_ptr<ClassAttribut> AjouteChamp(ClassTable& t, const QString& nom) {
    auto a = std::make_shared<ClassAttribut>();
    a->Nom = nom;
    a->indice = short(t.ListeAttribut.Count() + 1);
    t.ListeAttribut.Add(a, nom);
    return a;
}

std::shared_ptr<ClassAttribut> AjouteColonne(ClassTable& t, const QString& nom, const QString& type, int largeur,
                                             bool visible) {
    auto a = AjouteChamp(t, nom);
    a->TypeAttr = type;
    a->LargeurColonne = largeur;
    a->Visible = visible;
    return a;
}

void ClicCellule(ControlTableur& grille, int r, int c, int shift, int bouton) {
    GrilleFlex& g = *grille.FlexGrid;
    g.SetRow(r);
    g.SetCol(c);
    grille.FlexGrid_MouseUp(bouton, shift, 0, g.RowHeight(0) + 10);
}

quint32 FondCellule(GrilleFlex& g, int r, int c) {
    const int ligne = g.Row();
    const int colonne = g.Col();
    g.SetRow(r);
    g.SetCol(c);
    const quint32 f = g.CellBackColor();
    g.SetRow(ligne);
    g.SetCol(colonne);
    return f;
}
