/*
 * Keeps the current row and an ordered list of selected rows, and tells the view about each
 * existing row that a click or a deselection touches. Clique works from the current row, so Place
 * or VaA has to set it first; on row 0 it does nothing. Ajoute, Retire and InsereLigne change the
 * list without telling the view.
 */
#include "grid/SelectionTableur.h"

#include <algorithm>

SelectionTableur::Mode SelectionTableur::ModeDuTexte(const QString& mode) {
    if (mode == QLatin1String("SHIFT")) return Mode::Plage;
    if (mode == QLatin1String("CTRL")) return Mode::Ajout;
    return Mode::Seule;
}

void SelectionTableur::Place(long ligne, long nb_lignes) {
    m_nb_lignes = std::max(nb_lignes, 0L);
    m_ligne = Valide(ligne) ? ligne : 0;
}

bool SelectionTableur::SeuleCourante(long ligne) const {
    return m_ligne == ligne && m_liste.size() == 1 && m_liste.first() == ligne;
}

void SelectionTableur::Ajoute(long ligne) {
    if (!m_liste.contains(ligne)) m_liste.append(ligne);
}

void SelectionTableur::Retire(long ligne) { m_liste.removeAll(ligne); }

void SelectionTableur::InsereLigne(long position) {
    for (long& r : m_liste)
        if (r >= position) ++r;
}

void SelectionTableur::Clique(Mode mode, Vue& vue) {
    const long R = m_ligne;
    if (R < 1) return;
    const auto ajoute = [&](long r) {
        Ajoute(r);
        vue.LigneAjoutee(r);
    };
    if (mode == Mode::Plage && !m_liste.isEmpty()) {
        // From the last selected row to the clicked one, both included, in that direction.
        const long A = m_liste.last();
        const long pas = A < R ? 1 : -1;
        // The end test sits after the step's work so that the clicked row is included. With 5
        // selected last and a click on 2, the rows visited are 5, 4, 3, 2; row 5 keeps its place
        // but is announced again.
        for (long i = A;; i += pas) {
            if (Valide(i)) ajoute(i);
            if (i == R) break;
        }
    } else {
        if (mode != Mode::Ajout) DeselectTout(vue);
        ajoute(R);
    }
}

void SelectionTableur::DeselectTout(Vue& vue) {
    // Rows beyond the current row count leave the list unannounced.
    for (qsizetype k = m_liste.size() - 1; k >= 0; --k)
        if (const long r = m_liste.at(k); Valide(r)) vue.LigneRetiree(r);
    m_liste.clear();
}

std::optional<long> SelectionTableur::Precedente() const {
    if (m_ligne < 2) return std::nullopt;
    return m_ligne - 1;
}

std::optional<long> SelectionTableur::Suivante() const {
    if (m_ligne >= m_nb_lignes) return std::nullopt;
    return m_ligne + 1;
}

void SelectionTableur::VaA(long ligne, Vue& vue) {
    if (!Valide(ligne)) return;
    m_ligne = ligne;
    DeselectTout(vue);
    Clique(Mode::Seule, vue);
    m_ligne_choisie = true;
}
