#pragma once
// The database control's MySQL side: tables kept in a MySQL database are read into their
// local files and every change, creation and deletion is sent, each as one request to a
// server PHP page (frmMySql); bulk data travel through the interface folder, by copy for a
// LOCAL server, by FTP for a DISTANT one. Also the filtered copy of a table file and the
// attachments folder the Internet export sends. Failures are shown to the user.
#include "web/RequetesMySql.h"

#include <QList>
#include <QString>
#include <QStringList>

class ClassApplication;
class ClassTable;
class ControlTableur;

namespace ControlBD_MySql {

// One request through the request window, modal; false when it failed.
bool EnvoieRequete(const RequetesMySql::Requete& requete, bool attente_result);
// "Echec lors de la connexion MySql", titled "Attention".
void MessageEchec();

// The table's local file replaced by the rows the filter selects on the server, only once
// a whole result came; the parent's record created first when asked.
void GetTableMySql(ClassTable& la_table, const QString& no_instance, const QString& liste_filtre,
                   bool creer_si_absent, const QString& id_pere);
// One record's row text; "" on any failure, marked in the grid's connection frame.
QString GetUneInstanceMySql(ClassTable& la_table, const QString& Id_MySql, ControlTableur* grille);
// Every child table kept in MySQL of one parent record (TAB-joined row text).
void GetTableMySqlAvecFils(ClassTable& la_table, const QString& tab_valeurs, bool creer_si_absent);

// The grid's changed rows, one request each; the Ids not sent stay listed after a failure.
void MajTableMySqlWithTableur(ClassTable& la_table, ControlTableur& controle);
// A record given as its TAB-joined text (its Id in the field "Id"), or with its Id.
bool MajTableMySqlWithInfos(ClassTable& la_table, const QString& texte);
bool MajTableMySqlWithValeurs(ClassTable& la_table, const QString& id_instance, const QString& liste_valeurs);
// The new record's Id ("" on failure, not shown: the caller shows it).
QString CreerInstanceDansTableMySql(ClassTable& la_table, const QString& id_pere);
// Grandchildren, children, then the records; the first failure ends it.
void SupprInstanceDansTableMySql(ClassTable& la_table, const QStringList& liste_id);

// The header and the records whose cell under the field of "field=value" equals the value
// exactly; any other clause copies the whole file. False after a failure, which is shown.
bool FiltrerFichierBD(const QString& path_fichier, const QString& clause_filtre, const QString& path_fichier_out);
// The pictures and documents named by the listed fields of the file's records copied into
// "SITE_PJ\BD_images" and "SITE_PJ\BD_pdf" of the application folder. False after a
// failure, which is shown.
bool GeneDossierPiecesJointes(const ClassTable& la_table, const QString& path_fichier_a_transfere,
                              const QString& les_attr_gene_pj);

// Moving a file of the user folder into the interface folder, or back: by copy for LOCAL,
// by FTP for any other server type; false when it failed.
bool PlaceFichier(bool local, const QString& interface, const QString& nom_interface, const QString& dossier_local,
                  const QString& nom_local);
bool RecupereFichier(bool local, const QString& interface, const QString& nom_interface,
                     const QString& dossier_local, const QString& nom_local);

// The user's folder in the application folder.
QString DossierUtilisateur();

// Places into each interface folder of the settings (LOCAL or DISTANT) the list of the
// databases its server pages may reach; false after a message naming a folder that could
// not take it.
bool PlaceBasesPermises(const ClassApplication& appli);

} // namespace ControlBD_MySql
