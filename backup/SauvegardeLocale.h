#pragma once
// The local backup archive: the settings files and one inner cabinet per data folder,
// gathered in a working folder of the backup folder and stored as one dated cabinet. The
// archive replaces an earlier one of the same day only once it has been read back whole.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class ClassTable;
template <typename T>
class Collection;

namespace SauvegardeLocale {

// The folders kept as inner cabinets when they exist, in this order.
const QStringList& DossiersFixes();

// The archive's base name (a full path, without ".cab"): the product and the day, with
// dashes (the online-capable window) or spaces between day, month and year.
QString GetNomSauvegarde(const QString& dossier, const QString& nom_produit, const QDate& jour, bool tirets);

// A file of the application folder's top level that the backup keeps.
bool FichierSauvegarde(const QString& nom);
// Makes private each secret file (Disque::FichierSecret) of the top level of dossier.
void ProtegeSecrets(const QString& dossier);

// One entry per distinct non-empty data folder of the tables, in table order.
QStringList DossiersTables(const Collection<std::shared_ptr<ClassTable>>& tables);
// The data files of tables lying in the application folder itself.
QStringList FichiersTablesALaRacine(const Collection<std::shared_ptr<ClassTable>>& tables);
// Every table's data file, relative to the application folder, once each.
QStringList FichiersTables(const Collection<std::shared_ptr<ClassTable>>& tables);

// What a backup did: the archive written, or why not.
struct Bilan {
    bool ok = false;
    QString archive;
    QStringList echecs;
};

// Writes the archive of the application folder into dossier (which exists), with the ticked
// data folders. progression is told each step done. Nothing of an earlier archive of the
// same name is lost when a step fails.
Bilan CreeSauvegarde(const QString& dossier, const QStringList& dossiers_coches, bool tirets,
                     const std::function<void()>& progression = {});

// The marker of a backup archive ("info.txt").
QString TexteInfo(const QString& nom_produit, const QDate& jour);

} // namespace SauvegardeLocale
