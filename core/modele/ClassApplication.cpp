/*
 * Each access to a logo size passes its number through one check, which turns it into an array
 * index before anything is read or written.
 */
#include "core/modele/ClassApplication.h"

#include <stdexcept>

namespace {

// Logo 1 is at index 0, logo 5 at index 4.
std::size_t Indice(int ind) {
    if (ind < 1 || ind > 5) throw std::out_of_range("L'indice n'appartient pas à la sélection.");
    return std::size_t(ind - 1);
}

} // namespace

void ClassApplication::PutLargLogo(int ind, int val) { m_LargLogo[Indice(ind)] = val; }
int ClassApplication::GetLargLogo(int ind) const { return m_LargLogo[Indice(ind)]; }
void ClassApplication::PutHautLogo(int ind, int val) { m_HautLogo[Indice(ind)] = val; }
int ClassApplication::GetHautLogo(int ind) const { return m_HautLogo[Indice(ind)]; }

// A width of 120 with a height of 0 gives the width attribute alone; two zeros give an empty text.
QString ClassApplication::GetDimensionsLogoHtm(int ind) const {
    const std::size_t i = Indice(ind);
    QString texte;
    if (m_LargLogo[i] > 0) texte += " width='" + QString::number(m_LargLogo[i]) + "'";
    if (m_HautLogo[i] > 0) texte += " height='" + QString::number(m_HautLogo[i]) + "'";
    return texte;
}
