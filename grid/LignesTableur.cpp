#include "grid/LignesTableur.h"

#include "core/modele/ClassTable.h"
#include "core/Dates.h"
#include "core/Nombres.h"

#include <algorithm>
#include <cmath>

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
    const auto retire = [&](bool gere, const QString& marque, bool& drapeau) {
        if (gere && texte.contains(marque)) {
            drapeau = true;
            texte.remove(marque);
        }
    };
    retire(table.GestionTitres, QStringLiteral("TiTrE:"), m.titre);
    retire(table.GestionSeparateurs, QStringLiteral("SePaRaTeUr:"), m.separateur);
    retire(table.GestionSsTotaux, QStringLiteral("SsToTaUx:"), m.ss_total);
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

namespace {

// nb() values, the k-th given by valeur(k).
template <typename Nombre, typename Valeur>
bool PasseFiltresDe(const ClassTable& table, Nombre&& nb, Valeur&& valeur) {
    for (const auto& filtre : *table.ListeDesFiltres) {
        if (!filtre) continue;
        // A filter left off reads nothing (most rows meet no active filter).
        if (filtre->IsFiltreDate ? !filtre->FiltrerLaDate
                                 : filtre->IsFiltreNumerique ? !filtre->FiltrerNumerique : filtre->ListeValeurs.isEmpty())
            continue;
        // A field the table lacks gives no cell, which an active filter refuses.
        const auto* attr = table.ListeAttribut.Find(filtre->NomAttribut);
        const qsizetype k = attr && *attr ? (*attr)->indice - 1 : -1;
        const bool a_cellule = k >= 0 && k < nb();
        const QStringView cellule = a_cellule ? valeur(k) : QStringView();
        if (filtre->IsFiltreDate) {
            // A row without a cell for the date holds no date of the period.
            if (!a_cellule) return false;
            short annee = filtre->AnneeDeb;
            bool apres = false;
            if (!Dates::DateDansDerniersMois(cellule.toString(), filtre->MoisDeb, annee, filtre->Amplitude, apres))
                return false;
        } else if (filtre->IsFiltreNumerique) {
            bool ok = false;
            const double n = a_cellule ? Nombres::Lit(cellule.toString(), &ok) : 0;
            if (!ok || n < filtre->ValMin || n > filtre->ValMax) return false;
        } else {
            if (!a_cellule) return false;
            // One of the cell's ";"-separated items is a chosen value (read in place).
            const auto un_item_vaut = [&](const QString& choisie) {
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

} // namespace

bool PasseFiltres(const ClassTable& table, const QStringList& valeurs) {
    return PasseFiltresDe(table, [&] { return valeurs.size(); }, [&](qsizetype k) { return QStringView(valeurs.at(k)); });
}

bool PasseFiltres(const ClassTable& table, QStringView ligne) {
    return PasseFiltresDe(table, [&] { return ligne.count(u'\t') + 1; }, [&](qsizetype k) {
        qsizetype debut = 0;
        for (; k > 0; --k) debut = ligne.indexOf(u'\t', debut) + 1;
        const qsizetype tab = ligne.indexOf(u'\t', debut);
        return ligne.sliced(debut, (tab < 0 ? ligne.size() : tab) - debut);
    });
}

QString MessageCapacite(int nb_colonnes) {
    const double n = nb_colonnes > 0 ? std::nearbyint(static_cast<double>(capacite) / nb_colonnes) : 0;
    return "Le nombre maximum de lignes pour cette table (" + QString::number(static_cast<qlonglong>(n)) +
           ") a été atteint !\r\nVeuillez affiner votre filtre.";
}

} // namespace LignesTableur
