#pragma once
// A grid's rows kept in blocks of a fixed number of rows, each row `largeur` elements side by
// side: a row added never moves those already there. One vector for them all would copy every
// row into fresh memory each time it outgrows its room, which costs more the more rows the
// grid holds; here the first block grows as a vector does (a small grid stays small) and
// each next one takes the room of its rows at once, untouched until they are written.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace Grille {

template <typename T>
class Tranches {
public:
    static constexpr size_t LignesParBloc = 4096;

    explicit Tranches(size_t largeur = 1) : m_largeur(largeur) {}

    size_t size() const { return m_lignes; }
    T* Ligne(size_t i) { return m_blocs[i / LignesParBloc].data() + (i % LignesParBloc) * m_largeur; }
    const T* Ligne(size_t i) const { return m_blocs[i / LignesParBloc].data() + (i % LignesParBloc) * m_largeur; }
    T& operator[](size_t i) { return *Ligne(i); }
    const T& operator[](size_t i) const { return *Ligne(i); }

    // One row more at the end, its elements value-initialised.
    void Ajoute() {
        const size_t b = m_lignes / LignesParBloc;
        if (b == m_blocs.size()) NouveauBloc();
        std::vector<T>& bloc = m_blocs[b];
        bloc.resize(bloc.size() + m_largeur);
        ++m_lignes;
    }
    // Room for that many rows in all, so that the rows added up to it take no more.
    void Reserve(size_t lignes) {
        if (lignes == 0) return;
        if (m_blocs.empty()) NouveauBloc();
        const size_t premier = std::min(lignes, LignesParBloc) * m_largeur;
        if (m_blocs.front().capacity() < premier) m_blocs.front().reserve(premier);
        while (m_blocs.size() * LignesParBloc < lignes) NouveauBloc();
    }
    void Vide() {
        m_blocs = {};
        m_lignes = 0;
    }
    // The bytes taken, room kept for rows to come included.
    size_t Octets() const {
        size_t n = 0;
        for (const std::vector<T>& b : m_blocs) n += b.capacity() * sizeof(T);
        return n;
    }

private:
    void NouveauBloc() {
        m_blocs.emplace_back();
        if (m_blocs.size() > 1) m_blocs.back().reserve(LignesParBloc * m_largeur);
    }

    std::vector<std::vector<T>> m_blocs;
    size_t m_lignes = 0;
    size_t m_largeur;
};

} // namespace Grille
