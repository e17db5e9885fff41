/*
 * Reads and changes MySQL tables by way of server pages, and keeps local table files in step. Each
 * operation gathers key and value pairs, makes a request of them and sends it through a modal
 * window. Bulk data travels as files through an interface folder, by plain copy on a local server
 * and by transfer on a distant one. The windows report through the shared G_OK_tmp, set to true
 * before each exchange, and a new record's id comes back in G_NewIdSql, cleared before each
 * creation.
 */
#include "web/ControlBD_MySql.h"

#include "core/ClassUneAdresse.h"
#include "core/Dates.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/services/MultiUser.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "platform/Messages.h"
#include "platform/Systeme.h"
#include "web/RequetesMySql.h"
#include "web/frmJournalModif.h"
#include "web/frmMySql.h"
#include "web/frmTransfertFTP.h"

#include <QDir>

using RequetesMySql::Cles;
using RequetesMySql::Connexion;

namespace ControlBD_MySql {

namespace {

// An empty application stands in when none is open, so callers get a valid reference without
// testing for null.
const ClassApplication& Appli() {
    static const ClassApplication vide;
    const auto& a = G_frmMain().G_Application;
    return a ? *a : vide;
}

Connexion ConnexionTable(const ClassTable& t) { return RequetesMySql::ConnexionDe(Appli(), t.Base_INTRANET_ou_INTERNET); }

// How the extraction's files move: only a table of a named database with a known server type.
enum class Echange { Local, Distant, Aucun };
// With Aucun there is no way to move files: Extraction still sends its request, then returns false
// without fetching anything.
Echange EchangeLecture(const ClassTable& t) {
    const Connexion c = ConnexionTable(t);
    if (t.Base_INTRANET_ou_INTERNET != QLatin1String("INTERNET") &&
        t.Base_INTRANET_ou_INTERNET != QLatin1String("INTRANET"))
        return Echange::Aucun;
    if (c.type_serveur == QLatin1String("LOCAL")) return Echange::Local;
    if (c.type_serveur == QLatin1String("DISTANT")) return Echange::Distant;
    return Echange::Aucun;
}

// The common start of the requests to the update page: connection, operation, user and computer.
// Callers add the keys of their own operation.
Cles Operation(const Connexion& c, const QString& operation) {
    Cles k = RequetesMySql::BlocConnexion(c);
    k << qMakePair(QStringLiteral("operation"), operation)
      << qMakePair(QStringLiteral("utilisateur"), MultiUser::G_Utilisateur)
      << qMakePair(QStringLiteral("ordi"), Plateforme::Systeme::NomOrdinateur());
    return k;
}

QString Chemin(const QString& dossier, const QString& nom) { return dossier + QLatin1Char('\\') + nom; }

// The result is that of the writing alone; a failed deletion is not reported by itself.
bool EcritFichier(const QString& chemin, const QString& texte) {
    if (Disque::Existe(chemin)) Disque::Supprime(chemin);
    return Disque::EcritTexte(chemin, texte);
}

// The current directory belongs to the whole process, so it is set back to the program's folder
// after each transfer, for the sake of relative paths.
void RevientAppli() {
    if (!G_frmMain().G_AppPath.isEmpty()) QDir::setCurrent(Disque::Local(G_frmMain().G_AppPath));
}

// The window blocks until the transfer ends and the answer is whatever it left in G_OK_tmp, hence
// the flag set to true first. Initialisation takes each file name before its folder, the reverse
// of the order used here.
bool Transfert(const QString& sens, const QString& interface, const QString& nom_interface,
               const QString& dossier_local, const QString& nom_local) {
    G_frmMain().G_OK_tmp = true;
    frmTransfertFTP f(G_frmMain().Fenetre);
    f.Initialisation(sens, nom_interface, interface, nom_local, dossier_local);
    f.exec();
    RevientAppli();
    return G_frmMain().G_OK_tmp;
}

// The pointer is borrowed from the table's attribute list; it is valid only while that list keeps
// the attribute.
const ClassAttribut* Attribut(const ClassTable& t, const QString& nom) {
    const auto* a = t.ListeAttribut->Find(nom);
    return a ? a->get() : nullptr;
}

// Positions count from 1, as in the attributes' indice. In a row of 12, Rouge, Lyon, position 1
// gives "12", while 0 or 4 gives an empty text.
QString Item(const QStringList& valeurs, int indice) {
    return indice >= 1 && indice <= valeurs.size() ? valeurs[indice - 1] : QString();
}

std::shared_ptr<ClassTable> TableNommee(const QString& nom) {
    const auto* t = G_frmMain().G_ListeTables.Find(nom);
    return t ? *t : nullptr;
}

// The tables a field names as children: "TABLE:" and "INFOS:" (a "TABLO:" keeps its rows).
std::shared_ptr<ClassTable> TableFille(const ClassAttribut& a) {
    if (!a.TypeAttr.startsWith(QLatin1String("TABLE:")) && !a.TypeAttr.startsWith(QLatin1String("INFOS:")))
        return nullptr;
    // Only the part between the first two colons names the table: "TABLE:LIGNES:x" gives LIGNES.
    // The result is null when no such table is loaded.
    return TableNommee(a.TypeAttr.section(QLatin1Char(':'), 1, 1));
}

// The assignments travel inside the request, without a file. The id must have passed IdValide in
// the caller. A failure is shown to the user here, so callers need no message of their own for it.
bool EnvoieMaj(const ClassTable& la_table, const QString& id, const QString& liste) {
    const Connexion c = ConnexionTable(la_table);
    Cles k = Operation(c, QStringLiteral("MAJ"));
    k << qMakePair(QStringLiteral("nom_table"), RequetesMySql::NomMySql(la_table))
      << qMakePair(QStringLiteral("id_instance"), id) << qMakePair(QStringLiteral("liste_maj"), liste);
    const bool ok = EnvoieRequete(RequetesMySql::Demande(c.page_maj, k), true);
    if (!ok) MessageEchec();
    return ok;
}

} // namespace

// Each user has a working folder, so the local names used in it need no user name. It is not
// created here: the functions that write to it do so first.
QString DossierUtilisateur() { return G_frmMain().G_AppPath + QLatin1Char('\\') + MultiUser::G_Utilisateur; }

// Use the returned value rather than G_OK_tmp afterwards, since the next request or transfer sets
// the flag again.
bool EnvoieRequete(const RequetesMySql::Requete& requete, bool attente_result) {
    G_frmMain().G_OK_tmp = true;
    frmMySql f(G_frmMain().Fenetre);
    f.Initialisation(requete, attente_result);
    f.exec();
    return G_frmMain().G_OK_tmp;
}

void MessageEchec() {
    Plateforme::MsgBox(QStringLiteral("Echec lors de la connexion MySql"), Plateforme::Boutons::OK,
                       QStringLiteral("Attention"));
}

// Puts a file from the user's folder into the interface folder, possibly under another name. Both
// routes take the same arguments, so callers only have to say whether the server is local.
bool PlaceFichier(bool local, const QString& interface, const QString& nom_interface, const QString& dossier_local,
                  const QString& nom_local) {
    if (local) return Divers::RemplaceFichier(Chemin(dossier_local, nom_local), Chemin(interface, nom_interface));
    return Transfert(QStringLiteral("PUT"), interface, nom_interface, dossier_local, nom_local);
}

// Writes the list of permitted databases for the intranet and the internet connection in turn. A
// failure on one is shown and remembered but does not keep the other from being tried; the result
// is true only if neither failed.
bool PlaceBasesPermises(const ClassApplication& appli) {
    QStringList faits;
    bool ok = true;
    for (const char* id : {"INTRANET", "INTERNET"}) {
        const Connexion c = RequetesMySql::ConnexionDe(appli, QLatin1String(id));
        const bool local = c.type_serveur == QLatin1String("LOCAL");
        // A connection with no known server type or no interface folder has nowhere to put the
        // list. It is passed over and does not count as a failure.
        if ((!local && c.type_serveur != QLatin1String("DISTANT")) || c.interface.isEmpty()) continue;
        // Both connections may use the same folder on the same kind of server. The pair, such as
        // "LOCAL|C:\inter", is remembered so that the file is placed there only once.
        const QString cle = c.type_serveur + QLatin1Char('|') + c.interface;
        if (faits.contains(cle)) continue;
        faits << cle;
        const QString texte = RequetesMySql::TexteBasesPermises(appli, c.type_serveur, c.interface);
        if (texte.isEmpty()) continue;
        const QString dossier = DossierUtilisateur();
        if (!Disque::EstDossier(dossier)) Disque::CreeDossier(dossier);
        const QString nom_local = QStringLiteral("bases_sql_put");
        if (!EcritFichier(Chemin(dossier, nom_local), texte) ||
            !PlaceFichier(local, c.interface, RequetesMySql::FichierBasesPermises(), dossier, nom_local)) {
            Plateforme::MsgBox(QStringLiteral("La liste des bases permises aux pages du serveur (") +
                                   RequetesMySql::FichierBasesPermises() +
                                   QStringLiteral(") n'a pas pu être placée dans le dossier d'interface ") + c.interface +
                                   QStringLiteral(" : ces pages refuseront la base de données."),
                               Plateforme::Boutons::OK, QStringLiteral("Attention"));
            ok = false;
        }
    }
    return ok;
}

// The way back of PlaceFichier: from the interface folder to the user's folder.
bool RecupereFichier(bool local, const QString& interface, const QString& nom_interface,
                     const QString& dossier_local, const QString& nom_local) {
    if (local) return Divers::RemplaceFichier(Chemin(interface, nom_interface), Chemin(dossier_local, nom_local));
    return Transfert(QStringLiteral("GET"), interface, nom_interface, dossier_local, nom_local);
}

namespace {

// The attribute list placed, the extraction sent and its result fetched into the user
// folder under nom_recu; true once a whole result ("EnTeTe:" first) is there.
bool Extraction(ClassTable& la_table, const QString& liste_filtre, const QString& nom_recu) {
    QString liste_attr, liste_type;
    RequetesMySql::GetListeEtTypeAttrMySql(la_table, liste_attr, liste_type);
    const QString& B = la_table.BasenameFichier;
    const QString& user = MultiUser::G_Utilisateur;
    const QString dossier = DossierUtilisateur();
    if (!Disque::EstDossier(dossier)) Disque::CreeDossier(dossier);
    // The interface folder is shared, so names there carry the user: for table file "client" and
    // user "u1", the local "client_attrs" becomes "client_attrs_u1". The page is told that name
    // below, so the two must stay the same.
    EcritFichier(Chemin(dossier, B + "_attrs"), liste_attr);
    const Echange e = EchangeLecture(la_table);
    const Connexion c = ConnexionTable(la_table);
    G_frmMain().G_OK_tmp = true;
    // The attribute list has to be in place before the request that names it is sent.
    if (e != Echange::Aucun &&
        !PlaceFichier(e == Echange::Local, c.interface, B + "_attrs_" + user, dossier, B + "_attrs"))
        return false;
    Cles k{{"TYPE_SERVEUR", c.type_serveur}};
    k << RequetesMySql::BlocConnexion(c);
    k << qMakePair(QStringLiteral("nom_table"), RequetesMySql::NomMySql(la_table))
      << qMakePair(QStringLiteral("nom_fichier"), B + "_" + user)
      << qMakePair(QStringLiteral("nom_fic_attrs"), B + "_attrs_" + user)
      << qMakePair(QStringLiteral("liste_filtre"), liste_filtre) << qMakePair(QStringLiteral("liste_type"), liste_type)
      << qMakePair(QStringLiteral("utilisateur"), user)
      << qMakePair(QStringLiteral("ordi"), Plateforme::Systeme::NomOrdinateur());
    if (!EnvoieRequete(RequetesMySql::Demande(c.page_extraction, k), true)) return false;
    if (e == Echange::Aucun) return false;
    const QString recu = Chemin(dossier, nom_recu);
    // An earlier result under this name must go first, or it could pass for the new one if nothing
    // arrives.
    if (Disque::Existe(recu)) Disque::Supprime(recu);
    if (!RecupereFichier(e == Echange::Local, c.interface, B + "_" + user, dossier, nom_recu)) return false;
    // A file that arrived is not proof of success: it could hold something other than table rows.
    // Only its beginning is tested, and a file that cannot be read counts as a failure.
    const auto octets = Disque::LitOctets(recu);
    return octets && octets->startsWith("EnTeTe:");
}

} // namespace

// Refreshes the local file of a table from the database, first asking for a child record of
// id_pere if creer_si_absent is set. The creation comes before the extraction so that a new record
// and its defaults are part of what is read. id_pere is checked only when a creation is asked for.
void GetTableMySql(ClassTable& la_table, const QString& no_instance, const QString& liste_filtre,
                   bool creer_si_absent, const QString& id_pere) {
    if (creer_si_absent) {
        if (!RequetesMySql::IdValide(id_pere)) return MessageEchec();
        ControlBD* bd = G_frmMain().ControlBD;
        // Without this, the id of an earlier creation would be taken for a record created now, and
        // the defaults would overwrite that record.
        if (bd) bd->G_NewIdSql.clear();
        const Connexion c = ConnexionTable(la_table);
        Cles k = Operation(c, QStringLiteral("ADD_SI_ABSENT"));
        k << qMakePair(QStringLiteral("nom_table"), RequetesMySql::NomMySql(la_table))
          << qMakePair(QStringLiteral("id_pere"), id_pere);
        if (!EnvoieRequete(RequetesMySql::Demande(c.page_maj, k), false)) return MessageEchec();
        // Only a record this request created ("ID=") takes the defaults.
        if (bd && !bd->G_NewIdSql.isEmpty()) {
            const QString id = bd->G_NewIdSql;
            const QString defauts = bd->GetValeurParDefaut(la_table, nullptr, false, false, false, false, QString());
            // The result is not used: if the defaults cannot be written, the user is told there
            // and the extraction goes on.
            MajTableMySqlWithValeurs(la_table, id, defauts);
        }
    }
    const QString nom_recu = la_table.BasenameFichier + "_recu";
    if (!Extraction(la_table, liste_filtre, nom_recu)) return MessageEchec();
    const QString dossier_table = G_frmMain().G_AppPath + QLatin1Char('\\') + la_table.dossier;
    if (!Disque::EstDossier(dossier_table)) Disque::CreeDossier(dossier_table);
    // The local table file is replaced only after a good extraction, so a failure above leaves the
    // former one as it was. no_instance is added to the name, and an empty one gives the table's
    // plain file.
    const QString fichier = G_frmMain().G_AppPath + QLatin1Char('\\') + la_table.NomFichier + no_instance;
    Divers::RemplaceFichier(Chemin(DossierUtilisateur(), nom_recu), fichier);
}

// Fetches one record as its tab-separated line, showing three steps in the grid when one is given.
// An empty text means either a failure or no such record; the caller cannot tell them apart from
// the result.
QString GetUneInstanceMySql(ClassTable& la_table, const QString& Id_MySql, ControlTableur* g) {
    const auto etape = [g](short no, const char* etat) {
        if (g) g->Connecting_mess(no, QString::fromLatin1(etat));
    };
    if (g)
        g->Connecting_Init(QStringLiteral("- Transfert de données..."), QStringLiteral("- Consultation base MySQL..."),
                           QStringLiteral("- Réception de données..."));
    etape(0, "EnCours");
    if (!RequetesMySql::IdValide(Id_MySql)) {
        etape(0, "KO");
        return QString();
    }
    // The id is part of the name, so this result does not replace the "_recu" file of a whole
    // table. For table file "client" and id 42 it is "client_42".
    const QString nom = la_table.BasenameFichier + "_" + Id_MySql;
    etape(0, "OK");
    etape(1, "EnCours");
    if (!Extraction(la_table, "Id=" + Id_MySql, nom)) {
        etape(1, "KO");
        return QString();
    }
    etape(1, "OK");
    etape(2, "EnCours");
    const auto texte = Disque::LitTexte(Chemin(DossierUtilisateur(), nom));
    if (!texte) {
        etape(2, "KO");
        return QString();
    }
    etape(2, "OK");
    const QStringList lignes = texte->split(QStringLiteral("\r\n"));
    if (g) g->Connecting_fin();
    return lignes.size() > 1 ? lignes[1] : QString();
}

// Refreshes the local files of the tables that are children of one record, given as its
// tab-separated row. Without an Id attribute or a valid id in that row, it returns without a
// message.
void GetTableMySqlAvecFils(ClassTable& la_table, const QString& tab_valeurs, bool creer_si_absent) {
    const ClassAttribut* id = Attribut(la_table, QStringLiteral("Id"));
    if (!id) return;
    const QString id_pere = Item(tab_valeurs.split(QLatin1Char('\t')), id->indice);
    if (!RequetesMySql::IdValide(id_pere)) return;
    for (const auto& a : *la_table.ListeAttribut) {
        const QString& t = a->TypeAttr;
        if (!t.startsWith(QLatin1String("TABLE:")) && !t.startsWith(QLatin1String("TABLO:")) &&
            !t.startsWith(QLatin1String("INFOS:")))
            continue;
        // The three prefixes accepted above are all six characters long, so the table's name
        // starts at position 6 whichever it is.
        const auto fille = TableNommee(t.mid(6));
        if (!fille || !fille->TableDansBaseMySql) continue;
        // For parent 42, a table with the clause "Actif = 1" is read with "Actif = 1 AND IdPere =
        // 42", and one without a clause with "IdPere = 42".
        const QString filtre = fille->ClauseWhereMySql.isEmpty()
                                   ? "IdPere = " + id_pere
                                   : fille->ClauseWhereMySql + " AND IdPere = " + id_pere;
        // The empty instance number means the child table's plain file is replaced: it then holds
        // the rows of this parent only.
        GetTableMySql(*fille, QString(), filtre, creer_si_absent, id_pere);
    }
}

// Sends the grid's changed rows to the database one at a time, each as a file followed by the
// request that names it. It stops at the first failure and leaves the unsent rows marked as
// changed.
void MajTableMySqlWithTableur(ClassTable& la_table, ControlTableur& controle) {
    const ClassAttribut* attr_id = Attribut(la_table, QStringLiteral("Id"));
    if (!attr_id) {
        Plateforme::MsgBox("Erreur: L'attribut Id pour la table " + la_table.NomTable + " est absent !",
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return;
    }
    const Connexion c = ConnexionTable(la_table);
    const QString& B = la_table.BasenameFichier;
    const QString& user = MultiUser::G_Utilisateur;
    const QString dossier = DossierUtilisateur();
    if (!Disque::EstDossier(dossier)) Disque::CreeDossier(dossier);
    const QString nom_maj = "maj_" + B + "_" + user;
    controle.SetRedraw(false);
    // A copy, because the grid's own list is cleared and partly refilled at the end, while
    // restants is taken from this one.
    const QStringList ids = controle.G_ListeIdLigneMaj;
    QStringList restants;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const QString& id = ids[i];
        controle.SelectLigneAttrValeur(QStringLiteral("Id"), id, false);
        // A row deleted after its change: nothing of another row is sent for it.
        if (controle.GetIdLigneCourante() != id || !RequetesMySql::IdValide(id)) continue;
        // Attributes count from 1 in the grid and values from 0 in the list, so attribute k lands
        // at valeurs[k - 1], where Item would look for it.
        QStringList valeurs;
        for (int k = 1; k <= la_table.ListeAttribut->Count(); ++k) valeurs << controle.GetUnAttrLigneCourante(k);
        // The first line of the file is the id and the assignments follow. The local file is
        // reused for each row, and takes the name nom_maj in the interface folder.
        EcritFichier(Chemin(dossier, "maj_" + B + "_put"),
                     id + QLatin1Char('\n') + RequetesMySql::ListeAffectations(la_table, valeurs, true));
        Cles k = Operation(c, QStringLiteral("MAJ"));
        k << qMakePair(QStringLiteral("nom_table"), RequetesMySql::NomMySql(la_table))
          << qMakePair(QStringLiteral("id_instance"), id) << qMakePair(QStringLiteral("fichier_maj"), nom_maj);
        const bool local = c.type_serveur == QLatin1String("LOCAL");
        bool ok = true;
        if (c.internet) {
            ClassUneAdresse commentaire;
            // The journal window opens once for each row sent, and only for a distant internet
            // base whose table keeps a journal. In the other internet cases the comment is still
            // sent, but as the new object holds it.
            if (!local && la_table.JournalModif) {
                frmJournalModif j(G_frmMain().Fenetre);
                j.Initialisation(commentaire);
                j.exec();
                const std::pair<const char*, const QString*> parts[] = {{"appli", &la_table.JournalAppli},
                                                                        {"categ", &la_table.JournalCateg},
                                                                        {"vue", &la_table.JournalVue},
                                                                        {"client", &la_table.JournalClient}};
                // Each journal attribute is optional: its key is sent only when the table names an
                // attribute for it, with the value read from the grid.
                for (const auto& [cle, nom] : parts)
                    if (!nom->isEmpty())
                        k << qMakePair(QString::fromLatin1(cle),
                                       controle.GetValAttrGeneral(*nom, QStringLiteral("STRING"), QString()));
            }
            k << qMakePair(QStringLiteral("commentaire"), commentaire.str_valeur);
        }
        // The page reads the file named in the request, so the request is sent only once the file
        // is in place.
        ok = PlaceFichier(local, c.interface, nom_maj, dossier, "maj_" + B + "_put");
        if (ok) ok = EnvoieRequete(RequetesMySql::Demande(c.page_maj, k), true);
        if (!ok) {
            MessageEchec();
            // The failed row and those after it are kept for another try. With five changed rows
            // and a failure at i = 2, rows 0 and 1 are done and 2, 3 and 4 remain.
            restants = ids.mid(i);
            break;
        }
    }
    // Reached after a failure too, because the loop is left by break and not by return; otherwise
    // the grid would stay without redrawing.
    controle.SetRedraw(true);
    // The list is emptied before the unsent ids go back, so rows already sent, or skipped because
    // they were deleted, are not tried again.
    controle.clear_ligne_maj();
    for (const QString& id : restants) controle.AddIdLigneMaj(id);
}

// Updates a record from its whole row, the id being taken from the row itself. A table without an
// Id attribute gives false without a message, while an invalid id or a failed request is shown to
// the user.
bool MajTableMySqlWithInfos(ClassTable& la_table, const QString& texte) {
    const ClassAttribut* attr_id = Attribut(la_table, QStringLiteral("Id"));
    if (!attr_id) return false;
    const QStringList valeurs = texte.split(QLatin1Char('\t'));
    const QString id = Item(valeurs, attr_id->indice);
    if (!RequetesMySql::IdValide(id)) {
        MessageEchec();
        return false;
    }
    return EnvoieMaj(la_table, id, RequetesMySql::ListeAffectations(la_table, valeurs, false));
}

// Here the id comes separately, so the values need not hold it; this suits the default values of a
// record just created.
bool MajTableMySqlWithValeurs(ClassTable& la_table, const QString& id_instance, const QString& liste_valeurs) {
    if (!RequetesMySql::IdValide(id_instance)) {
        MessageEchec();
        return false;
    }
    return EnvoieMaj(la_table, id_instance,
                     RequetesMySql::ListeAffectations(la_table, liste_valeurs.split(QLatin1Char('\t')), false));
}

// Returns the new record's id, or an empty text on failure, which is left to the caller to report.
// An empty id_pere is accepted and sent as it is; any other must be valid.
QString CreerInstanceDansTableMySql(ClassTable& la_table, const QString& id_pere) {
    ControlBD* bd = G_frmMain().ControlBD;
    if (bd) bd->G_NewIdSql.clear();
    if (!id_pere.isEmpty() && !RequetesMySql::IdValide(id_pere)) return QString();
    const Connexion c = ConnexionTable(la_table);
    Cles k = Operation(c, QStringLiteral("ADD"));
    k << qMakePair(QStringLiteral("nom_table"), RequetesMySql::NomMySql(la_table))
      << qMakePair(QStringLiteral("id_pere"), id_pere);
    if (!EnvoieRequete(RequetesMySql::Demande(c.page_maj, k), true) || !bd) return QString();
    // The id came from outside during the exchange, so it is checked before callers build requests
    // with it.
    return RequetesMySql::IdValide(bd->G_NewIdSql) ? bd->G_NewIdSql : QString();
}

// Deletes records together with their children and grandchildren, two levels down and no further.
// Fields of type "TABLO:" are not followed. Invalid ids are dropped without a message, and if none
// is left nothing is sent.
void SupprInstanceDansTableMySql(ClassTable& la_table, const QStringList& liste_id) {
    const Connexion c = ConnexionTable(la_table);
    QStringList ids;
    for (const QString& id : liste_id)
        if (RequetesMySql::IdValide(id)) ids << id;
    // All the requests are prepared first and sent in this order. For two ids, one child table and
    // one grandchild table, that makes two DEL_PFILS, two DEL_FILS and two DEL.
    QList<RequetesMySql::Requete> adresses;
    for (const auto& a : *la_table.ListeAttribut) {
        const auto fille = TableFille(*a);
        if (!fille) continue;
        for (const auto& af : *fille->ListeAttribut) {
            const auto pfille = TableFille(*af);
            if (!pfille) continue;
            for (const QString& id : ids) {
                // This request knows only the top record's id, so it has to run while the child
                // rows that link it to the grandchildren still exist.
                Cles k = Operation(c, QStringLiteral("DEL_PFILS"));
                k << qMakePair(QStringLiteral("nom_table_fils"), RequetesMySql::NomMySql(*fille))
                  << qMakePair(QStringLiteral("nom_table_pfils"), RequetesMySql::NomMySql(*pfille))
                  << qMakePair(QStringLiteral("id_pere"), id);
                adresses << RequetesMySql::Demande(c.page_maj, k);
            }
        }
        for (const QString& id : ids) {
            Cles k = Operation(c, QStringLiteral("DEL_FILS"));
            k << qMakePair(QStringLiteral("nom_table_fils"), RequetesMySql::NomMySql(*fille))
              << qMakePair(QStringLiteral("id_pere"), id);
            adresses << RequetesMySql::Demande(c.page_maj, k);
        }
    }
    // The records themselves go last, so that a failure earlier on leaves them in place and the
    // deletion can be asked for again.
    for (const QString& id : ids) {
        Cles k = Operation(c, QStringLiteral("DEL"));
        k << qMakePair(QStringLiteral("nom_table"), RequetesMySql::NomMySql(la_table))
          << qMakePair(QStringLiteral("id_instance"), id);
        adresses << RequetesMySql::Demande(c.page_maj, k);
    }
    // The first failure ends the sending with one message. Requests already carried out are not
    // undone.
    for (const RequetesMySql::Requete& adresse : adresses)
        if (!EnvoieRequete(adresse, false)) return MessageEchec();
}

} // namespace ControlBD_MySql
