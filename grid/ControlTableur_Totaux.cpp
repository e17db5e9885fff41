// Sub-total rows, footer totals and child-row aggregates: sums and lists over the rows the
// grid holds. The texts themselves are made in TotauxTableur.cpp.
#include "grid/ControlTableur.h"

#include "controls/ControlPiedTableur.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/OutilsHTML.h"
#include "core/modele/ClassApplication.h"
#include "grid/TotauxTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "platform/grille/ModeleGrille.h"

#include <vector>

using namespace TotauxTableur;

namespace {

int NbDecMonnaie() {
    const auto& appli = G_frmMain().G_Application;
    return appli ? appli->SteNbDecMonnaie : 0;
}

// The number a cell reads as, added to a sum; nothing for empty cells and words.
void AjouteNombre(double& somme, QStringView cellule) {
    if (cellule.isEmpty()) return;
    bool ok = false;
    const double v = Nombres::Lit(cellule, &ok);
    if (ok) somme += v;
}

} // namespace

void ControlTableur::CalculeSsTotaux() {
    if (!G_Table || !G_Table->GestionSsTotaux) return;
    if (m_lots_ss_totaux > 0) {
        m_ss_totaux_dus = true;
        return;
    }
    GrilleFlex* g = MSFlexGrid1;
    const int ligne = g->Row();
    const int colonne = g->Col();

    struct Colonne {
        int indice;
        bool qte;
        double somme = 0;
    };
    std::vector<Colonne> colonnes;
    if (!G_Table->NomAttrSsTotaux.isEmpty()) {
        for (const QString& nom : G_Table->NomAttrSsTotaux.split(';')) {
            // A name that is no field of the table, or beyond the grid, sums nothing.
            const auto* attr = G_Table->ListeAttribut.Find(nom);
            if (!attr || !*attr) continue;
            const int k = (*attr)->indice;
            if (k < 1 || k >= g->Cols()) continue;
            colonnes.push_back({k, nom == QLatin1String("Qte")});
        }
    }
    if (colonnes.empty()) return;

    // One pass over the rows for every column at once.
    const int nb_dec = NbDecMonnaie();
    const int n = g->Rows();
    int derniere_ecrite = 0;
    for (int r = 1; r < n; ++r) {
        if (g->VueTextMatrix(r, 0) == MotSsTotal) {
            for (Colonne& c : colonnes) {
                const QString texte = TexteSsTotal(c.somme, c.qte, nb_dec);
                if (g->VueTextMatrix(r, c.indice) != texte) g->SetTextMatrix(r, c.indice, texte);
                c.somme = 0;
            }
            derniere_ecrite = r;
        } else {
            for (Colonne& c : colonnes) AjouteNombre(c.somme, g->VueTextMatrix(r, c.indice));
        }
    }
    if (n > 1 && ligne > 0) {
        g->SetRow(ligne);
        g->SetCol(colonne);
    } else if (derniere_ecrite > 0) {
        // Without a current row the cursor stays on the last cell written.
        g->SetRow(derniere_ecrite);
        g->SetCol(colonnes.back().indice);
    }
}

ControlTableur::LotSsTotaux::LotSsTotaux(ControlTableur& tableur) : m_tableur(tableur) {
    ++m_tableur.m_lots_ss_totaux;
}

ControlTableur::LotSsTotaux::~LotSsTotaux() {
    try {
        Termine();
    } catch (...) {
        // Nothing may leave a destructor; the next recomputation puts the sums right.
    }
}

void ControlTableur::LotSsTotaux::Termine() {
    if (!m_actif) return;
    m_actif = false;
    if (--m_tableur.m_lots_ss_totaux > 0 || !m_tableur.m_ss_totaux_dus) return;
    m_tableur.m_ss_totaux_dus = false;
    m_tableur.CalculeSsTotaux();
}

void ControlTableur::CalculerLesColonnes() {
    if (!G_Table) return;
    GrilleFlex* g = MSFlexGrid1;
    const int n = g->Rows();
    const int nb_dec = NbDecMonnaie();
    // Asked again with no text, row or footer changed since it was filled (the load fills
    // it, then its window asks): it already shows these totals.
    const PiedCalcule pied{g->Modele().VersionTextes(), PiedTableur->Version(), nb_dec};
    if (m_pied_calcule == pied) return;
    struct Colonne {
        int k;
        CalculPied calcul;
        double valeur = 0;
        TextesDifferents textes;
    };
    std::vector<Colonne> colonnes;
    for (int k = 1; k <= nb_attr; ++k)
        if (const CalculPied calcul = CalculDe(tab_attr[size_t(k)]->CalculColonne); calcul != CalculPied::Aucun)
            colonnes.push_back({k, calcul, 0, {}});
    if (colonnes.empty()) return;
    // One pass over the rows for every column, each summed in row order.
    for (int r = 1; r < n; ++r) {
        const bool ss_total = g->VueTextMatrix(r, 0).startsWith(MotSsTotal);
        for (Colonne& c : colonnes) {
            // Every row counts for the number of values, sub-total rows too.
            if (c.calcul == CalculPied::NombreDifferent) c.textes.Ajoute(g->VueTextMatrix(r, c.k));
            else if (!ss_total) AjouteNombre(c.valeur, g->VueTextMatrix(r, c.k));
        }
    }
    for (Colonne& c : colonnes) {
        const ClassAttribut& attr = *tab_attr[size_t(c.k)];
        if (c.calcul == CalculPied::NombreDifferent) c.valeur = double(c.textes.Nombre());
        PiedTableur->maj_zone(attr.Nom, TextePied(c.calcul, attr.Libelle, c.valeur, nb_dec));
    }
    m_pied_calcule = PiedCalcule{g->Modele().VersionTextes(), PiedTableur->Version(), nb_dec};
}

QString ControlTableur::GetCalculColonne(int numero, const QString& operateur) {
    GrilleFlex* g = MSFlexGrid1;
    AgregatFils agregat(operateur);
    const int n = g->Rows();
    if (numero >= 1 && numero < g->Cols()) {
        for (int r = 1; r < n; ++r) {
            if (g->VueTextMatrix(r, 0) == MotSsTotal) continue;
            agregat.Ajoute(g->TextMatrix(r, numero));
        }
    }
    if (!agregat.ListePhotos()) return agregat.Resultat();
    const ClassTable* table = table_pere ? table_pere.get() : G_Table.get();
    if (!table) return QString();
    return OutilsHTML::BalisePhotoHtml(agregat.Resultat(), table->dossier + "\\Photos");
}
