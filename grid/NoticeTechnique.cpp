/*
 * Filters the rows of a notice grid for one model and its chosen characteristics, and fills in
 * prices and quantities. AffichageNT finds the columns it needs, turns the two value lists into
 * collections through ValeursParCaracteristique, then asks LigneRetenue about each data row. A
 * refused row is hidden; a kept one may receive the values that LigneRetenue pointed out.
 */
#include "grid/NoticeTechnique.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/Collection.h"
#include "core/services/DiversTextes.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"

namespace NoticeTechnique {

Collection<QString> ValeursParCaracteristique(const QString& liste) {
    Collection<QString> valeurs;
    for (const QString& item : liste.split(';')) {
        // "A1¦120;A1¦90;B" gives the single entry A1 with 120: the second A1 is refused and B has
        // no value part.
        const QStringList parties = item.split(QChar(0x00A6));
        // The first item of a code stands; later ones are refused by the collection.
        if (parties.size() == 2 && !parties.at(0).isEmpty()) valeurs.Add(parties.at(1), parties.at(0));
    }
    return valeurs;
}

bool LigneRetenue(const QString& modeles, const QString& existe, const QString& efface, const QString& le_modele,
                  const QStringList& choisies, const Collection<QString>& prix, const Collection<QString>& quantites,
                  const QString*& le_prix, const QString*& la_qte) {
    const QString sep = QStringLiteral(";");
    bool cachee = false;
    // Both stay null when no needed characteristic has a value. Otherwise they point into prix and
    // quantites, which must outlive their use.
    le_prix = nullptr;
    la_qte = nullptr;
    if (!modeles.isEmpty()) cachee = !Divers::IsDansListe(modeles, le_modele, sep);
    if (!existe.isEmpty()) {
        // A non-empty list of needed characteristics overrides the model test: the row starts
        // hidden again and one match shows it.
        cachee = true;
        for (const QString& c : choisies) {
            if (!Divers::IsDansListe(existe, c, sep)) continue;
            cachee = false;
            // With A at 10 and B at 12 both chosen and needed, in that order, the result is 12; if
            // B has no price, A's 10 stays.
            if (const QString* p = prix.Find(c)) le_prix = p;
            if (const QString* q = quantites.Find(c)) la_qte = q;
        }
    }
    // Tested last, so a removing characteristic hides the row whatever the tests above decided.
    if (!efface.isEmpty()) {
        for (const QString& c : choisies)
            if (Divers::IsDansListe(efface, c, sep)) cachee = true;
    }
    return !cachee;
}

void AffichageNT(ControlTableur& tableur, const QString& le_modele, const QString& les_caracteristiques,
                 const QString& les_prix_caracteristiques, const QString& les_qte_caracteristiques) {
    GrilleFlex* g = tableur.FlexGrid;
    if (!g || g->Rows() < 2 || !tableur.G_Table) return;
    const auto& attributs = tableur.G_Table->ListeAttribut;
    // All seven columns are resolved before the first change, so a table lacking one leaves the
    // grid untouched.
    int col[7];
    const char* noms[7] = {"LesModeles", "CarExist", "CarEff", "NCompris", "PrendreQte", "CNCompris", "Qte"};
    for (int i = 0; i < 7; ++i) {
        const auto* a = attributs.Find(QLatin1String(noms[i]));
        if (!a || !*a || (*a)->indice < 1 || (*a)->indice >= g->Cols()) return;
        col[i] = (*a)->indice;
    }
    const Collection<QString> prix = ValeursParCaracteristique(les_prix_caracteristiques);
    const Collection<QString> quantites = ValeursParCaracteristique(les_qte_caracteristiques);
    const QStringList choisies = les_caracteristiques.split(';');

    for (int r = 1; r < g->Rows(); ++r) {
        const QString* le_prix = nullptr;
        const QString* la_qte = nullptr;
        if (!LigneRetenue(g->TextMatrix(r, col[0]), g->TextMatrix(r, col[1]), g->TextMatrix(r, col[2]), le_modele,
                          choisies, prix, quantites, le_prix, la_qte)) {
            // A height of 0 hides the row but keeps it in the grid, so the loop's row numbers stay
            // right.
            g->SetRowHeight(r, 0);
            continue;
        }
        // SetText takes no position, so the current cell is moved first; it stays on the last cell
        // written.
        auto ecrit = [&](int c, const QString& texte) {
            g->SetRow(r);
            g->SetCol(c);
            g->SetText(texte);
        };
        if (le_prix && g->TextMatrix(r, col[3]) == QLatin1String("1")) ecrit(col[5], *le_prix);
        if (la_qte && g->TextMatrix(r, col[4]) == QLatin1String("OUI")) ecrit(col[6], *la_qte);
    }
}

} // namespace NoticeTechnique
