// Tables read and written record by record, held whole in memory after their first use
// and written back whole when their parent table is saved.
#include "engine/ControlBD.h"

#include "core/modele/ClassTable.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "platform/Messages.h"

namespace {

// Keeps whole tables in memory as a list of rows in order, with an index from key to position.
// AjouterTablePrechargee fills a copy from the table file; reads and SaveInstanceTablePrechargee
// then work on that copy without touching the disk. EnregistrerUneTablePrechargee writes header
// and rows back, and until it succeeds the changes exist in memory only. The copies are found by
// table name in G_ListeTablesPrechargees, which the reading, writing and clearing methods share.
const QString FinLigne = QStringLiteral("\r\n");
// The record key is the first 7 characters of its line; a shorter line is its own key.
constexpr qsizetype LongueurCle = 7;

QString CheminTable(const ClassTable& la_table) { return G_frmMain().G_AppPath + '\\' + la_table.NomFichier; }

} // namespace

QString TablePrechargee::Ligne(const QString& cle) const {
    const auto it = m_index.constFind(cle);
    return it == m_index.cend() ? QString() : m_lignes.at(*it).ligne;
}

bool TablePrechargee::Ajoute(const QString& cle, const QString& ligne) {
    // The first row of a key wins: when a file holds the same key twice, the second row is not
    // kept and disappears at the next write-back.
    if (m_index.contains(cle)) return false;
    m_index.insert(cle, m_lignes.size());
    m_lignes.append({cle, ligne, true});
    return true;
}

bool TablePrechargee::Retire(const QString& cle) {
    const auto it = m_index.find(cle);
    if (it == m_index.end()) return false;
    // The entry is emptied but stays in the list, because taking it out would shift the positions
    // that m_index holds for the rows after it.
    m_lignes[*it].presente = false;
    m_lignes[*it].ligne.clear();
    m_index.erase(it);
    // Removed lines are dropped once they make up half of the list.
    if (++m_retirees > 64 && m_retirees * 2 > m_lignes.size()) {
        // Compacting moves the rows, so the index is rebuilt with the new positions while order is
        // kept. With 65 removals it runs for 129 entries (130 > 129) but waits for 130; the floor
        // of 64 spares small tables repeated copying.
        QList<Entree> gardees;
        gardees.reserve(m_index.size());
        m_index.clear();
        for (Entree& e : m_lignes) {
            if (!e.presente) continue;
            m_index.insert(e.cle, gardees.size());
            gardees.append(std::move(e));
        }
        m_lignes = std::move(gardees);
        m_retirees = 0;
    }
    return true;
}

QString TablePrechargee::Contenu(const QString& fin_ligne, bool avec_derniere) const {
    qsizetype taille = 0;
    for (const Entree& e : m_lignes)
        if (e.presente) taille += e.ligne.size() + fin_ligne.size();
    QString texte;
    texte.reserve(taille);
    bool premiere = true;
    for (const Entree& e : m_lignes) {
        if (!e.presente) continue;
        // For rows A and B the text is "A CR LF B" when avec_derniere is false and "A CR LF B CR
        // LF" when it is true.
        if (!premiere && !avec_derniere) texte += fin_ligne;
        texte += e.ligne;
        if (avec_derniere) texte += fin_ligne;
        premiere = false;
    }
    return texte;
}

void ControlBD::AjouterTablePrechargee(ClassTable& la_table) {
    // A table already held is not read again: that would replace its unsaved changes with the
    // file's content.
    if (IsUneTablePrechargee(la_table)) return;
    const QString contenu = GetContenuUneBD(CheminTable(la_table), la_table, false);
    auto copie = std::make_shared<TablePrechargee>();
    qsizetype debut = 0;
    while (debut <= contenu.size()) {
        qsizetype fin = contenu.indexOf(FinLigne, debut);
        if (fin < 0) fin = contenu.size();
        // An empty line (after the last CR LF) holds no record: the file must not grow by
        // one empty line at each write-back.
        if (fin > debut) {
            const QString ligne = contenu.mid(debut, fin - debut);
            copie->Ajoute(ligne.left(LongueurCle), ligne);
        }
        debut = fin + FinLigne.size();
    }
    G_ListeTablesPrechargees.Add(copie, la_table.NomTable);
}

QString ControlBD::GetInstanceTablePrechargee(const ClassTable& la_table, const QString& cle_instance) const {
    const auto* copie = G_ListeTablesPrechargees.Find(la_table.NomTable);
    // Gives "" both for a table that is not loaded and for an unknown key.
    return copie && *copie ? (*copie)->Ligne(cle_instance) : QString();
}

bool ControlBD::IsUneTablePrechargee(const ClassTable& la_table) const {
    return G_ListeTablesPrechargees.Contains(la_table.NomTable);
}

QString ControlBD::GetContenuTablePrechargee(const ClassTable& la_table) const {
    const auto* copie = G_ListeTablesPrechargees.Find(la_table.NomTable);
    return copie && *copie ? (*copie)->Contenu(FinLigne, false) : QString();
}

void ControlBD::SaveInstanceTablePrechargee(const ClassTable& la_table, const QString& cle_instance,
                                            const QString& la_valeur) {
    auto* copie = G_ListeTablesPrechargees.Find(la_table.NomTable);
    if (!copie || !*copie) return;
    (*copie)->Retire(cle_instance);
    // A value equal to the bare key means deletion: the row has been removed above and is not put
    // back. Otherwise the row returns at the end of the list, so saving B in A, B, C gives A, C,
    // B.
    if (la_valeur != cle_instance) (*copie)->Ajoute(cle_instance, la_valeur);
}

void ControlBD::SupprimerTablePrechargee(const ClassTable& la_table) { G_ListeTablesPrechargees.Remove(la_table.NomTable); }

void ControlBD::ViderTablesPrechargees() { G_ListeTablesPrechargees.Clear(); }

// Copies not yet written back lose their changes here.
void ControlBD::VideCacheTables() {
    OublieDernierFichierLu();
    ViderTablesPrechargees();
}

void ControlBD::OublieDernierFichierLu() {
    m_cache_chemin.clear();
    m_cache_table.clear();
    m_cache_contenu.clear();
}

bool ControlBD::EnregistrerUneTablePrechargee(ClassTable& la_table) {
    auto* trouvee = G_ListeTablesPrechargees.Find(la_table.NomTable);
    if (!trouvee || !*trouvee) return false;
    // Shares ownership, so the copy outlives its entry in the list should that be removed during
    // the calls below.
    const std::shared_ptr<TablePrechargee> copie = *trouvee;
    const QString chemin = CheminTable(la_table);
    if (!Divers::DossierExiste(Divers::DossierDuFichier(chemin))) {
        if (Plateforme::MsgBox(QStringLiteral("Table ") + la_table.NomTable + QStringLiteral(" non trouvee !! CREATION ?"),
                               Plateforme::Boutons::OuiNon, QStringLiteral(" ")) == Plateforme::Reponse::Oui)
            CreeDossiersTable(la_table);
        // Nothing is written in this call whatever the answer; the copy stays in memory with its
        // changes.
        return false;
    }
    if (!EcritFichierTableVerifie(chemin, GetEnteteUneBD(la_table) + FinLigne + copie->Contenu(FinLigne, true)))
        return false;
    // The records moved out of their own files are now in the table file.
    for (auto it = copie->FichiersDeplaces.cbegin(); it != copie->FichiersDeplaces.cend(); ++it)
        if (Disque::EstFichier(it.value())) Disque::Supprime(it.value());
    // Forgotten once handled, so that a later save does not delete a file that has since appeared
    // at one of these paths.
    copie->FichiersDeplaces.clear();
    return true;
}
