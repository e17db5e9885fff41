#pragma once
// The MySQL dumps of a backup: tables kept in MySQL are not in the application folder, so
// the server's dump page writes a dump of each database in use into its interface folder,
// and the dump is brought into "Dumps" of the application folder, where the archive takes
// it. A dump replaces the previous one only once it has arrived whole.
#include "web/RequetesMySql.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class ClassApplication;
class ClassTable;
template <typename T>
class Collection;

namespace DumpsMySql {

// One database to dump: "INTRANET" or "INTERNET", and its dump name ("dump_base_1", "dump_base_2").
struct Base {
    QString nom;
    QString dump;
};

// The databases named by a table kept in MySQL whose base name and dump page are both set,
// INTRANET first.
QList<Base> BasesADumper(const Collection<std::shared_ptr<ClassTable>>& tables, const ClassApplication& appli);

// The dump page's request, values percent-encoded, the login and password in its body.
RequetesMySql::Requete Requete(const ClassApplication& appli, const Base& base, const QString& utilisateur, const QString& ordi);

// A user name that names a file of the interface folder as it is: no folder part, no
// control character, no leading dot.
bool NomSimple(const QString& nom);

// What the dump step did: the reasons of each base not dumped, and whether the user broke it off.
struct Bilan {
    QStringList echecs;
    bool interrompu = false;
};

// Runs the dump step for the running application; a missing "Dumps" folder is made only
// when a database is to be dumped. The application folder is the current folder afterwards.
Bilan SauveBasesMySql();

} // namespace DumpsMySql
