/*
 * Holds the rules applied to one row of text: taking its markers out, choosing the word for column
 * 0 and deciding whether the filters let it through. A FiltresActifs resolves the enabled filters
 * to column positions once, then both Passe overloads hand PasseDe a way to fetch the k-th value,
 * so a split row and a TAB-joined line are judged by the same code. The cell capacity and the
 * piece size are shared by all callers.
 */
#include "grid/LignesTableur.h"

#include "core/modele/ClassTable.h"
#include "core/Dates.h"
#include "core/Nombres.h"
#include "platform/Balayage.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace LignesTableur {

namespace {
qsizetype capacite = NbMaxCellules;
qsizetype taille_morceau = qsizetype(1) << 20;
} // namespace

qsizetype CapaciteCellules() { return capacite; }
void FixeCapaciteCellules(qsizetype nb_cellules) { capacite = nb_cellules; }
qsizetype TailleMorceau() { return taille_morceau; }
void FixeTailleMorceau(qsizetype caracteres) { taille_morceau = std::max<qsizetype>(1, caracteres); }

MarquesLigne LitMarques(const ClassTable& table, QString& texte) {
    MarquesLigne m;
    // Takes out every occurrence of the marker, wherever it stands in the text. A marker the table
    // does not handle stays in the row as ordinary text and sets no flag.
    const auto retire = [&](bool gere, const QString& marque, bool& drapeau) {
        if (gere && texte.contains(marque)) {
            drapeau = true;
            texte.remove(marque);
        }
    };
    retire(table.GestionTitres, QStringLiteral("TiTrE:"), m.titre);
    retire(table.GestionSeparateurs, QStringLiteral("SePaRaTeUr:"), m.separateur);
    retire(table.GestionSsTotaux, QStringLiteral("SsToTaUx:"), m.ss_total);
    // Only noted: unlike the markers above, this word is left in the text.
    if (!table.NomAttrSommaireTiTrE.isEmpty() && texte.contains(QStringLiteral("SoMmAiRe"))) m.sommaire = true;
    return m;
}

QString MotColonne0(const MarquesLigne& m) {
    // A row carrying several markers keeps the last word written, as the grid writes them in turn.
    if (m.ss_total) return QStringLiteral("SsToTaUx");
    if (m.separateur) return QStringLiteral("SePaRaTeUr");
    if (m.titre) return QStringLiteral("TiTrE");
    return QString();
}

FiltresActifs::FiltresActifs(const ClassTable& table) {
    for (const auto& filtre : *table.ListeDesFiltres) {
        if (!filtre) continue;
        // A filter left off reads nothing (most rows meet no active filter).
        if (filtre->IsFiltreDate ? !filtre->FiltrerLaDate
                                 : filtre->IsFiltreNumerique ? !filtre->FiltrerNumerique : filtre->ListeValeurs.isEmpty())
            continue;
        const auto* attr = table.ListeAttribut.Find(filtre->NomAttribut);
        // The filter is kept by pointer, so the table's filters must outlive this object. indice
        // counts from 1 and k from 0; -1 marks a field the table lacks.
        m_actifs.push_back({filtre.get(), attr && *attr ? (*attr)->indice - 1 : -1});
    }
}

// valeur(k): the k-th value (from 0), none past the row's last.
template <typename Valeur>
bool FiltresActifs::PasseDe(Valeur&& valeur) const {
    // Every active filter must accept the row; with none active, the row passes.
    for (const Actif& actif : m_actifs) {
        const ClassUnFiltre* filtre = actif.filtre;
        // A field the table lacks gives no cell, which an active filter refuses.
        const std::optional<QStringView> lue = actif.k >= 0 ? valeur(actif.k) : std::nullopt;
        const bool a_cellule = lue.has_value();
        const QStringView cellule = lue.value_or(QStringView());
        if (filtre->IsFiltreDate) {
            // A row without a cell for the date holds no date of the period.
            if (!a_cellule) return false;
            short annee = filtre->AnneeDeb;
            bool apres = false;
            if (!Dates::DateDansDerniersMois(cellule, filtre->MoisDeb, annee, filtre->Amplitude, apres)) return false;
        } else if (filtre->IsFiltreNumerique) {
            // Stays false when there is no cell, so a missing value is refused even if 0 lies
            // within the bounds. Both bounds are included.
            bool ok = false;
            const double n = a_cellule ? Nombres::Lit(cellule, &ok) : 0;
            if (!ok || n < filtre->ValMin || n > filtre->ValMax) return false;
        } else {
            if (!a_cellule) return false;
            // One of the cell's ";"-separated items is a chosen value (read in place).
            const auto un_item_vaut = [&](const QString& choisie) {
                // For "rouge;bleu" the first turn compares positions 0 to 4, then debut becomes 6
                // and the rest, "bleu", is compared. An empty cell counts as one empty item.
                for (qsizetype debut = 0;;) {
                    const qsizetype fin = cellule.indexOf(u';', debut);
                    if (cellule.sliced(debut, (fin < 0 ? cellule.size() : fin) - debut) == choisie) return true;
                    if (fin < 0) return false;
                    debut = fin + 1;
                }
            };
            bool passe = false;
            for (const QString& choisie : *filtre->ListeValeurs) {
                if (un_item_vaut(choisie) || (cellule.isEmpty() && choisie == QLatin1String("NiL"))) {
                    passe = true;
                    break;
                }
            }
            if (!passe) return false;
        }
    }
    return true;
}

bool FiltresActifs::Passe(const QStringList& valeurs) const {
    return PasseDe([&](qsizetype k) {
        return k < valeurs.size() ? std::optional<QStringView>(valeurs.at(k)) : std::nullopt;
    });
}

bool FiltresActifs::Passe(QStringView ligne) const {
    // Only the TABs up to the value read are looked for.
    const char16_t* const u = ligne.utf16();
    const qsizetype taille = ligne.size();
    qsizetype debut = 0, fin = 0, lue = -1;
    // lue is the index of the field lying between debut and fin, -1 before any. On "a", "b", "c"
    // joined by TABs, asking for 2 moves debut through 0, 2 and 4; asking for 0 next starts again
    // from the left, while asking for 2 again scans nothing. A failed search leaves the last field
    // in place for the next filter.
    const auto cherche = [&](qsizetype k) {
        if (lue > k) {
            debut = 0;
            lue = -1;
        }
        for (; lue < k; ++lue) {
            if (lue >= 0) {
                if (fin >= taille) return false;
                debut = fin + 1;
            }
            fin = Balayage::Prochain(u, debut, taille, u'\t', u'\t');
        }
        return true;
    };
    return PasseDe([&](qsizetype k) {
        return cherche(k) ? std::optional<QStringView>(ligne.sliced(debut, fin - debut)) : std::nullopt;
    });
}

// Resolves the filters at each call; a loop over many rows should keep one FiltresActifs instead.
bool PasseFiltres(const ClassTable& table, const QStringList& valeurs) { return FiltresActifs(table).Passe(valeurs); }

bool PasseFiltres(const ClassTable& table, QStringView ligne) { return FiltresActifs(table).Passe(ligne); }

QString MessageCapacite(int nb_colonnes) {
    // The limit is in cells, so the rows it allows depend on the columns: a capacity of 1000 with
    // 7 columns announces 143. No column gives 0 instead of a division by zero.
    const double n = nb_colonnes > 0 ? std::nearbyint(static_cast<double>(capacite) / nb_colonnes) : 0;
    return "Le nombre maximum de lignes pour cette table (" + QString::number(static_cast<qlonglong>(n)) +
           ") a été atteint !\r\nVeuillez affiner votre filtre.";
}

} // namespace LignesTableur
