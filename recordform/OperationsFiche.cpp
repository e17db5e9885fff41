/*
 * Gives the record form's operations their look-ups, table lock, row appending, wait cursor and
 * web address test. VerrouCible and Sablier undo in their destructors what their constructors did,
 * so an early return or an exception also releases them.
 */
#include "recordform/OperationsFiche.h"

#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/services/MultiUser.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "recordform/ControlInfo.h"

#include <QApplication>
#include <QUrl>

namespace OperationsFiche {

ClassTable& Table(const QString& nom) { return *G_frmMain().G_ListeTables.Item(nom); }

ClassAttribut& Champ(ClassTable& table, const QString& nom) { return *table.ListeAttribut.Item(nom); }

VerrouCible::VerrouCible(ClassTable& table) : m_fichier(table.NomFichier) {
    // Read before locking: once VerrouilleTable has run, a lock file no longer tells whether it
    // was there before. If it was, m_obtenu can be true while m_pris stays false, and the
    // destructor leaves the lock in place.
    const bool deja = Divers::FichierExiste(MultiUser::CheminVerrouTable(m_fichier));
    m_obtenu = MultiUser::VerrouilleTable(table, m_fichier, true, true);
    m_pris = m_obtenu && !deja;
}

VerrouCible::~VerrouCible() {
    if (m_pris) MultiUser::DeverrouilleTable(m_fichier, true);
}

bool AjouteLignes(ClassTable& table, const QStringList& lignes) {
    if (lignes.isEmpty()) return true;
    ::ControlTableur* grille = G_frmMain().ControlTableur;
    // Compares the table objects themselves, not their names. On this path true means that the
    // rows are in the grid, not yet on disk.
    if (grille && grille->G_Table.get() == &table) {
        grille->AddLignes(lignes.join(QStringLiteral("\r\n")), true, false, true, false);
        grille->G_DonneesModifies = true;
        return true;
    }
    ControlBD* bd = G_frmMain().ControlBD;
    if (!bd) return false;
    const QString chemin = G_frmMain().G_AppPath + '\\' + table.NomFichier;
    QString contenu = bd->GetContenuUneBD(chemin, table, true);
    // The whole table is read and written back with the rows at its end. An empty table takes the
    // rows alone, or it would start with a blank line.
    contenu = contenu.isEmpty() ? lignes.join(QStringLiteral("\r\n"))
                                : contenu + QStringLiteral("\r\n") + lignes.join(QStringLiteral("\r\n"));
    return bd->SaveContenuUneBD(contenu, chemin, table);
}

QString TexteFiche(const ControlInfo& fiche) {
    QStringList v;
    for (int i = 1; i <= fiche.NbAttributs(); ++i) v << fiche.Valeur(i);
    return v.join('\t');
}

// Qt stacks override cursors, so nested objects work as long as each one restores once.
Sablier::Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
Sablier::~Sablier() { QApplication::restoreOverrideCursor(); }

bool EstAdresseWeb(const QString& adresse) {
    const QUrl url(adresse);
    // A bare domain name without a scheme is parsed as a path, has no host and is refused here.
    if (!url.isValid() || url.host().isEmpty()) return false;
    if (!url.userInfo().isEmpty()) return false;
    const QString schema = url.scheme().toLower();
    return schema == QLatin1String("http") || schema == QLatin1String("https");
}

} // namespace OperationsFiche
