/*
 * Gives the rows of a grid as one text, piece by piece. Recommence opens a pass and stops the
 * redraw, then Suivant refills a single buffer, with shown rows first and held-back rows after,
 * until a call finds nothing left and closes the pass. FinPasse then gives back the current cell
 * and the redraw.
 */
#include "grid/LectureTableur.h"

#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"

#include <algorithm>

namespace {

const QString FinLigne = QStringLiteral("\r\n");
// Rows of a piece: a megabyte or two of text for rows of a few hundred characters.
constexpr int LignesParMorceau = 2048;
constexpr qsizetype CacheesParMorceau = 2048;

} // namespace

void LectureTableur::Recommence() {
    GrilleFlex& g = *m_tableur.FlexGrid;
    // Restarting in mid-pass rewinds the reading but keeps the cell saved at the start, so that
    // FinPasse restores the user's position and not one reached while reading.
    if (!m_en_passe) {
        m_tableur.SetRedraw(false);
        m_ligne_courante = g.Row();
        m_colonne_courante = g.Col();
        m_en_passe = true;
    }
    m_stockees = m_tableur.CellulesCommeStockees();
    m_ligne = 1;
    m_cachee = 0;
}

bool LectureTableur::Suivant(QStringView& morceau) {
    if (!m_en_passe) return false;
    GrilleFlex& g = *m_tableur.FlexGrid;
    const int derniere = g.Rows() - 1;
    // The view handed out by the previous call points into this buffer, so the caller must have
    // finished with that piece by now.
    m_morceau.resize(0);
    if (m_ligne <= derniere) {
        // The shown rows, CR LF between them, and after the piece's last unless it ends the grid.
        const int fin = std::min(derniere, m_ligne + LignesParMorceau - 1);
        if (m_stockees) {
            g.AjouteTexteLignes(m_morceau, m_ligne, fin, 1, FinLigne.size());
        } else {
            for (int r = m_ligne; r <= fin; ++r) {
                if (r > m_ligne) m_morceau += FinLigne;
                m_morceau += m_tableur.GetLigneStockee(r);
            }
        }
        if (fin < derniere) m_morceau += FinLigne;
        m_ligne = fin + 1;
    } else {
        // Then the rows the filters hold back, each after a CR LF.
        const QStringList& cachees = m_tableur.LignesCachees();
        if (m_cachee >= cachees.size()) {
            FinPasse();
            return false;
        }
        const qsizetype fin = std::min(cachees.size(), m_cachee + CacheesParMorceau);
        for (; m_cachee < fin; ++m_cachee) {
            m_morceau += FinLigne;
            m_morceau += cachees.at(m_cachee);
        }
    }
    morceau = m_morceau;
    return true;
}

QString LectureTableur::Brouillon() const { return ControlTableur::CheminDerniereLecture(); }

Disque::Lecture LectureTableur::LectureOrigine() const { return m_tableur.G_LectureLignes; }

qsizetype LectureTableur::NbLignes() const {
    const qsizetype lignes = m_tableur.FlexGrid->Rows() - 1;
    const qsizetype cachees = m_tableur.LignesCachees().size();
    if (lignes <= 0 && cachees == 0) return 0;
    // Counts the CR LFs plus one: 5 shown and 2 held-back rows give 4 + 2 + 1 = 7. With no shown
    // row, 3 held-back rows give 4, because the text then starts with a CR LF.
    return std::max<qsizetype>(lignes - 1, 0) + cachees + 1;
}

void LectureTableur::FinPasse() {
    if (!m_en_passe) return;
    m_en_passe = false;
    GrilleFlex& g = *m_tableur.FlexGrid;
    g.SetRow(m_ligne_courante);
    g.SetCol(m_colonne_courante);
    m_tableur.SetRedraw(true);
}
