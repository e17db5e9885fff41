// Records read, saved and deleted one at a time by their 7-digit key: in a file of their
// own, or in the preloaded copy of their table, as the application's storage mode says.
#include "engine/ControlBD.h"

#include "core/modele/ClassTable.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "platform/Messages.h"

namespace {

constexpr qsizetype LongueurCle = 7;

QString ModeBD() {
    const auto& appli = G_frmMain().G_Application;
    return appli ? appli->FonctionnementBD : QStringLiteral("NORMAL");
}

bool EstChiffres(const QString& texte) {
    if (texte.isEmpty()) return false;
    for (const QChar c : texte)
        if (c < '0' || c > '9') return false;
    return true;
}

bool EstCleValide(const QString& cle) { return cle.size() == LongueurCle && EstChiffres(cle); }

// Records of tables kept in MySQL live in their own file whatever the mode.
bool UnFichierParEnregistrement(const ClassTable& la_table) {
    return la_table.TableDansBaseMySql || ModeBD() == QLatin1String("UN_FICHIER_PAR_FILS");
}

bool EstMigration() { return ModeBD() == QLatin1String("PASSAGE_NORMAL"); }

} // namespace

void ControlBD::CreeDossiersTable(const ClassTable& la_table) {
    const QStringList parties = la_table.NomFichier.split('\\');
    // Only plain folder names under the application folder.
    for (qsizetype i = 0; i + 1 < parties.size(); ++i) {
        const QString& p = parties.at(i);
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String("..") || p.contains(':') || p.contains('/'))
            return;
    }
    QString dossier = G_frmMain().G_AppPath;
    for (qsizetype i = 0; i + 1 < parties.size(); ++i) {
        dossier += '\\' + parties.at(i);
        if (!Divers::DossierExiste(dossier)) Disque::CreeDossier(dossier);
        for (const char* sous : {"Documents", "Photos", "Courbes", "Archives"}) {
            const QString chemin = dossier + '\\' + QLatin1String(sous);
            if (!Divers::DossierExiste(chemin)) Disque::CreeDossier(chemin);
        }
    }
}

QString ControlBD::GetUneInstanceDansBD(const QString& path_old_fichier, ClassTable& la_table,
                                        const QString& cle_instance) {
    if (!la_table.TableDansBaseMySql && !EstCleValide(cle_instance)) return QString();

    bool fichier_propre = UnFichierParEnregistrement(la_table);
    if (!fichier_propre && EstMigration() && Divers::FichierExiste(path_old_fichier)) {
        // A record already moved into the table (its file waits for the table's write-back)
        // is read from the table.
        const auto* copie = G_ListeTablesPrechargees.Find(la_table.NomTable);
        fichier_propre = !(copie && *copie && (*copie)->FichiersDeplaces.contains(cle_instance));
    }
    if (fichier_propre) {
        QString texte = GetContenuUneBD(path_old_fichier, la_table, true);
        if (texte.left(cle_instance.size()) != cle_instance) texte.prepend(cle_instance);
        return texte;
    }
    AjouterTablePrechargee(la_table);
    return GetInstanceTablePrechargee(la_table, cle_instance);
}

void ControlBD::SaveUneInstanceDansBD(const QString& path_old_fichier, QString& la_valeur, ClassTable& la_table,
                                      const QString& cle_instance) {
    if (!la_table.TableDansBaseMySql && !EstCleValide(cle_instance)) {
        Plateforme::MsgBox(QStringLiteral("CLE INVALIDE: ") + cle_instance, Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        return;
    }
    try {
        if (UnFichierParEnregistrement(la_table)) {
            SaveContenuUneBD(la_valeur, path_old_fichier, la_table);
            return;
        }
        if (la_valeur.left(cle_instance.size()) != cle_instance) la_valeur.prepend(cle_instance);
        AjouterTablePrechargee(la_table);
        // Migration: the record's own file goes once the table holding the record is
        // written back, so that the record is never only in memory.
        if (EstMigration() && Divers::FichierExiste(path_old_fichier)) {
            auto* copie = G_ListeTablesPrechargees.Find(la_table.NomTable);
            if (copie && *copie) (*copie)->FichiersDeplaces.insert(cle_instance, path_old_fichier);
        }
        SaveInstanceTablePrechargee(la_table, cle_instance, la_valeur);
    } catch (const ErreurCompteur&) {
        throw;
    } catch (const std::exception&) {
        if (Plateforme::MsgBox(QStringLiteral("Table ") + la_table.NomTable + QStringLiteral(" non trouvee !! CREATION ?"),
                               Plateforme::Boutons::OuiNon, QStringLiteral("Attention")) == Plateforme::Reponse::Oui)
            CreeDossiersTable(la_table);
    }
}

void ControlBD::DeleteInstance(ClassTable& table, const QString& no_instance) {
    if (no_instance.isEmpty()) return;
    // The key becomes part of a file name: digits only (7 of them outside MySQL).
    const bool cle_de_chemin = table.TableDansBaseMySql ? EstChiffres(no_instance) : EstCleValide(no_instance);
    const QString chemin_table = G_frmMain().G_AppPath + '\\' + table.NomFichier;
    if (cle_de_chemin) {
        const QString fichier = chemin_table + no_instance;
        if (Divers::FichierExiste(fichier)) {
            Disque::Supprime(fichier);
            // A record moved into the preloaded table but not written back yet is there too.
            auto* copie = G_ListeTablesPrechargees.Find(table.NomTable);
            if (copie && *copie && (*copie)->FichiersDeplaces.remove(no_instance) > 0)
                SaveInstanceTablePrechargee(table, no_instance, no_instance);
            return;
        }
    } else if (table.TableDansBaseMySql) {
        return;
    }
    if (!Divers::FichierExiste(chemin_table)) return;
    QString vide;
    SaveUneInstanceDansBD(chemin_table + no_instance, vide, table, no_instance);
}
