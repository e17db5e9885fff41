#pragma once
// The current row, the selected rows and the moves between rows of a table shown by rows:
// what the grid and the record form share. Rows are numbered from 1 to NbLignes(); 0 is no
// row. No widget: a view that paints the selection is told of each row that leaves or joins
// it, in the order the rules give, and paints it then.
//
// The grid's widget keeps a cursor of its own, which its cell code moves; the grid places
// this object on it (Place) before each decision and moves the widget to Ligne() after.
#include <QList>
#include <QString>
#include <optional>

class SelectionTableur {
public:
    // How a click selects: Plage adds the rows from the last selected one to the clicked one,
    // Ajout adds the clicked row, Seule selects it alone.
    enum class Mode { Seule, Ajout, Plage };
    // "SHIFT", "CTRL", any other text.
    static Mode ModeDuTexte(const QString& mode);

    // What the selection tells its view, row by row.
    class Vue {
    public:
        virtual ~Vue() = default;
        // The row left the selection (its highlight goes).
        virtual void LigneRetiree(long ligne) = 0;
        // The row joined the selection (or was clicked again while selected); the list
        // already holds it.
        virtual void LigneAjoutee(long ligne) = 0;
    };

    // The current row and how many rows there are; the current row is kept within them.
    void Place(long ligne, long nb_lignes);
    long Ligne() const { return m_ligne; }
    long NbLignes() const { return m_nb_lignes; }

    // A row was chosen by the user or a search (reading "the current row" asks for one).
    bool LigneChoisie() const { return m_ligne_choisie; }
    void PoseLigneChoisie(bool choisie) { m_ligne_choisie = choisie; }

    // The selected rows in the order they were selected, each once.
    const QList<long>& Liste() const { return m_liste; }
    bool Contient(long ligne) const { return m_liste.contains(ligne); }
    // The selection is that row alone and it is the current one.
    bool SeuleCourante(long ligne) const;
    // Appends a row; a row already there keeps its place.
    void Ajoute(long ligne);
    void Retire(long ligne);
    void Remplace(const QList<long>& lignes) { m_liste = lignes; }
    void Vide() { m_liste.clear(); }
    // A row was inserted at position: the selected rows from there on move down with it.
    void InsereLigne(long position);

    // A click on the current row. Nothing without a current row.
    void Clique(Mode mode, Vue& vue);
    // Every row out of the selection, the last selected first.
    void DeselectTout(Vue& vue);

    // The row before or after the current one; none at either end.
    std::optional<long> Precedente() const;
    std::optional<long> Suivante() const;
    // Makes the row current and selects it alone; it counts as chosen.
    void VaA(long ligne, Vue& vue);

private:
    bool Valide(long ligne) const { return ligne >= 1 && ligne <= m_nb_lignes; }

    long m_ligne = 0;
    long m_nb_lignes = 0;
    bool m_ligne_choisie = false;
    QList<long> m_liste;
};
