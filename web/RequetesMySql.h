#pragma once
// The requests to the server's PHP pages that stand for a MySQL database: the settings of
// each database, the query strings and their encodings, the field lists and the answers.
// Plain text work; the request window and the database control's MySQL side use it.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class ClassApplication;
class ClassTable;

namespace RequetesMySql {

// The settings of one database: INTERNET, or INTRANET for any other name.
struct Connexion {
    bool internet = false;
    QString page_maj, page_extraction, page_export, page_schema;
    QString serveur, base, login, mot_de_passe;
    QString type_serveur, interface;
};
Connexion ConnexionDe(const ClassApplication& appli, const QString& base_intranet_ou_internet);

// The file of an interface folder that lists the databases its server pages may reach, one
// "server TAB base" a line: the pages refuse any other before connecting.
QString FichierBasesPermises();
// Its text for the databases of the settings whose pages use that interface folder with that
// server type (INTRANET then INTERNET, each once, those without a server or base left out).
QString TexteBasesPermises(const ClassApplication& appli, const QString& type_serveur, const QString& interface);

using Cles = QList<QPair<QString, QString>>;
// "SERVEUR_SQL", "BASE_SQL", "LOGIN_SQL", "PASSWORD_SQL": what every page reads first.
Cles BlocConnexion(const Connexion& c);
// Page, "?", then each key and its value percent-encoded, in order.
QString Adresse(const QString& page, const Cles& cles);

// One request to a page: its address, and the form body the page reads its login and
// password from, so that they stay out of every address a server or a trace keeps.
struct Requete {
    Requete(const QString& a = QString(), const QByteArray& c = QByteArray()) : adresse(a), corps(c) {}
    QString adresse;
    QByteArray corps;
};
// The keys in order: "LOGIN_SQL" and "PASSWORD_SQL" into the body, the others into the address.
Requete Demande(const QString& page, const Cles& cles);
// True for the keys that travel in the body.
bool EstSecret(const QString& cle);
// RFC 3986 query component over the Windows-1252 bytes: unreserved characters kept.
QString EncodeUrl(const QString& valeur);
// The password after "PASSWORD_SQL=" turned into asterisks, for any text shown or traced.
QString MasqueMotDePasse(QString texte);

// Quote characters of a value: "DbCoTe", "CoTe", "EtCoM", "DiEsE".
QString CodeCaracteresSql(QString texte);
// A value as its column takes it: dates as year-month-day, numbers with ".", then quotes coded.
QString EncodeValeur(const QString& type_attr, const QString& valeur);
// The field names and MySQL type codes of the table, ";"-joined, the internal key left out.
void GetListeEtTypeAttrMySql(const ClassTable& la_table, QString& liste_attr, QString& liste_type);
// The MySQL name of a table: NomTableMySql, else NomTable.
QString NomMySql(const ClassTable& la_table);
// The assignment list of a record (values by field position, from 1): file form for a
// grid row (name="value"), inline form for a record (name='value').
QString ListeAffectations(const ClassTable& la_table, const QStringList& valeurs, bool forme_fichier);

// An answer text of a page (status text or title).
struct Reponse {
    enum Genre { Aucune, Id, Ok, Ko } genre = Aucune;
    QString id;
};
Reponse AnalyseReponse(const QString& texte);
// The text of the page's first <title> element; "" without one.
QString TitrePage(const QByteArray& html);
// The texts a page's scripts write as they stand into its status text (window.status or
// window.defaultStatus given a quoted literal), in their order: read, never run.
QStringList StatutsEcrits(const QByteArray& html);
// True when the record Id is made of digits only.
bool IdValide(const QString& id);

} // namespace RequetesMySql
