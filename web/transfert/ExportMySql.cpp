/*
 * Exports the table of a grid to a MySQL server page, in steps that each need the one before.
 * CallbackEXPORT_INTERNET has the grid and the application saved, copies the table's file into the
 * user's folder, filters the copy, sends the attachments if asked, places the rows and the
 * attribute list in the interface folder, and only then sends the request that names these two
 * files. A step that fails ends the export there, so the server is not asked to read files that
 * did not arrive. Installe enters the callback in the shared handler table of G_FonctionsTableur
 * and Retire takes it out.
 */
#include "web/transfert/ExportMySql.h"

#include "core/Dates.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/OutilsHTML.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/services/MultiUser.h"
#include "grid/ControlTableur.h"
#include "grid/FonctionsTableur.h"
#include "platform/Messages.h"
#include "web/ControlBD_MySql.h"
#include "web/RequetesMySql.h"
#include "web/transfert/frmTransfertInternet.h"

#include <QCoreApplication>

namespace ExportMySql {

namespace {

// Pending events run at once so that the text is painted before the long step that follows. An
// empty text clears the line.
void Statut(const QString& texte) {
    if (G_frmMain().Principale) G_frmMain().Principale->MessageEnCours(texte);
    QCoreApplication::processEvents();
}

void Erreur(const QString& texte) { Plateforme::MsgBox(texte, Plateforme::Boutons::OK, QStringLiteral("Attention")); }

} // namespace

// The text is read as up to five parts split at ':': destination, extra query text, filter,
// attachments, parent field. "INTERNET::ville=Paris::code" gives "INTERNET", "", "ville=Paris",
// "", "code": no extra text, no attachments, and the parent's "code" as key.
void CallbackEXPORT_INTERNET(ControlTableur& grille, const QString& desc) {
    const bool pieces_seules = desc.left(14) == QLatin1String("PIECES_JOINTES");
    const QString destination = desc.left(8);
    // Padded to five parts below, so that champs[1] to champs[4] can be read even when the text
    // stops early.
    QStringList champs = desc.split(QLatin1Char(':'));
    while (champs.size() < 5) champs << QString();
    const QString question = (pieces_seules ? QStringLiteral("Transférer les pièces jointes sur ")
                                            : QStringLiteral("Exporter les données vers la base de données ")) +
                             destination + " ?";
    if (Plateforme::MsgBox(question, Plateforme::Boutons::OuiNon, QStringLiteral("ATTENTION"),
                           Plateforme::Icone::Question) != Plateforme::Reponse::Oui)
        return;
    if (!grille.G_Table) return;
    ClassTable& table = *grille.G_Table;
    Statut(QStringLiteral("Enregistrement en cours..."));
    // What is sent is read from the file: rows that could not be written stop the export.
    if (grille.G_DonneesModifies) {
        // The flag is read again right after the signal: the save has to finish, and clear it,
        // within the emit for the export to go on.
        emit grille.Sauvegarder();
        if (grille.G_DonneesModifies) return Statut(QString());
    }
    // A parent field or a filter field the tables lack is a fault of the parameter file:
    // nothing is written or sent for it.
    QString cle_pere;
    if (!champs[4].isEmpty()) {
        const auto& pere = grille.TablePere();
        const auto* attr = pere ? pere->ListeAttribut->Find(champs[4]) : nullptr;
        if (!attr) {
            Statut(QString());
            return Erreur("Le champ " + champs[4] + " est absent de la table mère : export impossible.");
        }
        // An index outside 1 to NbMaxAttributs is not looked up in the parent row; the key then
        // goes out empty.
        const int k = (*attr)->indice;
        cle_pere = OutilsHTML::NettoieSaisie(k >= 1 && k <= ControlTableur::NbMaxAttributs ? grille.ValeurPere(k) : QString(), false);
    }
    // The field is checked when the filter splits into exactly two parts: "ville=Paris" looks for
    // "ville". An empty filter gives one part and passes.
    const QStringList filtre = champs[2].split(QLatin1Char('='));
    if (filtre.size() == 2 && !table.ListeAttribut->Find(filtre[0])) {
        Statut(QString());
        return Erreur("Le champ " + filtre[0] + " du filtre est absent de la table : export impossible.");
    }
    if (!G_frmMain().mnuFileSave_Click()) return Statut(QString());
    Statut(QStringLiteral("Calcul fichiers à transférer..."));
    QString liste_attr, liste_type;
    RequetesMySql::GetListeEtTypeAttrMySql(table, liste_attr, liste_type);
    const QString app = G_frmMain().G_AppPath;
    const QString& user = MultiUser::G_Utilisateur;
    const QString dossier = ControlBD_MySql::DossierUtilisateur();
    if (!Disque::EstDossier(dossier)) Disque::CreeDossier(dossier);
    const QString& B = table.BasenameFichier;
    // The filter works from this copy and writes its result to the "_put" file, so the table's own
    // file is only read. Both are deleted first, so that nothing of an earlier export stays in
    // them.
    const QString copie = dossier + "\\" + B + grille.NoInstance();
    const QString put = dossier + "\\" + B + "_put";
    if (Disque::Existe(copie)) Disque::Supprime(copie);
    const auto arret = [] { Statut(QString()); };
    if (!Divers::CopieFichier(app + "\\" + table.NomFichier + grille.NoInstance(), copie)) return arret();
    if (Disque::Existe(put)) Disque::Supprime(put);
    if (!ControlBD_MySql::FiltrerFichierBD(copie, champs[2], put)) return arret();
    Statut(QStringLiteral("Construction liste et transfert..."));
    // The attachments go before the rows. In "PJ" mode the window starts by itself once shown and
    // closes at its end, so exec() returns after the transfer and Complet tells how it went.
    if (!champs[3].isEmpty()) {
        if (!ControlBD_MySql::GeneDossierPiecesJointes(table, put, champs[3])) return arret();
        frmTransfertInternet t(&grille);
        t.Initialisation(app + "\\SITE_PJ", QStringLiteral("PJ"));
        t.exec();
        // Rows published without their pictures would name files the server lacks.
        if (!t.Complet) {
            arret();
            return Erreur(QStringLiteral("Export abandonné : les pièces jointes n'ont pas toutes été transférées, rien n'a "
                                         "été envoyé à la base de données."));
        }
    }
    Statut(QString());
    // For the attachments alone the work ends here, before any database file or request.
    if (pieces_seules) return;
    const QString attrs = dossier + "\\" + B + "_attrs";
    if (Disque::Existe(attrs)) Disque::Supprime(attrs);
    if (!Disque::EcritTexte(attrs, liste_attr))
        return Erreur("Impossible d'écrire la liste des attributs " + attrs + " : export arrêté.");
    const auto& a = G_frmMain().G_Application;
    if (!a) return;
    // Any destination other than "INTERNET" takes the "INTRANET" settings.
    const RequetesMySql::Connexion c =
        RequetesMySql::ConnexionDe(*a, destination == QLatin1String("INTERNET") ? "INTERNET" : "INTRANET");
    if (c.type_serveur != QLatin1String("DISTANT") && c.type_serveur != QLatin1String("LOCAL")) return;
    const bool local = c.type_serveur == QLatin1String("LOCAL");
    // Nothing is sent when a file did not reach the interface folder.
    if (!ControlBD_MySql::PlaceFichier(local, c.interface, B + "_attrs_" + user, dossier, B + "_attrs") ||
        !ControlBD_MySql::PlaceFichier(local, c.interface, B + "_" + user, dossier, B + "_put"))
        return ControlBD_MySql::MessageEchec();
    RequetesMySql::Requete requete = RequetesMySql::Demande(c.page_export, RequetesMySql::BlocConnexion(c));
    QString& adresse = requete.adresse;
    // Appends one parameter to the request's own address through the reference. The value is
    // encoded, the name is written as it stands.
    const auto cle = [&](const char* nom, const QString& valeur) {
        adresse += QLatin1Char('&') + QLatin1String(nom) + QLatin1Char('=') + RequetesMySql::EncodeUrl(valeur);
    };
    cle("HR", Dates::HeureCourante());
    cle("utilisateur", user);
    // The extra query text belongs to the query itself.
    if (!champs[1].isEmpty()) adresse += QLatin1Char('&') + champs[1];
    cle("cle_pere", cle_pere);
    cle("nom_table_locale", table.NomTable);
    cle("nom_table", RequetesMySql::NomMySql(table));
    // These two names must match those given to PlaceFichier above. They carry the user's name, so
    // two users who export the same table do not share a file.
    cle("nom_fichier", B + "_" + user);
    cle("nom_fic_attrs", B + "_attrs_" + user);
    cle("liste_type", liste_type);
    if (!ControlBD_MySql::EnvoieRequete(requete, true)) ControlBD_MySql::MessageEchec();
}

void Installe() {
    // The key is the name under which the grid's functions find the handler. Installing twice only
    // replaces the entry.
    G_FonctionsTableur().rappels[QStringLiteral("CallbackEXPORT_INTERNET")] = [](ControlTableur& g,
                                                                                 const ArgsRappel& a) {
        CallbackEXPORT_INTERNET(g, a.desc);
    };
}

void Retire() { G_FonctionsTableur().rappels.remove(QStringLiteral("CallbackEXPORT_INTERNET")); }

} // namespace ExportMySql
