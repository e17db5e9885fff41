/*
 * Turns a sub-table text into a merged summary. Calcule splits rows on "|" and cells on "¤", finds
 * its columns in the header, and sends each plain row or nested component to AddLigne, which
 * appends it or merges it. The two lists run in parallel: details at an index always describes the
 * line at that index, and both are joined only at the end.
 */
#include "grid/SyntheseTablo.h"

#include "core/Nombres.h"
#include "core/services/DiversTextes.h"

#include <stdexcept>

namespace SyntheseTablo {

namespace {

const QChar Cellule(0x00A4);     // "¤"
const QChar LigneImbr(0x00A6);   // "¦"
const QChar CelluleImbr(0x00F3); // "ó"
constexpr int NbMaxColonnes = 200;

// The last position (from 1) of a name in a header, -1 when absent.
int Position(const QStringList& entete, const QString& nom) {
    int trouve = -1;
    for (int i = 1; i < entete.size(); ++i)
        if (entete.at(i) == nom) trouve = i;
    return trouve;
}

// Two texts that both read as numbers are compared by value, so different spellings of one number
// match; otherwise the match is exact, letter case included.
bool Egales(const QString& a, const QString& b) {
    bool ok_a = false, ok_b = false;
    const double x = Nombres::Lit(a, &ok_a);
    const double y = Nombres::Lit(b, &ok_b);
    if (ok_a && ok_b) return x == y;
    return a == b;
}

QString Vide(const QString& s) { return Divers::RetireBalisesStyle(s); }

} // namespace

void AddLigne(QStringList& lignes, QStringList& details, const QString& ligne, const QStringList& entete,
              const QString& attrs_cle, int ind_qte, QString origine, const FormulesLigne& formules) {
    if (origine.isEmpty()) origine = QStringLiteral("<Vide>");
    const QStringList nouvelle = ligne.split(Cellule);
    const QString qte = nouvelle.value(ind_qte);
    // Column indexes of the key names, a repeated header name giving several. When none is found
    // the list stays empty and the line is appended without any merging, since an empty key would
    // otherwise match every line.
    QList<int> positions;
    if (!attrs_cle.isEmpty())
        for (const QString& nom : attrs_cle.split(';'))
            for (int i = 0; i < entete.size(); ++i)
                if (entete.at(i) == nom) positions << i;
    std::sort(positions.begin(), positions.end());
    if (!positions.isEmpty()) {
        for (int j = 0; j < lignes.size(); ++j) {
            QStringList existante = lignes.at(j).split(Cellule);
            bool meme = true;
            // A cell missing from a short line reads as empty text here, so it matches an empty
            // cell.
            for (int p : positions)
                if (!Egales(existante.value(p), nouvelle.value(p))) {
                    meme = false;
                    break;
                }
            if (!meme) continue;
            bool ok_a = false, ok_b = false;
            const double a = Nombres::Lit(existante.value(ind_qte), &ok_a);
            const double b = Nombres::Lit(qte, &ok_b);
            // Quantities are checked only when two lines merge; a line that stays alone keeps its
            // quantity text unread. The failure comes before either list is changed.
            if (!ok_a || !ok_b) throw std::runtime_error("quantité illisible");
            while (existante.size() <= ind_qte) existante << QString();
            existante[ind_qte] = Nombres::Format(a + b);
            if (formules) formules(existante);
            QString refaite;
            // Cell 0 is skipped because a line starts with the separator, which makes its first
            // cell empty. Putting the separator before each cell restores that form, so column
            // indexes still hold at the next split.
            for (int i = 1; i < existante.size(); ++i) refaite += Cellule + existante.at(i);
            const QString detail = details.at(j) + LigneImbr + origine + CelluleImbr + qte;
            // The merged line moves to the end: lines A, B followed by another A come out as B, A.
            // Its detail has to be moved with it to keep the lists aligned.
            lignes.removeAt(j);
            details.removeAt(j);
            lignes << refaite;
            details << detail;
            return;
        }
    }
    lignes << ligne;
    // The detail is itself a small nested table, header first. Quantity 2 from Corps, later merged
    // with 3 from Atelier, reads "EnTeTe:EmplacementóQte¦Corpsó2¦Atelieró3".
    details << QStringLiteral("EnTeTe:Emplacement") + CelluleImbr + QStringLiteral("Qte") + LigneImbr + origine +
                   CelluleImbr + qte;
}

QString Calcule(const QString& source, const QStringList& mots, const FormulesLigne& formules) {
    if (source.isEmpty()) return QString();
    if (mots.size() < 6) throw std::runtime_error("mots manquants");
    const QStringList rangs = source.split('|');
    if (!rangs.first().startsWith(QLatin1String("EnTeTe"))) return QString();
    const QStringList entete = rangs.first().split(Cellule);
    if (entete.size() < 2) return QString();
    const int ind_compo = Position(entete, mots.at(1));
    const int ind_item = Position(entete, mots.at(2));
    const int ind_lieu = Position(entete, mots.at(3));
    const int ind_qte = Position(entete, mots.at(4));
    if (ind_compo < 0 || ind_item < 0 || ind_lieu < 0 || ind_qte < 0) return QString();
    const QString attrs_cle = mots.at(5);
    const int besoin = std::max({ind_compo, ind_item, ind_lieu, ind_qte});

    QStringList lignes, details;
    for (int r = 1; r < rangs.size(); ++r) {
        const QString& rang = rangs.at(r);
        const QStringList c = rang.split(Cellule);
        // A row that stops before the composition column is skipped, while one that reaches it but
        // misses another needed column fails the formula. With composition at 2 and quantity at 4,
        // two cells are skipped, four throw and five pass.
        if (c.size() <= ind_compo) continue;
        if (c.size() <= besoin) throw std::runtime_error("ligne trop courte");
        bool telle_quelle = true;
        const QString& compo = c.at(ind_compo);
        if (compo.startsWith(QLatin1String("EnTeTe")) && !c.at(ind_qte).isEmpty()) {
            const QStringList imbr = compo.split(LigneImbr);
            if (imbr.size() > 1) {
                telle_quelle = false;
                const QStringList entete_imbr = imbr.first().split(CelluleImbr);
                const int item_imbr = Position(entete_imbr, mots.at(2));
                // Without an item column in the nested header the whole compound row is dropped,
                // as telle_quelle is already false.
                if (item_imbr < 0) continue;
                if (entete.size() - 1 > NbMaxColonnes) throw std::runtime_error("trop de colonnes");
                // Source column -> first nested column of the same name.
                QList<int> carte(entete.size(), -1);
                for (int i = 1; i < entete.size(); ++i)
                    for (int k = 0; k < entete_imbr.size(); ++k)
                        if (entete_imbr.at(k) == entete.at(i)) {
                            carte[i] = k;
                            break;
                        }
                bool ok_q = false;
                const double qte_ligne = Nombres::Lit(c.at(ind_qte), &ok_q);
                for (int k = 1; k < imbr.size(); ++k) {
                    const QStringList n = imbr.at(k).split(CelluleImbr);
                    if (Vide(n.value(item_imbr)).isEmpty()) continue;
                    QString ligne;
                    for (int i = 1; i < entete.size(); ++i) {
                        // The separator is written even when the nested table lacks the column, so
                        // later cells keep their source index.
                        ligne += Cellule;
                        if (carte.at(i) < 0) continue;
                        const QString v = n.value(carte.at(i));
                        if (i == ind_qte) {
                            bool ok = false;
                            const double q = Nombres::Lit(v, &ok);
                            // A nested quantity of 2 under a row quantity of 3 gives 6; if either
                            // is not a number the cell stays empty.
                            if (ok && ok_q) ligne += Nombres::Format(q * qte_ligne);
                        } else {
                            ligne += v;
                        }
                    }
                    AddLigne(lignes, details, ligne, entete, attrs_cle, ind_qte, c.at(ind_lieu), formules);
                }
            }
        }
        if (!telle_quelle) continue;
        // Style tags are removed first, so a cell holding nothing but tags counts as empty and its
        // row is left out.
        if (!Vide(c.at(ind_qte)).isEmpty() && !Vide(c.at(ind_item)).isEmpty())
            AddLigne(lignes, details, rang, entete, attrs_cle, ind_qte, QStringLiteral("Corps"), formules);
    }
    QString resultat = rangs.first() + Cellule + QStringLiteral("Details");
    for (int i = 0; i < lignes.size(); ++i) resultat += '|' + lignes.at(i) + Cellule + details.at(i);
    return resultat;
}

} // namespace SyntheseTablo
